#pragma once

// The message a user sees when the program cannot start: a native message
// box on Windows, a small window of its own elsewhere; always also on the
// standard error. Without a display (the offscreen platform) only the
// standard error.

#include <QString>
#include <QtGlobal>

namespace halvex::runner {

void showStartupError(const QString& message);

// A Qt message handler for the creation of the application object: a fatal
// message there (no platform plugin could start, the display cannot be
// reached) is written as the program's own start-up error and the process
// ends with 1 at once; other messages go to the standard error.
void platformStartFailure(QtMsgType type, const QMessageLogContext& context, const QString& message);

} // namespace halvex::runner
