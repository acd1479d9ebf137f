/*
 * Implements ManagedWindow in plain fields, with no window system behind it. Commands take effect
 * at once and add a line of text to one list, so a test can compare order and arguments together;
 * the queries leave no trace there.
 */
#pragma once

// A main window for tests: it keeps its state as the window system would
// (a frame, the maximised flag) and records every call in order.

#include "app/shell/managed_window.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace halvex::app::testing {

class FakeWindow final : public ManagedWindow {
public:
    shell::WindowRect normalFrame{10, 10, 1280, 720};
    shell::WindowRect maximizedFrame{0, 0, 1920, 1040};
    std::vector<shell::WindowRect> screenAreas{{0, 0, 1920, 1040}};
    bool maximized = false;
    bool shown = false;
    int destroyed = 0;
    int closeRequests = 0;
    std::vector<std::string> calls;

    bool isMaximized() const override { return maximized; }
    // The normal frame is kept while the window is maximised, so restore() brings back the old
    // place and size. A resize or move made meanwhile shows only after that.
    shell::WindowRect frame() const override { return maximized ? maximizedFrame : normalFrame; }
    std::vector<shell::WindowRect> screens() const override { return screenAreas; }

    void setMinimumSize(double width, double height) override {
        calls.push_back("minimumSize " + size(width, height));
    }
    void resize(double width, double height) override {
        normalFrame.width = width;
        normalFrame.height = height;
        calls.push_back("resize " + size(width, height));
    }
    void move(double x, double y) override {
        normalFrame.x = x;
        normalFrame.y = y;
        calls.push_back("move " + size(x, y));
    }
    // Uses the first screen, so screenAreas must not be empty. With the defaults, x = (1920 -
    // 1280) / 2 = 320 and y = (1040 - 720) / 2 = 160.
    void centre() override {
        const auto& screen = screenAreas.front();
        normalFrame.x = screen.x + (screen.width - normalFrame.width) / 2;
        normalFrame.y = screen.y + (screen.height - normalFrame.height) / 2;
        calls.push_back("centre");
    }
    void setTitle(const QString& title) override { calls.push_back("title " + title.toStdString()); }
    void maximize() override {
        maximized = true;
        calls.push_back("maximize");
    }
    void restore() override {
        maximized = false;
        calls.push_back("restore");
    }
    void minimize() override { calls.push_back("minimize"); }
    void show() override {
        shown = true;
        calls.push_back("show");
    }
    void startSystemMove() override { calls.push_back("startSystemMove"); }
    // Only counts the request: the window is not destroyed by it, that takes a destroy() call.
    void requestClose() override {
        ++closeRequests;
        calls.push_back("requestClose");
    }
    void destroy() override {
        ++destroyed;
        calls.push_back("destroy");
    }

private:
    // Positions are written in the same form as sizes, so move(10, 20) is logged as "move 10x20".
    // The casts cut off fractions.
    static std::string size(double a, double b) {
        return std::to_string(static_cast<long>(a)) + "x" + std::to_string(static_cast<long>(b));
    }
};

} // namespace halvex::app::testing
