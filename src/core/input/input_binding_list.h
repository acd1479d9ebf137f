#pragma once

// The binding list of one process: what the input binding manager registers
// and the binding page shows, in insertion order (the page shows the first
// binding of an action and input type; update and remove address bindings by
// position).
//
// The list lives once, as JSON text in the setting "inputBindingsJson", and
// only the main window writes it: every edit there is saved at once. The
// overlay process reads the same text, keeps its list in memory and never
// writes the setting (its settings box is a second writer of the main
// window's file), so it never saves the defaults either.
//
// The other process's edits arrive through adoptStoredList, one step of the
// manager's device watcher (every 5 s): a stored text other than the one last
// loaded or adopted replaces the whole list. A process's own save changes the
// text it last saw too, so the first step after it adopts its own text once.
//
// Input is compared by its physical combination: the same key with the same
// set of modifiers (Shift+Ctrl+R is Ctrl+Shift+R), the same controller button
// or the same wheel button. The list stores the modifiers of a binding it adds
// or updates in one order (control, shift, alt, meta, capsLock, fn); a stored
// list in any other order still reads and matches.
//
// Nothing here throws to its caller: a text that cannot be read and a failed
// save go to the crash reporter. Not thread-safe: the user-interface thread
// uses it.

#include "model/crash_reporter.h"
#include "model/input_binding.h"
#include "model/shared_preferences.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace halvex::input {

// The process the list belongs to: only the main window saves it.
enum class BindingListRole { mainWindow, overlay };

// Why the list changed: its first load, an edit of this process, or the other
// process's text adopted.
enum class BindingListChange { loaded, edited, adopted };

// The modifiers each once, in the stored order: control, shift, alt, meta,
// capsLock, fn.
std::vector<model::ModifierKey> inStoredOrder(std::vector<model::ModifierKey> modifiers);

// Two absent lists are equal, an absent and a present one are not; present
// lists are compared as sets.
bool modifiersEqual(const std::optional<std::vector<model::ModifierKey>>& a,
                    const std::optional<std::vector<model::ModifierKey>>& b);

// The same input type and the same key with equal modifiers, the same
// controller button, or the same wheel button name; two absent keys, buttons
// or names are equal. The action is not compared.
bool sameInput(const model::InputBinding& a, const model::InputBinding& b);

class InputBindingList {
public:
    using Listener = std::function<void(BindingListChange)>;

    // Keeps a listener registered until it is destroyed.
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription&&) noexcept = default;
        Subscription& operator=(Subscription&&) noexcept;
        ~Subscription();

    private:
        friend class InputBindingList;
        using Listeners = std::map<std::uint64_t, Listener>;
        Subscription(std::weak_ptr<Listeners> listeners, std::uint64_t id)
            : listeners_(std::move(listeners))
            , id_(id) {}
        void reset();
        std::weak_ptr<Listeners> listeners_;
        std::uint64_t id_ = 0;
    };

    // The store and the reporter are required (model::required).
    InputBindingList(model::SharedPreferences& store, std::shared_ptr<model::CrashReporter> reporter,
                     BindingListRole role);

    // Fills the list from the stored text, once, when the manager starts:
    //   - a text that reads: its bindings; it becomes the last text seen;
    //   - none, or an empty text: the defaults; the main window saves them and
    //     takes the stored text read back as the last seen;
    //   - a text that does not read (no JSON list, an unknown action, input
    //     type or modifier, a button outside 0 to 13, ...): reported; the
    //     defaults in memory, the stored text left as it is, no last text.
    void load();

    const std::vector<model::InputBinding>& bindings() const { return bindings_; }

    // Appends the binding (its modifiers in the stored order) unless some
    // binding already has the same input; saves. Whether it was added.
    bool addBinding(model::InputBinding binding);
    // Replaces the binding at `position` (its modifiers in the stored order),
    // without a conflict check; saves. A position outside the list does
    // nothing.
    void updateBinding(int position, model::InputBinding binding);
    // Removes the binding at `position`; saves. A position outside the list
    // does nothing.
    void removeBinding(int position);
    // The defaults in place of the whole list; saves.
    void resetToDefaults();

    // One step of the manager's watcher: a stored text other than the last
    // seen replaces the list and becomes the last seen. A text that does not
    // read is reported and changes nothing, so the next step tries it again.
    // Whether the list was replaced.
    bool adoptStoredList();

    // The stored text the list was last loaded from or adopted; none until
    // then.
    const std::optional<std::string>& lastStoredText() const { return lastStoredText_; }

    // Told after every change of the list (screens rebuild, the manager
    // registers the inputs again).
    [[nodiscard]] Subscription onChanged(Listener listener);

private:
    void save();
    void changed(BindingListChange change);
    void report(const char* step);

    model::SharedPreferences& store_;
    std::shared_ptr<model::CrashReporter> reporter_;
    BindingListRole role_;
    std::vector<model::InputBinding> bindings_;
    std::optional<std::string> lastStoredText_;
    std::shared_ptr<Subscription::Listeners> listeners_ = std::make_shared<Subscription::Listeners>();
    std::uint64_t nextListener_ = 0;
};

} // namespace halvex::input
