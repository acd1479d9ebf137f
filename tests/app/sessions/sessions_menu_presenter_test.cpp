// The sessions list over real store services: paging, the five modes, the
// tuning entry's checks, the empty texts, deletions with undo and the
// refusal of the session being recorded, and two lists following one edit.

#include "app/sessions/laps_sub_menu_presenter.h"
#include "app/sessions/sessions_destination.h"
#include "app/sessions/sessions_menu_presenter.h"
#include "manual_clock.h"
#include "sessions_screens_fixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace testing;

class SessionsMenuTest : public ::testing::Test, public SessionsScreensFixture {
protected:
    // The default mode is plain browsing. The list is returned settled, so its first query is
    // already counted in queriesRun().
    std::unique_ptr<SessionsMenuPresenter> makeList(SessionsMenuMode mode = {}) {
        auto list = std::make_unique<SessionsMenuPresenter>(
            SessionsMenuPresenter::Dependencies{
                .services = access(),
                .storeSignals = &storeSignals,
                .texts = englishTexts(),
                .snackbar = [this](Snackbar s) { snackbars.push_back(std::move(s)); },
                .recordingActive = [this] { return harness.recording.active; },
            },
            std::move(mode));
        settle();
        return list;
    }

    // `count` sessions, the newest first, a minute apart.
    std::vector<FMSession> storeMany(int count) {
        std::vector<FMSession> stored;
        for (int i = 0; i < count; ++i) {
            // Session i is i + 1 minutes before kDay, so `stored[i]` is also row i of an
            // unfiltered list. Several tests use the index for both.
            auto s = makeSession("u1", kDay - std::chrono::minutes(i + 1), GameId::forzaMotorsport);
            s.name = "Session " + std::to_string(i);
            // Keeps what storeSession() returns, so tests compare ids with the session as stored.
            stored.push_back(storeSession(db(), s, 1));
        }
        return stored;
    }

    // A session of `game` whose first lap's first packet has `bytes` bytes.
    FMSession storeWithFirstPacket(GameId game, std::size_t bytes) {
        // The lap is made with no packets of its own, so the one appended next is its first. Its
        // bytes are all alike, as only its length matters here.
        auto lap = makeLap("u1", 1, kDay - 1min, 0);
        lap.data.append(model::Bytes(bytes, 1));
        std::vector<FMLap> laps{lap};
        return storeSession(db(), makeSession("u1", kDay - 1min, game), laps);
    }
};

TEST_F(SessionsMenuTest, PagesByFortyOncePerFilledWindowAndASearchStartsAgain) {
    // 95 sessions fill two windows of 40 and part of a third, which covers both a full window and
    // one that is not.
    storeMany(95);
    auto list = makeList();
    EXPECT_EQ(list->sessions().size(), 40u);
    // The title counts every match, not just the 40 rows loaded so far.
    EXPECT_EQ(list->title(), "Sessions (95)");

    // Far from the end: nothing.
    list->scrolled(100, 2000);
    EXPECT_FALSE(list->loading());
    // Within 400 px of the end: one more window, asked once however often the
    // list scrolls before the answer; the rows shown stay (the scroll
    // position with them) and the new ones are added after them.
    QSignalSpy inserted(list->rowsModel(), SIGNAL(rowsInserted(QModelIndex, int, int)));
    QSignalSpy removed(list->rowsModel(), SIGNAL(rowsRemoved(QModelIndex, int, int)));
    // 2000 - 1700 leaves 300 px, inside the 400. The first scroll above was still 1900 px away.
    list->scrolled(1700, 2000);
    EXPECT_TRUE(list->loading());
    // These two arrive while the window is loading. Had each asked again, the limit would stand at
    // 160 and not 80.
    list->scrolled(1900, 2000);
    list->scrolled(2000, 2000);
    settle();
    EXPECT_EQ(list->visibleLimit(), 80u);
    EXPECT_EQ(list->sessions().size(), 80u);
    EXPECT_EQ(list->rowCount(), 80);
    ASSERT_EQ(inserted.count(), 1);
    // The signal's second argument is the first new row: 40 puts the new rows directly after the
    // old ones, 0 to 39.
    EXPECT_EQ(inserted[0][1].toInt(), 40);
    // A list that reset itself would lose the scroll position, even if it ended with the right 80
    // rows.
    EXPECT_EQ(removed.count(), 0);
    // The limit grows to 120, but only 95 sessions match, so this window stays partly empty.
    list->scrolled(3900, 4000);
    settle();
    EXPECT_EQ(list->sessions().size(), 95u);
    // The window was not filled: no growth past the count.
    list->scrolled(4800, 4800);
    settle();
    // At the very end of the list the limit stays at 120: with 95 rows in it there can be no more
    // to fetch.
    EXPECT_EQ(list->visibleLimit(), 120u);

    const auto before = list->queriesRun();
    // The text matches all 95 names, so the 40 rows show the window starting again and not a
    // narrower result. The new text and the smaller limit together must cost one query.
    list->setSearchText("S");
    settle();
    EXPECT_EQ(list->visibleLimit(), 40u);
    EXPECT_EQ(list->sessions().size(), 40u);
    EXPECT_EQ(list->queriesRun(), before + 1);
}

