/*
 * Supplies the common answers for hooks that a game's rules may override, plus the error report
 * for handlers. The defaults hold no state of their own: they read the frame, the snapshot or the
 * core's state.
 */
#include "live/game_rules.h"

#include "live/live_core.h"
#include "live/source_ports.h"

#include <exception>

namespace halvex::live {

bool GameRules::raceOn(const telemetry::TelemetryOverlaySnapshot& snapshot,
                       const telemetry::TelemetryFrame& frame) const {
    return snapshot.isRaceOn || frame.speed > 1.0;
}

void GameRules::record(RecorderAccess& recorder, const telemetry::TelemetryFrame& frame,
                       telemetry::Datagram datagram) {
    recorder.processRecordingData(frame, datagram);
}

// updateLapFigures stores this as the reference best lap, and a zero there skips the cap on the
// theoretical best.
double GameRules::bestLapTime(const LiveCore& /*core*/) const {
    return 0.0;
}

double GameRules::lapDistance(LiveCore& core, const telemetry::TelemetryFrame& frame,
                              const LiveFrameContext& context) {
    const auto& lap = core.state().lap;
    return core.resolveLapDistance(lap.lastDistanceKm, lap.trackLengthKm, frame.lapDistance,
                                   context.sessionGame);
}

GameLapCompletion GameRules::completeLapForGame(LiveCore& core, const LapCompletionContext& /*lap*/) {
    GameLapCompletion completion;
    // completeLap writes these back as the session's best sectors, so they are carried through to
    // survive the lap change.
    completion.result.bestSectors = core.state().sectors.sessionBestSectors;
    return completion;
}

void reportHandlerError(model::CrashReporter& reporter, const char* handler) {
    // Call this from inside a catch block; elsewhere std::current_exception() is null.
    reporter.captureException(
        std::current_exception(),
        model::CrashContext{"liveHandler", nlohmann::ordered_json{{"handler", handler}}});
}

} // namespace halvex::live
