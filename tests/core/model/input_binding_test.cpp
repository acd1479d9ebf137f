/*
 * Pins how an input binding for an overlay action is stored as JSON, shown to the user and written
 * to the log. One table of bindings goes through toJson, displayText and fromJson in a single
 * parameterised test; a second holds records that fromJson must refuse with InputBindingError.
 * Shown text is found by key through a TextLookup, for which a small English table is supplied
 * here; without a lookup the bare keys appear. Further tests cover missing and unused members,
 * equality with hashing, and the JSON list, which is read whole or not at all.
 */
#include "model/input_binding.h"

#include <map>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace halvex::model {
namespace {

using Json = nlohmann::ordered_json;
using enum OverlayAction;

// A stand-in for the translation table: a few English texts, with "@name"
// placeholders replaced by the parameters; an unknown key comes back as is.
std::string english(std::string_view key, std::initializer_list<TextParam> params) {
    // Built once, on the first call, and kept for later ones. The transparent comparator
    // std::less<> lets find take the string_view key without building a std::string first.
    static const std::map<std::string, std::string, std::less<>> texts{
        {"inputBindingUnassigned", "Unassigned"},
        {"directInputButtonName", "Wheel: @buttonId"},
        {"inputTypeKeyboard", "Keyboard"},
        {"inputTypeGamepad", "Gamepad"},
        {"inputTypeWheel", "Wheel"},
        {"overlayActionToggleOverlay", "Toggle Overlay"},
        {"overlayActionDescToggleOverlay", "Show/Hide the overlay"},
        {"overlayActionPauseRecording", "Pause Recording"},
        {"overlayActionDescPauseRecording", "Pause the active telemetry recording session"},
    };
    const auto it = texts.find(key);
    // Copies the entry, so filling in placeholders below leaves the shared table unchanged for the
    // next lookup.
    std::string text = it == texts.end() ? std::string(key) : it->second;
    for (const auto& param : params) {
        const std::string placeholder = "@" + std::string(param.name);
        // Repeats the search until no placeholder is left, so a text may use the same one twice.
        // With the value WHEEL_X_BUTTON for buttonId, "Wheel: @buttonId" becomes "Wheel:
        // WHEEL_X_BUTTON".
        for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder)) {
            text.replace(at, placeholder.size(), param.value);
        }
    }
    return text;
}

// The lookup that tests pass when they expect English. Calls that leave it out are the ones
// expecting bare keys.
const TextLookup kEnglish = english;

// One binding with its two expected forms: json is the exact stored text and shown is the English
// display text. The name doubles as the test name's suffix, so it must be unique and free of
// spaces.
struct BindingCase {
    std::string name;
    InputBinding binding;
    std::string json;
    std::string shown;
    friend void PrintTo(const BindingCase& c, std::ostream* os) { *os << c.name; }
};

class BindingForms : public testing::TestWithParam<BindingCase> {};

TEST_P(BindingForms, SerialiseShowAndReadBack) {
    const auto& c = GetParam();
    // dump() without an indent writes compact text, and the comparison includes member order. The
    // expected order puts keyboardKey before gamepadButton, which is not alphabetical, so a JSON
    // type that sorts its members would fail.
    EXPECT_EQ(c.binding.toJson().dump(), c.json);
    // For a keyboard binding the modifiers come first, in list order, then the key, joined with "
    // + ": control, shift and R give "Ctrl + Shift + R". Meta is shown as Win, while fn and
    // capsLock appear under their stored names.
    EXPECT_EQ(c.binding.displayText(kEnglish), c.shown);
    // Reading back has to restore the difference between a null modifiers member and an empty
    // list, since the two compare as unequal.
    EXPECT_EQ(InputBinding::fromJson(Json::parse(c.json)), c.binding);
}

// The keyboard factory takes a key, so the binding is built with a throwaway one and the optional
// is cleared afterwards; it is then stored as null. The modifiers stay a present list even when
// empty, and so are stored as [] and not as null.
InputBinding keyboardWithoutKey(std::vector<ModifierKey> modifiers) {
    auto binding = InputBinding::keyboard(toggleOverlay, "");
    binding.keyboardKey.reset();
    binding.modifiers = std::move(modifiers);
    return binding;
}

