/*
 * Follows a Project Motor Racing session: afterRaceOn handles resets and pit visits,
 * processTelemetry starts and stops the recording and feeds frames to the live core,
 * afterProcessing works out the sector display, and record hands the adapter's state to the
 * recorder. When a lap completes, completeLapForGame gives its sectors, bests and delta. These
 * paths share extras_, which carries the pit flags, the auto-record arming and the last sector
 * index from frame to frame. A lap that still needs saving must reach keepLapForStop before
 * stopHere ends the recording.
 */
#include "live/pmr_live_rules.h"

#include "live/live_aggregates.h"
#include "live/live_core.h"
#include "model/required.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace halvex::live {

namespace {

// Speeds mph, distances km, times s.
constexpr double kStartSpeedMph = 3.0;
// A game sector time counts as reported above this.
constexpr double kReportedSector = 1.0;
constexpr double kNearLineKm = 0.05;
// Either limit is enough to count as near the line. They meet at a lap of 2.5 km: on a 5 km lap
// the fraction reaches further, 100 m, and on a 2 km lap the fixed 50 m does.
constexpr double kNearLineFraction = 0.02;
constexpr double kBoundarySlackKm = 0.05;
constexpr double kMaxFraction = 1.5;

// Maps NaN, infinite, zero and negative values to 0, so that 0 stands for "no time" and callers
// need just a test against 0.
double usable(double value) {
    return std::isfinite(value) && value > 0.0 ? value : 0.0;
}

double usableDistance(double km) {
    return std::isfinite(km) && km >= 0.0 ? km : 0.0;
}

bool positive(const std::optional<double>& value) {
    return value && std::isfinite(*value) && *value > 0.0;
}

std::string fixed(double value, const char* format = "%.3f") {
    // snprintf stops at 47 characters and the terminator, so a huge value gives a shortened log
    // text instead of running past the buffer.
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

std::string listText(const std::vector<double>& values, const char* format = "%.3f") {
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += (i == 0 ? "" : ", ") + fixed(values[i], format);
    }
    return text + "]";
}

std::string listText(const std::array<double, 3>& values) {
    return listText(std::vector<double>(values.begin(), values.end()));
}

std::string listText(const std::array<SectorColor, 3>& colors) {
    const auto code = [](SectorColor c) { return std::to_string(static_cast<int>(c)); };
    return "[" + code(colors[0]) + ", " + code(colors[1]) + ", " + code(colors[2]) + "]";
}

// The game's sector times as three values, each 0 where unusable or missing.
std::array<double, 3> firstThree(const std::vector<double>& values) {
    std::array<double, 3> out{0.0, 0.0, 0.0};
    // A short list leaves the remaining places at 0 and values after the third are ignored: {30.1,
    // NaN} becomes {30.1, 0, 0}.
    for (std::size_t i = 0; i < out.size() && i < values.size(); ++i) {
        out[i] = usable(values[i]);
    }
    return out;
}

bool anyPositive(const std::array<double, 3>& values) {
    return std::any_of(values.begin(), values.end(), [](double v) { return v > 0.0; });
}

} // namespace

// An unknown type gives no value, which the callers take as a reason to leave the recorded session
// type alone.
std::optional<model::SessionType> sessionTypeForPmr(telemetry::SessionType type) {
    switch (type) {
    case telemetry::SessionType::practice:
        return model::SessionType::practice;
    case telemetry::SessionType::qualifying:
        return model::SessionType::qualy;
    case telemetry::SessionType::race:
        return model::SessionType::race;
    case telemetry::SessionType::timeTrial:
        return model::SessionType::timeTrial;
    case telemetry::SessionType::unknown:
        break;
    }
    return std::nullopt;
}

// Returns the ends of sectors 1 and 2 and the lap length, or three zeros when no length is known.
// Missing sector ends are placed at thirds: a 6 km track without them gives {2, 4, 6}, and one
// that reports 1.5 km for sector 1 gives {1.5, 4, 6}.
std::array<double, 3> pmrSectorBoundariesKm(const LapProgress& lap) {
    double length = 0.0;
    if (std::isfinite(lap.trackLengthKm) && lap.trackLengthKm > 0.0) {
        length = lap.trackLengthKm;
    } else if (positive(lap.sector3EndDistance)) {
        length = *lap.sector3EndDistance;
    } else if (std::isfinite(lap.maxLapDistanceKm) && lap.maxLapDistanceKm > 0.0) {
        length = lap.maxLapDistanceKm;
    }
    if (!(length > 0.0)) {
        return {0.0, 0.0, 0.0};
    }
    double s1 = positive(lap.sector1EndDistance) ? *lap.sector1EndDistance : length / 3.0;
    double s2 = positive(lap.sector2EndDistance) ? *lap.sector2EndDistance : 2.0 * length / 3.0;
    // A reported end of sector 3 replaces the track length as the last boundary, but after the
    // thirds were taken: with a 6 km track and an end at 5.9 km the result is {2, 4, 5.9}.
    if (positive(lap.sector3EndDistance)) {
        length = *lap.sector3EndDistance;
    }
    // Keeps the boundaries in rising order when reported and estimated ends mix: on a 6 km track
    // with sector 1 ending at 4.5 km, the estimated 4 km for sector 2 is raised to 4.5.
    s2 = std::max(s2, s1);
    length = std::max(length, s2);
    return {s1, s2, length};
}

