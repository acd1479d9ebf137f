/*
 * Deletes old left-overs in two passes: first the backup folder with all its subfolders, then the
 * top level of the documents folder. Both passes share one Sweep, which applies the age limit and
 * gathers the paths removed. A failure in the first pass is reported and skips the second; what
 * was deleted until then is still returned.
 */
#include "library/stale_backup_cleanup.h"

#include <string>

namespace halvex::library {

namespace fs = std::filesystem;

namespace {

bool endsWith(std::string_view text, std::string_view end) {
    // The size test must come first: with a shorter text the subtraction would wrap round and
    // substr would throw. For "a.tmp", 5 - 4 = 1 and the rest is ".tmp".
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

struct Sweep {
    store::FileOps& files;
    std::chrono::system_clock::time_point now;
    std::chrono::hours minimumAge;
    std::vector<fs::path> deleted;

    void deleteIfOld(const fs::path& path) {
        try {
            // The limit itself counts as old: with 12 hours and now at 20:00, a file of 08:00 goes
            // and one of 08:01 stays. A modification time in the future gives a negative age,
            // which keeps the file under such a limit.
            if (now - files.status(path).modified >= minimumAge) {
                files.remove(path);
                // Reached only when remove() did not throw, so the result lists no file whose
                // deletion failed.
                deleted.push_back(path);
            }
        } catch (const std::exception&) {
            // Left for the next start.
        }
    }

    // Throws when a folder cannot be listed.
    void backupFolder(const fs::path& folder) {
        for (const auto& entry : files.list(folder)) {
            if (entry.kind == store::FileKind::folder) {
                backupFolder(entry.path);
            } else if (entry.kind == store::FileKind::file) {
                const std::string path = entry.path.string();
                if (path.find(".pending_delete.") != std::string::npos || endsWith(path, ".tmp")) {
                    deleteIfOld(entry.path);
                }
            }
        }
    }
};

} // namespace

std::vector<fs::path> cleanStaleBackupArtifacts(store::FileOps& files, const store::FolderProvider& folders,
                                                std::chrono::system_clock::time_point now,
                                                const StaleCleanupOptions& options) {
    Sweep sweep{files, now, options.minimumAge, {}};
    std::optional<fs::path> documents;
    try {
        // An exception leaves the value empty, which ends the clean-up like a missing documents
        // folder, without a report.
        documents = folders.documents();
    } catch (const std::exception&) {
    }
    if (!documents) {
        return {};
    }
    try {
        const fs::path backups = *documents / kBackupFolderName;
        // Asked before listing, so that a path that is not a folder is passed over rather than
        // listed.
        if (files.status(backups).kind == store::FileKind::folder) {
            sweep.backupFolder(backups);
        }
    } catch (...) {
        if (options.report) {
            options.report(std::current_exception());
        }
        return sweep.deleted;
    }
    try {
        for (const auto& entry : files.list(*documents)) {
            const std::string name = entry.path.filename().string();
            // Both ends of the name must match, and subfolders are not entered:
            // "temp_restore_1.hxb" qualifies, "temp_restore_1.txt" does not.
            if (entry.kind == store::FileKind::file && name.starts_with("temp_restore_") &&
                endsWith(name, ".hxb")) {
                sweep.deleteIfOld(entry.path);
            }
        }
    } catch (const std::exception&) {
        // The documents folder is the user's; a listing that fails is left alone.
    }
    return sweep.deleted;
}

} // namespace halvex::library
