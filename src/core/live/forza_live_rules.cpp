#include "live/forza_live_rules.h"

#include "live/live_core.h"
#include "model/required.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <utility>

namespace halvex::live {

namespace {

constexpr auto kLapRewindHold = std::chrono::seconds(2);

} // namespace

void processForzaTelemetry(LiveCoreAccess& core, telemetry::ForzaSession* session,
                           const telemetry::TelemetryFrame& frame, telemetry::Datagram datagram) {
    if (frame.isRaceOn) {
        core.setLapStarted(true);
    }
    if (session != nullptr && session->isValidPacket(datagram)) {
        const auto [sector1, sector2, unused] = session->processSectorDetection(datagram);
        const auto& delta = core.state().delta;
        double split1 = delta.sector1Split;
        double split2 = delta.sector2Split;
        if (sector1 > 0.0) {
            split1 = sector1;
        }
        if (sector2 > 0.0) {
            const double base = split1 > 0.0 ? split1 : 0.0;
            if (base > 0.0) {
                split2 = base + sector2;
            }
        }
        core.setSectorSplits(split1, split2);
    }
    core.processFrame(frame, frame.lapNumber + 1, frame.distanceTraveled);
}

ForzaMotorsportLiveRules::ForzaMotorsportLiveRules(LiveCoreAccess& core, telemetry::TrackLookup tracks,
                                                   SourceNow now, telemetry::DebugLog log,
                                                   std::shared_ptr<model::CrashReporter> reporter)
    : core_(core)
    , session_(std::move(tracks), log)
    , now_(std::move(now))
    , log_(std::move(log))
    , reporter_(model::required(std::move(reporter), "ForzaMotorsportLiveRules", "a crash reporter")) {
    if (!now_) {
        throw std::invalid_argument("ForzaMotorsportLiveRules needs a clock");
    }
}

void ForzaMotorsportLiveRules::processTelemetry(const telemetry::TelemetryFrame& frame,
                                                telemetry::Datagram datagram) {
    try {
        processForzaTelemetry(core_, &session_, frame, datagram);
    } catch (...) {
        reportHandlerError(*reporter_, "forzaMotorsport");
    }
}

void ForzaMotorsportLiveRules::beforeFrame(const telemetry::TelemetryFrame& frame, double distanceKm) {
    const auto previous = extras_.lastLapNumber;
    const std::int64_t lap = frame.lapNumber;
    extras_.lastLapNumber = lap;
    if (previous && lap < *previous) {
        // The game steps the lap number back one lap at a time when it
        // rewinds; one rebuild covers a whole run of such steps.
        const auto now = now_();
        if (!extras_.lastLapRewindAt || now - *extras_.lastLapRewindAt > kLapRewindHold) {
            extras_.lastLapRewindAt = now;
            session_.handleLapNumberRewind(lap + 1, *previous + 1);
        }
    }
    if (distanceKm < 0.0) {
        extras_.distanceResetLaps = 0;
    }
}

double ForzaMotorsportLiveRules::bestLapTime(const LiveCore& /*core*/) const {
    return session_.bestLapReference().lapTime;
}

double ForzaMotorsportLiveRules::lapDistance(LiveCore& core, const telemetry::TelemetryFrame& /*frame*/,
                                             const LiveFrameContext& /*context*/) {
    const auto& lap = core.state().lap;
    return resolveForzaLapDistance(lap.lastDistanceKm, lap.trackLengthKm, lap.lapStartDistanceKm,
                                   extras_.distanceResetLaps);
}

std::optional<double> ForzaMotorsportLiveRules::liveDelta(const LiveCore& /*core*/,
                                                          const telemetry::TelemetryFrame& /*frame*/,
                                                          bool useLastLapReference, double lapDistanceKm,
                                                          double lapTime) {
    return session_.calculateDelta(useLastLapReference, lapDistanceKm, lapTime);
}

GameLapCompletion ForzaMotorsportLiveRules::completeLapForGame(LiveCore& core,
                                                               const LapCompletionContext& lap) {
    const auto& s = core.state();
    const double trackKm = s.lap.trackLengthKm > 0.0 ? s.lap.trackLengthKm : s.lap.maxLapDistanceKm;
    GameLapCompletion completion;
    completion.result = session_.onLapComplete(
        s.lap.draftTelemetry, s.delta.sessionBestSectors, lap.newLapNumber, lap.useLastLapReference,
        s.lap.referenceBestLapTime, s.lap.liveLastLapTime, lap.lapTime, trackKm);
    completion.showsSectors = true;
    return completion;
}

bool ForzaMotorsportLiveRules::restartsLapOnJump(const LapDistanceJump& jump) {
    if (jump.withinLap) {
        char line[256];
        std::snprintf(line, sizeof line,
                      "[Forza DEBUG] handleDistanceWrap triggered: lap=%lld, dropMagnitudeKm=%.3f, "
                      "trackDistanceKm=%.3f - THIS WILL RESET DELTA REFERENCES!",
                      static_cast<long long>(jump.lapNumber), jump.dropKm, jump.trackLengthKm);
        telemetry::writeLine(log_, line);
        session_.handleDistanceWrap(jump.trackLengthKm);
    }
    return true;
}

ForzaHorizonLiveRules::ForzaHorizonLiveRules(LiveCoreAccess& core,
                                             std::shared_ptr<model::CrashReporter> reporter)
    : core_(core)
    , reporter_(model::required(std::move(reporter), "ForzaHorizonLiveRules", "a crash reporter")) {}

void ForzaHorizonLiveRules::processTelemetry(const telemetry::TelemetryFrame& frame,
                                             telemetry::Datagram datagram) {
    try {
        processForzaTelemetry(core_, nullptr, frame, datagram);
    } catch (...) {
        reportHandlerError(*reporter_, "forzaHorizon5");
    }
}

} // namespace halvex::live
