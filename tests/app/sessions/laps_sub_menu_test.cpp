// The laps list of a session over real store services: the automatic pit
// and out-lap labels (written once, as one write), the rows' times, deltas
// and sectors, the menus and their conditions, and the refusals of split
// and merge.

#include "app/sessions/laps_sub_menu_presenter.h"
#include "app/sessions/sessions_menu_presenter.h"
#include "sessions_screens_fixture.h"
#include "support/forza_datagram.h"

#include <QColor>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace testing;
using model::LapType;

// The two things the automatic labels are tested with: the wear, which is set on the front left
// tyre only, and a type the lap already has. A spec such as {0.5} is a lap without a type.
struct LapSpec {
    double wear = 0.5;
    std::optional<LapType> type{};
};

// A test stores a session, opens a presenter on it and then compares what the presenter shows with
// what the store holds. settle() is needed after a change that reaches the list through a reload.
class LapsSubMenuTest : public ::testing::Test, public SessionsScreensFixture {
protected:
    // A stored session of `game` whose laps 1.. have the given wear and
    // type, times 90 + number and two Forza Motorsport datagrams each.
    FMSession stored(const std::vector<LapSpec>& specs, GameId game = GameId::forzaMotorsport,
                     bool merged = false) {
        std::vector<FMLap> laps;
        // Lap numbers start at 1 while lists and rows start at 0, so index 4 is lap 5, with a time
        // of 90 + 5 = 95.0.
        std::int64_t number = 1;
        for (const auto& spec : specs) {
            auto lap = makeLap("u1", number, kDay + std::chrono::minutes(number), 0);
            lap.lapTime = 90.0 + static_cast<double>(number);
            lap.tireWearFrontLeft = spec.wear;
            lap.setLapType(spec.type);
            lap.data.append(halvex::testing::forzaMotorsportDatagram({}));
            lap.data.append(halvex::testing::forzaMotorsportDatagram({}));
            laps.push_back(std::move(lap));
            ++number;
        }
        auto session = makeSession("u1", kDay, game);
        // Set before storing, because the first load already decides by this flag whether it may
        // write labels.
        session.merged = merged;
        return storeSession(db(), std::move(session), laps);
    }

    // The session must be in the store: it is read again by id and dereferenced unchecked. The
    // first load is done when this returns, so tests read rows and labels straight away.
    std::unique_ptr<LapsSubMenuPresenter> open(const FMSession& session) {
        auto presenter = std::make_unique<LapsSubMenuPresenter>(
            LapsSubMenuPresenter::Dependencies{
                .services = access(),
                .storeSignals = &storeSignals,
                .texts = englishTexts(),
                .snackbar = [this](Snackbar s) { snackbars.push_back(std::move(s)); },
                .recordingActive = [this] { return harness.recording.active; },
            },
            *db().session(session.id));
        return presenter;
    }

    // Reads the store and not the presenter, so a label that is merely shown does not count as
    // written.
    std::vector<std::optional<LapType>> storedTypes(const FMSession& session) {
        std::vector<std::optional<LapType>> types;
        for (const auto& lap : db().lapsOfSession(session.id, store::Packets::skip)) {
            types.push_back(lap.lapType());
        }
        return types;
    }

    // Keeps the order of the entries, so comparing with a full list checks the order of the menu
    // as well.
    static QStringList actions(const QVariantList& menu) {
        QStringList list;
        for (const auto& entry : menu) {
            list << entry.toMap()[QStringLiteral("action")].toString();
        }
        return list;
    }
};

TEST(LapDelta, SignThreeDecimalsAndColour) {
    // The colour follows the unrounded delta, while the text is rounded. So 0.0999 reads "+0.100"
    // but is amber, whereas 0.1 has the same text and is red. Zero is grey with a plus sign, and a
    // delta that is not a number becomes a grey dash.
    const struct {
        double delta;
        const char* text;
        std::uint32_t colour;
    } cases[] = {
        {0.0, "+0.000", LapsSubMenuPresenter::kGrey},     {0.4123, "+0.412", LapsSubMenuPresenter::kRed},
        {-1.25, "-1.250", LapsSubMenuPresenter::kGreen},  {0.05, "+0.050", LapsSubMenuPresenter::kAmber},
        {0.1, "+0.100", LapsSubMenuPresenter::kRed},      {0.0999, "+0.100", LapsSubMenuPresenter::kAmber},
        {std::nan(""), "-", LapsSubMenuPresenter::kGrey},
    };
    for (const auto& c : cases) {
        const auto delta = LapsSubMenuPresenter::deltaOf(c.delta);
        EXPECT_EQ(delta.text, QString::fromLatin1(c.text)) << c.delta;
        EXPECT_EQ(delta.colour, c.colour) << c.delta;
    }
}

