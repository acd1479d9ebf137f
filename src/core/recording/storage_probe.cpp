/*
 * Tests whether a folder accepts a write by creating and removing a small file, and recognises a
 * full disk among errors of different origin. The platform-specific write is delegated to
 * writeProbeByte, whose exception passes through to the caller. Classification looks at the
 * error's code first and falls back to searching its text, since some errors carry no usable code.
 */
#include "recording/storage_probe.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

namespace halvex::recording {

namespace {

#ifndef _WIN32
class Win32Category final : public std::error_category {
public:
    const char* name() const noexcept override { return "win32"; }
    std::string message(int code) const override { return "Win32 error " + std::to_string(code); }
};
#endif

// What the platforms and their libraries write for a full disk, matched in
// lower case anywhere in the error's text ("There is not enough space on the
// disk", "No space left on device", "os error 112", SQLite's own words).
constexpr std::array<std::string_view, 10> kOutOfSpaceTexts = {
    "no space left", "not enough space", "insufficient disk", "disk full",       "os error: 28",
    "os error 28",   "os error: 112",    "error 112",         "error code: 112", "database or disk is full",
};

// Takes a copy because it lowers the case in place; entries in the table must therefore be lower
// case to match. The unsigned char parameter matters, as std::tolower is undefined for negative
// values other than EOF.
bool saysOutOfSpace(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::any_of(kOutOfSpaceTexts.begin(), kOutOfSpaceTexts.end(),
                       [&](std::string_view needle) { return text.find(needle) != std::string::npos; });
}

} // namespace

const std::error_category& win32Category() {
#ifdef _WIN32
    return std::system_category();
#else
    // Error categories compare by address, so there must be exactly one object for the comparison
    // in isOutOfSpace to work.
    static const Win32Category category;
    return category;
#endif
}

void probeStorage(const std::filesystem::path& databaseFile) {
    const auto folder = databaseFile.parent_path();
    // A bare file name has an empty parent path, and the probe then goes into the current
    // directory.
    const auto probe = folder.empty() ? std::filesystem::path(kStorageProbeName) : folder / kStorageProbeName;
    std::error_code ignored;
    if (std::filesystem::exists(probe, ignored)) {
        std::filesystem::remove(probe, ignored);
    }
    detail::writeProbeByte(probe);
    // Not reached when the write throws; a file left behind that way is removed at the start of
    // the next probe.
    std::filesystem::remove(probe, ignored);
}

bool isOutOfSpace(const std::error_code& code) {
    if (code.category() == win32Category()) {
        return code.value() == 39 || code.value() == 112;
    }
    // Comparing with std::errc goes through the portable error condition, so ENOSPC matches from
    // both the generic and the POSIX system category.
    return code == std::errc::no_space_on_device;
}

bool isOutOfSpaceError(const std::exception_ptr& error) {
    if (!error) {
        return false;
    }
    // An exception_ptr can be inspected only by rethrowing it. The specific types come before
    // std::exception, which would otherwise catch them and lose their codes.
    try {
        std::rethrow_exception(error);
    } catch (const std::system_error& e) {
        return isOutOfSpace(e.code()) || saysOutOfSpace(e.what());
    } catch (const SQLite::Exception& e) {
        // The low byte of an extended SQLite code is its primary code: 778 & 0xFF gives 10.
        return (e.getErrorCode() & 0xFF) == SQLITE_FULL || saysOutOfSpace(e.what());
    } catch (const std::exception& e) {
        return saysOutOfSpace(e.what());
    } catch (...) {
        return false;
    }
}

} // namespace halvex::recording
