/*
 * Checks how a lap is made ready for insights: two plain functions, for best sectors and
 * refuelling, then LapPreparation running on the services and database of a ServicesHarness. The
 * fixture stores one session of three laps; a test sets the recording's state first, requests a
 * lap, and then moves harness_.clock by hand, so retries fall on exact milliseconds. Results
 * arrive through callbacks that fill a local optional, where an empty one means nothing has been
 * delivered yet. Some tests write through a second Database on the same path, which changes stored
 * laps without going through the services.
 */
#include "library/lap_preparation.h"
#include "library_test_support.h"
#include "support/forza_datagram.h"
#include "telemetry/forza/forza_datagram_view.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace halvex::library {
namespace {

using namespace testing;
using halvex::testing::ForzaDatagram;
using halvex::testing::forzaHorizonDatagram;
using halvex::testing::forzaMotorsportDatagram;
using model::LapType;

FMLap lapWith(std::vector<double> sectors, std::optional<LapType> type = std::nullopt) {
    FMLap lap = makeLap("u1", 1);
    lap.sectors = std::move(sectors);
    lap.setLapType(type);
    return lap;
}

// Laps are ranked by type before any minimum is taken, so a fast lap of a lower rank cannot lend a
// sector. In the mixed case the red lap's 20 s sectors are ignored, and the untyped and green laps
// give min(30, 31), min(40, 39) and min(50, 51), so 30, 39, 50. When nothing qualifies the result
// is three zeros, not an empty value.
TEST(BestSectors, TakeEachSectorsMinimumOverTheLapsThatCount) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* label;
        std::vector<FMLap> laps;
        std::array<double, 3> best;
    };
    const Case cases[] = {
        {"no laps", {}, {0, 0, 0}},
        {"a sector under 5 s excludes the lap", {lapWith({30.1, 4.9, 28.0})}, {0, 0, 0}},
        {"untyped and green laps before others",
         {lapWith({30, 40, 50}), lapWith({20, 20, 20}, LapType::red), lapWith({31, 39, 51}, LapType::green)},
         {30, 39, 50}},
        {"only pit-stop laps: their minima",
         {lapWith({35, 45, 55}, LapType::pitstop), lapWith({36, 44, 56}, LapType::pitstop)},
         {35, 44, 55}},
        {"two sectors never count", {lapWith({30, 40}), lapWith({31, 41})}, {0, 0, 0}},
        {"non-finite sectors never count", {lapWith({nan, 40, 50}), lapWith({30, inf, 50})}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bestSectorsOfSession(c.laps), c.best) << c.label;
    }
}

// Sets just the fuel and leaves the other fields at ForzaDatagram's defaults, so two of these
// datagrams can differ in nothing but fuel.
std::vector<std::uint8_t> withFuel(float fuel) {
    ForzaDatagram d;
    d.fuel = fuel;
    return forzaMotorsportDatagram(d);
}

