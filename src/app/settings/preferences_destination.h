#pragma once

// The screen object of the preferences screen ("PreferencesSettings") and
// its three pickers ("SelectRefreshRate", "SelectLanguage",
// "SelectAutoStopRecordingTime"): a presenter for each page the shell makes,
// living until the page's item goes (PageObjects). A picker is made for the
// preferences page opened last: it is handed that page's current value, its
// choice goes to that page, and that page closes it once it has stored the
// choice. Main thread only.

#include "app/controllers/settings_properties.h"
#include "app/screens/page_objects.h"
#include "app/settings/preferences_port.h"
#include "app/settings/preferences_presenter.h"
#include "model/shared_preferences.h"

#include <memory>

#include <QObject>
#include <QPointer>
#include <QString>

namespace halvex::app {

class PreferencesDestination : public QObject {
    Q_OBJECT

public:
    struct Dependencies {
        model::SharedPreferences* settings = nullptr; // required
        std::unique_ptr<PreferencesPort> port{};      // required
        bool mobileUi = false;
    };

    // Throws std::invalid_argument without a required dependency.
    explicit PreferencesDestination(Dependencies dependencies, QObject* parent = nullptr);
    ~PreferencesDestination() override;

    // A presenter for the page whose root item is `owner`; null after
    // close(), without an owner, and for a picker while no preferences page
    // is open or for a route that names no picker.
    Q_INVOKABLE QObject* newPreferences(QObject* owner);
    Q_INVOKABLE QObject* newPicker(QObject* owner, const QString& route);

    // The program ends: every page's presenter stops, no page opens any more.
    void close();

private:
    Dependencies deps_;
    SettingsProperties properties_;
    QPointer<PreferencesPresenter> current_;
    PageObjects pages_{*this};
    bool closed_ = false;
};

} // namespace halvex::app