PmrLiveRules::PmrLiveRules(PmrHandlerEnvironment env)
    : core_(model::required(env.core, "PmrLiveRules", "the live core"))
    , recorder_(model::required(env.recorder, "PmrLiveRules", "the recorder"))
    , overlay_(model::required(env.overlay, "PmrLiveRules", "the overlay sink"))
    , adapter_(model::required(env.adapter, "PmrLiveRules", "the Project Motor Racing adapter's control"))
    , now_(std::move(env.now))
    , autoRecord_(std::move(env.autoRecord))
    , referenceLap_(std::move(env.referenceLap))
    , log_(env.log)
    , reporter_(model::required(std::move(env.reporter), "PmrLiveRules", "a crash reporter"))
    , session_(telemetry::PmrAdapterOptions{.log = env.log}) {
    // An empty std::function would throw at its first call, in the middle of a session, so these
    // are checked up front. The members are tested because env's own copies were moved from.
    // referenceLap_ may be empty: referenceSectors then takes the best lap.
    if (!now_ || !autoRecord_ || !env.makeTimer) {
        throw std::invalid_argument("PmrLiveRules needs a clock, the autoRecord setting and timers");
    }
    releaseTimer_ = env.makeTimer();
}

bool PmrLiveRules::raceOn(const telemetry::TelemetryOverlaySnapshot& snapshot,
                          const telemetry::TelemetryFrame& /*frame*/) const {
    return snapshot.isRaceOn;
}

// The reset comes first because it clears the pit flags. A car that stands in the pits on that
// same frame is then marked again for the new session; in the other order the reset would wipe the
// mark.
void PmrLiveRules::afterRaceOn(const telemetry::TelemetryFrame& frame) {
    if (adapter_.consumeSessionReset()) {
        resetForNewSession();
    }
    trackPits(frame.inPits);
}

void PmrLiveRules::resetForNewSession() {
    telemetry::writeLine(log_, "[PMR] Session reset detected in main loop - clearing state");
    // A finished session disarms the automatic start, and this is where it is armed again.
    // heldUntil_ is left alone, so the wait after a stop also holds across a reset.
    extras_.autoRecordArmed = true;
    core_.clearLapSeriesForSessionReset();
    recorder_.resetSessionIfNewLap(true);
    core_.clearSectorsAndDeltaForSessionReset();
    extras_.lapHadPitStop = false;
    extras_.nextLapOutLap = false;
    extras_.pitStopMarked = false;
    extras_.wasInPits = false;
    extras_.sector3Candidate = 0.0;
    extras_.lastSectorIndex = 0;
    // A hold of the old session's lap ends with it.
    releaseTimer_->stop();
    overlay_.startDistanceResetCountdown();
}

// While the car is in the pits and pitStopMarked is down, each frame marks this lap as a pit lap
// and the next as an out lap. The frame that leaves the pits lowers pitStopMarked, so a second
// visit counts again.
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

