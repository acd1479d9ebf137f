// The lap insights presenter over the real analysis runner, on the manual
// clock, with loads the test releases: where a load runs, which outcome
// shows when loads overlap or the screen closes, failures and deletions, a
// stored change heard from another thread, the units, and the recording
// page's hand-off of a prepared lap.

#include "app/analysis/analysis_runner.h"
#include "app/dashboard/store_lap_insights.h"
#include "app/insights/lap_insights_destination.h"
#include "app/insights/lap_insights_presenter.h"
#include "app/insights/store_lap_records.h"
#include "core/analysis/insights_fixtures.h"
#include "core/library/library_test_support.h"
#include "insights/insights_fakes.h"
#include "manual_clock.h"
#include "support/forza_datagram.h"
#include "support/recording_crash_reporter.h"
#include "support/settings_in_folder.h"
#include "support/temp_folder.h"

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QString>
#include <QTest>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;
using library::testing::kDay;
using library::testing::makeSession;
using testing::FakeLapStore;
using testing::GatedLoads;

// An upper bound in real milliseconds for waits on other threads and on the event loop. The manual
// clock does not move with it, and a wait ends as soon as its condition holds, so only a failing
// run spends the whole time.
constexpr int kWaitMs = 20000;

// A Forza Motorsport lap of three datagrams at `speed` m/s, lap time `lapTime`.
model::FMLap forzaLap(float speed, double lapTime = 92.5) {
    // The lap number 4 is what the tests of the opened screens expect to be handed on.
    auto lap = library::testing::makeLap("u1", 4, kDay, 0);
    lap.lapTime = lapTime;
    // The datagrams stand at 10, 11 and 12 s of the lap and all carry the same speed, so the speed
    // trap is `speed` whichever sample supplies it. That lets a test tell from the figure which
    // lap was loaded.
    for (int i = 0; i < 3; ++i) {
        halvex::testing::ForzaDatagram d;
        d.currentLap = 10.0f + static_cast<float>(i);
        d.speed = speed;
        const auto bytes = d.encode(halvex::testing::ForzaFormat::motorsport);
        lap.data.append(bytes);
    }
    return lap;
}

// User and day are the same as in `forzaLap`, so the lap and the session belong together when both
// are stored.
model::FMSession forzaSession() {
    return makeSession("u1", kDay, model::GameId::forzaMotorsport, 530);
}

// The figure of `labelKey` as shown: "value unit".
QString figureText(const LapInsightsPresenter& presenter, const char* labelKey) {
    for (const QVariant& item : presenter.figures()) {
        const QVariantMap figure = item.toMap();
        if (figure.value(QStringLiteral("labelKey")).toString() == QLatin1String(labelKey)) {
            // The space is added even when the figure has no unit, so a lap time reads "01:32.500
            // " with a trailing space and the expectations have to include it.
            return figure.value(QStringLiteral("value")).toString() + QLatin1Char(' ') +
                   figure.value(QStringLiteral("unit")).toString();
        }
    }
    // A figure that is not there gives a text no real figure has, so a comparison fails with a
    // readable message instead of matching an empty value.
    return QStringLiteral("(none)");
}

// Owns everything a presenter depends on. A test opens a presenter, waits for its load to reach
// the gate, releases it by index, waits for `loadEnded` on the event loop and then advances the
// clock by a frame to see the outcome.
class LapInsightsPresenterTest : public ::testing::Test {
protected:
    // The gates open first, so no load is still held on a runner thread when the presenters go and
    // the runner closes. This also covers tests that fail early or never release their loads.
    ~LapInsightsPresenterTest() override {
        loads.releaseAll();
        presenters.clear();
        runner.close();
    }

    // `registered` is copied as it stands at this call, so a test must set it before opening a
    // presenter. `recordingActive` is read through `this` whenever the presenter asks, so a later
    // change is seen.
    LapInsightsPresenter::Dependencies dependencies() {
        return {.runner = &runner,
                .settings = &settings,
                .clock = clock,
                .reporter = reporter,
                .tracks = nullptr,
                .store = &store,
                .recordingActive = [this] { return recordingActive; },
                .load = loads.load(),
                .texts = {},
                .restrictedImport = {},
                .routeRegistered = registered,
                .openRoute =
                    [this](const std::string& route, const LapInsightsEntry& entry,
                           std::shared_ptr<const series::LapSeries> lap) {
                        // Keeps only whether a decoded lap came along, not the lap itself;
                        // `FakeLapScreen` below keeps the pointer where its identity matters.
                        openedRoutes.push_back({route, entry.lap.lapNumber, lap != nullptr});
                    }};
    }

    // Each presenter sits behind its own pointer, so a returned reference stays valid when a later
    // call makes the vector grow.
    LapInsightsPresenter& open(LapInsightsEntry entry) {
        presenters.push_back(std::make_unique<LapInsightsPresenter>(dependencies(), std::move(entry)));
        return *presenters.back();
    }

    // The empty list of session laps leaves the entry without a session best.
    LapInsightsEntry storedEntry(float speed = 40.0f) {
        return LapInsightsEntry::fromLapList(forzaLap(speed), forzaSession(), {}, 5);
    }

