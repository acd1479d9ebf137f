/*
 * These tests check how the chooser finds the one adapter that should handle a datagram. Fake
 * adapters accept a datagram by its length alone, so the length decides which game is meant, and a
 * recorder keeps what the chooser sends to its hooks. The chooser sorts its adapters into a fixed
 * order and asks them in turn, skipping those the beta flags close off; on the PMR port it asks
 * the PMR adapter and no other. A last test checks the default values of a frame.
 */
#include "telemetry/telemetry_adapter.h"

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::telemetry {
namespace {

using model::GameId;

// Accepts datagrams of one length; can be told to throw from supports().
class FakeAdapter : public TelemetryAdapter {
public:
    FakeAdapter(GameId game, std::size_t acceptedSize, bool throws = false)
        : game_(game)
        , acceptedSize_(acceptedSize)
        , throws_(throws) {}

    GameId gameId() const override { return game_; }
    bool supports(Datagram datagram) const override {
        // Counted before the throw, so a failing call counts as asked too. It is mutable because
        // supports() is const.
        ++asked;
        if (throws_) {
            throw std::runtime_error("boom");
        }
        return datagram.size() == acceptedSize_;
    }
    TelemetryOverlaySnapshot buildOverlaySnapshot(Datagram) override { return {}; }
    TelemetryFrame buildFrame(Datagram) override { return TelemetryFrame{.gameId = game_}; }

    mutable int asked = 0;

private:
    GameId game_;
    std::size_t acceptedSize_;
    bool throws_;
};

// Keeps the chooser's three kinds of message apart, so a test can check both that one was sent and
// that the others were not.
struct Recorded {
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    std::vector<std::string> gates;

    // The hooks hold a pointer to this object, so it must outlive the chooser and stay where it
    // is; the tests declare it first for that reason.
    AdapterChoiceHooks hooks() {
        return {.debugLog = [this](std::string_view l) { lines.emplace_back(l); },
                .reportError = [this](std::string_view e) { errors.emplace_back(e); },
                .forzaHorizonGate = [this](std::string_view p) { gates.emplace_back(p); }};
    }
};

// The lengths of the five fakes all differ, so no more than one of them accepts a given datagram.
constexpr std::size_t kPmrSize = 559;
constexpr std::size_t kF1Size = 1349;
constexpr std::size_t kLmuSize = 3550;

struct Adapters {
    FakeAdapter pmr{GameId::projectMotorRacing, kPmrSize};
    FakeAdapter fm{GameId::forzaMotorsport, 331};
    FakeAdapter fh5{GameId::forzaHorizon5, 324};
    FakeAdapter f1{GameId::f125, kF1Size};
    FakeAdapter lmu{GameId::lmu, kLmuSize};

    // Deliberately out of order: the chooser puts them in the fixed order.
    std::vector<TelemetryAdapter*> list() { return {&lmu, &f1, &fm, &fh5, &pmr}; }
};

// Of two adapters for the same game the first in the list is kept, and a null entry is dropped.
// The comparison with the full order would fail if either had stayed.
TEST(TelemetryAdapterChooser, KeepsTheFixedOrderAndOneAdapterPerGame) {
    Adapters a;
    FakeAdapter secondForza(GameId::forzaMotorsport, 331);
    auto list = a.list();
    list.push_back(&secondForza);
    list.push_back(nullptr);
    const TelemetryAdapterChooser chooser(list, {});

    std::vector<GameId> order;
    for (const auto* adapter : chooser.adapters()) {
        order.push_back(adapter->gameId());
    }
    EXPECT_EQ(order, std::vector<GameId>(kTelemetryAdapterOrder.begin(), kTelemetryAdapterOrder.end()));
    EXPECT_EQ(chooser.adapterFor(GameId::forzaMotorsport), &a.fm);
}

// One row of the selection table. An empty chosen means that no adapter may be returned, and
// gateLine tells whether passing over Horizon must be announced. The name becomes part of the
// test's name, so it has to be unique and made of letters and digits.
struct ChoiceCase {
    std::string name;
    std::size_t size;
    AdapterChoiceContext context;
    std::optional<GameId> chosen;
    bool gateLine = false;
};

// GoogleTest finds this by argument-dependent lookup and prints the name on failure instead of the
// raw bytes of the struct.
void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

class AdapterChoice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(AdapterChoice, PicksTheFirstAllowedAdapterThatAccepts) {
    const auto& c = GetParam();
    Adapters a;
    Recorded rec;
    const TelemetryAdapterChooser chooser(a.list(), rec.hooks());
    // The content is all zeros, as the fakes look at nothing but the size.
    const std::vector<std::uint8_t> datagram(c.size, 0);

    const auto* chosen = chooser.select(datagram, c.context);

    if (c.chosen) {
        // Stops the test here on null, since the next line dereferences the pointer.
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->gameId(), *c.chosen);
    } else {
        EXPECT_EQ(chosen, nullptr);
    }
    // The whole list is compared, so a second gate line for the same datagram would fail as well.
    EXPECT_EQ(rec.gates,
              c.gateLine ? std::vector<std::string>{"selectTelemetryAdapter"} : std::vector<std::string>{});
    EXPECT_TRUE(rec.errors.empty());
    EXPECT_TRUE(rec.lines.empty());
}

const AdapterChoiceContext kNoBeta{};
const AdapterChoiceContext kBeta{.betaTester = true};
const AdapterChoiceContext kFeatureBeta{.featureBetaTester = true};

// A gate line appears only when the search gets as far as Horizon without beta access. Motorsport
// and PMR come earlier in the order and end the search before it, while F1 and LMU come later, so
// the line is written even though an adapter is found. The feature beta opens LMU but not Horizon,
// which is why that row expects both a choice and a gate line.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdapterChoice,
    testing::Values(ChoiceCase{"MotorsportWithoutBeta", 331, kNoBeta, GameId::forzaMotorsport},
                    ChoiceCase{"HorizonSkippedWithoutBeta", 324, kNoBeta, std::nullopt, true},
                    ChoiceCase{"HorizonSkippedForFeatureBetaOnly", 324, kFeatureBeta, std::nullopt, true},
                    ChoiceCase{"HorizonForBetaTester", 324, kBeta, GameId::forzaHorizon5},
                    ChoiceCase{"F1PastTheGatedHorizon", kF1Size, kNoBeta, GameId::f125, true},
                    ChoiceCase{"PmrFirst", kPmrSize, kNoBeta, GameId::projectMotorRacing},
                    ChoiceCase{"LmuNotAskedWithoutBeta", kLmuSize, kNoBeta, std::nullopt, true},
                    ChoiceCase{"LmuForBetaTester", kLmuSize, kBeta, GameId::lmu},
                    ChoiceCase{"LmuForFeatureBetaTester", kLmuSize, kFeatureBeta, GameId::lmu, true},
                    ChoiceCase{"UnknownLength", 100, kBeta, std::nullopt}),
    [](const auto& param) { return param.param.name; });

