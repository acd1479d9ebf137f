/*
 * Applies the edits of stored sessions, laps and shift profiles as write bodies handed to the
 * store handle. Lap types, splits and shift profiles go through writeNow, so their result is known
 * on return; the other edits go through queueWrite, so their bodies capture ids and values instead
 * of references to the caller's records. Each body loads its records again by id, changes and
 * stamps them, and puts them back. A lap is stored or removed before its session's best sectors
 * are worked out from the database. afterWrite then arms the backup and, unless told otherwise,
 * notifies the session lists.
 */
#include "library/session_edits.h"

#include "library/lap_preparation.h"

#include <algorithm>

namespace halvex::library {

using model::FMLap;
using model::FMSession;
using model::ObjectId;

namespace edits {

void stampLap(FMLap& lap, model::Timestamp now) {
    lap.lastModified = now;
}

void stampSession(FMSession& session, model::Timestamp now) {
    session.lastModified = now;
}

// Derives the sectors from the laps as the database holds them at this moment, so a changed or
// removed lap must go through the writer first. The session's last-modified time is left as it
// was, since the sectors are derived and not an edit of the user's.
void recomputeBestSectors(store::Database& database, store::Writer& writer, const ObjectId& sessionId) {
    auto session = database.session(sessionId);
    if (!session) {
        return;
    }
    const auto best = bestSectorsOfSession(database.lapsOfSession(sessionId, store::Packets::skip));
    session->bestSectors.assign(best.begin(), best.end());
    writer.put(*session);
}

void deleteLap(store::Database& database, store::Writer& writer, const ObjectId& lapId,
               const ObjectId& sessionId) {
    // Removed before the recompute, which would otherwise still count this lap's sectors. When the
    // session is gone the recompute returns early, and the lap is deleted all the same.
    writer.remove(store::RecordType::lap, lapId);
    recomputeBestSectors(database, writer, sessionId);
}

bool deleteSession(store::Database& database, store::Writer& writer, const ObjectId& sessionId) {
    // The session must be loaded before anything is removed, because its lap list names the
    // records to delete.
    const auto session = database.session(sessionId);
    if (!session) {
        return false;
    }
    for (const auto& lapId : session->laps) {
        writer.remove(store::RecordType::lap, lapId);
    }
    writer.remove(store::RecordType::session, sessionId);
    return true;
}

} // namespace edits

namespace {

// When the lap was recorded: the creation time its id carries. Its
// last-modified time moves with every edit (a lap type, an earlier split).
model::Timestamp recordedAt(const FMLap& lap) {
    const auto created = lap.id.timestamp();
    // An id whose time is zero or before the epoch carries no usable creation time; the
    // last-modified time is then the best date left.
    return created.time_since_epoch().count() > 0 ? model::Timestamp(created) : lap.lastModified;
}

// Stable, so laps that share a number keep the order they were loaded in and renumbering gives the
// same result each time.
void sortByLapNumber(std::vector<FMLap>& laps) {
    std::stable_sort(laps.begin(), laps.end(),
                     [](const FMLap& a, const FMLap& b) { return a.lapNumber < b.lapNumber; });
}

// Keeps the order of the laps, so sort them first: the result becomes a session's lap list.
std::vector<ObjectId> idsOf(const std::vector<FMLap>& laps) {
    std::vector<ObjectId> ids;
    ids.reserve(laps.size());
    for (const auto& lap : laps) {
        ids.push_back(lap.id);
    }
    return ids;
}

} // namespace

SessionEdits::SessionEdits(StoreHandle& handle, StoreRevisions& revisions, BackupServices& backups,
                           StoreScreens& screens, const RecordingView& recording)
    : handle_(handle)
    , revisions_(revisions)
    , backups_(backups)
    , screens_(screens)
    , recording_(recording) {}

// currentSession is consulted only while a recording is active, so a session it may still hold
// afterwards does not block edits. No current session counts as not being recorded.
bool SessionEdits::isBeingRecorded(const ObjectId& sessionId) const {
    if (!recording_.recordingActive()) {
        return false;
    }
    const auto current = recording_.currentSession();
    return current && current->id == sessionId;
}

// Call it only once the store has accepted the write. Lap type edits pass false: they arm the
// backup without making the session lists reload.
void SessionEdits::afterWrite(bool notifySessions) {
    backups_.scheduleAutoBackup();
    if (notifySessions) {
        revisions_.notifySessionsChanged();
    }
}

void SessionEdits::setLapType(const FMLap& lap, std::optional<model::LapType> type) {
    try {
        const bool written = handle_.writeNow([&](store::Writer& writer) {
            auto& database = handle_.database();
            // Loaded without packets, which a type change does not need. The copy therefore goes
            // back through putKeepingPackets, not through a plain put.
            auto stored = database.lap(lap.id, store::Packets::skip);
            if (!stored) {
                return;
            }
            stored->setLapType(type);
            edits::stampLap(*stored, handle_.now());
            writer.putKeepingPackets(*stored);
            // A lap without a session only has its type changed. With one, the sectors are
            // recomputed after the lap was put, so that the new type is taken into account.
            if (stored->session) {
                const auto session = database.session(stored->session->id);
                if (session && !session->laps.empty()) {
                    edits::recomputeBestSectors(database, writer, session->id);
                }
            }
        });
        if (written) {
            afterWrite(false);
        }
    } catch (...) {
        handle_.reportWrite(std::current_exception());
    }
}

bool SessionEdits::setLapTypes(const std::vector<std::pair<ObjectId, model::LapType>>& labels) {
    if (labels.empty()) {
        return false;
    }
    try {
        // Set inside the body and read after writeNow returns, which works because that write runs
        // at once. It separates a write that ran but found nothing to label from one that stored
        // something.
        bool changed = false;
        const bool written = handle_.writeNow([&](store::Writer& writer) {
            auto& database = handle_.database();
            std::vector<ObjectId> sessions;
            for (const auto& [lapId, type] : labels) {
                auto stored = database.lap(lapId, store::Packets::skip);
                // The labels were found earlier, so the stored lap decides: one deleted or given a
                // type since then is passed over, and the rest of the batch goes on.
                if (!stored || stored->lapType()) {
                    continue;
                }
                stored->setLapType(type);
                edits::stampLap(*stored, handle_.now());
                writer.putKeepingPackets(*stored);
                changed = true;
                // Collects each session once. Three newly labelled laps of one session lead to a
                // single recompute, made after all laps are stored.
                if (stored->session &&
                    std::find(sessions.begin(), sessions.end(), stored->session->id) == sessions.end()) {
                    sessions.push_back(stored->session->id);
                }
            }
            for (const auto& sessionId : sessions) {
                const auto session = database.session(sessionId);
                if (session && !session->laps.empty()) {
                    edits::recomputeBestSectors(database, writer, session->id);
                }
            }
        });
        if (written && changed) {
            afterWrite(false);
        }
        return written && changed;
    } catch (...) {
        handle_.reportWrite(std::current_exception());
        return false;
    }
}

// Shared path of the single-session edits. The change is applied to the session stored when the
// body runs, so fields altered since the caller took its copy survive. True means the write was
// accepted, not that the session was still there. The body uses this object, which must still
// exist when it runs.
bool SessionEdits::queueSessionEdit(const FMSession& session, std::function<void(FMSession&)> change) {
    const ObjectId id = session.id;
    const bool queued = handle_.queueWrite([this, id, change = std::move(change)](store::Writer& writer) {
        auto stored = handle_.database().session(id);
        if (!stored) {
            return;
        }
        change(*stored);
        edits::stampSession(*stored, handle_.now());
        writer.put(*stored);
    });
    return queued;
}

void SessionEdits::setSessionType(const FMSession& session, model::SessionType type) {
    if (queueSessionEdit(session, [type](FMSession& s) { s.setSessionType(type); })) {
        afterWrite();
    }
}

void SessionEdits::renameSession(const FMSession& session, std::string name) {
    // The name is moved into the lambda because the write can outlast this call. The lambda is not
    // mutable, so its name is const and is copied into the session.
    if (queueSessionEdit(session, [name = std::move(name)](FMSession& s) { s.name = name; })) {
        afterWrite();
    }
}

void SessionEdits::editSessionNotes(const FMSession& session, std::string notes) {
    if (queueSessionEdit(session, [notes = std::move(notes)](FMSession& s) { s.notes = notes; })) {
        afterWrite();
    }
}

void SessionEdits::updateRacePositions(const FMSession& session, std::int64_t start, std::int64_t finish) {
    if (queueSessionEdit(session, [start, finish](FMSession& s) {
            s.startPosition = start;
            s.finishedPosition = finish;
        })) {
        // The dialog closes only when the write was accepted; otherwise it stays open with the
        // entered positions.
        screens_.closeTopmostRoute();
        afterWrite();
    }
}

// Example: splitting laps 3 to 4 out of a session "Spa" with laps 1 to 6 gives "Spa (3-4)" with
// laps 1 and 2, while the old laps 1, 2, 5 and 6 become 1 to 4. Both ends of the range are
// included, and a reversed range is refused.
std::optional<FMSession> SessionEdits::splitSession(const FMSession& session, std::int64_t first,
                                                    std::int64_t last) {
    if (last < first || isBeingRecorded(session.id)) {
        return std::nullopt;
    }
    std::optional<FMSession> created;
    try {
        // The result of writeNow is not needed: created stays empty when the body does not run or
        // returns early, and it alone decides what follows.
        handle_.writeNow([&](store::Writer& writer) {
            auto& database = handle_.database();
            auto source = database.session(session.id);
            if (!source) {
                return;
            }
            std::vector<FMLap> moved;
            std::vector<FMLap> remaining;
            for (auto& lap : database.lapsOfSession(source->id, store::Packets::skip)) {
                auto& side = lap.lapNumber >= first && lap.lapNumber <= last ? moved : remaining;
                side.push_back(std::move(lap));
            }
            if (moved.empty()) {
                return;
            }
            // Both sides must be in order before the front lap gives the date, the new numbers are
            // dealt out and the id lists are built.
            sortByLapNumber(moved);
            sortByLapNumber(remaining);
            const auto now = handle_.now();

            // Starts as a full copy, so every field not assigned below carries over from the
            // source. The new id is essential: without it the put would replace the source
            // session.
            FMSession split = *source;
            split.id = ObjectId::generate(handle_.clock().now());
            split.date = recordedAt(moved.front());
            split.lastModified = now;
            split.setGameId(source->gameId());
            split.name = source->name.empty()
                             ? "Session " + std::to_string(first) + "-" + std::to_string(last)
                             : source->name + " (" + std::to_string(first) + "-" + std::to_string(last) + ")";

            std::int64_t number = 0;
            for (auto& lap : moved) {
                lap.lapNumber = ++number;
                // Moves the lap by pointing it at the new session's id. The null pointer means
                // that no loaded session is attached to the link.
                lap.session = model::SessionLink{split.id, nullptr};
                edits::stampLap(lap, now);
            }
            number = 0;
            // The laps that stay are renumbered as well, to close the gap left by the moved range,
            // and are stamped even where the number comes out the same.
            for (auto& lap : remaining) {
                lap.lapNumber = ++number;
                edits::stampLap(lap, now);
            }
            split.laps = idsOf(moved);
            source->laps = idsOf(remaining);
            // Computed from the laps in memory, because their new session links are not stored yet
            // and a query by session would still find the old grouping.
            const auto splitBest = bestSectorsOfSession(moved);
            split.bestSectors.assign(splitBest.begin(), splitBest.end());
            const auto sourceBest = bestSectorsOfSession(remaining);
            source->bestSectors.assign(sourceBest.begin(), sourceBest.end());
            edits::stampSession(*source, now);

            writer.put(split);
            writer.put(*source);
            for (const auto* side : {&moved, &remaining}) {
                for (const auto& lap : *side) {
                    writer.putKeepingPackets(lap);
                }
            }
            // Handed over last, since split must still be whole for the put above.
            created = std::move(split);
        });
    } catch (...) {
        handle_.reportWrite(std::current_exception());
        return std::nullopt;
    }
    if (created) {
        afterWrite();
    }
    return created;
}

// The checks run on the caller's copies and the first that fails names the outcome. With a user
// signed in, the restricted check already demands that both sessions are theirs, so otherOwner can
// only arise while nobody is.
MergeOutcome SessionEdits::mergeSessions(const FMSession& first, const FMSession& second) {
    if (first.id == second.id) {
        return MergeOutcome::sameSession;
    }
    if (isRestrictedImportedSession(first) || isRestrictedImportedSession(second)) {
        return MergeOutcome::restricted;
    }
    if (first.ownerId != second.ownerId) {
        return MergeOutcome::otherOwner;
    }
    if (first.gameId() != second.gameId()) {
        return MergeOutcome::otherGame;
    }
    if (first.laps.empty()) {
        return MergeOutcome::firstHasNoLaps;
    }
    if (isBeingRecorded(first.id) || isBeingRecorded(second.id)) {
        return MergeOutcome::beingRecorded;
    }
    const ObjectId keptId = first.id;
    const ObjectId absorbedId = second.id;
    // Only ids are captured. The body repeats the checks for existence and for laps on the stored
    // records, which may have changed by the time it runs.
    const bool queued = handle_.queueWrite([this, keptId, absorbedId](store::Writer& writer) {
        auto& database = handle_.database();
        auto kept = database.session(keptId);
        const auto absorbed = database.session(absorbedId);
        if (!kept || !absorbed) {
            return;
        }
        auto keptLaps = database.lapsOfSession(keptId, store::Packets::skip);
        if (keptLaps.empty()) {
            return;
        }
        const auto now = handle_.now();
        // The last loaded lap gives the number to continue from: after a lap 5, three absorbed
        // laps become 6, 7 and 8. The check for an empty list above is what makes back() valid.
        std::int64_t number = keptLaps.back().lapNumber;
        for (auto& lap : database.lapsOfSession(absorbedId, store::Packets::skip)) {
            lap.lapNumber = ++number;
            lap.session = model::SessionLink{keptId, nullptr};
            // Stamped, so that merges by last-modified time elsewhere carry
            // the lap's new session and number.
            edits::stampLap(lap, now);
            writer.putKeepingPackets(lap);
            kept->laps.push_back(lap.id);
            // Moved only after the lap was stored and its id noted. keptLaps then holds the laps
            // of both sessions, which the best sectors below are taken from.
            keptLaps.push_back(std::move(lap));
        }
        kept->date = absorbed->date;
        kept->finishedPosition = absorbed->finishedPosition;
        const auto best = bestSectorsOfSession(keptLaps);
        kept->bestSectors.assign(best.begin(), best.end());
        kept->merged = true;
        edits::stampSession(*kept, now);
        writer.put(*kept);
        // Only the session record goes. Its laps now belong to the kept session, so
        // edits::deleteSession, which deletes the listed laps too, must not be used here.
        writer.remove(store::RecordType::session, absorbedId);
    });
    if (!queued) {
        return MergeOutcome::unavailable;
    }
    screens_.closeTopmostRoute();
    afterWrite();
    return MergeOutcome::started;
}

void SessionEdits::deleteLap(const FMLap& lap, const FMSession& session) {
    // Checks the session passed in and the one the lap links to, as the two ids come from separate
    // records.
    if (isBeingRecorded(session.id) || (lap.session && isBeingRecorded(lap.session->id))) {
        return;
    }
    try {
        // The lap count below is read directly from the database, outside a write body, so its
        // usability is tested here first.
        if (!handle_.canUseNow()) {
            return;
        }
        if (lap.session) {
            const auto owner = handle_.database().session(lap.session->id);
            // Counts the laps of the stored session, since the caller's copy may be out of date.
            // Deleting a session's only lap would leave an empty session behind.
            if (owner && owner->laps.size() == 1) {
                deleteSession(session);
                screens_.closeTopmostRoute();
                afterWrite();
                return;
            }
        }
        const ObjectId lapId = lap.id;
        const ObjectId sessionId = session.id;
        if (handle_.queueWrite([this, lapId, sessionId](store::Writer& writer) {
                edits::deleteLap(handle_.database(), writer, lapId, sessionId);
            })) {
            afterWrite();
        }
    } catch (...) {
        handle_.reportWrite(std::current_exception());
    }
}

// Makes its own recording check, so it holds for direct callers as well as for deleteLap.
void SessionEdits::deleteSession(const FMSession& session) {
    if (isBeingRecorded(session.id)) {
        return;
    }
    const ObjectId id = session.id;
    if (handle_.queueWrite(
            [this, id](store::Writer& writer) { edits::deleteSession(handle_.database(), writer, id); })) {
        afterWrite();
    }
}

// Adding and updating are the same operation: the put goes by the profile's id. The profile is
// stamped before the write and read back after it, so the caller gets what the database holds. The
// session lists are not notified, as no session changes.
std::optional<model::ShiftProfile> SessionEdits::storeShiftProfile(model::ShiftProfile profile) {
    try {
        profile.lastModified = handle_.now();
        if (!handle_.writeNow([&](store::Writer& writer) { writer.put(profile); })) {
            return std::nullopt;
        }
        backups_.scheduleAutoBackup();
        return handle_.database().shiftProfile(profile.id);
    } catch (...) {
        handle_.reportWrite(std::current_exception());
        return std::nullopt;
    }
}

std::optional<model::ShiftProfile> SessionEdits::addShiftProfile(model::ShiftProfile profile) {
    return storeShiftProfile(std::move(profile));
}

std::optional<model::ShiftProfile> SessionEdits::updateShiftProfile(model::ShiftProfile profile) {
    return storeShiftProfile(std::move(profile));
}

std::vector<model::ShiftProfile> SessionEdits::shiftProfiles() {
    // A failed opening is reported, because it explains why there are no profiles. In other states
    // where the database cannot be used, the list is just empty.
    if (!handle_.initialized() && handle_.ready().state() == ReadyGate::State::failed) {
        handle_.report(handle_.ready().error());
        return {};
    }
    if (!handle_.canUseNow()) {
        return {};
    }
    try {
        auto profiles = handle_.database().shiftProfiles();
        std::stable_sort(profiles.begin(), profiles.end(),
                         [](const auto& a, const auto& b) { return a.name < b.name; });
        return profiles;
    } catch (...) {
        handle_.report(std::current_exception());
        return {};
    }
}

// While nobody is signed in the user id is empty and no session is restricted, whoever owns it.
bool SessionEdits::isRestrictedImportedSession(const FMSession& session) const {
    const auto& userId = handle_.currentUser().userId;
    return !userId.empty() && session.ownerId != userId;
}

// Goes by the session's owner where it can be found: first the session attached to the lap, then
// the stored one. If there is none, or reading it fails, the lap's own owner decides.
bool SessionEdits::isRestrictedImportedLap(const FMLap& lap) const {
    if (lap.session && lap.session->session) {
        return isRestrictedImportedSession(*lap.session->session);
    }
    if (lap.session && handle_.canUseNow()) {
        try {
            if (const auto session = handle_.database().session(lap.session->id)) {
                return isRestrictedImportedSession(*session);
            }
        } catch (...) {
            handle_.report(std::current_exception());
        }
    }
    const auto& userId = handle_.currentUser().userId;
    return !userId.empty() && lap.ownerId != userId;
}

} // namespace halvex::library
