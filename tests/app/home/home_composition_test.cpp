// The home shell as the program composes it: the store port over real
// session store services on a tiny database (three sessions), the home page
// loading through the data controller's open, the promotion links and
// banners from outside input, and the start-up tasks stopped by close.

#include "app/controllers/data_controller.h"
#include "app/home/background_start_tasks.h"
#include "app/home/desktop_home_presenter.h"
#include "app/home/home_composition.h"
#include "app/home/home_menu_presenter.h"
#include "app/home/session_home_store.h"
#include "app/home/settings_menu_presenter.h"
#include "live_engine_test_support.h"
#include "manual_clock.h"
#include "shell/settings_hub_entries.h"
#include "support/home_fixture_database.h"

#include <cstring>

#include <QSignalSpy>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;
using model::GameId;
using model::LapType;
using testing::kHomeNow;
using testing::ManualClock;
using testing::storeHomeFixture;

// One key has a real text; any other key comes back as itself, so a test can recognise it. Each
// parameter replaces the first "@name" in the text: with hours = "2 hours" the title becomes "Last
// Session - 2 hours ago". A parameter without a placeholder is ignored.
std::string englishTexts(std::string_view key, std::initializer_list<model::TextParam> params) {
    std::string text = key == "desktopHomeLastSessionTitle" ? "Last Session - @hours ago" : std::string(key);
    for (const auto& p : params) {
        const auto at = text.find("@" + std::string(p.name));
        if (at != std::string::npos) {
            text.replace(at, p.name.size() + 1, p.value);
        }
    }
    return text;
}

shell::BannerPromo banner(std::string id, std::string title, std::string color, std::string url) {
    shell::BannerPromo promo;
    promo.id = std::move(id);
    promo.title = std::move(title);
    promo.backgroundColor = std::move(color);
    promo.buttonUrl = std::move(url);
    return promo;
}

// A 331-byte Forza Motorsport datagram with its fuel at offset 276.
model::Bytes fuelPacket(float fuel, std::size_t size = 331) {
    model::Bytes packet(size, 0);
    // The four bytes of the float end at 280, so a shorter packet is left all zero instead of
    // being written past its end.
    if (size >= 280) {
        std::memcpy(packet.data() + 276, &fuel, sizeof fuel);
    }
    return packet;
}

// Runs the home store over a real database with the fixture's sessions. The store asks its lambda
// for the services, and clearing `open` makes that answer null, as when no database is open.
class HomeStoreTest : public ::testing::Test {
protected:
    HomeStoreTest() {
        harness.start(library::testing::signedIn("u1"));
        // Both games are selected because the fixture has races of both; the week's numbers depend
        // on this filter.
        harness.services().filters().setSelectedGames({GameId::forzaMotorsport, GameId::f125});
        fixture = storeHomeFixture(harness.db(), "u1");
    }

    // The answer of a read, which the harness gives at once.
    HomeRead readNow() {
        // An optional tells "not answered" from "answered with nothing". A read left unanswered
        // fails the test and returns an empty value instead of dereferencing it.
        std::optional<HomeRead> answer;
        store.readHome(shell::weekWindows(kHomeNow), [&](HomeRead read) { answer = std::move(read); });
        EXPECT_TRUE(answer);
        return answer ? std::move(*answer) : HomeRead{};
    }

    library::testing::ServicesHarness harness;
    testing::HomeFixtureSessions fixture;
    bool open = true;
    // Declared last, so it is destroyed before the harness and the flag that its lambda reads.
    SessionHomeStore store{[this] { return open ? &harness.services() : nullptr; }};
};

// Callbacks wait in the order they came, run together when the open ends, and run at once from
// then on. Closing drops the waiting ones and turns later ones away.
TEST_F(HomeStoreTest, WaitsForTheOpenToEndAndNeverRunsAfterClose) {
    std::vector<std::string> ran;
    store.whenReady([&] { ran.push_back("first"); });
    store.whenReady([&] { ran.push_back("second"); });
    EXPECT_TRUE(ran.empty());
    store.openEnded();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    store.whenReady([&] { ran.push_back("at once"); });
    EXPECT_EQ(ran.back(), "at once");

    // This store has its services throughout, so it is close() alone that keeps its callbacks from
    // running.
    SessionHomeStore closing{[this] { return &harness.services(); }};
    closing.whenReady([&] { ran.push_back("closed"); });
    closing.close();
    closing.openEnded();
    closing.whenReady([&] { ran.push_back("closed"); });
    // The last entry is still the one from before, so neither the callback queued before close()
    // nor the one offered after it has run.
    EXPECT_EQ(ran.back(), "at once");
}

