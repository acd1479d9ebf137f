// One session insights page over the real analysis runner and a race driven
// round Spa behind a plain store: nothing to act on until the analysis has
// answered, then the header, the laps table's rows with the pit lap's badge
// and the actions; the header's date in English; and the screen object that
// makes the pages and shows a named session over the window.

#include "app/analysis/analysis_runner.h"
#include "app/navigation/snackbar_host.h"
#include "app/session_insights/session_insights_page.h"
#include "app/session_insights/session_insights_screen.h"
#include "manual_clock.h"
#include "support/driven_laps.h"
#include "support/recording_crash_reporter.h"
#include "support/settings_in_folder.h"
#include "support/temp_folder.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QSignalSpy>
#include <QTime>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

// An upper limit, not a delay: the wait ends as soon as the analysis signals, so just a hung job
// costs the full 20 seconds.
constexpr int kWaitMs = 20000;

// Answers from its own copy of the race, with the packets left in the laps, so reading shares no
// members with the store the test is using.
class RaceReader final : public SessionInsightsReader {
public:
    explicit RaceReader(halvex::testing::ForzaRace race)
        : race_(std::move(race)) {}
    std::optional<model::FMSession> session(const model::ObjectId& id) override {
        return race_.session.id == id ? std::optional(race_.session) : std::nullopt;
    }
    std::optional<model::FMLap> lapWithPackets(const model::ObjectId& id) override {
        for (const auto& lap : race_.laps) {
            if (lap.id == id) {
                return lap;
            }
        }
        return std::nullopt;
    }

private:
    halvex::testing::ForzaRace race_;
};

// Keeps two views of one race: readers get the full laps, while storedLap() gives laps without
// packets. A type set here changes the second view alone, so a reader opened later would still see
// the lap untyped.
class RaceStore final : public SessionInsightsStore {
public:
    explicit RaceStore(halvex::testing::ForzaRace race)
        : race_(std::move(race)) {
        for (const auto& lap : race_.laps) {
            auto bare = lap;
            // Empties the packets, so code that wrongly takes its samples from the stored lap
            // finds none.
            bare.data = model::PacketList{};
            stored_.emplace(lap.id.toHex(), bare);
        }
    }
    OpenReader readerOpener() override {
        // The copy taken here belongs to the opener, which can then be run on another thread or
        // after the store is gone.
        return [race = race_] {
            return std::unique_ptr<SessionInsightsReader>(std::make_unique<RaceReader>(race));
        };
    }
    std::optional<model::FMLap> storedLap(const model::ObjectId& id) override {
        const auto found = stored_.find(id.toHex());
        return found != stored_.end() ? std::optional(found->second) : std::nullopt;
    }
    void setLapType(const model::FMLap& lap, model::LapType type) override {
        // at() throws std::out_of_range for a lap the store does not hold, so a write for an
        // unknown lap cannot pass unnoticed.
        stored_.at(lap.id.toHex()).setLapType(type);
    }

private:
    halvex::testing::ForzaRace race_;
    std::map<std::string, model::FMLap> stored_;
};

class NoClipboard final : public Clipboard {
public:
    void setText(const QString&) override {}
};

class SessionInsightsPageTest : public ::testing::Test {
protected:
    // The pages point at the runner, the store and the snackbars, so they go first. The runner is
    // closed next, while the store still exists; left to the members' own order, the store would
    // be destroyed before the runner.
    ~SessionInsightsPageTest() override {
        pages.clear();
        runner.close();
    }