TEST_F(SessionsMenuTest, TheTitleCountsTheSearchedQuery) {
    storeMany(3);
    auto other = makeSession("u1", kDay - 1h, GameId::forzaMotorsport);
    other.name = "Monza night";
    storeSession(db(), other, 1);
    auto list = makeList();
    EXPECT_EQ(list->title(), "Sessions (4)");
    // Lower case finds \"Monza night\", so the search ignores case.
    list->setSearchText("monza");
    settle();
    EXPECT_EQ(list->title(), "Sessions (1)");
    EXPECT_EQ(list->sessions().size(), 1u);
}

TEST_F(SessionsMenuTest, EachModeHasItsTapChipsButtonsTitleAndMenu) {
    const auto reference = storeSession(db(), makeSession("u1", kDay - 2h, GameId::f125, 11, 3), 1);
    // Made with the same values as the reference apart from its time, so it counts as similar and
    // gives the comparison a row to tap.
    storeSession(db(), makeSession("u1", kDay - 1h, GameId::f125, 11, 3), 1);
    const auto lap = db().lapsOfSession(reference.id).front();
    // The modes are built from option maps through the destination and not directly, so the
    // reading of the options is tested too.
    SessionsDestination destination(
        {.services = access(), .storeSignals = &storeSignals, .texts = englishTexts()});
    QObject owner;
    const struct {
        const char* label;
        QVariantMap options;
        SessionTap tap;
        bool chips;
        bool importAndDelete;
        bool countInTitle;
        bool menu;
    } modes[] = {
        {"browse", {}, SessionTap::openLaps, true, true, true, true},
        {"tuning entry", {{"tuningEntry", true}}, SessionTap::openSetup, true, false, true, true},
        {"pick", {{"picksSession", true}}, SessionTap::picked, true, true, true, false},
        {"strategy pick",
         {{"picksSession", true}, {"excludePmr", true}},
         SessionTap::picked,
         true,
         true,
         true,
         false},
        {"similar for a comparison",
         {{"similarTo", QString::fromStdString(reference.id.toHex())},
          {"compareLap", QString::fromStdString(lap.id.toHex())}},
         SessionTap::compare,
         false,
         false,
         false,
         false},
    };
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.label);
        auto* list = qobject_cast<SessionsMenuPresenter*>(destination.newSessionsMenu(&owner, mode.options));
        ASSERT_NE(list, nullptr);
        settle();
        // The tap below needs a row 0, so an empty list must end the test here.
        ASSERT_FALSE(list->sessions().empty());
        EXPECT_EQ(list->showChips(), mode.chips);
        EXPECT_EQ(list->showImportAndDelete(), mode.importAndDelete);
        // The count is the only thing in brackets, so a bracket stands for it without repeating
        // the titles here.
        EXPECT_EQ(list->title().contains('('), mode.countInTitle);
        EXPECT_EQ(list->contextMenuEnabled(), mode.menu);
        // Only the comparison leaves the count out of its title, so this picks that mode out of
        // the table.
        if (!mode.countInTitle) {
            // The similar sessions never hold the reference.
            for (const auto& s : list->sessions()) {
                EXPECT_NE(s.id, reference.id);
            }
        }
        QSignalSpy picked(list, &SessionsMenuPresenter::sessionPicked);
        QSignalSpy closing(list, &SessionsMenuPresenter::closeRequested);
        EXPECT_EQ(list->tapSession(0, 800), mode.tap);
        EXPECT_EQ(picked.count(), mode.tap == SessionTap::picked ? 1 : 0);
        // Picking and comparing end the list's task, so both ask to close. Browsing and the tuning
        // entry keep the list open behind what they open.
        EXPECT_EQ(closing.count(), mode.tap == SessionTap::picked || mode.tap == SessionTap::compare ? 1 : 0);
    }
    destination.close();
}