    // Waits for the presenter to take a load's outcome, then lets a frame pass.
    bool loadTaken(QSignalSpy& ended, int count = 1) {
        // `count` is the total since the spy was made, not the number of new signals: a test
        // waiting for its second load passes 2. Checking the count first also accepts a signal
        // that came before this call, which `wait` alone would miss.
        while (ended.count() < count) {
            if (!ended.wait(kWaitMs)) {
                return false;
            }
        }
        // The outcome is taken by now but not yet visible; the presenter publishes it when the
        // manual clock reaches the next frame.
        clock->advance(LapInsightsPresenter::kFrame);
        return true;
    }

    // The order of these members matters: the settings are built from the folder and the reporter,
    // so both come before them, and the presenters come last because they point at the runner, the
    // settings and the store.
    test_support::TempFolder folder;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    model::SharedPreferences settings{test_support::settingsInFolder(folder.path(), reporter)};
    std::shared_ptr<testing::ManualClock> clock = std::make_shared<testing::ManualClock>();
    AnalysisRunner runner;
    GatedLoads loads;
    // The routes the registry has; none: none.
    std::function<bool(const std::string&)> registered{};
    // One call of `openRoute`, in the order the calls were made.
    struct Opened {
        std::string route;
        std::int64_t lapNumber = 0;
        bool withSeries = false;
    };
    std::vector<Opened> openedRoutes;
    // Stands in for the lap database. `watched` and `rereads` record what the presenter asked for,
    // `change` tells a watcher of a change or a deletion, and `answer` completes a pending read.
    FakeLapStore store;
    bool recordingActive = false;
    std::vector<std::unique_ptr<LapInsightsPresenter>> presenters;
};

TEST_F(LapInsightsPresenterTest, TheLoadRunsOnARunnerThreadAndItsFiguresShowAtTheNextFrame) {
    settings.setSpeedUnits(model::SpeedUnit::miles);
    auto& presenter = open(storedEntry(40.0f));
    QSignalSpy ended(&presenter, &LapInsightsPresenter::loadEnded);
    QSignalSpy changed(&presenter, &LapInsightsPresenter::changed);
    // Busy from construction on, before the runner has begun the load.
    EXPECT_TRUE(presenter.busy());
    // The load's thread can be asked for only once the load has started, so this wait has to come
    // before `thread(0)`.
    ASSERT_TRUE(loads.waitStarted(1));
    EXPECT_NE(loads.thread(0), std::this_thread::get_id());
    loads.release(0);
    // Waits on the spy directly instead of through `loadTaken`, which would advance the clock and
    // hide the state between the end of the load and the frame.
    ASSERT_TRUE(ended.wait(kWaitMs));
    // Taken, but published only with the frame.
    EXPECT_TRUE(presenter.busy());
    EXPECT_TRUE(presenter.figures().isEmpty());
    clock->advance(LapInsightsPresenter::kFrame);
    EXPECT_TRUE(presenter.shown());
    ASSERT_NE(presenter.insights(), nullptr);
    // One signal for the whole outcome, not one for each property that changed.
    EXPECT_EQ(changed.count(), 1);
    // 40 m/s is 89.48 mph; the lap of 92.5 s as the lap time.
    EXPECT_EQ(figureText(presenter, "lapInsightsSpeedTrap"), "89 MPH");
    EXPECT_EQ(figureText(presenter, "lapInsightsLapTime"), "01:32.500 ");
    EXPECT_TRUE(reporter->exceptions().empty());
}

// A card's value of the element `name` at `path` (keys and list places).
QVariant cardValue(const LapInsightsPresenter& presenter, const char* name,
                   std::initializer_list<QVariant> path) {
    // Walks down from the element: an int step is a place in a list, any other step a key in a
    // map. {"tiles", 0, "value"} on "metricsGrid" reads the value of its first tile. A missing
    // key, place or element gives an invalid QVariant, which reads as an empty text, an empty list
    // or false, so a false from here does not prove that the element exists.
    QVariant at = presenter.cards().value(QString::fromLatin1(name));
    for (const QVariant& step : path) {
        at = step.typeId() == QMetaType::Int ? at.toList().value(step.toInt())
                                             : at.toMap().value(step.toString());
    }
    return at;
}

