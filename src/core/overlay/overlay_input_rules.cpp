/*
 * Computes the next value for each of the overlay's input actions; nothing is stored here.
 */
#include "overlay/overlay_input_rules.h"

#include <algorithm>

namespace halvex::overlay {

int nextMenuIndex(int index, bool editing) {
    // Entering editing mode on page 3 is covered by the >= test: the next page is 0.
    const int last = editing ? kLastEditingMenuPage : kLastMenuPage;
    return index >= last || index < 0 ? 0 : index + 1;
}

std::optional<model::TireType> nextStartingTire(std::optional<model::TireType> tire) {
    using model::TireType;
    if (!tire) {
        return TireType::Soft;
    }
    switch (*tire) {
    case TireType::Soft:
        return TireType::Medium;
    case TireType::Medium:
        return TireType::Hard;
    default:
        return std::nullopt;
    }
}

int stepTotalLaps(int laps, LapStep step) {
    // Clamping first keeps the step from overflowing; 5000 stepped down gives 998.
    const int current = std::clamp(laps, kMinTotalLaps, kMaxTotalLaps);
    return std::clamp(step == LapStep::up ? current + 1 : current - 1, kMinTotalLaps, kMaxTotalLaps);
}

} // namespace halvex::overlay