TEST_F(SessionsMenuTest, TheCompareModeHandsTheTappedSessionsLapsToTheLapPickerBeforeClosing) {
    const auto reference = storeSession(db(), makeSession("u1", kDay - 2h, GameId::f125, 11, 3), 1);
    const auto other = storeSession(db(), makeSession("u1", kDay - 1h, GameId::f125, 11, 3), 3);
    const auto lap = db().lapsOfSession(reference.id).front();
    std::vector<std::pair<std::vector<FMLap>, FMLap>> offered;
    // Both callbacks write to this one log, so it shows which came first; two separate counts
    // could not.
    std::vector<std::string> order;
    SessionsDestination destination({.services = access(),
                                     .storeSignals = &storeSignals,
                                     .texts = englishTexts(),
                                     .offerLapPicker = [&](std::vector<FMLap> laps, const FMLap& compared) {
                                         order.push_back("offered");
                                         offered.emplace_back(std::move(laps), compared);
                                     }});
    QObject owner;
    auto* list = qobject_cast<SessionsMenuPresenter*>(
        destination.newSessionsMenu(&owner, {{"similarTo", QString::fromStdString(reference.id.toHex())},
                                             {"compareLap", QString::fromStdString(lap.id.toHex())}}));
    ASSERT_NE(list, nullptr);
    settle();
    // The reference is left out of its own comparison, so row 0 is the other session.
    ASSERT_EQ(list->sessions().size(), 1u);
    QObject::connect(list, &SessionsMenuPresenter::closeRequested, [&] { order.push_back("closed"); });
    QSignalSpy opened(list, &SessionsMenuPresenter::openRequested);
    EXPECT_EQ(list->tapSession(0, 800), SessionTap::compare);

    ASSERT_EQ(offered.size(), 1u);
    const auto stored = db().lapsOfSession(other.id);
    ASSERT_EQ(offered[0].first.size(), stored.size());
    for (std::size_t i = 0; i < stored.size(); ++i) {
        // The laps must come in the stored order as well as in full, since they are compared place
        // by place.
        EXPECT_EQ(offered[0].first[i].id, stored[i].id);
        // Only the first packet is read later, by the picker; the session
        // comes along for its game and type.
        EXPECT_TRUE(offered[0].first[i].data.empty());
        ASSERT_TRUE(offered[0].first[i].session && offered[0].first[i].session->session);
        EXPECT_EQ(offered[0].first[i].session->session->id, other.id);
    }
    // The compared lap keeps its own session, the reference, and is not given the tapped one's.
    EXPECT_EQ(offered[0].second.id, lap.id);
    ASSERT_TRUE(offered[0].second.session && offered[0].second.session->session);
    EXPECT_EQ(offered[0].second.session->session->id, reference.id);
    // The offer comes before the request to close, so the laps are handed over while the list
    // still stands.
    EXPECT_EQ(order, (std::vector<std::string>{"offered", "closed"}));
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened[0][0].toString(), "lapsToCompare");
    destination.close();
}