TEST_F(LapInsightsPresenterTest, TheShownLapsCardsAndArrangementsComeWithTheFrame) {
    settings.setSpeedUnits(model::SpeedUnit::miles);
    auto entry = storedEntry(40.0f);
    entry.lap.racePosition = 3;
    // A fraction of the tank, not a percentage: 0.0312 is 3.12 %, shown below as "3.1" with its
    // unit apart.
    entry.lap.fuelConsumption = 0.0312;
    auto& presenter = open(std::move(entry));
    QSignalSpy ended(&presenter, &LapInsightsPresenter::loadEnded);
    ASSERT_TRUE(loads.waitStarted(1));
    loads.release(0);
    ASSERT_TRUE(ended.wait(kWaitMs));
    EXPECT_TRUE(presenter.cards().isEmpty()) << "nothing before the frame";
    clock->advance(LapInsightsPresenter::kFrame);
    ASSERT_TRUE(presenter.shown());

    const QVariantList chips = cardValue(presenter, "lapInfoCard", {QStringLiteral("chips")}).toList();
    ASSERT_EQ(chips.size(), 2) << "no session best: no Best chip";
    // Without a text table the label is its key's.
    EXPECT_EQ(chips[0].toMap().value(QStringLiteral("label")).toString(), "LAPINSIGHTSLAPTIME");
    EXPECT_EQ(chips[0].toMap().value(QStringLiteral("value")).toString(), "01:32.500");
    EXPECT_EQ(chips[1].toMap().value(QStringLiteral("value")).toString(), "--");
    EXPECT_EQ(
        cardValue(presenter, "metricsGrid", {QStringLiteral("tiles"), 0, QStringLiteral("value")}).toString(),
        "#3");
    // The tile keeps number and unit in separate entries, so the 89 of 40 m/s comes without its
    // "MPH".
    EXPECT_EQ(
        cardValue(presenter, "metricsGrid", {QStringLiteral("tiles"), 2, QStringLiteral("value")}).toString(),
        "89");
    EXPECT_EQ(
        cardValue(presenter, "metricsGrid", {QStringLiteral("tiles"), 2, QStringLiteral("unit")}).toString(),
        "MPH");
    EXPECT_EQ(cardValue(presenter, "fuelCard", {QStringLiteral("number")}).toString(), "3.1");
    EXPECT_EQ(cardValue(presenter, "fuelCard", {QStringLiteral("unit")}).toString(), " %");
    EXPECT_EQ(cardValue(presenter, "suspensionCard", {QStringLiteral("bars")}).toList().size(), 4);

    // A Forza lap: the grip cards in both arrangements, the suspension card
    // in the charts column on desktop.
    EXPECT_TRUE(presenter.desktopCards().contains("gripCard"));
    EXPECT_TRUE(presenter.desktopCharts().contains("suspensionCard"));
    EXPECT_TRUE(presenter.mobileElements().contains("slipRatioGripCard"));
    // The width limit belongs to the desktop side: exactly 900 is desktop, anything below it is
    // mobile.
    EXPECT_TRUE(LapInsightsPresenter::desktopLayout(900.0));
    EXPECT_FALSE(LapInsightsPresenter::desktopLayout(899.9));

    // No dyno screen registered: no button, and asking for it opens nothing.
    EXPECT_EQ(cardValue(presenter, "buttonSection", {QStringLiteral("dyno")}).toBool(), false);
    // `registered` holds no function in this test, and calling an empty std::function throws, so
    // passing here also shows that an unset route check is treated as no route.
    presenter.openDyno();
    EXPECT_TRUE(openedRoutes.empty());
}

// A lap of `game` made of `packets`, as a session's lap list hands it over.
LapInsightsEntry entryOf(model::GameId game, const std::vector<model::Bytes>& packets) {
    // The lap is the same fixture for every game; the session's game decides how the packets in
    // `data` are read, so `packets` must be of that game's format.
    auto lap = library::testing::makeLap("u1", 4, kDay, 0);
    lap.data = model::PacketList(packets);
    return LapInsightsEntry::fromLapList(lap, makeSession("u1", kDay, game, 530), {}, 5);
}

std::vector<model::Bytes> f1Packets() {
    std::vector<model::Bytes> packets;
    // Eight pairs from 10.0 to 13.5 s in steps of 0.5. Telemetry and motion of a pair share one
    // time, so they describe the same moment of the lap.
    for (int i = 0; i < 8; ++i) {
        const double t = 10.0 + 0.5 * i;
        packets.push_back(analysis::test::f1CarTelemetry({.sessionTime = t}));
        packets.push_back(analysis::test::f1Motion(t, 10.0f * static_cast<float>(i), 4.0f));
    }
    return packets;
}

std::vector<model::Bytes> lmuPackets() {
    std::vector<model::Bytes> packets;
    for (int i = 0; i < 8; ++i) {
        packets.push_back(analysis::test::lmuLive(2.0 * i, std::array<double, 4>{80.0, 81.0, 82.0, 83.0}));
    }
    return packets;
}

// The element tables of the shown lap's game in both arrangements, as the
// page takes them from the presenter.
TEST_F(LapInsightsPresenterTest, EachGamesLapShowsItsOwnElements) {
    // Each list names elements that must be there and elements that must not; an element left out
    // of a list is not checked. The same element can differ by arrangement: an F1 lap has the
    // suspension card in the mobile column but not in the desktop charts.
    const struct {
        const char* name;
        LapInsightsEntry entry;
        // Present (true) or absent in the desktop charts and cards and the
        // mobile column.
        std::vector<std::pair<const char*, bool>> desktopCharts;
        std::vector<std::pair<const char*, bool>> desktopCards;
        std::vector<std::pair<const char*, bool>> mobile;
    } cases[] = {
        {"F1 25",
         entryOf(model::GameId::f125, f1Packets()),
         {{"f1BrakeTempChart", true},
          {"tireWearChart", true},
          {"lateralGChart", true},
          {"suspensionTravelChart", true},
          {"suspensionCard", false}},
         {{"gripCard", false}, {"tireWearSummaryCard", true}, {"gForceCard", true}},
         {{"suspensionCard", true},
          {"suspensionTravelChart", false},
          {"f1BrakeTempChart", true},
          {"slipRatioGripCard", false},
          {"gForceCard", true}}},
        {"Le Mans Ultimate",
         entryOf(model::GameId::lmu, lmuPackets()),
         {{"f1BrakeTempChart", false}, {"tireWearChart", true}, {"suspensionCard", false}},
         {{"gripCard", false}, {"tireWearSummaryCard", true}},
         {{"suspensionCard", true}, {"suspensionTravelChart", false}, {"slipRatioGripCard", false}}},
        {"Project Motor Racing",
         entryOf(model::GameId::projectMotorRacing, analysis::test::pmrDatagrams({{}, {}, {}})),
         {{"f1BrakeTempChart", false}, {"tireWearChart", false}, {"suspensionCard", false}},
         {{"gripCard", false}, {"tireWearSummaryCard", false}},
         {{"suspensionCard", true},
          {"tireWearChart", false},
          {"tireWearSummaryCard", false},
          {"slipRatioGripCard", false}}},
    };
    // The gates number the loads across all presenters of the test, not per presenter. The second
    // game's load is therefore index 1, and waiting for it means waiting for two started loads.
    std::size_t released = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The entry is copied because the table is const. The presenters of earlier games stay
        // open, but their loads have already been released.
        auto& presenter = open(c.entry);
        QSignalSpy ended(&presenter, &LapInsightsPresenter::loadEnded);
        ASSERT_TRUE(loads.waitStarted(released + 1));
        loads.release(released++);
        ASSERT_TRUE(loadTaken(ended));
        ASSERT_TRUE(presenter.shown());
        // Three pairs of an actual list and its expectations, so one loop body checks both desktop
        // lists and the mobile column.
        for (const auto& [list, expected] : {std::pair{presenter.desktopCharts(), c.desktopCharts},
                                             std::pair{presenter.desktopCards(), c.desktopCards},
                                             std::pair{presenter.mobileElements(), c.mobile}}) {
            for (const auto& [element, present] : expected) {
                EXPECT_EQ(list.contains(QLatin1String(element)), present)
                    << element << " in " << list.join(QLatin1Char(' ')).toStdString();
            }
        }
        // The G-force card has its values exactly when it is placed.
        EXPECT_EQ(presenter.cards().contains(QStringLiteral("gForceCard")),
                  presenter.desktopCards().contains(QStringLiteral("gForceCard")));
    }
}

