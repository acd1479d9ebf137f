#include "store/database_path_resolver.h"

#include "model/crash_reporter.h"
#include "store/database.h"
#include "store/record_merge.h"
#include "store/sqlite_checkpoint.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

namespace halvex::store {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Companions of the object database that older versions used; they travel with the file.
struct CarriedCompanion {
    std::string_view suffix;
    bool isFolder;
};
constexpr std::array<CarriedCompanion, 3> kCarriedCompanions{
    {{".lock", false}, {".note", false}, {".management", true}}};

// SQLite's own companions. "-wal" and "-journal" can hold data the main file
// lacks; "-shm" is only an index of the WAL and is rebuilt from it.
constexpr std::array<std::string_view, 2> kJournalSuffixes{"-wal", "-journal"};
constexpr std::string_view kSharedMemorySuffix = "-shm";

constexpr std::array<std::string_view, 4> kTemporaryArtifactEndings{
    ".sqlite_temp", ".sqlite_temp.lock", ".sqlite_temp.management", "_temp.management"};

constexpr std::size_t kMaxIdLength = 128;

fs::path withSuffix(const fs::path& path, std::string_view suffix) {
    auto result = path;
    result += suffix;
    return result;
}

bool isPlainId(const std::string& id) {
    return !id.empty() && id.size() <= kMaxIdLength && std::all_of(id.begin(), id.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x80 && (std::isalnum(u) != 0 || c == '-' || c == '_');
    });
}

// The ids whose legacy files count, each once, in the order userId, oldUserId.
std::vector<std::string> plainIds(const std::string& userId, const std::optional<std::string>& oldUserId) {
    std::vector<std::string> ids;
    if (isPlainId(userId)) {
        ids.push_back(userId);
    }
    if (oldUserId && isPlainId(*oldUserId) && *oldUserId != userId) {
        ids.push_back(*oldUserId);
    }
    return ids;
}

bool isTemporaryArtifactName(const std::string& name) {
    return std::any_of(kTemporaryArtifactEndings.begin(), kTemporaryArtifactEndings.end(),
                       [&](std::string_view ending) { return name.ends_with(ending); });
}

std::int64_t nanosecondsSinceEpoch(std::chrono::system_clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
}

// The handles of a merge report what they cannot read through the resolver's
// own diagnostics.
class DiagnosticsReporter final : public model::CrashReporter {
public:
    explicit DiagnosticsReporter(std::function<void(const std::exception&)> report)
        : report_(std::move(report)) {}

    model::CrashEventId captureException(std::exception_ptr error,
                                         std::optional<model::CrashContext>) override {
        try {
            std::rethrow_exception(std::move(error));
        } catch (const std::exception& e) {
            report_(e);
        } catch (...) {
            report_(std::runtime_error("an error of unknown type"));
        }
        return {};
    }
    model::CrashEventId captureMessage(std::string, model::CrashLevel) override { return {}; }
    void addBreadcrumb(model::Breadcrumb) override {}
    void setUser(std::optional<model::CrashUser>) override {}

private:
    std::function<void(const std::exception&)> report_;
};

} // namespace

DatabasePathResolver::DatabasePathResolver(FileOps& files, const FolderProvider& folders, Clock now,
                                           ResolverDiagnostics diagnostics)
    : files_(files)
    , folders_(folders)
    , now_(std::move(now))
    , diagnostics_(std::move(diagnostics)) {}

fs::path DatabasePathResolver::applicationSupportFolder() const {
    auto folder = folders_.applicationSupport();
    if (!folder) {
        throw DatabaseLocationError("the application-support folder is unknown");
    }
    return *folder;
}

fs::path DatabasePathResolver::preferredDataFolder() {
    const auto data = applicationSupportFolder() / kDataFolderName;
    try {
        files_.createFolders(data);
    } catch (const std::exception& error) {
        throw DatabaseLocationError(std::string("cannot create the data folder: ") + error.what());
    }
    return data;
}

