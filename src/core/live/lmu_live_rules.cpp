/*
 * Feeds one game's frames to the core and turns its scoring data into sector times, a session kind
 * and recording starts. A polled packet is compared with the stored counters in isRepeat, stored
 * by acceptCounters, then given to polledPacketAccepted and, where a start is possible, to
 * polledAutoRecord. These steps share `extras_`, the values kept from earlier packets, and
 * `hold_`, the reason no recording starts. The session kind comes from the number acceptCounters
 * stored, so that call has to come before polledPacketAccepted for the kind to match the packet.
 */
#include "live/lmu_live_rules.h"

#include "live/live_core.h"
#include "model/required.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace halvex::live {

namespace {

// The comparison in liveDelta is strict, so a delta of exactly 600 or -600 s already counts as
// none.
constexpr double kNoGameDelta = 600.0;
// How far the game's lap time may be from the recorder's before the
// recorder's wins (s), and below which the recorder's lap has not really begun.
constexpr double kLapTimeAgreement = 10.0;
constexpr double kLapJustBegun = 0.1;
// The movement test's steps: lap and race time in s, lap distance in km (0.5 m).
constexpr double kStillTime = 0.005;
constexpr double kStillDistanceKm = 0.0005;
// A start needs more than walking pace (mph).
constexpr double kStartSpeed = 5.0;
// A lap start: within 200 m and 2 s of the line.
constexpr double kLapStartDistanceKm = 0.2;
constexpr double kLapStartTime = 2.0;
constexpr std::int64_t kCountdownPhase = 4;
// Each sector of a completed lap must be longer than this (s).
constexpr double kShortestSector = 0.5;

// No movement: within `step`, or a difference that is not a number.
bool still(double now, double before, double step) {
    // Two equal infinities also subtract to NaN and so count as still, while a finite value
    // against an infinite one counts as movement.
    const double d = std::abs(now - before);
    return std::isnan(d) || d <= step;
}

double finiteNonNegative(double value) {
    return std::isfinite(value) && value >= 0.0 ? value : 0.0;
}

} // namespace

std::optional<model::SessionType> lmuSessionKind(std::optional<std::int64_t> sessionNumber) {
    if (!sessionNumber) {
        return std::nullopt;
    }
    const std::int64_t n = *sessionNumber;
    if ((n >= 0 && n <= 4) || n == 9) {
        return model::SessionType::practice;
    }
    if (n >= 5 && n <= 8) {
        return model::SessionType::qualy;
    }
    if (n >= 10 && n <= 13) {
        return model::SessionType::race;
    }
    // Negative numbers and those from 14 up end here, and applySessionKind then leaves the
    // recording's type alone.
    return std::nullopt;
}

LmuLiveRules::LmuLiveRules(LiveCoreAccess& core, RecorderAccess& recorder,
                           std::shared_ptr<model::CrashReporter> reporter)
    : core_(core)
    , recorder_(recorder)
    , reporter_(model::required(std::move(reporter), "LmuLiveRules", "a crash reporter")) {}

void LmuLiveRules::processTelemetry(const telemetry::TelemetryFrame& frame,
                                    telemetry::Datagram /*datagram*/) {
    try {
        // A lap distance that is present but not finite drops the frame; the distance travelled
        // replaces a missing value, not a bad one.
        double d = frame.lapDistance ? *frame.lapDistance : frame.distanceTraveled;
        if (!std::isfinite(d)) {
            return;
        }
        d = std::max(d, 0.0);
        // A checkpoint later than the race time gives 0 here, which counts as a lap just begun and
        // lets the game's time through.
        const double own = finiteNonNegative(frame.currentRaceTime - recorder_.lapCheckpoint());
        double lapTime = own;
        const double game = frame.currentLap;
        // With 45 s of its own, the recorder yields to a game time of 50 s but not to one of 62 s,
        // which is 17 s away. At 0.05 s any finite, non-negative game time wins, because there is
        // nothing yet to compare it with.
        if (std::isfinite(game) && game >= 0.0 &&
            (own <= kLapJustBegun || std::abs(game - own) <= kLapTimeAgreement)) {
            lapTime = game;
        }
        // The frame is const, so the chosen lap time goes into a copy. The copy's lapNumber stays
        // as sent; the number raised by one travels as a separate argument, so 0 is passed on as
        // lap 1.
        telemetry::TelemetryFrame adjusted = frame;
        adjusted.currentLap = lapTime;
        core_.processFrame(adjusted, frame.lapNumber + 1, d);
    } catch (...) {
        reportHandlerError(*reporter_, "lmu");
    }
}

double LmuLiveRules::bestLapTime(const LiveCore& core) const {
    return core.state().lap.completedLaps.smallestPositiveLapTime();
}