TEST(LapDelta, SectorColumnsOnlyAboveAShortestSideOf600) {
    EXPECT_FALSE(LapsSubMenuPresenter::sectorColumnsAt(560));
    // The limit itself does not count: 600 still hides the columns and 601 shows them.
    EXPECT_FALSE(LapsSubMenuPresenter::sectorColumnsAt(600));
    EXPECT_TRUE(LapsSubMenuPresenter::sectorColumnsAt(601));
}

TEST_F(LapsSubMenuTest, TheFirstLoadLabelsPitAndOutLapsOnceAndAReloadLabelsNothing) {
    // Wear falls from 0.5 on lap 5 to 0.3 on lap 6, which makes lap 5 the pit lap and lap 6 the
    // out-lap. The further fall to 0.2 on lap 7 adds no label.
    const auto session = stored({{0.5}, {0.5}, {0.5}, {0.5}, {0.5}, {0.3}, {0.2}, {0.2}});
    auto list = open(session);
    ASSERT_TRUE(list->loaded());
    const std::vector<std::optional<LapType>> labelled{std::nullopt, std::nullopt,     std::nullopt,
                                                       std::nullopt, LapType::pitstop, LapType::outlap,
                                                       std::nullopt, std::nullopt};
    EXPECT_EQ(storedTypes(session), labelled);
    EXPECT_EQ(list->laps()[4].lapType(), LapType::pitstop) << "the same load sees its labels";
    EXPECT_TRUE(list->hasLapTypes());
    // Laps 5 and 6, at 90 + 5 and 90 + 6.
    EXPECT_EQ(list->pitAndOutLapTimes(), (std::vector<double>{95.0, 96.0}));
    // Lap 1, at 90 + 1, is the fastest of the laps without a label. The row deltas are measured
    // from it, so lap 2 at 92.0 shows "+1.000".
    EXPECT_EQ(list->bestUnlabelledLapTime(), 91.0);

    const auto rows = list->rows();
    ASSERT_EQ(rows.size(), 8);
    EXPECT_EQ(rows[4].toMap()["timeColor"].value<QColor>(), QColor::fromRgba(LapsSubMenuPresenter::kAmber));
    // Lap 7 has less wear than lap 6 but no label, so its time keeps the plain colour.
    EXPECT_EQ(rows[6].toMap()["timeColor"].value<QColor>(), QColor::fromRgba(LapsSubMenuPresenter::kWhite));
    EXPECT_TRUE(rows[0].toMap()["best"].toBool());
    EXPECT_EQ(rows[0].toMap()["delta"].toString(), "+0.000");
    EXPECT_EQ(rows[1].toMap()["delta"].toString(), "+1.000");
    EXPECT_FALSE(rows[4].toMap()["badge"].toMap().isEmpty());
    EXPECT_TRUE(rows[0].toMap()["badge"].toMap().isEmpty());

    // The user clears lap 5's type; the reload that follows (any change)
    // writes nothing, but the lap still reads as a pit lap.
    services().edits().setLapType(db().lapsOfSession(session.id, store::Packets::skip)[4], std::nullopt);
    list->initData(true);
    settle();
    EXPECT_EQ(storedTypes(session)[4], std::nullopt);
    // The pit and out-lap times are worked out afresh on each load and do not depend on the stored
    // type alone. The cleared label stays cleared in the store, yet lap 5 still counts as a pit
    // lap here.
    EXPECT_EQ(list->pitAndOutLapTimes(), (std::vector<double>{95.0, 96.0}));
    // One load from opening and one from the reload above.
    EXPECT_EQ(list->loadsShown(), 2);
}