TEST_F(HomeStoreTest, AnswersFromTheDatabase) {
    EXPECT_EQ(store.sessionCount(), 3u);
    auto read = readNow();
    ASSERT_TRUE(read.session);
    EXPECT_EQ(read.session->id, fixture.last.id);
    // The laps' stored fields, each with its first packet alone.
    ASSERT_EQ(read.laps.size(), 5u);
    for (std::size_t i = 0; i < read.laps.size(); ++i) {
        EXPECT_EQ(read.laps[i].id, fixture.lastLaps[i].id);
        EXPECT_EQ(read.laps[i].lapNumber, static_cast<std::int64_t>(i + 1));
        EXPECT_DOUBLE_EQ(read.laps[i].tireWearFrontLeft, fixture.lastLaps[i].tireWearFrontLeft);
        // Two packets are stored for each lap; with one, a read of the first packet couldn't be
        // told from a read of them all.
        ASSERT_EQ(fixture.lastLaps[i].data.size(), 2u);
        EXPECT_EQ(read.laps[i].data, model::PacketList({model::Bytes(fixture.lastLaps[i].data[0].begin(),
                                                                     fixture.lastLaps[i].data[0].end())}));
    }

    // This week: the sprint win and tonight's second place from pole; the
    // week before: third from pole. Of the active game filters.
    EXPECT_EQ(read.week.thisWeek, (std::array<double, 4>{2, 1, 2, 1}));
    // The four numbers are starts, wins, podiums and poles. A third place from pole is one start,
    // no win, one podium and one pole: {1, 0, 1, 1}.
    EXPECT_EQ(read.week.before, (std::array<double, 4>{1, 0, 1, 1}));
    harness.services().filters().setSelectedGames({GameId::forzaMotorsport});
    // The filter is applied at each read, not once for the store. What remains is the second place
    // from pole; the sprint win and the race of the week before belong to the other game.
    const auto forzaOnly = readNow().week;
    EXPECT_EQ(forzaOnly.thisWeek, (std::array<double, 4>{1, 0, 1, 1}));
    EXPECT_EQ(forzaOnly.before, (std::array<double, 4>{0, 0, 0, 0}));

    // A lap read with its first packet is labelled without losing the rest.
    store.setLapType(read.laps[1], LapType::pitstop);
    // Read from the database rather than through the store: the lap passed in held one packet, and
    // the stored lap must still have both.
    const auto stored = harness.db().lapsOfSession(fixture.last.id);
    EXPECT_EQ(stored[1].lapType(), LapType::pitstop);
    EXPECT_EQ(stored[1].data, fixture.lastLaps[1].data);
    const auto reloaded = store.reload(*read.session);
    ASSERT_TRUE(reloaded);
    // Writing a label changes the session's best sectors, so a session read before the labels is
    // stale and has to be reloaded before its optimal lap is shown.
    EXPECT_NE(reloaded->bestSectors, read.session->bestSectors);
    EXPECT_TRUE(harness.reporter->exceptions().empty());
}

TEST_F(HomeStoreTest, AnAnswerArrivesLaterAndNotAfterClose) {
    // UI tasks now wait until runUiTasks(), which opens a gap between a question and its answer
    // for the test to act in.
    harness.holdUiTasks = true;
    std::vector<std::optional<model::ObjectId>> answers;
    const auto ask = [&](SessionHomeStore& from) {
        from.readHome(shell::weekWindows(kHomeNow), [&](HomeRead read) {
            answers.push_back(read.session ? std::optional(read.session->id) : std::nullopt);
        });
    };
    ask(store);
    EXPECT_TRUE(answers.empty()); // not inside the call
    harness.runUiTasks();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], fixture.last.id);

    ask(store);
    // The read is already under way here. Its task still runs below, but the closed store must not
    // pass the answer on.
    store.close();
    harness.runUiTasks();
    EXPECT_EQ(answers.size(), 1u);
    ask(store); // closed: not even asked
    EXPECT_TRUE(harness.uiTasks.empty());

    // A store that is gone before its answer.
    auto gone = std::make_unique<SessionHomeStore>([this] { return &harness.services(); });
    ask(*gone);
    // The answer's task outlives the store that asked for it, so running it must not touch the
    // destroyed object or call back.
    gone.reset();
    harness.runUiTasks();
    EXPECT_EQ(answers.size(), 1u);
}

