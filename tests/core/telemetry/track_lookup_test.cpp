#include "telemetry/track_lookup.h"

#include <string>

#include <gtest/gtest.h>

namespace halvex::telemetry {
namespace {

using model::GameId;

TEST(TrackLookup, UnsetFunctionsGiveUnknownAndZero) {
    const TrackLookup empty;
    EXPECT_EQ(empty.nameOf(7, GameId::forzaMotorsport), "Unknown #7");
    EXPECT_EQ(empty.distanceOf(7, GameId::forzaMotorsport), 0.0);
}

TEST(CatalogTrackLookup, ReadsTheCatalogueTables) {
    const auto lookup = catalogTrackLookup([](std::string_view key, std::initializer_list<model::TextParam>) {
        return "<" + std::string(key) + ">";
    });
    // Forza names are text keys of the user-interface table; F1 names are shown as they are.
    EXPECT_EQ(lookup.nameOf(100, GameId::forzaMotorsport), "<track100>");
    EXPECT_EQ(lookup.distanceOf(100, GameId::forzaMotorsport), 13.62655859375);
    EXPECT_EQ(lookup.nameOf(33, GameId::f125), "Unknown #33");
    EXPECT_EQ(lookup.distanceOf(999999, GameId::forzaMotorsport), 0.0);
}

} // namespace
} // namespace halvex::telemetry