// Decides first whether the frame ends the session, then starts a recording if due, opens a new
// lap and lets the core process the frame. An exception is reported and ends the work on this
// frame alone; steps already taken stay in effect.
void PmrLiveRules::processTelemetry(const telemetry::TelemetryFrame& frame, telemetry::Datagram datagram) {
    try {
        std::optional<telemetry::PmrSessionData> data;
        if (session_.isValidPacket(datagram)) {
            data = session_.parsePacket(datagram);
        }
        const bool finished = frame.sessionFinished;
        if (finished) {
            // Stays down until the next session reset, so later frames without the finished flag
            // cannot start a recording of the old session.
            extras_.autoRecordArmed = false;
        }
        const double d = usableDistance(frame.distanceTraveled);
        const bool paused = adapter_.isPaused();
        if (paused && recorder_.recordingActive()) {
            snapshotPausedLap(frame);
        }

        // frame.lapNumber counts completed laps, so the lap being driven is one higher: 4
        // completed means lap 5. A record of 4 or no record at all then counts as an advance, a
        // record of 5 or more does not.
        const std::int64_t lap = frame.lapNumber + 1;
        const auto record = recorder_.currentLapRecordNumber();
        const bool lapAdvanced = !record || *record < lap;
        // The finish can arrive on the very frame that opens a new lap. The core must then process
        // the frame first, so that the lap just driven is closed before the recording stops. In
        // other cases the session ends at once and the core does not get the frame.
        const bool endAfterLap = lapAdvanced && finished && recorder_.recordingActive();
        if (finished && !endAfterLap) {
            endSession(frame);
            hold_ = startHold(frame, d, paused);
            return;
        }

        // Comes before startNewLap, so that a recording started on this frame is already running
        // when the recorder is told of the lap.
        autoStart(frame, data, d, paused, lap);
        followSessionType(data);
        if (lapAdvanced) {
            startNewLap(frame, lap);
        }
        if (frame.isRaceOn) {
            recorder_.markLapUnderway();
            core_.setLapStarted(true);
        }
        core_.processFrame(frame, lap, d);
        if (lapAdvanced && recorder_.recordingActive()) {
            recorder_.resetLapVariables();
        }
        if (endAfterLap) {
            // processFrame has moved the core on to the new lap, so the one it closed is one
            // lower: 6 now means 5 was closed.
            const std::int64_t closed = core_.state().lap.currentLapNumber - 1;
            telemetry::writeLine(log_, "[PMR SessionEnd] Processed lap transition before stopping. Lap " +
                                           std::to_string(closed) +
                                           " should have been saved via _processRealTimeTelemetryCore.");
            snapshotClosedLap(frame, closed);
            stopHere();
            // Taken again after the stop, because autoStart stored its answer while the recording
            // was still running.
            hold_ = startHold(frame, d, paused);
        }
    } catch (...) {
        reportHandlerError(*reporter_, "projectMotorRacing");
    }
}

// Gives the first reason that applies, so the order decides what is reported when several do. The
// value none has two meanings, a start is possible or a recording already runs, which is why
// autoStart also asks the recorder.
AutoStartHold PmrLiveRules::startHold(const telemetry::TelemetryFrame& frame, double distance, bool paused) {
    if (!autoRecord_()) {
        return AutoStartHold::autoRecordOff;
    }
    if (recorder_.recordingActive()) {
        return AutoStartHold::none;
    }
    if (!extras_.autoRecordArmed) {
        return AutoStartHold::sessionFinished;
    }
    if (paused) {
        return AutoStartHold::paused;
    }
    if (!adapter_.isWarmedUp()) {
        return AutoStartHold::warmingUp;
    }
    if (!frame.isRaceOn) {
        return AutoStartHold::raceNotOn;
    }
    // Written as negated comparisons so that a NaN speed or distance counts as not moving. Exactly
    // 3 mph is still too slow.
    if (!(frame.speed > kStartSpeedMph) || !(distance > 0.0)) {
        return AutoStartHold::notMoving;
    }
    const bool held = heldUntil_ && now_() < *heldUntil_;
    if (held || recorder_.isAutoRecordSuppressed()) {
        return AutoStartHold::heldAfterStop;
    }
    return AutoStartHold::none;
}

void PmrLiveRules::autoStart(const telemetry::TelemetryFrame& frame,
                             const std::optional<telemetry::PmrSessionData>& data, double distance,
                             bool paused, std::int64_t lap) {
    hold_ = startHold(frame, distance, paused);
    if (hold_ != AutoStartHold::none || recorder_.recordingActive()) {
        return;
    }
    // Only the recorder raises recordingActive, once its session is set up;
    // a refused start leaves the placeholder session as it was.
    recorder_.startRecording(lap);
    if (!recorder_.recordingActive()) {
        return;
    }
    recorder_.updateCurrentSessionGame(frame.gameId);
    if (data) {
        const auto type = sessionTypeForPmr(data->sessionType);
        const auto current = recorder_.currentSessionType();
        // A type that is already more specific than practice is kept, so a later packet cannot
        // turn a race into something else.
        if (type && (!current || *current == model::SessionType::practice)) {
            recorder_.updateCurrentSessionType(*type);
        }
    }
}

void PmrLiveRules::followSessionType(const std::optional<telemetry::PmrSessionData>& data) {
    if (!data || !recorder_.recordingActive()) {
        return;
    }
    const auto type = sessionTypeForPmr(data->sessionType);
    const auto current = recorder_.currentSessionType();
    // A session begun before the game said what it is starts as practice.
    if (type && (!current || *current == model::SessionType::practice) && current != type) {
        recorder_.updateCurrentSessionType(*type);
    }
}

