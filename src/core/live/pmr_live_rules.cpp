#include "live/pmr_live_rules.h"

#include "live/live_core.h"
#include "model/required.h"

#include <cmath>
#include <utility>

namespace halvex::live {

PmrLiveRules::PmrLiveRules(LiveCoreAccess& core, RecorderAccess& recorder, OverlaySink& overlay,
                           PmrAdapterControl& adapter, telemetry::DebugLog log,
                           std::shared_ptr<model::CrashReporter> reporter)
    : core_(core)
    , recorder_(recorder)
    , overlay_(overlay)
    , adapter_(adapter)
    , log_(std::move(log))
    , reporter_(model::required(std::move(reporter), "PmrLiveRules", "a crash reporter")) {}

bool PmrLiveRules::raceOn(const telemetry::TelemetryOverlaySnapshot& snapshot,
                          const telemetry::TelemetryFrame& /*frame*/) const {
    return snapshot.isRaceOn;
}

void PmrLiveRules::afterRaceOn(const telemetry::TelemetryFrame& frame) {
    if (adapter_.consumeSessionReset()) {
        resetForNewSession();
    }
    trackPits(frame.inPits);
}

void PmrLiveRules::resetForNewSession() {
    telemetry::writeLine(log_, "[PMR] Session reset detected in main loop - clearing state");
    extras_.autoRecordArmed = true;
    core_.clearLapSeriesForSessionReset();
    recorder_.resetSessionIfNewLap(true);
    core_.clearSectorsAndDeltaForSessionReset();
    extras_.lapHadPitStop = false;
    extras_.nextLapOutLap = false;
    extras_.pitStopMarked = false;
    extras_.wasInPits = false;
    overlay_.startDistanceResetCountdown();
}

void PmrLiveRules::trackPits(bool inPits) {
    if (extras_.wasInPits && !inPits) {
        extras_.pitStopMarked = false;
    }
    if (inPits && !extras_.pitStopMarked) {
        extras_.lapHadPitStop = true;
        extras_.nextLapOutLap = true;
    }
    extras_.wasInPits = inPits;
}

void PmrLiveRules::processTelemetry(const telemetry::TelemetryFrame& frame,
                                    telemetry::Datagram /*datagram*/) {
    try {
        if (frame.isRaceOn) {
            core_.setLapStarted(true);
        }
        const double d = frame.distanceTraveled;
        core_.processFrame(frame, frame.lapNumber + 1, std::isfinite(d) && d >= 0.0 ? d : 0.0);
    } catch (...) {
        reportHandlerError(*reporter_, "projectMotorRacing");
    }
}

void PmrLiveRules::record(RecorderAccess& recorder, const telemetry::TelemetryFrame& frame,
                          telemetry::Datagram /*datagram*/) {
    if (adapter_.isPaused()) {
        return;
    }
    if (const auto packet = adapter_.serializeCurrentState()) {
        recorder.processRecordingData(frame, *packet);
    }
}

double PmrLiveRules::bestLapTime(const LiveCore& core) const {
    return core.state().lap.completedLaps.smallestPositiveLapTime();
}

std::optional<double> PmrLiveRules::liveDelta(const LiveCore& core,
                                              const telemetry::TelemetryFrame& /*frame*/,
                                              bool useLastLapReference, double lapDistanceKm,
                                              double lapTime) {
    return core.calculatePmrDelta(useLastLapReference, lapDistanceKm, lapTime);
}

} // namespace halvex::live
