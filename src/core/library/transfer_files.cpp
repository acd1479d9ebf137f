/*
 * Builds transfer files, which are small databases with one session and its laps or a single lap,
 * and merges such files into the main database. An export fills a temporary database and compacts
 * it into the copy whose path is returned. An import first brings the picked file to a path of its
 * own within a size limit, then checks that copy and merges it in one write. The cancel callbacks
 * return nothing, so they stop the work by throwing, and both directions rely on unwinding to
 * clean up.
 */
#include "library/transfer_files.h"

#include "library/backup_files.h"
#include "library/backup_verification.h"
#include "library/session_edits.h"
#include "model/name_text.h"
#include "store/record_table.h"
#include "store/schema.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <utility>
#include <vector>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace halvex::library {

namespace fs = std::filesystem;

namespace {

// Limits the cleaned base name only; the lap number, time stamp and extension are added after the
// cut.
constexpr std::size_t kMaxNameCharacters = 100;

using model::firstCharacters;
using model::isBlank;

std::string trimmed(std::string_view text) {
    return std::string(model::trimBlanks(text));
}

std::string upper(std::string_view text) {
    std::string out(text);
    // The lambda takes unsigned char because std::toupper is undefined for negative values, which
    // bytes of UTF-8 text are where char is signed.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

// Windows opens the device, not a file, for these names, with any extension.
bool isDeviceName(std::string_view name) {
    // Only the part before the first dot counts: "con.tar.gz" gives "CON". Without a dot, find
    // returns npos and the whole name is taken.
    const std::string stem = upper(name.substr(0, name.find('.')));
    static constexpr std::array<std::string_view, 4> plain{"CON", "PRN", "AUX", "NUL"};
    if (std::find(plain.begin(), plain.end(), stem) != plain.end()) {
        return true;
    }
    // The digit must be 1 to 9 and end the stem, so "COM1" matches while "COM0" and "COM10" do
    // not.
    return stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) && stem[3] >= '1' &&
           stem[3] <= '9';
}

std::string idPrefix(const model::ObjectId& id) {
    return id.toHex().substr(0, 8);
}

std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The session as the transfer file holds it: every value the stored one's,
// its game and session type written as their names.
model::FMSession sessionCopy(const model::FMSession& stored) {
    model::FMSession copy = stored;
    copy.setGameId(stored.gameId());
    copy.setSessionType(stored.sessionType());
    // The caller lists the laps it really writes; the stored list could name laps the file does
    // not hold.
    copy.laps.clear();
    return copy;
}

void check(const TransferBuild& build) {
    if (build.checkCancelled) {
        build.checkCancelled();
    }
}

// The temporary database of a build: opened with the two record types, its
// records written in one transaction by `fill`, then copied compacted to
// `build.copy`. The temporary files go whatever happens; the copy too when
// the build fails.
std::optional<fs::path> buildTransferFile(const TransferBuild& build,
                                          const std::function<void(store::Writer&)>& fill) {
    try {
        {
            // This scope closes the statement and the connection before the files beneath them are
            // deleted; Windows does not delete a database file that SQLite still has open.
            store::Database temporary(
                build.temporaryDatabase, build.reporter,
                store::OpenOptions{.recordTypes = {store::RecordType::session, store::RecordType::lap}});
            temporary.write(fill);
            check(build);
            // VACUUM INTO fails when its target already exists with content, so a left-over copy
            // has to go first. It also cannot run inside a transaction, which is why it follows
            // the finished write.
            safeDeleteDatabaseAt(build.files, build.copy);
            SQLite::Statement vacuum(temporary.connection(), "VACUUM INTO ?");
            vacuum.bind(1, build.copy.string());
            vacuum.exec();
        }
        safeDeleteDatabaseAt(build.files, build.temporaryDatabase);
    } catch (...) {
        safeDeleteDatabaseAt(build.files, build.temporaryDatabase);
        safeDeleteDatabaseAt(build.files, build.copy);
        throw;
    }
    if (build.files.status(build.copy).kind != store::FileKind::file) {
        return std::nullopt;
    }
    return build.copy;
}

void tell(const std::function<void(std::size_t, std::size_t)>& progress, std::size_t done,
          std::size_t total) {
    if (progress) {
        progress(done, total);
    }
}

} // namespace

