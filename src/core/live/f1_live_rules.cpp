#include "live/f1_live_rules.h"

#include "live/live_core.h"
#include "model/required.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace halvex::live {

namespace {

// The game's distance; infinite, NaN or negative values as 0.
double usableDistance(double km) {
    return std::isfinite(km) && km >= 0.0 ? km : 0.0;
}

} // namespace

std::int64_t raceLengthAfterF1Report(std::int64_t known, std::int64_t reported) {
    constexpr std::int64_t kLongestRace = 100;
    if (reported >= 1 && reported <= kLongestRace && (known <= 1 || known < reported)) {
        return reported;
    }
    return known;
}

std::optional<model::TireType> startingTireFromF1Compound(std::int64_t visualTyreCompound) {
    switch (visualTyreCompound) {
    case 16:
        return model::TireType::Soft;
    case 17:
    case 7:
        return model::TireType::Medium;
    case 18:
    case 8:
        return model::TireType::Hard;
    default:
        return std::nullopt;
    }
}

F1LiveRules::F1LiveRules(LiveCoreAccess& core, RecorderAccess& recorder, const F1AdapterFacts& facts,
                         telemetry::F1Catalogue catalogue, telemetry::DebugLog log,
                         std::shared_ptr<model::CrashReporter> reporter)
    : core_(core)
    , recorder_(recorder)
    , facts_(facts)
    , session_(std::move(catalogue), std::move(log))
    , reporter_(model::required(std::move(reporter), "F1LiveRules", "a crash reporter")) {}

void F1LiveRules::adoptRaceFacts(RaceFacts& facts) {
    const OverlayF1Values f1 = facts_.f1Values();
    facts.totalLaps = raceLengthAfterF1Report(facts.totalLaps, f1.totalLaps);
    if (!facts.startingTire) {
        facts.startingTire = startingTireFromF1Compound(f1.visualTyreCompound);
    }
}

void F1LiveRules::processTelemetry(const telemetry::TelemetryFrame& frame, telemetry::Datagram /*datagram*/) {
    try {
        core_.processFrame(frame, std::max<std::int64_t>(frame.lapNumber, 1),
                           usableDistance(frame.distanceTraveled));
    } catch (...) {
        reportHandlerError(*reporter_, "f125");
    }
}

bool F1LiveRules::onlyInputs(const LiveFrameContext& context) const {
    return context.recordingActive && !extras_.recordingPrimed;
}

void F1LiveRules::afterPosition(const telemetry::TelemetryFrame& frame) {
    if ((frame.f1PitStatus == 1 || frame.f1PitStatus == 2) && !extras_.lapMarkedPit) {
        recorder_.markCurrentLapAsPitStop();
        extras_.lapMarkedPit = true;
    } else if (frame.f1PitStatus == 0 && extras_.lapMarkedPit) {
        extras_.lapMarkedPit = false;
    }
}

double F1LiveRules::bestLapTime(const LiveCore& /*core*/) const {
    return session_.bestLapReference().lapTime;
}

std::optional<double> F1LiveRules::liveDelta(const LiveCore& /*core*/,
                                             const telemetry::TelemetryFrame& /*frame*/,
                                             bool useLastLapReference, double lapDistanceKm, double lapTime) {
    return session_.calculateDelta(useLastLapReference, lapDistanceKm, lapTime);
}

GameLapCompletion F1LiveRules::completeLapForGame(LiveCore& core, const LapCompletionContext& lap) {
    const auto& s = core.state();
    double trackKm = s.lap.maxLapDistanceKm;
    if (s.lap.trackLengthKm > 0.0) {
        trackKm = s.lap.trackLengthKm;
    } else if (s.lap.sector3EndDistance) {
        trackKm = *s.lap.sector3EndDistance;
    }
    const auto& draft = s.lap.draftTelemetry;
    const auto adapterSectors = facts_.lastCompletedSectors();
    GameLapCompletion completion;
    completion.showsSectors = true;
    auto& result = completion.result;
    result = session_.onLapComplete(
        draft, telemetry::F1LapCompletion{.adapterSectors = adapterSectors,
                                          .controllerBestSectors = s.sectors.sessionBestSectors,
                                          .lapNumber = lap.newLapNumber,
                                          .sector2StartDistance = s.lap.sector1EndDistance,
                                          .sector3StartDistance = s.lap.sector2EndDistance,
                                          .bestLapTime = s.lap.referenceBestLapTime,
                                          .lastLapTime = s.lap.liveLastLapTime,
                                          .lapTime = lap.lapTime,
                                          .trackLength = trackKm,
                                          .useLastLapReference = lap.useLastLapReference});
    const auto& sectors = *core.services().sectorRules;
    const double sectorTrackKm = core.resolveTrackDistanceForSectors(lap.frame, draft);
    result.finalSectors =
        sectors.repairLapSectorsIfNeeded(result.finalSectors, draft, lap.lapTime, sectorTrackKm,
                                         s.lap.sector1EndDistance, s.lap.sector2EndDistance);
    const auto best = sectors.mergeBestSectorsWithCandidate(result.bestSectors, result.finalSectors);
    std::copy_n(best.begin(), std::min<std::size_t>(best.size(), 3), result.bestSectors.begin());
    return completion;
}

} // namespace halvex::live
