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
//
// One OverlayLog per overlay process holds the mode and the data folder; the
// frame, the window, the layout code and the follower all write through it,
// so their lines land in one file in call order:
//
//     shell::OverlayLog log(dataFolder, editing);
//     log.open(simulatedViewport, platform::platformName());
//     log.append("viewport change real=1920.0x1080.0 ...");

#include "model/iso8601.h"
#include "shell/sim_viewport.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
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

// A size in the log's form: width and height with one decimal each, joined by
// "x" ("1920.0x1080.0"); "null" for none.
std::string formatLogSize(const std::optional<SimViewport>& size);

// A number in the log's form: fixed, with `decimals` decimals and a point
// whatever the user's locale ("1.500"); "nan" for a value that has no such form.
std::string formatLogNumber(double value, int decimals);

class OverlayLog {
public:
    using Now = std::function<model::TimePoint()>;

    // `now` is the system clock when empty.
    OverlayLog(std::filesystem::path dataFolder, bool editing, Now now = {});

    // Makes the folder `logs` and starts the session with two lines,
    // "--- session start ---" and "mode=editing simViewport=null
    // platform=windows" (the mode, the simulated viewport, the platform's
    // name). A folder that cannot be made leaves the log off for the process,
    // without a message.
    void open(const std::optional<SimViewport>& simulatedViewport, std::string_view platform);
    // One line, once the log is open; nothing otherwise. Never throws.
    void append(std::string_view message);

    bool enabled() const { return enabled_; }
    bool editing() const { return editing_; }
    std::filesystem::path file() const { return overlayLogFile(dataFolder_, editing_); }

private:
    std::filesystem::path dataFolder_;
    bool editing_;
    Now now_;
    bool enabled_ = false;
};

} // namespace halvex::shell