// Keeps a lap that is complete but not yet recorded, so that stopping during the pause can still
// save it. It needs three pending sectors, a lap time and stored packets, and runs on each paused
// frame until the recorder has the lap.
void PmrLiveRules::snapshotPausedLap(const telemetry::TelemetryFrame& frame) {
    const auto pending = adapter_.pendingCompletedLapSectors();
    const double t = adapter_.lastCompletedLapTime();
    // No + 1 here: the lap wanted is the last completed one, not the one being driven.
    const std::int64_t lap = frame.lapNumber;
    if (pending.size() < 3 || !(t > 0.0) || recorder_.lapRecorded(lap) || recorder_.lapPacketCount() == 0) {
        return;
    }
    const auto& state = core_.state();
    StopLapSnapshot snapshot;
    snapshot.lapNumber = lap;
    snapshot.lapTime = t;
    snapshot.sectors = {pending[0], pending[1], pending[2]};
    snapshot.telemetry = state.lap.lapTelemetry;
    snapshot.telemetry.lapTime = t;
    snapshot.telemetry.lapNumber = lap;
    snapshot.telemetry.sectors = pending;
    snapshot.distanceKm = state.lap.lapDistanceKm > 0.0 ? state.lap.lapDistanceKm : state.lap.trackLengthKm;
    recorder_.keepLapForStop(snapshot);
}

// Runs before the core processes the frame, so the core's lap state still describes the lap that
// is ending. The check for an undriven lap below depends on this.
void PmrLiveRules::startNewLap(const telemetry::TelemetryFrame& frame, std::int64_t lap) {
    // The splits reached become the previous lap's and the live delta starts at 0.
    core_.startF1Lap();
    recorder_.lapStarting({.game = frame.gameId,
                           .lapNumber = lap,
                           .trackOrdinal = frame.trackOrdinal,
                           .trackName = frame.trackName.value_or("")});
    // Best sectors without a third one (left by a session the game ended
    // early) are no reference for the first lap of this one.
    const auto& s = core_.state().sectors;
    // {31.2, 40.5, 0} is stale, while three zeros are merely empty and need no clearing.
    const auto stale = [](const std::array<double, 3>& v) {
        return (v[0] > 0.0 || v[1] > 0.0) && !(v[2] > 0.0);
    };
    if (core_.state().lap.currentLapNumber == 1 && (stale(s.sessionBestSectors) || stale(s.bestLapSectors))) {
        telemetry::writeLine(log_, "[PMR] Detected stale sector data on lap 1 - clearing. bestSectors=" +
                                       listText(s.sessionBestSectors) +
                                       ", bestLapSectors=" + listText(s.bestLapSectors));
        core_.clearBestSectors();
    }
    // A lap nobody drove here (the session joined on a later lap) is not
    // completed: no lap added, no sectors or delta held for it.
    if (core_.state().lap.lapTelemetry.distanceSamples.empty()) {
        core_.startLapWithoutCompleting(lap);
    }
}

