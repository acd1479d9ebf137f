#include "catalog/lookup_key.h"

#include <gtest/gtest.h>

namespace halvex::catalog {
namespace {

TEST(TrimmedLowerKey, TrimsAndLowersLatinCapitals) {
    EXPECT_EQ(trimmedLowerKey("  HURACÁN GT3 EVO2\u00A0"), "huracán gt3 evo2");
    EXPECT_EQ(trimmedLowerKey("SÃO PAULO"), "são paulo");
    EXPECT_EQ(trimmedLowerKey("ÀÞ×"), "àþ×");  // × is no letter
    EXPECT_EQ(trimmedLowerKey("\u212A"), "k"); // KELVIN SIGN
    EXPECT_EQ(trimmedLowerKey("MX-5 V8"), "mx-5 v8");
    EXPECT_EQ(trimmedLowerKey("Ωmega"), "Ωmega"); // lowers to no Latin letter: left as it is
    EXPECT_EQ(trimmedLowerKey(std::string("A\xC3")), std::string("a\xC3"));
    EXPECT_EQ(trimmedLowerKey(" \t "), "");
}

} // namespace
} // namespace halvex::catalog
