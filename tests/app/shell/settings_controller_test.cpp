// The bug report and the feature suggestion: what reaches the crash-report
// service, and what the page is told.

#include "app/controllers/settings_controller.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using ::testing::ElementsAre;

// One call the fake received, in a single shape so that a whole run can be compared as one ordered
// list. Fields a call has no value for stay empty: a message fills only kind and text.
struct Sent {
    std::string kind; // "message", "feedback", "exception"
    std::string text;
    std::string name;
    std::string event;
    // Compares all four fields, so a test that matches a Sent also pins the user name and the
    // event id.
    bool operator==(const Sent&) const = default;
};

// Lets a failed match print the recorded calls in readable form instead of as raw bytes.
std::ostream& operator<<(std::ostream& os, const Sent& s) {
    return os << s.kind << "(" << s.text << ", " << s.name << ", " << s.event << ")";
}

struct FakeChannel final : FeedbackChannel {
    model::CrashEventId captureMessage(const std::string& message) override {
        // Throws before anything is recorded, so a failed connection leaves no "message" entry
        // behind.
        if (messageThrows) {
            throw std::runtime_error("no connection");
        }
        sent.push_back({"message", message, "", ""});
        // The id is numbered after the push, so a message that comes first in the list gets
        // "evt-1". A dropped message is still recorded, but its answer is an empty id.
        return messageAccepted ? "evt-" + std::to_string(sent.size()) : "";
    }
    model::CrashEventId captureFeedback(const std::string& text, const std::string& userName,
                                        const model::CrashEventId& event) override {
        sent.push_back({"feedback", text, userName, event});
        return feedbackAccepted ? "fb-1" : "";
    }
    void captureException(std::exception_ptr error) override {
        sent.push_back({"exception", model::describeError(error), "", ""});
    }
    bool messageThrows = false;
    bool messageAccepted = true;
    bool feedbackAccepted = true;
    std::vector<Sent> sent;
};

class SettingsControllerTest : public ::testing::Test {
protected:
    std::shared_ptr<FakeChannel> channel = std::make_shared<FakeChannel>();
    std::string userName = "Ayla";
    // The name is read through a callback, so a test can change userName after the controller was
    // built. The channel has to be declared above, because this initializer already passes it on.
    SettingsController controller{{channel, [this] { return userName; }}};
};

TEST_F(SettingsControllerTest, ABugReportIsAMessageThenTheUsersWordsTiedToIt) {
    EXPECT_TRUE(controller.reportBug("The delta freezes after a flashback"));
    EXPECT_THAT(channel->sent,
                ElementsAre(Sent{"message", "Bug report", "", ""},
                            Sent{"feedback", "The delta freezes after a flashback", "Ayla", "evt-1"}));
}

TEST_F(SettingsControllerTest, FeedbackWithAnEmptyTextAndNoUserStillGoesOut) {
    userName.clear();
    EXPECT_TRUE(controller.sendFeedback(""));
    EXPECT_THAT(channel->sent,
                ElementsAre(Sent{"message", "Feedback", "", ""}, Sent{"feedback", "", "", "evt-1"}));
}

struct FailureCase {
    const char* name;
    bool messageThrows;
    bool messageAccepted;
    bool feedbackAccepted;
    // The kinds expected in the channel, in order of arrival.
    std::vector<std::string> kinds;
};

// GoogleTest prints a case through this, so a failure shows its name.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class SettingsControllerFailure : public SettingsControllerTest,
                                  public ::testing::WithParamInterface<FailureCase> {};

// Each case breaks the report at one stage. The list of kinds shows how far it got and that a
// single exception followed.
TEST_P(SettingsControllerFailure, IsReportedOnceAndAnsweredAsNotSent) {
    const FailureCase& c = GetParam();
    channel->messageThrows = c.messageThrows;
    channel->messageAccepted = c.messageAccepted;
    channel->feedbackAccepted = c.feedbackAccepted;
    EXPECT_FALSE(controller.reportBug("Overlay flickers"));
    // Only the kinds are compared, which leaves the wording of the exceptions free.
    std::vector<std::string> kinds;
    for (const auto& s : channel->sent) {
        kinds.push_back(s.kind);
    }
    EXPECT_EQ(kinds, c.kinds);
}

// A dropped message ends the report: with an empty event id there is nothing to tie the user's
// words to, so no "feedback" entry appears. In the throwing case the two accepted flags play no
// part.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsControllerFailure,
    ::testing::Values(FailureCase{"MessageCaptureThrows", true, true, true, {"exception"}},
                      FailureCase{"MessageDropped", false, false, true, {"message", "exception"}},
                      FailureCase{
                          "FeedbackDropped", false, true, false, {"message", "feedback", "exception"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(SettingsControllerDependencies, AreRequired) {
    // Each line spoils one dependency and keeps the other valid, so the exception can be put down
    // to that one.
    EXPECT_THROW(SettingsController({nullptr, [] { return std::string(); }}), std::invalid_argument);
    EXPECT_THROW(SettingsController({std::make_shared<FakeChannel>(), {}}), std::invalid_argument);
}

} // namespace
} // namespace halvex::app
