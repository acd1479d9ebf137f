#pragma once

// Where the main database file lives, and how the per-user database files of
// earlier versions are brought there.
//
// One database file per installation, "halvex.sqlite" in the folder `data` of
// the application-support folder; records carry their owner. Earlier versions
// kept one file per user, named after the user id ("<id>.sqlite" or plainly
// "<id>"), in several folders. The main window picks the best of those once and
// moves it into place; the overlay process never moves anything.
//
// Safety rules this code keeps, because it moves the user's whole history:
// - the stable file only ever appears complete: a copy is written under a
//   temporary name, flushed and renamed into place, and a rename never
//   replaces an existing file;
// - a SQLite file's committed data in its "-wal" or "-journal" companion is
//   folded into the file (checkpointed and closed) before the file is moved;
// - a legacy file is deleted only after its migration has been recorded, and
//   only while it is unchanged since; a legacy file in a folder that is not
//   the program's own (the documents folder, `data` under the working
//   directory) is copied and left where it is;
// - resolving and migrating run under a cross-process lock file.
//
// A second account on the same PC finds the stable file already there. When
// no file of its ids has been migrated yet, its best legacy file's records are
// added to the stable file in one transaction (records keep their owner; a
// record the stable file has already stays as it is), read from a copy so
// that the legacy file stays as it was until that commit. Then the legacy file
// is renamed aside ("<name>.merged-<ms>", never deleted; in a folder that is
// not the program's own it stays where it is) and the migration is recorded,
// so that it runs once.

#include "store/file_ops.h"
#include "store/folder_provider.h"

#include <chrono>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace halvex::store {

// The data folder or the stable file cannot be reached: there is no path to open.
class DatabaseLocationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Clean-up left for the caller to run off the user-interface thread once the
// database is open (`DatabasePathResolver::runDeferredCleanup`).
struct DeferredCleanup {
    std::filesystem::path dataFolder;
    bool temporaryArtifacts = false;
    bool legacyFiles = false;
    std::string userId;
    std::optional<std::string> oldUserId;
};

struct ResolvedDatabase {
    std::filesystem::path path;
    // False when a legacy file could not be moved and is opened where it lies.
    bool isStable = true;
    DeferredCleanup cleanup;
};

struct ResolverDiagnostics {
    std::function<void(std::string_view line)> debug;
    // Errors for the crash-report service; the resolver carries on after each.
    std::function<void(std::string_view context, const std::exception& error)> report;
};

class DatabasePathResolver {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    using Wait = std::function<void(std::chrono::milliseconds)>;

    static constexpr std::string_view kDatabaseExtension = ".sqlite";
    static constexpr std::string_view kStableFileName = "halvex.sqlite";
    static constexpr std::string_view kDataFolderName = "data";
    static constexpr std::string_view kLockFileName = "halvex.migration.lock";
    // One JSON line per migrated legacy file: its location, size and modification time.
    static constexpr std::string_view kMigrationLogName = "halvex.migrations.jsonl";
    // A migration's copy in progress; ends like a temporary artefact, so a copy
    // left by a crash is cleaned up once it is old enough.
    static constexpr std::string_view kTemporaryCopyName = "halvex.sqlite_temp";
    static constexpr std::chrono::hours kTemporaryArtifactAge{48};
    // The copy of a second account's legacy file that its records are read
    // from; ends like a temporary artefact for the same reason.
    static constexpr std::string_view kMergeCopyName = "halvex.merge.sqlite_temp";

    // The references must outlive the resolver. It keeps no state between calls.
    DatabasePathResolver(FileOps& files, const FolderProvider& folders,
                         Clock now = std::chrono::system_clock::now, ResolverDiagnostics diagnostics = {});

    // Main window. The path to open: the stable path, or the chosen legacy file
    // when its move failed (reported, and the legacy file left as it was).
    // Throws DatabaseLocationError when the application-support folder is
    // unknown, the data folder or the lock file cannot be created, or the stable
    // file's status cannot be read. Blocks while another process migrates.
    ResolvedDatabase resolveMainDatabasePath(const std::string& userId,
                                             const std::optional<std::string>& oldUserId);