// The threshold depends on the game. A rise of 0.015625 is enough for forzaMotorsport and lmu
// while 0.0078125 is not; for f125 a rise of 5.5 is enough and 1.0 is not. The session type
// matters too: the same 5.5 is no refuel in qualifying, but a session without a type is treated
// like a race. The small fractions are sums of powers of two, so the floats hold them exactly. A
// NaN reading gives false.
TEST(PitStopFuel, NeedsTwoMotorsportDatagramsAndARiseAboveTheGamesThreshold) {
    const std::optional<std::string> race = "race";
    const std::optional<std::string> qualy = "qualy";
    struct Case {
        float before, after;
        const char* game;
        std::optional<std::string> type;
        bool refuel;
    };
    // Forza Motorsport's fuel is a fraction of the tank.
    const Case cases[] = {
        {0.25f, 0.75f, "forzaMotorsport", race, true},
        {0.25f, 0.265625f, "forzaMotorsport", race, true},   // 1.6 % of a tank
        {0.25f, 0.2578125f, "forzaMotorsport", race, false}, // 0.8 %
        {0.25f, 0.25f, "forzaMotorsport", race, false},
        {0.5f, 0.25f, "forzaMotorsport", race, false}, // fuel used
        {0.25f, 0.265625f, "lmu", race, true},
        {10, 15.5f, "f125", race, true},
        {10, 15.5f, "f125", qualy, false},
        {10, 15.5f, "f124", std::string("qualifying"), false},
        {10, 15.5f, "f125", std::nullopt, true},
        {10, 11.0f, "f125", race, false},
        {10, 11.5f, "f124", race, false},
        {std::numeric_limits<float>::quiet_NaN(), 0.5f, "forzaMotorsport", race, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isPitStopFuel(withFuel(c.before), withFuel(c.after), c.game, c.type), c.refuel)
            << c.before << " -> " << c.after << " " << c.game;
    }
    // The fuel rises from 0.1 to 50 here, far over the threshold, so the false can only come from
    // the second datagram not being a Motorsport one.
    const auto horizon = forzaHorizonDatagram(ForzaDatagram{.fuel = 50});
    EXPECT_FALSE(isPitStopFuel(withFuel(0.1f), horizon, "forzaMotorsport", race));
}

class LapPreparationTest : public ::testing::Test {
protected:
    // The services must be started before storeSession can use their database. The laps are stored
    // with their packets, and laps_ keeps local copies that the tests compare against.
    void SetUp() override {
        harness_.start(signedIn("u1"));
        session_ = makeSession("u1", kDay, model::GameId::forzaMotorsport);
        for (int i = 1; i <= 3; ++i) {
            FMLap lap = makeLap("u1", i, kDay + std::chrono::minutes(2 * i), 0);
            ForzaDatagram d;
            // Speeds of 41, 42 and 43 tell the laps apart once their packets are decoded.
            d.speed = 40.0f + static_cast<float>(i);
            d.fuel = 0.5f;
            lap.data = {forzaMotorsportDatagram(d), forzaMotorsportDatagram(d)};
            laps_.push_back(lap);
        }
        session_ = storeSession(harness_.db(), session_, laps_);
    }

    LapPreparation& preparation() { return harness_.services().laps(); }

    // Runs the preparation; the payload once it is there.
    std::optional<LapInsightsPayload> prepare(const FMLap& lap, std::chrono::milliseconds waitUpTo = 0ms) {
        std::optional<LapInsightsPayload> payload;
        // The callback writes to a local of this helper, so waitUpTo has to reach the moment of
        // delivery. An error is rethrown so that it cannot pass for a payload that is merely late.
        preparation().prepareLapForInsights(
            lap, [&](LapInsightsPayload p) { payload = std::move(p); },
            [](std::exception_ptr e) { std::rethrow_exception(e); });
        // The default of zero is enough for a lap that already has packets, because no retry has
        // to come due.
        harness_.clock.advance(waitUpTo);
        return payload;
    }

    ServicesHarness harness_;
    FMSession session_ = FMSession::empty();
    std::vector<FMLap> laps_;
};

// Only the requested lap carries packets in the payload; its neighbours keep their place in the
// list with empty data. lapIndex is zero-based, so lap 2 is found at index 1 and decodes to a
// speed of 42.
TEST_F(LapPreparationTest, AStoredLapComesWithItsPacketsDecodableAndTheOtherLapsWithoutTheirs) {
    const auto stored = harness_.db().lap(laps_[1].id);
    ASSERT_TRUE(stored);
    const auto payload = prepare(*stored);
    ASSERT_TRUE(payload);

    EXPECT_EQ(payload->session.id, session_.id);
    ASSERT_EQ(payload->laps.size(), 3u);
    EXPECT_EQ(payload->session.laps, session_.laps);
    EXPECT_EQ(payload->lapIndex, 1u);
    const auto& lap = payload->lap();
    EXPECT_EQ(lap.id, laps_[1].id);
    EXPECT_EQ(lap.data, laps_[1].data);
    const auto first = telemetry::forza::ForzaDatagramView::of(lap.data.front());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->speed(), 42.0f);
    EXPECT_EQ(first->fuel(), 0.5f);
    EXPECT_EQ(lap.lapNumber, 2);
    EXPECT_EQ(lap.storedGameId(), "forzaMotorsport");
    EXPECT_TRUE(payload->laps[0].data.empty());
    EXPECT_TRUE(payload->laps[2].data.empty());
    // Each copy must reach its session and, through it, the same lap list as the payload, so
    // following the links from a lap never leads to a different state.
    for (const auto& copy : payload->laps) {
        ASSERT_TRUE(copy.session && copy.session->session);
        EXPECT_EQ(copy.session->id, session_.id);
        EXPECT_EQ(copy.session->session->laps, payload->session.laps);
    }

    // The copies are the caller's: closing the database changes nothing in them.
    harness_.services().close();
    EXPECT_EQ(payload->lap().data, laps_[1].data);
}

