/*
 * Checks the rules behind a form that edits shift profiles. Typed rpm texts are clamped into a
 * range, stored profiles become working values for the form, and working values become a record
 * again. Redline and optimal shift are held as fractions of the maximum rpm, which is why that
 * maximum must never reach the form as zero or as something that is not a number.
 */
#include "shell/shift_profile_form_rules.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace halvex::shell {
namespace {

// One typed text, the upper bound of its field, and the rpm that results. The lower bound is 3000
// in every row.
struct DialogCase {
    std::string text;
    double upper;
    double applied;
};

class RpmDialogValueTest : public ::testing::TestWithParam<DialogCase> {};

TEST_P(RpmDialogValueTest, ClampsEachTextIntoTheDialogsRange) {
    // Bad text is not an error: abc counts as 0 and then rises to 3000. The 400 nines are too
    // large for a double, yet they end at the upper bound of 8000 and are not treated as
    // unreadable.
    const auto& c = GetParam();
    EXPECT_DOUBLE_EQ(rpmDialogValue(c.text, c.upper), c.applied) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(Texts, RpmDialogValueTest,
                         ::testing::Values(
                             // Typing "7500" into an empty field, one key at a time.
                             DialogCase{"7", 18000, 3000}, DialogCase{"75", 18000, 3000},
                             DialogCase{"750", 18000, 3000}, DialogCase{"7500", 18000, 7500},
                             // An empty field, an unreadable text and a negative number count as 0.
                             DialogCase{"", 18000, 3000}, DialogCase{"abc", 18000, 3000},
                             DialogCase{"-9000", 18000, 3000}, DialogCase{"nan", 18000, 3000},
                             // Above the bound: the bound (the maximum rpm's own, or a lower one).
                             DialogCase{"25000", 18000, 18000}, DialogCase{"9000", 8000, 8000},
                             DialogCase{"8000", 8000, 8000}, DialogCase{std::string(400, '9'), 8000, 8000},
                             DialogCase{"3000", 18000, 3000}));

TEST(ShiftProfileFormRulesTest, ANewProfileStartsFromTheEditorsDefaults) {
    const ShiftProfileWorkingValues values;
    EXPECT_EQ(values.name, "New Profile");
    EXPECT_EQ(values.vehicle, 0);
    // With these defaults the redline lies at 0.9 * 4000 = 3600 rpm and the optimal shift at 0.85
    // * 4000 = 3400 rpm.
    EXPECT_DOUBLE_EQ(values.maxRpm, 4000);
    EXPECT_DOUBLE_EQ(values.redline, 0.9);
    EXPECT_DOUBLE_EQ(values.optimalShift, 0.85);
    for (const double gear : values.gears) {
        EXPECT_EQ(gear, 0.0);
    }
}

TEST(ShiftProfileFormRulesTest, AStoredMaximumOutsideTheRangeIsBroughtIntoItSoNoFractionIsOfZero) {
    auto profile = model::ShiftProfile::empty();
    profile.redline = 0.9;
    // Not-a-number compares false with everything, so it needs its own row: it has to come out as
    // the lower bound and not slip through the clamp. The 9000 row shows that a value within range
    // is kept.
    for (const auto& [stored, working] :
         {std::pair{0.0, 3000.0}, std::pair{-1.0, 3000.0}, std::pair{25000.0, 18000.0},
          std::pair{std::numeric_limits<double>::quiet_NaN(), 3000.0}, std::pair{9000.0, 9000.0}}) {
        profile.maxRPM = stored;
        const auto values = workingValuesOf(profile);
        EXPECT_DOUBLE_EQ(values.maxRpm, working) << stored;
        EXPECT_TRUE(std::isfinite(fractionOfMax(7200, values.maxRpm)));
    }
}

TEST(ShiftProfileFormRulesTest, AnEditStartsFromEveryStoredValue) {
    model::ShiftProfile profile(model::ObjectId::generate(), "rider-1", {}, "GT3 Monza");
    profile.carOrdinal = 3'000'000;
    profile.maxRPM = 8000;
    profile.redline = 0.95;
    profile.optimalShift = 0.8;
    profile.optimalGear3 = 7100;
    profile.optimalGear10 = 7900;
    const auto values = workingValuesOf(profile);
    EXPECT_EQ(values.name, "GT3 Monza");
    EXPECT_EQ(values.vehicle, 3'000'000);
    EXPECT_DOUBLE_EQ(values.redline, 0.95);
    EXPECT_DOUBLE_EQ(values.optimalShift, 0.8);
    // The array counts from 0 and the gears from 1, so gears[2] is optimalGear3 and gears[9] is
    // optimalGear10.
    EXPECT_DOUBLE_EQ(values.gears[2], 7100);
    EXPECT_DOUBLE_EQ(values.gears[9], 7900);
    EXPECT_DOUBLE_EQ(values.gears[0], 0);
}

TEST(ShiftProfileFormRulesTest, TheRecordKeepsTheIdTakesTheOwnerAndEveryWorkingValue) {
    ShiftProfileWorkingValues values;
    // Blanks are neither trimmed nor replaced on the way into the record.
    values.name = "  ";
    values.vehicle = 1'000'004;
    values.maxRpm = 8000;
    values.redline = 7200.0 / 8000.0;
    values.gears[0] = 6500;
    values.gears[9] = 7600;
    const auto id = model::ObjectId::generate();
    const auto profile =
        shiftProfileOf(values, id, "rider-2", model::Timestamp(std::chrono::milliseconds(5)));
    EXPECT_EQ(profile.id, id);
    EXPECT_EQ(profile.ownerId, "rider-2");
    EXPECT_EQ(profile.name, "  ");
    EXPECT_EQ(profile.carOrdinal, 1'000'004);
    EXPECT_DOUBLE_EQ(profile.maxRPM, 8000);
    EXPECT_DOUBLE_EQ(profile.redline, 0.9);
    EXPECT_DOUBLE_EQ(profile.optimalShift, 0.85);
    EXPECT_DOUBLE_EQ(profile.optimalGear1, 6500);
    EXPECT_DOUBLE_EQ(profile.optimalGear10, 7600);
    EXPECT_DOUBLE_EQ(profile.optimalGear5, 0);
    // Reading the record back must give the same working values, which also covers the gears not
    // checked above. It holds because 8000 lies within the range and is not clamped.
    EXPECT_EQ(workingValuesOf(profile), values);
}

TEST(ShiftProfileFormRulesTest, NamesAndPercents) {
    EXPECT_FALSE(shiftProfileNameValid(""));
    // Only an empty name is refused; a single blank passes.
    EXPECT_TRUE(shiftProfileNameValid(" "));
    EXPECT_EQ(percentOf(0.85), 85);
    // Percents are rounded, not cut off: 90.6 becomes 91.
    EXPECT_EQ(percentOf(0.906), 91);
    EXPECT_EQ(percentOf(0.0), 0);
    EXPECT_DOUBLE_EQ(fractionOfMax(7200, 8000), 0.9);
    // A maximum of 0 gives 0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(fractionOfMax(7200, 0), 0.0);
}

} // namespace
} // namespace halvex::shell