TEST_F(SessionsMenuTest, TheTuningEntryChecksTheFirstPacketExceptForF1AndIgnoresLeMansUltimate) {
    // Each row gives a game, the length of its first packet, and the tap and route expected. 331
    // bytes pass for both Forza Motorsport and Project Motor Racing, 324 do not, and F1 25 passes
    // with only 12.
    const struct {
        const char* label;
        GameId game;
        std::size_t bytes;
        SessionTap tap;
        const char* route;
    } cases[] = {
        {"Forza Motorsport datagram", GameId::forzaMotorsport, 331, SessionTap::openDyno, "dynoInsights"},
        {"Project Motor Racing, a 331-byte packet", GameId::projectMotorRacing, 331, SessionTap::openDyno,
         "dynoInsights"},
        // The session lists never show Forza Horizon 5: a Horizon-sized
        // datagram stands for the packet that is not 331 bytes long.
        {"Forza Horizon datagram", GameId::forzaMotorsport, 324, SessionTap::notCompatible, ""},
        {"Le Mans Ultimate", GameId::lmu, 331, SessionTap::none, ""},
        {"F1 25, any packet", GameId::f125, 12, SessionTap::openSetup, "f1SetupSuggestions"},
    };
    // Le Mans Ultimate sessions are listed for beta testers only.
    services().handle().setCurrentUser(signedIn("u1", std::nullopt, true));
    // Each round stores its session, taps it and deletes it again, so the next one starts with an
    // empty list.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The fixture's snackbars are shared by all the cases, and the checks below count from
        // zero.
        snackbars.clear();
        const auto session = storeWithFirstPacket(c.game, c.bytes);
        auto list = makeList({.tuningEntry = true});
        const auto& shown = list->sessions();
        // Found by its id and not taken as row 0, so a tap can never land on another session.
        const auto row =
            std::find_if(shown.begin(), shown.end(), [&](const FMSession& s) { return s.id == session.id; });
        ASSERT_NE(row, shown.end());
        QSignalSpy opened(list.get(), &SessionsMenuPresenter::openRequested);
        EXPECT_EQ(list->tapSession(static_cast<int>(row - shown.begin()), 800), c.tap);
        // Only a wrong packet length is explained to the user. The Le Mans Ultimate tap is ignored
        // without a message.
        if (c.tap == SessionTap::notCompatible) {
            ASSERT_EQ(snackbars.size(), 1u);
            EXPECT_EQ(snackbars[0].titleKey, "snackbarDynoErrorTitle");
            EXPECT_EQ(snackbars[0].messageKey, "snackbarDynoErrorNotCompatible");
            EXPECT_EQ(snackbars[0].placement, Snackbar::Placement::top);
            EXPECT_EQ(snackbars[0].maxWidth, 500);
        } else {
            EXPECT_TRUE(snackbars.empty());
        }
        // A case without a route expects no request to open anything. ASSERT stops the test before
        // the arguments of a missing signal are read.
        ASSERT_EQ(opened.count(), std::string(c.route).empty() ? 0 : 1);
        if (opened.count() == 1) {
            EXPECT_EQ(opened[0][0].toString(), c.route);
            EXPECT_TRUE(opened[0][2].toBool()); // over the list on a large window
        }
        services().edits().deleteSession(session);
        // Lets the deletion reach the store before the next case makes its list.
        settle();
    }
}

