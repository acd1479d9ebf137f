#pragma once

// The home page's fixture: a tiny database of three sessions as a user's week
// leaves it, with a fixed "now" (Thursday 10 December 2026, 19:45 UTC). The
// dates sit at midday UTC so every time zone puts them in the same windows.
//   1. F1 25 race a week before (Tuesday), started on pole, finished third;
//   2. F1 25 sprint this Tuesday, won;
//   3. stored last: an unmerged Forza Motorsport race this evening, five laps
//      (the second a pit stop by its front-left wear, the third its out lap,
//      fastest 87.5 s), started on pole, finished second.

#include "core/library/library_test_support.h"

#include <chrono>
#include <ctime>
#include <vector>

namespace halvex::app::testing {

using namespace std::chrono_literals;

inline constexpr std::time_t kHomeNow = 1'796'931'900; // 2026-12-10T19:45:00Z

struct HomeFixtureSessions {
    model::FMSession weekBefore = model::FMSession::empty();
    model::FMSession sprint = model::FMSession::empty();
    model::FMSession last = model::FMSession::empty();
    std::vector<model::FMLap> lastLaps;
};

inline model::Timestamp homeTime(std::chrono::seconds fromNow) {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::from_time_t(kHomeNow) +
                                                         fromNow);
}

inline HomeFixtureSessions storeHomeFixture(store::Database& db, const std::string& owner) {
    using library::testing::makeLap;
    using library::testing::storeSession;
    HomeFixtureSessions out;

    auto before =
        library::testing::makeSession(owner, homeTime(-(9 * 24h + 7h + 45min)), model::GameId::f125, 10, 3);
    before.name = "Monza race";
    before.startPosition = 1;
    before.finishedPosition = 3;
    out.weekBefore = storeSession(db, before, 3);

    auto sprint =
        library::testing::makeSession(owner, homeTime(-(2 * 24h + 7h + 45min)), model::GameId::f125, 10, 3);
    sprint.name = "Monza sprint";
    sprint.setSessionType(model::SessionType::sprint);
    sprint.startPosition = 4;
    sprint.finishedPosition = 1;
    out.sprint = storeSession(db, sprint, 3);

    auto last = library::testing::makeSession(owner, homeTime(-(2h + 15min)), model::GameId::forzaMotorsport,
                                              110, 2352);
    last.name = "Spa evening race";
    last.carClass = "A";
    last.carPerformanceIndex = "700";
    last.startPosition = 1;
    last.finishedPosition = 2;
    const double wear[] = {0.20, 0.50, 0.30, 0.35, 0.40};
    const double times[] = {90.0, 88.0, 95.0, 87.5, 89.0};
    std::vector<model::FMLap> laps;
    for (int i = 0; i < 5; ++i) {
        auto lap = makeLap(owner, i + 1, last.date + std::chrono::minutes(2 * (i + 1)));
        lap.tireWearFrontLeft = wear[i];
        lap.lapTime = times[i];
        lap.sectors = {times[i] / 3 - 0.1, times[i] / 3, times[i] / 3 + 0.1};
        laps.push_back(lap);
    }
    out.last = storeSession(db, last, laps);
    out.lastLaps = laps;
    return out;
}

} // namespace halvex::app::testing
