/*
 * Connects two screens' ports to the program's services: one class forwards to the data controller
 * and the language callback, the other to the backups, the store services and the transfers. The
 * overlay, the backups and the store services may be null, so their pointers are fetched and
 * tested in each call that uses them and not kept between calls.
 */
#include "app/settings/preferences_ports.h"

#include "app/settings/settings_ports.h"
#include "library/session_store_services.h"
#include "model/required.h"

#include <stdexcept>
#include <utility>

namespace halvex::app {

DataControllerPreferencesPort::DataControllerPreferencesPort(Dependencies dependencies)
    : deps_(std::move(dependencies)) {
    model::required(deps_.data, "DataControllerPreferencesPort", "the data controller");
    if (!deps_.changeLanguage) {
        throw std::invalid_argument("DataControllerPreferencesPort needs the language change");
    }
}

bool DataControllerPreferencesPort::overlayRunning() const {
    const OverlayProcess* overlay = deps_.data->overlay();
    return overlay != nullptr && overlay->runtimeRunning();
}

void DataControllerPreferencesPort::toggleOverlay() {
    if (OverlayProcess* overlay = deps_.data->overlay()) {
        overlay->toggleOverlay();
    }
}

// The running state has to be tested first, since the same toggle would start an overlay that is
// not running.
void DataControllerPreferencesPort::endOverlay() {
    // The toggle of a running overlay ends it and the hand-off.
    if (OverlayProcess* overlay = deps_.data->overlay(); overlay != nullptr && overlay->runtimeRunning()) {
        overlay->toggleOverlay();
    }
}

void DataControllerPreferencesPort::initOverlay(bool editing) {
    if (OverlayProcess* overlay = deps_.data->overlay()) {
        overlay->initOverlay(editing);
    }
}

void DataControllerPreferencesPort::restartTelemetry() {
    restartStartedTelemetry(*deps_.data);
}

void DataControllerPreferencesPort::changeLanguage(const std::string& code) {
    deps_.changeLanguage(code);
}

StoreBackupMenuPort::StoreBackupMenuPort(Dependencies dependencies)
    : deps_(std::move(dependencies)) {
    // For the backups and the services only the presence of the getter is checked; what it returns
    // may still be null and is tested at each use.
    if (!deps_.backups || !deps_.services || deps_.transfers == nullptr) {
        throw std::invalid_argument(
            "StoreBackupMenuPort needs the backups, the store services and the transfers");
    }
}

// An empty list therefore means either no backups or no open store; the caller cannot tell them
// apart.
std::vector<model::Backup> StoreBackupMenuPort::listBackups() {
    library::Backups* backups = deps_.backups();
    return backups != nullptr ? backups->listBackups() : std::vector<model::Backup>{};
}

void StoreBackupMenuPort::createBackup(std::function<void(bool written)> done) {
    if (library::Backups* backups = deps_.backups()) {
        // `done` is moved away here, so the return is needed: falling through would call a
        // moved-from function.
        backups->createBackup(std::move(done));
        return;
    }
    done(false);
}

void StoreBackupMenuPort::restoreBackup(const model::Backup& backup,
                                        std::function<void(library::RestoreResult)> done) {
    if (library::Backups* backups = deps_.backups()) {
        backups->restoreBackup(backup, std::move(done));
        return;
    }
    // This answer arrives before the method returns, so the caller must be ready for it when it
    // makes the call.
    done({false, "the database is not open", std::nullopt, false});
}

// Unlike restoreBackup(), this goes to the transfers without first asking whether the backups are
// there.
void StoreBackupMenuPort::restoreBackupFromFile(std::function<void(library::RestoreResult)> done) {
    deps_.transfers->restoreBackupFromFile(std::move(done));
}

void StoreBackupMenuPort::exportBackup(const model::Backup& backup) {
    // Failures are the backups' to report; the screen shows nothing.
    deps_.transfers->exportBackup(backup, {});
}

void StoreBackupMenuPort::deleteBackupUndoable(const std::string& path) {
    if (library::SessionStoreServices* services = deps_.services()) {
        services->deletions().deleteBackupUndoable(path);
    }
}

// Without services the result is null and `changed` is dropped: it is not called later even if a
// store opens, so the caller has to watch again then.
std::shared_ptr<const void> StoreBackupMenuPort::watchDeletions(std::function<void()> changed) {
    library::SessionStoreServices* services = deps_.services();
    return services != nullptr ? services->revisions().watchDeletions(std::move(changed)) : nullptr;
}

} // namespace halvex::app