// Saves the lap in hand when the game ends the session, then stops the recording. The lap time
// comes from the first source above 0: the adapter's completed lap, the frame's current lap, its
// last lap, the core's telemetry, and at last the live timer.
void PmrLiveRules::endSession(const telemetry::TelemetryFrame& frame) {
    if (!recorder_.recordingActive()) {
        return;
    }
    const auto& state = core_.state();
    double t = adapter_.lastCompletedLapTime();
    if (!(t > 0.0)) {
        if (frame.currentLap > 0.0) {
            t = frame.currentLap;
        } else if (frame.lastLap > 0.0) {
            t = frame.lastLap;
        } else if (state.lap.lapTelemetry.lapTime > 0.0) {
            t = state.lap.lapTelemetry.lapTime;
        } else {
            t = state.lap.liveLapTime;
        }
    }
    const auto pending = adapter_.pendingCompletedLapSectors();
    const bool hasPmrSectors = pending.size() >= 3 && anyPositive(firstThree(pending));
    std::int64_t snapshotLap = adapter_.lastCompletedLapNumber();
    if (snapshotLap < 1) {
        snapshotLap = frame.lapNumber + 1;
    }
    const auto record = recorder_.currentLapRecordNumber();
    // The lower number wins: if the adapter has no completed lap and the frame says 4, the
    // candidate is 5, but a record of 4 makes it 4. A record above the candidate is not applied
    // here; it blocks the save further down.
    if (record && *record > 0 && *record < snapshotLap) {
        snapshotLap = *record;
    }
    const std::size_t packets = recorder_.lapPacketCount();
    const bool lapInSessionLaps = recorder_.lapRecorded(snapshotLap);
    const auto flag = [](bool value) { return value ? "true" : "false"; };
    telemetry::writeLine(
        log_, "[PMR SessionEnd] lapTime=" + fixed(t) + ", hasPmrSectors=" + flag(hasPmrSectors) +
                  ", pmrSectors=" + listText(pending) + ", lapDataPackets=" + std::to_string(packets) +
                  ", snapshotLapNumber=" + std::to_string(snapshotLap) +
                  ", currentLap.lapNumber=" + std::to_string(record.value_or(0)) + ", frame.lapNumber=" +
                  std::to_string(frame.lapNumber) + ", lapInSessionLaps=" + flag(lapInSessionLaps) +
                  ", lastSavedLap=" + std::to_string(recorder_.lastRecordedLapNumber()));
    const bool alreadyPersisted = lapInSessionLaps || snapshotLap < 1;
    // The packets held are those of the lap being recorded: a lap completed
    // before it (one the recording began after, or one skipped at its end)
    // has none of them, and must not be saved with them.
    const bool packetsOfALaterLap = record && *record > snapshotLap;
    if (t > 0.0 && packets > 0 && !alreadyPersisted && !packetsOfALaterLap) {
        std::array<double, 3> sectors = state.delta.liveSectorTimes;
        const auto completed = firstThree(adapter_.consumeCompletedLapSectors());
        if (anyPositive(completed)) {
            sectors = completed;
        }
        // The third sector is what the lap time leaves: 95.0 s with sectors of 30.0 and 33.0 gives
        // 32.0. Without both earlier sectors it stays at 0.
        if (!(sectors[2] > 0.0) && sectors[0] > 0.0 && sectors[1] > 0.0) {
            sectors[2] = t - (sectors[0] + sectors[1]);
        }
        StopLapSnapshot snapshot;
        snapshot.telemetry = state.lap.lapTelemetry;
        if (frame.inPits || extras_.lapHadPitStop) {
            snapshot.telemetry.isPitLap = true;
            recorder_.markCurrentLapAsPitStop();
            extras_.nextLapOutLap = true;
        }
        double distance = state.lap.lapDistanceKm;
        // Without a lap distance, the last distance sample is the closest measure of what was
        // driven; the track length and the longest lap distance seen are substitutes for when
        // there is no sample either.
        if (!(distance > 0.0) && !snapshot.telemetry.distanceSamples.empty()) {
            distance = snapshot.telemetry.distanceSamples.back();
        }
        if (!(distance > 0.0)) {
            distance = state.lap.trackLengthKm > 0.0 ? state.lap.trackLengthKm : state.lap.maxLapDistanceKm;
        }
        snapshot.lapNumber = snapshotLap;
        snapshot.lapTime = t;
        snapshot.sectors = sectors;
        snapshot.telemetry.lapNumber = snapshotLap;
        snapshot.telemetry.lapTime = t;
        snapshot.distanceKm = distance;
        snapshot.renumberCurrentLap = true;
        recorder_.keepLapForStop(snapshot);
        telemetry::writeLine(log_, "[PMR SessionEnd] Snapshotted lap " + std::to_string(snapshotLap) +
                                       ": time=" + fixed(t) + ", sectors=" + listText(sectors) +
                                       ", distance=" + fixed(distance));
        // Raises the adapter's number to the lap just kept and does not lower one that is already
        // higher.
        if (adapter_.lastCompletedLapNumber() < snapshotLap) {
            adapter_.setLastCompletedLapNumber(snapshotLap);
        }
    } else {
        telemetry::writeLine(log_, "[PMR SessionEnd] Skipped snapshot (lapAlreadyPersisted=" +
                                       std::string(flag(alreadyPersisted)) + ", lapTime=" + fixed(t) +
                                       ", packets=" + std::to_string(packets) +
                                       ", frameLap=" + std::to_string(frame.lapNumber) + ")");
    }
    // Stops even when no lap was kept. It has to come after keepLapForStop, as the stop is what
    // uses the kept lap.
    stopHere();
}

