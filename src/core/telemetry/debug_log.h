#pragma once

// Where decoders and game sessions write their diagnostic lines ("[Telemetry]
// ...", "[ForzaSession] ..."). Core has no logging framework of its own: the
// application passes a sink that forwards to its log; tests pass one that
// captures. The default writes to standard error.

#include <functional>
#include <string_view>

namespace halvex::telemetry {

using DebugLog = std::function<void(std::string_view line)>;

// Writes each line, followed by a newline, to standard error.
DebugLog standardErrorLog();

// Writes `line` to `log`; does nothing when no sink is set.
inline void writeLine(const DebugLog& log, std::string_view line) {
    if (log) {
        log(line);
    }
}

} // namespace halvex::telemetry
