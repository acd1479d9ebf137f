/*
 * Turns Qt key codes and modifier flags into the program's own keys, modifiers and key names.
 * bindingKeyOfQtKey() is the one table behind matching and naming: qtKeyIs() and storedKeyName()
 * both ask it, and shownKeyLabel() falls back on the stored name.
 */
#include "app/input/qt_keys.h"

#include <QKeySequence>
#include <QString>

namespace halvex::app {

using input::BindingKey;
using model::ModifierKey;

std::optional<BindingKey> bindingKeyOfQtKey(int qtKey) {
    // The three ranges work by offset, so the matching BindingKey values must stay consecutive and
    // in Qt's order. Qt::Key_C is Key_A + 2 and gives the value two after BindingKey::a.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        return static_cast<BindingKey>(static_cast<int>(BindingKey::a) + (qtKey - Qt::Key_A));
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) {
        return static_cast<BindingKey>(static_cast<int>(BindingKey::f1) + (qtKey - Qt::Key_F1));
    }
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        return static_cast<BindingKey>(static_cast<int>(BindingKey::digit0) + (qtKey - Qt::Key_0));
    }
    switch (qtKey) {
    case Qt::Key_Space:
        return BindingKey::space;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return BindingKey::enter;
    case Qt::Key_Tab:
    // Qt reports shift+Tab as Key_Backtab, so without this case a tab binding with shift would not
    // match.
    case Qt::Key_Backtab:
        return BindingKey::tab;
    case Qt::Key_Escape:
        return BindingKey::escape;
    case Qt::Key_Up:
        return BindingKey::arrowUp;
    case Qt::Key_Down:
        return BindingKey::arrowDown;
    case Qt::Key_Left:
        return BindingKey::arrowLeft;
    case Qt::Key_Right:
        return BindingKey::arrowRight;
    case Qt::Key_Backspace:
        return BindingKey::backspace;
    case Qt::Key_Delete:
        return BindingKey::deleteKey;
    case Qt::Key_Home:
        return BindingKey::home;
    case Qt::Key_End:
        return BindingKey::end;
    case Qt::Key_PageUp:
        return BindingKey::pageUp;
    case Qt::Key_PageDown:
        return BindingKey::pageDown;
    case Qt::Key_Insert:
        return BindingKey::insert;
    default:
        return std::nullopt;
    }
}

// A code outside the table gives an empty optional, which equals no key, so the answer is false.
bool qtKeyIs(int qtKey, BindingKey key) {
    return bindingKeyOfQtKey(qtKey) == key;
}

std::optional<ModifierKey> modifierOfQtKey(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Control:
        return ModifierKey::control;
    case Qt::Key_Shift:
        return ModifierKey::shift;
    case Qt::Key_Alt:
        return ModifierKey::alt;
    case Qt::Key_Meta:
        return ModifierKey::meta;
    default:
        return std::nullopt;
    }
}

// The order is fixed, whichever modifier went down first. Other flags, such as Qt's keypad one,
// are left out.
std::vector<ModifierKey> modifiersOf(Qt::KeyboardModifiers held) {
    std::vector<ModifierKey> modifiers;
    if (held.testFlag(Qt::ControlModifier)) {
        modifiers.push_back(ModifierKey::control);
    }
    if (held.testFlag(Qt::ShiftModifier)) {
        modifiers.push_back(ModifierKey::shift);
    }
    if (held.testFlag(Qt::AltModifier)) {
        modifiers.push_back(ModifierKey::alt);
    }
    if (held.testFlag(Qt::MetaModifier)) {
        modifiers.push_back(ModifierKey::meta);
    }
    return modifiers;
}

namespace {

// The native text can differ between platforms. A code without one, say 500, becomes "Key 500", so
// the name is never empty.
std::string platformLabel(int qtKey) {
    const QString label = QKeySequence(qtKey).toString(QKeySequence::NativeText);
    return label.isEmpty() ? "Key " + std::to_string(qtKey) : label.toStdString();
}

} // namespace

std::string storedKeyName(int qtKey) {
    if (const auto key = bindingKeyOfQtKey(qtKey)) {
        return std::string(model::enumName(*key));
    }
    return platformLabel(qtKey);
}

// For display only: the arrows get symbols here, while storedKeyName() gives their names from the
// table.
std::string shownKeyLabel(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Up:
        return "↑";
    case Qt::Key_Down:
        return "↓";
    case Qt::Key_Left:
        return "←";
    case Qt::Key_Right:
        return "→";
    default:
        return storedKeyName(qtKey);
    }
}

} // namespace halvex::app
