#pragma once

// The backups' way in and out of the program through the pickers: a backup
// exported (the desktop asks for a folder titled "Select folder to export
// backup" and copies the file there under its own name, replacing a file of
// that name; the phone-style UI hands the file to the share sheet), and a
// restore from a file the user picks anywhere (library::Backups::
// restoreBackupFromFile decides whether it is taken). A cancelled picker
// does nothing and answers false (a restore with `nothingPicked`).

#include "app/files/file_pickers.h"
#include "library/backups.h"

#include <functional>

namespace halvex::app {

class BackupTransfers {
public:
    // A fixed text of the dialog, not translated.
    static constexpr const char* kExportFolderTitle = "Select folder to export backup";
    static constexpr const char* kBackupMimeType = "application/octet-stream";

    struct Dependencies {
        // The signed-in user's backups; null before the open and after close.
        std::function<library::Backups*()> backups; // required
        FolderPicker* folders = nullptr;            // required
        FilePicker* files = nullptr;                // required
        ShareSheet* share = nullptr;                // required
        bool mobileUi = false;
    };

    // Throws std::invalid_argument without a required dependency.
    explicit BackupTransfers(Dependencies dependencies);

    // `done(true)` once the copy is written or the share sheet took it.
    void exportBackup(const model::Backup& backup, std::function<void(bool exported)> done);
    void restoreBackupFromFile(std::function<void(library::RestoreResult)> done);

private:
    Dependencies deps_;
};

} // namespace halvex::app
