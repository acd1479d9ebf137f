/*
 * Runs the real wheel helper over a fake controller service, a hand-moved clock and a recording
 * reporter, so that bounces, time-outs, cool-downs, settling and restarts are checked to the
 * millisecond. A test calls the helper, then drives the fake (presses, stream ends, held listings)
 * or advances the clock, and reads the outcome from the callbacks, the fake's counters and the
 * reporter. The fake answers a listing inside the call unless its answers are held, so a result
 * can then be read straight after the call. Delayed work comes due as a test advances the clock.
 */
#include "app/input/gamepads_input_helper.h"
#include "input/fake_game_controllers.h"
#include "manual_clock.h"
#include "model/iso8601.h"
#include "support/recording_crash_reporter.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;
using platform::ControllerEventKind;
using testing::FakeGameControllers;
using testing::ManualClock;

// A fixed wall time, which does not move with the manual clock, so the end time a cool-down
// reports can be compared exactly.
const auto kWallStart = std::chrono::system_clock::time_point(std::chrono::milliseconds(1'750'000'000'000));

// The helper is declared after the clock, the controllers and the reporter because members are
// built in declaration order and its options copy those pointers. The fixture keeps its own shared
// pointers, so the services stay usable after a test drops the helper.
class GamepadsInputHelperTest : public ::testing::Test {
protected:
    // Starts a capture whose presses go to `into`; the answer, once given.
    std::shared_ptr<std::optional<bool>> start(std::vector<std::string>& into) {
        // Shared with the callback because the answer may come after this method has returned, as
        // with a held listing or a stop still settling. Empty means not answered yet, which
        // differs from false, a refused start.
        auto answer = std::make_shared<std::optional<bool>>();
        // The handler keeps a reference to `into`, so that vector must outlive the presses sent to
        // it.
        helper_->startCapture([&into](const std::string& name) { into.push_back(name); },
                              [answer](bool running) { *answer = running; });
        return answer;
    }
    std::shared_ptr<std::optional<bool>> start() { return start(presses_); }

    // Fits only listings that answer during the call: the callback writes to a local by reference.
    // Tests that hold answers back keep an optional of their own instead.
    std::optional<bool> anyDevice(std::chrono::milliseconds within = GamepadsInputHelper::kListing) {
        std::optional<bool> answer;
        helper_->hasAnyDevice([&](bool any) { answer = any; }, within);
        return answer;
    }

    std::size_t breadcrumbs(const std::string& message) const {
        std::size_t n = 0;
        for (const auto& crumb : reporter_->breadcrumbs()) {
            n += crumb.message == message ? 1 : 0;
        }
        return n;
    }

    std::shared_ptr<ManualClock> clock_ = std::make_shared<ManualClock>();
    std::shared_ptr<FakeGameControllers> controllers_ = std::make_shared<FakeGameControllers>();
    std::shared_ptr<test_support::RecordingCrashReporter> reporter_ =
        std::make_shared<test_support::RecordingCrashReporter>();
    std::unique_ptr<GamepadsInputHelper> helper_ = std::make_unique<GamepadsInputHelper>(
        GamepadsInputHelper::Options{.controllers = controllers_,
                                     .clock = clock_,
                                     .wallNow = [] { return kWallStart; },
                                     .reporter = reporter_});
    std::vector<std::string> presses_;
};

TEST_F(GamepadsInputHelperTest, PassesOnPressesAsWheelButtonNamesWithoutBounces) {
    ASSERT_EQ(*start(), true);
    EXPECT_TRUE(helper_->isCapturing());

    controllers_->press("button9");
    clock_->advance(80ms);
    // 80 ms after the press passed on, inside the 120 ms window, so it is dropped.
    controllers_->press("button9"); // a bounce
    clock_->advance(50ms);
    // The window counts from the last press passed on, not from the dropped one. Had the bounce at
    // 80 ms moved the mark, this press would be only 50 ms old and would be dropped too.
    controllers_->press("button9"); // 130 ms after the first
    EXPECT_EQ(presses_, (std::vector<std::string>{"WHEEL_OPTIONS_BUTTON", "WHEEL_OPTIONS_BUTTON"}));

    presses_.clear();
    clock_->advance(1s);
    controllers_->press("Hat0Up");
    clock_->advance(10ms);
    // Only 10 ms after the hat press, yet passed on: each button has its own window.
    controllers_->press("a");
    clock_->advance(110ms);
    controllers_->press("Hat0Up"); // exactly 120 ms after the last one passed on
    EXPECT_EQ(presses_, (std::vector<std::string>{"WHEEL_DPAD_UP", "WHEEL_X_BUTTON", "WHEEL_DPAD_UP"}));

    presses_.clear();
    clock_->advance(1s);
    // A value must be above 0.5 to count as a press, so exactly 0.5 is ignored.
    controllers_->press("button2", 0.5);
    controllers_->press("button2", 0.0); // releases are never passed on
    controllers_->send({1, ControllerEventKind::analog, "axis0", 1.0});
    EXPECT_TRUE(presses_.empty());
    // The clock has not moved since the ignored values, so this also shows that they open no
    // bounce window of their own.
    controllers_->press("button2", 0.51);
    EXPECT_EQ(presses_, std::vector<std::string>{"WHEEL_SQUARE_BUTTON"});
}

