// The session-type question and the notices of a recording, against a
// recorder face of the test's own, on the manual clock.

#include "app/window/recording_prompts_presenter.h"
#include "manual_clock.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;
using model::SessionType;

// Plays the recorder for the presenter: the tests emit its signals by hand, and the answers are
// stored in call order, so a test can check which session was answered, with which type and how
// many times.
struct FakeRecorderFace final : RecordingPrompts {
    void answer(const QString& sessionId, SessionType type) override {
        answers.emplace_back(sessionId, type);
    }
    std::vector<std::pair<QString, SessionType>> answers;
};

class RecordingPromptsTest : public ::testing::Test {
protected:
    // The source is connected in the constructor body, when both the face and the presenter have
    // been built.
    RecordingPromptsTest() { prompts.setSource(&face); }

    // The order of these members matters: the presenter is built from the clock, so the clock
    // comes first, and the face stands before the presenter so that it is destroyed after it.
    std::shared_ptr<testing::ManualClock> clock = std::make_shared<testing::ManualClock>();
    FakeRecorderFace face;
    RecordingPromptsPresenter prompts{clock};
};

TEST_F(RecordingPromptsTest, OffersEverySessionTypeOnce) {
    std::vector<int> types;
    for (const auto& entry : prompts.sessionTypes()) {
        const auto map = entry.toMap();
        types.push_back(map.value("type").toInt());
        // A label is a text key with this prefix, not finished text, so the check holds in any
        // language.
        EXPECT_TRUE(map.value("label").toString().startsWith("selectSessionType"));
    }
    std::vector<int> expected;
    for (const auto type : model::enumValues<SessionType>()) {
        expected.push_back(static_cast<int>(type));
    }
    // The order in which the presenter lists the types is free, so only its side is sorted; the
    // expected side relies on enumValues running in ascending order. A missing or doubled type
    // still makes the two lists differ.
    std::sort(types.begin(), types.end());
    EXPECT_EQ(types, expected);
}

