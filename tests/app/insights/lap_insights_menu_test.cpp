// The lap insights actions menu over real store services on a temporary
// database: which items show when (its table of cases), the tag item that
// follows the stored type, the lap picker offered the session's laps, a
// deletion undone leaving the database as it was, a deletion refused with
// its error, and the upload's snackbars: the live progress, the known
// refusals in their own texts, any other failure in a general one with its
// detail to the crash reporter only.

#include "app/insights/lap_insights_menu_presenter.h"
#include "manual_clock.h"
#include "sessions/sessions_screens_fixture.h"

#include <stdexcept>

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace testing;

// A community service the test answers.
class FakeCommunity final : public CommunityLapPort {
public:
    bool available() const override { return up; }
    // Keeps both callbacks and answers nothing, so the test decides when progress and outcome
    // arrive. A second upload replaces the callbacks of the first.
    void uploadLap(const FMLap& lap, const FMSession&,
                   std::function<void(double, const std::string&)> progress,
                   std::function<void(CommunityUploadOutcome)> done) override {
        uploaded.push_back(lap.id);
        progress_ = std::move(progress);
        done_ = std::move(done);
    }
    void openCommunityLaps(const FMLap& lap, GameId game, std::int64_t track) override {
        opened.push_back({lap.id, game, track});
    }

    // Needs an earlier uploadLap(): calling an empty std::function throws std::bad_function_call.
    // The same holds for finish().
    void progress(double value, const std::string& key) { progress_(value, key); }
    void finish(CommunityUploadOutcome outcome) { done_(std::move(outcome)); }

    struct Opened {
        model::ObjectId lap;
        GameId game;
        std::int64_t track;
    };
    // False stands for a service that exists but is not available, a different case from the null
    // port the first test also tries.
    bool up = true;
    std::vector<model::ObjectId> uploaded;
    std::vector<Opened> opened;

private:
    std::function<void(double, const std::string&)> progress_;
    std::function<void(CommunityUploadOutcome)> done_;
};

// Records what the menu offers and shows nothing. In each entry, first is the list of laps to
// choose from and second is the lap the menu was opened for.
class FakePicker final : public LapPickerOpener {
public:
    void offerLaps(std::vector<FMLap> laps, FMLap current) override {
        offered.emplace_back(std::move(laps), std::move(current));
    }
    std::vector<std::pair<std::vector<FMLap>, FMLap>> offered;
};

// The texts the snackbars fill in; other keys read as themselves.
std::string menuTexts(std::string_view key, std::initializer_list<model::TextParam> params) {
    // The transparent std::less<> lets find() take the string_view key without building a
    // std::string for it.
    static const std::map<std::string, std::string, std::less<>> table{
        {"generalError", "Error"},
        {"generalSuccess", "Success"},
        {"lapInsightsShareError", "Failed to upload lap: @error"},
        {"cloudShareDuplicateLap", "This lap has already been uploaded to the community."},
        {"cloudShareUnknownError", "Something went wrong. Please try again later."},
        {"lapInsightsDeleteFailed", "The lap could not be deleted."},
    };
    const auto found = table.find(key);
    std::string text = found != table.end() ? found->second : std::string(key);
    for (const auto& param : params) {
        const std::string placeholder = "@" + std::string(param.name);
        // Only the first occurrence of a placeholder is filled, and a parameter the text does not
        // mention is ignored. With error = "x", "Failed to upload lap: @error" becomes "Failed to
        // upload lap: x".
        if (const auto at = text.find(placeholder); at != std::string::npos) {
            text.replace(at, placeholder.size(), param.value);
        }
    }
    return text;
}

class LapInsightsMenuTest : public ::testing::Test, public SessionsScreensFixture {
protected:
    // An empty count stands for a menu opened without a lap list. Unless a lap is given, the menu
    // is for laps[1], the middle one of the three stored.
    std::unique_ptr<LapInsightsMenuPresenter> makeMenu(std::optional<int> count, bool recording = false,
                                                       std::optional<FMLap> lap = std::nullopt) {
        // The community and the picker are passed as functions that look at the fixture when
        // called, so a test can change or drop the fake without touching this code.
        return std::make_unique<LapInsightsMenuPresenter>(
            LapInsightsMenuPresenter::Dependencies{.services = access(),
                                                   .texts = menuTexts,
                                                   .reporter = harness.reporter,
                                                   .snackbars = &host,
                                                   .transfers = {},
                                                   .community = [this] { return community.get(); },
                                                   .lapPicker = [this] { return &picker; }},
            LapInsightsMenuPresenter::Input{.lap = lap.value_or(laps[1]),
                                            .session = session,
                                            .sessionLaps = laps,
                                            .sessionLapCount = count,
                                            .isRecording = recording});
    }