// Works byte by byte, which is sound for UTF-8 because the replaced characters are all ASCII. Runs
// of blanks become one underscore, but other replacements are not merged: "My  lap: 1/2" becomes
// "My_lap__1_2".
std::string sanitizeTransferFileName(std::string_view text) {
    static constexpr std::string_view kReplaced = "\\/:*?\"<>|";
    std::string name;
    name.reserve(text.size());
    bool blankRun = false;
    for (const char c : text) {
        if (isBlank(c)) {
            if (!blankRun) {
                name += '_';
            }
            blankRun = true;
            continue;
        }
        blankRun = false;
        // Control characters are dropped. Without the cast, bytes from 0x80 up would be negative
        // where char is signed and would be dropped too, breaking non-ASCII names.
        if (static_cast<unsigned char>(c) < 0x20U) {
            continue;
        }
        name += kReplaced.find(c) != std::string_view::npos ? '_' : c;
    }
    // The cut comes before the dots are stripped, since it can leave a dot at the end, and Windows
    // drops trailing dots from file names.
    name = firstCharacters(name, kMaxNameCharacters);
    while (!name.empty() && name.back() == '.') {
        name.pop_back();
    }
    // Reached by empty text and by names made only of dots or control characters.
    if (name.empty()) {
        return "halvex";
    }
    if (isDeviceName(name)) {
        // Cut again because the added underscore can take a name of full length one over the
        // limit.
        name = firstCharacters("_" + name, kMaxNameCharacters);
    }
    return name;
}

std::string sessionTransferFileName(const model::FMSession& session,
                                    std::chrono::system_clock::time_point now) {
    std::string base = trimmed(session.name);
    if (base.empty()) {
        base = "session_" + idPrefix(session.id);
    }
    return sanitizeTransferFileName(base) + "_" + localFileStamp(now) + std::string(kTransferExtension);
}

std::string lapTransferFileName(const model::FMLap& lap, const model::FMSession* session,
                                std::chrono::system_clock::time_point now) {
    // A lap without a session, or with an unnamed one, is named after its own id. Lap 3 of a
    // session named "Spa" gives "Spa_lap_3_" followed by the stamp and the extension.
    std::string base = session != nullptr ? trimmed(session->name) : std::string();
    if (base.empty()) {
        base = "lap_" + idPrefix(lap.id);
    }
    return sanitizeTransferFileName(base) + "_lap_" + std::to_string(lap.lapNumber) + "_" +
           localFileStamp(now) + std::string(kTransferExtension);
}

bool hasTransferFileName(std::string_view name) {
    // Only the name is lowered, so kTransferExtension itself must be in lower case for this to
    // match.
    return lower(name).ends_with(kTransferExtension);
}

model::FMLap cloneLapForTransfer(const model::FMLap& lap, const model::FMSession& copy) {
    model::FMLap clone = lap; // the packets into a buffer of the clone's own
    clone.setGameId(lap.gameId());
    clone.setLapType(lap.lapType());
    clone.linkTo(copy);
    return clone;
}

std::optional<fs::path> createSessionTransferFile(const store::Database& source,
                                                  const model::FMSession& session,
                                                  const TransferBuild& build) {
    const model::FMSession* stored = &session;
    // First pass: one packet is enough to tell whether a lap has data. Laps that are gone or empty
    // are left out, and the number kept becomes the progress total. With none left, no file is
    // started.
    std::vector<model::ObjectId> carried;
    for (const auto& lapId : stored->laps) {
        const auto lap = source.lap(lapId, store::Packets::first);
        if (lap && !lap->data.empty()) {
            carried.push_back(lapId);
        }
    }
    if (carried.empty()) {
        return std::nullopt;
    }
    return buildTransferFile(build, [&](store::Writer& writer) {
        auto copy = sessionCopy(*stored);
        tell(build.progress, 0, carried.size());
        for (const auto& lapId : carried) {
            check(build);
            // One lap's packets in memory at a time.
            const auto lap = source.lap(lapId, store::Packets::read);
            // The lap is read a second time here and may have been deleted or emptied since the
            // first pass.
            if (!lap || lap->data.empty()) {
                continue;
            }
            writer.put(cloneLapForTransfer(*lap, copy));
            copy.laps.push_back(lapId);
            tell(build.progress, copy.laps.size(), carried.size());
        }
        // The session is written last because its lap list grows with each lap written, so it
        // names exactly the laps in the file.
        writer.put(copy);
    });
}

std::optional<fs::path> createSingleLapTransferFileFallback(const store::Database& source,
                                                            const model::FMLap& lap,
                                                            const TransferBuild& build) {
    // Read again by id, so the packets come from the database whatever the caller's lap was loaded
    // with. A lap that is gone, has no packets or has no session yields no file.
    const auto stored = source.lap(lap.id, store::Packets::read);
    if (!stored || stored->data.empty() || !stored->session) {
        return std::nullopt;
    }
    const auto session = source.session(stored->session->id);
    if (!session) {
        return std::nullopt;
    }
    return buildTransferFile(build, [&](store::Writer& writer) {
        auto copy = sessionCopy(*session);
        copy.laps = {stored->id};
        writer.put(copy);
        writer.put(cloneLapForTransfer(*stored, copy));
        tell(build.progress, 1, 1);
    });
}

