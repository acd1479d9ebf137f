// The split, positions and notes dialogs over real store services.

#include "app/sessions/session_edit_dialogs.h"
#include "sessions_screens_fixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace testing;

class SessionEditDialogsTest : public ::testing::Test, public SessionsScreensFixture {
protected:
    // Takes the session as the store now holds it, laps included, and needs it stored beforehand.
    // What the dialog has to say lands in `snackbars`.
    std::unique_ptr<SplitSessionPresenter> split(const FMSession& session) {
        return std::make_unique<SplitSessionPresenter>(
            SplitSessionPresenter::Dependencies{
                .services = access(),
                .texts = englishTexts(),
                .snackbar = [this](Snackbar s) { snackbars.push_back(std::move(s)); },
            },
            *db().session(session.id));
    }
};

TEST_F(SessionEditDialogsTest, TheSplitRangeIsRoundedClampedAndKeptInOrder) {
    const auto session = storeSession(db(), makeSession("u1", kDay), 12);
    auto dialog = split(session);
    // Both ends belong to the range, so the count is 12 - 1 + 1 = 12.
    EXPECT_EQ(dialog->rangeLabel(), "Laps 1-12 (12 laps)");
    EXPECT_TRUE(dialog->sliderEnabled());
    QSignalSpy changes(dialog.get(), &SplitSessionPresenter::rangeChanged);
    // 4.6 rounds to 5, so the handle need not stop on a whole lap.
    dialog->setRange(4.6, 12);
    EXPECT_EQ(dialog->startLap(), 5);
    // 9.2 becomes 9 and 2.7 becomes 3; the start is then past the end, so the two change places.
    // Laps 3 to 9 are 9 - 3 + 1 = 7 laps.
    dialog->setRange(9.2, 2.7);
    EXPECT_EQ(dialog->startLap(), 3);
    EXPECT_EQ(dialog->endLap(), 9);
    EXPECT_EQ(dialog->rangeLabel(), "Laps 3-9 (7 laps)");
    // Values outside the session are held at its first and last lap: -4 gives 1 and 30 gives 12.
    dialog->setRange(-4, 30);
    EXPECT_EQ(dialog->startLap(), 1);
    EXPECT_EQ(dialog->endLap(), 12);
    const int seen = changes.count();
    // 1.2 and 11.8 round to 1 and 12, the range already set. The comparison is therefore made on
    // whole laps, not on the raw slider values.
    dialog->setRange(1.2, 11.8);
    EXPECT_EQ(changes.count(), seen) << "the same range redraws nothing";
}

TEST_F(SessionEditDialogsTest, OneLapNumberDisablesTheSlider) {
    const auto session = storeSession(db(), makeSession("u1", kDay), 1);
    auto dialog = split(session);
    EXPECT_FALSE(dialog->sliderEnabled());
    // Both 0 and 3 are held to the only lap, so a call that comes in spite of the disabled slider
    // changes nothing.
    dialog->setRange(0, 3);
    EXPECT_EQ(dialog->rangeLabel(), "Laps 1-1 (1 laps)");
}

TEST_F(SessionEditDialogsTest, ASecondPressDuringASplitStartsNothing) {
    const auto session = storeSession(db(), makeSession("u1", kDay), 6);
    auto dialog = split(session);
    dialog->setRange(4, 6);
    QSignalSpy closing(dialog.get(), &SplitSessionPresenter::closeRequested);
    // confirm() only starts the split: the dialog stays busy until settle(), and that is when the
    // second press arrives.
    dialog->confirm();
    EXPECT_TRUE(dialog->busy());
    dialog->confirm();
    settle();
    EXPECT_FALSE(dialog->busy());
    EXPECT_EQ(closing.count(), 1);
    // A second split would show here as a third session, or as another count of laps. Laps 4 to 6
    // are cut from six, which leaves three on either side.
    EXPECT_EQ(db().sessionCount(), 2U);
    EXPECT_EQ(db().session(session.id)->laps.size(), 3U);
    EXPECT_TRUE(snackbars.empty());
}

