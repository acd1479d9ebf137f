#pragma once

// The message a user sees when the program cannot start: a native message
// box on Windows, a small window of its own elsewhere; always also on the
// standard error. Without a display (the offscreen platform) only the
// standard error.

#include <QString>

namespace halvex::runner {

void showStartupError(const QString& message);

} // namespace halvex::runner
