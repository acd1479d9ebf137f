#pragma once

// The forwarding targets as the list shows them, one row per target in the
// stored order. A new list changes only the rows that differ: rows of
// targets that stay keep their place in the view (and a row swiped open
// stays open), gone targets' rows are removed, new ones inserted.

#include "model/udp_target.h"

#include <vector>

#include <QAbstractListModel>

namespace halvex::app {

class UdpTargetListModel final : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        targetIdRole = Qt::UserRole + 1, // the object id in hexadecimal
        ipRole,
        portRole, // in decimal
        enabledRole,
    };

    using QAbstractListModel::QAbstractListModel;

    void setTargets(std::vector<model::UdpTarget> targets);
    const std::vector<model::UdpTarget>& targets() const { return targets_; }
    // The target of the row whose id is `hexId`; null when none.
    const model::UdpTarget* find(const QString& hexId) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<model::UdpTarget> targets_;
};

} // namespace halvex::app
