/*
 * Checks the car and track lookups of one game, where a match needs the whole key apart from case
 * and outer blanks. Cars can be found by short name alone or by short or full name, and the two
 * calls are compared side by side on the same inputs. Tracks need both a track and a layout name.
 * Further tests walk all rows, so that ordinals stay dense and each row is reachable by its own
 * names, with one shared car name as the exception.
 */
#include "catalog/pmr_car_registry.h"
#include "catalog/pmr_track_registry.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::catalog {
namespace {

// Each name carries two expectations, because a full name must miss in resolve and still hit in
// resolveShortOrFullName. An empty optional means that no car is expected.
struct CarCase {
    std::string name;
    std::optional<std::int64_t> byShortName;       // resolve
    std::optional<std::int64_t> byShortOrFullName; // resolveShortOrFullName
    friend void PrintTo(const CarCase& c, std::ostream* os) { *os << "'" << c.name << "'"; }
};

// Turning the pointer into an optional keeps a null result from being dereferenced and lets a
// failed check print ordinals instead of addresses.
std::optional<std::int64_t> ordinalOf(const PmrCarOrdinal* car) {
    return car != nullptr ? std::optional(car->ordinal) : std::nullopt;
}

class PmrCarResolve : public testing::TestWithParam<CarCase> {};

TEST_P(PmrCarResolve, FindsTheCar) {
    EXPECT_EQ(ordinalOf(PmrCarOrdinalRegistry::resolve(GetParam().name)), GetParam().byShortName);
    EXPECT_EQ(ordinalOf(PmrCarOrdinalRegistry::resolveShortOrFullName(GetParam().name)),
              GetParam().byShortOrFullName);
}

// Rows 79 and 82 also share the short name "MX-5 V8", and there the earlier row wins. Adding the
// class text, as in "MX-5 V8 MX5 Plus", reaches 82. Accents count: "HURACÁN GT3 EVO2" is found in
// capitals, but "Huracan GT3 Evo2" without the accent is not.
INSTANTIATE_TEST_SUITE_P(Names, PmrCarResolve,
                         testing::Values(CarCase{"  Valkyrie Hypercar ", 1, 1},
                                         CarCase{"\u00A0Valkyrie Hypercar\u3000", 1, 1},
                                         CarCase{"HURACÁN GT3 EVO2", 10, 10}, CarCase{"GT3", 15, 15},
                                         CarCase{"MX-5 V8", 79, 79}, CarCase{"MX-5 V8 MX5 Plus", 82, 82},
                                         CarCase{"", std::nullopt, std::nullopt},
                                         CarCase{"   ", std::nullopt, std::nullopt},
                                         CarCase{"Lamborghini SC63 LMDh", std::nullopt, 0},
                                         // 79 and 82 share this full name; the later row keeps it.
                                         CarCase{"2017 Mazda MX-5 V8", std::nullopt, 82},
                                         CarCase{"LAMBORGHINI MURCIÉLAGO R-GT", std::nullopt, 32},
                                         // Only whole keys match.
                                         CarCase{"Valkyrie", std::nullopt, std::nullopt},
                                         CarCase{"Huracan GT3 Evo2", std::nullopt, std::nullopt}));

// 89 is the last row, so 90 and -1 are the nearest values outside the table.
TEST(PmrCarResolveByOrdinal, GivesTheRowOrNull) {
    const auto* last = PmrCarOrdinalRegistry::resolveByOrdinal(89);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->fullName, "2023 Toyota GR Supra GT4 EVO F1 V10");
    EXPECT_EQ(last->shortName, "GR Supra GT4 EVO F1 V10");
    EXPECT_EQ(last->carClass, "GT4 F1");
    EXPECT_EQ(PmrCarOrdinalRegistry::resolveByOrdinal(79)->carClass, "Track Day");
    EXPECT_EQ(PmrCarOrdinalRegistry::resolveByOrdinal(82)->carClass, "MX5 Plus");
    EXPECT_EQ(PmrCarOrdinalRegistry::resolveByOrdinal(90), nullptr);
    EXPECT_EQ(PmrCarOrdinalRegistry::resolveByOrdinal(-1), nullptr);
}

