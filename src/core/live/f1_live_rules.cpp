/*
 * Decides, frame by frame, when an F1 recording starts and stops, when a new lap begins and which
 * frames are dropped, and supplies the F1 side of sector times, deltas and lap completion.
 * processTelemetry reduces a frame to F1FrameFacts, derives hold_ from them (the reason no
 * recording starts), acts on the recorder and then passes the frame to the live core. The
 * remaining overrides answer single questions about a frame or a lap. The core, the recorder, the
 * adapter's facts and session_ are shared by these steps, so their order within a frame matters:
 * stop, start, flashback, new lap, core.
 */
#include "live/f1_live_rules.h"

#include "live/live_core.h"
#include "model/required.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>

namespace halvex::live {

using model::GameId;

namespace {

// Speeds mph, distances km, times s.
constexpr double kMovingMph = 2.0;
// Above kMovingMph: the fallback start does without isRaceOn and the on-track test, and asks for
// more speed instead.
constexpr double kFallbackStartMph = 5.0;
constexpr double kOnTrackKm = 0.05;
// Without a driver status or an active result, a moving car must be more than 200 m into its lap
// to count as driven.
constexpr double kDriverlessMovingKm = 0.2;
// The game's reset marker and distances below this are negative: the first
// frames of a session, before the car has its place on the lap.
constexpr double kNegativeKm = -0.01;
constexpr double kLapStartTime = 1.3;
// Applies on both sides of the line, since factsOf compares the absolute lap distance with it.
constexpr double kNearLineKm = 0.18;
constexpr double kIdleRaceTime = 0.2;
// The kDiscard limits serve f1DiscardReason only and are separate from the start limits above.
constexpr double kDiscardLapStartTime = 0.05;
constexpr double kDiscardSlowMph = 5.0;
constexpr double kDiscardProgressKm = 0.02;

// F1 25 driver status: 0 in the garage, 1 flying lap, 2 in lap, 3 out lap, 4 on track.
constexpr std::int64_t kInGarage = 0;
constexpr std::int64_t kFlyingLap = 1;
constexpr std::int64_t kOutLap = 3;
constexpr std::int64_t kOnTrack = 4;
// F1 25 result status: 2 active; 3 and above finished, did not finish,
// disqualified, not classified, retired.
constexpr std::int64_t kResultActive = 2;
constexpr std::int64_t kResultOver = 3;

// The game's distance; infinite, NaN or negative values as 0.
double usableDistance(double km) {
    return std::isfinite(km) && km >= 0.0 ? km : 0.0;
}

// A missing distance counts as 0, so it can never prove that the car is on track.
double usableDistance(const std::optional<double>& km) {
    return km ? usableDistance(*km) : 0.0;
}

// Missing, NaN and infinite distances are never below the limit, so an unusable value is not
// mistaken for a reset marker.
bool below(const std::optional<double>& km, double limit) {
    return km && std::isfinite(*km) && *km < limit;
}

// The format must hold exactly one floating-point conversion; 87.26 with %.1f gives 87.3. Text
// beyond 47 characters is cut off.
std::string fixed(double value, const char* format) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// What the start and idle decisions read of a frame.
struct F1FrameFacts {
    double distance = 0.0;
    std::int64_t lap = 1;
    bool moving = false;
    bool driverOnTrack = false;
    bool onTrack = false;
    bool inPitLane = false;
    bool spectating = false;
    bool lapStart = false;
    bool resultActive = false;
    bool ready = false;
    bool resultEligible = false;
    bool driverEligible = false;
    bool idle = false;
};

F1FrameFacts factsOf(const telemetry::TelemetryFrame& frame) {
    F1FrameFacts f;
    f.distance = usableDistance(frame.distanceTraveled);
    // Laps count from 1 here, so a frame that reports lap 0 still belongs to the first lap.
    f.lap = std::max<std::int64_t>(frame.lapNumber, 1);
    const double lapKm = usableDistance(frame.lapDistance);
    const double totalKm = usableDistance(frame.totalDistance);
    f.moving = frame.speed > kMovingMph;
    const auto status = frame.f1DriverStatus;
    // Relies on the statuses 1 to 4 being contiguous; a missing status or the garage gives false.
    f.driverOnTrack = status && *status >= kFlyingLap && *status <= kOnTrack;
    // Reads the raw distance, because usableDistance has already turned negatives into 0. A value
    // such as -0.005 stays above the limit and is no marker.
    const bool resetMarker = std::isfinite(frame.distanceTraveled) && frame.distanceTraveled < kNegativeKm;
    const bool negativeLap = below(frame.lapDistance, kNegativeKm);
    const bool negativeTotal = below(frame.totalDistance, kNegativeKm);
    // One sign is enough: a lap distance of 0.06 km puts the car on track even without a driver
    // status. A negative lap distance alone does not count here; it only helps ready below, which
    // then still asks for onTrack.
    f.onTrack = f.driverOnTrack || lapKm > kOnTrackKm || totalKm > kOnTrackKm || resetMarker || negativeTotal;
    const bool negativeDistance = negativeTotal || resetMarker || negativeLap;
    f.inPitLane = frame.f1PitLaneTimerActive.value_or(false);
    f.spectating = frame.f1IsSpectating.value_or(false);
    f.lapStart = frame.currentLap >= 0.0 && frame.currentLap <= kLapStartTime;
    const bool nearLine = !frame.lapDistance || std::abs(*frame.lapDistance) <= kNearLineKm;
    f.resultActive = frame.f1ResultStatus == kResultActive;
    // Four ways to be ready: the lap timer within its first 1.3 s near the line, a negative
    // distance while on track, or a moving car outside the pit lane with either a driving status
    // or an active result. A timer of 0.8 s at 0.1 km is ready by the first way even at
    // standstill; startHold asks for movement separately.
    f.ready = (f.lapStart && nearLine) || (negativeDistance && f.onTrack) ||
              (f.driverOnTrack && f.moving && !f.inPitLane) || (f.resultActive && f.moving && !f.inPitLane);
    // All signs must agree. Speed 0, race time 0.1 s, lap timer 0 and status 0 with no distance is
    // idle; the same frame with status 1 is not, because that status sets onTrack.
    f.idle = !f.moving && !f.onTrack && frame.currentRaceTime <= kIdleRaceTime && f.lapStart &&
             (!status || *status == kInGarage);
    // A result status stands in the way only when it is present, not active and the driver status
    // does not show the car driving.
    f.resultEligible = f.driverOnTrack || !frame.f1ResultStatus || f.resultActive;
    // An active result outweighs the driver status, even the garage one. Otherwise a missing
    // status has to be made up for by distance and movement.
    if (f.resultActive) {
        f.driverEligible = true;
    } else if (!status) {
        f.driverEligible = lapKm > kDriverlessMovingKm && f.moving;
    } else {
        f.driverEligible = *status != kInGarage;
    }
    return f;
}

// The first condition of the start rule that does not hold, in the order a
// driver would put it right; none when the rule holds or a recording runs.
// The hold after a stop is asked last: the start waits for it only when
// nothing else holds the car back.
AutoStartHold startHold(const telemetry::TelemetryFrame& frame, const F1FrameFacts& f, bool autoRecord,
                        RecorderAccess& recorder) {
    if (!autoRecord) {
        return AutoStartHold::autoRecordOff;
    }
    // None here means that nothing needs starting, so a caller has to check recordingActive itself
    // before it starts a recording.
    if (recorder.recordingActive()) {
        return AutoStartHold::none;
    }
    if (f.spectating) {
        return AutoStartHold::spectating;
    }
    if (f.inPitLane) {
        return AutoStartHold::inPitLane;
    }
    if (!f.resultEligible) {
        // A result status is certain to be present here, since a missing one is eligible. 3 and
        // above reads as finished, 0 and 1 as not yet on track.
        return frame.f1ResultStatus >= kResultOver ? AutoStartHold::sessionFinished
                                                   : AutoStartHold::notOnTrack;
    }
    if (!frame.isRaceOn) {
        return AutoStartHold::raceNotOn;
    }
    if (!f.onTrack) {
        return AutoStartHold::notOnTrack;
    }
    if (!f.moving) {
        return AutoStartHold::notMoving;
    }
    // Both tests share notOnTrack with the check above, so that value does not tell which of them
    // failed.
    if (!f.driverEligible || !f.ready) {
        return AutoStartHold::notOnTrack;
    }
    if (recorder.isAutoRecordSuppressed()) {
        return AutoStartHold::heldAfterStop;
    }
    return AutoStartHold::none;
}

} // namespace

// Takes a reported length from 1 to 100 laps when none better than 1 is known, and after that only
// lets it grow. Known 5 and reported 57 gives 57; known 57 and reported 5, 0 or 120 stays 57.
std::int64_t raceLengthAfterF1Report(std::int64_t known, std::int64_t reported) {
    constexpr std::int64_t kLongestRace = 100;
    if (reported >= 1 && reported <= kLongestRace && (known <= 1 || known < reported)) {
        return reported;
    }
    return known;
}

// A code outside the listed cases gives none, so adoptRaceFacts leaves the starting tyre open and
// tries again on its next call.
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

// A missing code, 0 and anything above 18 give none, and both callers then leave the recorded type
// alone. Code 12 falls in the qualifying range, 18 is time trial.
std::optional<model::SessionType> sessionTypeForF1Code(std::optional<std::int64_t> code) {
    if (!code) {
        return std::nullopt;
    }
    const std::int64_t c = *code;
    if (c >= 1 && c <= 4) {
        return model::SessionType::practice;
    }
    if (c >= 5 && c <= 14) {
        return model::SessionType::qualy;
    }
    if (c == 15) {
        return model::SessionType::race;
    }
    if (c == 16 || c == 17) {
        return model::SessionType::sprint;
    }
    if (c == 18) {
        return model::SessionType::timeTrial;
    }
    return std::nullopt;
}

// The checks run from strongest to weakest and the first match decides. Frames of other games are
// always kept.
F1Discard f1DiscardReason(const telemetry::TelemetryFrame& frame, double lapDistanceKm, double distanceKm) {
    if (frame.gameId != GameId::f125) {
        return F1Discard::keep;
    }
    const auto status = frame.f1DriverStatus;
    if (status == kInGarage) {
        return F1Discard::garage;
    }
    const double t = frame.currentLap;
    // The first 0.05 s of a lap are kept only on a flying lap: at 0.03 s, status 1 keeps the frame
    // and status 3 drops it. A negative lap time skips this check.
    if (t >= 0.0 && t <= kDiscardLapStartTime) {
        return status == kFlyingLap ? F1Discard::keep : F1Discard::lapStart;
    }
    if (status == kOutLap && frame.speed <= kDiscardSlowMph) {
        return F1Discard::outLapSlow;
    }
    // From here any status keeps the frame. Without one, progress or speed has to speak for it:
    // 0.01 km on both distances at 4 mph is dropped, 0.03 km on either is kept.
    if (status || lapDistanceKm > kDiscardProgressKm || distanceKm > kDiscardProgressKm ||
        frame.speed > kDiscardSlowMph) {
        return F1Discard::keep;
    }
    return F1Discard::noStatusNoProgress;
}

// session_ reads env.log while log_ moves it away. Members are initialised in the order the class
// declares them, not the order written here, so session_ has to stay declared before log_.
F1LiveRules::F1LiveRules(F1HandlerEnvironment env)
    : core_(model::required(env.core, "F1LiveRules", "the live core"))
    , recorder_(model::required(env.recorder, "F1LiveRules", "the recorder"))
    , facts_(model::required(env.facts, "F1LiveRules", "the F1 25 adapter's facts"))
    , session_(std::move(env.catalogue), env.log)
    , tracks_(std::move(env.tracks))
    , autoRecord_(std::move(env.autoRecord))
    , debugLogging_(std::move(env.debugLogging))
    , log_(std::move(env.log))
    , reporter_(model::required(std::move(env.reporter), "F1LiveRules", "a crash reporter")) {
    // autoRecord_ is called for every frame without a test, so an empty one is refused here.
    // debugLogging_ may be empty; discardFrame tests it before each call.
    if (!autoRecord_) {
        throw std::invalid_argument("F1LiveRules needs the autoRecord setting");
    }
}

// Merges the adapter's values into facts the caller owns. The race length follows
// raceLengthAfterF1Report, while the starting tyre is taken once and then kept, so a later tyre
// change does not overwrite it.
void F1LiveRules::adoptRaceFacts(RaceFacts& facts) {
    const OverlayF1Values f1 = facts_.f1Values();
    facts.totalLaps = raceLengthAfterF1Report(facts.totalLaps, f1.totalLaps);
    if (!facts.startingTire) {
        facts.startingTire = startingTireFromF1Compound(f1.visualTyreCompound);
    }
}

void F1LiveRules::processTelemetry(const telemetry::TelemetryFrame& frame, telemetry::Datagram datagram) {
    try {
        // Runs before the idle and stop exits below, so the current sector number is followed even
        // for frames that go no further.
        if (frame.gameId == GameId::f125 && session_.isValidPacket(datagram)) {
            trackGameSectors(frame, datagram);
        }
        const F1FrameFacts f = factsOf(frame);
        // The car stands in the garage at the session's start: the dashboards
        // keep their values.
        if (f.idle) {
            hold_ = startHold(frame, f, autoRecord_(), recorder_);
            return;
        }
        // A finished result ends the recording, and this frame does not reach the core. The hold
        // is worked out after the stop because startHold answers none while a recording runs.
        if (frame.f1ResultStatus && *frame.f1ResultStatus >= kResultOver && recorder_.recordingActive()) {
            recorder_.stopRecording();
            hold_ = startHold(frame, f, autoRecord_(), recorder_);
            return;
        }

        bool attempted = false;
        hold_ = startHold(frame, f, autoRecord_(), recorder_);
        // The second test is needed because a running recording also gives none.
        if (hold_ == AutoStartHold::none && !recorder_.recordingActive()) {
            startRecordingFor(frame, f.lap);
            attempted = true;
        }
        // The game reports race-off in some race states while the car races.
        // A start refused just now is not tried twice in one frame.
        if (!attempted && !recorder_.recordingActive() && autoRecord_() && frame.gameId == GameId::f125 &&
            f.resultActive && frame.speed > kFallbackStartMph && !f.spectating && !f.inPitLane &&
            !recorder_.isAutoRecordSuppressed()) {
            // With an active result, more than 5 mph and no pit lane, only two holds can remain:
            // raceNotOn, or notOnTrack because no distance or driver status shows the car on
            // track. This start overrides just those two.
            telemetry::writeLine(log_, "[F1 AutoRecord] Fallback triggered: resultStatus=2, speed=" +
                                           fixed(frame.speed, "%.1f"));
            startRecordingFor(frame, f.lap);
            // Set even if the recorder refused the start; the next frame works the hold out again.
            hold_ = AutoStartHold::none;
        }

        // Comes before the lap comparison, so that the comparison reads the lap record as the
        // rewind left it.
        if (frame.flashbackApplied) {
            handleFlashback(frame);
        }

        const auto recordNumber = recorder_.currentLapRecordNumber();
        // Only a higher lap number opens a lap: record 3 with frame lap 4 does, record 4 with
        // frame lap 3 does not.
        const bool newLap = !recordNumber || *recordNumber < f.lap;
        if (newLap) {
            startNewLap(frame, f.lap);
        }
        if (frame.isRaceOn) {
            recorder_.markLapUnderway();
        }

        core_.processFrame(frame, f.lap, f.distance);

        // Uses the answer from before startNewLap, since the record number may have moved by now.
        // The reset waits until the core has processed the lap's first frame.
        if (newLap && recorder_.recordingActive()) {
            recorder_.resetLapVariables();
        }
        followSessionType(frame);
    } catch (...) {
        // An exception ends the work on this frame; the steps already taken are not undone.
        reportHandlerError(*reporter_, "f125");
    }
}

// Sets the hold without looking at the frame: with automatic starts on and nothing recorded, the
// reason is always that the race is not on.
void F1LiveRules::afterRaceOn(const telemetry::TelemetryFrame& /*frame*/) {
    if (!autoRecord_()) {
        hold_ = AutoStartHold::autoRecordOff;
    } else {
        hold_ = recorder_.recordingActive() ? AutoStartHold::none : AutoStartHold::raceNotOn;
    }
}

// Feeds one valid packet into the sector detection and shows a sector's time when the car leaves
// it. The old sector number must be read from the core before the new one is stored at the end, or
// no change would be seen.
void F1LiveRules::trackGameSectors(const telemetry::TelemetryFrame& frame, telemetry::Datagram datagram) {
    const telemetry::F1SessionData packet = session_.parsePacket(datagram);
    const std::int64_t before = core_.state().sectors.currentSectorNumber;
    const auto splits = session_.processSectorDetection(packet, frame.currentLap);

    const auto& delta = core_.state().delta;
    double split1 = delta.sector1Split;
    double split2 = delta.sector2Split;
    if (splits[0] > 0.0) {
        split1 = splits[0];
        // Splits are cumulative: sector times of 28.5 s and 31.0 s give splits of 28.5 and 59.5. A
        // sector without a time leaves the core's known split in place.
        if (splits[1] > 0.0) {
            split2 = splits[0] + splits[1];
        }
    }
    core_.setSectorSplits(split1, split2);

    const auto game = facts_.currentSectorTimes();
    const std::int64_t sector = packet.currentSector + 1;
    // The packet counts sectors from 0, the core from 1. Nothing new is shown during a freeze, nor
    // on the change from 3 to 1, which belongs to lap completion.
    if (!core_.state().sectors.sectorFreezeActive && sector != before && before >= 1 && before <= 3) {
        if (before == 1 && sector == 2) {
            core_.showSectorTimes({game[0] > 0.0 ? game[0] : 0.0, 0.0, 0.0});
        } else if (before == 2 && sector == 3) {
            // Sector 1 keeps the time already on show; only the second is filled in and the third
            // cleared.
            auto shown = core_.state().sectors.displayedSectorTimes;
            shown[1] = game[1] > 0.0 ? game[1] : 0.0;
            shown[2] = 0.0;
            core_.showSectorTimes(shown);
        }
    }
    // Stored during a freeze too, so a change that happened then is not shown late.
    core_.setCurrentSectorNumber(sector);
}

void F1LiveRules::startRecordingFor(const telemetry::TelemetryFrame& frame, std::int64_t lap) {
    // Only the recorder raises recordingActive, once its session is set up;
    // a refused start leaves the placeholder session as it was.
    recorder_.startRecording(lap);
    if (recorder_.recordingActive()) {
        recorder_.updateCurrentSessionGame(frame.gameId);
        // An unknown code leaves the type to followSessionType on later frames.
        if (const auto type = sessionTypeForF1Code(frame.f1SessionType)) {
            recorder_.updateCurrentSessionType(*type);
        }
    }
}

void F1LiveRules::startNewLap(const telemetry::TelemetryFrame& frame, std::int64_t lap) {
    core_.startF1Lap();
    const std::int64_t track = frame.trackOrdinal;
    const std::string trackName = frame.trackName ? *frame.trackName : tracks_.nameOf(track, frame.gameId);
    // The outcome names the track that was left, if any; the sectors are reset only then, not on
    // an ordinary new lap.
    const LapStartOutcome outcome = recorder_.lapStarting(
        {.game = frame.gameId, .lapNumber = lap, .trackOrdinal = track, .trackName = trackName});
    if (outcome.leftTrack) {
        telemetry::writeLine(log_, "[F1] Track changed " + std::to_string(*outcome.leftTrack) + " -> " +
                                       std::to_string(track) + " (" + trackName +
                                       "): resetting the live session");
        core_.resetSectorsForTrackChange();
    }
}

void F1LiveRules::followSessionType(const telemetry::TelemetryFrame& frame) {
    if (!recorder_.recordingActive() || frame.gameId != GameId::f125) {
        return;
    }
    const auto type = sessionTypeForF1Code(frame.f1SessionType);
    if (!type) {
        return;
    }
    // A recording begun before the game said what the session is starts as
    // practice; it takes the game's type once. A type already set stays.
    const auto current = recorder_.currentSessionType();
    // When the game itself reports practice the two types are equal and nothing is written, so
    // repeated frames cause no repeated updates.
    if ((!current || *current == model::SessionType::practice) && current != type) {
        recorder_.updateCurrentSessionType(*type);
    }
}

// The point is taken from the core's lap distance before the core rewinds. Recorder, core and
// sector splits then go back in turn. The method has its own catch, so a failure here does not
// stop the rest of the frame in processTelemetry.
void F1LiveRules::handleFlashback(const telemetry::TelemetryFrame& frame) {
    try {
        const FlashbackPoint point = flashbackPointOf(frame, core_.state().lap.lapDistanceKm);
        recorder_.rewindAfterF1Flashback(point.raceTime, point.lapTime, frame.currentRaceTime,
                                         frame.lapNumber);
        core_.rewindAfterF1Flashback(frame);
        session_.resetSectorSplits();
    } catch (...) {
        reportHandlerError(*reporter_, "f125Flashback");
    }
}

bool F1LiveRules::onlyInputs(const LiveFrameContext& context) const {
    return context.recordingActive && !extras_.recordingPrimed;
}

// lapMarkedPit acts as a latch: the first frame with pit status 1 or 2 marks the lap, further ones
// do nothing, and status 0 releases it. A missing status changes nothing.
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

// True drops the frame. Garage and lap-start drops are not logged even with debug logging on.
bool F1LiveRules::discardFrame(const telemetry::TelemetryFrame& frame, double lapDistanceKm,
                               double distanceKm) {
    const F1Discard reason = f1DiscardReason(frame, lapDistanceKm, distanceKm);
    if (reason == F1Discard::keep) {
        return false;
    }
    if (debugLogging_ && debugLogging_()) {
        if (reason == F1Discard::outLapSlow) {
            telemetry::writeLine(log_, "[F1][Discard] outLap&slow speed=" + fixed(frame.speed, "%.2f"));
        } else if (reason == F1Discard::noStatusNoProgress) {
            telemetry::writeLine(
                log_, "[F1][Discard] nullStatus lowProgress lapDist=" + fixed(lapDistanceKm, "%.2f") +
                          " dist=" + fixed(distanceKm, "%.2f") + " speed=" + fixed(frame.speed, "%.2f"));
        }
    }
    return true;
}

std::optional<double> F1LiveRules::liveDelta(const LiveCore& /*core*/,
                                             const telemetry::TelemetryFrame& /*frame*/,
                                             bool useLastLapReference, double lapDistanceKm, double lapTime) {
    return session_.calculateDelta(useLastLapReference, lapDistanceKm, lapTime);
}

GameLapCompletion F1LiveRules::completeLapForGame(LiveCore& core, const LapCompletionContext& lap) {
    const auto& s = core.state();
    // The track length is the known one if above 0, else the end of sector 3, else the furthest
    // distance of the lap. With 5.30 known and 5.28 driven it is 5.30.
    double trackKm = s.lap.maxLapDistanceKm;
    if (s.lap.trackLengthKm > 0.0) {
        trackKm = s.lap.trackLengthKm;
    } else if (s.lap.sector3EndDistance) {
        trackKm = *s.lap.sector3EndDistance;
    }
    // A reference into the core's state, not a copy: the draft must stay untouched until the
    // sector repair below has read it.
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
    // Repair comes before the merge, so that the best sectors are compared with the repaired
    // times.
    result.finalSectors =
        sectors.repairLapSectorsIfNeeded(result.finalSectors, draft, lap.lapTime, sectorTrackKm,
                                         s.lap.sector1EndDistance, s.lap.sector2EndDistance);
    const auto best = sectors.mergeBestSectorsWithCandidate(result.bestSectors, result.finalSectors);
    // Copies at most three values; a shorter merge result leaves the remaining best sectors as
    // onLapComplete set them.
    std::copy_n(best.begin(), std::min<std::size_t>(best.size(), 3), result.bestSectors.begin());
    return completion;
}

} // namespace halvex::live
