/*
 * Builds the objects that QML test scenes create to show the comparison screen, the list of laps
 * to compare and a lap's menu over real stored data. Each fixture owns a FixtureStore, which
 * starts a services harness, stores one six-lap race in its database and reads the laps back
 * without packets. The fixture then hands these laps and access to the store to a presenter, which
 * has to fetch packets itself. The comparison's presenter is made by open(), the other two in
 * their constructors.
 */
#include "compare_screen_fixtures.h"

#include "app/comparison/store_comparison_laps.h"
#include "app/live/live_clock.h"
#include "core/library/library_test_support.h"
#include "library/lap_preparation.h"
#include "support/driven_laps.h"
#include "support/settings_in_folder.h"

#include <cmath>

#include <QtQml/qqml.h>

namespace halvex::app::testing {

namespace {

using model::FMLap;
using model::FMSession;
using model::GameId;

constexpr std::int64_t kSpa = 530;
constexpr std::int64_t kCar = 2352;

// One stored lap's figures: its time (0: the driven lap's own), its front-
// left wear at the end and the race position.
struct LapPlan {
    halvex::testing::DrivenLapStyle style;
    double rateHz;
    double secondsOverDriven; // added to the driven lap's time
    double frontLeftWear;
    std::int64_t position;
};

// The seconds added lengthen the stored lap time and the figures taken from it, not the driven
// packets. The small differences between laps come from the style's seed, so each run gives the
// same figures.
FMLap storedLapOf(const LapPlan& plan, std::int64_t number) {
    const auto driven = halvex::testing::driveSpaLap(plan.style, plan.rateHz);
    FMLap lap = halvex::testing::forzaStoredLap(driven, number);
    lap.ownerId = "u1";
    lap.lapTime = driven.lapTime + plan.secondsOverDriven;
    // The shares add up to 1, so the sectors sum to the lap time: 100 s gives 30.1, 41.7 and 28.2.
    lap.sectors = {lap.lapTime * 0.301, lap.lapTime * 0.417, lap.lapTime * 0.282};
    // 7,004 m in mph.
    lap.averageSpeed = 7004.0 / lap.lapTime * 2.2369363;
    // Slower laps get a lower top speed: lap 1, with 2.4 s added and seed 11, has 178.4 - 1.44 + 2
    // = 178.96.
    lap.maxSpeed = 178.4 - plan.secondsOverDriven * 0.6 + static_cast<double>(plan.style.seed % 3);
    lap.minSpeed = 41.0;
    lap.fullThrottle = 61.0 + static_cast<double>(plan.style.seed % 4);
    lap.fullBrake = 13.5 + static_cast<double>(plan.style.seed % 3) * 0.8;
    lap.averageGrip = 0.36 + static_cast<double>(plan.style.seed % 5) * 0.01;
    lap.fuelConsumption = 0.029 + static_cast<double>(plan.style.seed % 4) * 0.0015;
    lap.distanceTraveled = 7.004;
    lap.racePosition = plan.position;
    // The other wheels follow the front left: lap 2's 6.0 gives 5.76, 4.92 and 4.8.
    lap.tireWearFrontLeft = plan.frontLeftWear;
    lap.tireWearFrontRight = plan.frontLeftWear * 0.96;
    lap.tireWearRearLeft = plan.frontLeftWear * 0.82;
    lap.tireWearRearRight = plan.frontLeftWear * 0.8;
    lap.avgTireWearFrontLeft = 2.9;
    lap.avgTireWearFrontRight = 2.8;
    lap.avgTireWearRearLeft = 2.3;
    lap.avgTireWearRearRight = 2.2;
    return lap;
}

// The race's six laps, driven once a process: every fixture database of the
// screenshot tool's sweeps stores copies of them (driving takes seconds
// under the sanitizers).
const std::vector<FMLap>& raceLaps() {
    static const std::vector<FMLap> laps = [] {
        // Lap 2 lifts on the way to the Bus Stop; lap 5 brakes later everywhere
        // and is the best. The laps between are driven at a low rate: only their
        // first packets are read.
        using Style = halvex::testing::DrivenLapStyle;
        // The columns are style, packet rate, seconds added, front-left wear and race position.
        // Wear climbs by 2.9 a lap to 8.9 on lap 3 and starts again at 1.4 on lap 4, the lap with
        // the most time added.
        const LapPlan plans[] = {
            {Style{.seed = 11}, 10.0, 2.4, 3.1, 6},
            {Style{.seed = 12, .liftAtMetres = 4200, .liftMetres = 300}, 60.0, 0.0, 6.0, 5},
            {Style{.seed = 13}, 10.0, 6.3, 8.9, 5},
            {Style{.seed = 14}, 10.0, 11.9, 1.4, 9},
            {Style{.seed = 15, .brakingLaterMetres = 15}, 60.0, 0.0, 4.3, 7},
            {Style{.seed = 16}, 10.0, 0.6, 7.2, 6},
        };
        std::vector<FMLap> driven;
        std::int64_t number = 1;
        for (const auto& plan : plans) {
            // Numbers start at 1 while the vector starts at 0: laps[1] is lap 2 and laps[4] is lap
            // 5, the pair used further down.
            driven.push_back(storedLapOf(plan, number++));
        }
        return driven;
    }();
    return laps;
}

// Starts the harness over the fixture database and stores the race in it.
FMSession storeRace(library::testing::ServicesHarness& harness) {
    // Has to come before harness.db() is used. The user signed in is the owner of both the session
    // and its laps.
    harness.start(library::testing::signedIn("u1"));
    FMSession race =
        library::testing::makeSession("u1", library::testing::kDay, GameId::forzaMotorsport, kSpa, kCar);
    race.name = "Spa race";
    race.carClass = "A";
    race.carPerformanceIndex = "700";
    // A copy, since the shared laps are const and serve every store in the process.
    std::vector<FMLap> stored = raceLaps();
    return library::testing::storeSession(harness.db(), race, stored);
}

} // namespace

// The harness over the fixture database, and the race stored in it.
class FixtureStore {
public:
    // The function returned holds `this`, so the store must stay in place and outlive whatever was
    // given it; the fixtures keep it behind a unique_ptr.
    std::function<library::SessionStoreServices*()> services() {
        return [this] { return &harness.services(); };
    }

