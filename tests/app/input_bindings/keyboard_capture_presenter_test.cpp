// The key combination dialog's presenter on the manual clock: what it shows
// while keys are typed, when it hands the combination back, and Confirm.

#include "app/input_bindings/keyboard_capture_presenter.h"
#include "manual_clock.h"
#include "support/recording_crash_reporter.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;
using model::ModifierKey;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Feeds key presses and releases straight into the presenter and records what it hands back, with
// the manual clock placing each step to the millisecond. Every onCaptured call becomes a Capture
// compared as a whole, so the key, the modifiers and their order must all match. A result comes in
// two ways: a key still held when the 200 ms settle time runs out, or confirm() after a quick tap.
// The shown text puts modifiers in a fixed order, while the list handed back keeps the order of
// pressing.
struct Capture {
    int key;
    std::vector<ModifierKey> modifiers;
    bool operator==(const Capture&) const = default;
};

class KeyboardCapturePresenterTest : public ::testing::Test {
protected:
    std::shared_ptr<testing::ManualClock> clock_ = std::make_shared<testing::ManualClock>();
    std::vector<Capture> captured_;
    int cancelled_ = 0;
    // Declared last because its callbacks write to the members above: they exist before it is
    // built and are destroyed after it.
    KeyboardCapturePresenter presenter_{{
        .clock = clock_,
        .reporter = std::make_shared<test_support::RecordingCrashReporter>(),
        .onCaptured =
            [this](int key, std::vector<ModifierKey> modifiers) {
                captured_.push_back({key, std::move(modifiers)});
            },
        .onCancelled = [this] { ++cancelled_; },
    }};

    // The false marks a real press, not an auto-repeat; the repeat test calls the presenter
    // directly to pass true.
    void down(int key) { presenter_.keyPressed(key, false); }
    void up(int key) { presenter_.keyReleased(key, false); }
    std::string shown() const { return presenter_.combination().toStdString(); }
};

TEST_F(KeyboardCapturePresenterTest, AKeyHeld200MsWithModifiersIsHandedBackInTheirPressOrder) {
    down(Qt::Key_Control);
    down(Qt::Key_Shift);
    down(Qt::Key_R);
    EXPECT_EQ(shown(), "Ctrl + Shift + R");
    clock_->advance(199ms);
    EXPECT_THAT(captured_, IsEmpty());
    clock_->advance(1ms);
    EXPECT_THAT(captured_, ElementsAre(Capture{Qt::Key_R, {ModifierKey::control, ModifierKey::shift}}));
}

TEST_F(KeyboardCapturePresenterTest, AQuickTapStaysShownForConfirm) {
    down(Qt::Key_Shift);
    down(Qt::Key_Control);
    down(Qt::Key_R);
    // Let go after 50 of the 200 ms, so the settle never completes and the tap waits for
    // confirm().
    clock_->advance(50ms);
    up(Qt::Key_R);
    up(Qt::Key_Control);
    up(Qt::Key_Shift);
    clock_->advance(1s);
    EXPECT_THAT(captured_, IsEmpty());
    EXPECT_EQ(shown(), "Ctrl + Shift + R"); // shown in the fixed order
    EXPECT_TRUE(presenter_.canConfirm());
    presenter_.confirm();
    EXPECT_THAT(captured_, ElementsAre(Capture{Qt::Key_R, {ModifierKey::shift, ModifierKey::control}}));
}

TEST_F(KeyboardCapturePresenterTest, AModifierAloneIsShownWhileHeldAndCannotBeConfirmed) {
    down(Qt::Key_Alt);
    EXPECT_EQ(shown(), "Alt");
    EXPECT_FALSE(presenter_.canConfirm());
    up(Qt::Key_Alt);
    EXPECT_EQ(shown(), ""); // the page shows "Waiting for input..."
    presenter_.confirm();
    clock_->advance(1s);
    EXPECT_THAT(captured_, IsEmpty());
}

struct Label {
    int key;
    const char* shown;
};

class KeyLabelTest : public KeyboardCapturePresenterTest, public ::testing::WithParamInterface<Label> {};

TEST_P(KeyLabelTest, EachKeyIsShownByItsLabel) {
    // A modifier goes down first, so each case also checks that the label is joined to it with " +
    // ".
    down(Qt::Key_Meta);
    down(GetParam().key);
    EXPECT_EQ(shown(), std::string("Meta + ") + GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyLabelTest,
                         ::testing::Values(Label{Qt::Key_Up, "↑"}, Label{Qt::Key_Down, "↓"},
                                           Label{Qt::Key_Left, "←"}, Label{Qt::Key_Right, "→"},
                                           Label{Qt::Key_PageDown, "Page Down"}, Label{Qt::Key_5, "5"},
                                           Label{Qt::Key_F13, "F13"}));

TEST_F(KeyboardCapturePresenterTest, ALaterKeyRestartsTheSettleAndReplacesTheFirst) {
    down(Qt::Key_A);
    clock_->advance(150ms);
    down(Qt::Key_B);
    EXPECT_EQ(shown(), "B");
    // 199 ms after B is 349 ms after A. Had A's timer gone on, it would have fired 50 ms after B
    // went down.
    clock_->advance(199ms);
    EXPECT_THAT(captured_, IsEmpty());
    clock_->advance(1ms);
    EXPECT_THAT(captured_, ElementsAre(Capture{Qt::Key_B, {}}));
}

TEST_F(KeyboardCapturePresenterTest, KeyRepeatsNeitherRestartTheSettleNorEndIt) {
    down(Qt::Key_R);
    clock_->advance(150ms);
    // The repeats arrive at 150 ms. A restart would move the capture to 350 ms and an honoured
    // release would stop it, but it comes at 200.
    presenter_.keyPressed(Qt::Key_R, true);
    presenter_.keyReleased(Qt::Key_R, true);
    clock_->advance(50ms);
    EXPECT_THAT(captured_, ElementsAre(Capture{Qt::Key_R, {}}));
}

TEST_F(KeyboardCapturePresenterTest, CancelEndsTheCaptureAndAClosedDialogHandsNothingBack) {
    down(Qt::Key_R);
    presenter_.cancel();
    EXPECT_EQ(cancelled_, 1);
    presenter_.close();
    // The clock passes the settle time of the key still held, and confirm() follows; after close()
    // neither may produce a capture.
    clock_->advance(1s);
    presenter_.confirm();
    EXPECT_THAT(captured_, IsEmpty());
}

} // namespace
} // namespace halvex::app