void PmrLiveRules::snapshotClosedLap(const telemetry::TelemetryFrame& frame, std::int64_t lap) {
    // The recorder rolls a lap over with the next packet it stores, which a
    // stopped recording never gets: the lap the core just closed goes to the
    // stop instead, unless it was saved already.
    if (lap < 1 || recorder_.lapRecorded(lap) || recorder_.lapPacketCount() == 0) {
        return;
    }
    const auto& state = core_.state();
    StopLapSnapshot snapshot;
    // The core has already closed this lap, so its data is read from draftTelemetry and
    // finalLapSectors, whereas endSession reads lapTelemetry for a lap still open.
    snapshot.telemetry = state.lap.draftTelemetry;
    snapshot.lapNumber = lap;
    snapshot.lapTime =
        adapter_.lastCompletedLapTime() > 0.0 ? adapter_.lastCompletedLapTime() : frame.lastLap;
    snapshot.telemetry.lapTime = snapshot.lapTime;
    snapshot.sectors = state.sectors.finalLapSectors;
    if (snapshot.telemetry.isPitLap || extras_.lapHadPitStop || frame.inPits) {
        snapshot.telemetry.isPitLap = true;
        recorder_.markCurrentLapAsPitStop();
    }
    double distance =
        snapshot.telemetry.distanceSamples.empty() ? 0.0 : snapshot.telemetry.distanceSamples.back();
    if (!(distance > 0.0)) {
        distance = state.lap.trackLengthKm > 0.0 ? state.lap.trackLengthKm : state.lap.maxLapDistanceKm;
    }
    snapshot.distanceKm = distance;
    snapshot.renumberCurrentLap = true;
    recorder_.keepLapForStop(snapshot);
    telemetry::writeLine(log_, "[PMR SessionEnd] Snapshotted lap " + std::to_string(lap) + ": time=" +
                                   fixed(snapshot.lapTime) + ", sectors=" + listText(snapshot.sectors) +
                                   ", distance=" + fixed(distance));
}

// The time set here makes startHold answer heldAfterStop until kHoldAfterStop has passed, which
// keeps the next frames from starting a new recording straight away.
void PmrLiveRules::stopHere() {
    recorder_.stopRecording();
    heldUntil_ = now_() + kHoldAfterStop;
}

void PmrLiveRules::afterProcessing(const telemetry::TelemetryOverlaySnapshot& snapshot) {
    try {
        updateSectors(snapshot);
    } catch (...) {
        reportHandlerError(*reporter_, "projectMotorRacingSectors");
    }
}