TEST(PmrAllCars, IsANewListInOrdinalOrderWhoseShortNamesAllResolve) {
    auto cars = PmrCarOrdinalRegistry::allCars();
    ASSERT_EQ(cars.size(), 90U);
    for (std::size_t i = 0; i < cars.size(); ++i) {
        EXPECT_EQ(cars[i].ordinal, static_cast<std::int64_t>(i));
        // Row 82 cannot be reached by its short name alone, because row 79 has the same one and
        // comes first. Any other duplicate short name would fail this loop.
        const auto expected = cars[i].ordinal == 82 ? 79 : cars[i].ordinal;
        EXPECT_EQ(ordinalOf(PmrCarOrdinalRegistry::resolve(cars[i].shortName)), expected)
            << cars[i].shortName;
    }
    cars.clear();
    EXPECT_EQ(PmrCarOrdinalRegistry::allCars().size(), 90U);
}

// The order is by character value, not alphabetical as a reader might expect. Digits come before
// letters, so "GT4 F1" precedes "GTE"; the hyphen comes before digits, so "MX-5" precedes "MX5
// Plus"; capitals come before small letters, so "GTO" precedes "Group C".
TEST(PmrAllClasses, AreTheDistinctClassesInCodeUnitOrder) {
    const std::vector<std::string_view> expected{
        "964 Trophy", "992 Trophy", "AUS V8",   "GT",   "GT1",           "GT3",
        "GT4",        "GT4 F1",     "GTE",      "GTO",  "Group C",       "LMDh",
        "LMP",        "MX-5",       "MX5 Plus", "N-GT", "Sports Car 70", "Track Day"};
    EXPECT_EQ(PmrCarOrdinalRegistry::allClasses(), expected);
}

struct TrackCase {
    std::string track;
    std::string layout;
    std::optional<std::int64_t> ordinal;
    friend void PrintTo(const TrackCase& c, std::ostream* os) {
        *os << "'" << c.track << "' '" << c.layout << "'";
    }
};

class PmrTrackResolve : public testing::TestWithParam<TrackCase> {};

TEST_P(PmrTrackResolve, FindsTheLayout) {
    const auto* track = PmrTrackOrdinalRegistry::resolve(GetParam().track, GetParam().layout);
    EXPECT_EQ(track != nullptr ? std::optional(track->ordinal) : std::nullopt, GetParam().ordinal);
}

// The track text is matched against the row's track name, not its display name: row 10 is shown as
// "Circuit Zolder (Grand Prix)", yet "Zolder" hits and "Circuit Zolder" misses. A layout is
// required even when the track exists, and writing both into the track text with a bar between
// them does not replace it.
INSTANTIATE_TEST_SUITE_P(
    Names, PmrTrackResolve,
    testing::Values(TrackCase{" Sebring ", "School Circuit", 6}, TrackCase{"SÃO PAULO", "GRAND PRIX", 27},
                    TrackCase{"NÜRBURGRING", "sprint", 13},
                    TrackCase{"Mount Panorama Circuit", "Grand Prix", 25},
                    TrackCase{"Zolder", "Grand Prix", 10}, TrackCase{"Sebring", "", std::nullopt},
                    TrackCase{"", "", std::nullopt}, TrackCase{"Sebring|School Circuit", "", std::nullopt},
                    TrackCase{"Circuit Zolder", "Grand Prix", std::nullopt}));

// A display name does not have to show the layout: row 25 is found with the layout "Grand Prix"
// but is shown without it.
TEST(PmrTrackResolveByOrdinal, GivesTheRowOrNull) {
    const auto* saoPaulo = PmrTrackOrdinalRegistry::resolveByOrdinal(27);
    ASSERT_NE(saoPaulo, nullptr);
    EXPECT_EQ(saoPaulo->displayName, "São Paulo (Grand Prix)");
    EXPECT_EQ(saoPaulo->countryCode, "BRA");
    EXPECT_EQ(PmrTrackOrdinalRegistry::resolveByOrdinal(25)->displayName, "Mount Panorama Circuit");
    EXPECT_EQ(PmrTrackOrdinalRegistry::resolveByOrdinal(10)->displayName, "Circuit Zolder (Grand Prix)");
    EXPECT_EQ(PmrTrackOrdinalRegistry::resolveByOrdinal(28), nullptr);
    EXPECT_EQ(PmrTrackOrdinalRegistry::resolveByOrdinal(-1), nullptr);
}

TEST(PmrTrackResolve, EveryRowResolvesFromItsOwnNames) {
    for (std::int64_t ordinal = 0; ordinal < 28; ++ordinal) {
        const auto* row = PmrTrackOrdinalRegistry::resolveByOrdinal(ordinal);
        ASSERT_NE(row, nullptr);
        // Comparing addresses shows that the pair of names is unique. If two rows had the same
        // track and layout, one of them would get the other's address back.
        EXPECT_EQ(PmrTrackOrdinalRegistry::resolve(row->track, row->layout), row) << row->displayName;
    }
}

} // namespace
} // namespace halvex::catalog