TEST_F(LapInsightsPresenterTest, TheDynoButtonOpensItsScreenWithTheDecodedLap) {
    // Set before `open`, since the dependencies take a copy of the function. Only the dyno route
    // is known; the car setup route is not.
    registered = [](const std::string& route) { return route == LapInsightsPresenter::kDynoRoute; };
    auto& presenter = open(storedEntry(40.0f));
    QSignalSpy ended(&presenter, &LapInsightsPresenter::loadEnded);
    ASSERT_TRUE(loads.waitStarted(1));
    loads.release(0);
    ASSERT_TRUE(loadTaken(ended));
    EXPECT_EQ(cardValue(presenter, "buttonSection", {QStringLiteral("dyno")}).toBool(), true);
    EXPECT_EQ(cardValue(presenter, "buttonSection", {QStringLiteral("carSetup")}).toBool(), false)
        << "not an F1 lap";
    presenter.openDyno();
    // Asked for on purpose although its button is hidden: the single entry expected below shows
    // that this call opened nothing.
    presenter.openCarSetup();
    ASSERT_EQ(openedRoutes.size(), 1u);
    EXPECT_EQ(openedRoutes[0].route, "DynoInsights");
    EXPECT_EQ(openedRoutes[0].lapNumber, 4);
    EXPECT_TRUE(openedRoutes[0].withSeries);
}

// A screen the insights' buttons open (the dyno, the F1 current setup): it
// takes the lap handed on.
class FakeLapScreen final : public QObject, public LapScreenOpener {
public:
    // Keeps the shared pointer itself, so a test can compare it with the presenter's and see that
    // the lap was passed on, not decoded a second time.
    void openLap(const model::FMSession& session, const model::FMLap& lap,
                 std::shared_ptr<const series::LapSeries> series) override {
        opened.push_back({session.id, lap.lapNumber, series});
    }

    struct Opened {
        model::ObjectId session;
        std::int64_t lapNumber = 0;
        std::shared_ptr<const series::LapSeries> series;
    };
    std::vector<Opened> opened;
};