// The stray lap is linked to the session but never stored, so the three stored laps do not include
// it. It goes to the end, at index 3 of 4, and brings the packets it was passed with.
TEST_F(LapPreparationTest, ALapMissingFromItsSessionsListIsAppendedLast) {
    FMLap stray = makeLap("u1", 9, kDay + 1h, 1);
    stray.linkTo(*harness_.db().session(session_.id));
    const auto payload = prepare(stray);
    ASSERT_TRUE(payload);
    ASSERT_EQ(payload->laps.size(), 4u);
    EXPECT_EQ(payload->lapIndex, 3u);
    EXPECT_EQ(payload->lap().id, stray.id);
    EXPECT_EQ(payload->lap().data, stray.data);
}

TEST_F(LapPreparationTest, ALapWithoutPacketsWaitsForTheLapWritersCommit) {
    // The recording's lap, not stored yet: the lap writer commits it 130 ms
    // later through its own connection.
    const auto live = *harness_.db().session(session_.id);
    harness_.recording.session = live;
    FMLap pending = makeLap("u1", 4, kDay + 1h, 0);
    pending.linkTo(live);
    std::optional<LapInsightsPayload> payload;
    preparation().prepareLapForInsights(
        pending, [&](LapInsightsPayload p) { payload = std::move(p); }, [](std::exception_ptr) { FAIL(); });
    // Attempts come every 60 ms, so those at 60 and 120 ms have already found nothing when the
    // commit happens at 130 ms. The next is due at 180 ms, hence the steps of 49 and 1 ms.
    harness_.clock.advance(130ms);
    EXPECT_FALSE(payload);
    FMLap committed = pending;
    committed.data = {model::Bytes(331, 7)};
    store::Database writer(harness_.databasePath(), test_support::failOnReportShared());
    writer.write([&](store::Writer& w) { w.put(committed); });
    harness_.clock.advance(49ms);
    EXPECT_FALSE(payload);
    harness_.clock.advance(1ms); // the attempt at 180 ms
    ASSERT_TRUE(payload);
    EXPECT_EQ(payload->lap().data, committed.data);
}

// After 12 attempts, 12 × 60 = 720 ms, the recording's last packets are used if their lap number
// equals the requested one. With number 6 saved and lap 5 requested, the payload still arrives,
// but with an empty packet list rather than another lap's data or an error.
TEST_F(LapPreparationTest, WithoutACommitTheLastSavedPacketsOfTheSameLapAreUsedAfterTwelveAttempts) {
    harness_.recording.session = *harness_.db().session(session_.id);
    const model::PacketList saved{model::Bytes(331, 1), model::Bytes(331, 2)};
    harness_.recording.lastPackets = saved;
    struct Case {
        std::int64_t savedNumber;
        bool usesSaved;
    };
    for (const auto c : {Case{5, true}, Case{6, false}}) {
        harness_.recording.lastNumber = c.savedNumber;
        FMLap pending = makeLap("u1", 5, kDay + 1h, 0);
        std::optional<LapInsightsPayload> payload;
        preparation().prepareLapForInsights(
            pending, [&](LapInsightsPayload p) { payload = std::move(p); },
            [](std::exception_ptr) { FAIL(); });
        harness_.clock.advance(719ms);
        EXPECT_FALSE(payload) << "12 attempts, 60 ms apart";
        harness_.clock.advance(1ms);
        ASSERT_TRUE(payload);
        EXPECT_EQ(payload->lap().data, c.usesSaved ? saved : model::PacketList{});
        EXPECT_EQ(payload->session.id, session_.id); // the live session
    }
}

