#pragma once

// How another screen hands the comparison's lap picker ("lapsToCompare", a
// modal screen) the laps to list: the picker's screen object answers to it,
// found by its route through ScreenContext::screenOf; the page that offered
// them then asks the shell for the route, and the picker's page lists the
// laps offered last. The lap insights menu offers its session's laps, the
// sessions list in its compare mode the laps of the session picked. On the
// UI thread.

#include "model/fm_lap.h"

#include <vector>

namespace halvex::app {

class LapPickerOpener {
public:
    virtual ~LapPickerOpener() = default;

    // `laps` in the session's order (their packets are not needed: the
    // picker reads each one's first packet itself), and the lap the
    // comparison starts from.
    virtual void offerLaps(std::vector<model::FMLap> laps, model::FMLap currentLap) = 0;
};

} // namespace halvex::app
