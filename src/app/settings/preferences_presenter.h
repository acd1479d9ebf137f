#pragma once

// The preferences screen: the refresh rate, the display language, the units,
// automatic recording and its automatic stop, the shift sound, and either the
// overlay switch (desktop UI) or the dashboard's full-screen, flash, shift
// light and pit-stop switches (phone-style UI); the rows are
// shell::preferenceRows.
//
// The screen's copies of the settings are read once when it opens, from the
// settings' properties (SettingsProperties), and every change is written at
// once through the property, with no Save button. A value the property
// refuses leaves the row as it was. The overlay switch shows whether an
// overlay process runs, asked at every change of the rows, and stores the
// state it reached (a failed start stores off).
//
// The three picker rows ask for their picker (pickerRequested with its
// route); the picker reports the choice to chooseRefreshRate, chooseLanguage
// or chooseAutoStopRecordingTime, which store it and close the picker
// (pickerCloseRequested). A new refresh rate, even the one already set,
// restarts a running overlay (desktop UI) and the telemetry reception; a
// language goes through the port, which stores it and switches every open
// screen. UI thread only.

#include "app/controllers/settings_properties.h"
#include "app/settings/preference_row_model.h"
#include "app/settings/preferences_port.h"
#include "shell/preference_rows.h"

#include <string>
#include <string_view>
#include <vector>

#include <QAbstractItemModel>
#include <QObject>
#include <QString>

namespace halvex::app {

class PreferencesPresenter : public QObject {
    Q_OBJECT
    // Roles: rowKey, titleKey, titleSuffix, subtitleKey, picker, valueKey,
    // checked, icon (PreferenceRowModel).
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)

public:
    // The pickers' routes.
    static constexpr std::string_view kRefreshRateRoute = "SelectRefreshRate";
    static constexpr std::string_view kLanguageRoute = "SelectLanguage";
    static constexpr std::string_view kAutoStopRoute = "SelectAutoStopRecordingTime";

    struct Dependencies {
        SettingsProperties* settings = nullptr; // required
        PreferencesPort* port = nullptr;        // required
        bool mobileUi = false;
    };

    // Throws std::invalid_argument without a required dependency.
    explicit PreferencesPresenter(Dependencies dependencies, QObject* parent = nullptr);

    QAbstractItemModel* rows() { return &rows_; }
    const shell::PreferenceValues& values() const { return values_; }
    // The language picker's codes, in its order: the seven languages.
    static const std::vector<std::string>& languageCodes();

    // A switch row's new value, by the row's settings key.
    Q_INVOKABLE void toggle(const QString& key, bool on);
    // A picker row was tapped: its picker is asked for.
    Q_INVOKABLE void openPicker(const QString& key);

    // The pickers' callbacks, with the chosen value's name or code.
    Q_INVOKABLE void chooseRefreshRate(const QString& name);
    Q_INVOKABLE void chooseLanguage(const QString& code);
    Q_INVOKABLE void chooseAutoStopRecordingTime(const QString& name);

signals:
    void pickerRequested(const QString& route);
    void pickerCloseRequested();

private:
    void rebuild();
    // Writes the stored-form value through its property and takes what the
    // property holds then into the screen's copy; false when refused.
    bool write(std::string_view key, const nlohmann::ordered_json& stored);
    // A picker's choice: the copy takes it, then it is written; false when
    // the key cannot hold it or the property refused it.
    bool choose(std::string_view key, const QString& value);

    Dependencies deps_;
    shell::PreferenceValues values_;
    PreferenceRowModel rows_;
};

} // namespace halvex::app
