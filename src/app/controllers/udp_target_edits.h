#pragma once

// The user's stored UDP forwarding targets as the target screens edit them:
// the list shown and forwarded to (every stored target but those whose
// deletion is pending), adding, editing, switching on and off, and deleting
// with an undo window.
//
// A deletion only hides the target: the record stays stored until the
// undo window (the undo manager's, 6 s) passes without an undo; the commit
// is a queued write, so a close inside the window (which drops queued
// writes) leaves the target stored. The commit deletes only in the database
// the deletion was made in: after a restore has replaced the database
// within the window, nothing is deleted.
//
// Every change of the list goes to `targetsChanged` (the forwarder takes the
// enabled ones at once); no edit restarts the game socket. A target that
// `refuse` turns down (this machine on a port the program listens on, which
// would loop every datagram back) is not stored, and neither is one with the
// address and port of another target shown (two receivers may share a port
// at different addresses). An IPv4 address is stored in its canonical form
// ("010.0.0.1" as "10.0.0.1").
//
// UI thread only, like the handle.

#include "library/store_clock.h"
#include "library/store_handle.h"
#include "library/store_neighbours.h"
#include "library/undo_manager.h"
#include "model/udp_target.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace halvex::app {

class UdpTargetEdits {
public:
    // The undo key's prefix; the object id's hexadecimal text follows.
    static constexpr std::string_view kUndoKeyPrefix = "udpTarget:";
    static constexpr std::string_view kDeletedMessageKey = "snackbarUdpTargetDeleted";

    struct Dependencies {
        library::StoreHandle& handle;
        library::UndoManager& undo;
        library::StoreScreens& screens;
        library::BackupServices& backups;
        // Why a target may not be stored (a message for the user), or none.
        std::function<std::optional<std::string>(const model::UdpTarget&)> refuse;
        std::function<void(const std::vector<model::UdpTarget>&)> targetsChanged;
    };

    // Why a target was not stored: `none` when it was not refused (the
    // database could not take it now).
    struct Refused {
        enum class Kind { none, loopsBack, sameAsAnother };
        Kind kind = Kind::none;
        std::string reason;
    };

    // The references must outlive the edits.
    explicit UdpTargetEdits(Dependencies dependencies);
    ~UdpTargetEdits();
    UdpTargetEdits(const UdpTargetEdits&) = delete;
    UdpTargetEdits& operator=(const UdpTargetEdits&) = delete;

    const std::vector<model::UdpTarget>& targets() const { return targets_; }
    bool deletionPending(const model::ObjectId& id) const { return pending_.contains(id.toHex()); }
    // Another target shown (so not one whose deletion is pending) has the
    // target's address and port; the target itself does not count.
    bool sameAsAnother(const model::UdpTarget& target) const;

    // The stored targets without the pending deletions, to the list and on.
    void reload();

    // Stores a new target (its modification time now). None when the
    // database cannot be used now or the write failed (reported).
    std::optional<model::UdpTarget> add(model::UdpTarget target, Refused* refused = nullptr);
    // Stores the target over the one with its id, or as a new one.
    std::optional<model::UdpTarget> update(model::UdpTarget target, Refused* refused = nullptr);
    // Switches the stored target on or off, in a queued write.
    void toggle(const model::UdpTarget& target);
    // Hides the target and deletes it when the undo window passes without
    // undo (UndoManager::undo with undoKey(target.id)).
    void deleteUndoable(const model::UdpTarget& target);

    static std::string undoKey(const model::ObjectId& id);

private:
    std::optional<model::UdpTarget> store(model::UdpTarget target, Refused* refused);
    void commitDeletion(const std::string& hex, const model::ObjectId& id, int generation);
    void afterQueuedWrites(std::function<void()> then);
    template <typename Body>
    void guarded(Body&& body);

    Dependencies deps_;
    std::vector<model::UdpTarget> targets_;
    // Hexadecimal id -> the database generation the deletion was made in.
    std::map<std::string, int> pending_;
    std::unique_ptr<library::StoreTimer> followUp_;
    std::vector<std::function<void()>> followUps_;
};

} // namespace halvex::app
