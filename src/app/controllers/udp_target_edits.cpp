/*
 * Keeps the list of UDP targets shown to the user in step with the database. Adding and editing
 * write at once, while toggling and committed deletions are queued and followed by a reload
 * through afterQueuedWrites(). Deletions still open to undo sit in pending_, which reload()
 * filters out. Each successful change also schedules a backup.
 */
#include "app/controllers/udp_target_edits.h"

#include <algorithm>
#include <utility>

namespace halvex::app {

namespace {

// An IPv6 or unreadable address stays as it is; the forwarder decides on it.
std::string canonicalOrAsIs(const std::string& address) {
    return model::UdpTarget::canonicalAddress(address).value_or(address);
}

} // namespace

// The timer is made from deps_, not from the moved-from parameter, so deps_ must stay declared
// before followUp_.
UdpTargetEdits::UdpTargetEdits(Dependencies dependencies)
    : deps_(std::move(dependencies))
    , followUp_(deps_.handle.clock().createTimer()) {}

UdpTargetEdits::~UdpTargetEdits() {
    followUp_->stop();
}

std::string UdpTargetEdits::undoKey(const model::ObjectId& id) {
    return std::string(kUndoKeyPrefix) + id.toHex();
}

// A throw is reported and the rest of the body skipped. Callers learn of it from a local the body
// did not get to set, such as `stored` or `queued`.
template <typename Body>
void UdpTargetEdits::guarded(Body&& body) {
    try {
        body();
    } catch (...) {
        // A released handle (closing, being replaced) is no fault.
        deps_.handle.report(std::current_exception());
    }
}

void UdpTargetEdits::reload() {
    guarded([&] {
        if (!deps_.handle.canUseNow()) {
            return;
        }
        // A deletion made in a database that a restore has replaced since
        // has nothing left to hide.
        std::erase_if(pending_, [&](const auto& entry) { return entry.second != deps_.handle.generation(); });
        // Filled on the side and moved in at the end, so a failed read leaves the previous list in
        // place.
        std::vector<model::UdpTarget> shown;
        for (auto& target : deps_.handle.database().udpTargets()) {
            if (!pending_.contains(target.id.toHex())) {
                shown.push_back(std::move(target));
            }
        }
        targets_ = std::move(shown);
        if (deps_.targetsChanged) {
            deps_.targetsChanged(targets_);
        }
    });
}

std::optional<model::UdpTarget> UdpTargetEdits::add(model::UdpTarget target, Refused* refused) {
    return store(std::move(target), refused);
}

std::optional<model::UdpTarget> UdpTargetEdits::update(model::UdpTarget target, Refused* refused) {
    return store(std::move(target), refused);
}

bool UdpTargetEdits::sameAsAnother(const model::UdpTarget& target) const {
    const std::string address = canonicalOrAsIs(target.ip);
    return std::any_of(targets_.begin(), targets_.end(), [&](const model::UdpTarget& other) {
        return other.id != target.id && other.port == target.port && canonicalOrAsIs(other.ip) == address;
    });
}

// The address is made canonical first, so both checks, the message and the stored record see the
// same text. A target that fails both checks is reported as loopsBack.
std::optional<model::UdpTarget> UdpTargetEdits::store(model::UdpTarget target, Refused* refused) {
    target.ip = canonicalOrAsIs(target.ip);
    const auto refuse = [&](Refused::Kind kind, std::string reason) {
        if (refused != nullptr) {
            *refused = {kind, std::move(reason)};
        }
        return std::nullopt;
    };
    if (deps_.refuse) {
        if (auto reason = deps_.refuse(target)) {
            return refuse(Refused::Kind::loopsBack, std::move(*reason));
        }
    }
    if (sameAsAnother(target)) {
        return refuse(Refused::Kind::sameAsAnother, "another target has the address " + target.ip +
                                                        " and port " + std::to_string(target.port));
    }
    std::optional<model::UdpTarget> stored;
    // A failed write leaves `refused` untouched, which is how a caller tells it from a refusal.
    guarded([&] {
        target.lastModified = deps_.handle.now();
        if (deps_.handle.writeNow([&](store::Writer& writer) { writer.put(target); })) {
            stored = target;
        }
    });
    if (stored) {
        reload();
        deps_.backups.scheduleAutoBackup();
    }
    return stored;
}

// The queued write reads the record again and flips that one, so an outdated copy from a screen
// cannot overwrite a newer edit. A target deleted in the meantime is left alone.
void UdpTargetEdits::toggle(const model::UdpTarget& target) {
    const auto id = target.id;
    guarded([&] {
        const bool queued = deps_.handle.queueWrite([this, id](store::Writer& writer) {
            auto stored = deps_.handle.database().udpTarget(id);
            if (!stored) {
                return;
            }
            stored->enabled = !stored->enabled;
            stored->lastModified = deps_.handle.now();
            writer.put(*stored);
        });
        if (queued) {
            afterQueuedWrites([this] {
                reload();
                deps_.backups.scheduleAutoBackup();
            });
        }
    });
}

void UdpTargetEdits::deleteUndoable(const model::UdpTarget& target) {
    if (!deps_.handle.canUseNow()) {
        return;
    }
    // The id is copied because `target` may be an element of targets_, which reload() replaces
    // below.
    const auto id = target.id;
    const std::string hex = id.toHex();
    const int generation = deps_.handle.generation();
    // Must be set before reload(), which hides the target by finding it here.
    pending_[hex] = generation;
    reload();
    deps_.undo.schedule(
        undoKey(id), [this, hex, id, generation] { commitDeletion(hex, id, generation); },
        [this, hex] {
            pending_.erase(hex);
            reload();
        });
    // The snackbar carries the same key as the scheduled deletion, so its undo finds that entry.
    deps_.screens.showUndoSnackbar(std::string(kDeletedMessageKey), undoKey(id), {});
}

// Once the write is queued, the target stays hidden until the write has run; reloading earlier
// would show the record again. If nothing was queued, the hiding ends at once and reload() brings
// back a target that is still stored.
void UdpTargetEdits::commitDeletion(const std::string& hex, const model::ObjectId& id, int generation) {
    auto finish = [this, hex] {
        pending_.erase(hex);
        reload();
    };
    bool queued = false;
    guarded([&] {
        // Only in the database the user deleted it from.
        if (!deps_.handle.canUseNow() || deps_.handle.generation() != generation) {
            return;
        }
        queued = deps_.handle.queueWrite(
            [id](store::Writer& writer) { writer.remove(store::RecordType::udpTarget, id); });
    });
    if (!queued) {
        finish();
        return;
    }
    afterQueuedWrites([this, finish] {
        finish();
        deps_.backups.scheduleAutoBackup();
    });
}

void UdpTargetEdits::afterQueuedWrites(std::function<void()> then) {
    // Started after the handle's queue: it fires once the writes asked for so
    // far have run. A close in between drops both.
    followUps_.push_back(std::move(then));
    // One timer run serves all waiting steps, so a later call only appends its own.
    if (followUp_->isActive()) {
        return;
    }
    followUp_->start(std::chrono::milliseconds(0), [this] {
        // Taken out before the loop because a step may add new ones, which would invalidate the
        // iteration.
        auto due = std::move(followUps_);
        followUps_.clear();
        for (auto& step : due) {
            // Asked before each step, since an earlier one may have led to closing; the remaining
            // steps are then dropped.
            if (deps_.handle.closing()) {
                return;
            }
            step();
        }
    });
}

} // namespace halvex::app
