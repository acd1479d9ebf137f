/*
 * Builds the overlay's log lines and appends them to one file per mode. OverlayLog adds the
 * session state: open decides whether logging is on, and append passes messages with the current
 * time to appendOverlayProcessLog, which can also be called directly and does not look at that
 * switch.
 */
#include "shell/overlay_process_log.h"

#include "model/fixed_decimals.h"

#include <chrono>
#include <fstream>
#include <system_error>

namespace halvex::shell {

std::string overlayLogLine(model::TimePoint at, std::string_view message) {
    using namespace std::chrono;
    // A time ending in .250000 has no microseconds left over and gets 3 decimals; .250125 leaves
    // 125 and gets 6.
    const bool wholeMillis = floor<microseconds>(at.time_since_epoch()).count() % 1000 == 0;
    std::string line = model::formatIso8601Local(at, wholeMillis ? 3 : 6);
    line += " | ";
    line += message;
    line += '\n';
    return line;
}

std::filesystem::path overlayLogFile(const std::filesystem::path& dataFolder, bool editing) {
    return dataFolder / "logs" / (editing ? "overlay_editing.log" : "overlay_runtime.log");
}

void appendOverlayProcessLog(const std::filesystem::path& dataFolder, bool editing, std::string_view message,
                             model::TimePoint at) {
    try {
        const auto file = overlayLogFile(dataFolder, editing);
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
        // For a missing file file_size sets the error, so the first line of a new log skips the
        // move. The size is tested before writing: a file one byte under the limit still takes a
        // whole line and is moved at the next call.
        if (const auto size = std::filesystem::file_size(file, error); !error && size >= kMaxLogBytes) {
            std::filesystem::rename(file, file.string() + ".1", error);
        }
        // Opened anew for each line, so this call holds no file open across the next rename.
        // Binary mode keeps the line feed a single byte on Windows.
        std::ofstream out(file, std::ios::app | std::ios::binary);
        out << overlayLogLine(at, message);
        out.flush();
    } catch (...) {
        // A log line is not worth failing the caller for (out of memory
        // while building a path or line).
    }
}

std::string formatLogSize(const std::optional<SimViewport>& size) {
    if (!size) {
        return "null";
    }
    return model::fixedDecimals(size->width, 1) + "x" + model::fixedDecimals(size->height, 1);
}

// An empty function would throw when called, so the system clock takes its place here.
OverlayLog::OverlayLog(std::filesystem::path dataFolder, bool editing, Now now)
    : dataFolder_(std::move(dataFolder))
    , editing_(editing)
    , now_(now ? std::move(now) : Now([] { return std::chrono::system_clock::now(); })) {}

void OverlayLog::open(const std::optional<SimViewport>& simulatedViewport, std::string_view platform) {
    // Opening again starts from off, so a failed second attempt does not keep the earlier state.
    enabled_ = false;
    if (dataFolder_.empty()) {
        return;
    }
    std::error_code error;
    std::filesystem::create_directories(file().parent_path(), error);
    if (error || !std::filesystem::is_directory(file().parent_path(), error)) {
        return;
    }
    // Must be set before the two lines below, since append drops messages while the log is off.
    enabled_ = true;
    append("--- session start ---");
    append(std::string("mode=") + (editing_ ? "editing" : "runtime") +
           " simViewport=" + formatLogSize(simulatedViewport) + " platform=" + std::string(platform));
}

void OverlayLog::append(std::string_view message) {
    if (!enabled_) {
        return;
    }
    appendOverlayProcessLog(dataFolder_, editing_, message, now_());
}

} // namespace halvex::shell