    // The members are built in the order they stand: the session is stored through the harness,
    // and the laps are read by the session's id. Reordering them would use a member before it
    // exists.
    library::testing::ServicesHarness harness;
    FMSession session = storeRace(harness);
    // Without their packets, linked to the session.
    std::vector<FMLap> laps = [this] {
        auto stored = harness.db().lapsOfSession(session.id, store::Packets::skip);
        for (auto& lap : stored) {
            lap.linkTo(session);
        }
        return stored;
    }();
};

CompareScreenFixture::CompareScreenFixture(QObject* parent)
    : QObject(parent)
    , store_(std::make_unique<FixtureStore>()) {
    const auto folder = store_->harness.root.path() / "preferences";
    std::filesystem::create_directories(folder);
    settings_ = std::make_unique<model::SharedPreferences>(
        test_support::settingsInFolder(folder, store_->harness.reporter));
    laps_ = std::make_unique<StoreComparisonLaps>(store_->services());
}

CompareScreenFixture::~CompareScreenFixture() {
    // There is no presenter if open() was not called. It holds bare pointers to the runner,
    // settings and laps, so it is closed while they still exist, and before the runner.
    if (presenter_) {
        presenter_->close();
    }
    runner_.close();
}

// Sets lap 2 against lap 5, or against what `variant_` makes of lap 5, so the variant has to be
// set before the call. An unknown variant gives the plain pair.
void CompareScreenFixture::open() {
    const FMLap& lap1 = store_->laps[1];
    FMLap lap2 = store_->laps[4];
    std::optional<CommunityLapMetadata> metadata;
    if (variant_ == QLatin1String("community")) {
        // A downloaded copy: its packets with it, no session, another car.
        auto whole = store_->harness.db().lap(lap2.id);
        // The lap was read by its stored id, before the next line replaces it; under the new id
        // the database has no record. The read is not checked because storeRace put the lap there.
        lap2 = std::move(*whole);
        lap2.id = model::ObjectId::generate();
        lap2.ownerId = "u7";
        // With the link to the session gone, the lap is told its game directly.
        lap2.session.reset();
        lap2.setGameId(GameId::forzaMotorsport);
        metadata = CommunityLapMetadata{.game = GameId::forzaMotorsport,
                                        .carOrdinal = 3112,
                                        .carClass = "S",
                                        .carPerformanceIndex = "812"};
    } else if (variant_ == QLatin1String("refused")) {
        // The entry below still names Forza Motorsport as the session's game, so the two laps
        // disagree on the game.
        lap2 = FMLap(model::ObjectId::generate(), "u1", {}, "f125");
        lap2.lapNumber = 5;
        lap2.lapTime = 104.317;
    } else if (variant_ == QLatin1String("failed")) {
        // Its record is gone: the read by id finds nothing.
        lap2.id = model::ObjectId::generate();
    }
    presenter_ = std::make_unique<ComparisonPresenter>(
        ComparisonPresenter::Dependencies{.runner = &runner_,
                                          .settings = settings_.get(),
                                          .clock = systemLiveClock(),
                                          .reporter = store_->harness.reporter,
                                          .store = laps_.get(),
                                          .load = {}},
        ComparisonEntry{.lap1 = lap1,
                        .lap2 = std::move(lap2),
                        .sessionGame = GameId::forzaMotorsport,
                        .sharedLapMetadata = std::move(metadata)});
    connect(presenter_.get(), &ComparisonPresenter::changed, this, &CompareScreenFixture::changed);
    // Sent by hand because the presenter has just come into being: its own signal could not
    // announce that.
    emit changed();
}

LapsToCompareFixture::LapsToCompareFixture(QObject* parent)
    : QObject(parent)
    , store_(std::make_unique<FixtureStore>()) {
    // The laps handed over have no packets, so the first ones are read from the store on request.
    // Opening a comparison just raises a counter.
    presenter_ = std::make_unique<LapsToComparePresenter>(
        LapsToComparePresenter::Dependencies{
            .runner = &runner_,
            .reporter = store_->harness.reporter,
            .firstPackets = StoreComparisonLaps::firstPackets(store_->services()),
            .refuel =
                [](const FMLap& lap, const FMLap& next, const std::optional<std::string>& sessionType) {
                    // Both laps need at least one packet by the time this is called, as data[0] is
                    // read without a check.
                    return library::isPitStopFuel(lap.data[0], next.data[0], "forzaMotorsport", sessionType);
                },
            .openComparison = [this](const FMLap&, const FMLap&) { ++opened_; },
        },
        store_->laps, store_->laps[1]);
    connect(presenter_.get(), &LapsToComparePresenter::rowsChanged, this, &LapsToCompareFixture::changed);
}

LapsToCompareFixture::~LapsToCompareFixture() {
    // No null check, unlike the comparison's: the constructor has made the presenter.
    presenter_->close();
    runner_.close();
}

// A community service that is there and answers nothing.
class LapInsightsMenuFixture::Community final : public CommunityLapPort {
public:
    bool available() const override { return true; }
    void uploadLap(const FMLap&, const FMSession&, std::function<void(double, const std::string&)> progress,
                   std::function<void(CommunityUploadOutcome)>) override {
        // The outcome callback is dropped, so an upload reports 0.4 once and then neither succeeds
        // nor fails.
        progress(0.4, "cloudShareUploading");
    }
    void openCommunityLaps(const FMLap&, GameId, std::int64_t) override {}
};

LapInsightsMenuFixture::LapInsightsMenuFixture(QObject* parent)
    : QObject(parent)
    , store_(std::make_unique<FixtureStore>())
    , community_(std::make_unique<Community>())
    , snackbars_(std::make_unique<SnackbarHost>(systemLiveClock(), model::TextLookup{})) {
    // Gives back the key itself, so the menu's texts do not depend on a language.
    auto texts = [](std::string_view key, std::initializer_list<model::TextParam>) {
        return std::string(key);
    };
    menu_ = std::make_unique<LapInsightsMenuPresenter>(
        LapInsightsMenuPresenter::Dependencies{.services = store_->services(),
                                               .texts = texts,
                                               .reporter = store_->harness.reporter,
                                               .snackbars = snackbars_.get(),
                                               .transfers = {},
                                               .community = [this] { return community_.get(); },
                                               .lapPicker = {}},
        LapInsightsMenuPresenter::Input{.lap = store_->laps[1],
                                        .session = store_->session,
                                        .sessionLaps = store_->laps,
                                        .sessionLapCount = static_cast<int>(store_->laps.size()),
                                        .isRecording = false});
}

// Defined here because the unique_ptr members need FixtureStore and Community complete when they
// are destroyed, and both are defined in this file.
LapInsightsMenuFixture::~LapInsightsMenuFixture() = default;

// Has to run before QML that imports Halvex.Test.Comparison is loaded, or the import fails.
void registerCompareScreenFixtures() {
    qmlRegisterType<CompareScreenFixture>("Halvex.Test.Comparison", 1, 0, "CompareScreenFixture");
    qmlRegisterType<LapsToCompareFixture>("Halvex.Test.Comparison", 1, 0, "LapsToCompareFixture");
    qmlRegisterType<LapInsightsMenuFixture>("Halvex.Test.Comparison", 1, 0, "LapInsightsMenuFixture");
}

} // namespace halvex::app::testing
