#include "live/live_services.h"

#include <string>

#include <gtest/gtest.h>

namespace halvex::live {
namespace {

using model::GameId;
using model::LapTelemetry;

// 1 km in 60 s at an even pace, a sample every 100 m.
LapTelemetry referenceLap(double lapTime = 60.0) {
    LapTelemetry lap;
    lap.lapTime = lapTime;
    for (int i = 0; i <= 10; ++i) {
        lap.distanceSamples.push_back(i * 0.1);
        lap.timeSamples.push_back(i * 0.1 * lapTime);
    }
    lap.fuelSamples = {40.0, 39.0};
    return lap;
}

TEST(ForzaSessionLink, ForwardsToTheSession) {
    telemetry::ForzaSession session({}, {});
    ForzaSessionLink link(session);
    EXPECT_EQ(link.calculateDelta(false, 0.5, 31.0), std::nullopt);
    EXPECT_EQ(link.bestLapTime(), 0.0);

    session.updateReferenceLaps(referenceLap(), true);
    ASSERT_TRUE(link.calculateDelta(false, 0.5, 31.0).has_value());
    EXPECT_DOUBLE_EQ(*link.calculateDelta(false, 0.5, 31.0), 1.0);
    EXPECT_EQ(link.bestLapTime(), 60.0);

    link.handleDistanceWrap(5.0);
    EXPECT_TRUE(session.referenceRebuildPending());
    EXPECT_EQ(link.calculateDelta(false, 0.5, 31.0), std::nullopt);
}

TEST(F1SessionLink, ForwardsToTheSession) {
    telemetry::F1Session session({}, {});
    F1SessionLink link(session);
    EXPECT_EQ(link.calculateDelta(true, 0.5, 31.0), std::nullopt);

    session.updateReferenceLaps(referenceLap(), true, 60.5);
    ASSERT_TRUE(link.calculateDelta(true, 0.5, 29.0).has_value());
    EXPECT_DOUBLE_EQ(*link.calculateDelta(true, 0.5, 29.0), -1.0);
    EXPECT_EQ(link.bestLapTime(), 60.5);
}

TEST(CatalogueCarName, FallsBackToTheGamesReportedName) {
    EXPECT_EQ(catalogueCarName(999999, std::nullopt, GameId::forzaMotorsport), "Unknown #999999");
    EXPECT_EQ(catalogueCarName(999999, std::string("Reported Car"), GameId::projectMotorRacing),
              "Reported Car");
}

} // namespace
} // namespace halvex::live
