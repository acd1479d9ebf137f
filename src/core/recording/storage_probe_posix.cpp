/*
 * Writes the probe file through POSIX calls, in the order open, write, fsync, close. Each step is
 * checked separately and throws with the system's error number, which lets the full-disk test
 * recognise ENOSPC whichever step reports it.
 */
#include "model/file_io.h"
#include "recording/storage_probe.h"

#include <cerrno>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

namespace halvex::recording::detail {

namespace {

[[noreturn]] void fail(int error, const std::filesystem::path& path, const char* what) {
    throw std::system_error(error, std::system_category(), std::string(what) + " " + path.string());
}

} // namespace

void writeProbeByte(const std::filesystem::path& path) {
    model::FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (!fd.valid()) {
        fail(errno, path, "Cannot create the storage probe");
    }
    // The length is given explicitly, because a string_view made from the literal alone would stop
    // at the zero byte and be empty.
    if (const auto error = model::writeAll(fd.get(), std::string_view("\0", 1))) {
        fail(error.value(), path, "Cannot write the storage probe");
    }
    // A write may succeed while the data is still only in the cache; fsync brings out errors that
    // appear when it reaches the disk.
    if (::fsync(fd.get()) != 0) {
        fail(errno, path, "Cannot flush the storage probe");
    }
    if (const auto error = fd.close()) {
        fail(error.value(), path, "Cannot close the storage probe");
    }
}

} // namespace halvex::recording::detail
