/*
 * Checks loading a lap's insights: the track, the decoded series and the speed figures. The inputs
 * share one Forza lap of three packets, and each test changes what it needs, such as dropping the
 * packets or the track. The result is empty when the load is stopped.
 */
#include "analysis/lap_insights_load.h"
#include "insights_fixtures.h"
#include "support/checkout_path.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stop_token>
#include <string>

#include <gtest/gtest.h>

namespace halvex::analysis {
namespace {

using model::GameId;

std::string minimalTrack() {
    std::ifstream in(test_support::fixturePath("tracks/minimal.json"), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

model::FMLap lapOf(const std::vector<test::Bytes>& packets, double lapTime) {
    auto lap = model::FMLap::empty();
    lap.data = series::test::lapOf(packets);
    lap.lapTime = lapTime;
    // Differs from the packets' 41.5 m/s, so a test can tell whether the top speed came from the
    // packets or from this stored value.
    lap.maxSpeed = 99.0;
    return lap;
}

LapInsightsInput forzaInput() {
    auto best = model::FMLap::empty();
    best.lapTime = 88.5;
    return {.lap = lapOf({test::forza(10.0f), test::forza(11.0f), test::forza(12.0f)}, 91.0),
            .game = GameId::forzaMotorsport,
            .trackOrdinal = 530,
            .sessionLaps = {best}};
}

TEST(LapInsightsLoad, OneLoadGivesTheTrackTheSeriesInSiAndTheFigures) {
    // Declared before the loader because the lambda refers to it; the count shows that one load
    // reads the asset once.
    std::map<std::string, int> reads;
    catalog::TrackLoader tracks([&](const std::string& path) -> std::optional<std::string> {
        ++reads[path];
        return path == catalog::TrackLoader::assetPath(530) ? std::optional(minimalTrack()) : std::nullopt;
    });
    const auto loaded = loadLapInsights(forzaInput(), &tracks, {});
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->track);
    EXPECT_EQ(reads[catalog::TrackLoader::assetPath(530)], 1);
    ASSERT_TRUE(loaded->series);
    ASSERT_EQ(loaded->series->samples().size(), 3u);
    // The fixture's 41.5 m/s as it stands: no unit is applied.
    EXPECT_NEAR(loaded->series->samples().speed[0], 41.5, 1e-4);
    EXPECT_NEAR(loaded->figures.topSpeed, 41.5, 1e-4);
    EXPECT_EQ(loaded->sessionBestLapTime, 88.5);
}

TEST(LapInsightsLoad, WithoutPacketsOrTrackTheStoredFiguresStand) {
    auto input = forzaInput();
    input.lap.data = {};
    input.trackOrdinal = -1;
    const auto loaded = loadLapInsights(input, nullptr, {});
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(loaded->track);
    EXPECT_TRUE(loaded->series->samples().empty());
    // The stored speed is in mph: 99 times 0.44704 gives about 44.26 m/s.
    EXPECT_NEAR(loaded->figures.topSpeed, 99.0 * 0.44704, 1e-9);
}

TEST(LapInsightsLoad, AStoppedLoadGivesNothing) {
    std::stop_source stop;
    // Stopped before the load begins, so even complete input must yield an empty result.
    stop.request_stop();
    EXPECT_FALSE(loadLapInsights(forzaInput(), nullptr, stop.get_token()));
}

} // namespace
} // namespace halvex::analysis