// Rows without a factory call list the fields directly: action, input type, key, gamepad button,
// wheel button, modifiers. Gamepad buttons are stored by number, so rightThumb is 7 and yButton
// 13, but shown by name. A wheel binding shows its own button id, falls back to a gamepad button
// when it has none (1 gives DPAD_DOWN), and reads "Unassigned" when both are missing. A keyboard
// binding without a key keeps its modifiers in the text: "Ctrl + Unassigned".
INSTANTIATE_TEST_SUITE_P(
    Bindings, BindingForms,
    testing::Values(
        BindingCase{
            "CtrlShiftR",
            InputBinding::keyboard(toggleOverlay, "R", {ModifierKey::control, ModifierKey::shift}),
            R"({"action":"toggleOverlay","inputType":"keyboard","keyboardKey":"R","gamepadButton":null,)"
            R"("directInputButton":null,"modifiers":["control","shift"]})",
            "Ctrl + Shift + R"},
        BindingCase{"NoModifiers", InputBinding::keyboard(increaseTotalLaps, "Arrow Up"),
                    R"({"action":"increaseTotalLaps","inputType":"keyboard","keyboardKey":"Arrow Up",)"
                    R"("gamepadButton":null,"directInputButton":null,"modifiers":[]})",
                    "Arrow Up"},
        BindingCase{
            "EveryModifierInOrder",
            InputBinding::keyboard(startRecording, "F5",
                                   {ModifierKey::meta, ModifierKey::alt, ModifierKey::fn,
                                    ModifierKey::capsLock}),
            R"({"action":"startRecording","inputType":"keyboard","keyboardKey":"F5","gamepadButton":null,)"
            R"("directInputButton":null,"modifiers":["meta","alt","fn","capsLock"]})",
            "Win + Alt + fn + capsLock + F5"},
        BindingCase{
            "KeyboardWithoutKey", keyboardWithoutKey({}),
            R"({"action":"toggleOverlay","inputType":"keyboard","keyboardKey":null,"gamepadButton":null,)"
            R"("directInputButton":null,"modifiers":[]})",
            "Unassigned"},
        BindingCase{
            "ModifiersWithoutKey", keyboardWithoutKey({ModifierKey::control}),
            R"({"action":"toggleOverlay","inputType":"keyboard","keyboardKey":null,"gamepadButton":null,)"
            R"("directInputButton":null,"modifiers":["control"]})",
            "Ctrl + Unassigned"},
        BindingCase{"Gamepad", InputBinding::controller(navigateMenus, GamepadButton::rightThumb),
                    R"({"action":"navigateMenus","inputType":"gamepad","keyboardKey":null,"gamepadButton":7,)"
                    R"("directInputButton":null,"modifiers":null})",
                    "RIGHT_THUMB"},
        BindingCase{
            "GamepadLastButton", InputBinding::controller(pauseRecording, GamepadButton::yButton),
            R"({"action":"pauseRecording","inputType":"gamepad","keyboardKey":null,"gamepadButton":13,)"
            R"("directInputButton":null,"modifiers":null})",
            "Y_BUTTON"},
        BindingCase{"GamepadWithoutButton",
                    InputBinding{selectCurrentTire, InputType::gamepad, {}, {}, {}, {}},
                    R"({"action":"selectCurrentTire","inputType":"gamepad","keyboardKey":null,)"
                    R"("gamepadButton":null,"directInputButton":null,"modifiers":null})",
                    "Unassigned"},
        BindingCase{
            "Wheel", InputBinding::wheel(toggleOverlay, "WHEEL_X_BUTTON"),
            R"({"action":"toggleOverlay","inputType":"wheel","keyboardKey":null,"gamepadButton":null,)"
            R"("directInputButton":"WHEEL_X_BUTTON","modifiers":null})",
            "Wheel: WHEEL_X_BUTTON"},
        BindingCase{
            "WheelShowingAGamepadButton",
            InputBinding{decreaseTotalLaps, InputType::wheel, {}, GamepadButton::dpadDown, {}, {}},
            R"({"action":"decreaseTotalLaps","inputType":"wheel","keyboardKey":null,"gamepadButton":1,)"
            R"("directInputButton":null,"modifiers":null})",
            "DPAD_DOWN"},
        BindingCase{"WheelWithoutButton", InputBinding{decreaseTotalLaps, InputType::wheel, {}, {}, {}, {}},
                    R"({"action":"decreaseTotalLaps","inputType":"wheel","keyboardKey":null,)"
                    R"("gamepadButton":null,"directInputButton":null,"modifiers":null})",
                    "Unassigned"}),
    [](const auto& testCase) { return testCase.param.name; });

TEST(InputBinding, WithoutATranslationTableTheKeysAreShown) {
    EXPECT_EQ(keyboardWithoutKey({}).displayText(), "inputBindingUnassigned");
    // The key itself holds no placeholder, so the wheel's button id does not appear in the text at
    // all.
    EXPECT_EQ(InputBinding::wheel(toggleOverlay, "WHEEL_BUTTON_12").displayText(), "directInputButtonName");
    // Keys are a prefix plus the name with its first letter in upper case: toggleOverlay gives
    // overlayActionToggleOverlay, and the description key has Desc in between. Renaming an action
    // therefore changes the keys a translation table must hold.
    EXPECT_EQ(displayName(toggleOverlay), "overlayActionToggleOverlay");
    EXPECT_EQ(description(selectCurrentTire), "overlayActionDescSelectCurrentTire");
    EXPECT_EQ(displayName(InputType::gamepad), "inputTypeGamepad");
}