TEST_F(SessionsMenuTest, TheEmptyTextsNameTheDateRange) {
    // Made while nothing is stored, and kept open for the rest of the test, so the texts below
    // must follow both the new session and each range.
    auto list = makeList();
    EXPECT_EQ(list->emptyTitle(), "No sessions saved");
    EXPECT_EQ(list->emptySubtitle(), "When you record your first session it will appear here");

    // Sessions exist, none in the range: the count is not 0 only while some
    // match, so a search that matches none still names no range.
    storeMany(1);
    auto& filters = services().filters();
    // No choice reads as 90 days, like the date chip. \"All time\" has no number of its own and
    // falls to the longest, 365.
    const struct {
        std::optional<library::DateFilterType> type;
        const char* days;
    } ranges[] = {
        {library::DateFilterType::last7days, "7"},     {library::DateFilterType::last30days, "30"},
        {library::DateFilterType::last90days, "90"},   {std::nullopt, "90"},
        {library::DateFilterType::last180days, "180"}, {library::DateFilterType::last365days, "365"},
        {library::DateFilterType::all, "365"}};
    for (const auto& range : ranges) {
        SCOPED_TRACE(range.days);
        filters.setDateFilterType(range.type);
        settle();
        // Confirms the condition the second text depends on: at a count of 0 the title would still
        // be the one for a first recording.
        ASSERT_NE(filters.filteredSessionCount(), 0u);
        EXPECT_EQ(list->emptyTitle(), "No Sessions");
        EXPECT_EQ(list->emptySubtitle(), QString("No sessions saved in the last %1 days").arg(range.days));
    }
}

TEST_F(SessionsMenuTest, APendingDeletionVanishesAtOnceAndComesBackOnUndo) {
    const auto stored = storeMany(3);
    auto list = makeList();
    ASSERT_EQ(list->sessions().size(), 3u);
    // Row 1 is `stored[1]`, as storeMany() stores the newest first.
    list->deleteSession(1);
    settle();
    ASSERT_EQ(list->sessions().size(), 2u);
    for (const auto& s : list->sessions()) {
        EXPECT_NE(s.id, stored[1].id);
    }
    // The notice with the undo comes through the harness's screens and not through the list's own
    // snackbar, which carries refusals.
    ASSERT_EQ(harness.screens.snackbars.size(), 1u);
    // The key in the notice names this one deletion, so undoing needs neither the row nor the
    // list.
    services().undo().undo(harness.screens.snackbars[0].undoKey);
    settle();
    EXPECT_EQ(list->sessions().size(), 3u);
}

TEST_F(SessionsMenuTest, SelectionDeletesTheTickedOnesAndEndsEmptyWithoutDeleting) {
    storeMany(4);
    auto list = makeList();
    list->enterSelectionMode();
    EXPECT_FALSE(list->showImportAndDelete());
    // Nothing is ticked yet: this only ends the selection, without a deletion and without a notice
    // offering an undo.
    list->deleteSelected();
    settle();
    EXPECT_FALSE(list->selectionMode());
    EXPECT_EQ(list->sessions().size(), 4u);
    EXPECT_TRUE(harness.screens.snackbars.empty());

    list->enterSelectionMode();
    // In selection mode a tap ticks the row where it would otherwise open the laps. Row 0 is the
    // first of the two to go.
    EXPECT_EQ(list->tapSession(0, 800), SessionTap::toggled);
    list->toggleSelected(2);
    list->toggleSelected(3);
    // The second toggle takes the tick off row 3 again, which leaves rows 0 and 2.
    list->toggleSelected(3);
    EXPECT_EQ(list->selectedCount(), 2);
    list->deleteSelected();
    settle();
    EXPECT_EQ(list->sessions().size(), 2u);
    // One notice stands for the whole group, so one undo key covers both sessions. The count is
    // passed as text.
    ASSERT_EQ(harness.screens.snackbars.size(), 1u);
    EXPECT_EQ(harness.screens.snackbars[0].params.at("count"), "2");
}