// Works out the sector from three sources, the game's index, the sector times reported so far and
// the distance, then updates the live and displayed times. Moving from sector 3 to 1 means the lap
// is over, and the completed lap is shown instead.
void PmrLiveRules::updateSectors(const telemetry::TelemetryOverlaySnapshot& snapshot) {
    const auto g = firstThree(snapshot.gameSectorTimes);
    const auto reported = [&](std::size_t i) { return g[i] > kReportedSector; };
    const double d = snapshot.lapDistance;
    const std::int64_t e = snapshot.gameSectorIndex;
    const std::int64_t c = e + 1;
    const auto& state = core_.state();

    std::int64_t fromIndex = c >= 1 && c <= 3 ? c : 1;
    const std::int64_t fromTimes = reported(2) ? 3 : reported(1) ? 2 : 1;
    const auto b = pmrSectorBoundariesKm(state.lap);
    const bool known = b[2] > 0.0;
    const double lapLength =
        known ? b[2] : (state.lap.maxLapDistanceKm > 0.0 ? state.lap.maxLapDistanceKm : 0.0);
    const double fraction = d > 0.0 && lapLength > 0.0 ? std::clamp(d / lapLength, 0.0, kMaxFraction) : 0.0;
    std::int64_t fromDistance = 1;
    if (d > 0.0 && known) {
        // The slack lets a boundary count as reached 50 m early: with boundaries at 2, 4 and 6 km,
        // a distance of 1.96 becomes 2.01 and gives sector 2.
        const double m = d + kBoundarySlackKm;
        fromDistance = b[1] <= m ? 3 : (m >= b[0] ? 2 : 1);
    } else {
        fromDistance = fraction >= 0.66 ? 3 : (fraction >= 0.33 ? 2 : 1);
    }
    // At the line the game's index may still show the last sector.
    if (d <= kNearLineKm || fraction < kNearLineFraction) {
        fromIndex = 1;
    }
    // The furthest source wins, so one that lags behind cannot pull the car back: an index of 2
    // with a distance in sector 3 gives 3.
    const std::int64_t f = std::max({fromIndex, fromTimes, fromDistance});

    const bool indexAdvanced = e != extras_.lastSectorIndex && e >= 0 && e <= 2;
    // The old index is saved before it is overwritten, since the transitions below compare it with
    // the new one. An index outside 0 to 2 is stored as well but does not count as an advance.
    const std::int64_t h = extras_.lastSectorIndex;
    extras_.lastSectorIndex = e;
    // For f to be 1, neither the second nor the third time may still be reported, so a lap wraps
    // once the game has dropped those times, not merely when its index returns to 0.
    const bool lapWrapped = state.sectors.currentSectorNumber == 3 && f == 1;

    // Remembers the third sector while the car is in it, because the game's value may be gone once
    // the line is crossed. Without a reported time it is estimated from the running lap: 92.5 s
    // with 30.0 and 33.0 shown gives 29.5, which grows until the line.
    if (f == 3) {
        const auto& shown = state.sectors.displayedSectorTimes;
        if (reported(2)) {
            extras_.sector3Candidate = g[2];
        } else if (shown[0] > 0.0 && shown[1] > 0.0 && snapshot.currentLap > shown[0] + shown[1]) {
            const double rest = snapshot.currentLap - (shown[0] + shown[1]);
            if (rest > kReportedSector) {
                extras_.sector3Candidate = rest;
            }
        }
    }

    if (!lapWrapped) {
        double split1 = state.delta.sector1Split;
        double split2 = state.delta.sector2Split;
        if (reported(0)) {
            core_.setLiveSectorTime(0, g[0]);
            split1 = g[0];
        }
        if (reported(1) && f > 1) {
            core_.setLiveSectorTime(1, g[1]);
            // The second split counts from the start of the lap: sectors of 30.0 and 33.0 give
            // 63.0. A split with no new time keeps the core's value.
            split2 = g[0] + g[1];
        }
        if (reported(2) && f == 3) {
            core_.setLiveSectorTime(2, g[2]);
        }
        // Live times follow the game on each frame, but a displayed time changes when the index
        // leaves that sector, so the overlay shows finished sectors.
        if (indexAdvanced) {
            if (h == 0 && e == 1 && reported(0)) {
                core_.setDisplayedSectorTime(0, g[0]);
                split1 = g[0];
            } else if (h == 1 && e == 2 && reported(1)) {
                core_.setDisplayedSectorTime(1, g[1]);
            } else if (h == 2 && e == 0 && reported(2)) {
                core_.setDisplayedSectorTime(2, g[2]);
            }
        }
        // A sector whose time arrived after the index had moved on.
        if (e > 0 && reported(0) && state.sectors.displayedSectorTimes[0] == 0.0) {
            core_.setDisplayedSectorTime(0, g[0]);
            split1 = g[0];
            telemetry::writeLine(log_, "[PMR Recovery] S1 from frozen value: " + fixed(g[0]) + "s");
        }
        if (e == 2 && reported(1) && state.sectors.displayedSectorTimes[1] == 0.0) {
            core_.setDisplayedSectorTime(1, g[1]);
            telemetry::writeLine(log_, "[PMR Recovery] S2 from frozen value: " + fixed(g[1]) + "s");
        }
        core_.setSectorSplits(split1, split2);
        // Follows the game's index, not f. The distance can run ahead of the index near a
        // boundary, and f serves to find the end of the lap.
        if (indexAdvanced && c >= 1 && c <= 3) {
            core_.setCurrentSectorNumber(c);
        }
        return;
    }

    // The car crossed the line: the lap completion may have held this lap already.
    if (!state.sectors.sectorFreezeActive) {
        showCompletedLap();
    }
    resetLiveSectors();
}

// Falls back to the session's best sectors when the chosen lap has no sector time at all, as on
// the first lap.
std::array<double, 3> PmrLiveRules::referenceSectors() const {
    const auto& s = core_.state().sectors;
    const bool best = !referenceLap_ || referenceLap_() == model::ReferenceLapType::bestLap;
    const auto reference = best ? s.bestLapSectors : s.lastLapSectors;
    return anyPositive(reference) ? reference : s.sessionBestSectors;
}

void PmrLiveRules::showCompletedLap() {
    const auto& state = core_.state();
    auto shown = state.sectors.displayedSectorTimes;
    if (extras_.sector3Candidate > kReportedSector) {
        shown[2] = extras_.sector3Candidate;
    }
    // Both sets are copied before the core is asked to show the lap, so the values held with it
    // are the same ones its colours were judged against.
    const auto reference = referenceSectors();
    const auto best = state.sectors.sessionBestSectors;
    const auto colors = sectorColors(shown, reference, best);
    telemetry::writeLine(log_, "[PMR SectorDebug] freeze lap=" + std::to_string(state.lap.currentLapNumber) +
                                   " completed=" + listText(shown) + " ref=" + listText(reference) +
                                   " best=" + listText(best) + " colors=" + listText(colors));
    const std::uint64_t generation = core_.showCompletedSectors(shown, colors, std::nullopt);
    if (generation == LiveCore::kNoHold) {
        return; // the lap completion holds this lap already
    }
    core_.holdShownSectors(reference, best);
    // The generation names the hold this timer was started for, so that a late release is not
    // taken for the release of a newer hold.
    releaseTimer_->start(kSectorHold, [this, generation] { core_.releaseSectorHold(generation); });
}

