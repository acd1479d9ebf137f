#pragma once

// The statistics of one track in one game: its length, what the user drove
// there (distance, laps, time), the race results with their rates, the
// fastest session-best lap of each Forza class and the ten fastest
// session-best laps.
//
// Every figure is summed by SQLite over the sessions and their lap rows;
// packets are never read. The laps shown are read afterwards, by id and
// without their packets, with their sessions reachable from them.
//
// What counts:
// - the sessions of the game on the track whose type is one of the six
//   session types (a session without a type never counts), Le Mans
//   Ultimate's only of the given classes when some are given;
// - only the signed-in user's own: a session of another owner counts
//   nowhere, not even as a start (with no user, every session is the user's);
// - neither a session nor a lap waiting in its undo window (the lists no
//   longer show them);
// - the race figures of race and sprint sessions only;
// - a session's best lap from its clean laps (no type, green, or a type name
//   that names no lap type) whose time is finite and above 0, so that one lap
//   stored with a time of 0 does not hide the session's real best; the lap
//   shown is the first of the session's laps, in stored order, with that
//   time;
// - equal best times in order of their sessions' dates, earlier first.

#include "library/session_conditions.h"
#include "model/fm_lap.h"
#include "model/fm_session.h"
#include "store/database.h"
#include "store/session_condition.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halvex::library {

enum class TrackStatsFigure {
    trackLength,   // km, or mi
    totalDistance, // the last lap's distance of each race and sprint session with laps; km, or mi
    lapsDriven,    // laps of the race and sprint sessions, of every type
    timeOnTrack,   // s, over those laps
    raceStarts,
    wins,
    winRate, // %
    podiums,
    podiumRate, // %
    poles,
    poleRate,  // %
    totalLaps, // lapsDriven again
    lapsLed,
    lapsLedRate, // %
};
inline constexpr std::size_t kTrackStatsFigures = 14;
constexpr std::size_t trackStatsEntry(TrackStatsFigure figure) {
    return static_cast<std::size_t>(figure);
}

// The Forza classes of the by-class entries, in their order.
inline constexpr std::array<std::string_view, 9> kTrackStatsClasses{"E", "D", "C", "B", "A",
                                                                    "S", "R", "P", "X"};

// The result. Default-constructed it is the empty result: zeros, no class
// lap, no best lap. The laps are read without their packets; each carries
// its session (lap.session->session).
struct TrackStats {
    std::array<double, kTrackStatsFigures> figures{};
    // Forza Motorsport and Forza Horizon 5 only; in kTrackStatsClasses order.
    std::array<std::optional<model::FMLap>, kTrackStatsClasses.size()> classBestLaps{};
    // Fastest first, at most ten, at most one per session.
    std::vector<model::FMLap> bestLaps;

    double figure(TrackStatsFigure f) const { return figures[trackStatsEntry(f)]; }

    bool operator==(const TrackStats&) const = default;
};

inline constexpr std::size_t kTrackStatsBestLaps = 10;

// What one computation needs, taken on the UI thread and run on any
// thread's connection.
struct TrackStatsQuery {
    store::SessionCondition sessions; // trackStatsCondition
    model::GameId game = model::GameId::forzaMotorsport;
    std::string userId; // empty: every session is the user's
    double trackLengthKm = 0;
    bool miles = false;
    std::vector<model::ObjectId> hiddenSessions{};
    std::vector<model::ObjectId> hiddenLaps{};
};

// The sessions and laps come from trackStatsCondition (session_conditions.h).
TrackStatsQuery trackStatsQuery(std::int64_t trackOrdinal, model::GameId game,
                                const std::optional<std::vector<std::string>>& lmuCarClasses,
                                std::string userId, bool miles,
                                std::vector<model::ObjectId> hiddenSessions = {},
                                std::vector<model::ObjectId> hiddenLaps = {});

// Throws what the read throws. A database of any thread's own.
TrackStats computeTrackStats(const store::Database& database, const TrackStatsQuery& query);

} // namespace halvex::library