TEST(InputBinding, ActionsAndTypesAreShownThroughTheTable) {
    EXPECT_EQ(displayName(toggleOverlay, kEnglish), "Toggle Overlay");
    EXPECT_EQ(description(toggleOverlay, kEnglish), "Show/Hide the overlay");
    EXPECT_EQ(displayName(pauseRecording, kEnglish), "Pause Recording");
    EXPECT_EQ(description(pauseRecording, kEnglish), "Pause the active telemetry recording session");
    EXPECT_EQ(displayName(InputType::keyboard, kEnglish), "Keyboard");
    EXPECT_EQ(displayName(InputType::wheel, kEnglish), "Wheel");
    // With no lookup passed, the result is the key again, here for actions that the English table
    // doesn't list.
    EXPECT_EQ(description(increaseTotalLaps), "overlayActionDescIncreaseTotalLaps");
    EXPECT_EQ(displayName(decreaseTotalLaps), "overlayActionDecreaseTotalLaps");
}

TEST(InputBinding, PrintsForTheLog) {
    EXPECT_EQ(toString(toggleOverlay), "OverlayAction.toggleOverlay");
    EXPECT_EQ(toString(InputType::wheel), "InputType.wheel");
    // Only displayText goes through the lookup. Action and input type are printed under their code
    // names, so that part of a log line stays the same whatever the language.
    EXPECT_EQ(InputBinding::keyboard(toggleOverlay, "R", {ModifierKey::control, ModifierKey::shift})
                  .toString(kEnglish),
              "InputBinding(action: OverlayAction.toggleOverlay, inputType: InputType.keyboard, "
              "displayText: Ctrl + Shift + R)");
}

// The connection settings tests have a type of the same name. The unnamed namespace keeps the two
// separate, so both files can be linked into one test program.
struct RejectedCase {
    std::string why;
    std::string json;
    friend void PrintTo(const RejectedCase& c, std::ostream* os) { *os << c.why; }
};

class BindingRejected : public testing::TestWithParam<RejectedCase> {};

TEST_P(BindingRejected, FailsWithoutAPartialBinding) {
    // The error leaves fromJson as an exception, so a caller gets no binding object at all, not
    // one with the bad member left empty.
    EXPECT_THROW(InputBinding::fromJson(Json::parse(GetParam().json)), InputBindingError);
}

// Valid button numbers run from 0 to 13, so 14 and -1 are the nearest misses, and 7.0 is refused
// because it is a floating-point number even though it equals 7. Buttons and modifiers are stored
// in opposite ways: a button by number and not by name, a modifier by name and not by number.
// "control" is a valid modifier, but it must stand in a list. Members that are present with the
// wrong type are refused, not treated as missing.
INSTANTIATE_TEST_SUITE_P(
    Stored, BindingRejected,
    testing::Values(
        RejectedCase{"Button14", R"({"action":"toggleOverlay","inputType":"gamepad","gamepadButton":14})"},
        RejectedCase{"NegativeButton",
                     R"({"action":"toggleOverlay","inputType":"gamepad","gamepadButton":-1})"},
        RejectedCase{"ButtonAsDouble",
                     R"({"action":"toggleOverlay","inputType":"gamepad","gamepadButton":7.0})"},
        RejectedCase{"ButtonByName",
                     R"({"action":"toggleOverlay","inputType":"gamepad","gamepadButton":"RIGHT_THUMB"})"},
        // "Ctrl" is how control is shown, not its stored name.
        RejectedCase{"ModifierDisplayText",
                     R"({"action":"toggleOverlay","inputType":"keyboard","modifiers":["Ctrl"]})"},
        RejectedCase{"ModifierNotAList",
                     R"({"action":"toggleOverlay","inputType":"keyboard","modifiers":"control"})"},
        RejectedCase{"ModifierByIndex",
                     R"({"action":"toggleOverlay","inputType":"keyboard","modifiers":[2]})"},
        RejectedCase{"UnknownAction", R"({"action":"toggle","inputType":"keyboard"})"},
        RejectedCase{"NoAction", R"({"inputType":"keyboard"})"},
        RejectedCase{"UnknownInputType", R"({"action":"toggleOverlay","inputType":"mouse"})"},
        RejectedCase{"KeyAsNumber", R"({"action":"toggleOverlay","inputType":"keyboard","keyboardKey":5})"},
        RejectedCase{"WheelIdAsBoolean",
                     R"({"action":"toggleOverlay","inputType":"wheel","directInputButton":true})"},
        RejectedCase{"NotAnObject", R"(["toggleOverlay"])"}),
    [](const auto& testCase) { return testCase.param.why; });