TEST(TelemetryAdapterChooser, AsksGatedAdaptersNothing) {
    Adapters a;
    // The gate hook is empty, so skipping Horizon must also work when nobody listens.
    const TelemetryAdapterChooser chooser(a.list(), {.forzaHorizonGate = {}});
    EXPECT_EQ(chooser.select(std::vector<std::uint8_t>(kLmuSize), kNoBeta), nullptr);
    EXPECT_EQ(a.fh5.asked, 0);
    EXPECT_EQ(a.lmu.asked, 0);
    // Motorsport is open to all and was asked once, which shows that the search did run.
    EXPECT_EQ(a.fm.asked, 1);
}

TEST(TelemetryAdapterChooser, OnThePmrPortAsksOnlyPmrAndDropsTheRest) {
    Adapters a;
    Recorded rec;
    const TelemetryAdapterChooser chooser(a.list(), rec.hooks());
    const AdapterChoiceContext onPmrPort{.listeningToPmrPort = true, .betaTester = true};

    // 331 bytes would suit Motorsport on any other port. Here it is dropped with a log line, and
    // the beta flag does not widen the choice.
    EXPECT_EQ(chooser.select(std::vector<std::uint8_t>(331), onPmrPort), nullptr);
    EXPECT_EQ(a.fm.asked, 0);
    EXPECT_EQ(rec.lines, std::vector<std::string>{"[Telemetry] Dropping packet (331 bytes) that failed PMR "
                                                  "validation while listening to PMR port."});

    EXPECT_EQ(chooser.select(std::vector<std::uint8_t>(kPmrSize), onPmrPort), &a.pmr);
    // Still the one line from the dropped datagram: an accepted one logs nothing.
    EXPECT_EQ(rec.lines.size(), 1u);
}