TEST_F(LapsSubMenuTest, ThreeLapsGiveOnlyAMiddlePitLap) {
    // The wear falls between laps 2 and 3, so lap 2 is the pit lap. Lap 3 would be the out-lap but
    // is also the last lap, and it gets no label.
    const auto session = stored({{0.5}, {0.5}, {0.2}});
    auto list = open(session);
    EXPECT_EQ(storedTypes(session),
              (std::vector<std::optional<LapType>>{std::nullopt, LapType::pitstop, std::nullopt}));
}

TEST_F(LapsSubMenuTest, AMergedSessionShowsItsStoredPitstopsAndWritesNothing) {
    const auto session =
        stored({{0.5}, {0.5, LapType::pitstop}, {0.5}, {0.3}, {0.2}}, GameId::forzaMotorsport, true);
    // Taken before the list opens, so the comparison at the end would catch a write that left the
    // lap types as they were.
    const auto before = db().session(session.id)->lastModified;
    auto list = open(session);
    EXPECT_EQ(storedTypes(session),
              (std::vector<std::optional<LapType>>{std::nullopt, LapType::pitstop, std::nullopt, std::nullopt,
                                                   std::nullopt}));
    // Lap 2 has the stored pitstop, and lap 3 counts as its out-lap without having a type. The
    // fall in wear from lap 3 to lap 4 adds nothing, since a merged session goes by its stored
    // types.
    EXPECT_EQ(list->pitAndOutLapTimes(), (std::vector<double>{92.0, 93.0}));
    EXPECT_EQ(db().session(session.id)->lastModified, before);
}

TEST_F(LapsSubMenuTest, AnotherGameHasNoAmberTimeAndATypedLapStaysAmber) {
    {
        // The wear falls as it does in a labelled session, so only the game can be the reason that
        // nothing is marked.
        const auto session = stored({{0.5}, {0.5}, {0.2}, {0.2}}, GameId::f125);
        auto list = open(session);
        EXPECT_TRUE(list->pitAndOutLapTimes().empty());
        EXPECT_FALSE(list->hasLapTypes());
    }
    {
        // The wear falls after lap 2, which would make it the pit lap, but it already has a type.
        // The automatic label must not replace a type that is already set.
        const auto session = stored({{0.5}, {0.5, LapType::caution}, {0.3}, {0.3}, {0.3}});
        auto list = open(session);
        EXPECT_EQ(storedTypes(session)[1], LapType::caution) << "never relabelled";
        EXPECT_EQ(list->rows()[1].toMap()["timeColor"].value<QColor>(),
                  QColor::fromRgba(LapsSubMenuPresenter::kAmber));
    }
}

TEST_F(LapsSubMenuTest, MissingSectorsShowADashAndTheBestSectorsHighlight) {
    std::vector<FMLap> laps{makeLap("u1", 1, kDay + 1min), makeLap("u1", 2, kDay + 2min)};
    // One sector only, so the second and third columns of this lap have no value and must show a
    // dash.
    laps[1].sectors = {30.5};
    auto session = makeSession("u1", kDay, GameId::f125);
    // A single best sector. It equals the first sector of lap 1, which is highlighted, and there
    // is nothing to compare the second one with.
    session.bestSectors = {31.0};
    session = storeSession(db(), session, laps);
    auto list = open(session);
    const auto rows = list->rows();
    ASSERT_EQ(rows.size(), 2);
    const auto first = rows[0].toMap()["sectors"].toList();
    const auto second = rows[1].toMap()["sectors"].toList();
    EXPECT_EQ(first[0].toMap()["text"].toString(), "31.000");
    EXPECT_TRUE(first[0].toMap()["best"].toBool());
    EXPECT_FALSE(first[1].toMap()["best"].toBool()) << "no entry of the best sectors, no highlight";
    EXPECT_EQ(second[1].toMap()["text"].toString(), "-");
    EXPECT_EQ(second[2].toMap()["text"].toString(), "-");
    EXPECT_EQ(list->lapsHeading(), "Laps (2)");

    list->setShortestSide(600);
    EXPECT_FALSE(list->showSectors());
    list->setShortestSide(800);
    EXPECT_TRUE(list->showSectors());
}

