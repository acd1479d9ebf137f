/*
 * Serves the rows to a Qt view and avoids resetting it where it can. setRows() compares the keys
 * of the new and the held rows: another sequence resets the model, while the same sequence is
 * walked row by row, and only unequal rows are replaced and announced.
 */
#include "app/settings/preference_row_model.h"

#include <algorithm>

#include <QString>

namespace halvex::app {

namespace {

// The size is passed along because a string_view need not end in a null character.
QString text(std::string_view value) {
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

// This form of std::equal also compares the lengths, so true means that setRows() may index both
// lists with the same position.
bool sameKeys(const std::vector<shell::PreferenceRow>& a, const std::vector<shell::PreferenceRow>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const auto& x, const auto& y) { return x.key == y.key; });
}

} // namespace

void PreferenceRowModel::setRows(std::vector<shell::PreferenceRow> rows) {
    if (!sameKeys(rows_, rows)) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
        return;
    }
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // With three rows of which only the second differs, one dataChanged goes out, for row 1.
        // It names no roles, so a view treats all of that row's roles as changed.
        if (!(rows_[row] == rows[row])) {
            rows_[row] = std::move(rows[row]);
            const QModelIndex changed = index(static_cast<int>(row));
            emit dataChanged(changed, changed);
        }
    }
}

int PreferenceRowModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant PreferenceRowModel::data(const QModelIndex& index, int role) const {
    // Also rejects a row out of range, which guards the vector access below.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const shell::PreferenceRow& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case keyRole:
        return text(row.key);
    case Qt::DisplayRole:
    case titleKeyRole:
        return text(row.titleKey);
    case titleSuffixRole:
        return QString::fromStdString(row.titleSuffix);
    case subtitleKeyRole:
        return text(row.subtitleKey);
    case pickerRole:
        return row.picker;
    case valueKeyRole:
        return QString::fromStdString(row.valueKey);
    case checkedRole:
        return row.on;
    case iconRole:
        return text(row.icon);
    default:
        return {};
    }
}

QHash<int, QByteArray> PreferenceRowModel::roleNames() const {
    return {{keyRole, "rowKey"},
            {titleKeyRole, "titleKey"},
            {titleSuffixRole, "titleSuffix"},
            {subtitleKeyRole, "subtitleKey"},
            {pickerRole, "picker"},
            {valueKeyRole, "valueKey"},
            {checkedRole, "checked"},
            {iconRole, "icon"}};
}

} // namespace halvex::app
