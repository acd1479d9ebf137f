#pragma once

// The overlay process's own log, in the folder `logs` of the data folder:
// "overlay_runtime.log" for the normal overlay, "overlay_editing.log" for the
// editing mode. One line per message: the local date and time in ISO 8601 form
// with fractional seconds and no zone, " | ", the message:
//
//     2025-03-09T15:05:07.250 | overlay-style init applied hwnd=1234 ...
//
// The overlay screen and the game-window follower write into the same files.
// A file that has reached kMaxLogBytes is moved aside to "<name>.1" (replacing
// the one before) when the next line comes, so a long-running overlay keeps at
// most two files' worth per mode.

#include "model/iso8601.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace halvex::shell {

inline constexpr std::uintmax_t kMaxLogBytes = 1024 * 1024;

// The line for `message` at `at`, with its line feed. Milliseconds, and
// microseconds when there are any: "2025-03-09T15:05:07.250125 | ...".
std::string overlayLogLine(model::TimePoint at, std::string_view message);

std::filesystem::path overlayLogFile(const std::filesystem::path& dataFolder, bool editing);

// Appends one line and flushes it; creates the folders that are missing.
// Never throws: a log that cannot be written is skipped.
void appendOverlayProcessLog(const std::filesystem::path& dataFolder, bool editing, std::string_view message,
                             model::TimePoint at);

} // namespace halvex::shell