void DatabasePathResolver::addIdCandidatesAtDir(std::vector<fs::path>& candidates, const fs::path& folder,
                                                const std::optional<std::string>& id) {
    if (!id || !isPlainId(*id)) {
        return;
    }
    candidates.push_back(folder / (*id + std::string(kDatabaseExtension)));
    candidates.push_back(folder / *id);
}

ResolvedDatabase DatabasePathResolver::resolveMainDatabasePath(const std::string& userId,
                                                               const std::optional<std::string>& oldUserId) {
    const auto dataFolder = preferredDataFolder();
    const auto stable = dataFolder / kStableFileName;
    std::unique_ptr<FileLock> lock;
    try {
        lock = files_.lockExclusive(dataFolder / kLockFileName);
    } catch (const std::exception& error) {
        throw DatabaseLocationError(std::string("cannot lock the data folder: ") + error.what());
    }

    ResolvedDatabase result{stable, true, {dataFolder, true, false, userId, oldUserId}};
    FileStatus stableStatus;
    try {
        stableStatus = files_.status(stable);
    } catch (const std::exception& error) {
        throw DatabaseLocationError(std::string("cannot check the database file: ") + error.what());
    }
    if (stableStatus.kind == FileKind::file) {
        result.cleanup.legacyFiles = true;
        mergeUnmigratedAccount(stable, userId, oldUserId);
        return result;
    }

    const auto chosen = pickBestExistingDatabaseFile(candidateList(dataFolder, userId, oldUserId));
    if (!chosen) {
        return result;
    }
    debug("[DB] migrating " + chosen->string() + " to " + stable.string());
    try {
        migrateDatabaseFile(*chosen, stable);
        result.cleanup.legacyFiles = true;
    } catch (const std::exception& error) {
        report("migration", error);
        result.path = *chosen;
        result.isStable = false;
    }
    return result;
}

std::optional<fs::path> DatabasePathResolver::existingStableDatabasePath() {
    const auto stable = applicationSupportFolder() / kDataFolderName / kStableFileName;
    try {
        if (files_.status(stable).kind == FileKind::file) {
            return stable;
        }
    } catch (const std::exception& error) {
        throw DatabaseLocationError(std::string("cannot check the database file: ") + error.what());
    }
    return std::nullopt;
}

std::vector<fs::path> DatabasePathResolver::candidateList(const fs::path& dataFolder,
                                                          const std::string& userId,
                                                          const std::optional<std::string>& oldUserId) const {
    std::vector<fs::path> candidates;
    const auto applicationSupport = dataFolder.parent_path();
    for (const auto& id : {std::optional<std::string>(userId), oldUserId}) {
        addIdCandidatesAtDir(candidates, dataFolder, id);
        addIdCandidatesAtDir(candidates, applicationSupport, id);
    }
    if (const auto documents = folders_.documents()) {
        addIdCandidatesAtDir(candidates, *documents, userId);
        addIdCandidatesAtDir(candidates, *documents, oldUserId);
    }
    for (const auto& folder : legacyDataFolders()) {
        addIdCandidatesAtDir(candidates, folder, userId);
        addIdCandidatesAtDir(candidates, folder, oldUserId);
    }
    return candidates;
}

std::vector<fs::path> DatabasePathResolver::legacyDataFolders() const {
    std::vector<fs::path> folders;
    for (const auto& base : {folders_.executableFolder(), folders_.workingFolder()}) {
        if (!base) {
            continue;
        }
        auto folder = *base / kDataFolderName;
        if (std::none_of(folders.begin(), folders.end(),
                         [&](const fs::path& f) { return sameLocation(f, folder); })) {
            folders.push_back(std::move(folder));
        }
    }
    return folders;
}

