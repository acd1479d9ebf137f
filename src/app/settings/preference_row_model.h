#pragma once

// The preferences screen's rows as the list shows them (shell::preferenceRows).
// The rows of one screen stay the same rows in the same order; a new value
// changes only the rows that show it, so that a switch keeps its item (and
// its slide) when it is flipped.

#include "shell/preference_rows.h"

#include <vector>

#include <QAbstractListModel>

namespace halvex::app {

class PreferenceRowModel final : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        keyRole = Qt::UserRole + 1, // the settings key the row writes
        titleKeyRole,
        titleSuffixRole,
        subtitleKeyRole, // empty: none
        pickerRole,      // a picker row, else a switch
        valueKeyRole,    // picker rows: the value's text key
        checkedRole,     // switch rows
        iconRole,        // the icon's file name
    };

    using QAbstractListModel::QAbstractListModel;

    void setRows(std::vector<shell::PreferenceRow> rows);
    const std::vector<shell::PreferenceRow>& rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<shell::PreferenceRow> rows_;
};

} // namespace halvex::app
