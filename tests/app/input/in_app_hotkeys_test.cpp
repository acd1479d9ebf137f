// The hotkey service's in-app hotkeys in a window of the program: a key
// event the system delivers to the window runs its hotkey's key-down and
// key-up, with the modifiers it was registered with only, and the focused
// item still gets the key.

#include "app/input/qt_hotkey_service.h"
#include "support/recording_crash_reporter.h"

#include <memory>
#include <string>
#include <vector>

#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gmock/gmock.h>

namespace halvex::app {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// An item that counts the key presses it is given.
class KeyCounter final : public QQuickItem {
public:
    explicit KeyCounter(QQuickItem* parent)
        : QQuickItem(parent) {
        setFlag(ItemIsFocusScope);
    }
    int presses = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        ++presses;
        event->accept();
    }
};

class InAppHotkeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        service_.registerHotkey(
            {.id = "up", .key = input::BindingKey::arrowUp, .modifiers = {}, .scope = HotkeyScope::inApp},
            [this] { events_.push_back("down"); }, [this] { events_.push_back("up"); });
        item_.forceActiveFocus();
        window_.show();
    }

    QtHotkeyService service_{
        {.reporter = std::make_shared<test_support::RecordingCrashReporter>(), .openSystemWide = {}}};
    QQuickWindow window_;
    KeyCounter item_{window_.contentItem()};
    std::vector<std::string> events_;
};

TEST_F(InAppHotkeysTest, AKeyOfTheWindowRunsTheHotkeyAndStillReachesTheFocusedItem) {
    QTest::keyPress(&window_, Qt::Key_Up);
    QTest::keyPress(&window_, Qt::Key_Up, {}, -1); // held: a repeat's press comes again
    QTest::keyRelease(&window_, Qt::Key_Up);
    EXPECT_THAT(events_, ElementsAre("down", "down", "up"));
    EXPECT_EQ(item_.presses, 2);
}

TEST_F(InAppHotkeysTest, OtherModifiersOrKeysAndAnUnregisteredHotkeyRunNothing) {
    QTest::keyClick(&window_, Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyClick(&window_, Qt::Key_Down);
    EXPECT_THAT(events_, IsEmpty());
    service_.unregisterHotkey("up");
    QTest::keyClick(&window_, Qt::Key_Up);
    EXPECT_THAT(events_, IsEmpty());
}

} // namespace
} // namespace halvex::app