// The folders the program itself keeps files in. The documents folder and
// `data` under the working directory are not among them: what lies there may
// belong to the user or to another program, so nothing there is deleted.
std::vector<fs::path> DatabasePathResolver::ownedFolders(const fs::path& dataFolder) const {
    std::vector<fs::path> folders{dataFolder, dataFolder.parent_path()};
    if (const auto executable = folders_.executableFolder()) {
        auto folder = *executable / kDataFolderName;
        if (std::none_of(folders.begin(), folders.end(),
                         [&](const fs::path& f) { return sameLocation(f, folder); })) {
            folders.push_back(std::move(folder));
        }
    }
    return folders;
}

bool DatabasePathResolver::isOwnedFolder(const fs::path& folder, const fs::path& dataFolder) const {
    const auto owned = ownedFolders(dataFolder);
    return std::any_of(owned.begin(), owned.end(),
                       [&](const fs::path& f) { return sameLocation(f, folder); });
}

std::optional<fs::path>
DatabasePathResolver::pickBestExistingDatabaseFile(const std::vector<fs::path>& candidates) {
    std::optional<fs::path> best;
    std::intmax_t bestSize = -1;
    std::chrono::system_clock::time_point bestTime{};
    std::set<std::string> seen;
    for (const auto& candidate : candidates) {
        if (!seen.insert(candidate.string()).second) {
            continue;
        }
        FileStatus status;
        try {
            status = files_.status(candidate);
        } catch (const std::exception&) {
            continue;
        }
        if (status.kind != FileKind::file) {
            continue;
        }
        const auto size = static_cast<std::intmax_t>(status.size);
        if (size > bestSize || (size == bestSize && status.modified > bestTime)) {
            best = candidate;
            bestSize = size;
            bestTime = status.modified;
        }
    }
    return best;
}

// Throws only while the stable file is not yet in place; the legacy file is
// then as it was. Once the stable file is in place every further step is
// reported and skipped on failure.
void DatabasePathResolver::migrateDatabaseFile(const fs::path& source, const fs::path& stable) {
    const auto dataFolder = stable.parent_path();
    const auto before = files_.status(source);
    if (before.kind != FileKind::file) {
        return;
    }
    const bool owned = isOwnedFolder(source.parent_path(), dataFolder);
    setAsideOrphanedJournals(stable);

    // A file with a pending journal is folded on a copy, so that the source is
    // never changed before the stable file is in place.
    const bool pendingJournal = hasPendingJournal(source);
    bool copied = true;
    if (owned && !pendingJournal) {
        try {
            files_.rename(source, stable);
            copied = false;
        } catch (const std::exception& error) {
            debug("[DB] rename failed, copying instead: " + std::string(error.what()));
        }
    }
    if (copied) {
        copyIntoPlace(source, stable);
    }

    try {
        files_.syncFolder(dataFolder);
    } catch (const std::exception& error) {
        report("migration", error);
    }
    bool recorded = false;
    try {
        recordMigration(source, before, dataFolder);
        recorded = true;
    } catch (const std::exception& error) {
        report("migration", error);
    }
    carryCompanions(source, stable, owned);
    if (!owned) {
        return;
    }
    if (copied && recorded) {
        removeQuietly(source);
        if (pendingJournal) {
            // Folded into the stable file with the rest of the source.
            removeFoldedJournalsOf(source);
        }
    }
    removeSqliteLeftoversOf(source);
    removeTemporaryArtifactsOf(source);
}

