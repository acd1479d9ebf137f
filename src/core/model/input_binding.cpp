/*
 * Turns input bindings into stored JSON and back, and into text for display and logs. The list
 * functions apply InputBinding's toJson and fromJson to each element, and failures while reading
 * end in InputBindingError. Display goes from an enum value through a table to a text key, then
 * through the caller's lookup; modifier and gamepad button names bypass the lookup. The tables are
 * indexed by enum position, so their order must follow the enums.
 */
#include "model/input_binding.h"

#include "model/hash_combine.h"

#include <array>

namespace halvex::model {

namespace {

using Json = nlohmann::ordered_json;

// Keys of displayName and description, by action index.
constexpr std::array<std::string_view, enumCount<OverlayAction>()> kActionNameKeys{
    textKey("overlayActionToggleOverlay"),     textKey("overlayActionNavigateMenus"),
    textKey("overlayActionIncreaseTotalLaps"), textKey("overlayActionDecreaseTotalLaps"),
    textKey("overlayActionSelectCurrentTire"), textKey("overlayActionStartRecording"),
    textKey("overlayActionPauseRecording")};
// Each entry belongs to the action at the same position. Too many entries fail to compile, but too
// few leave empty views at the end, so a new action needs a key in both tables.
constexpr std::array<std::string_view, enumCount<OverlayAction>()> kActionDescriptionKeys{
    textKey("overlayActionDescToggleOverlay"),     textKey("overlayActionDescNavigateMenus"),
    textKey("overlayActionDescIncreaseTotalLaps"), textKey("overlayActionDescDecreaseTotalLaps"),
    textKey("overlayActionDescSelectCurrentTire"), textKey("overlayActionDescStartRecording"),
    textKey("overlayActionDescPauseRecording")};
constexpr std::array<std::string_view, enumCount<InputType>()> kInputTypeKeys{
    textKey("inputTypeKeyboard"), textKey("inputTypeGamepad"), textKey("inputTypeWheel")};
// Finished texts, not text keys: they are shown the same in every language. `control` appears as
// "Ctrl" and `meta` as "Win".
constexpr std::array<std::string_view, enumCount<ModifierKey>()> kModifierTexts{"Alt", "capsLock", "Ctrl",
                                                                                "fn",  "Win",      "Shift"};

constexpr std::string_view kUnassignedKey = textKey("inputBindingUnassigned");

template <typename E, std::size_t N>
std::string_view lookupByIndex(const std::array<std::string_view, N>& table, E value) {
    const auto i = enumIndex(value);
    // A value outside the enum, such as one cast from a number, gives an empty view instead of
    // reading past the table.
    return i < table.size() ? table[i] : std::string_view{};
}

[[noreturn]] void fail(const std::string& why) {
    throw InputBindingError("input binding: " + why);
}

// Missing and null both give nullptr, so callers treat them alike. The pointer refers into `json`
// and must not outlive it.
const Json* member(const Json& json, const char* name) {
    const auto it = json.find(name);
    return it == json.end() || it->is_null() ? nullptr : &*it;
}

// Here a missing or null member is an error, whereas optionalText reads it as unset.
template <typename E>
E requiredName(const Json& json, const char* name) {
    const Json* value = member(json, name);
    if (value == nullptr || !value->is_string()) {
        fail(std::string("\"") + name + "\" is not a text");
    }
    const auto parsed = enumFromName<E>(value->get<std::string>());
    if (!parsed) {
        fail(std::string("\"") + name + "\" \"" + value->get<std::string>() + "\" is unknown");
    }
    return *parsed;
}

std::optional<std::string> optionalText(const Json& json, const char* name) {
    const Json* value = member(json, name);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (!value->is_string()) {
        fail(std::string("\"") + name + "\" is not a text");
    }
    return value->get<std::string>();
}

template <typename Value>
Json orNull(const std::optional<Value>& value) {
    return value ? Json(*value) : Json(nullptr);
}

} // namespace

std::string toString(OverlayAction action) {
    return "OverlayAction." + std::string(enumName(action));
}
std::string toString(InputType type) {
    return "InputType." + std::string(enumName(type));
}
std::ostream& operator<<(std::ostream& os, OverlayAction action) {
    return os << toString(action);
}
std::ostream& operator<<(std::ostream& os, InputType type) {
    return os << toString(type);
}

std::string displayName(OverlayAction action, const TextLookup& text) {
    return text(lookupByIndex(kActionNameKeys, action), {});
}

std::string description(OverlayAction action, const TextLookup& text) {
    return text(lookupByIndex(kActionDescriptionKeys, action), {});
}

std::string displayName(InputType type, const TextLookup& text) {
    return text(lookupByIndex(kInputTypeKeys, type), {});
}

std::string_view modifierText(ModifierKey key) {
    return lookupByIndex(kModifierTexts, key);
}

InputBinding InputBinding::keyboard(OverlayAction action, std::string key,
                                    std::vector<ModifierKey> modifiers) {
    // The modifier list is set even when it is empty, while controller and wheel leave it null. A
    // binding read from JSON with null modifiers therefore differs from one made here without
    // modifiers.
    return {action, InputType::keyboard, std::move(key), std::nullopt, std::nullopt, std::move(modifiers)};
}

InputBinding InputBinding::controller(OverlayAction action, GamepadButton button) {
    return {action, InputType::gamepad, std::nullopt, button, std::nullopt, std::nullopt};
}

InputBinding InputBinding::wheel(OverlayAction action, std::string buttonId) {
    return {action, InputType::wheel, std::nullopt, std::nullopt, std::move(buttonId), std::nullopt};
}

Json InputBinding::toJson() const {
    Json json = Json::object();
    json["action"] = std::string(enumName(action));
    json["inputType"] = std::string(enumName(inputType));
    json["keyboardKey"] = orNull(keyboardKey);
    // Stored as a position, so the order of GamepadButton is part of the stored form: inserting a
    // button in the middle would change the meaning of bindings already saved.
    json["gamepadButton"] = gamepadButton ? Json(enumIndex(*gamepadButton)) : Json(nullptr);
    json["directInputButton"] = orNull(directInputButton);
    // Null and an empty array are written differently because equality tells them apart; merging
    // them would break the round trip.
    if (modifiers) {
        Json names = Json::array();
        for (ModifierKey key : *modifiers) {
            names.push_back(std::string(enumName(key)));
        }
        json["modifiers"] = std::move(names);
    } else {
        json["modifiers"] = nullptr;
    }
    return json;
}

InputBinding InputBinding::fromJson(const Json& json) {
    if (!json.is_object()) {
        fail("not a JSON object");
    }
    InputBinding binding;
    binding.action = requiredName<OverlayAction>(json, "action");
    binding.inputType = requiredName<InputType>(json, "inputType");
    if (const Json* names = member(json, "modifiers")) {
        if (!names->is_array()) {
            fail("\"modifiers\" is not a list");
        }
        std::vector<ModifierKey> keys;
        for (const Json& name : *names) {
            const auto key =
                name.is_string() ? enumFromName<ModifierKey>(name.get<std::string>()) : std::nullopt;
            // A non-text element and an unknown name both arrive here as an empty optional. One
            // bad modifier rejects the whole binding rather than being dropped.
            if (!key) {
                fail("\"modifiers\" holds " + name.dump() + ", which is no modifier name");
            }
            keys.push_back(*key);
        }
        binding.modifiers = std::move(keys);
    }
    if (const Json* button = member(json, "gamepadButton")) {
        // Index 0 gives dpadUp and 13 yButton. A number written as 3.0 is a float to the JSON
        // library, so it fails like an unknown index.
        const auto parsed = button->is_number_integer()
                                ? enumFromIndex<GamepadButton>(button->get<long long>())
                                : std::nullopt;
        if (!parsed) {
            fail("\"gamepadButton\" " + button->dump() + " is no button index 0 to 13");
        }
        binding.gamepadButton = *parsed;
    }
    // Neither text is checked against the input type, so a gamepad binding that also has a key
    // keeps it.
    binding.keyboardKey = optionalText(json, "keyboardKey");
    binding.directInputButton = optionalText(json, "directInputButton");
    return binding;
}

std::string InputBinding::displayText(const TextLookup& text) const {
    switch (inputType) {
    case InputType::keyboard: {
        std::string shown;
        // Each modifier adds its own separator, in list order: control and shift with key "R"
        // build "Ctrl + ", then "Ctrl + Shift + ", then "Ctrl + Shift + R". Without a key, the
        // unassigned text takes the key's place.
        if (modifiers) {
            for (ModifierKey key : *modifiers) {
                shown += modifierText(key);
                shown += " + ";
            }
        }
        return shown + (keyboardKey ? *keyboardKey : text(kUnassignedKey, {}));
    }
    case InputType::gamepad:
        return gamepadButton ? std::string(enumName(*gamepadButton)) : text(kUnassignedKey, {});
    case InputType::wheel:
        // The captured wheel identifier wins over a gamepad button. InputBinding::wheel leaves the
        // button unset, but a stored wheel binding may carry one, and it is then shown by its
        // XInput name.
        if (directInputButton) {
            return text("directInputButtonName", {{"buttonId", *directInputButton}});
        }
        return gamepadButton ? std::string(enumName(*gamepadButton)) : text(kUnassignedKey, {});
    }
    // Reached only if inputType holds a value outside the enum; it keeps the function from ending
    // without a result.
    return text(kUnassignedKey, {});
}

std::string InputBinding::toString(const TextLookup& text) const {
    // The `model::` prefix is needed because this member function hides the free toString
    // functions of the same name.
    return "InputBinding(action: " + model::toString(action) + ", inputType: " + model::toString(inputType) +
           ", displayText: " + displayText(text) + ")";
}

std::size_t InputBinding::hash() const {
    std::size_t seed = hashValues(action, inputType, keyboardKey, gamepadButton, directInputButton);
    // A null list and an empty list are different bindings and hash apart.
    hashCombine(seed, modifiers.has_value());
    // Order counts, as it does in equality: control then shift is a different binding from shift
    // then control, and the folding reflects that.
    if (modifiers) {
        for (ModifierKey key : *modifiers) {
            hashCombine(seed, key);
        }
    }
    return seed;
}

std::string inputBindingsToJsonText(const std::vector<InputBinding>& bindings) {
    Json list = Json::array();
    for (const auto& binding : bindings) {
        list.push_back(binding.toJson());
    }
    // An empty list gives "[]", which reads back as an empty list.
    return list.dump();
}

std::vector<InputBinding> inputBindingsFromJsonText(std::string_view text) {
    Json list;
    try {
        // An empty text is a parse error, not an empty list. The library's exception is replaced
        // by InputBindingError, so callers have one type to catch for unreadable text.
        list = Json::parse(text);
    } catch (const Json::parse_error& e) {
        fail(std::string("the stored list is no JSON: ") + e.what());
    }
    if (!list.is_array()) {
        fail("the stored bindings are no list");
    }
    std::vector<InputBinding> bindings;
    bindings.reserve(list.size());
    for (const Json& element : list) {
        // An error thrown here discards the bindings read so far, so the caller never receives a
        // shortened list.
        bindings.push_back(InputBinding::fromJson(element));
    }
    return bindings;
}

} // namespace halvex::model
