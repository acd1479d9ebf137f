/*
 * Passes each frame to the live core together with a context gathered at that moment, then has the
 * core run the engine sample that frame left pending. For the overlay it copies values out of the
 * core's state and changes nothing there.
 */
#include "live/live_core_link.h"

namespace halvex::live {

LiveCoreLink::LiveCoreLink(LiveCore& core, const RecorderAccess& recorder, model::SharedPreferences& settings)
    : core_(core)
    , recorder_(recorder)
    , settings_(settings) {}

LiveFrameContext LiveCoreLink::frameContext() const {
    // An empty std::function throws when called, so the default facts stand in until setRaceFacts
    // has run.
    const RaceFacts facts = raceFacts_ ? raceFacts_() : RaceFacts{};
    return {.sessionGame = recorder_.currentSessionGame(),
            .referenceLap = settings_.referenceLap(),
            .recordingActive = recorder_.recordingActive(),
            .totalLaps = facts.totalLaps,
            .startingTire = facts.startingTire};
}

void LiveCoreLink::processFrame(const telemetry::TelemetryFrame& frame, std::int64_t lapNumber,
                                double distanceKm) {
    core_.processRealTimeTelemetryCore(frame, lapNumber, distanceKm, frameContext());
    // The damage sample runs right after the frame, before the next one.
    core_.runPendingEngineDamageSample();
}

OverlayLiveValues LiveCoreLink::overlayLiveValues() const {
    const auto& s = core_.state();
    // Null when the core has no damage monitor; the overlay then gets engineDamaged as false.
    const auto* damage = core_.services().engineDamage;
    OverlayLiveValues values;
    values.liveLapTime = s.lap.liveLapTime;
    // Sent beside frozenDelta and deltaFrozen rather than merged as displayDelta() does, so the
    // receiver has to choose between them.
    values.liveDelta = s.delta.liveDelta;
    values.engineDamaged = damage != nullptr && damage->damaged();
    values.liveSectorTimes = s.delta.liveSectorTimes;
    values.frozenDelta = s.sectors.frozenDelta;
    values.deltaFrozen = s.sectors.deltaFrozen;
    values.tireWearPerLap = s.strategy.tireWearPerLap;
    values.tireLifeLaps = s.strategy.tireLifeLaps;
    values.displayedSectorTimes = s.sectors.displayedSectorTimes;
    values.sectorFreezeActive = s.sectors.sectorFreezeActive;
    values.currentSectorNumber = s.sectors.currentSectorNumber;
    return values;
}

} // namespace halvex::live