// Never throws: a merge that fails is reported, leaves the stable file and the
// legacy file as they were, and is tried again at the next start.
void DatabasePathResolver::mergeUnmigratedAccount(const fs::path& stable, const std::string& userId,
                                                  const std::optional<std::string>& oldUserId) {
    const auto dataFolder = stable.parent_path();
    const auto ids = plainIds(userId, oldUserId);
    if (ids.empty()) {
        return;
    }
    try {
        // Any file of either id in the log: this account's history is in the
        // stable file already (its best file was taken, the others are older
        // copies whose records may since have been deleted on purpose).
        for (const auto& [location, record] : readMigrationLog(dataFolder)) {
            const auto name = fs::path(location).filename().string();
            for (const auto& id : ids) {
                if (name == id || name == id + std::string(kDatabaseExtension)) {
                    return;
                }
            }
        }
        const auto chosen = pickBestExistingDatabaseFile(candidateList(dataFolder, userId, oldUserId));
        if (!chosen || sameLocation(*chosen, stable)) {
            return;
        }
        debug("[DB] adding the records of " + chosen->string() + " to " + stable.string());
        mergeIntoStable(*chosen, stable);
    } catch (const std::exception& error) {
        report("migration", error);
    }
}

void DatabasePathResolver::mergeIntoStable(const fs::path& source, const fs::path& stable) {
    const auto dataFolder = stable.parent_path();
    const auto before = files_.status(source);
    const auto copy = dataFolder / kMergeCopyName;
    // The legacy file may be of an older schema, which opening upgrades, or
    // have a journal to fold in: both happen on the copy.
    removeMergeCopy(copy);
    try {
        copyIntoPlace(source, copy);
        const auto reporter = std::make_shared<DiagnosticsReporter>(
            [this](const std::exception& error) { report("migration", error); });
        Database from(copy, reporter);
        Database into(stable, reporter);
        MergeCounts counts;
        into.write([&](Writer& writer) { counts = addMissingRecords(writer, into, from); });
        debug("[DB] added " + std::to_string(counts.sessions) + " sessions, " + std::to_string(counts.laps) +
              " laps, " + std::to_string(counts.shiftProfiles) + " shift profiles and " +
              std::to_string(counts.udpTargets) + " UDP targets from " + source.string());
    } catch (...) {
        try {
            removeMergeCopy(copy);
        } catch (const std::exception& error) {
            report("migration", error);
        }
        throw;
    }
    removeMergeCopy(copy);

    if (isOwnedFolder(source.parent_path(), dataFolder)) {
        // Out of the candidates' way, with its journals so that they stay a
        // pair; recorded only once it is aside, so that the clean-up of
        // migrated files never deletes it.
        const auto aside =
            withSuffix(source, ".merged-" + std::to_string(nanosecondsSinceEpoch(now_()) / 1'000'000));
        files_.rename(source, aside);
        for (const auto suffix : kJournalSuffixes) {
            const auto journal = withSuffix(source, suffix);
            if (files_.status(journal).kind == FileKind::file) {
                files_.rename(journal, withSuffix(aside, suffix));
            }
        }
        debug("[DB] set aside " + source.string() + " as " + aside.string());
    }
    recordMigration(source, before, dataFolder);
}

void DatabasePathResolver::removeMergeCopy(const fs::path& copy) {
    for (const std::string_view suffix : {"", "-wal", "-journal", "-shm"}) {
        files_.remove(withSuffix(copy, suffix));
    }
}

// The copy is complete and flushed before it takes the stable name; on any
// failure the partial copy is removed and the source is untouched.
void DatabasePathResolver::copyIntoPlace(const fs::path& source, const fs::path& stable) {
    const auto temporary = stable.parent_path() / kTemporaryCopyName;
    const auto removeTemporary = [&] {
        for (const std::string_view suffix : {"", "-wal", "-journal", "-shm"}) {
            files_.remove(withSuffix(temporary, suffix));
        }
    };
    // A "-wal" left by an earlier attempt would be applied to this copy.
    removeTemporary();
    try {
        files_.copyFile(source, temporary);
        bool journalCopied = false;
        for (const auto suffix : kJournalSuffixes) {
            const auto journal = withSuffix(source, suffix);
            const auto status = files_.status(journal);
            if (status.kind == FileKind::file && status.size > 0) {
                files_.copyFile(journal, withSuffix(temporary, suffix));
                journalCopied = true;
            }
        }
        if (journalCopied) {
            checkpointIntoMainFile(temporary);
            if (hasPendingJournal(temporary)) {
                throw std::runtime_error("SQLite left a journal of " + temporary.string() + " behind");
            }
        }
        files_.rename(temporary, stable);
    } catch (...) {
        try {
            removeTemporary();
        } catch (const std::exception& error) {
            report("migration", error);
        }
        throw;
    }
}

