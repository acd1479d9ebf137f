/*
 * Supplies the default log sink, which writes through std::clog without flushing each line.
 */
#include "telemetry/debug_log.h"

#include <iostream>

namespace halvex::telemetry {

DebugLog standardErrorLog() {
    return [](std::string_view line) { std::clog << line << '\n'; };
}

} // namespace halvex::telemetry
