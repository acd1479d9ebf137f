// The system-wide hotkeys on an X server of the test's own (Xvfb): a
// combination typed through XTest while another client's window has the
// focus is heard, with its lock-key variants, and nothing else is; another
// client's grab refuses it; each check follows an X round trip.

#include "app/platform/global_hotkeys.h"
#include "support/x11_test_display.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

namespace halvex::platform {
namespace {

using model::ModifierKey;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Edge = std::pair<std::uint32_t, HotkeyEdge>;

// Joins two clients of one X server: the typist, which owns the focused window and sends keys, and
// the hotkey service, whose callback fills edges_.
class X11GlobalHotkeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        display_ = test_support::testXvfb();
        // Skipping returns from SetUp before the typist and service exist, and GoogleTest then
        // leaves the test body out.
        if (display_ == nullptr) {
            GTEST_SKIP() << "Xvfb is not installed (tools/install-deps installs it)";
        }
        typist_ = std::make_unique<test_support::X11Typist>(display_->name());
        hotkeys_ = open();
        ASSERT_TRUE(hotkeys_->available()) << hotkeys_->describe();
    }

    std::unique_ptr<GlobalHotkeys> open() {
        // The callback appends to this fixture's list, so edges from a second service opened in a
        // test land in the same list.
        return openGlobalHotkeys([this](std::uint32_t id, HotkeyEdge edge) { edges_.emplace_back(id, edge); },
                                 display_->name());
    }

    // What the service heard once the server has handled everything typed.
    std::vector<Edge> heard() {
        // The round trip must come before the list is taken, or keys still on their way would be
        // missed. The exchange empties the list, so each call gives just the edges since the
        // previous one.
        hotkeys_->sync();
        return std::exchange(edges_, {});
    }

    static HotkeyCombination ctrlShift(input::BindingKey key) {
        return {key, {ModifierKey::control, ModifierKey::shift}};
    }

    // Borrowed, not owned: the fixture never deletes it. It is null when Xvfb is missing.
    test_support::XvfbDisplay* display_ = nullptr;
    std::unique_ptr<test_support::X11Typist> typist_;
    std::unique_ptr<GlobalHotkeys> hotkeys_;
    std::vector<Edge> edges_;
};

TEST_F(X11GlobalHotkeysTest, ACombinationIsHeardWhileAnotherWindowHasTheFocusAndNoLongerOnceRemoved) {
    hotkeys_->add(7, ctrlShift(input::BindingKey::s));
    typist_->type({XK_Control_L, XK_Shift_L, XK_s});
    // Shows that the focus stayed with the typist's window, so the hotkey was not heard through a
    // change of focus.
    EXPECT_EQ(typist_->focus(), typist_->window());
    EXPECT_THAT(heard(), ElementsAre(Edge{7, HotkeyEdge::pressed}, Edge{7, HotkeyEdge::released}));
    // The grabbed key never reached the focused window.
    EXPECT_EQ(typist_->keyPressesSeen(), 2); // Control and Shift only

    hotkeys_->remove(7);
    // The ungrab travels on the service's own connection: the server must
    // have handled it before the typist's keys, which come on another one.
    hotkeys_->sync();
    typist_->type({XK_Control_L, XK_Shift_L, XK_s});
    EXPECT_THAT(heard(), IsEmpty());
    // The count runs on from before: 2 earlier presses plus 3 now, as S reaches the window again
    // after the ungrab.
    EXPECT_EQ(typist_->keyPressesSeen(), 5);
}

TEST_F(X11GlobalHotkeysTest, KeysOutsideTheCombinationAreNeitherHeardNorTakenFromTheFocusedWindow) {
    hotkeys_->add(1, ctrlShift(input::BindingKey::s));
    typist_->type({XK_s});
    typist_->type({XK_Control_L, XK_s});
    typist_->type({XK_Control_L, XK_Shift_L, XK_r});
    typist_->type({XK_Control_L, XK_Shift_L, XK_Alt_L, XK_s});
    EXPECT_THAT(heard(), IsEmpty());
    // Every press of the four chords arrives, 10 in all. The last chord contains the whole
    // combination plus Alt, so an additional modifier must prevent a match.
    EXPECT_EQ(typist_->keyPressesSeen(), 1 + 2 + 3 + 4);
}

struct LockKey {
    const char* name;
    xcb_keysym_t key;
};

// Inherits the fixture for its server and service, and adds the lock key as parameter.
class X11LockKeysTest : public X11GlobalHotkeysTest, public ::testing::WithParamInterface<LockKey> {};

TEST_P(X11LockKeysTest, AnActiveLockKeyDoesNotHideTheCombination) {
    hotkeys_->add(3, ctrlShift(input::BindingKey::f5));
    // The lock stays active after its key is released and is part of the modifier state X compares
    // with a grab, so a grab for Control and Shift alone would not match.
    typist_->type({GetParam().key}); // on
    typist_->type({XK_Control_L, XK_Shift_L, XK_F5});
    typist_->type({GetParam().key}); // off again for the next test
    EXPECT_THAT(heard(), ElementsAre(Edge{3, HotkeyEdge::pressed}, Edge{3, HotkeyEdge::released}));
}

