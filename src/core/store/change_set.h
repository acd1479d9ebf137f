#pragma once

// What one committed write changed: per record, modified (which includes
// created) or deleted. A record's link being cleared or its list of links
// shrinking because the other side was deleted counts as a modification.

#include "model/object_id.h"

#include <map>
#include <optional>
#include <utility>

namespace halvex::store {

enum class RecordType { session, lap, shiftProfile, udpTarget };

enum class ChangeKind { modified, deleted };

class ChangeSet {
public:
    using Key = std::pair<RecordType, model::ObjectId>;

    // A later change of the same record within one write replaces an earlier one.
    void add(RecordType type, const model::ObjectId& id, ChangeKind kind) { changes_[{type, id}] = kind; }

    std::optional<ChangeKind> find(RecordType type, const model::ObjectId& id) const {
        const auto found = changes_.find({type, id});
        return found == changes_.end() ? std::nullopt : std::optional<ChangeKind>(found->second);
    }

    bool empty() const { return changes_.empty(); }
    std::size_t size() const { return changes_.size(); }

    // In order of record type, then id.
    auto begin() const { return changes_.begin(); }
    auto end() const { return changes_.end(); }

private:
    std::map<Key, ChangeKind> changes_;
};

} // namespace halvex::store