// The composition's way to those screens: the routes of a registry, each
// with the object the screen host made for it.
TEST_F(LapInsightsPresenterTest, ARegisteredScreenOfAButtonTakesTheLapAndSlidesInOverThePage) {
    ScreenRegistry registry;
    registry.add({.route = "DynoInsights", .titleKey = "dynoTitle", .page = "qrc:/test/Dyno.qml"});
    // A setup screen whose object takes no lap, and a route with no page.
    registry.add({.route = "F1CurrentSetup", .titleKey = "setupTitle", .page = "qrc:/test/Setup.qml"});
    registry.add({.route = "Placeholder", .titleKey = "placeholderTitle"});
    FakeLapScreen dyno;
    QObject takesNoLap;
    // `screenOf` captures this map by reference, so replacing an object later changes what an
    // existing destination finds.
    std::map<std::string, QObject*> objects{{"DynoInsights", &dyno}, {"F1CurrentSetup", &takesNoLap}};
    // Looks up with `find` because operator[] would insert a null object for an unknown route.
    const auto screenOf = [&](const std::string& route) -> QObject* {
        const auto found = objects.find(route);
        return found != objects.end() ? found->second : nullptr;
    };
    // Every destination made here shares the fixture's runner, clock and gates and differs only in
    // its lap screens. No store is passed, so these laps are shown without one.
    const auto destinationOver = [&](LapInsightsDestination::LapScreens screens) {
        return std::make_unique<LapInsightsDestination>(
            LapInsightsDestination::Dependencies{.runner = &runner,
                                                 .settings = &settings,
                                                 .clock = clock,
                                                 .reporter = reporter,
                                                 .load = loads.load(),
                                                 .lapScreens = std::move(screens)});
    };
    // Counts over all destinations, because they share one set of gates.
    std::size_t loadsReleased = 0;
    // Opens a lap and takes it all the way to shown, so the callers can press its buttons at once.
    // The checks inside are EXPECT and not ASSERT because an ASSERT returns without a value, which
    // a lambda returning a pointer does not allow; callers test the pointer themselves.
    const auto shownOn = [&](LapInsightsDestination& destination, const LapInsightsEntry& entry) {
        destination.openStoredLap(entry.lap, entry.session, {}, 5);
        LapInsightsPresenter* presenter = destination.currentPresenter();
        EXPECT_NE(presenter, nullptr);
        QSignalSpy ended(presenter, &LapInsightsPresenter::loadEnded);
        EXPECT_TRUE(loads.waitStarted(loadsReleased + 1));
        loads.release(loadsReleased++);
        EXPECT_TRUE(loadTaken(ended));
        EXPECT_TRUE(presenter->shown());
        return presenter;
    };
    const auto buttonShown = [](const LapInsightsPresenter& presenter, const char* button) {
        return cardValue(presenter, "buttonSection", {QString::fromLatin1(button)}).toBool();
    };

    auto destination = destinationOver(registeredLapScreens(registry, screenOf));
    // Made before the first button is pressed and kept for all three laps of this destination, so
    // its count runs on from 1 to 2.
    QSignalSpy slid(destination.get(), &LapInsightsDestination::lapScreenRequested);
    auto* forza = shownOn(*destination, storedEntry(40.0f));
    ASSERT_NE(forza, nullptr);
    EXPECT_TRUE(buttonShown(*forza, "dyno"));
    forza->openDyno();
    ASSERT_EQ(dyno.opened.size(), 1u);
    EXPECT_EQ(dyno.opened[0].session, forza->entry().session.id);
    EXPECT_EQ(dyno.opened[0].lapNumber, 4);
    ASSERT_NE(dyno.opened[0].series, nullptr);
    EXPECT_EQ(dyno.opened[0].series, forza->insights()->series->lap()) << "the lap as decoded, not again";
    ASSERT_EQ(slid.count(), 1);
    // The signal carries the route, the page's address and the screen's object, in that order. The
    // object must be the one that took the lap, or the page that slides in would show something
    // else.
    EXPECT_EQ(slid[0][0].toString(), "DynoInsights");
    EXPECT_EQ(slid[0][1].toString(), "qrc:/test/Dyno.qml");
    EXPECT_EQ(slid[0][2].value<QObject*>(), &dyno);

    // An F1 lap: the setup screen's object takes no lap, so its button
    // hides and asking for it opens nothing.
    auto* f1 = shownOn(*destination, entryOf(model::GameId::f125, f1Packets()));
    ASSERT_NE(f1, nullptr);
    EXPECT_FALSE(buttonShown(*f1, "carSetup"));
    f1->openCarSetup();
    EXPECT_EQ(slid.count(), 1);
    // Once an object that takes the lap answers for the route, it shows.
    FakeLapScreen setup;
    // The destination built above is used as it is: the object is looked up anew when the next lap
    // opens, not fixed when the screens were composed.
    objects["F1CurrentSetup"] = &setup;
    auto* f1Again = shownOn(*destination, entryOf(model::GameId::f125, f1Packets()));
    ASSERT_NE(f1Again, nullptr);
    EXPECT_TRUE(buttonShown(*f1Again, "carSetup"));
    f1Again->openCarSetup();
    ASSERT_EQ(setup.opened.size(), 1u);
    EXPECT_EQ(slid.count(), 2);
    EXPECT_EQ(slid[1][0].toString(), "F1CurrentSetup");

    // Nothing registered: both buttons hide and nothing opens.
    ScreenRegistry empty;
    // `screenOf` still has the dyno object here; only the registry lacks its route. This shows
    // that an object alone is not enough and that the route has to be registered too.
    auto bare = destinationOver(registeredLapScreens(empty, screenOf));
    QSignalSpy bareSlid(bare.get(), &LapInsightsDestination::lapScreenRequested);
    auto* unregistered = shownOn(*bare, storedEntry(40.0f));
    ASSERT_NE(unregistered, nullptr);
    EXPECT_FALSE(buttonShown(*unregistered, "dyno"));
    unregistered->openDyno();
    EXPECT_EQ(bareSlid.count(), 0);
    EXPECT_EQ(dyno.opened.size(), 1u);
}