TEST(InputBinding, MissingMembersReadAsNull) {
    const auto binding = InputBinding::fromJson(
        Json::parse(R"({"action":"increaseTotalLaps","inputType":"keyboard","keyboardKey":"Arrow Up"})"));
    // A missing list stays absent here and is not replaced by an empty one; displayText copes with
    // that and shows the key alone.
    EXPECT_EQ(binding.modifiers, std::nullopt);
    EXPECT_EQ(binding.gamepadButton, std::nullopt);
    EXPECT_EQ(binding.displayText(kEnglish), "Arrow Up");
    // The factory always gives a list: no list and an empty list differ.
    EXPECT_NE(binding, InputBinding::keyboard(increaseTotalLaps, "Arrow Up"));
    // Unequal values may share a hash in general. For this fixed pair the hashes must differ,
    // which checks that the hash takes in whether a list is present.
    EXPECT_NE(binding.hash(), InputBinding::keyboard(increaseTotalLaps, "Arrow Up").hash());
}

// The input type decides what is shown, not what is kept: the key R and the alt modifier survive
// reading, yet the text is only DPAD_UP. Button 0 is a real button, so code must test whether the
// optional is set and not whether the number is nonzero.
TEST(InputBinding, AStoredBindingKeepsFieldsTheInputTypeDoesNotUse) {
    const auto binding = InputBinding::fromJson(Json::parse(
        R"({"action":"toggleOverlay","inputType":"gamepad","keyboardKey":"R","gamepadButton":0,"modifiers":["alt"]})"));
    EXPECT_EQ(binding.keyboardKey, "R");
    EXPECT_EQ(binding.modifiers, (std::vector<ModifierKey>{ModifierKey::alt}));
    EXPECT_EQ(binding.displayText(kEnglish), "DPAD_UP");
}

TEST(InputBinding, EqualBindingsWithSeparateListsHashEqual) {
    // Two vectors with equal contents but separate storage: a comparison or hash based on
    // addresses would tell the bindings apart.
    std::vector<ModifierKey> first{ModifierKey::control, ModifierKey::shift};
    std::vector<ModifierKey> second{ModifierKey::control, ModifierKey::shift};
    const auto a = InputBinding::keyboard(toggleOverlay, "R", first);
    const auto b = InputBinding::keyboard(toggleOverlay, "R", second);
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::hash<InputBinding>{}(a), std::hash<InputBinding>{}(b));
    // Modifier order is part of a binding's identity, so shift then control is not equal to
    // control then shift, although the same keys are held.
    EXPECT_NE(a, InputBinding::keyboard(toggleOverlay, "R", {ModifierKey::shift, ModifierKey::control}));
    EXPECT_NE(a, InputBinding::keyboard(navigateMenus, "R", first));
}

TEST(InputBindingList, RoundTripsInOrderAsCompactJson) {
    const std::vector<InputBinding> bindings{
        InputBinding::keyboard(toggleOverlay, "R", {ModifierKey::control, ModifierKey::shift}),
        InputBinding::controller(navigateMenus, GamepadButton::rightThumb),
        InputBinding::wheel(selectCurrentTire, "WHEEL_BUTTON_12"),
    };
    const std::string text = inputBindingsToJsonText(bindings);
    // This holds only because no value in the list contains a space. A key such as "Arrow Up"
    // would put one in the text without the JSON being any less compact.
    EXPECT_EQ(text.find(' '), std::string::npos);
    EXPECT_EQ(text.front(), '[');
    EXPECT_EQ(inputBindingsFromJsonText(text), bindings);
    // An empty array is a valid list with no bindings, not an error.
    EXPECT_TRUE(inputBindingsFromJsonText("[]").empty());
}

TEST(InputBindingList, OneBadElementMakesTheWholeListUnreadable) {
    // The first element is readable on its own, since a missing key is allowed. Button 14 in the
    // second makes the call throw, so the good element is not returned either.
    EXPECT_THROW(
        inputBindingsFromJsonText(R"([{"action":"toggleOverlay","inputType":"keyboard"},)"
                                  R"({"action":"toggleOverlay","inputType":"gamepad","gamepadButton":14}])"),
        InputBindingError);
    EXPECT_THROW(inputBindingsFromJsonText(R"({"action":"toggleOverlay"})"), InputBindingError);
    // Malformed text must surface as InputBindingError too, not as the JSON parser's own
    // exception, so a caller of the list reader needs to catch one type for broken syntax and for
    // bad content.
    EXPECT_THROW(inputBindingsFromJsonText("[{"), InputBindingError);
}

} // namespace
} // namespace halvex::model