std::optional<double> LmuLiveRules::liveDelta(const LiveCore& core, const telemetry::TelemetryFrame& frame,
                                              bool useLastLapReference, double lapDistanceKm,
                                              double lapTime) {
    // The game's delta refers to its best lap, so it cannot answer when the last lap is the
    // reference.
    if (!useLastLapReference && std::isfinite(frame.deltaBest) && std::abs(frame.deltaBest) < kNoGameDelta) {
        return frame.deltaBest;
    }
    return core.calculatePmrDelta(useLastLapReference, lapDistanceKm, lapTime);
}

// An empty optional equals no number, so the first packet after construction or forgetCounters is
// not a repeat. A packet in which just one counter moved is new too.
bool LmuLiveRules::isRepeat(const telemetry::Hxlmu1ExtendedView& view) const {
    return view.hasExtended() && extras_.lastTelemetryVersionEnd == view.telemetryVersionEnd() &&
           extras_.lastScoringVersionEnd == view.scoringVersionEnd();
}

void LmuLiveRules::acceptCounters(const telemetry::Hxlmu1ExtendedView& view) {
    if (!view.hasExtended()) {
        return;
    }
    extras_.lastTelemetryVersionEnd = view.telemetryVersionEnd();
    extras_.lastScoringVersionEnd = view.scoringVersionEnd();
    extras_.sessionNumber = view.scoringInfoSession();
}

// Dropping the session number as well keeps applySessionKind from using the old session until
// another extended packet is accepted. The sector and movement fields stay.
void LmuLiveRules::forgetCounters() {
    extras_.lastTelemetryVersionEnd.reset();
    extras_.lastScoringVersionEnd.reset();
    extras_.sessionNumber.reset();
}

void LmuLiveRules::polledPacketAccepted(const telemetry::TelemetryFrame& /*frame*/,
                                        telemetry::Datagram packet) {
    // The loop makes the start check next unless a recording runs, the
    // recorder holds starts back or the setting is off; until it does, that
    // is what holds the start back.
    if (recorder_.recordingActive()) {
        hold_ = AutoStartHold::none;
    } else {
        hold_ =
            recorder_.isAutoRecordSuppressed() ? AutoStartHold::heldAfterStop : AutoStartHold::autoRecordOff;
    }
    const telemetry::Hxlmu1ExtendedView view(packet);
    if (view.hasExtended()) {
        updateSectors(view);
    }
    applySessionKind();
}

void LmuLiveRules::applySessionKind() {
    const auto kind = lmuSessionKind(extras_.sessionNumber);
    if (!kind || !recorder_.recordingActive()) {
        return;
    }
    // Only a session still taken for practice is upgraded: one the user or
    // the game already marked qualifying or race keeps its type.
    const auto current = recorder_.currentSessionType();
    // A missing type is treated like practice. Session number 10 turns a practice recording into a
    // race, and a later 5 does not turn it back to qualifying.
    if ((!current || *current == model::SessionType::practice) && current != kind) {
        recorder_.updateCurrentSessionType(*kind);
    }
}

void LmuLiveRules::updateSectors(const telemetry::Hxlmu1ExtendedView& view) {
    if (!view.hasExtended()) {
        return;
    }
    auto& x = extras_;
    const bool frozen = core_.state().sectors.sectorFreezeActive;

    // The game counts its sectors 1, 2, then 0 for the last one.
    const std::int64_t raw = view.scoringVehSectorRaw();
    // An unknown raw value maps to 0 and leaves the core's sector number as it was.
    const std::int64_t sector = raw == 1 ? 1 : raw == 2 ? 2 : raw == 0 ? 3 : 0;
    if (sector != 0) {
        core_.setCurrentSectorNumber(sector);
    }

    // The current lap's times are cumulative: sector 2's includes sector 1.
    const double cur1 = view.scoringVehCurSector1();
    const double cur2 = view.scoringVehCurSector2();
    const double s1 = std::isfinite(cur1) && cur1 > 0.0 ? cur1 : 0.0;
    // Cumulative times of 31.2 and 65.0 s give 33.8 s for sector 2. Without a valid first time the
    // result is 0, since the cumulative value would otherwise pass for the sector's own.
    const double s2 = std::isfinite(cur2) && cur2 > 0.0 && s1 > 0.0 ? std::max(0.0, cur2 - s1) : 0.0;

    if (!frozen) {
        if (sector == 1 && s1 > 0.0) {
            core_.setLiveSectorTime(0, s1);
        } else if (sector == 2 && s2 > 0.0) {
            core_.setLiveSectorTime(1, s2);
        }
    }

    // Only the steps 1 to 2 and 2 to 0 show a finished sector; a skipped sector shows nothing. The
    // first packet has no predecessor and just sets the baseline.
    if (x.lastSectorRaw && *x.lastSectorRaw != raw && !frozen) {
        if (*x.lastSectorRaw == 1 && raw == 2 && s1 > 0.0) {
            core_.setDisplayedSectorTime(0, s1);
        } else if (*x.lastSectorRaw == 2 && raw == 0 && s2 > 0.0) {
            core_.setDisplayedSectorTime(1, s2);
        }
    }

    const std::int64_t laps = view.scoringVehTotalLaps();
    // A count that falls or stays equal completes no lap. Cumulative times of 30, 65 and 100 s
    // become sectors of 30, 35 and 35 s; if one is too short or not finite, no triple is stored,
    // but the display is still cleared unless frozen.
    if (x.lastTotalLaps && *x.lastTotalLaps < laps) {
        const double lap = view.scoringVehLastLapTime();
        const double last1 = view.scoringVehLastSector1();
        const double last2 = view.scoringVehLastSector2();
        if (std::isfinite(lap) && std::isfinite(last1) && std::isfinite(last2) && last1 > kShortestSector &&
            last2 > last1 + kShortestSector && lap > last2 + kShortestSector) {
            const std::array<double, 3> sectors{last1, last2 - last1, lap - last2};
            recorder_.setFinalLapSectors(sectors);
            core_.setLastLapSectors(sectors);
        }
        if (!frozen) {
            core_.clearLiveAndDisplayedSectors();
        }
    }

    // Stored even while the display is frozen, so a sector change during the freeze is not shown
    // late.
    x.lastSectorRaw = raw;
    x.lastTotalLaps = laps;
}