TEST_F(LapsSubMenuTest, WhileRecordingNoSessionMenuNoAnalyzeAndNoShareEntries) {
    const auto session = stored({{0.5}, {0.5}}, GameId::f125);
    {
        // The same session before recording starts, to have the full menus to compare with. The
        // block ends this presenter before the flag changes.
        auto list = open(session);
        EXPECT_TRUE(list->showMenu());
        EXPECT_EQ(list->sessionMenu().size(), 9);
        EXPECT_EQ(actions(list->lapMenu(0)),
                  (QStringList{"share", "compare", "exportHxb", "exportExcel", "tag", "delete"}));
    }
    harness.recording.active = true;
    auto list = open(session);
    EXPECT_FALSE(list->showMenu());
    EXPECT_FALSE(list->showAnalyze());
    EXPECT_TRUE(list->sessionMenu().isEmpty());
    EXPECT_EQ(actions(list->lapMenu(0)), (QStringList{"exportHxb", "exportExcel", "tag", "delete"}));
    // The actions are called directly although the menus no longer offer them. They must check for
    // a recording themselves, since a call can come from elsewhere than the menu.
    QSignalSpy screens(list.get(), &LapsSubMenuPresenter::screenRequested);
    list->analyze();
    list->lapAction(0, "share");
    EXPECT_EQ(screens.count(), 0);
}

TEST_F(LapsSubMenuTest, TheSplitEntryFollowsTheStoredLapCount) {
    const auto session = stored({{0.5}, {0.5}}, GameId::f125);
    auto list = open(session);
    EXPECT_TRUE(actions(list->sessionMenu()).contains("split"));
    // The deletion is still pending after settle(): the list shows one lap while the store holds
    // two. Split goes by the stored count, so it stays on offer.
    list->lapAction(1, "delete");
    settle();
    EXPECT_EQ(list->laps().size(), 1U) << "the reload leaves the pending lap out";
    EXPECT_TRUE(actions(list->sessionMenu()).contains("split"));

    // With a single stored lap there is nothing to split, and the entry is missing from the start.
    const auto single = stored({{0.5}}, GameId::f125);
    EXPECT_FALSE(actions(open(single)->sessionMenu()).contains("split"));
}

TEST_F(LapsSubMenuTest, TheRecordingSessionIsRefusedForSplitAndMerge) {
    const auto session = stored({{0.5}, {0.5}}, GameId::f125);
    auto list = open(session);
    // Set after the list was opened, so the refusal must come from a check made when the action
    // runs and not from what was known on opening.
    harness.recording.session = db().session(session.id);
    harness.recording.active = true;
    QSignalSpy dialogs(list.get(), &LapsSubMenuPresenter::dialogRequested);
    list->sessionAction("split");
    list->sessionAction("merge");
    // Both refusals end in a snackbar before a dialog is asked for.
    EXPECT_EQ(dialogs.count(), 0);
    ASSERT_EQ(snackbars.size(), 2U);
    EXPECT_EQ(snackbars[0].messageKey, "splitSessionsErrorRecording");
    EXPECT_EQ(snackbars[1].messageKey, "mergeSessionsErrorRecording");
    EXPECT_EQ(snackbars[1].tone, Snackbar::Tone::error);
}

TEST_F(LapsSubMenuTest, EachRefusedMergeSaysWhy) {
    const auto mine = stored({{0.5}, {0.5}}, GameId::f125);
    const auto forza = stored({{0.5}}, GameId::forzaMotorsport);
    auto list = open(mine);
    // Each call breaks one rule only: the first session has another game, and the second is the
    // open session itself. The two snackbars come in the order of the calls.
    list->mergeWith(QString::fromStdString(forza.id.toHex()));
    list->mergeWith(QString::fromStdString(mine.id.toHex()));
    ASSERT_EQ(snackbars.size(), 2U);
    EXPECT_EQ(snackbars[0].titleKey, "mergeSessionsErrorTitle");
    EXPECT_EQ(snackbars[0].messageKey, "mergeSessionsErrorOtherGame");
    EXPECT_EQ(snackbars[1].messageKey, "mergeSessionsErrorSameSession");

    const auto other = stored({{0.5}}, GameId::f125);
    list->mergeWith(QString::fromStdString(other.id.toHex()));
    EXPECT_EQ(snackbars.size(), 2U) << "a started merge says nothing";
    settle();
    // After the merge the session that was picked is gone from the store. The check has to wait
    // for settle(), because the merge is only started by the call.
    EXPECT_FALSE(db().session(other.id).has_value());
}

