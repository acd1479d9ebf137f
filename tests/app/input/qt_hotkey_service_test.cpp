// The program's hotkey service with the input binding manager over an X
// server the test starts itself (Xvfb): Ctrl+Shift+S typed through XTest
// while another client's window has the focus reaches the manager's action,
// and nothing does after a pause; each check follows an X round trip, or
// waits for the connection's notifier within a bound.

#include "app/input/input_binding_manager.h"
#include "app/input/qt_hotkey_service.h"
#include "input/fake_game_controllers.h"
#include "input/fake_input_services.h"
#include "manual_clock.h"
#include "support/recording_crash_reporter.h"
#include "support/settings_in_folder.h"
#include "support/temp_folder.h"
#include "support/x11_test_display.h"

#include <memory>
#include <optional>
#include <string>

#include <QTest>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using model::InputBinding;
using model::ModifierKey;
using model::OverlayAction;

class QtHotkeyServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Without a server the skip returns from SetUp() at once, which leaves the manager and the
        // typist null.
        display_ = test_support::testXvfb();
        if (display_ == nullptr) {
            GTEST_SKIP() << "Xvfb is not installed (tools/install-deps installs it)";
        }
        typist_ = std::make_unique<test_support::X11Typist>(display_->name());
        // The opener is replaced so that the grabs are made on the test server, by its name, the
        // same one the typist types on.
        service_ = std::make_shared<QtHotkeyService>(QtHotkeyService::Dependencies{
            .reporter = reporter_,
            .openSystemWide =
                [this](platform::GlobalHotkeys::Handler onEdge) {
                    return platform::openGlobalHotkeys(std::move(onEdge), display_->name());
                },
        });
        // Stored before the manager is built, since these settings are where it gets the
        // combination from.
        settings_.setInputBindingsJson(model::inputBindingsToJsonText({InputBinding::keyboard(
            OverlayAction::startRecording, "S", {ModifierKey::control, ModifierKey::shift})}));
        manager_ = std::make_unique<InputBindingManager>(
            std::vector{OverlayAction::startRecording, OverlayAction::pauseRecording}, true,
            InputBindingManager::Dependencies{
                .settings = &settings_,
                .reporter = reporter_,
                .clock = clock_,
                .hotkeys = service_,
                .pads = std::make_shared<testing::FakePads>(clock_),
                .wheels = std::make_shared<GamepadsInputHelper>(GamepadsInputHelper::Options{
                    .controllers = std::make_shared<testing::FakeGameControllers>(),
                    .clock = clock_,
                    .wallNow = [] { return std::chrono::system_clock::now(); },
                    .reporter = reporter_,
                }),
                .captureLock =
                    std::make_shared<input::InputCaptureCoordinator>(input::InputCaptureCoordinator::Options{
                        .folder = [this] { return shell::SharedFolder::open(folder_ / "shared"); },
                        .now = [] { return std::chrono::system_clock::now(); },
                        .reporter = reporter_,
                    }),
                .role = input::BindingListRole::mainWindow,
            });
        // Registered before the start, so no key press can arrive without its counter.
        manager_->registerActionCallback(OverlayAction::startRecording, [this] { ++starts_; });
        manager_->onInit();
    }

    void TearDown() override {
        // Null after a skipped SetUp(). Otherwise the manager is closed while all it was given
        // still exists.
        if (manager_) {
            manager_->onClose();
        }
    }

    // The modifiers come first, so that both are down when the S is pressed.
    void typeCtrlShiftS() { typist_->type({XK_Control_L, XK_Shift_L, XK_s}); }

    test_support::XvfbDisplay* display_ = nullptr;
    test_support::TempFolder folder_;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter_ =
        std::make_shared<test_support::RecordingCrashReporter>();
    std::shared_ptr<testing::ManualClock> clock_ = std::make_shared<testing::ManualClock>();
    model::SharedPreferences settings_{test_support::settingsInFolder(folder_ / "data", reporter_)};
    std::unique_ptr<test_support::X11Typist> typist_;
    std::shared_ptr<QtHotkeyService> service_;
    // Below settings_, which it holds by plain pointer, so it is destroyed first.
    std::unique_ptr<InputBindingManager> manager_;
    int starts_ = 0;
};

TEST_F(QtHotkeyServiceTest, TheCombinationTypedInAnotherWindowRunsTheActionAndNothingDoesAfterAPause) {
    typeCtrlShiftS();
    service_->syncSystemWide();
    EXPECT_EQ(starts_, 1);
    // The focused window saw Ctrl and Shift, two presses; the grab took the third key.
    EXPECT_EQ(typist_->keyPressesSeen(), 2); // the S stayed with us

    manager_->pauseCapture();
    service_->syncSystemWide(); // the server has let the grab go before the keys come
    typeCtrlShiftS();
    service_->syncSystemWide();
    EXPECT_EQ(starts_, 1);
    // The two from before and all three of this round make five.
    EXPECT_EQ(typist_->keyPressesSeen(), 5); // no grab is left: the window had all three

    // Resuming has to grab the combination again, or the count would stay at 1.
    manager_->resumeCapture();
    typeCtrlShiftS();
    service_->syncSystemWide();
    EXPECT_EQ(starts_, 2);
    EXPECT_TRUE(reporter_->exceptions().empty());
}

TEST_F(QtHotkeyServiceTest, WhatTheDisplaySendsIsReadWhenItsConnectionHasSomething) {
    // No syncSystemWide() here: the wait runs Qt's event loop, so the press has to arrive through
    // the connection's notifier. The wait ends as soon as the action has run, and fails after 5000
    // ms.
    typeCtrlShiftS();
    EXPECT_TRUE(QTest::qWaitFor([this] { return starts_ == 1; }, 5000));
}

} // namespace
} // namespace halvex::app