TEST_F(LapInsightsPresenterTest, OpenedWhileARecordingRunsCountsAsRecording) {
    const struct {
        const char* name;
        bool fromRecording;
        bool recordingNow;
        bool recording;
    } cases[] = {
        {"from the lap list, no recording", false, false, false},
        {"from the lap list while a recording runs", false, true, true},
        {"from the recording page", true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before `open`, so the presenter meets the recording state from its start.
        recordingActive = c.recordingNow;
        auto entry = storedEntry();
        entry.isRecording = c.fromRecording;
        // Either source is enough: the entry's own flag or a recording that runs now. The loads
        // started here are never released by the test; the fixture's destructor lets them go.
        EXPECT_EQ(open(std::move(entry)).isRecording(), c.recording);
    }
}

TEST_F(LapInsightsPresenterTest, AnOlderLoadThatEndsLastNeverShows) {
    auto& presenter = open(storedEntry(40.0f));
    QSignalSpy ended(&presenter, &LapInsightsPresenter::loadEnded);
    ASSERT_TRUE(loads.waitStarted(1));
    ASSERT_EQ(store.watched.size(), 1u);

    // The stored lap changes while the first load runs: read again, loaded anew.
    ASSERT_TRUE(store.change());
    ASSERT_EQ(store.rereads.size(), 1u);
    // A different speed from the first lap's, 60 against 40 m/s, so the speed trap tells which
    // load is on screen: 134 or 89 MPH.
    store.answer(forzaLap(60.0f));
    ASSERT_TRUE(loads.waitStarted(2));
    EXPECT_EQ(presenter.loadsStarted(), 2);

    // Index 1 is the newer load. Releasing it while index 0 is still held makes the loads end in
    // the reverse of the order they started in.
    loads.release(1);
    ASSERT_TRUE(loadTaken(ended));
    EXPECT_TRUE(presenter.shown());
    EXPECT_EQ(figureText(presenter, "lapInsightsSpeedTrap"), "134 MPH"); // 60 m/s

    // The older load ignores its stop and finishes after all: dropped.
    loads.release(0, false, true);
    ASSERT_TRUE(loads.waitEnded(0));
    EXPECT_TRUE(loads.sawStop(0));
    // Gives an outcome wrongly sent to this thread the chance to arrive, and the next line the
    // frame to show it. Without both, the checks below would pass simply because nothing had been
    // delivered.
    QCoreApplication::processEvents();
    clock->advance(LapInsightsPresenter::kFrame);
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(figureText(presenter, "lapInsightsSpeedTrap"), "134 MPH");
}

TEST_F(LapInsightsPresenterTest, AScreenClosedMidLoadStopsItsLoadAndAppliesNothing) {
    auto& presenter = open(storedEntry());
    QSignalSpy ended(&presenter, &LapInsightsPresenter::loadEnded);
    QSignalSpy changed(&presenter, &LapInsightsPresenter::changed);
    ASSERT_TRUE(loads.waitStarted(1));
    // Closed while the load is held at its gate, so the stop is already set when the load goes on.
    presenter.close();
    loads.release(0);
    ASSERT_TRUE(loads.waitEnded(0));
    EXPECT_TRUE(loads.sawStop(0)) << "the load's next check sees the stop";
    QCoreApplication::processEvents();
    clock->advance(LapInsightsPresenter::kFrame);
    EXPECT_EQ(ended.count(), 0);
    EXPECT_EQ(changed.count(), 0);
    // Closing leaves the properties as they were: the presenter was loading, and nothing resets or
    // completes that afterwards.
    EXPECT_TRUE(presenter.busy());
    EXPECT_FALSE(store.change()) << "the watch ends with the screen";
}

TEST_F(LapInsightsPresenterTest, AFailingDecodeShowsTheFailureAndIsReportedOnce) {
    auto& presenter = open(storedEntry());
    QSignalSpy ended(&presenter, &LapInsightsPresenter::loadEnded);
    ASSERT_TRUE(loads.waitStarted(1));
    // The second argument makes the decode fail. A failure takes the same way as a result:
    // `loadEnded` first, then shown with the frame.
    loads.release(0, true);
    ASSERT_TRUE(loadTaken(ended));
    EXPECT_TRUE(presenter.failed());
    EXPECT_FALSE(presenter.busy());
    EXPECT_TRUE(presenter.figures().isEmpty());
    // Time for a second report to appear if later frames repeated it; the count below must still
    // be 1.
    clock->advance(1s);
    ASSERT_EQ(reporter->exceptions().size(), 1u);
    EXPECT_NE(reporter->exceptions().front().what.find("could not be decoded"), std::string::npos);
}

TEST_F(LapInsightsPresenterTest, ADeletedLapShowsTheFailureAndLoadsNoMore) {
    auto& presenter = open(storedEntry());
    QSignalSpy ended(&presenter, &LapInsightsPresenter::loadEnded);
    ASSERT_TRUE(loads.waitStarted(1));
    loads.release(0);
    ASSERT_TRUE(loadTaken(ended));
    ASSERT_TRUE(presenter.shown());

    // With true the notice says the lap was deleted. No load is started for it, so there is no
    // `loadEnded` to wait for and advancing one frame is enough.
    ASSERT_TRUE(store.change(true));
    clock->advance(LapInsightsPresenter::kFrame);
    EXPECT_TRUE(presenter.failed());
    // The insights that were on screen go away too, so the page cannot show a deleted lap's values
    // beside the failure.
    EXPECT_EQ(presenter.insights(), nullptr);
    // A later notice of the gone lap reads nothing and loads nothing.
    store.change();
    EXPECT_TRUE(store.rereads.empty());
    EXPECT_EQ(presenter.loadsStarted(), 1);
    EXPECT_TRUE(reporter->exceptions().empty()) << "a deletion is no fault";
}

TEST_F(LapInsightsPresenterTest, ALapThatCannotBeReadAgainShowsTheFailure) {
    auto& presenter = open(storedEntry());
    ASSERT_TRUE(loads.waitStarted(1));
    ASSERT_TRUE(store.change());
    // An empty answer means that the lap could not be read. The first load is still held at its
    // gate, so the failure below can come only from this answer.
    store.answer(std::nullopt);
    clock->advance(LapInsightsPresenter::kFrame);
    EXPECT_TRUE(presenter.failed());
    EXPECT_EQ(presenter.loadsStarted(), 1);
}

TEST_F(LapInsightsPresenterTest, AUnitChangeShowsAtOnceWithoutANewLoad) {
    settings.setSpeedUnits(model::SpeedUnit::miles);
    settings.setTempUnits(model::TempUnit::fahrenheit);
    auto& presenter = open(storedEntry(40.0f));
    QSignalSpy ended(&presenter, &LapInsightsPresenter::loadEnded);
    ASSERT_TRUE(loads.waitStarted(1));
    loads.release(0);
    ASSERT_TRUE(loadTaken(ended));
    EXPECT_EQ(figureText(presenter, "lapInsightsSpeedTrap"), "89 MPH");
    const QString fahrenheit = figureText(presenter, "lapInsightsTireTemp");
    EXPECT_TRUE(fahrenheit.endsWith(QStringLiteral("°F"))) << fahrenheit.toStdString();

    // Made after the load was shown, so it counts only the signals of the unit changes.
    QSignalSpy changed(&presenter, &LapInsightsPresenter::changed);
    settings.setSpeedUnits(model::SpeedUnit::kilometer);
    settings.setTempUnits(model::TempUnit::celsius);
    QCoreApplication::processEvents();
    clock->advance(LapInsightsPresenter::kFrame);
    EXPECT_EQ(changed.count(), 1) << "both changes in one frame";
    // 40 m/s times 3.6 is 144 km/h, worked out again from the loaded lap and not from the rounded
    // 89 MPH.
    EXPECT_EQ(figureText(presenter, "lapInsightsSpeedTrap"), "144 KM/H");
    // The fixture's tyres at 181.5 .. 184.5 °F are 83 .. 85 °C.
    EXPECT_EQ(figureText(presenter, "lapInsightsTireTemp"), QStringLiteral("83 / 84 / 84 / 85 °C"));
    // Checked on both sides: the presenter asked for no new load, and the gates saw none start.
    EXPECT_EQ(presenter.loadsStarted(), 1);
    EXPECT_EQ(loads.started(), 1u);
}

// The real store port over a database: a change committed on another thread
// (as the lap writer's) is heard on the UI thread and loads the lap again,
// from reset outputs.
TEST_F(LapInsightsPresenterTest, AStoredChangeFromAnotherThreadReloadsOnTheUiThread) {
    library::testing::ServicesHarness harness;
    harness.start();
    auto session = forzaSession();
    std::vector<model::FMLap> laps{forzaLap(40.0f, 95.0)};
    library::testing::storeSession(harness.db(), session, laps);
    // The port gets its services through a function, which it can call when it needs them, instead
    // of a fixed pointer.
    StoreLapRecords records([&]() -> library::SessionStoreServices* { return &harness.services(); });
    auto deps = dependencies();
    // Puts the real port in place of the fixture's fake for this presenter; everything else stays
    // as in the other tests.
    deps.store = &records;
    presenters.push_back(std::make_unique<LapInsightsPresenter>(
        deps, LapInsightsEntry::fromLapList(laps[0], session, laps, 1)));
    auto& presenter = *presenters.back();
    QSignalSpy ended(&presenter, &LapInsightsPresenter::loadEnded);
    ASSERT_TRUE(loads.waitStarted(1));
    loads.release(0);
    ASSERT_TRUE(loadTaken(ended));
    EXPECT_EQ(figureText(presenter, "lapInsightsLapTime"), "01:35.000 ");

    // The thread opens its own connection to the same database file and edits its own copy of the
    // lap. The copy keeps the id, so the write changes the stored lap instead of adding one.
    std::thread writer([&, lap = laps[0]]() mutable {
        store::Database connection(harness.databasePath(), harness.reporter);
        lap.lapTime = 91.25;
        lap.setLapType(model::LapType::dirty);
        connection.write([&](store::Writer& w) { w.put(lap); });
    });
    // After the join the change is committed. The check that follows therefore shows that the
    // presenter has not heard of it yet, not that it has not happened yet.
    writer.join();
    // Heard on this thread only, through its event loop.
    EXPECT_EQ(presenter.loadsStarted(), 1);
    // Runs the event loop until the notice has arrived, the lap has been read again and the second
    // load has been asked for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return presenter.loadsStarted() == 2; }, kWaitMs));
    ASSERT_TRUE(loads.waitStarted(2));
    // The second load is held at its gate, so this frame can publish only the reset: the old lap's
    // figures go before the new ones exist.
    clock->advance(LapInsightsPresenter::kFrame);
    EXPECT_TRUE(presenter.busy()) << "the new load starts from reset outputs";
    EXPECT_TRUE(presenter.figures().isEmpty());
    loads.release(1);
    ASSERT_TRUE(loadTaken(ended, 2));
    EXPECT_TRUE(presenter.shown());
    EXPECT_EQ(figureText(presenter, "lapInsightsLapTime"), "01:31.250 ");
    // The entry itself is replaced by the lap as read again, so what is taken from it, such as the
    // lap type, follows the change along with the figures.
    EXPECT_EQ(presenter.entry().lap.lapType(), model::LapType::dirty);
    // The harness has a reporter of its own, apart from the fixture's, so faults of the database
    // side are looked for here.
    EXPECT_TRUE(harness.reporter->exceptions().empty());
}

// The store port on its own: a deletion is told as such, a restore's new
// handle is told as a change and watched from then on, and a watch that has
// gone hears nothing.
TEST(StoreLapRecordsTest, TellsChangesDeletionsAndANewHandle) {
    library::testing::ServicesHarness harness;
    harness.start();
    std::vector<model::FMLap> laps{forzaLap(40.0f), forzaLap(50.0f)};
    library::testing::storeSession(harness.db(), forzaSession(), laps);
    StoreLapRecords records([&]() -> library::SessionStoreServices* { return &harness.services(); });
    // One element for each notice, in order: false for a change, true for a deletion.
    std::vector<bool> heard;
    // The returned handle is the subscription and has to be kept for as long as notices are
    // wanted.
    auto watch = records.watch(laps[0].id, [&](bool deleted) { heard.push_back(deleted); });
    ASSERT_NE(watch, nullptr);
    // Notices and answers reach this thread through its event loop, so each step needs a flush
    // before its result can be checked, also where nothing is expected.
    const auto flush = [] { QCoreApplication::processEvents(); };

    // Another lap's change is not this lap's.
    harness.db().write([&](store::Writer& w) { w.put(laps[1]); });
    flush();
    EXPECT_TRUE(heard.empty());

    // A restore attached another handle on the file: told, and watched there.
    harness.services().handle().attach(
        std::make_unique<store::Database>(harness.databasePath(), harness.reporter));
    flush();
    EXPECT_EQ(heard, std::vector<bool>{false});
    harness.db().write([&](store::Writer& w) { w.remove(store::RecordType::lap, laps[0].id); });
    flush();
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));

    // Two levels, because no answer and an empty answer are different things: the outer optional
    // says whether the callback ran, the inner one whether the lap was found.
    std::optional<std::optional<model::FMLap>> reread;
    records.reread(laps[0].id, [&](std::optional<model::FMLap> lap) { reread = std::move(lap); });
    flush();
    ASSERT_TRUE(reread.has_value());
    EXPECT_FALSE(reread->has_value()) << "the lap is gone";

    watch.reset();
    harness.db().write([&](store::Writer& w) { w.put(laps[1]); });
    flush();
    EXPECT_EQ(heard.size(), 2U);
}