    // The pages share the fixture's runner, store and clock. The export just counts and drops its
    // done callback, so an export started here does not finish and its page stays in the exporting
    // state.
    std::unique_ptr<SessionInsightsPage> makePage(SessionInsightsEntry entry) {
        return std::make_unique<SessionInsightsPage>(
            SessionInsightsPage::Dependencies{
                .insights = {.runner = &runner, .store = &store, .clock = clock, .reporter = reporter},
                .cards = {.settings = &settings, .clipboard = &clipboard, .clock = clock},
                .actions = {.exportSession = [this](std::vector<model::FMLap>, const model::FMSession&,
                                                    CsvExportService::Done) { ++exports; },
                            .snackbars = &snackbars,
                            .reporter = reporter},
                .restrictedImport = [this](const model::FMSession&) { return imported; },
                .texts =
                    [](std::string_view key, std::initializer_list<model::TextParam>) {
                        // Only the pit badge gets a real word, so that the test can see it turned
                        // into capitals; other keys come back as they are.
                        return key == "lapInsightsPitstop" ? std::string("Pitstop") : std::string(key);
                    },
                .locale = QLocale(QLocale::English)},
            entry);
    }

    // The vector holds pointers, so the returned reference stays good when another page is opened
    // and the vector grows.
    SessionInsightsPage& open(bool modal = true) {
        pages.push_back(makePage({.sessionId = race.session.id, .modal = modal}));
        return *pages.back();
    }

    // Waits for the job and then advances one frame, because the page shows its result on a frame
    // of the manual clock, which moves when told to. The spy is connected before answered() is
    // asked, so no signal falls in between. False means the wait ran out.
    bool answered(SessionInsightsPage& page) {
        QSignalSpy analysed(page.insights(), &SessionInsightsPresenter::analysed);
        if (!page.insights()->answered() && !analysed.wait(kWaitMs)) {
            return false;
        }
        clock->advance(SessionInsightsPresenter::kFrame);
        return true;
    }

    // Six laps round Spa with a stop on lap 3 (lap 4 its out lap).
    halvex::testing::ForzaRace race = halvex::testing::forzaRaceAtSpa(
        {.laps = 6, .pitLap = 3, .startPosition = 4, .positions = {4, 3, 6, 5, 4, 2}, .samplesPerLap = 1200});
    AnalysisRunner runner;
    // Built from race, which must therefore be declared above it.
    RaceStore store{race};
    test_support::TempFolder folder;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    model::SharedPreferences settings{test_support::settingsInFolder(folder.path(), reporter)};
    std::shared_ptr<testing::ManualClock> clock = std::make_shared<testing::ManualClock>();
    SnackbarHost snackbars{clock, model::keyAsText()};
    NoClipboard clipboard;
    // Read through the callback when a page asks, so a test has to set it before the page needs
    // it.
    bool imported = false;
    int exports = 0;
    std::vector<std::unique_ptr<SessionInsightsPage>> pages;
};

TEST_F(SessionInsightsPageTest, NothingToActOnUntilTheAnalysisAnswersThenTheHeaderAndTable) {
    imported = true;
    auto& page = open();
    EXPECT_TRUE(page.modal());
    EXPECT_FALSE(page.ready());
    EXPECT_FALSE(page.actions()->enabled());
    // Pressed too early on purpose: the count must stay 0, so the press is dropped and not kept
    // until the analysis is there.
    page.actions()->exportSessionCsv();
    EXPECT_FALSE(page.actions()->beginCapture());
    EXPECT_EQ(exports, 0);
    EXPECT_TRUE(page.lapRows().isEmpty());

    ASSERT_TRUE(answered(page));
    ASSERT_TRUE(page.insights()->shown());
    EXPECT_TRUE(page.ready());
    EXPECT_TRUE(page.actions()->enabled());
    EXPECT_TRUE(page.imported());
    EXPECT_EQ(page.trackOrdinal(), static_cast<int>(race.session.trackOrdinal));
    EXPECT_FALSE(page.dateText().isEmpty());
    clock->advance(SessionCardsPresenter::kFrame); // the cards publish on the next frame
    EXPECT_FALSE(page.cards()->cards().isEmpty());

    const auto rows = page.lapRows();
    ASSERT_EQ(rows.size(), 6);
    // Rows come in lap order from index 0, so index 2 is lap 3, the one with the stop.
    const auto pit = rows[2].toMap();
    EXPECT_EQ(pit.value("lap").toString(), "3");
    // The text given for the key is Pitstop, so the capitals are added by the page.
    EXPECT_EQ(pit.value("badge").toString(), "PITSTOP");
    EXPECT_EQ(pit.value("badgeColor").toString(), "#fff5a40d");
    EXPECT_EQ(rows[0].toMap().value("badge").toString(), "") << "an untyped lap has no badge";
    // Compared with the presenter's own state and not with a written number, so the row and the
    // analysis cannot drift apart.
    EXPECT_EQ(rows[5].toMap().value("position").toString(),
              "#" + QString::number(page.insights()->state()->finishPosition));
    int purple = 0;
    for (const auto& row : rows) {
        purple += row.toMap().value("bestTime").toBool() ? 1 : 0;
    }
    // At least one and not exactly one, which leaves room for laps with equal times.
    EXPECT_GE(purple, 1) << "the best lap is marked";

    // The same press that was dropped before the analysis now goes through, taking the count from
    // 0 to 1.
    page.actions()->exportSessionCsv();
    EXPECT_EQ(exports, 1);
}

