#pragma once

// The overlay's input actions as plain rules: the menu page, the starting
// tyre and the race length the driver sets before the start. The controller
// (app/overlay/overlay_controller.h) applies them and writes the choices back
// to the main window.

#include "model/enums.h"

#include <chrono>
#include <optional>

namespace halvex::overlay {

// A held lap action steps again at this pace.
inline constexpr std::chrono::milliseconds kLapRepeatPeriod{170};
// The race lengths the overlay offers, and the main window takes.
inline constexpr int kMinTotalLaps = 1;
inline constexpr int kMaxTotalLaps = 999;
// The menu's pages: 0 tyres, 1 strategy, 2 timing, 3 hidden. Editing mode
// has no hidden page.
inline constexpr int kLastMenuPage = 3;
inline constexpr int kLastEditingMenuPage = 2;

int nextMenuIndex(int index, bool editing);

// none, Soft, Medium, Hard, then none again; any other compound gives none.
std::optional<model::TireType> nextStartingTire(std::optional<model::TireType> tire);

enum class LapStep { up, down };

// One step of the race length, kept within 1..999.
int stepTotalLaps(int laps, LapStep step);

} // namespace halvex::overlay
