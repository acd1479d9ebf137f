/*
 * Checks the presenters of the home shell through fakes that record what they are asked, several
 * of which answer only when a test releases them. A test fills the fixture's store, starts the
 * presenter, moves the manual clock and fires the held callbacks, then reads the presenter's
 * getters and signals. Opening the database and answering a read are separate waits, so a page can
 * be closed in either. The fixtures declare the presenter last because it holds pointers to the
 * other members and must be destroyed first. The settings and car picker tests need no fixture.
 */
#include "app/home/desktop_home_presenter.h"
#include "app/home/home_menu_presenter.h"
#include "app/home/pick_a_car_presenter.h"
#include "app/home/settings_menu_presenter.h"
#include "app/screens/screen_registry.h"
#include "manual_clock.h"
#include "model/object_id.h"
#include "support/recording_crash_reporter.h"

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include <QSignalSpy>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;
using model::FMLap;
using model::FMSession;
using model::GameId;
using model::LapType;
using testing::ManualClock;

// Sessions are dated back from this moment and the presenters read it as their wall clock, so the
// "ago" texts don't depend on the day of the run.
constexpr std::time_t kNow = 1'797'000'000;

// The store as the home page sees it: sessions in the order they were
// stored, their laps, the labels written. A read is answered when the test
// says so (answer()), as the store's worker answers on the UI thread later.
class FakeHomeStore final : public HomeStore {
public:
    // Runs the callback at once when the database is open and queues it otherwise. The fake has no
    // close of its own, so a presenter that has been closed must ignore the call by itself.
    void whenReady(std::function<void()> then) override {
        if (ready) {
            then();
        } else {
            waiting.push_back(std::move(then));
        }
    }
    void open() {
        ready = true;
        // The list is emptied before the callbacks run, so one that calls whenReady() again can't
        // disturb the loop. `ready` is already set, and such a call runs at once.
        for (auto& then : std::exchange(waiting, {})) {
            then();
        }
    }
    std::size_t sessionCount() override { return sessions.size(); }
    // Keeps the windows of the latest read, which also tells a test that a read was asked for, and
    // holds the callback until answer().
    void readHome(const shell::WeekWindows& w, std::function<void(HomeRead)> done) override {
        asked = w;
        pending.push_back(std::move(done));
    }
    // Answers the reads asked so far with the store as it is now.
    void answer() {
        for (auto& done : std::exchange(pending, {})) {
            HomeRead read;
            if (!sessions.empty()) {
                // The last session is the one stored last, whatever its date.
                read.session = sessions.back();
                // A session without stored laps gets an empty list from operator[] rather than an
                // error.
                read.laps = laps[read.session->id.toHex()];
            }
            // The week's numbers are filled in even when there is no session, so the tiles can be
            // shown for an empty store.
            read.week = stats;
            done(std::move(read));
        }
    }
    // Notes the label and leaves the stored laps as they are. The flag makes later reloads return
    // other best sectors, as the real store does once labels are written.
    void setLapType(const FMLap& lap, LapType type) override {
        labels.emplace_back(lap.lapNumber, type);
        bestSectorsAfterLabels = true;
    }
    // Before the labels a session comes back unchanged, with 28.5 + 30.5 + 29.5 = 88.5 s.
    // Afterwards it has 28 + 30 + 29 = 87.0 s, so the optimal lap on the page reveals whether the
    // reload came after the labels.
    std::optional<FMSession> reload(const FMSession& session) override {
        auto copy = session;
        if (bestSectorsAfterLabels) {
            copy.bestSectors = {28.0, 30.0, 29.0};
        }
        return copy;
    }
    // Fuel gives no hint here, so the pit and out laps in these tests follow from the tyre wear
    // alone.
    bool isPitStopFuel(const FMSession&, const FMLap&, const FMLap&) override { return false; }

    bool ready = false;
    std::vector<std::function<void()>> waiting;
    std::vector<std::function<void(HomeRead)>> pending;
    std::vector<FMSession> sessions;
    std::map<std::string, std::vector<FMLap>> laps;
    std::vector<std::pair<std::int64_t, LapType>> labels;
    bool bestSectorsAfterLabels = false;
    WeekStats stats;
    // Empty until a read is asked for.
    std::optional<shell::WeekWindows> asked;
};

FMSession session(GameId game, std::int64_t minutesBeforeNow, bool merged = false) {
    const auto date = std::chrono::time_point_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::from_time_t(kNow) - std::chrono::minutes(minutesBeforeNow));
    FMSession s(model::ObjectId::generate(), "u1", date, date, std::string("race"),
                std::string(model::enumName(game)));
    s.merged = merged;
    s.trackOrdinal = 110;
    s.carOrdinal = 2352;
    s.bestSectors = {28.5, 30.5, 29.5};
    return s;
}

