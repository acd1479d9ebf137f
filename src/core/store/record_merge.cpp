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

MergeCounts addMissingRecords(Writer& writer, const Database& target, Database& source) {
    MergeCounts counts;
    std::set<model::ObjectId> sessionsThere;
    std::vector<model::FMSession> sessions;
    for (auto& session : source.sessionsByDate()) {
        sessionsThere.insert(session.id);
        if (!sessionStoredAlready(target, session.id)) {
            sessions.push_back(std::move(session));
        }
    }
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

} // namespace halvex::store