// A "-wal" or "-journal" under the stable name without its database belongs to
// some earlier file; SQLite would apply it to the file moved in and corrupt it.
void DatabasePathResolver::setAsideOrphanedJournals(const fs::path& stable) {
    for (const auto suffix : kJournalSuffixes) {
        const auto journal = withSuffix(stable, suffix);
        if (files_.status(journal).kind == FileKind::none) {
            continue;
        }
        const auto aside =
            withSuffix(journal, ".orphaned-" + std::to_string(nanosecondsSinceEpoch(now_()) / 1'000'000));
        debug("[DB] setting aside " + journal.string() + " as " + aside.string());
        files_.rename(journal, aside);
    }
}

bool DatabasePathResolver::hasPendingJournal(const fs::path& database) {
    return std::any_of(kJournalSuffixes.begin(), kJournalSuffixes.end(), [&](std::string_view suffix) {
        const auto status = files_.status(withSuffix(database, suffix));
        return status.kind != FileKind::none && !(status.kind == FileKind::file && status.size == 0);
    });
}

void DatabasePathResolver::carryCompanions(const fs::path& source, const fs::path& stable, bool move) {
    for (const auto& companion : kCarriedCompanions) {
        const auto from = withSuffix(source, companion.suffix);
        const auto to = withSuffix(stable, companion.suffix);
        try {
            const auto kind = files_.status(from).kind;
            if (kind != (companion.isFolder ? FileKind::folder : FileKind::file)) {
                continue;
            }
            if (move) {
                try {
                    files_.rename(from, to);
                    continue;
                } catch (const std::exception& error) {
                    debug("[DB] rename failed, copying instead: " + std::string(error.what()));
                }
            }
            if (companion.isFolder) {
                files_.createFolders(to);
                copyFolderContents(from, to);
                if (move) {
                    removeQuietly(from);
                }
            } else {
                files_.copyFile(from, to);
                if (move) {
                    removeQuietly(from);
                }
            }
        } catch (const std::exception& error) {
            debug("[DB] companion " + from.string() + " not carried: " + error.what());
        }
    }
}

// Files at every depth; links to files are copied as their content, links to
// folders are skipped so that a loop of links cannot recurse for ever.
void DatabasePathResolver::copyFolderContents(const fs::path& from, const fs::path& to) {
    for (const auto& entry : files_.list(from)) {
        const auto target = to / entry.path.filename();
        auto kind = entry.kind;
        if (kind == FileKind::other && files_.status(entry.path).kind == FileKind::file) {
            kind = FileKind::file;
        }
        if (kind == FileKind::folder) {
            files_.createFolders(target);
            copyFolderContents(entry.path, target);
        } else if (kind == FileKind::file) {
            files_.copyFile(entry.path, target);
        }
    }
}

// Left-overs of compactions of the old file, beside it in the program's own folder.
void DatabasePathResolver::removeTemporaryArtifactsOf(const fs::path& source) {
    auto base = source.string();
    if (base.ends_with(kDatabaseExtension)) {
        base.resize(base.size() - kDatabaseExtension.size());
    }
    const std::string ext(kDatabaseExtension);
    for (const auto& name : {base + ext + "_temp", base + ext + "_temp.lock", base + ext + "_temp.management",
                             base + "_temp.management"}) {
        removeQuietly(name);
    }
}