// The wear rises from lap to lap except between laps 2 and 3, where it drops from 0.50 to 0.30:
// tyres were changed, so lap 2 is the pit lap and lap 3 the out lap. Of the laps left, 87.5 s in
// lap 4 is the fastest.
std::vector<FMLap> fiveLaps() {
    const double wear[] = {0.20, 0.50, 0.30, 0.35, 0.40};
    const double times[] = {90.0, 88.0, 95.0, 87.5, 89.0};
    std::vector<FMLap> laps;
    for (int i = 0; i < 5; ++i) {
        auto lap = FMLap::empty();
        lap.lapNumber = i + 1;
        lap.tireWearFrontLeft = wear[i];
        lap.lapTime = times[i];
        laps.push_back(lap);
    }
    return laps;
}

std::string englishTexts(std::string_view key, std::initializer_list<model::TextParam> params) {
    std::string text = key == "desktopHomeLastSessionTitle" ? "Last Session - @hours ago" : std::string(key);
    for (const auto& p : params) {
        const auto at = text.find("@" + std::string(p.name));
        // A text without the placeholder stays as it is, which is the case for each key returned
        // as its own text.
        if (at != std::string::npos) {
            text.replace(at, p.name.size() + 1, p.value);
        }
    }
    return text;
}

struct DesktopHomeFixture {
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    FakeHomeStore store;
    // Initialised by position: clock, reporter, store, texts, display language, wall clock. The
    // list has to follow the order of the dependencies' fields.
    DesktopHomePresenter presenter{
        {clock, reporter, &store, englishTexts, [] { return std::string("en"); }, [] { return kNow; }}};
};

