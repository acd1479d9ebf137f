/*
 * Exercises the list of input bindings together with the settings file that it shares with another
 * process. A list is made for a role, filled by load(), changed by the edit calls, and brought up
 * to date by adoptStoredList() when the stored text differs from the last one it took. The main
 * window saves its defaults and edits, while the overlay keeps its own in memory. Two settings
 * stores over one folder play the two processes, and flushes decide when one can see the other's
 * work. Changes reach listeners, and failures reach the crash reporter.
 */
#include "input/default_input_bindings.h"
#include "input/input_binding_list.h"
#include "input/key_names.h"
#include "support/recording_crash_reporter.h"
#include "support/settings_in_folder.h"
#include "support/temp_folder.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::input {
namespace {

using model::GamepadButton;
using model::InputBinding;
using model::InputType;
using model::ModifierKey;
using model::OverlayAction;

// The saved form is compared as text, so field order and spacing count. Fields that do not apply
// are written as null, and a keyboard binding without modifiers has an empty array where a gamepad
// binding has null. The order of the entries matters too, since tests below pick defaults by
// index.
constexpr const char* kDefaultsJson =
    R"([{"action":"toggleOverlay","inputType":"keyboard","keyboardKey":"R","gamepadButton":null,)"
    R"("directInputButton":null,"modifiers":["control","shift"]},)"
    R"({"action":"navigateMenus","inputType":"gamepad","keyboardKey":null,"gamepadButton":7,)"
    R"("directInputButton":null,"modifiers":null},)"
    R"({"action":"increaseTotalLaps","inputType":"keyboard","keyboardKey":"Arrow Up","gamepadButton":null,)"
    R"("directInputButton":null,"modifiers":[]},)"
    R"({"action":"decreaseTotalLaps","inputType":"keyboard","keyboardKey":"Arrow Down","gamepadButton":null,)"
    R"("directInputButton":null,"modifiers":[]},)"
    R"({"action":"selectCurrentTire","inputType":"keyboard","keyboardKey":"Arrow Right","gamepadButton":null,)"
    R"("directInputButton":null,"modifiers":[]},)"
    R"({"action":"increaseTotalLaps","inputType":"gamepad","keyboardKey":null,"gamepadButton":0,)"
    R"("directInputButton":null,"modifiers":null},)"
    R"({"action":"decreaseTotalLaps","inputType":"gamepad","keyboardKey":null,"gamepadButton":1,)"
    R"("directInputButton":null,"modifiers":null},)"
    R"({"action":"selectCurrentTire","inputType":"gamepad","keyboardKey":null,"gamepadButton":3,)"
    R"("directInputButton":null,"modifiers":null}])";

// Puts the entry under test behind two good ones, so a test can tell whether one bad entry spoils
// the whole list. Fields that do not apply are left out here, which the reader accepts just as it
// does null.
std::string storedList(const std::string& third) {
    return R"([{"action":"toggleOverlay","inputType":"keyboard","keyboardKey":"R","modifiers":["control"]},)"
           R"({"action":"navigateMenus","inputType":"gamepad","gamepadButton":7},)" +
           third + "]";
}

// This process's settings store and list, and a second store over the same
// box file standing for the other process.
class InputBindingListTest : public testing::Test {
protected:
    // Subscribes before the caller runs load(), so the loaded change is recorded as well. The
    // fixture keeps one subscription: making another list replaces the one before.
    std::unique_ptr<InputBindingList> makeList(BindingListRole role) {
        auto list = std::make_unique<InputBindingList>(store_, reporter_, role);
        subscription_ = list->onChanged([this](BindingListChange change) { changes_.push_back(change); });
        return list;
    }

    // What the other process saves, on the disk.
    void otherProcessSaves(const std::string& text) {
        // Without the flush the text could still be waiting in this store, and the list under test
        // would not find it in the file.
        other_.setInputBindingsJson(text);
        other_.storage().flush();
    }

