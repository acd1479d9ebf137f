#pragma once

// Laps kept on disk when the database cannot take them: the lap writer keeps
// a job it cannot write while the program runs (a read-only or damaged file,
// no database, more laps queued than memory may hold), every job while it
// waits for a locked database or a full disk, and what the window's close
// leaves unwritten, as one recovery file per job in the user's data folder
// ("lap_recovery"). Once the database is open the lap writer stores them,
// oldest first, and removes each file once its job is committed.
//
// A recovery file is written under a temporary name, flushed and renamed,
// so a crash at any moment leaves it whole or absent; a lap whose file
// outlived its commit (a crash between the two) is found in the database
// and not stored twice. So each lap is always in the database or in one
// whole file.
//
// The form is the program's own, versioned:
//   "HXLAPREC", u32 LE version (1), u32 LE length of the header, the header
//   (JSON: the job's fields, the session and the lap in their extended-JSON
//   form, the packet sizes), u64 LE length of the packets, the packets end
//   to end. A file of any other length or form is refused and left.

#include "model/lap_job.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace halvex::store {

class Database;

inline constexpr std::string_view kRecoveryFolderName = "lap_recovery";
inline constexpr std::string_view kRecoveryFileExtension = ".hxlap";

// Where a kept job stands among the others: the time it was sent to the
// writer (ms since the epoch) and its number among the jobs of that run, so
// that jobs kept at different moments are still stored in the order sent.
struct KeepOrder {
    std::int64_t sentAtMs = 0;
    std::uint64_t sequence = 0;
};

// Writes `job` into a new file of `folder` (made owner-only when missing),
// named after `order`. Gives the file's path. Throws model::FileError or
// std::system_error.
std::filesystem::path keepLapJob(const std::filesystem::path& folder, const model::LapJob& job,
                                 KeepOrder order);

// The job a recovery file holds. Throws StoreError for a file that is not
// whole or not of this form.
model::LapJob readKeptLapJob(const std::filesystem::path& file);

// The recovery files of `folder`, oldest first.
std::vector<std::filesystem::path> keptLapFiles(const std::filesystem::path& folder);

// Removes the temporary files of keeps a crash cut short, those last written
// before `before` (a keep of this run may be under way on another thread).
void removeInterruptedKeeps(const std::filesystem::path& folder,
                            std::filesystem::file_time_type before = std::filesystem::file_time_type::max());

// Writes a kept job into `database` (writeLapJob, with `encoded` as the
// lap's BLOB buffer) unless its lap is there already: a crash between a
// commit and the removal of the job's file. False then. Throws as
// writeLapJob does.
bool storeKeptJob(Database& database, const model::LapJob& job, std::vector<std::uint8_t>& encoded);

struct StoredKeptLaps {
    std::size_t stored = 0;        // jobs committed now
    std::size_t alreadyStored = 0; // laps the database held already
    // Files left because they could not be read or stored (reported by the
    // caller); the rest are removed.
    std::vector<std::filesystem::path> failed;
};

// Stores every kept job of `folder` in `database` at once, oldest first, each
// in its own transaction, and removes each file after its commit (`stored`
// hears each job then, if given); a job the database refuses stays, without
// a wait (the running program's lap writer waits and retries instead:
// LapWriter::storeKeptLaps). Left-over temporary files of an interrupted keep
// are removed. Nothing when the folder does not exist.
StoredKeptLaps storeKeptLaps(Database& database, const std::filesystem::path& folder,
                             const std::function<void(const model::LapJob&)>& stored = {});

} // namespace halvex::store