TEST_F(SessionsMenuTest, TheSessionBeingRecordedIsNotDeletedAndTheListSaysSo) {
    const auto stored = storeMany(2);
    // `stored[0]` is the newest, so row 0 is the session being recorded.
    harness.recording.session = stored[0];
    harness.recording.active = true;
    auto list = makeList();
    list->deleteSession(0);
    settle();
    EXPECT_EQ(list->sessions().size(), 2u);
    // The refusal goes to the list's own snackbar, and no row vanishes even for a moment that
    // settle() would leave behind.
    ASSERT_EQ(snackbars.size(), 1u);
    EXPECT_EQ(snackbars[0].messageKey, "sessionsMenuDeleteRecordingMessage");
    EXPECT_EQ(snackbars[0].tone, Snackbar::Tone::error);

    // In a group the others go and the message tells why one stayed.
    list->enterSelectionMode();
    list->toggleSelected(0);
    list->toggleSelected(1);
    // Both rows are ticked, but only row 1 can go: one refused session must not hold back the rest
    // of its group.
    list->deleteSelected();
    settle();
    ASSERT_EQ(list->sessions().size(), 1u);
    EXPECT_EQ(list->sessions()[0].id, stored[0].id);
    // One message more than before, for the group as a whole.
    EXPECT_EQ(snackbars.size(), 2u);
}

TEST_F(SessionsMenuTest, TwoOpenListsBothQueryAgainAfterOneEdit) {
    const auto stored = storeMany(2);
    auto first = makeList();
    auto second = makeList();
    // Counted once both lists have loaded, so the making of the second list is not taken for an
    // effect of the edit.
    const auto a = first->queriesRun();
    const auto b = second->queriesRun();
    services().edits().renameSession(stored[0], "Renamed");
    // An edit reaches the lists only after the debounce has passed, so the clock moves by exactly
    // that. Without this step both counts would stay as they were.
    harness.clock.advance(library::StoreRevisions::kEditDebounce);
    QCoreApplication::processEvents();
    // Exactly one more query each: none would leave a stale list, and two would mean that the edit
    // was announced twice.
    EXPECT_EQ(first->queriesRun(), a + 1);
    EXPECT_EQ(second->queriesRun(), b + 1);
    // Renaming leaves the times alone, so the session is still row 0 in both lists.
    EXPECT_EQ(first->sessions()[0].name, "Renamed");
    EXPECT_EQ(second->sessions()[0].name, "Renamed");
}

// A recording saved its session: the notice at the bottom for 8 s, whose
// button shows that session's laps over the window; nothing opens for a
// session gone or hidden for deletion by then.
TEST_F(SessionsMenuTest, TheSavedRecordingsNoticeOpensItsSessionsLaps) {
    const auto saved = storeSession(db(), makeSession("u1", kDay - 1h, GameId::forzaMotorsport), 2);
    const auto other = storeSession(db(), makeSession("u1", kDay - 2h, GameId::forzaMotorsport), 1);
    // With keys in place of texts, the checks below name the messages and not their English
    // wording.
    SnackbarHost host(std::make_shared<testing::ManualClock>(), model::keyAsText());
    std::vector<std::string> asked;
    SessionsDestination destination({.services = access(),
                                     .storeSignals = &storeSignals,
                                     .texts = englishTexts(),
                                     .snackbars = &host,
                                     .openModal = [&asked](const std::string& route) {
                                         asked.push_back(route);
                                         return true;
                                     }});
    const auto hex = [](const FMSession& s) { return QString::fromStdString(s.id.toHex()); };

    destination.showSessionSaved(hex(saved));
    ASSERT_TRUE(host.showing());
    EXPECT_EQ(host.title(), "snackbarSessionSaved");
    EXPECT_EQ(host.message(), "");
    EXPECT_EQ(host.actionText(), "snackbarSessionSavedButton");
    EXPECT_FALSE(host.atTop());
    EXPECT_EQ(host.maxWidth(), 500);
    EXPECT_EQ(host.icon(), "flag");
    host.triggerAction();
    // The route carries no session id, so the destination has to remember which session the notice
    // was about.
    EXPECT_EQ(asked, std::vector<std::string>{"LapsSubMenu"});

    // The modal page asks without an id: the saved session's laps.
    QObject owner;
    auto* laps = qobject_cast<LapsSubMenuPresenter*>(destination.newLapsSubMenu(&owner, QString()));
    ASSERT_NE(laps, nullptr);
    settle();
    // `other` is stored as well, so this shows that the laps belong to the saved session and not
    // to just any.
    EXPECT_EQ(laps->session().id, saved.id);
    EXPECT_EQ(laps->laps().size(), 2u);
    // A row of the list still opens its own.
    auto* pushed = qobject_cast<LapsSubMenuPresenter*>(destination.newLapsSubMenu(&owner, hex(other)));
    ASSERT_NE(pushed, nullptr);
    // An id that is given wins over the remembered one, or every row would open the laps of the
    // last recording.
    EXPECT_EQ(pushed->session().id, other.id);

    // Hidden for deletion, or deleted, by the time of the tap: nothing.
    static_cast<void>(services().deletions().deleteSessionUndoable(other));
    // The deletion can still be undone, so the session may come back, but its laps must not open
    // while it is hidden.
    EXPECT_FALSE(destination.openSavedSession(hex(other)));
    // A well-formed id that belongs to no stored session is refused the same way.
    EXPECT_FALSE(destination.openSavedSession(QStringLiteral("65f1a2b3c4d5e6f708192a3b")));
    // Still the one route from the button: both refusals came before any window was asked for.
    EXPECT_EQ(asked.size(), 1u);
}