// The refuel test compares the first packets of two laps, and the store hands
// over those alone: the labels come out as they would from the whole laps.
TEST_F(HomeStoreTest, PitAndOutLapsAreLabelledFromTheLapsFirstPacketsAlone) {
    // One hour ago is later than the fixture's last session, two hours ago, so this race becomes
    // the one that readHome() returns.
    auto race =
        library::testing::makeSession("u1", testing::homeTime(-1h), GameId::forzaMotorsport, 110, 2352);
    race.name = "Refuelled race";
    // Lap 3 starts with more fuel than lap 2: refuelled in lap 2. The wear
    // is the same throughout, so only the fuel can tell.
    const float fuel[] = {0.90f, 0.60f, 0.95f, 0.70f, 0.45f};
    // Laps 2 and 3 are the quickest on purpose, at 85.0 and 84.0. Once they are labelled as pit
    // and out laps, 88.0 of lap 4 is the best of the rest; a wrong label would show up as another
    // fastest lap.
    const double times[] = {90.0, 85.0, 84.0, 88.0, 89.0};
    std::vector<model::FMLap> laps;
    for (int i = 0; i < 5; ++i) {
        auto lap = library::testing::makeLap("u1", i + 1, race.date + std::chrono::minutes(2 * (i + 1)), 0);
        lap.tireWearFrontLeft = 0.3;
        lap.lapTime = times[i];
        // The fuel falls by 0.001 with each packet, so lap 1 runs from 0.90 down to 0.701. No two
        // packets of a lap are equal, and a store that handed over any but the first would be
        // caught.
        for (int p = 0; p < 200; ++p) {
            lap.data.append(fuelPacket(fuel[i] - 0.001f * static_cast<float>(p)));
        }
        laps.push_back(lap);
    }
    race = library::testing::storeSession(harness.db(), race, laps);

    const auto read = readNow();
    ASSERT_TRUE(read.session);
    ASSERT_EQ(read.session->id, race.id);
    ASSERT_EQ(read.laps.size(), 5u);
    for (std::size_t i = 0; i < read.laps.size(); ++i) {
        EXPECT_EQ(read.laps[i].data, model::PacketList({fuelPacket(fuel[i])})) << i;
    }

    auto clock = std::make_shared<ManualClock>();
    DesktopHomePresenter page({.clock = clock,
                               .reporter = harness.reporter,
                               .store = &store,
                               .texts = englishTexts,
                               .displayLanguage = [] { return std::string("en"); },
                               .wallClock = [] { return kHomeNow; }});
    // The store is ready before the page starts, so the page needn't wait for the open, just for
    // its own short timer.
    store.openEnded();
    page.start();
    clock->advance(5ms);
    ASSERT_TRUE(page.hasLastSession());
    std::vector<std::optional<LapType>> types;
    // The labels are enough here, so the 200 packets of each lap aren't loaded.
    for (const auto& lap : harness.db().lapsOfSession(race.id, store::Packets::skip)) {
        types.push_back(lap.lapType());
    }
    EXPECT_EQ(types, (std::vector<std::optional<LapType>>{std::nullopt, LapType::pitstop, LapType::outlap,
                                                          std::nullopt, std::nullopt}));
    // The pit and out laps, the quickest, do not count.
    EXPECT_DOUBLE_EQ(page.fastestLap(), 88.0);
    EXPECT_TRUE(harness.reporter->exceptions().empty());
}

