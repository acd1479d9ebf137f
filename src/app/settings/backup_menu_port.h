#pragma once

// What the backup screen starts: the backup operations of the signed-in
// user's store (library::Backups: the listing, a manual backup, the verified
// restores, each with its safety backup; the export through the pickers or
// the share sheet) and the undoable deletion of a backup file. The
// program's is StoreBackupMenuPort (backup_menu_ports.h); tests give a fake.
// Every answer comes on the UI thread, once.

#include "library/backups.h"
#include "model/value_types.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace halvex::app {

class BackupMenuPort {
public:
    virtual ~BackupMenuPort() = default;

    // The backup files, newest first (files pending deletion are not among
    // them); empty while the store is not open and on a failure (reported).
    virtual std::vector<model::Backup> listBackups() = 0;
    // `done(true)` once the new manual backup is written and checked.
    virtual void createBackup(std::function<void(bool written)> done) = 0;
    virtual void restoreBackup(const model::Backup& backup,
                               std::function<void(library::RestoreResult)> done) = 0;
    // Asks the user for a file first; `nothingPicked` when none was.
    virtual void restoreBackupFromFile(std::function<void(library::RestoreResult)> done) = 0;
    // Into a folder the user picks (desktop), or to the share sheet.
    virtual void exportBackup(const model::Backup& backup) = 0;
    // Hidden at once, deleted when the undo window has passed unless undone.
    virtual void deleteBackupUndoable(const std::string& path) = 0;
    // `changed` runs whenever an undoable deletion starts or ends, for as
    // long as the returned watch is kept.
    virtual std::shared_ptr<const void> watchDeletions(std::function<void()> changed) = 0;
};

} // namespace halvex::app