void DatabasePathResolver::removeQuietly(const fs::path& path) {
    try {
        const auto kind = files_.status(path).kind;
        if (kind == FileKind::folder) {
            files_.removeAll(path);
        } else if (kind != FileKind::none) {
            debug("[DB] deleting " + path.string());
            files_.remove(path);
        }
    } catch (const std::exception& error) {
        debug("[DB] cannot delete " + path.string() + ": " + error.what());
    }
}

void DatabasePathResolver::recordMigration(const fs::path& source, const FileStatus& before,
                                           const fs::path& dataFolder) {
    const nlohmann::ordered_json line{{"source", locationKey(source)},
                                      {"size", before.size},
                                      {"modifiedNs", nanosecondsSinceEpoch(before.modified)},
                                      {"migratedAtMs", nanosecondsSinceEpoch(now_()) / 1'000'000}};
    files_.appendToFile(dataFolder / kMigrationLogName, line.dump() + "\n");
}

DatabasePathResolver::MigrationLog DatabasePathResolver::readMigrationLog(const fs::path& dataFolder) {
    MigrationLog log;
    const auto path = dataFolder / kMigrationLogName;
    if (files_.status(path).kind != FileKind::file) {
        return log;
    }
    std::istringstream lines(files_.readFile(path));
    std::string text;
    while (std::getline(lines, text)) {
        const auto line = nlohmann::ordered_json::parse(text, nullptr, false);
        // A line cut short by a crash records nothing; its file is simply kept.
        if (!line.is_object() || !line.contains("source") || !line["source"].is_string() ||
            !line.contains("size") || !line["size"].is_number_unsigned() || !line.contains("modifiedNs") ||
            !line["modifiedNs"].is_number_integer()) {
            continue;
        }
        log[line["source"].get<std::string>()] = {line["size"].get<std::uintmax_t>(),
                                                  line["modifiedNs"].get<std::int64_t>()};
    }
    return log;
}

void DatabasePathResolver::runDeferredCleanup(const DeferredCleanup& cleanup, const Wait& wait) {
    if (cleanup.temporaryArtifacts) {
        cleanUpTemporaryArtifacts(cleanup.dataFolder);
    }
    if (!cleanup.legacyFiles) {
        return;
    }
    for (const auto delay : {1000ms, 3000ms, 3000ms}) {
        wait(delay);
        try {
            cleanUpLegacyFiles(cleanup);
        } catch (const std::exception& error) {
            debug(std::string("[DB] legacy clean-up stopped: ") + error.what());
            report("migration", error);
            return;
        }
    }
}

void DatabasePathResolver::cleanUpTemporaryArtifacts(const fs::path& folder) {
    try {
        if (files_.status(folder).kind != FileKind::folder) {
            return;
        }
        const auto lock = files_.lockExclusive(folder / kLockFileName);
        const auto now = now_();
        for (const auto& entry : files_.list(folder)) {
            if (!isTemporaryArtifactName(entry.path.filename().string()) ||
                (entry.kind != FileKind::file && entry.kind != FileKind::folder)) {
                continue;
            }
            bool oldEnough = true;
            try {
                oldEnough = now - files_.status(entry.path).modified >= kTemporaryArtifactAge;
            } catch (const std::exception&) {
                // A status that cannot be read counts as old: such an entry is taken for debris.
            }
            if (!oldEnough) {
                continue;
            }
            try {
                if (entry.kind == FileKind::folder) {
                    files_.removeAll(entry.path);
                } else {
                    files_.remove(entry.path);
                }
            } catch (const std::exception& error) {
                debug("[DB] cannot delete " + entry.path.string() + ": " + error.what());
            }
        }
    } catch (const std::exception& error) {
        debug(std::string("[DB] temporary clean-up stopped: ") + error.what());
    }
}

