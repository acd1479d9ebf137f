#pragma once

// The main window as the start-up and the title bar drive it. Geometry is in
// logical pixels; the frame is the window with its border, as the user sees
// it. The Qt window implements it (quick_managed_window.h); tests use a fake.

#include "shell/window_placement.h"

#include <vector>

#include <QString>

namespace halvex::app {

class ManagedWindow {
public:
    virtual ~ManagedWindow() = default;

    virtual bool isMaximized() const = 0;
    virtual shell::WindowRect frame() const = 0;
    // The available areas of the screens that exist now.
    virtual std::vector<shell::WindowRect> screens() const = 0;

    virtual void setMinimumSize(double width, double height) = 0;
    virtual void resize(double width, double height) = 0;
    // Moves the frame's top-left corner.
    virtual void move(double x, double y) = 0;
    virtual void centre() = 0;
    virtual void setTitle(const QString& title) = 0;

    virtual void maximize() = 0;
    // Back from maximised (or minimised) to the normal state.
    virtual void restore() = 0;
    virtual void minimize() = 0;
    virtual void show() = 0;
    // Lets the window system move the window with the pointer (a drag on the
    // title bar).
    virtual void startSystemMove() = 0;

    // Asks for the window to close; the close handling decides.
    virtual void requestClose() = 0;
    // Closes the window for good, past the close handling.
    virtual void destroy() = 0;
};

} // namespace halvex::app
