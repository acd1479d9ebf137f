/*
 * Gathers what the recording page shows from three places: the recorder's session, the latest
 * frame and the engine's live state. values() copies them side by side without choosing between
 * session and frame, which is left to the reader of the result. Both sources are held as const
 * references, so nothing here changes the recording or the engine.
 */
#include "app/dashboard/live_recording_page_source.h"

#include "live/pmr_live_rules.h"

namespace halvex::app {

namespace {

// The distance of the newest sample, or nothing for a lap without samples, since back() on an
// empty container is undefined.
std::optional<double> lastSample(const model::LapTelemetry& lap) {
    if (lap.distanceSamples.empty()) {
        return std::nullopt;
    }
    return lap.distanceSamples.back();
}

} // namespace

LiveRecordingPageSource::LiveRecordingPageSource(const DataController& controller,
                                                 const RecordingFace& recording)
    : controller_(controller)
    , recording_(recording) {}

int LiveRecordingPageSource::activeConnectionPort() const {
    const auto game = controller_.activeConnectionGame();
    return static_cast<int>(controller_.engine().getConnectionSettings(game).port);
}

live::AutoStartHold LiveRecordingPageSource::autoStartHold() const {
    const auto& engine = controller_.engine();
    const auto game = engine.loop().chosenGame();
    // Until a game has been chosen there are no rules to ask, so nothing is reported as holding
    // the start back.
    return game ? engine.core().rules().rulesFor(*game).autoStartHold() : live::AutoStartHold::none;
}

RecordingPageValues LiveRecordingPageSource::values() const {
    const auto& engine = controller_.engine();
    const auto& s = engine.core().state();
    const auto& frame = engine.loop().currentFrame();
    const auto& session = recording_.recorder().currentSession();

    RecordingPageValues v;
    v.sessionGame = session.gameId();
    v.sessionCarOrdinal = session.carOrdinal;
    v.sessionCarClass = session.carClass;
    v.sessionCarPerformanceIndex = session.carPerformanceIndex;
    // Without a frame these fields keep their defaults, while the session's fields above are
    // filled either way.
    if (frame) {
        v.frameCarOrdinal = frame->carOrdinal;
        v.frameCarClass = frame->carClass;
        v.frameCarPerformanceIndex = frame->carPerformanceIndex;
        v.frameDistanceKm = frame->distanceTraveled;
    }
    v.liveCarName = s.inputs.liveCarName;
    v.liveTrackName = s.inputs.liveTrackName;
    v.liveTrackOrdinal = s.inputs.liveTrackOrdinal;
    v.trackLengthKm = s.lap.trackLengthKm;
    v.lapNumber = s.lap.currentLapNumber;
    // The two distances come from separate telemetry: the lap being driven from lapTelemetry, the
    // last one from draftTelemetry. Either may be empty on its own.
    v.currentLapLastSampleKm = lastSample(s.lap.lapTelemetry);
    v.lastLapLastSampleKm = lastSample(s.lap.draftTelemetry);
    v.currentSector = s.sectors.currentSectorNumber;
    // The lap's sector ends: the game's where it reports them, else thirds
    // of the lap length (the same rule for every game).
    const auto ends = live::pmrSectorBoundariesKm(s.lap);
    // Copied by range, so the result keeps its own boundaries after the local ends is gone.
    v.sectorBoundariesKm.assign(ends.begin(), ends.end());
    v.sectorsFrozen = s.sectors.sectorFreezeActive;
    for (std::size_t i = 0; i < 3; ++i) {
        v.frozenSectorColors[i] = static_cast<int>(s.sectors.sectorColors[i]);
    }
    v.currentLapSectors = s.sectors.displayedSectorTimes;
    v.lastLapSectors = s.sectors.lastLapSectors;
    v.bestLapSectors = s.sectors.bestLapSectors;
    v.sessionBestSectors = s.sectors.sessionBestSectors;
    return v;
}

} // namespace halvex::app
