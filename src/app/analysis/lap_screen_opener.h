#pragma once

// How the lap insights screen hands its lap on to the screens its buttons
// open (the dyno, route "DynoInsights"; the F1 current setup,
// "F1CurrentSetup"): the screen object of such a route answers to this, and
// the insights screen finds it by its route (ScreenContext::screenOf). The
// series is the lap the insights already decoded, so the screen opened
// decodes nothing again. On the UI thread.

#include "model/fm_lap.h"
#include "model/fm_session.h"
#include "series/lap_series.h"

#include <memory>

namespace halvex::app {

class LapScreenOpener {
public:
    virtual ~LapScreenOpener() = default;

    // The screen shows `lap` of `session`, decoded as `series` (null when
    // the lap has no packets).
    virtual void openLap(const model::FMSession& session, const model::FMLap& lap,
                         std::shared_ptr<const series::LapSeries> series) = 0;
};

} // namespace halvex::app
