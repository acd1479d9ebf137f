/*
 * Finds rows of the constant panel table and decides whether a panel's content is built. A PanelId
 * indexes the table directly, while the three text lookups share one linear search. The rows are
 * handed out by reference or pointer into the table, so they stay valid and callers don't own
 * them.
 */
#include "overlay/overlay_panels.h"

#include "overlay/overlay_tracker.h"

#include <algorithm>

namespace halvex::overlay {

namespace {

constexpr int kMenuPagesWithContent = 3;

template <typename Field>
const OverlayPanel* findPanel(Field field, std::string_view value) {
    const auto it = std::find_if(kOverlayPanels.begin(), kOverlayPanels.end(),
                                 [&](const OverlayPanel& panel) { return panel.*field == value; });
    return it == kOverlayPanels.end() ? nullptr : &*it;
}

} // namespace

const OverlayPanel& overlayPanel(PanelId id) {
    // Correct only while kOverlayPanels lists its rows in PanelId order, so reordering the stack
    // means reordering the enum as well.
    return kOverlayPanels[static_cast<std::size_t>(id)];
}

const OverlayPanel* panelByRefreshId(std::string_view refreshId) {
    return findPanel(&OverlayPanel::refreshId, refreshId);
}

const OverlayPanel* panelBySetting(std::string_view setting) {
    return findPanel(&OverlayPanel::setting, setting);
}

const OverlayPanel* panelByVisibilityKey(std::string_view key) {
    return findPanel(&OverlayPanel::visibilityKey, key);
}

bool panelContentBuilt(PanelId panel, const PanelContentInputs& in) {
    // A lap time is compared with 0 exactly: NaN is not 0.
    const bool lapCompleted = in.lastLapTime != 0.0;
    switch (panel) {
    case PanelId::menu:
        return in.menuIndex < kMenuPagesWithContent && in.game != model::GameId::projectMotorRacing;
    case PanelId::raceNotifications:
    case PanelId::lapTimes:
        return lapCompleted || in.editing;
    case PanelId::startingRaceInputs:
        return (isNegativeDistance(in.distance) || in.editing) && in.game == model::GameId::forzaMotorsport;
    case PanelId::radar:
        return in.game == model::GameId::projectMotorRacing || in.editing;
    case PanelId::deltaBar:
    case PanelId::accelerometer:
    case PanelId::miniDashboard:
    case PanelId::telemetryGraph:
    case PanelId::delta:
        return true;
    }
    // Reached only by a value outside the enum. Leaving out a default label lets compilers warn
    // when a new panel has no case.
    return true;
}

} // namespace halvex::overlay
