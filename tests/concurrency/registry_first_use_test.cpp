// The built-in tables are built on their first use. ctest runs each test in a
// process of its own, so each test here is its table's first use, made by
// several threads at once; every thread must get the same row of one table.

#include "catalog/display_tables.h"
#include "catalog/forza_car_catalog.h"
#include "catalog/lmu_car_registry.h"
#include "catalog/lmu_track_registry.h"
#include "catalog/pmr_car_registry.h"
#include "catalog/pmr_track_registry.h"
#include "catalog/unified_track_registry.h"
#include "concurrency/start_together.h"

#include <array>
#include <string>

#include <gtest/gtest.h>

namespace halvex::catalog {
namespace {

constexpr std::size_t kThreads = 8;

// What each thread got from its first call.
template <typename T, typename First>
std::array<T, kThreads> firstUse(First first) {
    std::array<T, kThreads> found{};
    test_support::startTogether(kThreads, [&](std::size_t i) { found[i] = first(); });
    return found;
}

TEST(RegistryFirstUse, PmrCars) {
    const auto found = firstUse<const PmrCarOrdinal*>(
        [] { return PmrCarOrdinalRegistry::resolveShortOrFullName("2017 Mazda MX-5 V8"); });
    for (const auto* car : found) {
        ASSERT_NE(car, nullptr);
        EXPECT_EQ(car, PmrCarOrdinalRegistry::resolveByOrdinal(82));
    }
}

TEST(RegistryFirstUse, PmrTracks) {
    const auto found = firstUse<const PmrTrackOrdinal*>(
        [] { return PmrTrackOrdinalRegistry::resolve("Zolder", "Grand Prix"); });
    for (const auto* track : found) {
        ASSERT_NE(track, nullptr);
        EXPECT_EQ(track, PmrTrackOrdinalRegistry::resolveByOrdinal(10));
    }
}

TEST(RegistryFirstUse, LmuCars) {
    const auto found = firstUse<const LmuCarOrdinal*>(
        [] { return LmuCarOrdinalRegistry::resolve("Proton Competition #16", ""); });
    for (const auto* car : found) {
        ASSERT_NE(car, nullptr);
        EXPECT_EQ(car, LmuCarOrdinalRegistry::resolveByOrdinal(30));
    }
    EXPECT_EQ(detail::lmuCarTableSizes().teamKeys, 147U);
}

TEST(RegistryFirstUse, LmuTracks) {
    const auto found = firstUse<const LmuTrackOrdinal*>(
        [] { return LmuTrackOrdinalRegistry::resolve("Spa-Francorchamps"); });
    for (const auto* track : found) {
        ASSERT_NE(track, nullptr);
        EXPECT_EQ(track, LmuTrackOrdinalRegistry::resolveByOrdinal(21));
    }
}

TEST(RegistryFirstUse, UnifiedTracks) {
    const auto found = firstUse<const UnifiedTrack*>(
        [] { return UnifiedTrackRegistry::findByGameOrdinal(model::GameId::f125, 10); });
    for (const auto* track : found) {
        ASSERT_NE(track, nullptr);
        EXPECT_EQ(track, UnifiedTrackRegistry::findById("spa_francorchamps"));
    }
}

TEST(RegistryFirstUse, ForzaCarTables) {
    // Both games' tables at once, the replaceable one through its catalog.
    const auto found =
        firstUse<std::string>([] { return forzaMotorsportCarName(247) + "|" + forzaHorizon5CarName(2352); });
    for (const auto& names : found) {
        EXPECT_EQ(names, "1969 Toyota 2000GT|2017 Acura NSX");
    }
    EXPECT_EQ(forzaMotorsportCars().table().get(), forzaMotorsportCars().table().get());
}

} // namespace
} // namespace halvex::catalog