TEST_F(GamepadsInputHelperTest, AStartWhileCapturingHandsThePressesToTheNewHandler) {
    ASSERT_EQ(*start(), true);
    // The second start takes the running stream over: one listing and one subscription in all, and
    // the first handler gets nothing more.
    std::vector<std::string> screen;
    EXPECT_EQ(*start(screen), true); // at once
    EXPECT_EQ(controllers_->listings, 1U);
    EXPECT_EQ(controllers_->subscriptions, 1U);

    controllers_->press("button1");
    EXPECT_TRUE(presses_.empty());
    EXPECT_EQ(screen, std::vector<std::string>{"WHEEL_CIRCLE_BUTTON"});
}

TEST_F(GamepadsInputHelperTest, StartsOnlyWithAControllerListedNamedOrNot) {
    controllers_->controllers.clear();
    EXPECT_EQ(*start(), false);
    EXPECT_FALSE(controllers_->subscribed());

    // A controller without a name and of unknown kind is enough to start; only an empty list
    // refuses.
    controllers_->controllers = {{4, "", platform::ControllerKind::unknown}};
    EXPECT_EQ(*start(), true);
    EXPECT_EQ(breadcrumbs("Gamepads devices detected"), 0U); // no name to tell
    helper_->stopCapture();
    // Lets the stop's 500 ms settle run out; a start before that would wait and leave its answer
    // empty.
    clock_->advance(500ms);

    controllers_->controllers = {{5, "", platform::ControllerKind::unknown},
                                 {6, "FANATEC CSL DD", platform::ControllerKind::wheel}};
    EXPECT_EQ(*start(), true);
    const auto crumbs = reporter_->breadcrumbs();
    ASSERT_EQ(breadcrumbs("Gamepads devices detected"), 1U);
    // The count asserted above guarantees a match, so the iterator can be dereferenced.
    const auto& detected = *std::find_if(
        crumbs.begin(), crumbs.end(), [](const auto& c) { return c.message == "Gamepads devices detected"; });
    EXPECT_EQ(detected.category, "gamepad.enumeration");
    // Once one controller has a name, the breadcrumb lists them all, the nameless one as an empty
    // string, so the count and the names agree.
    EXPECT_EQ(detected.data, (nlohmann::ordered_json{{"count", 2}, {"names", {"", "FANATEC CSL DD"}}}));
}

TEST_F(GamepadsInputHelperTest, ListingAndSubscribingFailuresAreReportedAndRefuseTheStart) {
    controllers_->failListing = true;
    EXPECT_EQ(*start(), false);
    EXPECT_EQ(anyDevice(), false);
    // The listing must work again for the start to get as far as subscribing.
    controllers_->failListing = false;
    controllers_->failSubscribing = true;
    EXPECT_EQ(*start(), false);
    EXPECT_FALSE(helper_->isCapturing());
    // One report from the start and one from the query: both go through the same listing step.
    EXPECT_EQ(reporter_->reportsWith("gamepads", "step", "list"), 2U);
    EXPECT_EQ(reporter_->reportsWith("gamepads", "step", "subscribe"), 1U);
}