// Tries the path first and falls back to the stream when the path is empty, is no regular file or
// gave no bytes. A result of 0 means neither source had content. The target is not deleted here
// when the size is refused.
std::uint64_t copyPickedTransferFile(store::FileOps& files, const PickedBackupFile& picked,
                                     const fs::path& target, std::uint64_t maxBytes) {
    const auto tooLarge = [maxBytes] {
        return TransferRefused("the file is larger than " + std::to_string(maxBytes / (1024 * 1024)) +
                               " MiB, more than a transfer file may be");
    };
    std::uint64_t copied = 0;
    if (!picked.path.empty() && files.status(picked.path).kind == store::FileKind::file) {
        const auto size = files.status(picked.path).size;
        // Checked before copying, so an oversized file is refused without filling the disk.
        if (size > maxBytes) {
            throw tooLarge();
        }
        if (size > 0) {
            streamCopyFile(files, picked.path, target);
            // It may have grown since it was looked at.
            copied = files.status(target).size;
        }
    }
    if (copied == 0 && picked.stream) {
        copied = copyStreamToFile(*picked.stream, target, maxBytes);
    }
    // Covers both sources; a file of exactly maxBytes is accepted.
    if (copied > maxBytes) {
        throw tooLarge();
    }
    return copied;
}

store::TransferMergeCounts importTransferFile(const TransferImport& import) {
    const auto refused = [](const std::string& why) {
        return TransferRefused("the file is no transfer file this program reads: " + why);
    };
    // A file from anyone: what it holds reports nothing as the program's own
    // damage, and nothing in it runs (the read-only open turns
    // `trusted_schema` off; the file check refuses views and any trigger
    // this schema does not make).
    std::unique_ptr<store::Database> file;
    try {
        file = std::make_unique<store::Database>(
            import.copy, std::make_shared<model::NullCrashReporter>(),
            store::OpenOptions{.recordTypes = {store::RecordType::session, store::RecordType::lap},
                               .access = store::Access::readOnly,
                               .acceptUnversioned = true,
                               .packetLimits = import.limits.packets});
    } catch (const std::exception& error) {
        throw refused(error.what());
    }
    // The check ends before the main database is opened, so a refused file never reaches it.
    const auto verdict = verifyOpenBackup(*file, RequiredTables::transfer);
    if (!verdict.usable) {
        throw refused(verdict.reason);
    }
    // Counts the links between sessions and laps; this is the total for the progress reports.
    const auto total = static_cast<std::size_t>(
        file->connection()
            .execAndGet("SELECT count(*) FROM " + store::detail::sqlName(store::kSessionLapsTable))
            .getInt64());
    store::Database main(
        import.database, import.reporter,
        store::OpenOptions{.recordTypes = {store::RecordType::session, store::RecordType::lap},
                           .busyTimeout = import.busyTimeout});
    store::TransferMergeCounts counts;
    std::size_t done = 0;
    try {
        main.write([&](store::Writer& writer) {
            counts =
                store::mergeTransferRecords(writer, main, *file, {.userId = import.userId, .beforeLap = [&] {
                                                                      if (import.checkCancelled) {
                                                                          import.checkCancelled();
                                                                      }
                                                                      // Reports the laps finished before this one. For
                                                                      // three laps the calls are 0, 1 and 2 of 3, and 3 of
                                                                      // 3 follows only after the write has returned.
                                                                      tell(import.progress, done++, total);
                                                                  }});
            // The set removes repeats, so a session that gained several laps is recomputed once.
            // This happens within the merge's own write, so the sectors are stored together with
            // the laps or not at all.
            const std::set<model::ObjectId> relinked(counts.relinked.begin(), counts.relinked.end());
            for (const auto& sessionId : relinked) {
                edits::recomputeBestSectors(main, writer, sessionId);
            }
            // The last moment a stop is heard: nothing is stored after it.
            if (import.checkCancelled) {
                import.checkCancelled();
            }
        });
    } catch (const store::PacketLimitError& error) {
        // Packet limits can also be hit while laps are being read in the merge, so that error is
        // turned into a refusal as well; other errors pass through unchanged.
        throw refused(error.what());
    }
    tell(import.progress, total, total);
    return counts;
}

} // namespace halvex::library
