/*
 * Collects key events into one combination and hands it to its owner. A key that is not a modifier
 * locks itself with the modifiers held at that moment; the combination goes out when the settle
 * timer runs down or confirm() is called. updateDisplay() follows each accepted event. The dialog
 * does not close itself after handing back: that is left to the owner.
 */
#include "app/input_bindings/keyboard_capture_presenter.h"

#include "app/input/qt_keys.h"
#include "model/required.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace halvex::app {

namespace {

using model::ModifierKey;

// The dialog's order and names of the modifiers, whatever the press order.
constexpr std::array<std::pair<ModifierKey, std::string_view>, 4> kShownModifiers{{
    {ModifierKey::control, "Ctrl"},
    {ModifierKey::shift, "Shift"},
    {ModifierKey::alt, "Alt"},
    {ModifierKey::meta, "Meta"},
}};

} // namespace

KeyboardCapturePresenter::KeyboardCapturePresenter(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies)) {
    model::required(deps_.clock, "KeyboardCapturePresenter", "the clock");
    model::required(deps_.reporter, "KeyboardCapturePresenter", "the crash reporter");
    // Refused at once, because handBack() and cancel() call the two without asking whether they
    // are set.
    if (!deps_.onCaptured || !deps_.onCancelled) {
        throw std::invalid_argument("KeyboardCapturePresenter needs its two callbacks");
    }
    settle_ = deps_.clock->createTimer();
}

KeyboardCapturePresenter::~KeyboardCapturePresenter() {
    close();
}

// Repeats are skipped because each would start the settle timer anew while the key is held. Left
// and right of a modifier count as one entry.
void KeyboardCapturePresenter::keyPressed(int key, bool autoRepeat) {
    if (autoRepeat || closed_) {
        return;
    }
    if (const auto modifier = modifierOfQtKey(key)) {
        if (std::ranges::find(heldModifiers_, *modifier) == heldModifiers_.end()) {
            heldModifiers_.push_back(*modifier);
        }
    } else {
        capturedKey_ = key;
        lockedKey_ = key;
        // A copy, so letting go of the modifiers later does not change the combination. With Ctrl
        // and Shift held, pressing R locks Ctrl + Shift + R; another key replaces the lock and
        // starts the wait again.
        lockedModifiers_ = heldModifiers_;
        settle_->start(kSettle, [this] {
            if (lockedKey_) {
                handBack(*lockedKey_, lockedModifiers_);
            }
        });
    }
    updateDisplay();
}

void KeyboardCapturePresenter::keyReleased(int key, bool autoRepeat) {
    if (autoRepeat || closed_) {
        return;
    }
    if (const auto modifier = modifierOfQtKey(key)) {
        std::erase(heldModifiers_, *modifier);
    }
    // Any release, even of a modifier, calls off the automatic hand-back. The locked combination
    // stays on display for confirm().
    settle_->stop();
    updateDisplay();
}

void KeyboardCapturePresenter::confirm() {
    if (closed_) {
        return;
    }
    if (lockedKey_) {
        handBack(*lockedKey_, lockedModifiers_);
    } else if (capturedKey_) {
        handBack(*capturedKey_, heldModifiers_);
    }
}

void KeyboardCapturePresenter::cancel() {
    if (closed_) {
        return;
    }
    settle_->stop();
    // The copy keeps the function alive during the call, in which the owner may close this dialog.
    const auto cancelled = deps_.onCancelled;
    cancelled();
}

void KeyboardCapturePresenter::close() {
    closed_ = true;
    settle_->stop();
}

// The modifiers come by value, so the receiver does not depend on this object's lists. An
// exception from the receiver is reported here and goes no further into the timer or the page that
// called.
void KeyboardCapturePresenter::handBack(int key, std::vector<ModifierKey> modifiers) {
    settle_->stop();
    try {
        const auto captured = deps_.onCaptured; // it may close this dialog
        captured(key, std::move(modifiers));
    } catch (...) {
        deps_.reporter->captureException(std::current_exception(),
                                         model::CrashContext{"inputBindings", {{"step", "keyCaptured"}}});
    }
}

// Shows the locked combination, or what is held while none is locked. Modifiers follow the table's
// order: Shift, then Ctrl, then R gives "Ctrl + Shift + R".
void KeyboardCapturePresenter::updateDisplay() {
    const std::vector<ModifierKey>& modifiers = lockedKey_ ? lockedModifiers_ : heldModifiers_;
    const std::optional<int> key = lockedKey_ ? lockedKey_ : capturedKey_;
    QStringList parts;
    for (const auto& [modifier, name] : kShownModifiers) {
        if (std::ranges::find(modifiers, modifier) != modifiers.end()) {
            parts << QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
        }
    }
    if (key) {
        parts << QString::fromStdString(shownKeyLabel(*key));
    }
    const QString shown = parts.join(QStringLiteral(" + "));
    // One signal serves the text and the confirm state, so a change of either sends it.
    if (shown != combination_ || canConfirm() != confirmable_) {
        combination_ = shown;
        confirmable_ = canConfirm();
        emit changed();
    }
}

} // namespace halvex::app
