// The lap-type and session-type pickers: their row tables, the edits a row
// makes (the current value written again too), and the close buttons that
// edit nothing.

#include "app/sessions/type_pickers.h"
#include "app/widgets/type_choices.h"
#include "sessions_screens_fixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace testing;
using model::LapType;
using model::SessionType;

// Each picker is built on access() and a record read from the fixture's database, told which row
// was tapped, and then judged by reading that record back, so the tests cover the whole way from
// row index to stored value. The row tables are checked first, because the presenter tests name
// rows by their position in them. A close is seen as a signal from the presenter. The session test
// calls settle() before it reads, so that due timers and queued events have run.
class TypePickersTest : public ::testing::Test, public SessionsScreensFixture {};

TEST(TypeChoices, TheTablesHoldTheRowsInTheirOrder) {
    const std::vector<std::optional<LapType>> laps{std::nullopt,   LapType::pace,    LapType::caution,
                                                   LapType::red,   LapType::green,   LapType::dirty,
                                                   LapType::wreck, LapType::pitstop, LapType::outlap};
    std::vector<std::optional<LapType>> lapRows;
    for (const auto& choice : lapTypeChoices()) {
        lapRows.push_back(choice.type);
    }
    EXPECT_EQ(lapRows, laps);
    EXPECT_EQ(lapTypeChoices()[0].labelKey, "selectLapTypeNone");
    EXPECT_TRUE(lapTypeChoices()[0].icon.empty());
    EXPECT_EQ(lapTypeChoices()[3].badge, 0xFFF9172Bu);

    const std::vector<SessionType> sessions{SessionType::race,      SessionType::qualy,
                                            SessionType::sprint,    SessionType::practice,
                                            SessionType::timeTrial, SessionType::aiRace};
    std::vector<SessionType> sessionRows;
    for (const auto& choice : sessionTypeChoices()) {
        sessionRows.push_back(choice.type);
    }
    EXPECT_EQ(sessionRows, sessions);
    EXPECT_EQ(sessionTypeChoices()[1].labelKey, "selectSessionTypeQualy");
    EXPECT_EQ(sessionTypeChoices()[1].iconColor, 0xFF8338ECu);

    // QML's rows say the same.
    const auto rows = lapTypeChoiceRows();
    ASSERT_EQ(rows.size(), 9);
    // The row without a lap type carries -1. A missing entry would read as 0 through toInt(), so
    // the check also shows that the entry is there.
    EXPECT_EQ(rows[0].toMap()["type"].toInt(), -1);
    EXPECT_EQ(rows[8].toMap()["name"].toString(), "outlap");
}

TEST_F(TypePickersTest, ALapRowSetsOrClearsTheTypeAndCloses) {
    const auto session = storeSession(db(), makeSession("u1", kDay - 1h), 1);
    const auto lap = db().lapsOfSession(session.id).front();
    // Rows 2 and 0 are tapped twice in a row: the second tap finds its value already stored and
    // must still close the picker once.
    const struct {
        int row;
        std::optional<LapType> stored;
    } taps[] = {{2, LapType::caution},
                {2, LapType::caution},
                {0, std::nullopt},
                {0, std::nullopt},
                {8, LapType::outlap}};
    for (const auto& tap : taps) {
        // Every picker gets the lap as it was read before the first tap, so from the second tap on
        // its type can differ from the stored one; the row alone must decide the result.
        SelectLapTypePresenter picker(access(), lap);
        QSignalSpy closing(&picker, &SelectLapTypePresenter::closeRequested);
        picker.choose(tap.row);
        EXPECT_EQ(closing.count(), 1);
        EXPECT_EQ(db().lap(lap.id)->lapType(), tap.stored) << tap.row;
    }
}

TEST_F(TypePickersTest, ASessionRowSetsTheTypeAndTheCloseButtonsEditNothing) {
    const auto session = storeSession(db(), makeSession("u1", kDay - 1h), 1);
    const auto lap = db().lapsOfSession(session.id).front();
    const auto before = db().session(session.id)->lastModified;

    SelectSessionTypePresenter untouched(access(), session, true);
    EXPECT_EQ(untouched.titleKey(), "selectSessionTypeTitleEditing");
    QSignalSpy closing(&untouched, &SelectSessionTypePresenter::closeRequested);
    untouched.close();
    SelectLapTypePresenter lapUntouched(access(), lap);
    lapUntouched.close();
    // Lets an edit that close() had put off reach the database before the checks below.
    settle();
    EXPECT_EQ(closing.count(), 1);
    EXPECT_EQ(db().session(session.id)->lastModified, before);
    EXPECT_EQ(db().session(session.id)->sessionType(), SessionType::race);
    EXPECT_EQ(db().lap(lap.id)->lapType(), std::nullopt);

    SelectSessionTypePresenter picker(access(), session, true);
    // Rows count from zero: 0 is race, 1 is qualy, 2 is sprint.
    picker.choose(2); // sprint
    settle();
    EXPECT_EQ(db().session(session.id)->sessionType(), SessionType::sprint);
    EXPECT_EQ(SelectSessionTypePresenter(access(), session, false).titleKey(), "selectSessionTypeTitle");
}

} // namespace
} // namespace halvex::app