    static std::vector<QString> list(std::initializer_list<const char*> actions) {
        std::vector<QString> out;
        for (const char* action : actions) {
            out.push_back(QString::fromLatin1(action));
        }
        return out;
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    // Must stay below clock, which its initialiser reads: members are built in the order they are
    // declared.
    SnackbarHost host{clock, menuTexts};
    // Held by pointer so that a test can reset it and make the menu see a null port.
    std::unique_ptr<FakeCommunity> community = std::make_unique<FakeCommunity>();
    FakePicker picker;
    // A race of three stored laps (the harness is started by the base).
    FMSession session = storeSession(db(), makeSession("u1", kDay - 1h, GameId::forzaMotorsport), 3);
    // Read back from the database by the id of the session stored just above, so it has to be
    // declared after session.
    std::vector<FMLap> laps = db().lapsOfSession(session.id, store::Packets::skip);
};

TEST_F(LapInsightsMenuTest, ItsItemsFollowTheTableOfCases) {
    // The full menu in its display order; the other cases are this list with items taken out.
    const auto all =
        list({"share", "compareCommunity", "tag", "export", "compareLap", "compareSession", "delete"});
    // The expected items depend on the lap count, the recording flag and the community's state
    // together. With a count of 1, compareLap goes and compareSession stays; with no count, delete
    // goes as well.
    const struct {
        const char* label;
        std::optional<int> count;
        bool recording;
        bool communityUp;
        std::vector<QString> actions;
    } cases[] = {
        {"opened during a recording", 3, true, true, {}},
        {"from a lap list of 2 laps or more", 2, false, true, all},
        {"from a lap list of 1 lap", 1, false, true,
         list({"share", "compareCommunity", "tag", "export", "compareSession", "delete"})},
        {"from the recording page, no list", std::nullopt, false, true,
         list({"share", "compareCommunity", "tag", "export"})},
        {"no community service", 3, false, false,
         list({"tag", "export", "compareLap", "compareSession", "delete"})},
    };
    for (const auto& c : cases) {
        // Adds the case's label to a failure message, since the cases all fail at the same line.
        SCOPED_TRACE(c.label);
        community->up = c.communityUp;
        EXPECT_EQ(makeMenu(c.count, c.recording)->actions(), c.actions);
    }

    // The null port (no community screen registered) hides the two as well.
    community.reset();
    EXPECT_EQ(makeMenu(2)->actions(), list({"tag", "export", "compareLap", "compareSession", "delete"}));
}

TEST_F(LapInsightsMenuTest, ALapOfAnotherUsersImportedSessionCannotBeShared) {
    // The fixture's own session belongs to "u1"; this one is stored for "u2", and that is what
    // takes the sharing items away.
    auto other = makeSession("u2", kDay - 2h, GameId::forzaMotorsport);
    other = storeSession(db(), other, 2);
    const auto imported = db().lapsOfSession(other.id, store::Packets::skip);
    auto menu = std::make_unique<LapInsightsMenuPresenter>(
        LapInsightsMenuPresenter::Dependencies{.services = access(),
                                               .texts = menuTexts,
                                               .reporter = harness.reporter,
                                               .snackbars = &host,
                                               .community = [this] { return community.get(); }},
        LapInsightsMenuPresenter::Input{
            .lap = imported[0], .session = other, .sessionLaps = imported, .sessionLapCount = 2});
    // Both community items are missing although the service is up. The count of 2 keeps compareLap
    // in the list.
    EXPECT_EQ(menu->actions(), list({"tag", "export", "compareLap", "compareSession", "delete"}));
    // A stale menu's choice of an item not offered does nothing.
    menu->choose("share");
    EXPECT_TRUE(community->uploaded.empty());
}

TEST_F(LapInsightsMenuTest, TheTagItemFollowsTheStoredType) {
    auto menu = makeMenu(3);
    QSignalSpy tag(menu.get(), &LapInsightsMenuPresenter::tagRequested);
    // Index 2 is the tag item, after share and compareCommunity. The number holds only while the
    // community is up.
    EXPECT_EQ(menu->items()[2].toMap().value("labelKey").toString(), "lapInsightsTagLap");
    menu->choose("tag");
    ASSERT_EQ(tag.count(), 1);
    EXPECT_EQ(tag[0][0].toString().toStdString(), laps[1].id.toHex());

    // The picker writes the type while the screen is open.
    auto typed = laps[1];
    typed.setLapType(model::LapType::outlap);
    // The menu made before this write must show the new label, so it has to take the type from the
    // store and not from the lap it was given.
    db().write([&](store::Writer& w) { w.put(typed); });
    EXPECT_EQ(menu->items()[2].toMap().value("labelKey").toString(), "lapInsightsEditTag");
}

TEST_F(LapInsightsMenuTest, TheComparisonsGoThroughThePickerAndTheSessionsList) {
    auto menu = makeMenu(3);
    QSignalSpy route(menu.get(), &LapInsightsMenuPresenter::routeRequested);
    QSignalSpy sessions(menu.get(), &LapInsightsMenuPresenter::compareSessionsRequested);
    menu->choose("compareLap");
    ASSERT_EQ(picker.offered.size(), 1u);
    EXPECT_EQ(picker.offered[0].first.size(), laps.size());
    EXPECT_EQ(picker.offered[0].second.id, laps[1].id);
    // Linked to the session: the picker reads its game and type.
    for (const auto& offered : picker.offered[0].first) {
        ASSERT_TRUE(offered.session && offered.session->session);
        EXPECT_EQ(offered.gameId(), GameId::forzaMotorsport);
    }
    EXPECT_EQ(picker.offered[0].second.gameId(), GameId::forzaMotorsport);
    // The laps go to the picker, and the screen is asked to open the picker's route by a signal.
    ASSERT_EQ(route.count(), 1);
    EXPECT_EQ(route[0][0].toString(), "lapsToCompare");

    menu->choose("compareSession");
    ASSERT_EQ(sessions.count(), 1);
    // The signal carries two ids as hex text, the session first and the lap second.
    EXPECT_EQ(sessions[0][0].toString().toStdString(), session.id.toHex());
    EXPECT_EQ(sessions[0][1].toString().toStdString(), laps[1].id.toHex());

    menu->choose("compareCommunity");
    // This choice goes straight to the community port with the session's game and track, and not
    // through a signal.
    ASSERT_EQ(community->opened.size(), 1u);
    EXPECT_EQ(community->opened[0].game, GameId::forzaMotorsport);
    EXPECT_EQ(community->opened[0].track, session.trackOrdinal);
}

TEST_F(LapInsightsMenuTest, ADeletionUndoneLeavesTheDatabaseAsItWas) {
    // A dump of the whole database, so the comparison after the undo also catches leftovers
    // outside the lap's own data.
    const auto before = library::testing::dumpDatabase(harness.databasePath());
    auto menu = makeMenu(3);
    QSignalSpy closing(menu.get(), &LapInsightsMenuPresenter::closeRequested);
    menu->choose("delete");
    // The screen is asked to close as soon as the deletion is pending, before anything is written.
    EXPECT_EQ(closing.count(), 1);
    // Pending: hidden, offered for undo, not yet written.
    EXPECT_TRUE(services().deletions().isLapPendingDeletion(laps[1].id.toHex()));
    ASSERT_EQ(harness.screens.snackbars.size(), 1u);
    EXPECT_EQ(harness.screens.snackbars[0].messageKey, "snackbarLapDeleted");
    // The undo goes by the key carried in the snackbar, as a press on its button would need.
    services().undo().undo(harness.screens.snackbars[0].undoKey);
    settle();
    // Runs past the undo window to show that the deletion was dropped and not merely put off. The
    // second half uses the same 10 s to show that one left alone is carried out.
    harness.clock.advance(std::chrono::seconds(10));
    settle();
    EXPECT_FALSE(services().deletions().isLapPendingDeletion(laps[1].id.toHex()));
    EXPECT_EQ(library::testing::dumpDatabase(harness.databasePath()), before);

    // Not undone: the lap goes once the window has passed.
    auto again = makeMenu(3);
    again->choose("delete");
    harness.clock.advance(std::chrono::seconds(10));
    settle();
    EXPECT_FALSE(db().lap(laps[1].id, store::Packets::skip).has_value());
    // Three laps were stored and one is gone, so the deletion took just the chosen lap.
    EXPECT_EQ(db().lapsOfSession(session.id, store::Packets::skip).size(), 2u);
}

TEST_F(LapInsightsMenuTest, ADeletionThatCannotStartShowsAnErrorAndTheScreenStays) {
    // Makes the lap's own session the one being recorded, and with that the deletion is refused.
    harness.recording.session = session;
    harness.recording.active = true;
    auto menu = makeMenu(3);
    QSignalSpy closing(menu.get(), &LapInsightsMenuPresenter::closeRequested);
    menu->choose("delete");
    // The refusal must come before the close request, or the screen would go and leave the lap in
    // place.
    EXPECT_EQ(closing.count(), 0);
    ASSERT_TRUE(host.showing());
    EXPECT_EQ(host.title(), "Error");
    EXPECT_EQ(host.message(), "The lap could not be deleted.");
    EXPECT_EQ(host.tone(), "error");
    EXPECT_TRUE(db().lap(laps[1].id, store::Packets::skip).has_value());
}

TEST_F(LapInsightsMenuTest, TheUploadShowsItsProgressThenTheKnownRefusalInItsOwnText) {
    auto menu = makeMenu(3);
    menu->choose("share");
    ASSERT_EQ(community->uploaded.size(), 1u);
    ASSERT_TRUE(host.showing());
    EXPECT_TRUE(host.atTop());
    EXPECT_TRUE(host.dismissible());
    auto* progress = qobject_cast<SnackbarProgress*>(host.progress());
    // qobject_cast gives null for any other type, so this has to stop the test before the pointer
    // is used. The pointer is good only while the progress snackbar shows; after finish() the host
    // has no progress.
    ASSERT_NE(progress, nullptr);
    community->progress(0.5, "cloudShareUploading");
    EXPECT_DOUBLE_EQ(progress->value(), 0.5);
    EXPECT_EQ(progress->statusKey(), "cloudShareUploading");

    // The outcome may come after the screen has gone.
    menu.reset();
    // The menu is already destroyed, so the outcome callback must not depend on it to show the
    // result.
    community->finish({.result = CommunityUploadOutcome::Result::duplicateLap, .error = {}});
    ASSERT_TRUE(host.showing());
    EXPECT_EQ(host.progress(), nullptr);
    EXPECT_EQ(host.title(), "Error");
    // Two texts in one: the refusal's own text is looked up first and then put in place of @error
    // in the share error.
    EXPECT_EQ(host.message(), "Failed to upload lap: This lap has already been uploaded to the community.");
    EXPECT_EQ(host.tone(), "error");
    // A known refusal is an expected answer, so nothing goes to the crash reporter; the next test
    // shows the opposite case.
    EXPECT_TRUE(harness.reporter->exceptions().empty());
    // The outcome's snackbar goes by itself after this time, measured on the clock the host was
    // built with.
    clock->advance(LapInsightsMenuPresenter::kOutcomeSnackbar);
    EXPECT_FALSE(host.showing());
}

TEST_F(LapInsightsMenuTest, AnyOtherUploadFailureShowsTheGeneralTextAndOnlyTheReporterHearsItsDetail) {
    auto menu = makeMenu(3);
    menu->choose("share");
    // The exception carries the detail. The checks below want it in the reporter exactly once and
    // nowhere in the message.
    community->finish({.result = CommunityUploadOutcome::Result::other,
                       .error = std::make_exception_ptr(
                           std::runtime_error("storage: 403 at /buckets/community_laps/u1/lap.bin"))});
    EXPECT_EQ(host.message(), "Failed to upload lap: Something went wrong. Please try again later.");
    EXPECT_FALSE(host.message().contains("403"));
    EXPECT_EQ(harness.reporter->exceptions().size(), 1u);

    // The same menu can start a new upload once the first has ended, and its callbacks replace the
    // old ones in the fake.
    menu->choose("share");
    community->finish({.result = CommunityUploadOutcome::Result::uploaded, .error = {}});
    EXPECT_EQ(host.title(), "Error"); // the failure's snackbar first
    // Snackbars queue: the success appears only when the failure's time has run out.
    clock->advance(LapInsightsMenuPresenter::kOutcomeSnackbar);
    EXPECT_EQ(host.title(), "Success");
    EXPECT_EQ(host.tone(), "success");
}

} // namespace
} // namespace halvex::app
