/*
 * Makes the presenters for the preferences page and its pickers and hands each to pages_, tied to
 * the page's root item. newPreferences() remembers its presenter in current_, and newPicker()
 * reads the values from there, so a preferences page has to come first. The choice travels from
 * the picker to the page through a callback, and the page's close request comes back through a
 * signal.
 */
#include "app/settings/preferences_destination.h"

#include "app/settings/preference_picker_presenter.h"
#include "model/required.h"

#include <stdexcept>
#include <utility>

namespace halvex::app {

// properties_ is built from deps_, so deps_ has to stay declared before it.
PreferencesDestination::PreferencesDestination(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies))
    , properties_(model::required(deps_.settings, "PreferencesDestination", "settings")) {
    model::required(deps_.port.get(), "PreferencesDestination", "its port");
}

// The presenters hold plain pointers to properties_ and the port, so the pages are closed while
// both still exist.
PreferencesDestination::~PreferencesDestination() {
    close();
}

QObject* PreferencesDestination::newPreferences(QObject* owner) {
    if (closed_ || owner == nullptr) {
        return nullptr;
    }
    auto presenter = std::make_unique<PreferencesPresenter>(PreferencesPresenter::Dependencies{
        .settings = &properties_, .port = deps_.port.get(), .mobileUi = deps_.mobileUi});
    // Taken before the move below empties `presenter`; the QPointer turns null by itself when the
    // presenter is destroyed.
    current_ = presenter.get();
    return pages_.keep(*owner, std::move(presenter));
}

QObject* PreferencesDestination::newPicker(QObject* owner, const QString& route) {
    if (closed_ || owner == nullptr || current_.isNull()) {
        return nullptr;
    }
    // A copy, not current_ itself: a picker keeps reporting to the page it was made for even after
    // a newer page has replaced current_.
    const QPointer<PreferencesPresenter> page = current_;
    const shell::PreferenceValues& values = page->values();
    // The choice goes to the page while it lives.
    const auto reportTo = [page](void (PreferencesPresenter::*choose)(const QString&)) {
        return [page, choose](const QString& value) {
            if (page) {
                (page.data()->*choose)(value);
            }
        };
    };
    const std::string name = route.toStdString();
    std::unique_ptr<PreferencePickerPresenter> picker;
    if (name == PreferencesPresenter::kRefreshRateRoute) {
        picker = std::make_unique<PreferencePickerPresenter>(
            "selectRefreshRateTitle", shell::refreshRateChoices(values.refreshRate),
            reportTo(&PreferencesPresenter::chooseRefreshRate));
    } else if (name == PreferencesPresenter::kLanguageRoute) {
        picker = std::make_unique<PreferencePickerPresenter>(
            "preferencesSettingsLanguage",
            shell::languageChoices(PreferencesPresenter::languageCodes(), values.displayLanguage),
            reportTo(&PreferencesPresenter::chooseLanguage));
    } else if (name == PreferencesPresenter::kAutoStopRoute) {
        picker = std::make_unique<PreferencePickerPresenter>(
            "selectAutoStopRecordingTimeTitle",
            shell::autoStopRecordingTimeChoices(values.autoStopRecordingTime),
            reportTo(&PreferencesPresenter::chooseAutoStopRecordingTime));
    } else {
        return nullptr;
    }
    // Qt drops this connection when either object is destroyed, so neither needs to disconnect.
    connect(page.data(), &PreferencesPresenter::pickerCloseRequested, picker.get(),
            &PreferencePickerPresenter::close);
    return pages_.keep(*owner, std::move(picker));
}

// closed_ is set first, so a page requested while closeAll() runs is refused.
void PreferencesDestination::close() {
    closed_ = true;
    pages_.closeAll();
}

} // namespace halvex::app