// Must follow showCompletedLap, which still reads the third-sector candidate. Clearing it keeps
// the old lap's time from being shown for the next one. The displayed times are not touched here.
void PmrLiveRules::resetLiveSectors() {
    for (std::size_t i = 0; i < 3; ++i) {
        core_.setLiveSectorTime(i, 0.0);
    }
    core_.setSectorSplits(0.0, 0.0);
    extras_.sector3Candidate = 0.0;
    core_.setCurrentSectorNumber(1);
}

// Stores the adapter's serialized state in place of the raw datagram. Nothing is stored while
// paused, so a pause adds no packets to the lap.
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
    const auto pending = adapter_.pendingCompletedLapSectors();
    // With fewer than three pending sectors the live times stand in. The pending ones are read
    // without consuming them.
    auto sectors = pending.size() >= 3 ? firstThree(pending) : s.delta.liveSectorTimes;
    const double lapTime =
        adapter_.lastCompletedLapTime() > 0.0 ? adapter_.lastCompletedLapTime() : lap.lapTime;
    if (!(sectors[2] > 0.0) && lapTime > 0.0 && sectors[0] > 0.0 && sectors[1] > 0.0) {
        sectors[2] = lapTime - (sectors[0] + sectors[1]);
    }
    // Works on a copy that is returned with the result. Bests of {30.0, 0, 28.0} and a lap of
    // {30.2, 33.1, 27.9} give {30.0, 33.1, 27.9}: an empty best takes the new time, and a missing
    // sector changes nothing.
    auto best = s.sectors.sessionBestSectors;
    for (std::size_t i = 0; i < best.size(); ++i) {
        if (sectors[i] > 0.0 && (!(best[i] > 0.0) || best[i] > sectors[i])) {
            best[i] = sectors[i];
        }
    }

    // The reference: of the laps before this one, the best (an earlier lap
    // wins a tie) or the last; the first lap is its own reference.
    const auto& laps = s.lap.completedLaps.summaries();
    double reference = 0.0;
    const auto smallest = [](auto first, auto last) {
        double r = 0.0;
        for (auto it = first; it != last; ++it) {
            if (it->lapTime > 0.0 && (!(r > 0.0) || it->lapTime < r)) {
                r = it->lapTime;
            }
        }
        return r;
    };
    // The newest summary is the lap just completed, hence the - 1 and - 2 below. After laps of 90,
    // 92 and 91 s the best reference is 90 and the delta +1.0; the last-lap reference is 92 and
    // the delta -1.0.
    if (laps.size() < 2) {
        reference = smallest(laps.begin(), laps.end());
    } else if (!lap.useLastLapReference) {
        reference = smallest(laps.begin(), laps.end() - 1);
    } else {
        reference = (laps.end() - 2)->lapTime;
    }

    // While recording, the recorder marks the lap at its roll-over and moves
    // the pit flags on; without a recording they move on here, so that the
    // next lap's out-lap verdict stays right.
    const bool crossedInPits = lap.frame.inPits;
    const bool pitStopLap = extras_.lapHadPitStop || crossedInPits;
    // A lap that leaves the pits and returns to them counts as a pit lap, not as an out lap. The
    // verdict is taken before the flags move on below.
    const bool outLap = extras_.nextLapOutLap && !pitStopLap;
    if (!recorder_.recordingActive()) {
        if (crossedInPits) {
            extras_.nextLapOutLap = true;
        }
        // A lap without a stop uses up the out-lap mark. After a stop the mark stays up, so the
        // following lap is the out lap.
        if (outLap || (!extras_.lapHadPitStop && !crossedInPits)) {
            extras_.nextLapOutLap = false;
        }
        extras_.lapHadPitStop = false;
    }
    GameLapCompletion completion;
    completion.result = {.finalSectors = sectors,
                         .bestSectors = best,
                         .isOutLap = outLap,
                         .delta = lapTime > 0.0 && reference > 0.0 ? lapTime - reference : 0.0};
    completion.showsSectors = true;
    completion.bestLapNeedsEverySector = true;
    completion.keepsLiveSectors = true;
    return completion;
}

} // namespace halvex::live