    // Overlay process: the stable file when it exists; it never creates,
    // migrates or cleans up anything. Throws DatabaseLocationError when the
    // application-support folder is unknown or the status cannot be read.
    std::optional<std::filesystem::path> existingStableDatabasePath();

    // A/`data`, created with missing parents when absent.
    std::filesystem::path preferredDataFolder();

    // Appends folder/id+".sqlite" and folder/id when `id` is a plain id: ASCII
    // letters, digits, '-' and '_' only. Anything else could name a path outside
    // the folder or one of the program's own files, and adds nothing.
    static void addIdCandidatesAtDir(std::vector<std::filesystem::path>& candidates,
                                     const std::filesystem::path& folder,
                                     const std::optional<std::string>& id);

    // Removes the data folder's temporary artefacts that are at least 48 hours
    // old, then, when due, runs the legacy clean-up three times, after 1 s, 3 s
    // and 3 s more (`wait` does the waiting). Never throws.
    void runDeferredCleanup(const DeferredCleanup& cleanup, const Wait& wait);

private:
    struct MigrationRecord {
        std::uintmax_t size = 0;
        std::int64_t modifiedNs = 0;
    };
    using MigrationLog = std::map<std::string, MigrationRecord>;

    std::filesystem::path applicationSupportFolder() const;
    std::vector<std::filesystem::path> candidateList(const std::filesystem::path& dataFolder,
                                                     const std::string& userId,
                                                     const std::optional<std::string>& oldUserId) const;
    std::vector<std::filesystem::path> legacyDataFolders() const;
    std::vector<std::filesystem::path> ownedFolders(const std::filesystem::path& dataFolder) const;
    bool isOwnedFolder(const std::filesystem::path& folder, const std::filesystem::path& dataFolder) const;
    std::optional<std::filesystem::path>
    pickBestExistingDatabaseFile(const std::vector<std::filesystem::path>& candidates);

    void migrateDatabaseFile(const std::filesystem::path& source, const std::filesystem::path& stable);
    void mergeUnmigratedAccount(const std::filesystem::path& stable, const std::string& userId,
                                const std::optional<std::string>& oldUserId);
    void mergeIntoStable(const std::filesystem::path& source, const std::filesystem::path& stable);
    void removeMergeCopy(const std::filesystem::path& copy);
    void copyIntoPlace(const std::filesystem::path& source, const std::filesystem::path& stable);
    void setAsideOrphanedJournals(const std::filesystem::path& stable);
    bool hasPendingJournal(const std::filesystem::path& database);
    void carryCompanions(const std::filesystem::path& source, const std::filesystem::path& stable, bool move);
    void copyFolderContents(const std::filesystem::path& from, const std::filesystem::path& to);
    void removeTemporaryArtifactsOf(const std::filesystem::path& source);
    void removeQuietly(const std::filesystem::path& path);
    void removeSqliteLeftoversOf(const std::filesystem::path& database);
    void removeFoldedJournalsOf(const std::filesystem::path& source);
    void recordMigration(const std::filesystem::path& source, const FileStatus& before,
                         const std::filesystem::path& dataFolder);
    MigrationLog readMigrationLog(const std::filesystem::path& dataFolder);

    void cleanUpTemporaryArtifacts(const std::filesystem::path& folder);
    void cleanUpLegacyFiles(const DeferredCleanup& cleanup);
    void cleanUpMigratedLegacyFile(const std::filesystem::path& path, const MigrationLog& log);

    std::string locationKey(const std::filesystem::path& path) const;
    bool sameLocation(const std::filesystem::path& a, const std::filesystem::path& b) const;
    void debug(const std::string& line) const;
    void report(std::string_view context, const std::exception& error) const;

    FileOps& files_;
    const FolderProvider& folders_;
    Clock now_;
    ResolverDiagnostics diagnostics_;
};

} // namespace halvex::store
