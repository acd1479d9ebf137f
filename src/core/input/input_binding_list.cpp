/*
 * Keeps the bindings in memory, in step with their stored JSON text, and tells listeners about
 * each change. An edit runs in a fixed order: change the list, save it (the main window only),
 * then notify, so listeners already see the new list. adoptStoredList brings in text written
 * elsewhere by comparing it with the last text loaded or adopted. Exceptions from parsing, saving
 * and listeners are caught at the step they come from and handed to the crash reporter.
 */
#include "input/input_binding_list.h"

#include "input/default_input_bindings.h"
#include "model/required.h"

#include <algorithm>
#include <array>
#include <utility>

namespace halvex::input {

namespace {

using model::InputBinding;
using model::InputType;
using model::ModifierKey;

constexpr std::array kStoredModifierOrder{ModifierKey::control, ModifierKey::shift,    ModifierKey::alt,
                                          ModifierKey::meta,    ModifierKey::capsLock, ModifierKey::fn};

// The modifiers as a set: bit n for the value of index n.
unsigned modifierSet(const std::vector<ModifierKey>& modifiers) {
    unsigned set = 0;
    for (ModifierKey key : modifiers) {
        // If control had index 0 and shift index 1, both together would give 0b11 in either order,
        // and a repeated key changes nothing.
        set |= 1U << model::enumIndex(key);
    }
    return set;
}

void putModifiersInStoredOrder(InputBinding& binding) {
    if (binding.modifiers) {
        binding.modifiers = inStoredOrder(std::move(*binding.modifiers));
    }
}

} // namespace

std::vector<ModifierKey> inStoredOrder(std::vector<ModifierKey> modifiers) {
    // The set is taken before the vector is cleared for reuse. Shift, control, shift comes back as
    // control, shift.
    const unsigned set = modifierSet(modifiers);
    modifiers.clear();
    for (ModifierKey key : kStoredModifierOrder) {
        if ((set & (1U << model::enumIndex(key))) != 0) {
            modifiers.push_back(key);
        }
    }
    return modifiers;
}

bool modifiersEqual(const std::optional<std::vector<ModifierKey>>& a,
                    const std::optional<std::vector<ModifierKey>>& b) {
    if (!a || !b) {
        return !a && !b;
    }
    return modifierSet(*a) == modifierSet(*b);
}

bool sameInput(const InputBinding& a, const InputBinding& b) {
    if (a.inputType != b.inputType) {
        return false;
    }
    switch (a.inputType) {
    case InputType::keyboard:
        return a.keyboardKey == b.keyboardKey && modifiersEqual(a.modifiers, b.modifiers);
    case InputType::gamepad:
        return a.gamepadButton == b.gamepadButton;
    case InputType::wheel:
        return a.directInputButton == b.directInputButton;
    }
    // Reached only by a value outside the enum; such inputs never match, not even themselves.
    return false;
}

InputBindingList::Subscription& InputBindingList::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // Unregisters the listener held so far; otherwise it would stay in the map with no handle
        // left to remove it.
        reset();
        listeners_ = std::move(other.listeners_);
        id_ = other.id_;
        other.listeners_.reset();
    }
    return *this;
}

InputBindingList::Subscription::~Subscription() {
    reset();
}

void InputBindingList::Subscription::reset() {
    // The pointer is weak, so a subscription may outlive its list: the lock then fails and there
    // is nothing to erase.
    if (const auto listeners = listeners_.lock()) {
        listeners->erase(id_);
    }
    listeners_.reset();
}

InputBindingList::InputBindingList(model::SharedPreferences& store,
                                   std::shared_ptr<model::CrashReporter> reporter, BindingListRole role)
    : store_(store)
    , reporter_(model::required(std::move(reporter), "InputBindingList", "the crash reporter"))
    , role_(role) {}

void InputBindingList::load() {
    const auto stored = store_.inputBindingsJson();
    if (stored && !stored->empty()) {
        try {
            // A parser that throws does so before the assignment, so `bindings_` and the last seen
            // text are untouched when the catch block runs.
            bindings_ = model::inputBindingsFromJsonText(*stored);
            lastStoredText_ = stored;
        } catch (...) {
            report("load");
            bindings_ = DefaultInputBindings::defaults();
        }
    } else {
        bindings_ = DefaultInputBindings::defaults();
        if (role_ == BindingListRole::mainWindow) {
            save();
            // Read back from the store, so that the first watcher step does not take our own
            // defaults for a foreign edit.
            lastStoredText_ = store_.inputBindingsJson();
        }
    }
    changed(BindingListChange::loaded);
}

bool InputBindingList::addBinding(InputBinding binding) {
    putModifiersInStoredOrder(binding);
    if (std::ranges::any_of(bindings_,
                            [&](const InputBinding& bound) { return sameInput(bound, binding); })) {
        // A refused binding leaves list, store and listeners alone.
        return false;
    }
    bindings_.push_back(std::move(binding));
    save();
    changed(BindingListChange::edited);
    return true;
}

void InputBindingList::updateBinding(int position, InputBinding binding) {
    if (position < 0 || static_cast<std::size_t>(position) >= bindings_.size()) {
        return;
    }
    putModifiersInStoredOrder(binding);
    bindings_[static_cast<std::size_t>(position)] = std::move(binding);
    save();
    changed(BindingListChange::edited);
}

void InputBindingList::removeBinding(int position) {
    if (position < 0 || static_cast<std::size_t>(position) >= bindings_.size()) {
        return;
    }
    bindings_.erase(bindings_.begin() + position);
    save();
    changed(BindingListChange::edited);
}

void InputBindingList::resetToDefaults() {
    bindings_ = DefaultInputBindings::defaults();
    save();
    changed(BindingListChange::edited);
}

bool InputBindingList::adoptStoredList() {
    const auto stored = store_.inputBindingsJson();
    // After a failed load there is no last text, so any stored text that is not empty differs from
    // it and is tried again.
    if (!stored || stored->empty() || stored == lastStoredText_) {
        return false;
    }
    try {
        bindings_ = model::inputBindingsFromJsonText(*stored);
    } catch (...) {
        report("adopt");
        return false;
    }
    lastStoredText_ = stored;
    changed(BindingListChange::adopted);
    return true;
}

InputBindingList::Subscription InputBindingList::onChanged(Listener listener) {
    // Ids start at 1 and are not reused, so an old subscription cannot erase a newer listener. The
    // map sorts by id, which makes listeners hear of a change in the order they subscribed.
    const auto id = ++nextListener_;
    listeners_->emplace(id, std::move(listener));
    return Subscription(listeners_, id);
}

void InputBindingList::save() {
    if (role_ != BindingListRole::mainWindow) {
        return;
    }
    // The store reports a value its box refuses; anything else is reported here.
    try {
        store_.setInputBindingsJson(model::inputBindingsToJsonText(bindings_));
    } catch (...) {
        report("save");
    }
}

void InputBindingList::changed(BindingListChange change) {
    // A listener may subscribe or unsubscribe while it is told.
    const auto listeners = *listeners_;
    // The loop runs over the copy, so a listener may remove itself while it is running. The lookup
    // in the live map skips one removed earlier in the round; one added meanwhile first hears of
    // the next change.
    for (const auto& [id, listener] : listeners) {
        if (listeners_->contains(id)) {
            try {
                listener(change);
            } catch (...) {
                report("notify");
            }
        }
    }
}

void InputBindingList::report(const char* step) {
    // Call this only from a catch block: elsewhere std::current_exception() is null.
    reporter_->captureException(std::current_exception(),
                                model::CrashContext{"inputBindings", {{"step", step}}});
}

} // namespace halvex::input