TEST_F(LapsSubMenuTest, TheMergePickerOffersNeitherTheSessionItselfNorAnotherGame) {
    const auto mine = stored({{0.5}}, GameId::f125);
    const auto same = stored({{0.5}}, GameId::f125);
    const auto forza = stored({{0.5}}, GameId::forzaMotorsport);
    SessionsMenuMode mode;
    // The open session is the pattern for the picker: its game limits what is offered, and it is
    // left out itself.
    mode.similarTo = db().session(mine.id);
    mode.picksSession = true;
    SessionsMenuPresenter picker({.services = access(), .texts = englishTexts()}, mode);
    // Runs the waiting query now, so the list is filled before it is read.
    picker.runPendingQuery();
    std::vector<model::ObjectId> offered;
    for (const auto& s : picker.sessions()) {
        offered.push_back(s.id);
    }
    // Three sessions are stored and one is left: `mine` is the session itself and `forza` belongs
    // to another game.
    EXPECT_EQ(offered, (std::vector<model::ObjectId>{same.id}));
}

TEST_F(LapsSubMenuTest, ADeletedSessionLeavesAnEmptyBodyAndLoadsNothingMore) {
    const auto session = stored({{0.5}, {0.5}}, GameId::f125);
    auto list = open(session);
    QSignalSpy closing(list.get(), &LapsSubMenuPresenter::closeRequested);
    // The action asks for the screen to be closed. The test then deletes through the edits itself,
    // so that the presenter is left holding a session the store no longer has.
    list->sessionAction("delete");
    EXPECT_EQ(closing.count(), 1);
    services().edits().deleteSession(session);
    harness.clock.runPending();
    list->initData(true);
    EXPECT_FALSE(list->valid());
    EXPECT_TRUE(list->rows().isEmpty());
    // Counted after the load that found the session gone. A further initData(true) must not start
    // another one, even though it asks for a reload.
    const int loads = list->loadsStarted();
    list->initData(true);
    EXPECT_EQ(list->loadsStarted(), loads);
}

TEST_F(LapsSubMenuTest, TheLapMenusActionsReachTheirDialogsAndTheTitleRenames) {
    const auto session = stored({{0.5}, {0.5}}, GameId::f125);
    auto list = open(session);
    QSignalSpy dialogs(list.get(), &LapsSubMenuPresenter::dialogRequested);
    QSignalSpy screens(list.get(), &LapsSubMenuPresenter::screenRequested);
    // The index is turned into the lap's id: the dialog receives the hex id of laps()[1], so it
    // still means the same lap if the list changes while the dialog is open.
    list->lapAction(1, "tag");
    list->sessionAction("positions");
    list->openLap(0);
    ASSERT_EQ(dialogs.count(), 2);
    EXPECT_EQ(dialogs[0][0].toString(), "SelectLapType");
    EXPECT_EQ(dialogs[0][1].toString(), QString::fromStdString(list->laps()[1].id.toHex()));
    EXPECT_EQ(dialogs[1][0].toString(), "UpdateSessionPositions");
    ASSERT_EQ(screens.count(), 1) << "no lap insights: the route is asked for";
    EXPECT_EQ(screens[0][0].toString(), "NewLapInsights");

    list->rename(QStringLiteral("SPA NIGHT"));
    harness.clock.runPending();
    harness.clock.advance(1s); // the sessions notification's debounce
    settle();
    // The new name is checked in the store and in the presenter, since a title changed on screen
    // alone would be lost on the next load.
    EXPECT_EQ(db().session(session.id)->name, "SPA NIGHT");
    EXPECT_EQ(list->title(), "SPA NIGHT");
}

} // namespace
} // namespace halvex::app