// The fuel is a fraction of the tank: 0.30 to 0.35 is a rise of 5 % and counts, 0.30 to 0.305 is
// 0.5 % and doesn't. A 330-byte packet does hold the fuel value, but its size keeps it from being
// read as fuel. A lap without packets gives no refuel rather than an error.
TEST_F(HomeStoreTest, TheRefuelTestNeedsAPacketInBothLaps) {
    const struct {
        const char* label;
        std::vector<model::Bytes> first;
        std::vector<model::Bytes> next;
        bool refuel;
    } cases[] = {
        {"a rise of more than 1 % of the tank", {fuelPacket(0.30f)}, {fuelPacket(0.35f)}, true},
        {"a rise of less than 1 % of the tank", {fuelPacket(0.30f)}, {fuelPacket(0.305f)}, false},
        {"330-byte packets", {fuelPacket(0.30f, 330)}, {fuelPacket(0.35f, 330)}, false},
        {"the first lap without packets", {}, {fuelPacket(0.35f)}, false},
        {"the next lap without packets", {fuelPacket(0.30f)}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Copies, so that clearing their packets leaves the fixture intact for the next row.
        auto lap = fixture.lastLaps[1];
        auto next = fixture.lastLaps[2];
        lap.data.clear();
        next.data.clear();
        for (const auto& p : c.first) {
            lap.data.append(p);
        }
        for (const auto& p : c.next) {
            next.data.append(p);
        }
        EXPECT_EQ(store.isPitStopFuel(fixture.last, lap, next), c.refuel);
    }
}

// Counts fall to zero, a read still calls back, a reload gives nothing and a label is not written.
// Callers can thus use the store before the database is open without a check of their own.
TEST_F(HomeStoreTest, WithoutServicesEveryAnswerIsEmpty) {
    open = false;
    harness.holdUiTasks = true; // the empty answer comes at once, not later
    EXPECT_EQ(store.sessionCount(), 0u);
    const auto read = readNow();
    EXPECT_FALSE(read.session);
    EXPECT_TRUE(read.laps.empty());
    EXPECT_EQ(read.week, WeekStats{});
    EXPECT_FALSE(store.reload(fixture.last));
    // The label is dropped, not kept for later: the database still has none for this lap once the
    // services are back.
    store.setLapType(fixture.lastLaps[1], LapType::pitstop);
    open = true;
    EXPECT_FALSE(harness.db().lapsOfSession(fixture.last.id)[1].lapType());
}

// A database face whose open ends when the test says so.
struct ManualStoreFace final : StoreFace {
    // The callback is kept and not called, so the controller's open stays unfinished until the
    // test invokes `pending`, with nullptr for success.
    void open(const model::HXUser&, std::function<void(std::exception_ptr)> opened) override {
        pending = std::move(opened);
    }
    void close() override {}
    std::optional<std::filesystem::path> databaseFile() const override { return std::nullopt; }
    std::function<void(std::exception_ptr)> pending;
};

// Notes which content was asked for and gives no answer, so tests see the requests without any
// content arriving.
struct FakeContent final : ContentQueries {
    void query(std::string_view box, cloud::GraphQLRequest,
               std::function<void(cloud::GraphQLResult)>) override {
        asked.emplace_back(box);
    }
    std::vector<std::string> asked;
};

// Builds the whole home shell around a controller whose database opens on the test's word. Two
// things stand for an open database, `face->pending` and `opened`; a test has to set `opened`
// before it calls the callback, because the page asks for the services as soon as the open ends.
class HomeCompositionTest : public testing::LiveEngineTest {
protected:
    HomeCompositionTest() {
        harness.start(library::testing::signedIn("u1"));
        harness.services().filters().setSelectedGames({GameId::forzaMotorsport, GameId::f125});
        fixture = storeHomeFixture(harness.db(), "u1");
        DataController::Dependencies deps;
        auto store = std::make_unique<ManualStoreFace>();
        // The raw pointer is taken before ownership moves to the controller's dependencies, and is
        // usable for as long as the controller keeps its store.
        face = store.get();
        deps.store = std::move(store);
        data = &makeController(std::move(deps));
        data->onInit();
        settingsBox = model::Box::open(folder.path() / "home", "SharedPreferences", reporter);
    }
    void TearDown() override {
        // The composition borrows the controller by raw pointer, so it has to go before the base
        // class tears down.
        home.reset();
        LiveEngineTest::TearDown();
    }

    // The new composition is built before the assignment destroys an old one. A test that composes
    // more than once should reset `home` in between, so that two don't live side by side.
    HomeComposition& compose() {
        HomeComposition::Dependencies d;
        d.clock = clock;
        d.reporter = reporter;
        d.data = data;
        // Asked when needed rather than captured once, so services that appear after construction
        // are found.
        d.services = [this] { return opened ? &harness.services() : nullptr; };
        d.settings = settingsBox.get();
        d.content = &content;
        d.cars = &catalog::forzaMotorsportCars();
        d.texts = englishTexts;
        d.wallClock = [] { return kHomeNow; };
        d.communityInviteUrl = QUrl(QStringLiteral("https://chat.example.com/invite"));
        d.carListRecordId = "car-list-record";
        d.openUrl = [this](const QUrl& url) { openedLinks.push_back(url.toString().toStdString()); };
        // The label shows the part before the plus sign: "2.3.0+412" becomes "Version 2.3.0".
        d.versionText = "2.3.0+412";
        d.analyzeSession = [this](const QString& sessionId) {
            analysedSessions.push_back(sessionId.toStdString());
        };
        d.rail = {{.route = QStringLiteral("settings"),
                   .titleKey = QStringLiteral("t"),
                   .icon = QStringLiteral("i"),
                   .page = QStringLiteral("qrc:/s.qml"),
                   .nested = false}};
        // One settings screen is registered and the others are left out, which gives the test an
        // entry whose screen is absent.
        d.modals = {"ConnectionSettings"};
        home = std::make_unique<HomeComposition>(std::move(d));
        return *home;
    }

    void signIn() {
        model::HXUser user;
        // The same id as the owner of the fixture's sessions; under another one the page would
        // find none of them.
        user.userId = "u1";
        user.name = "apex_ayla";
        data->initDb(user);
    }

    library::testing::ServicesHarness harness;
    testing::HomeFixtureSessions fixture;
    ManualStoreFace* face = nullptr;
    DataController* data = nullptr;
    bool opened = false;
    std::shared_ptr<model::Box> settingsBox;
    FakeContent content;
    std::vector<std::string> openedLinks;
    std::vector<std::string> analysedSessions;
    std::unique_ptr<HomeComposition> home;
};

TEST_F(HomeCompositionTest, TheHomePageLoadsOnceTheControllersDatabaseHasOpened) {
    auto& composition = compose();
    signIn();
    composition.start();
    QObject owner;
    auto* page = qobject_cast<DesktopHomePresenter*>(composition.newDesktopHome(&owner));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->userName(), "apex_ayla");
    // Time alone must not load the page: its timers may run, but the database hasn't opened.
    clock->advance(100ms);
    EXPECT_FALSE(page->loaded());

    ASSERT_TRUE(face->pending);
    // Has to come before the callback, since the page is loaded within that call and reads through
    // the services.
    opened = true;
    face->pending(nullptr);
    // The page counts as loaded once the open ends; the session follows after a further 5 ms on
    // the clock.
    EXPECT_TRUE(page->loaded());
    clock->advance(5ms);

    ASSERT_TRUE(page->hasLastSession());
    EXPECT_EQ(page->lastSession()->id, fixture.last.id);
    EXPECT_EQ(page->lastSessionTitle(), "Last Session - 2 hours ago");
    EXPECT_DOUBLE_EQ(page->fastestLap(), 87.5);
    const auto laps = harness.db().lapsOfSession(fixture.last.id);
    // Loading the page wrote these labels into the database, so they are read from there and not
    // from the page.
    EXPECT_EQ(laps[1].lapType(), LapType::pitstop);
    EXPECT_EQ(laps[2].lapType(), LapType::outlap);
    const auto tiles = page->weekTiles();
    ASSERT_EQ(tiles.size(), 4);
    // Starts, wins, podiums and poles of this week, the same {2, 1, 2, 1} that the store reads
    // from this fixture.
    const char* values[] = {"2", "1", "2", "1"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(tiles[i].toMap().value(QStringLiteral("value")).toString().toStdString(), values[i]) << i;
    }
    EXPECT_EQ(composition.menu().versionLabel(), "Version 2.3.0");

    // The analyse button shows the last session's insights over the window.
    page->analyze();
    EXPECT_EQ(analysedSessions, std::vector<std::string>{fixture.last.id.toHex()});
    composition.close();
    page->analyze();
    EXPECT_EQ(analysedSessions.size(), 1U) << "nothing opens once the program ends";
}

