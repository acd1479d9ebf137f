/*
 * Holds one picker's fixed choices, hands them to the page as a list of maps, and passes a
 * selected value to the callback given at construction. select() compares the value with the
 * choices first, so the callback receives only a value from that list.
 */
#include "app/settings/preference_picker_presenter.h"

#include <algorithm>
#include <stdexcept>

#include <QVariantMap>

namespace halvex::app {

PreferencePickerPresenter::PreferencePickerPresenter(std::string titleKey,
                                                     std::vector<shell::PickerChoice> choices,
                                                     std::function<void(const QString& value)> onSelected,
                                                     QObject* parent)
    : QObject(parent)
    , titleKey_(std::move(titleKey))
    , choices_(std::move(choices))
    , onSelected_(std::move(onSelected)) {
    // Tested here because select() calls it unchecked: an empty std::function would throw
    // std::bad_function_call at the first valid tap.
    if (!onSelected_) {
        throw std::invalid_argument("a preference picker needs the callback of the choice");
    }
}

QVariantList PreferencePickerPresenter::choices() const {
    QVariantList list;
    for (const auto& choice : choices_) {
        list.append(QVariantMap{{QStringLiteral("value"), QString::fromStdString(choice.value)},
                                {QStringLiteral("labelKey"), QString::fromStdString(choice.labelKey)},
                                {QStringLiteral("marked"), choice.marked}});
    }
    return list;
}

void PreferencePickerPresenter::select(const QString& value) {
    const std::string chosen = value.toStdString();
    if (std::any_of(choices_.begin(), choices_.end(), [&](const auto& c) { return c.value == chosen; })) {
        onSelected_(value);
    }
}

} // namespace halvex::app