TEST_F(RecordingPromptsTest, AnAnswerGoesToTheRecorderForTheSessionAsked) {
    QSignalSpy changes(&prompts, &RecordingPromptsPresenter::questionChanged);
    emit face.sessionTypeRequested("session-a");
    EXPECT_TRUE(prompts.questionOpen());

    prompts.chooseSessionType(static_cast<int>(SessionType::qualy));
    // This has to be an ASSERT: with no answer stored, going on would read the first element of an
    // empty vector.
    ASSERT_EQ(face.answers.size(), 1U);
    EXPECT_EQ(face.answers[0], std::pair(QString("session-a"), SessionType::qualy));
    EXPECT_FALSE(prompts.questionOpen());
    // One change for the opening and one for the closing by the answer.
    EXPECT_EQ(changes.count(), 2);

    // A second press after the close answers nothing.
    prompts.chooseSessionType(static_cast<int>(SessionType::race));
    EXPECT_EQ(face.answers.size(), 1U);
    // Nor does the time-out of the answered question fire later.
    clock->advance(20s);
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(RecordingPromptsTest, AnUnknownAnswerChangesNothing) {
    emit face.sessionTypeRequested("session-a");
    // A number outside the enum must neither reach the recorder nor close the question, so that a
    // valid answer can still follow.
    prompts.chooseSessionType(99);
    prompts.chooseSessionType(-1);
    EXPECT_TRUE(prompts.questionOpen());
    EXPECT_TRUE(face.answers.empty());
}

// A notice never covers the question's answer buttons: it waits while the
// question is open and gets its whole time once the question closes.
TEST_F(RecordingPromptsTest, TheTimeOutClosesTheQuestionOnlyAndTheNoticeWaitsForIt) {
    emit face.sessionTypeRequested("session-a");
    clock->advance(9s);
    // A notice arrives while the question is open, just before its time-out.
    emit face.noticeRequested("recordingNoticeLmuTitle", "recordingNoticeLmuMessage", {});
    EXPECT_FALSE(prompts.noticeVisible());
    // This brings the question to 9.999 s, the last millisecond in which it is open; the next step
    // of 1 ms reaches its limit of 10 s.
    clock->advance(999ms);
    EXPECT_TRUE(prompts.questionOpen());
    clock->advance(1ms);
    EXPECT_FALSE(prompts.questionOpen());
    EXPECT_TRUE(prompts.noticeVisible());
    EXPECT_EQ(prompts.noticeTitle(), "recordingNoticeLmuTitle");
    EXPECT_TRUE(face.answers.empty()) << "unanswered: the session keeps its type";
    // Counted from the closing at 10 s, not from the arrival at 9 s. A timer started on arrival
    // would already have hidden the notice at this point.
    clock->advance(RecordingPromptsPresenter::kNoticeTime - 1ms);
    EXPECT_TRUE(prompts.noticeVisible()) << "its time starts when the question closes";
    clock->advance(1ms);
    EXPECT_FALSE(prompts.noticeVisible());
}

TEST_F(RecordingPromptsTest, AQuestionHidesTheNoticeShownAndStopsItsTime) {
    QSignalSpy changes(&prompts, &RecordingPromptsPresenter::noticeChanged);
    emit face.noticeRequested("recordingNoticeFh5Title", "recordingNoticeFh5Message", {});
    clock->advance(3s);
    emit face.sessionTypeRequested("session-a");
    EXPECT_FALSE(prompts.noticeVisible());
    // Shown once and hidden once; the question taking over counts as a change of the notice too.
    EXPECT_EQ(changes.count(), 2);
    clock->advance(5s); // longer than the notice's time: it still waits
    // The question is only 5 s old here, so it is this answer and not the time-out that closes it
    // and brings the notice back.
    prompts.chooseSessionType(static_cast<int>(SessionType::race));
    EXPECT_TRUE(prompts.noticeVisible());
    EXPECT_EQ(prompts.noticeMessage(), "recordingNoticeFh5Message");
    clock->advance(RecordingPromptsPresenter::kNoticeTime);
    EXPECT_FALSE(prompts.noticeVisible());
}

TEST_F(RecordingPromptsTest, ANewerSessionsQuestionReplacesTheOpenOneWithItsOwnTimeOut) {
    emit face.sessionTypeRequested("session-a");
    clock->advance(8s);
    emit face.sessionTypeRequested("session-b");
    EXPECT_EQ(prompts.questionSession(), "session-b");
    // Now 16 s have passed since the first question but only 8 s since the second. Had the first
    // timer survived the replacement, it would have closed the question at 10 s.
    clock->advance(8s);
    EXPECT_TRUE(prompts.questionOpen()) << "the first question's time-out does not close the second";
    prompts.chooseSessionType(static_cast<int>(SessionType::race));
    ASSERT_EQ(face.answers.size(), 1U);
    EXPECT_EQ(face.answers[0].first, "session-b");
}

TEST_F(RecordingPromptsTest, ADismissedQuestionAnswersNothing) {
    emit face.sessionTypeRequested("session-a");
    prompts.dismissQuestion();
    EXPECT_FALSE(prompts.questionOpen());
    EXPECT_TRUE(face.answers.empty());
    // Dismissing must also stop the time-out, or a timer would stay behind on the clock for a
    // question that is gone.
    EXPECT_EQ(clock->activeTimers(), 0U);
}

TEST_F(RecordingPromptsTest, NoticesWaitInOrderAndNoneIsLost) {
    QSignalSpy changes(&prompts, &RecordingPromptsPresenter::noticeChanged);
    emit face.noticeRequested("FH5 Dashboard-Only", "first", {});
    emit face.noticeRequested("LMU Dashboard-Only", "second", {});
    emit face.noticeRequested("FH5 Dashboard-Only", "third", {});
    EXPECT_EQ(prompts.noticeMessage(), "first");
    // The notice on show is not counted as waiting: of three requested, one is visible and two are
    // queued.
    EXPECT_EQ(prompts.waitingNotices(), 2U);

    std::vector<QString> shown{prompts.noticeMessage()};
    clock->advance(RecordingPromptsPresenter::kNoticeTime);
    // The first notice's time has just run out, so the second is already in its place without any
    // further call.
    shown.push_back(prompts.noticeMessage());
    // Closing one early brings the next at once, with its full time.
    prompts.dismissNotice();
    shown.push_back(prompts.noticeMessage());
    clock->advance(RecordingPromptsPresenter::kNoticeTime - 1ms);
    EXPECT_TRUE(prompts.noticeVisible());
    clock->advance(1ms);
    EXPECT_FALSE(prompts.noticeVisible());
    EXPECT_EQ(shown, (std::vector<QString>{"first", "second", "third"}));
    // First shown, second in its place, third in its place, then hidden: moving on to the next
    // notice is one change, not a hide followed by a show.
    EXPECT_EQ(changes.count(), 4);
    EXPECT_EQ(prompts.noticeTitle(), QString());
    prompts.dismissNotice(); // nothing to close
    EXPECT_EQ(changes.count(), 4);
}

TEST_F(RecordingPromptsTest, EachNoticeFillsItsMessageWithItsOwnValues) {
    const QString text = "Data came from @heardFrom; the recording took @takenFrom.";
    emit face.noticeRequested("recordingNothingTitle", "recordingNothingOtherSender",
                              {{"heardFrom", "192.168.1.21:5300"}, {"takenFrom", "192.168.1.20:5300"}});
    // This notice waits behind the first. Its empty values must not replace those of the notice on
    // show, which is why the text is filled only after both have been requested.
    emit face.noticeRequested("recordingNothingTitle", "recordingNothingNoData", {});
    EXPECT_EQ(prompts.filledMessage(text),
              "Data came from 192.168.1.21:5300; the recording took 192.168.1.20:5300.");
    prompts.dismissNotice();
    // A notice without values shows its text as it stands.
    EXPECT_EQ(prompts.noticeMessage(), "recordingNothingNoData");
    // With no values to put in, the @ markers stay in the text; the values of the notice dismissed
    // before must not be used again.
    EXPECT_EQ(prompts.filledMessage(text), text);
}

TEST_F(RecordingPromptsTest, AnotherFaceNeitherAsksNorHearsTheAnswer) {
    FakeRecorderFace other;
    emit face.sessionTypeRequested("session-a");
    // Changing the source closes the open question and cuts the old face off, so its next request
    // opens nothing and the later answer goes to the new face alone.
    prompts.setSource(&other);
    EXPECT_FALSE(prompts.questionOpen()) << "a question of the old face closes";
    emit face.sessionTypeRequested("session-old");
    EXPECT_FALSE(prompts.questionOpen());
    emit other.sessionTypeRequested("session-new");
    prompts.chooseSessionType(static_cast<int>(SessionType::practice));
    EXPECT_TRUE(face.answers.empty());
    ASSERT_EQ(other.answers.size(), 1U);
    // The second face is local to this test and is destroyed before the fixture's presenter, so it
    // is detached while it still exists.
    prompts.setSource(nullptr);
}

} // namespace
} // namespace halvex::app
