/*
 * Checks how a free-form vehicle name and an optional class text lead to a car row, or to null
 * when nothing fits. One parameterized test runs the resolve tables, grouped by what decides the
 * answer: a whole name key, a key inside a longer name, a team key, the class or the key length.
 * The normalization helpers are tested on their own, so a failure there can explain failures in
 * the tables. Expected values are ordinals, and the last test ties them to row order: row i must
 * carry ordinal i.
 */
#include "catalog/lmu_car_registry.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::catalog {
namespace {

struct ResolveCase {
    std::string name;
    std::string vehicleClass;
    std::optional<std::int64_t> ordinal;
    friend void PrintTo(const ResolveCase& c, std::ostream* os) {
        *os << "'" << c.name << "' class '" << c.vehicleClass << "'";
    }
};

class LmuResolve : public testing::TestWithParam<ResolveCase> {};

TEST_P(LmuResolve, FindsTheCar) {
    const auto& c = GetParam();
    const auto* car = LmuCarOrdinalRegistry::resolve(c.name, c.vehicleClass);
    if (!c.ordinal) {
        // The streamed message is evaluated only when the check fails, and then car is not null,
        // so reading car->ordinal needs no guard.
        EXPECT_EQ(car, nullptr) << "got " << car->ordinal;
    } else {
        ASSERT_NE(car, nullptr);
        EXPECT_EQ(car->ordinal, *c.ordinal);
    }
}

// Leading entry numbers and bracketed tags are stripped before the lookup, so "(#12) Porsche 963"
// and "no. 12 Porsche 963" both become "porsche 963" and give 10. A trailing year stays and
// matters: "Oreca 07 Gibson" is 23, with 2024 it is 24.
INSTANTIATE_TEST_SUITE_P(
    ExactKeys, LmuResolve,
    testing::Values(ResolveCase{"", "LMDh", std::nullopt}, ResolveCase{" \u00A0\t", "", std::nullopt},
                    ResolveCase{"Alpine A424", "", 0}, ResolveCase{"963", "", 10},
                    ResolveCase{"12 Porsche 963", "", 10}, ResolveCase{"no. 12 Porsche 963", "", 10},
                    ResolveCase{"(#12) Porsche 963", "", 10}, ResolveCase{"(LMH) Toyota GR010", "", 11},
                    ResolveCase{"#12 Porsche 963", "", 10}, ResolveCase{"Oreca 07 Gibson", "", 23},
                    ResolveCase{"ORECA 07 Gibson 2024", "", 24}, ResolveCase{"Lexus RC-F LMGT3", "", 21},
                    ResolveCase{"LAMBORGHINI HURACÁN LMGT3 EVO2", "", 20},
                    // Short exact keys are never searched for inside a longer name.
                    ResolveCase{"963 Hypercar", "", std::nullopt}));

// These names are no key as a whole but contain one. "aston martin vantage amr" also begins the
// LMGT3 name, so if it were tried first that car would come out as 27 instead of 17.
INSTANTIATE_TEST_SUITE_P(Matchers, LmuResolve,
                         testing::Values(
                             // The prefix rule is case-sensitive: 'no 12 porsche 963' is no exact key.
                             ResolveCase{"No.12 Porsche 963", "", 10},
                             ResolveCase{"Porsche 911 GT3 R LMGT3", "", 22},
                             // The 30-character key of 17 is tried before the 24-character key of 27.
                             ResolveCase{"Aston Martin Vantage AMR LMGT3 2024", "", 17},
                             ResolveCase{"Aston Martin Vantage AMR GTE", "", 27},
                             ResolveCase{"Ferrari 499P Hypercar", "", 4}));

// A number at the end stays in the key, one at the front is stripped. "Alpine Endurance Team 2024
// #35" is looked up as "alpine endurance team 2024 35" and gives 0; with "#35" in front only
// "alpine endurance team 2024" is left, which finds no car.
INSTANTIATE_TEST_SUITE_P(TeamKeys, LmuResolve,
                         testing::Values(ResolveCase{"Alpine Endurance Team 2024 #35", "", 0},
                                         ResolveCase{"Alpine Endurance Team 2024 #35", "LMGT3", 0},
                                         ResolveCase{"#35 Alpine Endurance Team 2024", "", std::nullopt},
                                         ResolveCase{"(#7) Toyota Gazoo Racing 2025 #7", "", 11},
                                         ResolveCase{"Vista AF Corse 2024 #55", "LMGT3", 19}));

// Cars of different classes can share a team key. The class picks among them, and without one the
// lowest ordinal wins: "Proton Competition 2024" is 24 for LMP2 and 10 for no class. "Hypercar" is
// no row's class and also ends at 10. The class text is normalized first, so "lmp-2" counts as
// LMP2.
INSTANTIATE_TEST_SUITE_P(ClassChoosesAmongOneKey, LmuResolve,
                         testing::Values(ResolveCase{"Proton Competition 2024", "LMP2", 24},
                                         ResolveCase{"Proton Competition 2024", "", 10},
                                         ResolveCase{"Proton Competition 2024", "LMDh", 10},
                                         ResolveCase{"Proton Competition 2024", "Hypercar", 10},
                                         ResolveCase{"United Autosports 2025", "LM GT3", 14},
                                         ResolveCase{"United Autosports 2025", "lmp-2", 24},
                                         ResolveCase{"United Autosports 2025", "\u00A0lm\u00A0p2 ", 24},
                                         ResolveCase{"Inter Europol Competition", "", 23},
                                         ResolveCase{"Inter Europol Competition", "LMP3", 26},
                                         ResolveCase{"DKR Engineering", "LMP3", 25}));

// Key length is decided before class. "Proton Competition #16" becomes "proton competition 16" and
// gives 30, while the bare team name gives 10.
INSTANTIATE_TEST_SUITE_P(LongestKeyWins, LmuResolve,
                         testing::Values(ResolveCase{"Lamborghini Iron Lynx 2024", "", 7},
                                         // A class that only the shorter key's car has does not let it win.
                                         ResolveCase{"Lamborghini Iron Lynx 2024", "LMGT3", 7},
                                         ResolveCase{"Proton Competition #16", "", 30},
                                         ResolveCase{"Proton Competition", "", 10}));

// A class alone finds no car: "Unknown Hypercar" stays null although LMH rows exist. A row's own
// name need not be a key either, since row 21 is named "Lexus RCF LMGT3" and yet that spelling
// misses.
INSTANTIATE_TEST_SUITE_P(Misses, LmuResolve,
                         testing::Values(ResolveCase{"Jota", "LMP2", std::nullopt},
                                         ResolveCase{"Lexus RCF LMGT3", "", std::nullopt},
                                         ResolveCase{"Unknown Hypercar", "LMH", std::nullopt}));

struct NormalizeCase {
    std::string input;
    std::string normalized;
    friend void PrintTo(const NormalizeCase& c, std::ostream* os) { *os << "'" << c.input << "'"; }
};

class LmuNormalizeName : public testing::TestWithParam<NormalizeCase> {};

TEST_P(LmuNormalizeName, GivesTheKey) {
    EXPECT_EQ(detail::normalizeLmuVehicleName(GetParam().input), GetParam().normalized);
}

// In "(LMH) #7 12 Toyota" the tag, "#7" and "12" go in turn. In "#7 (LMH) Toyota" the tag rule has
// had its turn before "#7" is removed, so LMH stays and only its brackets go. A bare number is
// dropped only with a blank and more text after it, which keeps "12" and "12Porsche" whole.
INSTANTIATE_TEST_SUITE_P(
    Names, LmuNormalizeName,
    testing::Values(
        NormalizeCase{"  12 Porsche 963 ", "porsche 963"}, NormalizeCase{"no. 12 Porsche 963", "porsche 963"},
        NormalizeCase{"no12 Porsche", "porsche"}, NormalizeCase{"No.12 Porsche 963", "no 12 porsche 963"},
        NormalizeCase{"No. 12 Porsche", "no 12 porsche"}, NormalizeCase{"12Porsche", "12porsche"},
        NormalizeCase{"(#12) Porsche", "porsche"}, NormalizeCase{"(LMH)\u00A0Porsche", "porsche"},
        // Each prefix rule runs once, in order: tag, then "#number", then number.
        NormalizeCase{"(LMH) #7 12 Toyota", "toyota"}, NormalizeCase{"#7 (LMH) Toyota", "lmh toyota"},
        // A tag needs a word character, so "(#)" stays and hides the number.
        NormalizeCase{"(#) 12 Toyota", "12 toyota"}, NormalizeCase{"12", "12"}, NormalizeCase{"#35", ""},
        NormalizeCase{"Alpine Endurance Team 2024 #35", "alpine endurance team 2024 35"},
        NormalizeCase{"Équipe Lexus", "equipe lexus"},
        NormalizeCase{"Peugeot 9X8 ‘24’ – Hybrid", "peugeot 9x8 24 hybrid"}));

// Blanks include the em space U+2003. A dot is kept, so "LM.GT3" does not become equal to "LMGT3".
TEST(LmuNormalizeClass, RemovesBlanksAndHyphensAndUpperCases) {
    EXPECT_EQ(detail::normalizeLmuVehicleClass("LMDh"), "LMDH");
    EXPECT_EQ(detail::normalizeLmuVehicleClass(" lm gt3 "), "LMGT3");
    EXPECT_EQ(detail::normalizeLmuVehicleClass("LM-GT3"), "LMGT3");
    EXPECT_EQ(detail::normalizeLmuVehicleClass("LM\u2003GT3"), "LMGT3");
    EXPECT_EQ(detail::normalizeLmuVehicleClass("LM.GT3"), "LM.GT3");
    EXPECT_EQ(detail::normalizeLmuVehicleClass("  "), "");
}

// Fixed counts catch a key lost or added by accident. A deliberate change to the tables has to
// change these numbers too.
TEST(LmuCarTables, HoldTheTranscribedKeys) {
    const auto sizes = detail::lmuCarTableSizes();
    EXPECT_EQ(sizes.nameKeys, 63U);
    EXPECT_EQ(sizes.nameMatchers, 58U);
    EXPECT_EQ(sizes.teamKeys, 147U);
}

TEST(LmuCarTables, EveryStoredTeamKeyLongEnoughResolvesToItsCarOrAKeySharer) {
    // A key shared by two cars gives the lower ordinal without a class and the
    // car's own with its class; either way every stored key leads back to a car
    // that carries it.
    for (const auto& car : LmuCarOrdinalRegistry::allCars()) {
        for (const auto key : car.teamKeys) {
            // This key is stored, but resolve gives null for it, as the Misses table expects.
            if (key == "jota") {
                continue;
            }
            // The row's class is passed so that a shared key leads back to this very row. Two rows
            // with the same key and the same class could not both pass.
            const auto* found = LmuCarOrdinalRegistry::resolve(key, car.vehicleClass);
            ASSERT_NE(found, nullptr) << key;
            EXPECT_EQ(found->ordinal, car.ordinal) << key;
        }
    }
}

TEST(LmuResolveByOrdinal, GivesTheRowOrNull) {
    ASSERT_NE(LmuCarOrdinalRegistry::resolveByOrdinal(0), nullptr);
    EXPECT_EQ(LmuCarOrdinalRegistry::resolveByOrdinal(0)->name, "Alpine A424");
    ASSERT_NE(LmuCarOrdinalRegistry::resolveByOrdinal(30), nullptr);
    EXPECT_EQ(LmuCarOrdinalRegistry::resolveByOrdinal(30)->name, "Porsche 911 RSR-19");
    EXPECT_EQ(LmuCarOrdinalRegistry::resolveByOrdinal(21)->name, "Lexus RCF LMGT3");
    EXPECT_EQ(LmuCarOrdinalRegistry::resolveByOrdinal(1)->vehicleClass, "LMH");
    EXPECT_EQ(LmuCarOrdinalRegistry::resolveByOrdinal(31), nullptr);
    EXPECT_EQ(LmuCarOrdinalRegistry::resolveByOrdinal(-1), nullptr);
}

TEST(LmuAllCars, IsANewListInOrdinalOrder) {
    auto cars = LmuCarOrdinalRegistry::allCars();
    ASSERT_EQ(cars.size(), 31U);
    for (std::size_t i = 0; i < cars.size(); ++i) {
        EXPECT_EQ(cars[i].ordinal, static_cast<std::int64_t>(i));
    }
    std::set<std::string_view> classes;
    for (const auto& car : cars) {
        classes.insert(car.vehicleClass);
    }
    EXPECT_EQ(classes, (std::set<std::string_view>{"GTE", "LMDh", "LMGT3", "LMH", "LMP2", "LMP3"}));
    // Emptying the returned list must leave the registry's own rows untouched, so the next call
    // still gives 31.
    cars.clear();
    EXPECT_EQ(LmuCarOrdinalRegistry::allCars().size(), 31U);
}

} // namespace
} // namespace halvex::catalog