TEST_F(SessionInsightsPageTest, TheDateReadsInTheDevicesLocale) {
    const QDateTime local(QDate(2025, 3, 5), QTime(14, 30));
    // Afternoon hours turn over, 14:30 to 02:30 PM, and a morning hour keeps its leading zero,
    // 9:05 to 09:05 AM. The locale is passed in, so the machine's own settings do not matter.
    EXPECT_EQ(SessionInsightsPage::dateText(local, QLocale(QLocale::English)), "05 March 2025 - 02:30 PM");
    EXPECT_EQ(
        SessionInsightsPage::dateText(QDateTime(QDate(2025, 3, 5), QTime(9, 5)), QLocale(QLocale::English)),
        "05 March 2025 - 09:05 AM");
}

TEST_F(SessionInsightsPageTest, TheScreenMakesPagesAndShowsANamedSessionOverTheWindow) {
    std::vector<std::string> asked;
    SessionInsightsScreen screen({.makePage = [this](SessionInsightsEntry entry) { return makePage(entry); },
                                  .openModal =
                                      [&](const std::string& route) {
                                          asked.push_back(route);
                                          return true;
                                      }});
    const auto id = QString::fromStdString(race.session.id.toHex());
    EXPECT_TRUE(screen.openSessionInsights(id));
    EXPECT_EQ(asked, std::vector<std::string>{"sessionInsights"});
    // The route says just which screen to open; the session travels beside it through
    // modalSession(), which is handed to newPage() further down.
    EXPECT_EQ(screen.modalSession(), id);
    // A text that is no id is refused before the route is asked for, so the list of routes stays
    // at one.
    EXPECT_FALSE(screen.openSessionInsights(QStringLiteral("not-an-id")));
    EXPECT_EQ(asked.size(), 1U);

    {
        // The owner lives in this inner block, so it is gone before the screen is closed. The test
        // does not delete the pages itself, and a call without an owner is answered with null.
        QObject owner;
        auto* page = qobject_cast<SessionInsightsPage*>(screen.newPage(&owner, screen.modalSession(), true));
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->modal());
        EXPECT_EQ(page->insights()->entry().sessionId, race.session.id);
        // The same session as a pushed page: the last argument alone decides whether the page is
        // modal.
        auto* pushed = qobject_cast<SessionInsightsPage*>(screen.newPage(&owner, id, false));
        ASSERT_NE(pushed, nullptr);
        EXPECT_FALSE(pushed->modal());
        EXPECT_EQ(screen.newPage(&owner, QStringLiteral("zz"), false), nullptr);
        EXPECT_EQ(screen.newPage(nullptr, id, false), nullptr);
    }
    screen.close();
    QObject owner;
    // The owner is new and the id is valid, so closing the screen is the one reason left for the
    // null.
    EXPECT_EQ(screen.newPage(&owner, id, false), nullptr);
    EXPECT_FALSE(screen.openSessionInsights(id));
}

} // namespace
} // namespace halvex::app