INSTANTIATE_TEST_SUITE_P(Locks, X11LockKeysTest,
                         ::testing::Values(LockKey{"NumLock", XK_Num_Lock},
                                           LockKey{"CapsLock", XK_Caps_Lock}),
                         [](const auto& lock) { return std::string(lock.param.name); });

TEST_F(X11GlobalHotkeysTest, AHeldKeyIsOnePressAtATimeAndItsReleaseComesWhateverWasLetGoFirst) {
    hotkeys_->add(2, {input::BindingKey::arrowUp, {ModifierKey::shift}});
    typist_->press(XK_Shift_L);
    typist_->press(XK_Up);
    // When Up is released, Shift is no longer down, so the release has to be recognised by its key
    // and not by the full combination.
    typist_->release(XK_Shift_L); // the modifier first
    typist_->release(XK_Up);
    EXPECT_THAT(heard(), ElementsAre(Edge{2, HotkeyEdge::pressed}, Edge{2, HotkeyEdge::released}));
}

TEST_F(X11GlobalHotkeysTest, AddingUnderAnIdReplacesWhatItHeard) {
    hotkeys_->add(4, ctrlShift(input::BindingKey::s));
    // Same id, new key: the S combination must be given up, which the silent first chord below
    // proves.
    hotkeys_->add(4, ctrlShift(input::BindingKey::p));
    typist_->type({XK_Control_L, XK_Shift_L, XK_s});
    EXPECT_THAT(heard(), IsEmpty());
    typist_->type({XK_Control_L, XK_Shift_L, XK_p});
    EXPECT_THAT(heard(), ElementsAre(Edge{4, HotkeyEdge::pressed}, Edge{4, HotkeyEdge::released}));
}

TEST_F(X11GlobalHotkeysTest, TwoIdsOnOneCombinationAreBothHeardAndRemovingOneKeepsTheOther) {
    hotkeys_->add(5, ctrlShift(input::BindingKey::s));
    hotkeys_->add(6, ctrlShift(input::BindingKey::s));
    // Both ids rest on the same key combination, so removing 5 must not end the grab that 6 still
    // needs.
    hotkeys_->remove(5);
    typist_->type({XK_Control_L, XK_Shift_L, XK_s});
    EXPECT_THAT(heard(), ElementsAre(Edge{6, HotkeyEdge::pressed}, Edge{6, HotkeyEdge::released}));
}

TEST_F(X11GlobalHotkeysTest, ACombinationAnotherProgramHoldsIsRefusedAndHoldsNothing) {
    // X refuses a grab only when a different client holds it, hence a second service. It has to
    // stay alive through the test, since its grabs end with its connection.
    const auto other = open();
    other->add(1, ctrlShift(input::BindingKey::g));
    EXPECT_THROW(hotkeys_->add(9, ctrlShift(input::BindingKey::g)), GlobalHotkeyError);
    // The other service holds G with Control and Shift, not this one; a combination with Caps Lock
    // as its modifier is refused as well, with the same error type.
    EXPECT_THROW(hotkeys_->add(9, {input::BindingKey::g, {ModifierKey::capsLock}}), GlobalHotkeyError);
    hotkeys_->add(8, ctrlShift(input::BindingKey::h)); // the service goes on
    typist_->type({XK_Control_L, XK_Shift_L, XK_h});
    EXPECT_THAT(heard(), ElementsAre(Edge{8, HotkeyEdge::pressed}, Edge{8, HotkeyEdge::released}));
}

// Uses no fixture, so it also runs where Xvfb is not installed.
TEST(X11GlobalHotkeysWithoutDisplay, NothingCanBeAdded) {
    const char* saved = std::getenv("DISPLAY");
    // Copied into a string because the pointer from getenv may become invalid once the variable is
    // unset.
    const std::optional<std::string> display =
        saved != nullptr ? std::optional<std::string>(saved) : std::nullopt;
    ::unsetenv("DISPLAY");
    // No display name is passed here, so the service depends on the environment. The variable is
    // restored before the checks, so a failing one cannot leave later tests without a display.
    const auto hotkeys = openGlobalHotkeys([](std::uint32_t, HotkeyEdge) {});
    if (display) {
        ::setenv("DISPLAY", display->c_str(), 1);
    }
    EXPECT_FALSE(hotkeys->available());
    EXPECT_EQ(hotkeys->describe(), "no X display");
    EXPECT_FALSE(hotkeys->eventDescriptor());
    EXPECT_THROW(hotkeys->add(1, {input::BindingKey::s, {ModifierKey::control}}), GlobalHotkeyError);
    // With no display, removing an id that was never added and dispatching must both return
    // without throwing.
    hotkeys->remove(1);
    hotkeys->dispatch();
}

} // namespace
} // namespace halvex::platform
