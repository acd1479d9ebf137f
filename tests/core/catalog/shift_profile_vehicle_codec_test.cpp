/*
 * Checks how a game and a car ordinal are packed into one stored 64-bit number and read back.
 * Forza Motorsport ordinals are stored unchanged below 1,000,000, Project Motor Racing and Le Mans
 * Ultimate ordinals are shifted by 1,000,001 and 2,000,001, and F1 25 teams occupy 3,000,000 to
 * 3,000,255. Encoding gives 0, the general value, for whatever would not read back as the same
 * car. The tables test the borders of these ranges, and a round trip over the vehicle lists ties
 * encoding, decoding and names together.
 */
#include "catalog/shift_profile_vehicle_codec.h"

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::catalog {
namespace {

using model::GameId;

constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
constexpr auto kMin = std::numeric_limits<std::int64_t>::min();

// The third value in the expected vehicle is true only for a stored 0. A negative ordinal is also
// named "General" but keeps false there, so the name alone does not tell the two apart.
struct DecodeCase {
    std::int64_t stored;
    ShiftProfileVehicleRef vehicle;
    std::string name;
    friend void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.stored; }
};

class ShiftProfileDecode : public testing::TestWithParam<DecodeCase> {};

TEST_P(ShiftProfileDecode, GivesTheVehicleAndItsName) {
    EXPECT_EQ(decodeShiftProfileCarOrdinal(GetParam().stored), GetParam().vehicle);
    EXPECT_EQ(shiftProfileVehicleName(GetParam().stored), GetParam().name);
}

// The shift is one more than the start of the range, so that car 0 does not land on the border:
// 1,000,001 is car 0 and 1,000,000 reads as ordinal -1. The F1 25 range is cut out of the Le Mans
// Ultimate range, which goes on behind it: 3,000,255 is team 255, but 3,000,256 is Le Mans
// Ultimate car 3,000,256 - 2,000,001 = 1,000,255.
INSTANTIATE_TEST_SUITE_P(
    StoredValues, ShiftProfileDecode,
    testing::Values(
        DecodeCase{0, {GameId::forzaMotorsport, 0, true}, "General"},
        DecodeCase{2352, {GameId::forzaMotorsport, 2352, false}, "2017 Acura NSX"},
        DecodeCase{99999, {GameId::forzaMotorsport, 99999, false}, "2014 Cadillac CTS-V Sport Wagon"},
        // An F1 25 team id stored by the old rule still decodes as a Forza
        // Motorsport car.
        DecodeCase{1, {GameId::forzaMotorsport, 1, false}, "Unknown #1"},
        DecodeCase{-5, {GameId::forzaMotorsport, -5, false}, "General"},
        DecodeCase{kMin, {GameId::forzaMotorsport, kMin, false}, "General"},
        DecodeCase{999'999, {GameId::forzaMotorsport, 999'999, false}, "Unknown #999999"},
        DecodeCase{1'000'000, {GameId::projectMotorRacing, -1, false}, "General"},
        // Car 0 of the two offset games is a car, not the general value.
        DecodeCase{1'000'001, {GameId::projectMotorRacing, 0, false}, "Lamborghini SC63 LMDh"},
        DecodeCase{1'000'002, {GameId::projectMotorRacing, 1, false}, "Aston Martin Valkyrie Hypercar"},
        DecodeCase{1'000'090, {GameId::projectMotorRacing, 89, false}, "2023 Toyota GR Supra GT4 EVO F1 V10"},
        DecodeCase{1'000'091, {GameId::projectMotorRacing, 90, false}, "Unknown #90"},
        DecodeCase{1'999'999, {GameId::projectMotorRacing, 999'998, false}, "Unknown #999998"},
        DecodeCase{2'000'000, {GameId::lmu, -1, false}, "General"},
        DecodeCase{2'000'001, {GameId::lmu, 0, false}, "Alpine A424"},
        DecodeCase{2'000'002, {GameId::lmu, 1, false}, "Aston Martin Valkyrie AMR-LMH"},
        DecodeCase{2'000'032, {GameId::lmu, 31, false}, "Unknown #31"},
        DecodeCase{2'999'999, {GameId::lmu, 999'998, false}, "Unknown #999998"},
        // F1 25 teams have their own range; team 0 is a team, not the general value.
        DecodeCase{3'000'000, {GameId::f125, 0, false}, "Mercedes"},
        DecodeCase{3'000'001, {GameId::f125, 1, false}, "Ferrari"},
        DecodeCase{3'000'200, {GameId::f125, 200, false}, "Unknown #200"},
        DecodeCase{3'000'255, {GameId::f125, 255, false}, "Unknown #255"},
        DecodeCase{3'000'256, {GameId::lmu, 999'999 + 256, false}, "Unknown #1000255"},
        DecodeCase{kMax, {GameId::lmu, kMax - 2'000'001, false}, "Unknown #9223372036852775806"}));

struct EncodeCase {
    GameId game;
    std::int64_t carOrdinal;
    std::int64_t stored;
    friend void PrintTo(const EncodeCase& c, std::ostream* os) {
        *os << model::enumName(c.game) << " car " << c.carOrdinal;
    }
};

class ShiftProfileEncode : public testing::TestWithParam<EncodeCase> {};

// A refused car gives 0, just as Forza Motorsport ordinal 0 does, so the result does not tell a
// caller whether the input was refused.
TEST_P(ShiftProfileEncode, GivesTheStoredValue) {
    EXPECT_EQ(encodeShiftProfileCarOrdinal(GetParam().game, GetParam().carOrdinal), GetParam().stored);
}

// Each limit follows from the sum. Project Motor Racing car 999,999 would be stored as 2,000,000,
// which belongs to the next game. Le Mans Ultimate car 999,999 would be stored as 3,000,000, which
// reads as Mercedes; ordinals are accepted again from 1,000,255, which gives 3,000,256. The
// largest accepted ordinal is kMax - 2,000,001, since one more would pass the 64-bit limit. Forza
// Horizon 5 has no range here and gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cars, ShiftProfileEncode,
    testing::Values(EncodeCase{GameId::forzaMotorsport, 2352, 2352},
                    EncodeCase{GameId::forzaMotorsport, 0, 0}, EncodeCase{GameId::forzaMotorsport, -7, 0},
                    // Would read back as a Project Motor Racing car.
                    EncodeCase{GameId::forzaMotorsport, 1'000'000, 0}, EncodeCase{GameId::f125, 1, 3'000'001},
                    EncodeCase{GameId::f125, 0, 3'000'000}, EncodeCase{GameId::f125, 255, 3'000'255},
                    EncodeCase{GameId::f125, 256, 0}, EncodeCase{GameId::f125, -1, 0},
                    EncodeCase{GameId::forzaHorizon5, 2352, 0},
                    EncodeCase{GameId::projectMotorRacing, 0, 1'000'001},
                    EncodeCase{GameId::projectMotorRacing, 1, 1'000'002},
                    EncodeCase{GameId::projectMotorRacing, 999'998, 1'999'999},
                    // Would read back as a Le Mans Ultimate car.
                    EncodeCase{GameId::projectMotorRacing, 999'999, 0},
                    EncodeCase{GameId::projectMotorRacing, -1, 0}, EncodeCase{GameId::lmu, 0, 2'000'001},
                    EncodeCase{GameId::lmu, 30, 2'000'031}, EncodeCase{GameId::lmu, -1, 0},
                    // Would read back as an F1 25 team.
                    EncodeCase{GameId::lmu, 999'999, 0}, EncodeCase{GameId::lmu, 999'998, 2'999'999},
                    EncodeCase{GameId::lmu, 1'000'255, 3'000'256},
                    EncodeCase{GameId::lmu, kMax - 2'000'001, kMax},
                    // Would overflow.
                    EncodeCase{GameId::lmu, kMax - 2'000'000, 0}));

// Walking the real lists catches a new row that the sample values miss. If encoding refused a
// listed vehicle, the stored 0 would decode as the general Forza Motorsport value and the false in
// the expected reference would not match. The name check keeps the list and the lookup by stored
// value in agreement.
TEST(ShiftProfileCodec, EveryListedVehicleRoundTrips) {
    for (const auto game : {GameId::forzaMotorsport, GameId::f125, GameId::projectMotorRacing, GameId::lmu}) {
        const auto vehicles = shiftProfileVehiclesForGame(game);
        ASSERT_FALSE(vehicles.empty()) << model::enumName(game);
        for (const auto& vehicle : vehicles) {
            const auto stored = encodeShiftProfileCarOrdinal(game, vehicle.ordinal);
            EXPECT_EQ(decodeShiftProfileCarOrdinal(stored),
                      (ShiftProfileVehicleRef{game, vehicle.ordinal, false}))
                << model::enumName(game) << " " << vehicle.name;
            EXPECT_EQ(shiftProfileVehicleName(stored), vehicle.name);
        }
    }
}

// Stops at count or at the end of the list, so a list that is too short gives fewer names and
// fails the comparison instead of reading past the end.
std::vector<std::string> firstNames(GameId game, std::size_t count) {
    std::vector<std::string> names;
    for (const auto& vehicle : shiftProfileVehiclesForGame(game)) {
        if (names.size() == count) {
            break;
        }
        names.push_back(vehicle.name);
    }
    return names;
}

// Lowering matters for the order: as written, "APXGP" would sort before "Alpine", because a
// capital P comes before a small l. Lowered, "al" comes before "ap". A name that is the start of
// another comes first, so "Alpine" precedes "Alpine '24".
TEST(ShiftProfileVehicles, AreSortedByLowerCasedName) {
    EXPECT_EQ(firstNames(GameId::f125, 6),
              (std::vector<std::string>{"AIX Racing '24", "Alpine", "Alpine '24", "APXGP '24", "APXGP '25",
                                        "ART Grand Prix"}));
    EXPECT_EQ(firstNames(GameId::lmu, 3),
              (std::vector<std::string>{"Alpine A424", "Aston Martin Valkyrie AMR-LMH",
                                        "Aston Martin Vantage AMR"}));
    EXPECT_EQ(firstNames(GameId::projectMotorRacing, 2),
              (std::vector<std::string>{"1989 Audi 90 IMSA GTO", "1989 Chevrolet Camaro Z28 IMSA GTO"}));
}

// A game without a vehicle table gives an empty list, not an error. The fixed sizes show when a
// row is dropped from a list or added to it.
TEST(ShiftProfileVehicles, CoverEachGamesTable) {
    EXPECT_TRUE(shiftProfileVehiclesForGame(GameId::forzaHorizon5).empty());
    const auto f1 = shiftProfileVehiclesForGame(GameId::f125);
    ASSERT_EQ(f1.size(), 48U);
    EXPECT_EQ(shiftProfileVehiclesForGame(GameId::projectMotorRacing).size(), 90U);
    EXPECT_EQ(shiftProfileVehiclesForGame(GameId::lmu).size(), 31U);

    const auto fm = shiftProfileVehiclesForGame(GameId::forzaMotorsport);
    EXPECT_EQ(fm.size(), 804U);
    // Sorted by short name, shown by full name: "Abarth 124 Spider" leads.
    ASSERT_FALSE(fm.empty());
    EXPECT_EQ(fm.front(), (ShiftProfileVehicleEntry{2740, "2017 Abarth 124 Spider"}));
}

} // namespace
} // namespace halvex::catalog
