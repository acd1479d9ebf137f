/*
 * Takes a backup out of the program or brings one back in. On the desktop export and on every
 * restore the picker's answer goes on to library::Backups; the phone-style export ends at the
 * share sheet. Both methods wrap the caller's callback so that an empty one is allowed.
 */
#include "app/files/backup_transfers.h"

#include <stdexcept>
#include <utility>

namespace halvex::app {

BackupTransfers::BackupTransfers(Dependencies dependencies)
    : deps_(std::move(dependencies)) {
    if (!deps_.backups || deps_.folders == nullptr || deps_.files == nullptr || deps_.share == nullptr) {
        throw std::invalid_argument(
            "the backup transfers need the backups, both pickers and the share sheet");
    }
}

void BackupTransfers::exportBackup(const model::Backup& backup, std::function<void(bool exported)> done) {
    const auto answer = [done](bool exported) {
        if (done) {
            done(exported);
        }
    };
    if (deps_.mobileUi) {
        deps_.share->shareFile(backup.path, QString::fromLatin1(kBackupMimeType), answer);
        return;
    }
    deps_.folders->pickFolder(
        QString::fromLatin1(kExportFolderTitle),
        [backups = deps_.backups, backup, answer](std::optional<std::filesystem::path> folder) {
            // Asked for only now, not before the dialog: the database may have closed while the
            // user was choosing.
            library::Backups* now = backups();
            if (!folder || now == nullptr) {
                answer(false);
                return;
            }
            // A null exception_ptr means the copy succeeded, so it answers true.
            now->exportBackupTo(backup, *folder, [answer](std::exception_ptr error) { answer(!error); });
        });
}

void BackupTransfers::restoreBackupFromFile(std::function<void(library::RestoreResult)> done) {
    const auto answer = [done](library::RestoreResult result) {
        if (done) {
            done(std::move(result));
        }
    };
    deps_.files->pickFile(
        {}, deps_.mobileUi, [backups = deps_.backups, answer](std::optional<PickedFile> file) {
            library::Backups* now = backups();
            // Checked before the database, so a cancel reports nothingPicked (the last field) even
            // when no database is open.
            if (!file) {
                answer({false, "no file was picked", std::nullopt, true});
                return;
            }
            if (now == nullptr) {
                answer({false, "the database is not open", std::nullopt});
                return;
            }
            now->restoreBackupFromFile({file->name, file->path, file->size, file->stream}, answer);
        });
}

} // namespace halvex::app