TEST_F(GamepadsInputHelperTest, AListingThatDoesNotAnswerInTimeCountsAsNoController) {
    // Three requests are now pending on the same clock: a start, which waits 5 s, and two queries,
    // which wait 3 s by default.
    controllers_->holdAnswers = true;
    const auto started = start();
    std::optional<bool> any;
    helper_->hasAnyDevice([&](bool answer) { any = answer; });
    std::optional<bool> wheel;
    helper_->hasLikelyWheel([&](bool answer) { wheel = answer; });

    clock_->advance(1999ms);
    EXPECT_FALSE(any.has_value());
    // 1999 + 1001 = 3000 ms: both queries give up with false while the start still waits.
    clock_->advance(1001ms); // 3 s
    EXPECT_EQ(any, false);
    EXPECT_EQ(wheel, false);
    EXPECT_FALSE(started->has_value());
    clock_->advance(2s); // 5 s
    EXPECT_EQ(*started, false);

    controllers_->answerHeld(); // too late: nothing changes
    EXPECT_EQ(*started, false);
    EXPECT_FALSE(controllers_->subscribed());

    // An answer within the time is taken.
    std::optional<bool> late;
    helper_->hasAnyDevice([&](bool answer) { late = answer; }, 2s);
    clock_->advance(1999ms);
    // The earlier held answers were used up above, so only this query is answered, 1 ms before its
    // 2 s run out.
    controllers_->answerHeld();
    EXPECT_EQ(late, true);
}

TEST_F(GamepadsInputHelperTest, TheCallersOwnTimeOutBoundsTheListing) {
    controllers_->holdAnswers = true;
    std::optional<bool> any;
    // The 2 s given here replace the 3 s default: no answer at 1999 ms, false at 2000 ms.
    helper_->hasAnyDevice([&](bool answer) { any = answer; }, 2s);
    clock_->advance(1999ms);
    EXPECT_FALSE(any.has_value());
    clock_->advance(1ms);
    EXPECT_EQ(any, false);
}

TEST_F(GamepadsInputHelperTest, TellsALikelyWheelByTheControllersNames) {
    struct Case {
        std::vector<platform::GameController> listed;
        bool wheel;
    };
    // The reported kind does not settle it: a controller of unknown kind and one of kind gamepad
    // both count as wheels through their names. One likely wheel anywhere in the list is enough,
    // and an empty list gives false.
    const std::vector<Case> cases{
        {{{1, "FANATEC CSL DD", platform::ControllerKind::unknown}}, true},
        {{{1, "Thrustmaster T300RS", platform::ControllerKind::wheel}}, true},
        {{{1, "Wireless Controller", platform::ControllerKind::gamepad}}, false},
        {{{1, "ADDA Pad", platform::ControllerKind::gamepad}}, true},
        {{{1, "Wireless Controller", platform::ControllerKind::gamepad},
          {2, "Logitech G29", platform::ControllerKind::wheel}},
         true},
        {{}, false},
    };
    for (const auto& c : cases) {
        controllers_->controllers = c.listed;
        std::optional<bool> wheel;
        helper_->hasLikelyWheel([&](bool answer) { wheel = answer; });
        // The last listed name marks the failing case; the empty list has no last element, hence
        // the check.
        EXPECT_EQ(wheel, c.wheel) << (c.listed.empty() ? "" : c.listed.back().name);
    }
}

TEST_F(GamepadsInputHelperTest, TheCooldownReportsNoControllerAndStopsTheCapture) {
    ASSERT_EQ(*start(), true);
    // The baseline that shows later that queries during the cool-down are refused without asking
    // the service.
    const auto listings = controllers_->listings;
    helper_->enterHotplugCooldown();
    EXPECT_FALSE(helper_->isCapturing());
    EXPECT_FALSE(controllers_->subscribed());
    EXPECT_TRUE(helper_->isInHotplugCooldown());

    // The cool-down lasts 1200 ms: at 1199 ms a start and both queries still get false, and 1 ms
    // later a start lists and subscribes again.
    clock_->advance(1199ms);
    EXPECT_EQ(*start(), false);
    EXPECT_EQ(anyDevice(), false);
    std::optional<bool> wheel;
    helper_->hasLikelyWheel([&](bool answer) { wheel = answer; });
    EXPECT_EQ(wheel, false);
    EXPECT_EQ(controllers_->listings, listings); // nothing was listed

    clock_->advance(1ms);
    EXPECT_FALSE(helper_->isInHotplugCooldown());
    EXPECT_EQ(*start(), true);
    EXPECT_EQ(controllers_->listings, listings + 1);

    const auto crumbs = reporter_->breadcrumbs();
    const auto it = std::find_if(crumbs.begin(), crumbs.end(), [](const auto& c) {
        return c.message == "Entered gamepad hotplug cooldown for 1200ms";
    });
    ASSERT_NE(it, crumbs.end());
    EXPECT_EQ(it->category, "gamepad.hotplug");
    EXPECT_EQ(it->data["until"], model::formatIso8601Utc(kWallStart + 1200ms));
}