// Deletes, in the program's own folders, the legacy files of the two ids whose
// migration is recorded, and their left-over companions.
void DatabasePathResolver::cleanUpLegacyFiles(const DeferredCleanup& cleanup) {
    const auto lock = files_.lockExclusive(cleanup.dataFolder / kLockFileName);
    const auto log = readMigrationLog(cleanup.dataFolder);
    if (log.empty()) {
        return;
    }
    const auto ids = plainIds(cleanup.userId, cleanup.oldUserId);
    for (const auto& folder : ownedFolders(cleanup.dataFolder)) {
        if (files_.status(folder).kind != FileKind::folder) {
            continue;
        }
        for (const auto& id : ids) {
            cleanUpMigratedLegacyFile(folder / (id + std::string(kDatabaseExtension)), log);
            cleanUpMigratedLegacyFile(folder / id, log);
        }
    }
}

void DatabasePathResolver::cleanUpMigratedLegacyFile(const fs::path& path, const MigrationLog& log) {
    const auto record = log.find(locationKey(path));
    if (record == log.end()) {
        return;
    }
    try {
        const auto status = files_.status(path);
        if (status.kind == FileKind::file) {
            // Changed since its migration (an older version wrote to it): its content is not all in the
            // stable file.
            if (status.size != record->second.size ||
                nanosecondsSinceEpoch(status.modified) != record->second.modifiedNs ||
                hasPendingJournal(path)) {
                debug("[DB] keeping " + path.string() + ": changed since its migration");
                return;
            }
            debug("[DB] deleting migrated legacy file " + path.string());
            files_.remove(path);
        } else if (status.kind != FileKind::none) {
            return;
        }
    } catch (const std::exception& error) {
        debug("[DB] cannot delete " + path.string() + ": " + error.what());
        return;
    }
    for (const auto& companion : kCarriedCompanions) {
        removeQuietly(withSuffix(path, companion.suffix));
    }
    removeSqliteLeftoversOf(path);
}

void DatabasePathResolver::removeFoldedJournalsOf(const fs::path& source) {
    try {
        if (files_.status(source).kind != FileKind::none) {
            return;
        }
        for (const auto suffix : kJournalSuffixes) {
            removeQuietly(withSuffix(source, suffix));
        }
    } catch (const std::exception& error) {
        debug("[DB] cannot delete the journals of " + source.string() + ": " + error.what());
    }
}

// The "-shm" index and empty journals of a database file that has gone. A
// journal that still holds data is kept: it may be all that is left of it.
void DatabasePathResolver::removeSqliteLeftoversOf(const fs::path& database) {
    try {
        if (files_.status(database).kind != FileKind::none) {
            return;
        }
        removeQuietly(withSuffix(database, kSharedMemorySuffix));
        for (const auto suffix : kJournalSuffixes) {
            const auto journal = withSuffix(database, suffix);
            const auto status = files_.status(journal);
            if (status.kind == FileKind::file && status.size == 0) {
                files_.remove(journal);
            }
        }
    } catch (const std::exception& error) {
        debug("[DB] cannot delete the companions of " + database.string() + ": " + error.what());
    }
}

// Paths compared as locations: made absolute against the working folder, `.`
// and `..` resolved, and on Windows without regard to letter case.
std::string DatabasePathResolver::locationKey(const fs::path& path) const {
    fs::path absolute = path;
    if (path.is_relative()) {
        if (const auto working = folders_.workingFolder()) {
            absolute = *working / path;
        }
    }
    auto key = absolute.lexically_normal().generic_string();
    while (key.size() > 1 && key.back() == '/') {
        key.pop_back();
    }
#ifdef _WIN32
    std::transform(key.begin(), key.end(), key.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
#endif
    return key;
}

bool DatabasePathResolver::sameLocation(const fs::path& a, const fs::path& b) const {
    return locationKey(a) == locationKey(b);
}

void DatabasePathResolver::debug(const std::string& line) const {
    if (diagnostics_.debug) {
        diagnostics_.debug(line);
    }
}

void DatabasePathResolver::report(std::string_view context, const std::exception& error) const {
    if (diagnostics_.report) {
        diagnostics_.report(context, error);
    }
}

} // namespace halvex::store