// The recording page's hand-off: the store's lap preparation makes the
// detached copy, and opening it shows that lap on the insights screen,
// as opened from the recording, never watched.
TEST_F(LapInsightsPresenterTest, TheRecordingPagesPreparedLapOpensOnTheScreen) {
    library::testing::ServicesHarness harness;
    harness.start();
    auto session = forzaSession();
    // The second lap is the faster one, so the lap handed over is also the session's best.
    std::vector<model::FMLap> laps{forzaLap(40.0f, 93.0), forzaLap(41.0f, 91.0)};
    library::testing::storeSession(harness.db(), session, laps);

    // The destination wants a shared store, but the fake is a member of the fixture, so the
    // pointer gets a deleter that does nothing. The destination is a local and goes before the
    // fixture does.
    LapInsightsDestination destination(
        {.runner = &runner,
         .settings = &settings,
         .clock = clock,
         .reporter = reporter,
         .store = std::shared_ptr<LapRecordStore>(&store, [](LapRecordStore*) {}),
         .load = loads.load()});
    QSignalSpy opened(&destination, &LapInsightsDestination::pageOpenChanged);
    StoreLapInsights insights([&]() -> library::SessionStoreServices* { return &harness.services(); },
                              reporter,
                              [&](const library::LapInsightsPayload& payload, bool recording) {
                                  destination.openRecordedLap(payload, recording);
                              });
    std::optional<LapInsightsRequest> request;
    // The answer may come during this call or later through the event loop. The next line accepts
    // both: it waits only if the request is still empty.
    insights.prepare(laps[1], [&](const LapInsightsRequest& prepared) { request = prepared; });
    ASSERT_TRUE(request || QTest::qWaitFor([&] { return request.has_value(); }, kWaitMs));
    EXPECT_EQ(request->lapId, laps[1].id.toHex());
    insights.open(*request);

    // No event loop runs between `open` and this check, so the payload has to reach the
    // destination within the call itself.
    ASSERT_TRUE(destination.pageOpen());
    EXPECT_EQ(opened.count(), 1);
    auto* presenter = destination.currentPresenter();
    ASSERT_NE(presenter, nullptr);
    EXPECT_EQ(presenter->entry().lap.id, laps[1].id);
    EXPECT_TRUE(presenter->entry().detached);
    EXPECT_TRUE(presenter->isRecording());
    EXPECT_FALSE(presenter->entry().sessionLapCount);
    EXPECT_TRUE(store.watched.empty()) << "a detached copy gets no subscription";

    QSignalSpy ended(presenter, &LapInsightsPresenter::loadEnded);
    ASSERT_TRUE(loads.waitStarted(1));
    loads.release(0);
    ASSERT_TRUE(loadTaken(ended));
    EXPECT_TRUE(presenter->shown());
    // The best of 93.0 and 91.0 s, so the prepared copy brings the session's best along although
    // the entry is detached from the store.
    EXPECT_EQ(figureText(*presenter, "lapInsightsSessionBest"), "01:31.000 ");

    // After this the destination has no presenter any more, so the pointer taken above must not be
    // used past this line.
    destination.close();
    EXPECT_FALSE(destination.pageOpen());
    EXPECT_EQ(destination.presenter(), nullptr);
}

} // namespace
} // namespace halvex::app
