/*
 * Checks that a car missing from the catalogue gets the name the game reported, or "Unknown #" and
 * its ordinal without one.
 */
#include "live/live_services.h"

#include <string>

#include <gtest/gtest.h>

namespace halvex::live {
namespace {

using model::GameId;

TEST(CatalogueCarName, FallsBackToTheGamesReportedName) {
    EXPECT_EQ(catalogueCarName(999999, std::nullopt, GameId::forzaMotorsport), "Unknown #999999");
    EXPECT_EQ(catalogueCarName(999999, std::string("Reported Car"), GameId::projectMotorRacing),
              "Reported Car");
}

} // namespace
} // namespace halvex::live
