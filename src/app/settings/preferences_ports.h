#pragma once

// The preferences and backup screens' ports as the program gives them: the
// overlay process and the telemetry restart over the data controller, the
// language through the process's texts; the backups over the signed-in
// user's store (library::Backups, its undoable deletions and revisions) and
// the pickers' BackupTransfers. Main thread only.

#include "app/controllers/data_controller.h"
#include "app/files/backup_transfers.h"
#include "app/settings/backup_menu_port.h"
#include "app/settings/preferences_port.h"

#include <functional>
#include <string>

namespace halvex::library {
class SessionStoreServices;
}

namespace halvex::app {

class DataControllerPreferencesPort final : public PreferencesPort {
public:
    struct Dependencies {
        DataController* data = nullptr; // required
        // Stores the code and switches every open screen (Texts::changeLanguage); required.
        std::function<void(const std::string& code)> changeLanguage{};
    };

    // Throws std::invalid_argument without a required dependency.
    explicit DataControllerPreferencesPort(Dependencies dependencies);

    // Without an overlay child (the headless engine), never running.
    bool overlayRunning() const override;
    void toggleOverlay() override;
    void endOverlay() override;
    void initOverlay(bool editing) override;
    // restartStartedTelemetry.
    void restartTelemetry() override;
    void changeLanguage(const std::string& code) override;

private:
    Dependencies deps_;
};

class StoreBackupMenuPort final : public BackupMenuPort {
public:
    struct Dependencies {
        // The signed-in user's backups and store services; null before the
        // open and after the close: nothing listed, nothing done.
        std::function<library::Backups*()> backups{};               // required
        std::function<library::SessionStoreServices*()> services{}; // required
        BackupTransfers* transfers = nullptr;                       // required
    };

    // Throws std::invalid_argument without a required dependency.
    explicit StoreBackupMenuPort(Dependencies dependencies);

    std::vector<model::Backup> listBackups() override;
    void createBackup(std::function<void(bool written)> done) override;
    void restoreBackup(const model::Backup& backup,
                       std::function<void(library::RestoreResult)> done) override;
    void restoreBackupFromFile(std::function<void(library::RestoreResult)> done) override;
    void exportBackup(const model::Backup& backup) override;
    void deleteBackupUndoable(const std::string& path) override;
    std::shared_ptr<const void> watchDeletions(std::function<void()> changed) override;

private:
    Dependencies deps_;
};

} // namespace halvex::app
