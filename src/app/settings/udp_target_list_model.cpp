/*
 * Keeps a Qt list model in step with a list of targets by changing as few rows as it can. A target
 * is recognised by its id alone, so an edited address is a changed row and not a new one. A new
 * list is worked in by removing, inserting, checking the order and then updating, and each step
 * relies on the one before.
 */
#include "app/settings/udp_target_list_model.h"

#include <algorithm>

namespace halvex::app {

namespace {

bool sameId(const model::UdpTarget& a, const model::UdpTarget& b) {
    return a.id == b.id;
}

} // namespace

// With rows A, B, C and the new list A, C, D, row 1 (B) is removed, D is inserted at row 2, the
// ids then agree, and only rows whose content differs are announced as changed.
void UdpTargetListModel::setTargets(std::vector<model::UdpTarget> targets) {
    const auto contains = [](const std::vector<model::UdpTarget>& list, const model::UdpTarget& target) {
        return std::any_of(list.begin(), list.end(),
                           [&](const model::UdpTarget& each) { return sameId(each, target); });
    };
    // Rows of targets that went, from the end so that the rows above keep
    // their numbers.
    for (int row = static_cast<int>(targets_.size()) - 1; row >= 0; --row) {
        if (!contains(targets, targets_[static_cast<std::size_t>(row)])) {
            beginRemoveRows({}, row, row);
            targets_.erase(targets_.begin() + row);
            endRemoveRows();
        }
    }
    // New targets at their place among those that stay.
    for (std::size_t row = 0; row < targets.size(); ++row) {
        if (!contains(targets_, targets[row])) {
            // The cap matters when an id occurs twice: for A, A, B over an empty model, B has
            // index 2 while one row exists, so it goes in at 1. The length check below then leads
            // to a reset.
            const int at = static_cast<int>(std::min(row, targets_.size()));
            beginInsertRows({}, at, at);
            targets_.insert(targets_.begin() + at, targets[row]);
            endInsertRows();
        }
    }
    // With both ends given, std::equal also compares the lengths, so the loop after this block can
    // index both lists with the same row.
    if (!std::equal(targets_.begin(), targets_.end(), targets.begin(), targets.end(), sameId)) {
        // Reordered: no row keeps its place anyway.
        beginResetModel();
        targets_ = std::move(targets);
        endResetModel();
        return;
    }
    for (std::size_t row = 0; row < targets.size(); ++row) {
        // The ids agree here, so this compares the remaining content. dataChanged without a role
        // list tells views to read all roles again.
        if (!(targets_[row] == targets[row])) {
            targets_[row] = targets[row];
            const QModelIndex changed = index(static_cast<int>(row));
            emit dataChanged(changed, changed);
        }
    }
}

// The pointer leads into targets_, so it is good only until the next setTargets; callers copy what
// they need beyond that. The text must match toHex exactly.
const model::UdpTarget* UdpTargetListModel::find(const QString& hexId) const {
    const std::string id = hexId.toStdString();
    const auto it = std::find_if(targets_.begin(), targets_.end(),
                                 [&](const model::UdpTarget& each) { return each.id.toHex() == id; });
    return it != targets_.end() ? &*it : nullptr;
}

int UdpTargetListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: a valid parent is one of the rows, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(targets_.size());
}

QVariant UdpTargetListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const model::UdpTarget& target = targets_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case targetIdRole:
        return QString::fromStdString(target.id.toHex());
    case Qt::DisplayRole:
    case ipRole:
        return QString::fromStdString(target.ip);
    case portRole:
        return QString::number(target.port);
    case enabledRole:
        return target.enabled;
    default:
        return {};
    }
}

QHash<int, QByteArray> UdpTargetListModel::roleNames() const {
    return {{targetIdRole, "targetId"}, {ipRole, "ip"}, {portRole, "port"}, {enabledRole, "enabled"}};
}

} // namespace halvex::app
