#pragma once

// Before a recording starts: can the database's folder still be written? The
// probe writes one byte to ".hx_storage_probe.tmp" beside the database file,
// flushes it to the disk and removes it again. And the one test of whether an
// error means that the disk is full.

#include <exception>
#include <filesystem>
#include <system_error>

namespace halvex::recording {

inline constexpr const char* kStorageProbeName = ".hx_storage_probe.tmp";

// Writes and removes the probe beside `databaseFile`; a probe left over from
// earlier is removed first, and failures to remove are ignored. Throws
// std::system_error when the probe cannot be written.
void probeStorage(const std::filesystem::path& databaseFile);

// The codes of Win32 calls (GetLastError): std::system_category() on
// Windows, a category of its own elsewhere, so that a Win32 code is never
// read as an errno of the same value (39 is ENOTEMPTY on Linux).
const std::error_category& win32Category();

// The disk (or the user's share of it) is full, told by the code's source:
// ENOSPC (28) of a POSIX call, ERROR_HANDLE_DISK_FULL (39) and
// ERROR_DISK_FULL (112) of a Win32 call.
bool isOutOfSpace(const std::error_code& code);
// The one full-disk test of every write path (the recorder's probe, the lap
// writer's notices, the session store's writes and backups): an error thrown
// as std::system_error (std::filesystem's and the store's file errors
// included) with an out-of-space code, SQLite's SQLITE_FULL, or an error
// whose text says so ("No space left on device", "There is not enough space
// on the disk", "os error 112", ...). False for any other error.
bool isOutOfSpaceError(const std::exception_ptr& error);

namespace detail {
// Creates `path` holding one byte 0 and flushes it to the disk; throws
// std::system_error. The platform's file layer (storage_probe_posix.cpp).
void writeProbeByte(const std::filesystem::path& path);
} // namespace detail

} // namespace halvex::recording
