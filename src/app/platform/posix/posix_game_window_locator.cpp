/*
 * Answers each window query with "nothing found": handle 0, false, an empty title or an empty
 * optional, so callers take their no-window path, and as the object holds no state its methods can
 * be called in any order.
 */
#include "app/platform/game_window_locator.h"

namespace halvex::platform {

namespace {

class NoGameWindows final : public overlay::GameWindowLocator {
public:
    overlay::WindowHandle findWindowByTitle(const std::string&) override { return 0; }
    overlay::WindowHandle topWindow() override { return 0; }
    overlay::WindowHandle nextWindow(overlay::WindowHandle) override { return 0; }
    bool isVisible(overlay::WindowHandle) override { return false; }
    std::string title(overlay::WindowHandle) override { return {}; }
    std::optional<std::uint32_t> processOf(overlay::WindowHandle) override { return std::nullopt; }
    overlay::WindowHandle foregroundWindow() override { return 0; }
    std::optional<overlay::PhysicalRect> windowRect(overlay::WindowHandle) override { return std::nullopt; }
    std::optional<overlay::PhysicalRect> monitorRect(overlay::WindowHandle) override { return std::nullopt; }
    // 0 stands for an unknown DPI, not a scale to compute with; captionMetricsForDpi, for one,
    // treats it as 96.
    std::uint32_t dpi(overlay::WindowHandle) override { return 0; }
};

} // namespace

std::unique_ptr<overlay::GameWindowLocator> systemGameWindowLocator() {
    return std::make_unique<NoGameWindows>();
}

} // namespace halvex::platform