// Does not test for a running recording itself; the caller must leave this check out while one
// runs.
void LmuLiveRules::polledAutoRecord(const telemetry::TelemetryFrame& frame, telemetry::Datagram packet) {
    auto& x = extras_;
    const double t = frame.currentLap;
    const double r = frame.currentRaceTime;
    const double d = finiteNonNegative(frame.lapDistance ? *frame.lapDistance : frame.distanceTraveled);

    // All three values must stand still to count as unchanged. Each outcome resets the other run,
    // so both counts are of consecutive checks, and the first check counts as movement.
    if (x.prevCurrentLapTime && x.prevRaceTime && x.prevLapDistanceKm &&
        still(t, *x.prevCurrentLapTime, kStillTime) && still(r, *x.prevRaceTime, kStillTime) &&
        still(d, *x.prevLapDistanceKm, kStillDistanceKm)) {
        ++x.unchangedPolls;
        x.changingPolls = 0;
    } else {
        x.unchangedPolls = 0;
        ++x.changingPolls;
    }
    x.prevCurrentLapTime = t;
    x.prevRaceTime = r;
    x.prevLapDistanceKm = d;

    const bool frozen = x.unchangedPolls >= kFrozenAfterUnchangedChecks;
    const telemetry::Hxlmu1ExtendedView view(packet);
    const bool inGarage = view.scoringVehInGarageStall();
    // True for a single check per exit, as the stored state is replaced at once. That state begins
    // as true, so a first check outside the stall counts as an exit.
    const bool leftGarage = x.wasInGarageStall && !inGarage;
    x.wasInGarageStall = inGarage;
    const bool countdown = view.scoringInfoGamePhase() == kCountdownPhase;

    const bool lapStart = d <= kLapStartDistanceKm && std::isfinite(t) && t <= kLapStartTime;
    // The countdown and the garage exit start from wherever the car is.
    const bool anywhere = countdown || leftGarage;
    // The first matching reason wins. `anywhere` lifts the garage, pit and lap-start conditions,
    // but not the frozen or movement tests.
    if (frozen) {
        hold_ = AutoStartHold::paused;
    } else if (inGarage && !anywhere) {
        hold_ = AutoStartHold::notOnTrack;
    } else if (frame.inPits && !anywhere) {
        hold_ = AutoStartHold::inPitLane;
    } else if (!(frame.speed > kStartSpeed) || x.changingPolls < kMovingChecksBeforeStart) {
        hold_ = AutoStartHold::notMoving;
    } else if (!anywhere && !lapStart) {
        hold_ = AutoStartHold::waitingForLap;
    } else {
        hold_ = AutoStartHold::none;
    }
    if (hold_ != AutoStartHold::none) {
        return;
    }

    std::int64_t lapNumber = frame.lapNumber + 1;
    // The scoring data's count of completed laps takes precedence: 4 completed laps start the
    // recording at lap 5.
    if (view.hasExtended() && view.scoringVehTotalLaps() >= 0) {
        lapNumber = std::max<std::int64_t>(1, view.scoringVehTotalLaps() + 1);
    }
    recorder_.startRecording(lapNumber);
    recorder_.updateCurrentSessionGame(frame.gameId);
}

} // namespace halvex::live