TEST_F(GamepadsInputHelperTest, StopsSettleFor500MsOneAfterTheOther) {
    ASSERT_EQ(*start(), true);
    std::vector<int> done;
    helper_->stopCapture([&] { done.push_back(1); });
    // The second stop joins the settling already under way: both callbacks run at 500 ms, in the
    // order of the calls, with one breadcrumb between them.
    helper_->stopCapture([&] { done.push_back(2); });
    EXPECT_FALSE(controllers_->subscribed());
    controllers_->press("button0"); // nobody listens
    clock_->advance(499ms);
    EXPECT_TRUE(done.empty());
    clock_->advance(1ms);
    EXPECT_EQ(done, (std::vector{1, 2}));
    EXPECT_EQ(breadcrumbs("GamepadsInputHelper capture stopped and state reset"), 1U);

    helper_->stopCapture([&] { done.push_back(3); }); // nothing listens: at once
    EXPECT_EQ(done, (std::vector{1, 2, 3}));
    EXPECT_TRUE(presses_.empty());
}

TEST_F(GamepadsInputHelperTest, AStartDuringAStopWaitsForItAndBeginsAfresh) {
    ASSERT_EQ(*start(), true);
    controllers_->press("button3");
    helper_->stopCapture();
    clock_->advance(100ms);
    const auto restarted = start();
    EXPECT_FALSE(restarted->has_value());
    // 100 + 400 = 500 ms: the settle ends and the waiting start goes ahead by itself, with a
    // subscription of its own.
    clock_->advance(400ms);
    EXPECT_EQ(*restarted, true);
    EXPECT_EQ(controllers_->subscriptions, 2U);

    // The stop forgot the last presses: a press at once is no bounce.
    controllers_->press("button3");
    EXPECT_EQ(presses_, (std::vector<std::string>{"WHEEL_TRIANGLE_BUTTON", "WHEEL_TRIANGLE_BUTTON"}));
}

// A start whose controller list comes back after a stop or a hot-plug
// cool-down began answers that it is not capturing and subscribes to
// nothing: the stop or the cool-down wins.
TEST_F(GamepadsInputHelperTest, AListThatComesAfterAStopOrACooldownBeganStartsNothing) {
    controllers_->holdAnswers = true;
    {
        SCOPED_TRACE("a cool-down");
        const auto started = start();
        // The start is still waiting for its list, so the cool-down has no stream to cancel; the
        // list must be turned down when it arrives.
        helper_->enterHotplugCooldown();
        controllers_->answerHeld();
        EXPECT_EQ(*started, false);
        EXPECT_FALSE(controllers_->subscribed());
        EXPECT_FALSE(helper_->isCapturing());
        clock_->advance(1200ms);
        ASSERT_FALSE(helper_->isInHotplugCooldown());
    }
    {
        SCOPED_TRACE("a stop");
        // The first start's answer stops the capture it began; the second
        // start's list comes during that stop.
        std::optional<bool> first;
        helper_->startCapture([](const std::string&) {},
                              [&](bool running) {
                                  first = running;
                                  helper_->stopCapture();
                              });
        const auto second = start();
        // The answers are given in the order they were asked for: the first start subscribes and
        // stops inside its own answer, then the second finds the stop settling and is refused.
        controllers_->answerHeld();
        EXPECT_EQ(first, true);
        EXPECT_EQ(*second, false);
        EXPECT_EQ(controllers_->subscriptions, 1U);
        EXPECT_FALSE(controllers_->subscribed());
        clock_->advance(500ms);
        EXPECT_FALSE(helper_->isCapturing());
    }
}

