#pragma once

// The sessions list's rows as a list model with one role ("modelData", a
// map of the row's fields), so that a new window keeps the rows already
// shown (and the list's scroll position): the rows both windows share at
// the start are changed in place, the rest removed and inserted. UI thread
// only.

#include <QAbstractListModel>
#include <QVariantList>

namespace halvex::app {

class SessionRowsModel : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Each row a map with an "id".
    void replace(const QVariantList& rows);
    const QVariantList& rows() const { return rows_; }

private:
    QVariantList rows_;
};

} // namespace halvex::app