TEST_F(SessionEditDialogsTest, ASplitWithoutLapsOrWhileRecordingSaysWhyAndStaysOpen) {
    const auto empty = storeSession(db(), makeSession("u1", kDay), 0);
    auto none = split(empty);
    QSignalSpy closing(none.get(), &SplitSessionPresenter::closeRequested);
    // With no laps there is no range to split, so the dialog reports the range and asks for no
    // closing.
    none->confirm();
    settle();
    EXPECT_EQ(closing.count(), 0);
    ASSERT_EQ(snackbars.size(), 1U);
    EXPECT_EQ(snackbars[0].titleKey, "splitSessionsErrorTitle");
    EXPECT_EQ(snackbars[0].messageKey, "splitSessionsErrorRange");

    const auto session = storeSession(db(), makeSession("u1", kDay + 1h), 3);
    auto dialog = split(session);
    // The recording is active and holds this very session, which is what the refusal is tested
    // with.
    harness.recording.session = db().session(session.id);
    harness.recording.active = true;
    dialog->confirm();
    settle();
    ASSERT_EQ(snackbars.size(), 2U);
    EXPECT_EQ(snackbars[1].messageKey, "splitSessionsErrorRecording");
    // A refusal must not leave the dialog busy, or a later press would be ignored like the second
    // one of a running split.
    EXPECT_FALSE(dialog->busy());
    // The two are the empty session and this one, so neither attempt added any.
    EXPECT_EQ(db().sessionCount(), 2U);
}

TEST_F(SessionEditDialogsTest, PositionsOpenAtOneUpToFiftyOrTheStoredValueAndRoundHalvesUp) {
    auto session = storeSession(db(), makeSession("u1", kDay), 1);
    {
        // This dialog lives in its own block, so it is gone before the session is changed and
        // opened again.
        SessionPositionsPresenter dialog(access(), *db().session(session.id));
        EXPECT_EQ(dialog.startPosition(), 1.0);
        EXPECT_EQ(dialog.finishedPosition(), 1.0);
        EXPECT_EQ(dialog.maxPosition(), 50.0);
    }
    session.finishedPosition = 64;
    // Writes the whole session under its existing id, so the next dialog reads 64 from the store.
    db().write([&](store::Writer& w) { w.put(session); });
    SessionPositionsPresenter dialog(access(), *db().session(session.id));
    // The maximum is the larger of 50 and the stored position; a fixed 50 would cut the stored 64
    // down on the next save.
    EXPECT_EQ(dialog.maxPosition(), 64.0);
    EXPECT_EQ(dialog.finishedPosition(), 64.0);
    dialog.setStartPosition(7.5);
    dialog.setFinishedPosition(70); // held at the maximum
    EXPECT_EQ(SessionPositionsPresenter::rounded(7.49), 7);
    EXPECT_TRUE(dialog.save());
    // The stored values are read only after the clock's pending work has run. 7.5 arrives as 8,
    // while 7.49 above gives 7.
    harness.clock.runPending();
    EXPECT_EQ(db().session(session.id)->startPosition, 8);
    EXPECT_EQ(db().session(session.id)->finishedPosition, 64);
    EXPECT_EQ(harness.screens.routesClosed, 1) << "the edit closes the dialog";
}

TEST_F(SessionEditDialogsTest, NotesAreSavedUntrimmedAndTheBinClearsThemAtOnce) {
    const auto session = storeSession(db(), makeSession("u1", kDay), 1);
    {
        SessionNotePresenter dialog(access(), *db().session(session.id));
        QSignalSpy closing(&dialog, &SessionNotePresenter::closeRequested);
        dialog.save(QStringLiteral("  wet start,\nslicks at lap 5  "));
        // The dialog asks to close within save() itself, before the clock's pending work has run.
        EXPECT_EQ(closing.count(), 1);
        harness.clock.runPending();
        EXPECT_EQ(db().session(session.id)->notes, "  wet start,\nslicks at lap 5  ");
    }
    // Opened on a session read anew, so the text it shows has been through the store.
    SessionNotePresenter dialog(access(), *db().session(session.id));
    EXPECT_EQ(dialog.notes(), QStringLiteral("  wet start,\nslicks at lap 5  "));
    QSignalSpy closing(&dialog, &SessionNotePresenter::closeRequested);
    // Needs no save() after it: the one call both asks to close and empties the stored notes.
    dialog.clear();
    EXPECT_EQ(closing.count(), 1);
    harness.clock.runPending();
    EXPECT_EQ(db().session(session.id)->notes, "");
}

} // namespace
} // namespace halvex::app
