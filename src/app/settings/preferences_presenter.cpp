/*
 * Keeps a copy of the preference values, builds the rows from it and carries out the taps. The
 * constructor fills the copy from the settings; after that a switch goes through toggle(), and a
 * picker's choice through one of the choose methods. Stored values pass through write(), which
 * reads them back, and rebuild() then brings the rows in line with the copy, so a change to
 * values_ shows only after a rebuild().
 */
#include "app/settings/preferences_presenter.h"

#include "text/language_choice.h"

#include <algorithm>
#include <stdexcept>

namespace halvex::app {

namespace {

using Json = nlohmann::ordered_json;

QString keyText(std::string_view key) {
    return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

} // namespace

PreferencesPresenter::PreferencesPresenter(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , deps_(dependencies) {
    if (deps_.settings == nullptr || deps_.port == nullptr) {
        throw std::invalid_argument("PreferencesPresenter needs the settings' properties and its port");
    }
    // Changes made elsewhere since the properties were last read count.
    deps_.settings->refresh();
    for (const std::string_view key : shell::preferenceSettingKeys()) {
        shell::applyPreference(values_, key,
                               SettingsProperties::fromVariant(deps_.settings->value(keyText(key))));
    }
    rebuild();
}

// The list is built once, at the first call, so the returned reference stays valid for later
// callers.
const std::vector<std::string>& PreferencesPresenter::languageCodes() {
    static const std::vector<std::string> codes(halvex::text::kSupportedLanguages.begin(),
                                                text::kSupportedLanguages.end());
    return codes;
}

// The overlay's state is asked for anew at each rebuild, except in the mobile interface, where the
// port is not asked.
void PreferencesPresenter::rebuild() {
    if (!deps_.mobileUi) {
        values_.overlayRunning = deps_.port->overlayRunning();
    }
    rows_.setRows(shell::preferenceRows(values_, deps_.mobileUi));
}

// The copy takes what the settings hold after the write, not what was sent. The result is false
// when the two differ, which is how choose() learns that a value was not kept.
bool PreferencesPresenter::write(std::string_view key, const Json& stored) {
    const QString name = keyText(key);
    deps_.settings->setProperty(name.toUtf8().constData(), SettingsProperties::toVariant(stored));
    const Json held = SettingsProperties::fromVariant(deps_.settings->value(name));
    shell::applyPreference(values_, key, held);
    return held == stored;
}

void PreferencesPresenter::toggle(const QString& key, bool on) {
    const std::string name = key.toStdString();
    // For the overlay `on` is ignored: the port toggles, and the state it reports afterwards is
    // what gets stored.
    if (name == "overlay") {
        if (deps_.mobileUi) {
            return;
        }
        deps_.port->toggleOverlay();
        rebuild();
        // The state reached, which a failed start leaves off.
        write("overlay", values_.overlayRunning);
        rebuild();
        return;
    }
    const Json stored = shell::switchPreference(name, on);
    // Null means that there is nothing to store for this key, so neither the settings nor the rows
    // are touched.
    if (stored.is_null()) {
        return;
    }
    write(name, stored);
    rebuild();
}

void PreferencesPresenter::openPicker(const QString& key) {
    const std::string name = key.toStdString();
    if (name == "refreshRate") {
        emit pickerRequested(keyText(kRefreshRateRoute));
    } else if (name == "displayLanguage") {
        emit pickerRequested(keyText(kLanguageRoute));
    } else if (name == "autoStopRecordingTime") {
        emit pickerRequested(keyText(kAutoStopRoute));
    }
}

// Shows the choice first and stores it second. If the settings do not hold it afterwards, the
// whole earlier copy is put back and the rows are rebuilt, so a failed choice does not stay on
// screen.
bool PreferencesPresenter::choose(std::string_view key, const QString& value) {
    const Json stored = value.toStdString();
    const shell::PreferenceValues before = values_;
    if (!shell::applyPreference(values_, key, stored)) {
        return false;
    }
    rebuild();
    if (!write(key, stored)) {
        values_ = before;
        rebuild();
        return false;
    }
    return true;
}

void PreferencesPresenter::chooseRefreshRate(const QString& name) {
    if (!choose("refreshRate", name)) {
        emit pickerCloseRequested();
        return;
    }
    // The overlay takes the rate when it starts.
    if (!deps_.mobileUi && deps_.port->overlayRunning()) {
        // The end has to come before the start, and false asks for normal mode. The rebuild()
        // after them shows the state actually reached.
        deps_.port->endOverlay();
        deps_.port->initOverlay(false);
        rebuild();
    }
    // The picker is told to close before the reception restarts. That restart does not depend on
    // the overlay, so it also happens in the mobile interface.
    emit pickerCloseRequested();
    deps_.port->restartTelemetry();
}

void PreferencesPresenter::chooseLanguage(const QString& code) {
    const std::string chosen = code.toStdString();
    const auto& codes = languageCodes();
    if (std::find(codes.begin(), codes.end(), chosen) != codes.end()) {
        // There is no write() here, because the port's changeLanguage() stores the code. An
        // unknown code changes nothing, but the picker still closes.
        values_.displayLanguage = chosen;
        rebuild();
        deps_.port->changeLanguage(chosen);
    }
    emit pickerCloseRequested();
}

void PreferencesPresenter::chooseAutoStopRecordingTime(const QString& name) {
    // The result can be ignored: choose() has already restored the rows after a failed write, and
    // the picker closes either way.
    choose("autoStopRecordingTime", name);
    emit pickerCloseRequested();
}

} // namespace halvex::app
