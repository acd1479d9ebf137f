#pragma once

// The screen object of the backup screen ("BackupMenu"): its port, made
// once, and a presenter for each page the shell makes, living until the
// page's item goes (PageObjects). Main thread only.

#include "app/controllers/settings_properties.h"
#include "app/live/live_clock.h"
#include "app/navigation/snackbar_host.h"
#include "app/screens/page_objects.h"
#include "app/settings/backup_menu_port.h"
#include "model/shared_preferences.h"
#include "model/text_lookup.h"

#include <memory>

#include <QObject>

namespace halvex::app {

class BackupMenuDestination : public QObject {
    Q_OBJECT

public:
    struct Dependencies {
        model::SharedPreferences* settings = nullptr; // required: "autoBackup"
        std::unique_ptr<BackupMenuPort> port{};       // required
        std::shared_ptr<LiveClock> clock;             // required
        model::TextLookup texts;                      // required
        SnackbarHost* snackbars = nullptr;            // null: none shown
    };

    // Throws std::invalid_argument without a required dependency.
    explicit BackupMenuDestination(Dependencies dependencies, QObject* parent = nullptr);
    ~BackupMenuDestination() override;

    // A presenter for the page whose root item is `owner`; null after
    // close() or without an owner.
    Q_INVOKABLE QObject* newBackupMenu(QObject* owner);

    // The program ends: every page's presenter stops, no page opens any more.
    void close();

private:
    Dependencies deps_;
    SettingsProperties properties_;
    PageObjects pages_{*this};
    bool closed_ = false;
};

} // namespace halvex::app