// With the session insights registered, the notice's button shows the saved
// session's laps over the window and its insights over them (the laps stay
// when the insights open nothing); nothing for a session hidden for deletion.
TEST_F(SessionsMenuTest, TheSavedRecordingsNoticeOpensItsSessionsInsights) {
    const auto saved = storeSession(db(), makeSession("u1", kDay - 1h, GameId::forzaMotorsport), 2);
    SnackbarHost host(std::make_shared<testing::ManualClock>(), model::keyAsText());
    std::vector<std::string> asked;
    std::vector<std::string> insights;
    // The callback reads this by reference, so the second tap can be refused by the same
    // destination.
    bool insightsOpen = true;
    SessionsDestination destination({.services = access(),
                                     .storeSignals = &storeSignals,
                                     .texts = englishTexts(),
                                     .snackbars = &host,
                                     .openModal =
                                         [&asked](const std::string& route) {
                                             asked.push_back(route);
                                             return true;
                                         },
                                     .openSessionInsights =
                                         [&](const QString& sessionId) {
                                             // Unlike the route of the laps, the insights are
                                             // given the session's id in the call.
                                             insights.push_back(sessionId.toStdString());
                                             return insightsOpen;
                                         }});
    const auto hex = QString::fromStdString(saved.id.toHex());

    destination.showSessionSaved(hex);
    ASSERT_TRUE(host.showing());
    host.triggerAction();
    EXPECT_EQ(asked, std::vector<std::string>{"LapsSubMenu"});
    EXPECT_EQ(insights, std::vector<std::string>{saved.id.toHex()});

    insightsOpen = false;
    // Removes the first notice, so the next button pressed belongs to the notice shown after it.
    host.clear();
    destination.showSessionSaved(hex);
    host.triggerAction();
    // Both counts rise by one though the insights refuse: the laps are opened regardless of their
    // answer, and no second attempt follows.
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(insights.size(), 2u);

    host.clear();
    destination.showSessionSaved(hex);
    // Hidden after the notice went up but before its button is pressed, so the check has to be
    // made at the tap and not when the notice is shown.
    static_cast<void>(services().deletions().deleteSessionUndoable(saved));
    host.triggerAction();
    // Neither count moves: the laps are held back along with the insights, so no empty window is
    // left open.
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(insights.size(), 2u);
}

} // namespace
} // namespace halvex::app
