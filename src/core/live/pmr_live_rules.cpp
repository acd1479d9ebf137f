#include "live/pmr_live_rules.h"

#include "live/live_core.h"
#include "model/required.h"

#include <cmath>
#include <string>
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

GameLapCompletion PmrLiveRules::completeLapForGame(LiveCore& core, const LapCompletionContext& lap) {
    const auto& s = core.state();
    auto sectors = s.delta.liveSectorTimes;
    const bool crossedInPits = lap.frame.inPits;
    const bool pitStopLap = extras_.lapHadPitStop || crossedInPits;
    const bool outLap = extras_.nextLapOutLap && !pitStopLap;
    if (crossedInPits) {
        extras_.nextLapOutLap = true;
    }
    const auto flag = [](bool value) { return value ? "true" : "false"; };
    telemetry::writeLine(log_, "[PMR LapComplete] lap=" + std::to_string(lap.frame.lapNumber + 1) +
                                   ", crossLineInPits=" + flag(crossedInPits) +
                                   ", _pmrLapHadPitStop=" + flag(extras_.lapHadPitStop) +
                                   ", _pmrNextLapOutLap=" + flag(extras_.nextLapOutLap) +
                                   ", pmrPitStopLap=" + flag(pitStopLap) + ", pmrOutLap=" + flag(outLap));

    const double lapTime = lap.lapTime;
    if (!(sectors[2] > 0.0) && lapTime > 0.0 && sectors[0] > 0.0 && sectors[1] > 0.0) {
        sectors[2] = lapTime - (sectors[0] + sectors[1]);
    }
    auto best = s.sectors.sessionBestSectors;
    for (std::size_t i = 0; i < best.size(); ++i) {
        if (sectors[i] > 0.0 && (!(best[i] > 0.0) || best[i] > sectors[i])) {
            best[i] = sectors[i];
        }
    }
    const double last = s.lap.liveLastLapTime;
    GameLapCompletion completion;
    completion.result = {.finalSectors = sectors,
                         .bestSectors = best,
                         .isOutLap = outLap,
                         .delta = lapTime > 0.0 && last > 0.0 ? lapTime - last : 0.0};
    completion.showsSectors = true;
    completion.bestLapNeedsEverySector = false;
    completion.keepsLiveSectors = true;

    // The lap being recorded is the one that ended: the recorder rolls it over after the core.
    const std::string lapText = std::to_string(lap.completedLapNumber);
    if (pitStopLap) {
        recorder_.markCurrentLapAsPitStop();
        telemetry::writeLine(log_, "[PMR] Marked lap " + lapText + " as PITSTOP");
    } else if (outLap) {
        recorder_.markCurrentLapAsOutLap();
        telemetry::writeLine(log_, "[PMR] Marked lap " + lapText + " as OUTLAP");
    }

    if (outLap) {
        extras_.nextLapOutLap = false;
        telemetry::writeLine(log_, "[PMR] Reset _pmrNextLapOutLap after outlap completion");
    } else if (!extras_.lapHadPitStop && !crossedInPits) {
        extras_.nextLapOutLap = false;
    }
    extras_.lapHadPitStop = false;
    return completion;
}

} // namespace halvex::live