// The hub's Connection entry asks the shell for the screen registered as
// "ConnectionSettings"; an entry whose screen has not landed opens nothing.
TEST_F(HomeCompositionTest, TheSettingsHubsEntriesOpenTheirRegisteredScreens) {
    auto& composition = compose();
    QSignalSpy modals(&composition.menu(), &HomeMenuPresenter::modalRequested);
    // Cleared so that the line looked for below can't be left over from composing the shell.
    messages.lines.clear();
    composition.settings().activate(static_cast<int>(shell::SettingsHubEntry::connection));
    ASSERT_EQ(modals.count(), 1);
    EXPECT_EQ(modals.at(0).at(0).toString(), QStringLiteral("ConnectionSettings"));

    composition.settings().activate(static_cast<int>(shell::SettingsHubEntry::preferences));
    // The count stays at one: the preferences entry asked for no modal and left its line instead.
    EXPECT_EQ(modals.count(), 1);
    EXPECT_TRUE(messages.contains("[Shell] no screen is registered for PreferencesSettings - nothing opens"));
    // A rail route is selected, not shown as a modal.
    EXPECT_TRUE(composition.menu().openScreen(QStringLiteral("settings")));
    EXPECT_EQ(composition.menu().selectedRoute(), QStringLiteral("settings"));
    EXPECT_EQ(modals.count(), 1);
}