TEST(DesktopHomePresenter, LoadsTheLastSessionOnceTheDatabaseIsOpen) {
    DesktopHomeFixture f;
    f.store.sessions.push_back(session(GameId::f125, 30));
    // 12,000 minutes are 200 hours, or 8 days and 8 hours, which the title gives as "1 week, 1
    // day". The hours left over are not shown.
    auto last = session(GameId::forzaMotorsport, 12'000);
    f.store.laps[last.id.toHex()] = fiveLaps();
    f.store.sessions.push_back(last); // stored last, though dated earlier
    // This week's starts, wins, podiums and poles, then those of the week before; the expected
    // tiles below are worked out from these pairs.
    f.store.stats = {{4, 1, 2, 0}, {2, 0, 4, 1}};

    f.presenter.start();
    EXPECT_FALSE(f.presenter.loaded());
    f.store.open();
    // Loaded goes with the open of the database, not with the data: there is no session to show
    // yet.
    EXPECT_TRUE(f.presenter.loaded());
    EXPECT_FALSE(f.presenter.hasLastSession());
    f.clock->advance(5ms);
    // Asked for, not answered yet: the page stays as it was.
    ASSERT_TRUE(f.store.asked);
    EXPECT_FALSE(f.presenter.hasLastSession());
    EXPECT_TRUE(f.presenter.weekTiles().isEmpty());
    f.store.answer();

    ASSERT_TRUE(f.presenter.hasLastSession());
    EXPECT_EQ(f.presenter.lastSession()->id, last.id);
    EXPECT_EQ(f.presenter.lastSessionTitle(), "Last Session - 1 week, 1 day ago");
    EXPECT_EQ(f.store.labels,
              (std::vector<std::pair<std::int64_t, LapType>>{{2, LapType::pitstop}, {3, LapType::outlap}}));
    // 87.5 s is lap 4. The pit lap's 88.0 and the out lap's 95.0 don't enter the comparison.
    EXPECT_EQ(f.presenter.fastestLapText(), "01:27.500");
    // The optimal lap is read after the labels were written.
    EXPECT_EQ(f.presenter.optimalLapText(), "01:27.000");
    // The fastest lap less the optimal one: 87.5 - 87.0. A session reloaded before the labels
    // would have given 88.5 as the optimum.
    EXPECT_EQ(f.presenter.timeToFindText(), "+0.500");

    EXPECT_EQ(f.store.asked, shell::weekWindows(kNow));
    const auto tiles = f.presenter.weekTiles();
    ASSERT_EQ(tiles.size(), 4);
    // Starts go from 2 to 4, a rise of 100 %. Wins go from 0 to 1 and show no change, as there is
    // no earlier value to divide by. Podiums fall from 4 to 2, by 50 %, and poles from 1 to 0, by
    // 100 %. The text has no sign, so `rise` carries the direction.
    const struct {
        const char* key;
        const char* value;
        bool shown;
        bool rise;
        const char* change;
    } expected[] = {{"userStatsRaceStarts", "4", true, true, "100.0%"},
                    {"userStatsWins", "1", false, false, ""},
                    {"userStatsPodiums", "2", true, false, "50.0%"},
                    {"userStatsPoles", "0", true, false, "100.0%"}};
    for (int i = 0; i < 4; ++i) {
        const auto tile = tiles[i].toMap();
        EXPECT_EQ(tile["labelKey"].toString(), expected[i].key);
        EXPECT_EQ(tile["value"].toString(), expected[i].value);
        EXPECT_EQ(tile["changeShown"].toBool(), expected[i].shown) << i;
        EXPECT_EQ(tile["rise"].toBool(), expected[i].rise) << i;
        EXPECT_EQ(tile["changeText"].toString(), expected[i].change) << i;
    }
}

TEST(DesktopHomePresenter, AnEmptyStoreShowsNoCardButTheTiles) {
    DesktopHomeFixture f;
    // Opened before the start this time, so the page doesn't have to wait for the store.
    f.store.open();
    f.presenter.start();
    f.clock->advance(5ms);
    f.store.answer();
    EXPECT_FALSE(f.presenter.hasLastSession());
    EXPECT_EQ(f.presenter.weekTiles().size(), 4);
    EXPECT_EQ(f.presenter.weekTiles()[0].toMap()["value"].toString(), "0");
}

// The waiting callback stays in the fake store and does run when it opens; the closed page has to
// let it pass without a load or a read.
TEST(DesktopHomePresenter, APageClosedWhileWaitingLoadsNothing) {
    DesktopHomeFixture f;
    f.store.sessions.push_back(session(GameId::forzaMotorsport, 5));
    f.presenter.start();
    f.presenter.close();
    f.store.open();
    f.clock->advance(10ms);
    EXPECT_FALSE(f.presenter.loaded());
    EXPECT_FALSE(f.store.asked);
}

TEST(DesktopHomePresenter, APageClosedBeforeTheAnswerIgnoresIt) {
    DesktopHomeFixture f;
    auto last = session(GameId::forzaMotorsport, 30);
    f.store.laps[last.id.toHex()] = fiveLaps();
    f.store.sessions.push_back(last);
    f.store.stats = {{4, 1, 2, 0}, {2, 0, 4, 1}};
    f.store.open();
    f.presenter.start();
    f.clock->advance(5ms);
    // Makes sure the read is under way, so the close below falls between the question and its
    // answer.
    ASSERT_EQ(f.store.pending.size(), 1u);

    // The spies start before the close, so a signal from the close itself would be counted as well
    // as one from the late answer.
    QSignalSpy session(&f.presenter, &DesktopHomePresenter::sessionChanged);
    QSignalSpy tiles(&f.presenter, &DesktopHomePresenter::weekTilesChanged);
    f.presenter.close();
    f.store.answer();
    EXPECT_FALSE(f.presenter.hasLastSession());
    EXPECT_TRUE(f.presenter.weekTiles().isEmpty());
    EXPECT_TRUE(f.store.labels.empty()); // nothing written for a page that is gone
    EXPECT_EQ(session.count(), 0);
    EXPECT_EQ(tiles.count(), 0);
}

TEST(DesktopHomePresenter, TheAnalyseButtonIsOffWhileRecording) {
    DesktopHomeFixture f;
    f.store.sessions.push_back(session(GameId::forzaMotorsport, 5));
    f.store.open();
    f.presenter.start();
    f.clock->advance(5ms);
    f.store.answer();
    QSignalSpy analyze(&f.presenter, &DesktopHomePresenter::analyzeRequested);
    // While this is set analyze() emits nothing, and the press isn't kept for later: after
    // recording ends the count is one, from the second press.
    f.presenter.setRecordingActive(true);
    f.presenter.analyze();
    EXPECT_EQ(analyze.count(), 0);
    f.presenter.setRecordingActive(false);
    f.presenter.analyze();
    ASSERT_EQ(analyze.count(), 1);
    EXPECT_EQ(analyze.at(0).at(0).toString().toStdString(), f.store.sessions.back().id.toHex());
}

class FakeRecording final : public RecordingButtonPort {
public:
    void startRequested() override { ++starts; }
    void stopRequested() override { ++stops; }
    int starts = 0;
    int stops = 0;
};

// Holds the feed's callback and the presenter's event handlers so that a test can play the
// updater's part. download() and restartApp() just note the call; progress, completion and refusal
// come when the test fires the events.
class FakeUpdater final : public UpdaterPort {
public:
    void setEvents(UpdaterEvents e) override { events = std::move(e); }
    void fetchFeed(std::function<void(std::optional<std::string>)> done) override {
        pending = std::move(done);
    }
    void download(const shell::UpdateItem& item) override { downloads.push_back(item.version); }
    void restartApp() override { ++restarts; }
    std::function<void(std::optional<std::string>)> pending;
    UpdaterEvents events;
    std::vector<std::string> downloads;
    int restarts = 0;
};

class FakeBackup final : public UpdateBackupPort {
public:
    // Answers inside the call, so whether an update is offered is settled by the time the feed's
    // callback returns.
    void forceVerifiedBackup(std::function<void(bool)> done) override {
        ++backups;
        done(verified);
    }
    bool verified = true;
    int backups = 0;
};

// Counts the writes as well as keeping the history, because the tests require one write for each
// promotion offered.
class FakePromoHistory final : public PromoHistoryStore {
public:
    shell::PromoHistory read() const override { return history; }
    void write(const shell::PromoHistory& h) override {
        history = h;
        ++writes;
    }
    shell::PromoHistory history;
    int writes = 0;
};

// The shortVersion, 130, is what the build number is held against: build 120 is behind it, build
// 130 is not.
const std::string kFeed =
    R"({"appName":"Halvex","description":"","items":[{"version":"2.4.0","shortVersion":130,"changes":[],)"
    R"("date":"2026-12-01","mandatory":false,"url":"https://updates.example.com/2.4.0",)"
    R"("sha256":"9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08","platform":"windows"}]})";

struct HomeMenuFixture {
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    FakeHomeStore store;
    FakeRecording recording;
    FakeUpdater updater;
    FakeBackup backup;
    FakePromoHistory promos;
    // The rail is the program's own, so the indexes in these tests follow the order in which the
    // registry lists its screens.
    HomeMenuPresenter presenter{{clock, reporter, &store, &recording, &updater, &backup, &promos,
                                 [] { return kNow; }, ScreenRegistry::program().rail()}};
};

TEST(HomeMenuPresenter, SelectsTheRegisteredDestinationsByIndexOrRoute) {
    HomeMenuFixture f;
    QSignalSpy changed(&f.presenter, &HomeMenuPresenter::selectedIndexChanged);
    // With nine destinations the valid indexes are 0 to 8. Selecting 3 again, 9 or -1 changes
    // nothing and emits nothing, so four calls give one signal.
    f.presenter.select(3);
    f.presenter.select(3); // again: nothing
    f.presenter.select(9);
    f.presenter.select(-1);
    EXPECT_EQ(f.presenter.selectedIndex(), 3);
    EXPECT_EQ(f.presenter.selectedRoute(), QStringLiteral("dyno"));
    EXPECT_EQ(changed.count(), 1);

    EXPECT_TRUE(f.presenter.navigate(QStringLiteral("recording")));
    EXPECT_EQ(f.presenter.selectedIndex(), 2);
    // Not a rail destination: nothing changes.
    EXPECT_FALSE(f.presenter.navigate(QStringLiteral("dashboard")));
    EXPECT_FALSE(f.presenter.navigate(QStringLiteral("nowhere")));
    EXPECT_EQ(f.presenter.selectedRoute(), QStringLiteral("recording"));
    // Two changes in all: the two failed navigations kept the route and sent no signal.
    EXPECT_EQ(changed.count(), 2);

    // The rail as the program registers it: nine destinations, the pages of
    // five of them in a navigator of their own.
    const QStringList routes = {"home",        "sessions", "recording",    "dyno",    "strategies",
                                "communities", "stats",    "leaderboards", "settings"};
    const QVariantList destinations = f.presenter.destinations();
    ASSERT_EQ(destinations.size(), routes.size());
    for (int i = 0; i < routes.size(); ++i) {
        EXPECT_EQ(destinations[i].toMap().value(QStringLiteral("route")).toString(), routes[i]) << i;
        EXPECT_EQ(f.presenter.hasNestedNavigator(i), i == 1 || i == 3 || i == 4 || i == 6 || i == 7) << i;
    }
    // An index past the end answers false instead of reaching outside the list.
    EXPECT_FALSE(f.presenter.hasNestedNavigator(9));
}

TEST(HomeMenuPresenter, TheRecordButtonStartsAtLapZeroAndStops) {
    HomeMenuFixture f;
    f.presenter.toggleRecording();
    // The recorder's state is passed in between the two presses: the first, while idle, asks for a
    // start and the second, while recording, for a stop.
    f.presenter.setRecordingActive(true);
    f.presenter.toggleRecording();
    EXPECT_EQ(f.recording.starts, 1);
    EXPECT_EQ(f.recording.stops, 1);
}

TEST(HomeMenuPresenter, ShowsTheActiveGameAndTheVersion) {
    HomeMenuFixture f;
    // Before start() there is no version to show, and the label is its bare prefix.
    EXPECT_EQ(f.presenter.versionLabel(), "Version ");
    f.presenter.setActiveGame(QStringLiteral("lmu"));
    EXPECT_EQ(f.presenter.activeGameName(), "Le Mans Ultimate");
    f.presenter.setActiveGame(QStringLiteral("f125"));
    EXPECT_EQ(f.presenter.activeGameName(), "F1 25");
    // The last argument is true here, and the label carries the build number after the version.
    f.presenter.start(QStringLiteral("2.3.0"), QStringLiteral("412"), true);
    EXPECT_EQ(f.presenter.versionLabel(), "Version 2.3.0 (build 412)");
}

// An offer needs a feed newer than the build and then a verified backup, in that order: when the
// build isn't behind, no backup is made. A missing build number or feed passes quietly, while a
// feed that can't be parsed is reported once.
TEST(HomeMenuPresenter, OffersAnUpdateOnlyAfterAVerifiedBackup) {
    const struct {
        const char* name;
        std::optional<std::string> feed;
        const char* build;
        bool verified;
        bool offered;
        int backups;
        std::size_t reports;
    } cases[] = {
        {"behind the feed", kFeed, "120", true, true, 1, 0},
        {"backup not verified", kFeed, "120", false, false, 1, 0},
        {"up to date", kFeed, "130", true, false, 0, 0},
        {"no build number", kFeed, "", true, false, 0, 0},
        {"malformed feed", std::string("{"), "120", true, false, 0, 1},
        {"no feed", std::nullopt, "120", true, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each row, so the counts of backups and reports start from zero.
        HomeMenuFixture f;
        f.backup.verified = c.verified;
        f.store.open();
        f.presenter.start(QStringLiteral("2.3.0"), QString::fromLatin1(c.build), false);
        EXPECT_FALSE(f.presenter.updaterPresent());
        // The updater isn't there until this delay after the start has passed; the feed is asked
        // for by then.
        f.clock->advance(200ms);
        EXPECT_TRUE(f.presenter.updaterPresent());
        ASSERT_TRUE(f.updater.pending);
        f.updater.pending(c.feed);
        EXPECT_EQ(f.presenter.updateAvailable(), c.offered);
        EXPECT_EQ(f.backup.backups, c.backups);
        EXPECT_EQ(f.reporter->exceptions().size(), c.reports);
        if (c.offered) {
            EXPECT_EQ(f.presenter.updateText(), "Halvex 2.4.0 is available");
            f.presenter.startDownload();
            EXPECT_EQ(f.updater.downloads, std::vector<std::string>{"2.4.0"});
            // The stage goes from preparing to downloading with the first progress, and on to
            // restart when the download is complete. Calls that don't fit the stage are ignored.
            EXPECT_EQ(f.presenter.updateStage(), "preparing");
            f.presenter.startDownload(); // under way: not again
            EXPECT_EQ(f.updater.downloads.size(), 1u);
            // The updater's progress, in bytes, becomes the card's text.
            f.updater.events.progress(10'240 * 1024 + 10'240 * 1024 / 7, 50 * 1024 * 1024);
            EXPECT_EQ(f.presenter.updateStage(), "downloading");
            // 10 MB and a seventh of 10 MB are 11.43 MB. Of 50 MB that is 22.86 %, and the
            // percentage is cut, not rounded, to 22.
            EXPECT_EQ(f.presenter.downloadText(), "22% (11.43 MB / 50.00 MB)");
            // Sizes are in KB here and in bytes in the event above. The percentage comes from the
            // first argument, 0.456 cut to 45, and not from the sizes, which would give 20.
            f.presenter.setDownloadProgress(0.456, 10'240, 51'200);
            EXPECT_EQ(f.presenter.downloadText(), "45% (10.00 MB / 50.00 MB)");
            f.presenter.restartApp(); // not downloaded yet
            EXPECT_EQ(f.updater.restarts, 0);
            f.updater.events.downloaded();
            EXPECT_EQ(f.presenter.updateStage(), "restart");
            f.presenter.restartApp();
            EXPECT_EQ(f.updater.restarts, 1);
        }
    }
}

TEST(HomeMenuPresenter, ARefusedUpdateIsToldAndTheDownloadOfferedAgain) {
    HomeMenuFixture f;
    f.store.open();
    f.presenter.start(QStringLiteral("2.3.0"), QStringLiteral("120"), false);
    // From here on the updater holds the presenter's handlers, and the test fires them itself.
    f.clock->advance(200ms);
    // A feed refused before anything is offered: the card tells it alone.
    f.updater.events.refused("The update was refused: its feed is not signed by the publisher.");
    EXPECT_FALSE(f.presenter.updateAvailable());
    EXPECT_EQ(f.presenter.updateFailure(),
              "The update was refused: its feed is not signed by the publisher.");

    // The feed's own answer is still accepted after a refusal, so a refusal doesn't end the
    // updating for good.
    f.updater.pending(kFeed);
    ASSERT_TRUE(f.presenter.updateAvailable());
    f.presenter.startDownload();
    EXPECT_TRUE(f.presenter.updateFailure().isEmpty()); // a new try clears the old refusal
    f.updater.events.progress(1024, 4096);
    // Placed after the start and the progress, so that the signal of the refusal alone is counted.
    QSignalSpy changed(&f.presenter, &HomeMenuPresenter::updateChanged);
    f.updater.events.refused("The update was refused: its archive does not match the signed feed.");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(f.presenter.updateFailure(),
              "The update was refused: its archive does not match the signed feed.");
    // Back at the stage before the download, so a restart is ignored and startDownload() is
    // accepted a second time.
    EXPECT_EQ(f.presenter.updateStage(), "download");
    f.presenter.restartApp();
    EXPECT_EQ(f.updater.restarts, 0);
    f.presenter.startDownload();
    EXPECT_EQ(f.updater.downloads.size(), 2u);

    // After close the updater's news changes nothing.
    f.presenter.close();
    f.updater.events.downloaded();
    // The second download had just begun when the presenter was closed, so its stage stays where
    // it was and doesn't move to restart.
    EXPECT_EQ(f.presenter.updateStage(), "preparing");
}

TEST(HomeMenuPresenter, AnAnswerAfterCloseDoesNothing) {
    HomeMenuFixture f;
    f.store.open();
    f.presenter.start(QStringLiteral("2.3.0"), QStringLiteral("120"), false);
    f.clock->advance(200ms);
    f.presenter.close();
    // The updater still holds the callback and calls it. The closed presenter must neither make a
    // backup nor offer anything.
    f.updater.pending(kFeed);
    EXPECT_FALSE(f.presenter.updateAvailable());
    EXPECT_EQ(f.backup.backups, 0);
    // No timer may outlive the close, or it would fire into a presenter that is already closed.
    EXPECT_EQ(f.clock->activeTimers(), 0u);
}

shell::ModalPromo promo(std::string id, bool oneTime, std::string url = "https://example.com/season") {
    shell::ModalPromo p;
    p.id = std::move(id);
    p.title = "<b>Season</b>";
    p.oneTime = oneTime;
    p.url = std::move(url);
    return p;
}

// With none or one stored session no promotion is shown and nothing is written to the history;
// from two sessions on one is shown.
TEST(HomeMenuPresenter, OffersOnePromotionWithMoreThanOneSession) {
    for (const std::size_t sessions : {0u, 1u, 2u, 3u}) {
        SCOPED_TRACE(sessions);
        // Built anew for each count, since a presenter offers one promotion per start.
        HomeMenuFixture f;
        for (std::size_t i = 0; i < sessions; ++i) {
            f.store.sessions.push_back(session(GameId::forzaMotorsport, 10));
        }
        // The list holds a one-time promotion and a repeating one; the one-time promotion is the
        // one chosen.
        f.presenter.setModalPromos({promo("O1", true), promo("R1", false, "file:///etc/passwd")});
        f.presenter.start(QStringLiteral("2.3.0"), QString(), false);
        f.clock->advance(2s);
        EXPECT_TRUE(f.presenter.modalPromo().isEmpty()); // the database is not open yet
        f.store.open();
        if (sessions < 2) {
            EXPECT_TRUE(f.presenter.modalPromo().isEmpty());
            EXPECT_EQ(f.promos.writes, 0);
            continue;
        }
        EXPECT_EQ(f.presenter.modalPromo()["id"].toString(), "O1");
        EXPECT_EQ(f.presenter.modalPromo()["title"].toString(), "<b>Season</b>"); // shown as plain text
        // Recorded before the user closes it.
        EXPECT_EQ(f.promos.history.shownOneTime, std::vector<std::string>{"O1"});
        f.presenter.dismissModalPromo();
        EXPECT_TRUE(f.presenter.modalPromo().isEmpty());
        f.clock->advance(10s); // one per start
        // Still one write: neither closing the promotion nor ten more seconds brought up the
        // second one in the list.
        EXPECT_EQ(f.promos.writes, 1);
    }
}

// The list comes with the content loads 3 s after start plus the network's
// time, later than the 2 s offer: whichever of the three comes last makes
// the offer, once.
TEST(HomeMenuPresenter, ThePromotionWaitsForTheLastOfTheTimeTheDatabaseAndTheList) {
    enum class Event { time, database, list };
    const struct {
        const char* name;
        std::vector<Event> order;
    } cases[] = {
        {"list last, as at a real start", {Event::time, Event::database, Event::list}},
        {"database last", {Event::list, Event::time, Event::database}},
        {"time last", {Event::database, Event::list, Event::time}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HomeMenuFixture f;
        // Two sessions satisfy the session count, so the three events are all that the offer can
        // be waiting for.
        f.store.sessions = {session(GameId::forzaMotorsport, 10), session(GameId::forzaMotorsport, 5)};
        f.presenter.start(QStringLiteral("2.3.0"), QString(), false);
        for (std::size_t i = 0; i < c.order.size(); ++i) {
            // Checked ahead of each event, the third included, so an offer made after one or two
            // of them fails here.
            EXPECT_TRUE(f.presenter.modalPromo().isEmpty()) << "before event " << i;
            switch (c.order[i]) {
            case Event::time:
                f.clock->advance(2s);
                break;
            case Event::database:
                f.store.open();
                break;
            case Event::list:
                f.presenter.setModalPromos({promo("O1", true)});
                break;
            }
        }
        EXPECT_EQ(f.presenter.modalPromo()["id"].toString(), "O1");
        // A list that arrives again (a refresh) offers nothing more.
        f.presenter.dismissModalPromo();
        // Another id than the one shown, so the history can't be what holds it back; this start
        // has already had its offer.
        f.presenter.setModalPromos({promo("O2", true)});
        EXPECT_TRUE(f.presenter.modalPromo().isEmpty());
        EXPECT_EQ(f.promos.writes, 1);
    }
}

TEST(HomeMenuPresenter, NoPromotionWithoutTheListOrAfterClose) {
    HomeMenuFixture f;
    f.store.sessions = {session(GameId::forzaMotorsport, 10), session(GameId::forzaMotorsport, 5)};
    f.store.open();
    f.presenter.start(QStringLiteral("2.3.0"), QString(), false);
    // Well past the 2 s of the offer with the database open, which leaves the list as the one
    // thing lacking.
    f.clock->advance(10s);
    EXPECT_TRUE(f.presenter.modalPromo().isEmpty()); // the list never came
    f.presenter.close();
    // The list now completes the conditions, but the presenter is closed and must neither show nor
    // record anything.
    f.presenter.setModalPromos({promo("O1", true)});
    EXPECT_TRUE(f.presenter.modalPromo().isEmpty());
    EXPECT_EQ(f.promos.writes, 0);
}

TEST(HomeMenuPresenter, APromotionLinkThatIsNotWebIsDropped) {
    HomeMenuFixture f;
    f.store.sessions = {session(GameId::forzaMotorsport, 10), session(GameId::forzaMotorsport, 5)};
    f.store.open();
    f.presenter.setModalPromos({promo("R1", false, "file:///etc/passwd")});
    f.presenter.start(QStringLiteral("2.3.0"), QString(), false);
    f.clock->advance(2s);
    EXPECT_EQ(f.presenter.modalPromo()["id"].toString(), "R1");
    // The promotion itself is still offered; just its link is emptied.
    EXPECT_EQ(f.presenter.modalPromo()["url"].toString(), "");
}

TEST(SettingsMenuPresenter, EntriesOpenTheirPages) {
    std::vector<QUrl> opened;
    int editing = 0;
    // The first argument is false, which gives the full set of 13 entries and no footer. The test
    // below passes true and gets nine entries and the footer.
    SettingsMenuPresenter presenter({false, QUrl("https://halvex.example/changelog"),
                                     QUrl("https://chat.example/invite"),
                                     [&](const QUrl& url) { opened.push_back(url); }, [&] { ++editing; }});
    QSignalSpy pages(&presenter, &SettingsMenuPresenter::pageRequested);
    const auto entries = presenter.settingsEntries() + presenter.contactEntries();
    ASSERT_EQ(entries.size(), 13);
    // Activating every entry once has to account for all 13: ten pages, two links and one call for
    // editing.
    for (const auto& entry : entries) {
        presenter.activate(entry.toMap()["entry"].toInt());
    }
    QStringList names;
    for (const auto& call : pages) {
        names << call.at(0).toString();
    }
    EXPECT_EQ(names, (QStringList{"ConnectionSettings", "PreferencesSettings", "InputBindingSettings",
                                  "OverlayPreferences", "ShiftLightsSettings", "SyncStatusWidget",
                                  "BackupMenu", "ManageAccount", "SuggestFeature", "ReportBug"}));
    EXPECT_EQ(editing, 1); // no page opens for it
    EXPECT_EQ(opened, (std::vector<QUrl>{QUrl("https://halvex.example/changelog"),
                                         QUrl("https://chat.example/invite")}));
    EXPECT_FALSE(presenter.showFooter());
}

TEST(SettingsMenuPresenter, TheChipFollowsTheGameAndTheTelemetry) {
    // No links or callbacks are given, which is enough here because no entry is activated.
    SettingsMenuPresenter presenter({true, {}, {}, {}, {}});
    EXPECT_TRUE(presenter.showFooter());
    EXPECT_EQ(presenter.settingsEntries().size(), 6);
    EXPECT_EQ(presenter.contactEntries().size(), 3);
    // With a port the chip shows the number itself and reports it as untranslated, so the view
    // doesn't look it up as a text key. With port 0, as in the next call, it shows a key for the
    // connection state.
    presenter.setActiveGame(QStringLiteral("f125"), 20777);
    EXPECT_EQ(presenter.chipText(), "20777");
    EXPECT_FALSE(presenter.chipTranslated());
    presenter.setActiveGame(QStringLiteral("lmu"), 0);
    EXPECT_EQ(presenter.chipText(), "connectionSettingsDisconnected");
    // Set up after the game changes, so it counts the signal of the telemetry alone.
    QSignalSpy chip(&presenter, &SettingsMenuPresenter::chipChanged);
    presenter.setTelemetryReceiving(true);
    EXPECT_EQ(chip.count(), 1);
    EXPECT_EQ(presenter.chipText(), "connectionSettingsConnected");
    // With the last argument false the build number is left out of the footer.
    presenter.setPackageInfo(QStringLiteral("2.3.0"), QStringLiteral("412"), false);
    EXPECT_EQ(presenter.footerText(), "Version 2.3.0");
}

// The game follows from the code alone. The selector index depends on the beta flag too: code
// 2'000'001 is at index 2 for a beta tester and at -1 otherwise, as the selector then offers two
// games.
TEST(PickACarPresenter, OpensOnTheCurrentCodesGame) {
    const struct {
        qint64 code;
        bool beta;
        GameId game;
        int selectorIndex;
    } cases[] = {
        {0, false, GameId::forzaMotorsport, 0},
        {1'000'005, false, GameId::projectMotorRacing, 1},
        {2'000'001, true, GameId::lmu, 2},
        {2'000'001, false, GameId::lmu, -1}, // not offered: the list still shows its cars
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        PickACarPresenter presenter(c.code, c.beta);
        EXPECT_EQ(presenter.selectedGame(), static_cast<int>(c.game));
        EXPECT_EQ(presenter.selectedGameIndex(), c.selectorIndex);
        EXPECT_EQ(presenter.games().size(), c.beta ? 3 : 2);
        // Exactly one row must be checked, and it must be the current code, even for a game that
        // the selector doesn't offer.
        int checked = 0;
        for (const auto& row : presenter.rows()) {
            const auto map = row.toMap();
            if (map["checked"].toBool()) {
                ++checked;
                EXPECT_EQ(map["code"].toLongLong(), c.code);
            }
        }
        EXPECT_EQ(checked, 1);
    }
}

TEST(PickACarPresenter, SearchGameSwitchAndPick) {
    PickACarPresenter presenter(0, false);
    // Taken before any search, as the measure for the filtered list below.
    const auto all = presenter.rows().size();
    presenter.setSearchText(QStringLiteral("  GT3 "));
    EXPECT_LT(presenter.rows().size(), all);
    // The general row stays at the top of the filtered list, so it can be picked during a search
    // as well.
    EXPECT_TRUE(presenter.rows().front().toMap()["general"].toBool());
    presenter.selectGame(static_cast<int>(GameId::projectMotorRacing));
    // Switching the game clears the search; otherwise the new game's list would open filtered by
    // the old text.
    EXPECT_EQ(presenter.searchText(), "");
    EXPECT_GT(presenter.rows().size(), 1);
    QSignalSpy picked(&presenter, &PickACarPresenter::picked);
    // Picking emits the code as it was given, for the caller to act on.
    presenter.pick(1'000'005);
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.at(0).at(0).toLongLong(), 1'000'005);
}

} // namespace
} // namespace halvex::app
