/*
 * Checks conversions from double that return a caller's fallback when the result can't be
 * represented, since casting such a value to an integer is undefined behaviour in C++.
 */
#include "model/numeric.h"

#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace halvex::model {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(TruncateOr, GivesTheFallbackForValuesNoIntegerHolds) {
    EXPECT_EQ(truncateOr<std::int32_t>(kNaN, -1), -1);
    EXPECT_EQ(truncateOr<std::int32_t>(kInf, -1), -1);
    EXPECT_EQ(truncateOr<std::int32_t>(-kInf, -1), -1);
    // 2147483648 is one above the largest 32-bit value.
    EXPECT_EQ(truncateOr<std::int32_t>(2147483648.0, -1), -1);
    EXPECT_EQ(truncateOr<std::int32_t>(-2147483649.0, -1), -1);
    EXPECT_EQ(truncateOr<std::uint8_t>(256.0, 0), 0);
    EXPECT_EQ(truncateOr<std::uint8_t>(-1.0, 7), 7);
    EXPECT_EQ(truncateOr<std::int64_t>(9.3e18, 0), 0);
}

TEST(TruncateOr, TruncatesTowardZeroInsideTheRange) {
    // The limit applies after truncation: 2147483647.9 loses its fraction and fits.
    EXPECT_EQ(truncateOr<std::int32_t>(2147483647.9, -1), 2147483647);
    EXPECT_EQ(truncateOr<std::int32_t>(-2147483648.9, 0), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(truncateOr<std::int32_t>(-2.7, 0), -2);
    // -0.5 truncates to 0, which an unsigned type holds, so the fallback 9 is not used.
    EXPECT_EQ(truncateOr<std::uint8_t>(-0.5, 9), 0);
    EXPECT_EQ(truncateOr<std::uint8_t>(255.5, 0), 255);
    EXPECT_EQ(truncateOr<std::int64_t>(-9.2e18, 0), static_cast<std::int64_t>(-9.2e18));
}

TEST(RoundOr, RoundsHalvesAwayFromZero) {
    EXPECT_EQ(roundOr<std::int64_t>(61007.0000000001, 0), 61007);
    EXPECT_EQ(roundOr<std::int64_t>(2.5, 0), 3);
    EXPECT_EQ(roundOr<std::int64_t>(-2.5, 0), -3);
    EXPECT_EQ(roundOr<std::int32_t>(kNaN, 4), 4);
    // Rounding comes before the range check: 2147483647.5 becomes 2147483648, which no longer
    // fits.
    EXPECT_EQ(roundOr<std::int32_t>(2147483647.5, 4), 4);
}

TEST(FiniteOr, KeepsFiniteValues) {
    EXPECT_EQ(finiteOr(-1e6, 0.0), -1e6);
    EXPECT_EQ(finiteOr(kNaN, 0.0), 0.0);
    EXPECT_EQ(finiteOr(-kInf, 2.0), 2.0);
}

} // namespace
} // namespace halvex::model