    // This process's settings as they are on the disk.
    std::optional<std::string> storedOnDisk() {
        // The flush comes first so that a save still under way is finished before the setting is
        // read.
        store_.storage().flush();
        return store_.inputBindingsJson();
    }

    // Both stores and every list report to the same recorder, so a count covers the whole test
    // unless the recorder is cleared.
    std::size_t reports(const char* step) const {
        return reporter_->reportsWith("inputBindings", "step", step);
    }

    // The order of these members matters. The stores are built from the folder and the reporter,
    // so both must be declared before them, and on the way out the stores are destroyed before the
    // folder is. The subscription comes last and so ends first, while the vector that its callback
    // fills still exists.
    test_support::TempFolder folder_;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter_ =
        std::make_shared<test_support::RecordingCrashReporter>();
    model::SharedPreferences store_{test_support::settingsInFolder(folder_.path(), reporter_)};
    model::SharedPreferences other_{test_support::settingsInFolder(folder_.path(), reporter_)};
    std::vector<BindingListChange> changes_;
    InputBindingList::Subscription subscription_;
};

TEST(DefaultInputBindingsTest, AreTheEightDefaultsInTheirStoredForm) {
    EXPECT_EQ(model::inputBindingsToJsonText(DefaultInputBindings::defaults()), kDefaultsJson);
}

TEST(BindingKeyTest, NamesTheSixtyThreeKeysOfTheTable) {
    // A key added to the enum changes this count, a reminder that its name is part of the stored
    // format.
    EXPECT_EQ(model::enumCount<BindingKey>(), 63U);
    // The names are checked in both directions, because a binding is saved by the key's name and
    // found again through it.
    for (const auto& [name, key] :
         std::vector<std::pair<const char*, BindingKey>>{{"A", BindingKey::a},
                                                         {"Z", BindingKey::z},
                                                         {"F12", BindingKey::f12},
                                                         {"Escape", BindingKey::escape},
                                                         {"Arrow Right", BindingKey::arrowRight},
                                                         {"0", BindingKey::digit0},
                                                         {"9", BindingKey::digit9},
                                                         {"Delete", BindingKey::deleteKey},
                                                         {"Page Down", BindingKey::pageDown},
                                                         {"Insert", BindingKey::insert}}) {
        EXPECT_EQ(bindingKeyFromName(name), key) << name;
        EXPECT_EQ(model::enumName(key), name);
    }
    // The match is exact: a small letter or a missing space is enough to make a name unknown, and
    // the lookup then gives no value instead of the nearest key.
    for (const char* outside : {"r", "F13", "ArrowUp", "Num 1", "", "Ä"}) {
        EXPECT_EQ(bindingKeyFromName(outside), std::nullopt) << outside;
    }
}

TEST_F(InputBindingListTest, NothingStoredGivesTheDefaultsAndTheMainWindowSavesThem) {
    // The case with nothing stored must run first, since load() then saves the defaults. The
    // second round overwrites them with an empty text, which must count as nothing stored and not
    // as a broken list.
    for (const std::optional<std::string>& stored :
         {std::optional<std::string>(), std::optional<std::string>("")}) {
        SCOPED_TRACE(stored ? "empty text" : "nothing stored");
        if (stored) {
            store_.setInputBindingsJson(*stored);
        }
        const auto list = makeList(BindingListRole::mainWindow);
        list->load();

        EXPECT_EQ(list->bindings(), DefaultInputBindings::defaults());
        EXPECT_EQ(storedOnDisk(), kDefaultsJson);
        // The text that load() saved is remembered as already seen, so the next adoptStoredList()
        // does not take it for news from the other process.
        EXPECT_EQ(list->lastStoredText(), kDefaultsJson);
        // Saving the defaults is part of loading and is not announced as a separate edit.
        EXPECT_EQ(changes_, std::vector{BindingListChange::loaded});
        EXPECT_TRUE(reporter_->exceptions().empty());
        changes_.clear();
    }
}

TEST_F(InputBindingListTest, TheOverlayKeepsTheDefaultsInMemoryAndNeverWritesTheSetting) {
    const auto overlay = makeList(BindingListRole::overlay);
    overlay->load();
    // The edit works in memory and makes nine bindings out of eight, yet the setting stays absent
    // on the disk.
    overlay->addBinding(InputBinding::wheel(OverlayAction::toggleOverlay, "WHEEL_X_BUTTON"));

    EXPECT_EQ(overlay->bindings().size(), 9U);
    EXPECT_EQ(storedOnDisk(), std::nullopt);
    EXPECT_EQ(overlay->lastStoredText(), std::nullopt);
    EXPECT_FALSE(overlay->adoptStoredList()); // still nothing stored

    const auto edited =
        model::inputBindingsToJsonText({InputBinding::keyboard(OverlayAction::toggleOverlay, "F5")});
    otherProcessSaves(edited);
    EXPECT_TRUE(overlay->adoptStoredList());
    // Adopting replaces the whole list and merges nothing: the wheel binding added above is gone,
    // and only the F5 binding is left.
    EXPECT_EQ(overlay->bindings(), model::inputBindingsFromJsonText(edited));
}

TEST_F(InputBindingListTest, AStoredListThatDoesNotReadFallsBackToTheDefaultsWithoutWriting) {
    // The first four texts are broken only in their third entry, yet all of the list is refused.
    // The last two fail as a whole, one because it is an object where an array belongs, the other
    // because it does not parse.
    const std::vector<std::pair<const char*, std::string>> unreadable{
        {"an unknown action", storedList(R"({"action":"fly","inputType":"keyboard","keyboardKey":"F"})")},
        {"button 14",
         storedList(R"({"action":"selectCurrentTire","inputType":"gamepad","gamepadButton":14})")},
        {"an unknown modifier",
         storedList(
             R"({"action":"selectCurrentTire","inputType":"keyboard","keyboardKey":"T","modifiers":["hyper"]})")},
        {"a key that is no text",
         storedList(R"({"action":"selectCurrentTire","inputType":"keyboard","keyboardKey":5})")},
        {"no list", R"({"action":"toggleOverlay"})"},
        {"no JSON", "[{"},
    };
    for (const auto& [why, text] : unreadable) {
        SCOPED_TRACE(why);
        // Each round counts its reports from zero, so those of the text before must go.
        reporter_->clear();
        store_.setInputBindingsJson(text);
        store_.storage().flush();

        const auto list = makeList(BindingListRole::mainWindow);
        list->load();
        EXPECT_EQ(list->bindings(), DefaultInputBindings::defaults());
        // A text that was not read is not remembered as seen, which is why the calls below find it
        // new each time.
        EXPECT_EQ(list->lastStoredText(), std::nullopt);
        EXPECT_EQ(reports("load"), 1U);

        // Every watcher step tries the same text again and reports it again.
        for (std::size_t tick = 1; tick <= 2; ++tick) {
            EXPECT_FALSE(list->adoptStoredList());
            EXPECT_EQ(reports("adopt"), tick);
        }
        EXPECT_EQ(list->bindings(), DefaultInputBindings::defaults());
        // Even the main window, which saves the defaults when nothing is stored, leaves an
        // unreadable text as it is, so the user's list is not overwritten.
        EXPECT_EQ(storedOnDisk(), text);
    }
}

TEST_F(InputBindingListTest, RefusesASecondBindingOfTheSameInput) {
    struct Case {
        const char* what;
        std::vector<InputBinding> existing;
        InputBinding candidate;
        bool added;
    };
    const auto ctrlShiftR =
        InputBinding::keyboard(OverlayAction::toggleOverlay, "R", {ModifierKey::control, ModifierKey::shift});
    const auto noKey = InputBinding{
        OverlayAction::toggleOverlay, InputType::keyboard, std::nullopt, std::nullopt, std::nullopt,
        std::vector<ModifierKey>{}};
    // Differs from the first only in its action. Two absent keys count as equal, so the pair is
    // still the same input.
    auto noKeyOther = noKey;
    noKeyOther.action = OverlayAction::startRecording;
    // Two bindings clash when the input type, the key or button and the set of modifiers agree.
    // The action plays no part, and neither does the order of the modifiers. Ctrl+R beside
    // Ctrl+Shift+R is allowed because the sets differ, and "R" on a wheel beside "R" on the
    // keyboard because the types do.
    const std::vector<Case> cases{
        {"Ctrl+Shift+R for another action",
         {ctrlShiftR},
         InputBinding::keyboard(OverlayAction::startRecording, "R",
                                {ModifierKey::control, ModifierKey::shift}),
         false},
        {"Shift+Ctrl+R, the same keys pressed in another order",
         {ctrlShiftR},
         InputBinding::keyboard(OverlayAction::startRecording, "R",
                                {ModifierKey::shift, ModifierKey::control}),
         false},
        {"the same binding again", {ctrlShiftR}, ctrlShiftR, false},
        {"Ctrl+R",
         {ctrlShiftR},
         InputBinding::keyboard(OverlayAction::startRecording, "R", {ModifierKey::control}),
         true},
        {"Ctrl+Shift+S",
         {ctrlShiftR},
         InputBinding::keyboard(OverlayAction::startRecording, "S",
                                {ModifierKey::control, ModifierKey::shift}),
         true},
        {"two keyboard bindings without a key", {noKey}, noKeyOther, false},
        {"DPAD_UP for any action",
         {InputBinding::controller(OverlayAction::increaseTotalLaps, GamepadButton::dpadUp)},
         InputBinding::controller(OverlayAction::startRecording, GamepadButton::dpadUp),
         false},
        {"DPAD_LEFT",
         {InputBinding::controller(OverlayAction::increaseTotalLaps, GamepadButton::dpadUp)},
         InputBinding::controller(OverlayAction::startRecording, GamepadButton::dpadLeft),
         true},
        {"the same wheel button",
         {InputBinding::wheel(OverlayAction::toggleOverlay, "WHEEL_X_BUTTON")},
         InputBinding::wheel(OverlayAction::pauseRecording, "WHEEL_X_BUTTON"),
         false},
        {"another wheel button",
         {InputBinding::wheel(OverlayAction::toggleOverlay, "WHEEL_X_BUTTON")},
         InputBinding::wheel(OverlayAction::pauseRecording, "WHEEL_SQUARE_BUTTON"),
         true},
        {"a wheel button's name as a keyboard key",
         {InputBinding::wheel(OverlayAction::toggleOverlay, "R")},
         InputBinding::keyboard(OverlayAction::toggleOverlay, "R"),
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store_.setInputBindingsJson(model::inputBindingsToJsonText(c.existing));
        // Taken before the list exists, so the check after a refusal also shows that load() did
        // not rewrite a list it could read.
        const auto stored = storedOnDisk();
        const auto list = makeList(BindingListRole::mainWindow);
        list->load();
        // Drops the loaded change, so that what is counted below comes from addBinding() alone.
        changes_.clear();

        EXPECT_EQ(list->addBinding(c.candidate), c.added);
        EXPECT_EQ(list->bindings().size(), c.existing.size() + (c.added ? 1 : 0));
        EXPECT_EQ(changes_.size(), c.added ? 1U : 0U);
        if (c.added) {
            EXPECT_EQ(storedOnDisk(), model::inputBindingsToJsonText(list->bindings()));
        } else {
            EXPECT_EQ(storedOnDisk(), stored);
        }
    }
}

TEST_F(InputBindingListTest, StoresModifiersInOneOrderAndMatchesStoredListsInAnyOrder) {
    // Written by an earlier version in the order the keys were pressed.
    store_.setInputBindingsJson(storedList(
        R"({"action":"startRecording","inputType":"keyboard","keyboardKey":"K","modifiers":["alt","shift","control"]})"));
    const auto list = makeList(BindingListRole::mainWindow);
    list->load();
    ASSERT_EQ(list->bindings().size(), 3U);
    EXPECT_EQ(list->bindings()[2].modifiers,
              (std::vector{ModifierKey::alt, ModifierKey::shift, ModifierKey::control})); // read as stored

    // The stored order is alt, shift, control and the new one control, alt, shift. They are the
    // same set with K, so the binding is refused although the stored list was not put in order on
    // reading.
    EXPECT_FALSE(list->addBinding(InputBinding::keyboard(
        OverlayAction::pauseRecording, "K", {ModifierKey::control, ModifierKey::alt, ModifierKey::shift})));

    // Seven modifiers go in with shift twice, and six come out: duplicates are dropped and the
    // rest put in the fixed order of control, shift, alt, meta, capsLock, fn.
    EXPECT_TRUE(list->addBinding(
        InputBinding::keyboard(OverlayAction::pauseRecording, "P",
                               {ModifierKey::fn, ModifierKey::meta, ModifierKey::shift, ModifierKey::capsLock,
                                ModifierKey::alt, ModifierKey::control, ModifierKey::shift})));
    EXPECT_EQ(list->bindings().back().modifiers,
              (std::vector{ModifierKey::control, ModifierKey::shift, ModifierKey::alt, ModifierKey::meta,
                           ModifierKey::capsLock, ModifierKey::fn}));

    // An update puts the modifiers in order just as adding does, and the saved text shows it.
    list->updateBinding(0, InputBinding::keyboard(OverlayAction::toggleOverlay, "T",
                                                  {ModifierKey::shift, ModifierKey::control}));
    EXPECT_EQ(list->bindings()[0].modifiers, (std::vector{ModifierKey::control, ModifierKey::shift}));
    EXPECT_NE(storedOnDisk()->find(R"("keyboardKey":"T","gamepadButton":null,"directInputButton":null,)"
                                   R"("modifiers":["control","shift"])"),
              std::string::npos);
}

TEST_F(InputBindingListTest, UpdatesAndRemovesOnlyInsideTheList) {
    const auto list = makeList(BindingListRole::mainWindow);
    list->load();
    const auto stored = storedOnDisk();
    changes_.clear();
    const auto size = static_cast<int>(list->bindings().size());
    const auto f9 = InputBinding::keyboard(OverlayAction::startRecording, "F9");

    // With eight defaults the valid indexes are 0 to 7, so -1 and 8 are the nearest ones outside.
    // Such a call changes nothing, saves nothing and tells no listener.
    for (int outside : {-1, size}) {
        list->updateBinding(outside, f9);
        list->removeBinding(outside);
    }
    EXPECT_EQ(list->bindings(), DefaultInputBindings::defaults());
    EXPECT_EQ(storedOnDisk(), stored);
    EXPECT_TRUE(changes_.empty());

    // No conflict check: an update may bind one input twice.
    list->updateBinding(size - 1, list->bindings()[0]);
    EXPECT_EQ(list->bindings()[size - 1], list->bindings()[0]);
    list->removeBinding(0);
    EXPECT_EQ(list->bindings().size(), static_cast<std::size_t>(size - 1));
    // The later bindings move up by one after a removal, so an index held from before then means
    // another binding.
    EXPECT_EQ(list->bindings()[0], DefaultInputBindings::defaults()[1]);
    EXPECT_EQ(changes_, (std::vector{BindingListChange::edited, BindingListChange::edited}));
    EXPECT_EQ(storedOnDisk(), model::inputBindingsToJsonText(list->bindings()));
}

TEST_F(InputBindingListTest, ResetDropsCustomBindings) {
    const auto list = makeList(BindingListRole::mainWindow);
    list->load();
    ASSERT_TRUE(list->addBinding(InputBinding::keyboard(OverlayAction::startRecording, "F9")));
    ASSERT_TRUE(list->addBinding(InputBinding::wheel(OverlayAction::startRecording, "WHEEL_X_BUTTON")));
    // At this point there are eight defaults, plus two, minus one. The reset must therefore both
    // drop what was added and bring back what was removed.
    list->removeBinding(0);

    list->resetToDefaults();
    EXPECT_EQ(list->bindings(), DefaultInputBindings::defaults());
    EXPECT_EQ(storedOnDisk(), kDefaultsJson);
}

TEST_F(InputBindingListTest, AdoptsTheOtherProcessesChangedListWithinOneStep) {
    const auto list = makeList(BindingListRole::mainWindow);
    list->load();
    EXPECT_FALSE(list->adoptStoredList()); // the text it loaded
    // The defaults saved by load() must be on the disk before the other store writes. Flushed
    // later, they could land on top of the edited list in the same file.
    store_.storage().flush();
    changes_.clear();

    auto edited = DefaultInputBindings::defaults();
    edited[2] = InputBinding::keyboard(OverlayAction::increaseTotalLaps, "Page Up");
    const auto text = model::inputBindingsToJsonText(edited);
    otherProcessSaves(text);

    // Nothing tells this process about the change: the call itself has to find the new text that
    // the other store put on the disk.
    EXPECT_TRUE(list->adoptStoredList());
    EXPECT_EQ(list->bindings(), edited);
    EXPECT_EQ(list->lastStoredText(), text);
    EXPECT_EQ(changes_, std::vector{BindingListChange::adopted});

    // The adopted text is now the last one seen, so a repeated call is cheap for the listeners: no
    // second change is sent.
    EXPECT_FALSE(list->adoptStoredList()); // the same text: nothing
    EXPECT_EQ(changes_.size(), 1U);
}

TEST_F(InputBindingListTest, AdoptsItsOwnSaveOnce) {
    const auto list = makeList(BindingListRole::mainWindow);
    list->load();
    ASSERT_TRUE(list->addBinding(InputBinding::keyboard(OverlayAction::startRecording, "F9")));
    const auto edited = list->bindings();
    changes_.clear();

    // Unlike the save made by load(), one made by addBinding() is not noted as seen. The next call
    // thus reads the list's own text back once, with equal bindings but a real adopted change, and
    // the call after it finds nothing new.
    EXPECT_TRUE(list->adoptStoredList());
    EXPECT_EQ(list->bindings(), edited);
    EXPECT_FALSE(list->adoptStoredList());
    EXPECT_EQ(changes_, std::vector{BindingListChange::adopted});
}

TEST_F(InputBindingListTest, AListenerIsToldUntilItsSubscriptionGoes) {
    const auto list = makeList(BindingListRole::mainWindow);
    int told = 0;
    {
        // The subscription lives only in this block. Its end unsubscribes the listener, so the
        // count stays at 2, one for load() and one for the first reset, when the list is reset
        // again below.
        const auto subscription = list->onChanged([&](BindingListChange) { ++told; });
        list->load();
        list->resetToDefaults();
    }
    list->resetToDefaults();
    EXPECT_EQ(told, 2);

    // An exception from a listener does not leave resetToDefaults(). It is caught and reported
    // under the step "notify".
    const auto failing = list->onChanged([](BindingListChange) { throw std::runtime_error("screen gone"); });
    list->resetToDefaults();
    EXPECT_EQ(reports("notify"), 1U);
    // One load and three resets make four.
    EXPECT_EQ(changes_.size(), 4U); // the fixture's listener still told
}

} // namespace
} // namespace halvex::input