TEST(TelemetryAdapterChooser, OnThePmrPortWithoutPmrAdapterDropsEverything) {
    FakeAdapter fm(GameId::forzaMotorsport, 331);
    Recorded rec;
    // The list has no PMR adapter, and the chooser must not fall back to Motorsport although it
    // would accept this length.
    const TelemetryAdapterChooser chooser({&fm}, rec.hooks());
    EXPECT_EQ(chooser.select(std::vector<std::uint8_t>(331), {.listeningToPmrPort = true}), nullptr);
    EXPECT_EQ(rec.lines.size(), 1u);
}

TEST(TelemetryAdapterChooser, AThrowingSupportsIsReportedAndTheSearchGoesOn) {
    FakeAdapter pmr(GameId::projectMotorRacing, kPmrSize);
    FakeAdapter f1(GameId::f125, kF1Size, true);
    FakeAdapter lmu(GameId::lmu, kLmuSize);
    Recorded rec;
    const TelemetryAdapterChooser chooser({&pmr, &f1, &lmu}, rec.hooks());

    // F1 comes before LMU and throws, so LMU is reached only if the exception is caught for each
    // adapter and not around the whole search. LMU needs the beta flag to be asked at all.
    EXPECT_EQ(chooser.select(std::vector<std::uint8_t>(kLmuSize), kBeta), &lmu);
    EXPECT_EQ(rec.errors, std::vector<std::string>{"Telemetry adapter supports() failure: boom"});
}

TEST(TelemetryAdapterChooser, AThrowingPmrOnThePmrPortIsReportedNotDropped) {
    FakeAdapter pmr(GameId::projectMotorRacing, kPmrSize, true);
    Recorded rec;
    const TelemetryAdapterChooser chooser({&pmr}, rec.hooks());

    EXPECT_EQ(chooser.select(std::vector<std::uint8_t>(kPmrSize), {.listeningToPmrPort = true}), nullptr);
    // The message names PMR, unlike the one from the general search. A throw is no verdict on the
    // datagram, so the line about failed validation must not appear.
    EXPECT_EQ(rec.errors, std::vector<std::string>{"PMR adapter supports() failure: boom"});
    EXPECT_TRUE(rec.lines.empty());
}

TEST(TelemetryFrame, OptionalFieldsDefaultToNone) {
    // A const object without an initializer compiles only while the members have defaults of their
    // own, so a new plain member without one breaks the build here.
    const TelemetryFrame frame;
    EXPECT_EQ(frame.lapDistance, std::nullopt);
    EXPECT_EQ(frame.sector3Distance, std::nullopt);
    EXPECT_EQ(frame.f1CurrentSector, std::nullopt);
    EXPECT_EQ(frame.deltaBest, 0.0);
    EXPECT_FALSE(frame.currentLapInvalid);
}

} // namespace
} // namespace halvex::telemetry
