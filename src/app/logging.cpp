/*
 * Defines the logging categories and adapts a category to the line sink that core code writes to.
 */
#include "app/logging.h"

#include <QString>

Q_LOGGING_CATEGORY(lcTelemetry, "halvex.telemetry")
Q_LOGGING_CATEGORY(lcConnection, "halvex.connection")
Q_LOGGING_CATEGORY(lcOverlay, "halvex.overlay")
Q_LOGGING_CATEGORY(lcShell, "halvex.shell")
Q_LOGGING_CATEGORY(lcInput, "halvex.input")

namespace halvex::app {

telemetry::DebugLog logTo(const QLoggingCategory& (*category)()) {
    return [category](std::string_view line) {
        // The view need not end in a null, so its length is passed; noquote() keeps Qt from adding
        // quotes and escapes.
        qCInfo(category).noquote() << QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    };
}

} // namespace halvex::app
