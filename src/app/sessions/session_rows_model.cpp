/*
 * Swaps in a new list by comparing ids from the top down. Rows before the first differing id are
 * updated singly; what follows leaves in one removal and returns in one insertion, with rowCount
 * and data answering views from rows_.
 */
#include "app/sessions/session_rows_model.h"

#include <algorithm>

#include <QVariantMap>

namespace halvex::app {

namespace {

constexpr int kRowRole = Qt::UserRole + 1;

QVariant idOf(const QVariant& row) {
    return row.toMap().value(QStringLiteral("id"));
}

} // namespace

int SessionRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant SessionRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size() || (role != kRowRole && role != Qt::DisplayRole)) {
        return {};
    }
    return rows_[index.row()];
}

QHash<int, QByteArray> SessionRowsModel::roleNames() const {
    return {{kRowRole, QByteArrayLiteral("modelData")}};
}

void SessionRowsModel::replace(const QVariantList& rows) {
    // The rows both lists share at the start stay, changed in place.
    const qsizetype shared = std::min(rows_.size(), rows.size());
    qsizetype same = 0;
    // With old ids a, b, c and new ids a, b, d, e the count stops at 2: c goes, then d and e come
    // in as rows 2 to 3. A new row at the top gives 0, so the whole list is rebuilt.
    while (same < shared && idOf(rows_[same]) == idOf(rows[same])) {
        ++same;
    }
    for (qsizetype i = 0; i < same; ++i) {
        if (rows_[i] != rows[i]) {
            rows_[i] = rows[i];
            emit dataChanged(index(static_cast<int>(i)), index(static_cast<int>(i)));
        }
    }
    if (same < rows_.size()) {
        beginRemoveRows({}, static_cast<int>(same), static_cast<int>(rows_.size() - 1));
        rows_.erase(rows_.begin() + same, rows_.end());
        endRemoveRows();
    }
    if (same < rows.size()) {
        beginInsertRows({}, static_cast<int>(same), static_cast<int>(rows.size() - 1));
        for (qsizetype i = same; i < rows.size(); ++i) {
            rows_.append(rows[i]);
        }
        endInsertRows();
    }
}

} // namespace halvex::app