// The recording's list replaces the stored one and keeps its own order. It holds laps 3 and 1, so
// lap 1 is at index 1 of 2, and the stored lap 2 does not appear.
TEST_F(LapPreparationTest, TheRecordingsSavedLapsAreTheListWhileThereAreAny) {
    harness_.recording.session = *harness_.db().session(session_.id);
    harness_.recording.laps = {laps_[2], laps_[0]};
    const auto payload = prepare(laps_[0]);
    ASSERT_TRUE(payload);
    ASSERT_EQ(payload->laps.size(), 2u);
    EXPECT_EQ(payload->laps[0].id, laps_[2].id);
    EXPECT_EQ(payload->lapIndex, 1u);
    EXPECT_TRUE(payload->laps[0].data.empty());
    EXPECT_EQ(payload->lap().data, laps_[0].data);
}

TEST_F(LapPreparationTest, AReReadStopsWhenARestoreStarts) {
    // The outer optional tells whether the callback ran, the inner one whether a lap was found.
    // Ending the wait must fill the outer and leave the inner empty.
    std::optional<std::optional<FMLap>> result;
    preparation().rereadLap(
        ObjectId::generate(), [&](std::optional<FMLap> lap) { result = std::move(lap); },
        [](std::exception_ptr) { FAIL(); });
    harness_.clock.advance(60ms);
    EXPECT_FALSE(result);
    // The id was never stored, so each attempt misses. The flag is seen at the next attempt, at
    // 120 ms, long before twelve attempts are used up.
    harness_.services().handle().setRestoring(true);
    harness_.clock.advance(60ms);
    ASSERT_TRUE(result);
    EXPECT_FALSE(*result);
}

TEST_F(LapPreparationTest, RecordedBytesAreCachedUntilTheNextSignal) {
    const std::string id = session_.id.toHex();
    // Three laps of two packets with 331 bytes each, 1986 in all; removing one lap leaves 1324.
    const std::uint64_t bytes = 3 * 2 * 331;
    EXPECT_EQ(preparation().sessionRecordedBytes(id), bytes);

    // Behind the services' back: the cache still answers.
    store::Database other(harness_.databasePath(), test_support::failOnReportShared());
    other.write([&](store::Writer& w) { w.remove(store::RecordType::lap, laps_[0].id); });
    EXPECT_EQ(preparation().sessionRecordedBytes(id), bytes);
    // The signal is what makes the cache read again. A write that is not followed by one leaves
    // the old sum in place.
    harness_.services().revisions().notifyDeletionsChanged();
    EXPECT_EQ(preparation().sessionRecordedBytes(id), 2 * 2 * 331u);

    // Text that is no valid id gives no value instead of throwing; 23 hex digits, for example,
    // cannot form whole bytes.
    for (const std::string bad : {"zz", "0123456789abcdef0123456", ""}) {
        EXPECT_FALSE(preparation().sessionRecordedBytes(bad)) << bad;
    }
    EXPECT_FALSE(preparation().sessionRecordedBytes(ObjectId::generate().toHex()));
    // A known session without laps has recorded 0 bytes, which is distinct from the missing value
    // for an unknown session.
    const auto empty = storeSession(harness_.db(), makeSession("u1", kDay));
    EXPECT_EQ(preparation().sessionRecordedBytes(empty.id.toHex()), 0u);
    harness_.services().handle().setRestoring(true);
    EXPECT_FALSE(preparation().sessionRecordedBytes(ObjectId::generate().toHex()));
    EXPECT_TRUE(harness_.reporter->exceptions().empty());
}

} // namespace
} // namespace halvex::library
