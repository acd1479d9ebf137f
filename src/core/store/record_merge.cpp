#include "store/record_merge.h"

#include "store/record_table.h"

#include <optional>
#include <set>
#include <vector>

#include <SQLiteCpp/Statement.h>

namespace halvex::store {

namespace {

// A lap of that id in the database, readable or not: a damaged one is kept.
bool storedAlready(const Database& database, const model::ObjectId& id) {
    try {
        return database.lap(id, Packets::skip).has_value();
    } catch (const DamagedRecordError&) {
        return true;
    }
}

bool sessionStoredAlready(const Database& database, const model::ObjectId& id) {
    try {
        return database.session(id).has_value();
    } catch (const DamagedRecordError&) {
        return true;
    }
}

} // namespace

void forEachSession(
    const Database& source,
    const std::function<void(const model::ObjectId& id, const model::FMSession* session)>& visit) {
    SQLite::Statement ids(source.connection(), "SELECT \"_id\" FROM \"FMSession\" ORDER BY \"row_id\"");
    while (ids.executeStep()) {
        const auto id = detail::objectIdAt(ids, 0);
        std::optional<model::FMSession> session;
        try {
            session = source.session(id);
        } catch (const DamagedRecordError&) {
            visit(id, nullptr);
            continue;
        }
        if (session) {
            visit(id, &*session);
        }
    }
}

MergeCounts addMissingRecords(Writer& writer, const Database& target, Database& source) {
    MergeCounts counts;
    std::set<model::ObjectId> sessionsThere;
    std::vector<model::FMSession> sessions;
    forEachSession(source, [&](const model::ObjectId& id, const model::FMSession* session) {
        if (session == nullptr) {
            return;
        }
        sessionsThere.insert(id);
        if (!sessionStoredAlready(target, id)) {
            sessions.push_back(*session);
        }
    });
    std::set<model::ObjectId> lapsThere;
    SQLite::Statement laps(source.connection(), "SELECT \"_id\" FROM \"FMLap\" ORDER BY \"row_id\"");
    while (laps.executeStep()) {
        const auto id = detail::objectIdAt(laps, 0);
        if (storedAlready(target, id)) {
            lapsThere.insert(id);
            continue;
        }
        std::optional<model::FMLap> lap;
        try {
            lap = source.lap(id);
        } catch (const DamagedRecordError&) {
            ++counts.damaged;
            continue;
        }
        if (!lap) {
            continue;
        }
        if (lap->session && !sessionsThere.contains(lap->session->id)) {
            ++counts.damaged;
            continue;
        }
        writer.put(*lap);
        lapsThere.insert(id);
        ++counts.laps;
    }
    for (auto& session : sessions) {
        std::erase_if(session.laps, [&](const model::ObjectId& lap) { return !lapsThere.contains(lap); });
        writer.put(session);
        ++counts.sessions;
    }
    for (const auto& profile : source.shiftProfiles()) {
        if (!target.shiftProfile(profile.id)) {
            writer.put(profile);
            ++counts.shiftProfiles;
        }
    }
    for (const auto& udpTarget : source.udpTargets()) {
        if (!target.udpTarget(udpTarget.id)) {
            writer.put(udpTarget);
            ++counts.udpTargets;
        }
    }
    return counts;
}

namespace {

// The record as the file has it, its game and session or lap type written
// as their names (an unknown game reads as Forza Motorsport, an unknown type
// as none). A lap's game is the game of the session the file links it to.
model::FMSession normalised(model::FMSession session) {
    session.setGameId(session.gameId());
    session.setSessionType(session.sessionType());
    return session;
}

model::FMLap normalised(model::FMLap lap) {
    lap.setGameId(lap.gameId());
    lap.setLapType(lap.lapType());
    return lap;
}

// The session of the file, merged; none when its id is another owner's here.
std::optional<model::FMSession> mergeSession(Writer& writer, const Database& target,
                                             const model::FMSession& file,
                                             const TransferMergeOptions& options,
                                             TransferMergeCounts& counts) {
    const bool foreign = file.ownerId != options.userId;
    const auto local = target.session(file.id);
    if (!local) {
        auto made = normalised(file);
        made.laps.clear(); // the laps follow, each as it is stored
        made.shared = file.shared || foreign;
        writer.put(made);
        ++counts.sessions;
        return made;
    }
    if (local->ownerId != file.ownerId) {
        ++counts.conflicts;
        return std::nullopt;
    }
    // The same id and owner: the file's record in place of the local one
    // but for the local lap list.
    model::FMSession merged = file.lastModified > local->lastModified ? normalised(file) : *local;
    merged.laps = local->laps;
    merged.shared = local->shared || file.shared || foreign;
    if (merged != *local) {
        writer.putKeepingLaps(merged);
        ++counts.updatedSessions;
    }
    return merged;
}

void mergeLap(Writer& writer, const Database& target, model::FMLap&& file, const model::FMSession& session,
              TransferMergeCounts& counts) {
    const model::SessionLink link{session.id, nullptr};
    // Its first packet only: whether it has any is all that counts here.
    const auto local = target.lap(file.id, Packets::first);
    if (!local) {
        auto made = normalised(std::move(file));
        made.session = link;
        writer.put(made);
        writer.appendLap(session.id, made.id);
        ++counts.laps;
        return;
    }
    if (local->ownerId != file.ownerId) {
        ++counts.conflicts;
        return;
    }
    const bool takeFile = file.lastModified > local->lastModified || local->data.empty();
    // The same id and owner: the file's figures and packets in place of the
    // local ones, the local session link kept until it moves below.
    model::FMLap merged = takeFile ? normalised(std::move(file)) : *local;
    merged.session = local->session;
    const std::optional<model::ObjectId> former =
        local->session ? std::optional(local->session->id) : std::nullopt;
    const bool moves = former != session.id;
    if (moves) {
        merged.session = link;
    }
    if (takeFile) {
        writer.put(merged);
        ++counts.laps;
    } else if (moves) {
        writer.putKeepingPackets(merged);
    }
    if (!moves) {
        return;
    }
    if (former) {
        // It leaves its former session's list: a lap belongs to one session.
        if (auto left = target.session(*former)) {
            std::erase(left->laps, merged.id);
            writer.put(*left);
        }
        counts.relinked.push_back(*former);
    }
    writer.appendLap(session.id, merged.id);
    counts.relinked.push_back(session.id);
}

} // namespace

TransferMergeCounts mergeTransferRecords(Writer& writer, const Database& target, const Database& source,
                                         const TransferMergeOptions& options) {
    TransferMergeCounts counts;
    forEachSession(source, [&](const model::ObjectId& id, const model::FMSession* file) {
        if (file == nullptr) {
            throw StoreError("the session " + id.toHex() + " of the file cannot be read");
        }
        // The laps with packets, in list order; their first packets tell.
        std::vector<model::ObjectId> carried;
        for (const auto& lapId : file->laps) {
            const auto lap = source.lap(lapId, Packets::first);
            if (lap && !lap->data.empty()) {
                carried.push_back(lapId);
            }
        }
        counts.skippedNoData += file->laps.size() - carried.size();
        if (carried.empty()) {
            return;
        }
        const auto session = mergeSession(writer, target, *file, options, counts);
        if (!session) {
            return;
        }
        for (const auto& lapId : carried) {
            if (options.beforeLap) {
                options.beforeLap();
            }
            auto lap = source.lap(lapId, Packets::read);
            if (lap && !lap->data.empty()) {
                mergeLap(writer, target, std::move(*lap), *session, counts);
            }
        }
    });
    return counts;
}

} // namespace halvex::store