TEST_F(GamepadsInputHelperTest, RestartsTwoSecondsAfterTheStreamEndsWhileAControllerIsListed) {
    ASSERT_EQ(*start(), true);
    controllers_->endStream();
    EXPECT_FALSE(helper_->isCapturing());
    clock_->advance(1999ms);
    EXPECT_EQ(controllers_->subscriptions, 1U);
    // The restart reuses the handler of the original start, which is why the press below still
    // lands in `presses_`.
    clock_->advance(1ms);
    EXPECT_EQ(controllers_->subscriptions, 2U);
    EXPECT_TRUE(helper_->isCapturing());
    controllers_->press("button9");
    EXPECT_EQ(presses_, std::vector<std::string>{"WHEEL_OPTIONS_BUTTON"});

    // A failed stream is reported and restarted the same way, but only when
    // a controller is listed by then.
    controllers_->failStream();
    EXPECT_EQ(reporter_->reportsWith("gamepads", "step", "stream"), 1U);
    controllers_->controllers.clear();
    // The restart comes due and lists again, finds nothing and leaves the capture off.
    clock_->advance(2s);
    EXPECT_EQ(controllers_->subscriptions, 2U);
    EXPECT_FALSE(helper_->isCapturing());
}

// Once a restart has replaced the stream, what the old one still hands over
// (a press, its end) changes nothing: the new stream captures on.
TEST_F(GamepadsInputHelperTest, TheReplacedStreamsLateEventsAreIgnored) {
    ASSERT_EQ(*start(), true);
    controllers_->endStream();
    clock_->advance(2s);
    ASSERT_EQ(controllers_->subscriptions, 2U);
    ASSERT_TRUE(helper_->isCapturing());

    // The fake calls the old subscriber directly here, past its own check for a live stream, so it
    // is the helper that must tell the old stream from the new.
    controllers_->pressThroughReplaced("button0");
    EXPECT_TRUE(presses_.empty());
    controllers_->endReplaced();
    EXPECT_TRUE(helper_->isCapturing());
    // Longer than the 2 s restart delay: had the late end scheduled a restart, a third
    // subscription would show by now.
    clock_->advance(5s);
    EXPECT_EQ(controllers_->subscriptions, 2U);
    controllers_->press("button9");
    EXPECT_EQ(presses_, std::vector<std::string>{"WHEEL_OPTIONS_BUTTON"});
}

TEST_F(GamepadsInputHelperTest, NoRestartAfterAStop) {
    ASSERT_EQ(*start(), true);
    helper_->stopCapture();
    clock_->advance(500ms);
    controllers_->endStream(); // the stopped stream: nothing
    // Well past the 2 s after which an ended stream would be restarted.
    clock_->advance(5s);
    EXPECT_EQ(controllers_->subscriptions, 1U);
}

TEST_F(GamepadsInputHelperTest, AHandlerThatFailsIsReportedAndTheCaptureGoesOn) {
    helper_->startCapture([](const std::string&) { throw std::runtime_error("binding gone"); });
    controllers_->press("button0");
    // The exception stops in the helper and does not come back out through the press; the report
    // carries the step "button".
    EXPECT_EQ(reporter_->reportsWith("gamepads", "step", "button"), 1U);
    EXPECT_TRUE(helper_->isCapturing());
}

TEST_F(GamepadsInputHelperTest, PumpsFastWhileCapturingAndSlowOtherwise) {
    clock_->advance(1s);
    // One pump every 250 ms while idle makes four in a second.
    EXPECT_EQ(controllers_->pumps, 4U);
    ASSERT_EQ(*start(), true);
    controllers_->pumps = 0;
    clock_->advance(160ms);
    // One pump every 16 ms while capturing: 160 / 16 = 10.
    EXPECT_EQ(controllers_->pumps, 10U);
}

// A pump that fails is reported once, not at every tick, and the pumps and
// the capture go on.
TEST_F(GamepadsInputHelperTest, AFailingPumpIsReportedOnceAndThePumpsGoOn) {
    controllers_->failPump = true;
    ASSERT_EQ(*start(), true);
    clock_->advance(160ms);
    // As many as when the pumps succeed, so a failure does not cancel the timer.
    EXPECT_EQ(controllers_->pumps, 10U);
    EXPECT_EQ(reporter_->reportsWith("gamepads", "step", "pump"), 1U);
    EXPECT_TRUE(helper_->isCapturing());
    controllers_->press("button0");
    EXPECT_EQ(presses_.size(), 1U);
}

TEST_F(GamepadsInputHelperTest, AnswersNothingOnceGone) {
    controllers_->holdAnswers = true;
    bool told = false;
    helper_->hasAnyDevice([&](bool) { told = true; });
    // The fake still holds the callback after the helper is gone, so answering it must neither
    // touch the dead helper nor reach the caller.
    helper_.reset();
    controllers_->answerHeld();
    EXPECT_FALSE(told);
}

} // namespace
} // namespace halvex::app
