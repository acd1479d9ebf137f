#pragma once

// The clipboard a screen writes a text to: the system's in the program
// (systemClipboard), a fake in the tests.

#include <memory>

#include <QString>

namespace halvex::app {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Puts `text` on the clipboard; done when it returns.
    virtual void setText(const QString& text) = 0;
};

// The application's clipboard (QGuiApplication::clipboard()); UI thread.
std::unique_ptr<Clipboard> systemClipboard();

} // namespace halvex::app
