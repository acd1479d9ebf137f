/*
 * Checks how the store wraps a JSON object with its write time, judges its age on reading and
 * deletes it once it is too old. The tests write through the store or plant a raw entry straight
 * in the box, move a hand-driven clock and read through the store. They then look in the box
 * itself, which tells an entry that merely reads as absent from one that was deleted.
 */
#include "model/ttl_hive_store.h"

#include <chrono>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace halvex::model {
namespace {

using namespace std::chrono_literals;
using nlohmann::ordered_json;

constexpr std::int64_t kStartMs = 1'767'225'600'000; // 2026-01-01T00:00:00Z

struct FakeClock {
    std::chrono::system_clock::time_point now{std::chrono::milliseconds(kStartMs)};
    WallClock function() {
        // The function captures this, so it follows later changes to now, but the clock must stay
        // at its address and outlive the store that uses it.
        return [this] { return now; };
    }
};

class TtlHiveStoreTest : public testing::Test {
protected:
    MemoryCacheBox box;
    FakeClock clock;
    // Members are built in declaration order, so box and clock have to stand above the store.
    TtlHiveStore store{box, 24h, clock.function()};
    const ordered_json record{{"__typename", "Car"}, {"carOrdinal", 3112}, {"division", "Modern Super GT"}};
};

TEST_F(TtlHiveStoreTest, PutWrapsTheRecordWithTheWriteTime) {
    store.put("Car:3112", record);
    EXPECT_EQ(box.get("Car:3112"), (ordered_json{{"value", record}, {"_cachedAt", kStartMs}}));
    EXPECT_EQ(store.get("Car:3112"), record);
}

TEST_F(TtlHiveStoreTest, EntryAgedExactlyTheTimeToLiveIsStillValid) {
    store.put("Car:3112", record);
    clock.now += 24h;
    EXPECT_EQ(store.get("Car:3112"), record);
    EXPECT_TRUE(box.get("Car:3112").has_value());
}

TEST_F(TtlHiveStoreTest, EntryOneMillisecondPastTheTimeToLiveIsDeleted) {
    store.put("Car:3112", record);
    // The limit is inclusive: an age of 86,400,000 ms is kept in the test above, while 86,400,001
    // ms makes the read itself delete the entry.
    clock.now += 24h + 1ms;
    EXPECT_EQ(store.get("Car:3112"), std::nullopt);
    EXPECT_FALSE(box.get("Car:3112").has_value());
}

TEST_F(TtlHiveStoreTest, RePutRenewsTheFullLifetime) {
    store.put("Car:3112", record);
    clock.now += 23h;
    ordered_json renewed = record;
    renewed["shortName"] = "GT";
    store.put("Car:3112", renewed);

    // This is 47 hours after the first put but 24 after the second, so the read succeeds only if
    // the second put renewed the stamp.
    clock.now += 24h;
    EXPECT_EQ(store.get("Car:3112"), renewed);
    clock.now += 1ms;
    EXPECT_EQ(store.get("Car:3112"), std::nullopt);
}

TEST_F(TtlHiveStoreTest, EntryWithoutStampNeverExpiresAndStays) {
    box.put("Car:1", ordered_json{{"value", record}});
    clock.now += std::chrono::hours(24 * 365 * 10);
    EXPECT_EQ(store.get("Car:1"), record);
    EXPECT_EQ(store.get("Car:1"), record);
    EXPECT_TRUE(box.get("Car:1").has_value());
}

TEST_F(TtlHiveStoreTest, ValueThatIsNotAnObjectReadsAsAbsentButStaysUntilItExpires) {
    box.put("Car:1", ordered_json{{"value", "text"}, {"_cachedAt", kStartMs}});
    EXPECT_EQ(store.get("Car:1"), std::nullopt);
    EXPECT_TRUE(box.get("Car:1").has_value());

    // Expiry goes by the stamp, not by the value, so the same unreadable entry is now deleted.
    clock.now += 24h + 1ms;
    EXPECT_EQ(store.get("Car:1"), std::nullopt);
    EXPECT_FALSE(box.get("Car:1").has_value());
}

TEST_F(TtlHiveStoreTest, EntryThatIsNotAnObjectReadsAsAbsentAndStays) {
    box.put("Car:1", ordered_json::array({1, 2}));
    EXPECT_EQ(store.get("Car:1"), std::nullopt);
    EXPECT_TRUE(box.get("Car:1").has_value());
}

TEST_F(TtlHiveStoreTest, AbsentIdReadsAsAbsent) {
    EXPECT_EQ(store.get("Car:404"), std::nullopt);
}

TEST_F(TtlHiveStoreTest, StampInTheFutureIsStillValid) {
    // One hour ahead gives an age of -3,600,000 ms, which is still within the limit.
    box.put("Car:1", ordered_json{{"value", record}, {"_cachedAt", kStartMs + 3'600'000}});
    EXPECT_EQ(store.get("Car:1"), record);
}

TEST_F(TtlHiveStoreTest, RecordThatIsNotAnObjectIsRefused) {
    EXPECT_THROW(store.put("Car:1", ordered_json("text")), std::invalid_argument);
    EXPECT_FALSE(box.get("Car:1").has_value());
}

TEST(TtlHiveStore, NegativeTimeToLiveIsRefused) {
    MemoryCacheBox box;
    EXPECT_THROW(TtlHiveStore(box, -1ms), std::invalid_argument);
}

// The name becomes part of the test's name, so it must be unique in the suite and hold just
// letters, digits or underscores.
struct StampCase {
    std::string name;
    ordered_json stamp;
    friend void PrintTo(const StampCase& c, std::ostream* os) { *os << c.name; }
};

class InvalidStamp : public testing::TestWithParam<StampCase> {};

TEST_P(InvalidStamp, ReadsAsAbsentAndIsDeleted) {
    MemoryCacheBox box;
    FakeClock clock;
    TtlHiveStore store(box, 24h, clock.function());
    box.put("Car:1", ordered_json{{"value", {{"carOrdinal", 1}}}, {"_cachedAt", GetParam().stamp}});

    EXPECT_EQ(store.get("Car:1"), std::nullopt);
    EXPECT_FALSE(box.get("Car:1").has_value());
}

// None of these is an integer within the signed 64-bit range. The unsigned maximum would turn into
// -1 if it were simply cast.
INSTANTIATE_TEST_SUITE_P(
    Stamps, InvalidStamp,
    testing::Values(StampCase{"text", ordered_json(std::to_string(kStartMs))},
                    StampCase{"fraction", ordered_json(1767225600000.5)},
                    StampCase{"null", ordered_json(nullptr)}, StampCase{"boolean", ordered_json(true)},
                    StampCase{"object", ordered_json{{"ms", kStartMs}}},
                    StampCase{"beyondSigned64Bit", ordered_json(std::numeric_limits<std::uint64_t>::max())}),
    [](const testing::TestParamInfo<StampCase>& param) { return param.param.name; });

TEST(TtlHiveStore, StampFarInThePastExpiresWithoutOverflow) {
    MemoryCacheBox box;
    FakeClock clock;
    TtlHiveStore store(box, 24h, clock.function());
    // Now minus this stamp is 1,767,225,600,000 + 2^63, more than a signed 64-bit integer holds,
    // so a plain subtraction would overflow.
    box.put("Car:1", ordered_json{{"value", {{"carOrdinal", 1}}},
                                  {"_cachedAt", std::numeric_limits<std::int64_t>::min()}});
    EXPECT_EQ(store.get("Car:1"), std::nullopt);
    EXPECT_FALSE(box.get("Car:1").has_value());
}

TEST(TtlHiveStore, ExpiryHoldsAcrossReopeningAFileBox) {
    const auto folder = std::filesystem::path(testing::TempDir()) /
                        ("ttl-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder);
    FakeClock clock;
    const ordered_json record{{"id", "league-1"}};
    {
        // Each block destroys its box before the next one opens the folder, so the entry and its
        // stamp have to come back from disk.
        auto box = FileCacheBox::open(folder, "league");
        TtlHiveStore(*box, 72h, clock.function()).put("League:1", record);
    }
    clock.now += 72h;
    {
        auto box = FileCacheBox::open(folder, "league");
        EXPECT_EQ(TtlHiveStore(*box, 72h, clock.function()).get("League:1"), record);
    }
    clock.now += 1ms;
    {
        auto box = FileCacheBox::open(folder, "league");
        EXPECT_EQ(TtlHiveStore(*box, 72h, clock.function()).get("League:1"), std::nullopt);
    }
    // Opening once more shows that the deletion also reached the files.
    auto box = FileCacheBox::open(folder, "league");
    EXPECT_FALSE(box->get("League:1").has_value());
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace halvex::model
