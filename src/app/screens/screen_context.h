#pragma once

// What every screen's factory builds on: the long-lived objects of the main
// window, made before the screens and outliving them. A factory takes what
// it needs from here; nothing is looked up later.

#include "app/live/live_clock.h"
#include "app/screens/screen_registry.h"
#include "app/services/service_settings.h"
#include "model/crash_reporter.h"
#include "model/text_lookup.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>
#include <QUrl>

class QObject;

class QNetworkAccessManager;

namespace halvex::catalog {
class TrackLoader;
}
namespace halvex::library {
class Backups;
class SessionStoreServices;
class SessionTransfers;
class SpreadsheetExports;
} // namespace halvex::library
namespace halvex::model {
class Box;
class SharedPreferences;
} // namespace halvex::model

namespace halvex::app {

class AnalysisRunner;
class BackupTransfers;
class DataController;
class FilePicker;
class FolderPicker;
class InputBindingManager;
class RecordingFace;
class SaveFilePicker;
class ShareSheet;
class ShiftProfileHolder;
class SnackbarHost;
class StoreSignals;
class UdpTargetEdits;

struct ScreenContext {
    DataController* data = nullptr;     // required
    RecordingFace* recording = nullptr; // null: no recorder (the record buttons do nothing)
    // The main window's input binding manager; null: none (the phone-style UI
    // still has one, capturing nothing).
    InputBindingManager* inputBindings = nullptr;
    // The signed-in user's store services; null until open and after close.
    std::function<library::SessionStoreServices*()> services; // required
    // The signed-in user's backups, on the same terms; required.
    std::function<library::Backups*()> backups;
    // The sessions' and laps' transfer files (export, import) and the
    // session debug snapshot, on the same terms; null: none.
    std::function<library::SessionTransfers*()> transfers;
    // The stored forwarding targets' edits, on the same terms; null: none.
    std::function<UdpTargetEdits*()> udpTargets;
    // The sessions' spreadsheet workbooks, written off the UI thread, on the
    // same terms (screens go through app/sessions/csv_export_service.h);
    // null: none.
    std::function<library::SpreadsheetExports*()> spreadsheets;
    // The store's changes as signals (app/controllers/store_signals.h), for
    // every list that follows them; null: none (tests).
    StoreSignals* storeSignals = nullptr;
    // The window's snackbars (app/navigation/snackbar_host.h); null: none.
    SnackbarHost* snackbars = nullptr;
    // The selected shift profile (app/controllers/shift_profile_holder.h);
    // null: none (no profile ever applies).
    ShiftProfileHolder* shiftProfiles = nullptr;
    // The pickers and the share sheet (app/files/file_pickers.h), and the
    // backups' export and restore from a picked file over them; null: none.
    FilePicker* filePicker = nullptr;
    FolderPicker* folderPicker = nullptr;
    SaveFilePicker* saveFilePicker = nullptr;
    ShareSheet* shareSheet = nullptr;
    BackupTransfers* backupTransfers = nullptr;
    model::SharedPreferences* preferences = nullptr; // required
    model::Box* settingsBox = nullptr;               // required: "SharedPreferences"
    std::shared_ptr<LiveClock> clock;                // required
    std::shared_ptr<model::CrashReporter> reporter;  // required
    model::TextLookup texts;                         // required
    std::function<std::string()> displayLanguage;    // null: English
    // Stores the language code in "displayLanguage" and shows every open
    // screen in that language; null: nothing changes.
    std::function<void(const std::string& code)> changeLanguage;
    bool mobileUi = false;
    // The hosted services: null network in tests (nothing loads).
    QNetworkAccessManager* network = nullptr;
    ServiceSettings serviceSettings;
    std::filesystem::path cacheFolder;
    // The browser; given http or https addresses only.
    std::function<void(const QUrl&)> openUrl;
    // The account's sign-out (AuthController::signOut); null: nothing happens.
    std::function<void()> signOut;
    // A bug report and a suggestion handed to the crash-report service
    // (SettingsController); true when handed over. Null: never handed over.
    std::function<bool(const QString&)> reportBug;
    std::function<bool(const QString&)> sendFeedback;
    // This machine's IPv4 addresses, for the user to give a game; null: none.
    std::function<QStringList()> deviceAddresses;
    // The overlay in its editing mode.
    std::function<void()> startOverlayEditing;
    // The running program: "2.3.0+412".
    std::string versionText;
    // The analysis screens' background jobs (app/analysis/analysis_runner.h)
    // and the track definitions; null: none (an analysis screen needs the
    // runner).
    AnalysisRunner* analysis = nullptr;
    catalog::TrackLoader* tracks = nullptr;
    // The rail's destinations as registered, and the routes of the modal
    // screens (both filled by the screen host).
    std::vector<RailDestination> rail;
    std::vector<std::string> modals;
    // Another route's screen object, looked up when called (filled by the
    // screen host); null for a route without one.
    std::function<QObject*(const std::string& route)> screenOf;
    // Asks the shell to show the modal screen of `route` over the window, as
    // a page asks for a route (filled by the screen host); false for a route
    // that is no modal screen.
    std::function<bool(const std::string& route)> openModal;
};

} // namespace halvex::app