TEST_F(HomeCompositionTest, PromotionLinksOpenOnlyForWebAddresses) {
    auto& composition = compose();
    const struct {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://example.com/leagues", true},
        {"http://example.com/season", true},
        {"HTTPS://EXAMPLE.COM/caps", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"hx://join/abc", false},
        {"steam://run/123", false},
        {"https://", false},
        {"", false},
    };
    for (const auto& c : cases) {
        openedLinks.clear();
        composition.openPromoLink(QString::fromUtf8(c.url));
        EXPECT_EQ(openedLinks.size() == 1, c.opens) << c.url;
    }

    const auto banners = HomeComposition::bannerPromoList({
        banner("a", "<b>Season</b>", "#112233", "https://example.com/a"),
        banner("b", "", "red; x", "file:///tmp/run.sh"),
        banner("c", "", "#FF00FF00", "http://example.com/c"),
    });
    // A banner with a bad colour or link stays in the list; just the offending values are emptied,
    // as the second expected row shows. Colours of six and of eight hex digits both pass.
    ASSERT_EQ(banners.size(), 3);
    const struct {
        const char* color;
        const char* url;
    } expected[] = {{"#112233", "https://example.com/a"}, {"", ""}, {"#FF00FF00", "http://example.com/c"}};
    for (int i = 0; i < 3; ++i) {
        const auto banner = banners[i].toMap();
        EXPECT_EQ(banner.value(QStringLiteral("backgroundColor")).toString().toStdString(), expected[i].color)
            << i;
        EXPECT_EQ(banner.value(QStringLiteral("buttonUrl")).toString().toStdString(), expected[i].url) << i;
    }
    // Markup in a title is passed on unchanged, so whatever displays it has to treat it as plain
    // text.
    EXPECT_EQ(banners[0].toMap().value(QStringLiteral("title")).toString(), QStringLiteral("<b>Season</b>"));

    openedLinks.clear();
    composition.openCommunityInvite();
    EXPECT_EQ(openedLinks, std::vector<std::string>{"https://chat.example.com/invite"});
}

TEST_F(HomeCompositionTest, CloseStopsTheStartUpTasksAndThePromotionTimer) {
    const struct {
        const char* label;
        bool close;
        std::vector<std::string> asked;
    } cases[] = {
        {"running", false, {"modalPromos", "bannerPromos", "carsData"}},
        {"closed", true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        content.asked.clear();
        auto& composition = compose();
        composition.start();
        if (c.close) {
            composition.close();
        }
        // One second past the delay, so everything due by then has been asked. The running shell
        // asks for each box once and in this order; the closed one asks for nothing.
        clock->advance(BackgroundStartTasks::kExternalDataDelay + 1s);
        EXPECT_EQ(content.asked, c.asked);
        // Destroyed before the next row composes, so that this row's timers can't add to the next
        // row's requests.
        home.reset();
    }
}

} // namespace
} // namespace halvex::app
