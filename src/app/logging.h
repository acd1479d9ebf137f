#pragma once

// The application's logging categories, one per area, and the sink through
// which core code's diagnostic lines reach them. The bracketed tags of the
// lines ("[Telemetry] ...") stay the text of the message; the category lets a
// developer filter, e.g. QT_LOGGING_RULES="halvex.overlay=false".

#include "telemetry/debug_log.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcTelemetry)  // "halvex.telemetry": the game socket and the datagram loop
Q_DECLARE_LOGGING_CATEGORY(lcConnection) // "halvex.connection": connection settings and beta gates
Q_DECLARE_LOGGING_CATEGORY(lcOverlay)    // "halvex.overlay": the overlay datagram and its socket
Q_DECLARE_LOGGING_CATEGORY(lcShell)      // "halvex.shell": start-up and the shared folder
Q_DECLARE_LOGGING_CATEGORY(lcInput)      // "halvex.input": hotkeys, pads and wheels, never a key

namespace halvex::app {

// A core DebugLog that writes each line as an info message of the category.
telemetry::DebugLog logTo(const QLoggingCategory& (*category)());

} // namespace halvex::app
