/*
 * Feeds each telemetry frame into the shared live state that the other live routines read. A frame
 * passes through in a fixed order: track and sector ends, lap completion, inputs and tyres, the
 * sample series, and then the lap distance with the delta, sectors and engine check that depend on
 * it. Game-specific decisions are delegated to the rules object chosen by the frame's game id,
 * which can also end a frame early. Exceptions from a frame or from the damage analysis are
 * reported and do not reach the caller. The remaining methods reset or set parts of the same state
 * between frames.
 */
#include "live/live_core.h"

#include "catalog/forza_car_catalog.h"
#include "live/live_race_plan.h"
#include "model/required.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace halvex::live {

using model::GameId;
using telemetry::TelemetryFrame;

namespace {

// Throttle level (0..100) from which a frame counts as full throttle for the
// damage monitor, whose baseline is built from full-throttle pulls.
constexpr double kFullThrottle = 98.0;
// Together with the throttle level, these limits keep braking and slow driving out of the damage
// samples.
constexpr double kDamageMaxBrake = 5.0;
constexpr double kDamageMinSpeedMph = 40.0;
// A distance sample every 5 m; the slack keeps a step of exactly 5 m from
// being lost to rounding of the km values.
constexpr double kDistanceSampleStepKm = 0.005;
constexpr double kDistanceSlackKm = 1e-9;
// Positions up to 10 m past the line are not recorded.
constexpr double kMinSampleDistanceKm = 0.01;

// A non-finite value from the game leaves the live value as it was.
void takeFinite(double& field, double value) {
    if (std::isfinite(value)) {
        field = value;
    }
}

// Accepts only text that is a whole number from start to end: "4" gives 4, while "N", "R", "4x"
// and empty text give nullopt.
std::optional<std::int64_t> gearNumber(const std::string& gear) {
    std::int64_t value = 0;
    const char* end = gear.data() + gear.size();
    const auto [ptr, ec] = std::from_chars(gear.data(), end, value);
    if (gear.empty() || ec != std::errc{} || ptr != end) {
        return std::nullopt;
    }
    return value;
}

// Mean absolute combined slip of the tyres that sent a finite value.
double meanAbsoluteSlip(const TelemetryFrame& frame) {
    double sum = 0.0;
    int count = 0;
    for (const double slip : {frame.tireCombinedSlipFrontLeft, frame.tireCombinedSlipFrontRight,
                              frame.tireCombinedSlipRearLeft, frame.tireCombinedSlipRearRight}) {
        if (std::isfinite(slip)) {
            sum += std::abs(slip);
            ++count;
        }
    }
    return count == 0 ? 0.0 : sum / count;
}

// Lets the frame's sector ends overwrite the stored ones only when they are usable; an absent,
// zero or non-finite value gives nullopt.
std::optional<double> positiveFinite(std::optional<double> value) {
    if (value && std::isfinite(*value) && *value > 0.0) {
        return value;
    }
    return std::nullopt;
}

} // namespace

// The services checked here are mandatory. The engine damage monitor, carName and carNamesRevision
// may be missing and are tested before each use.
LiveCore::LiveCore(LiveCoreServices services)
    : services_(std::move(services)) {
    services_.crashReporter =
        model::required(std::move(services_.crashReporter), "LiveCore", "a crash reporter");
    services_.sectorRules = model::required(std::move(services_.sectorRules), "LiveCore", "the sector rules");
    services_.lapTimers = &model::required(services_.lapTimers, "LiveCore", "the lap timers");
    services_.strategy = &model::required(services_.strategy, "LiveCore", "a strategy planner");
}

void LiveCore::processRealTimeTelemetryCore(const TelemetryFrame& frame, std::int64_t lapNumber,
                                            double distanceKm, const LiveFrameContext& context) {
    // Runs the sample left by an earlier frame, and does so before the distance check, so it is
    // analysed even when this frame is dropped.
    runPendingEngineDamageSample();
    if (!std::isfinite(distanceKm)) {
        return;
    }
    try {
        processFrame(frame, lapNumber, distanceKm, context);
    } catch (...) {
        // A throw ends the frame where it happened. Whatever was written to the state before it
        // stays, and the next frame is processed as usual.
        report(std::current_exception(), "processRealTimeTelemetryCore");
    }
}

void LiveCore::processFrame(const TelemetryFrame& frame, std::int64_t lapNumber, double distanceKm,
                            const LiveFrameContext& context) {
    auto& in = state_.inputs;
    auto& lap = state_.lap;
    GameRules& rules = rules_.rulesFor(frame.gameId);
    rules.beforeFrame(frame, distanceKm);

    lap.lastDistanceKm = distanceKm;

    // The first name stays, but only once it belongs to a track: a frame
    // that knows no track yet (F1 25 before its session packet) must not fix
    // the name to the table's unknown one.
    if (in.liveTrackName.empty() || (in.liveTrackOrdinal < 0 && frame.trackOrdinal >= 0)) {
        // The ordinal has to be stored first, because both the name lookup and the length lookup
        // below use it.
        in.liveTrackOrdinal = frame.trackOrdinal;
        in.liveTrackName = frame.trackName
                               ? *frame.trackName
                               : services_.tracks.nameOf(in.liveTrackOrdinal, context.sessionGame);
    }
    lap.trackLengthKm = frame.trackDistanceKm && std::isfinite(*frame.trackDistanceKm)
                            ? *frame.trackDistanceKm
                            : services_.tracks.distanceOf(in.liveTrackOrdinal, context.sessionGame);

    if (const auto d = positiveFinite(frame.sector1Distance)) {
        lap.sector1EndDistance = d;
    }
    if (const auto d = positiveFinite(frame.sector2Distance)) {
        lap.sector2EndDistance = d;
    }
    if (const auto d = positiveFinite(frame.sector3Distance)) {
        lap.sector3EndDistance = d;
    } else if (lap.trackLengthKm > 0.0) {
        // Without an end for sector 3 in the frame, the lap ends where the track does. This
        // replaces an end taken from an earlier frame.
        lap.sector3EndDistance = lap.trackLengthKm;
    }

    // Set before the completion below, while currentLapNumber may still hold the previous lap.
    // resolveLapDistance later compares the two numbers to tell whether a jump happened within a
    // lap.
    lap.lapTelemetry.lapNumber = lapNumber;

    // Such frames refresh only the inputs and a few lap fields; they complete no lap and add no
    // samples.
    if (rules.onlyInputs(context)) {
        keepInputsOnly(frame, distanceKm);
        return;
    }

    // Comes before any of this frame's values are taken, so the lap is completed with the live
    // values and series as the previous frame left them.
    if (lap.currentLapNumber != lapNumber) {
        completeLap(frame, lapNumber, context);
    }

    // An upshift records the rpm of the frame before it, the last one in the
    // lower gear.
    const auto gear = gearNumber(frame.gear);
    // Must stay above takeInputs and takeGear, which overwrite the rpm and the gear compared here.
    // As neutral does not change lastNumericGear, 3, N, 4 records one upshift on reaching 4, and
    // 4, N, 3 records none.
    if (frame.gear != "N" && gear && *gear > in.lastNumericGear) {
        lap.lapTelemetry.shiftRpmSamples.push_back(in.liveRpm);
    }
    takeCarName(frame);
    takeInputs(frame);
    takeGear(frame.gear);

    takeFinite(in.liveFuel, frame.fuel);
    // Compared after takeInputs, so that the peak and its rpm are taken together; an equal power
    // keeps the earlier rpm.
    if (in.livePower > in.peakPower) {
        in.peakPower = in.livePower;
        in.rpmAtPeakPower = in.liveRpm;
    }
    if (in.liveTorque > in.peakTorque) {
        in.peakTorque = in.liveTorque;
        in.rpmAtPeakTorque = in.liveRpm;
    }

    in.liveRacePosition = frame.racePosition;
    captureRacePosition(frame.racePosition);
    rules.afterPosition(frame);

    // Unlike the inputs, an unusable lap timer becomes 0 and does not keep its last value.
    lap.liveLapTime = std::isfinite(frame.currentLap) && frame.currentLap >= 0.0 ? frame.currentLap : 0.0;
    const double best = rules.bestLapTime(*this);
    lap.liveBestLapTime = std::isfinite(best) ? best : 0.0;

    takeFinite(in.liveTireWearFrontLeft, frame.tireWearFrontLeft);
    takeFinite(in.liveTireWearFrontRight, frame.tireWearFrontRight);
    takeFinite(in.liveTireWearRearLeft, frame.tireWearRearLeft);
    takeFinite(in.liveTireWearRearRight, frame.tireWearRearRight);
    takeFinite(in.liveTireTempFrontLeft, frame.tireTempFrontLeft);
    takeFinite(in.liveTireTempFrontRight, frame.tireTempFrontRight);
    takeFinite(in.liveTireTempRearLeft, frame.tireTempRearLeft);
    takeFinite(in.liveTireTempRearRight, frame.tireTempRearRight);

    // The series copy the live values, not the frame's own, so all the updates above have to come
    // first. A value the game sent as NaN is then recorded as the last good one.
    appendFrameToSeries(frame, lapNumber, distanceKm);
    recordLapTelemetrySample(frame);
    detectTireChange(state_.strategy, in.liveTireWearFrontLeft, lap.currentLapNumber, context);

    // Depending on the rules, this can move the lap start, so it is called once per frame and the
    // result is passed on.
    const double lapDistance = rules.lapDistance(*this, frame, context);
    // A discarded frame has already updated the inputs and the per-frame series. Only the
    // distance, delta, sectors and damage sample are skipped.
    if (rules.discardFrame(frame, lapDistance, distanceKm)) {
        return;
    }

    lap.lapDistanceKm = lapDistance;
    // The longest distance serves resolveLapDistance as the lap length when the track length is
    // unknown.
    if (std::isfinite(lapDistance) && lapDistance > lap.maxLapDistanceKm) {
        lap.maxLapDistanceKm = lapDistance;
    }
    appendDistanceSample(lapDistance, rules);

    // Set on a frame with both distance and timer at exactly 0, and not cleared again in this
    // method.
    if (!lap.theoreticalBestFromLaps && lapDistance == 0.0 && lap.liveLapTime == 0.0) {
        lap.theoreticalBestFromLaps = true;
    }

    updateLiveDelta(frame, rules, lapDistance, context);
    updateLiveSectors(lapDistance);
    sampleEngineDamage(frame);
}

// Writes the lap fields straight from the frame, since the live lap times are not updated on this
// path. Tyre wear and temperatures are left alone, as are the peak power and torque.
void LiveCore::keepInputsOnly(const TelemetryFrame& frame, double distanceKm) {
    auto& in = state_.inputs;
    auto& lap = state_.lap.lapTelemetry;
    takeFinite(lap.lapTime, frame.currentLap);
    takeFinite(lap.lastLapTime, frame.lastLap);
    takeFinite(lap.raceTime, frame.currentRaceTime);
    lap.racePosition = frame.racePosition;
    lap.distanceTraveled = distanceKm;

    in.liveRacePosition = frame.racePosition;
    takeFinite(in.liveFuel, frame.fuel);
    takeInputs(frame);
    takeGear(frame.gear);
    takeCarName(frame);
}

void LiveCore::takeInputs(const TelemetryFrame& frame) {
    auto& in = state_.inputs;
    takeFinite(in.liveRpm, frame.rpm);
    takeFinite(in.liveThrottle, frame.accel);
    takeFinite(in.liveBrake, frame.brake);
    takeFinite(in.liveSpeed, frame.speed);
    takeFinite(in.livePower, frame.power);
    takeFinite(in.liveTorque, frame.torque);
    // Uses the live speed, so a non-finite speed in the frame cannot disturb the maximum.
    if (in.liveSpeed > in.topSpeed) {
        in.topSpeed = in.liveSpeed;
    }
}

void LiveCore::takeGear(const std::string& gear) {
    auto& in = state_.inputs;
    // The text is stored as it is for every gear, while lastNumericGear keeps its value through
    // neutral, reverse and unreadable text. The upshift test in processFrame relies on that.
    in.liveGearText = gear;
    if (gear != "N" && gear != "R") {
        if (const auto g = gearNumber(gear)) {
            in.lastNumericGear = *g;
        }
    }
}

// Three sources in order: a non-empty name in the frame, the lookup service, and a generic name
// made from the car number.
void LiveCore::takeCarName(const TelemetryFrame& frame) {
    auto& in = state_.inputs;
    if (frame.carName && !frame.carName->empty()) {
        in.liveCarName = *frame.carName;
    } else if (services_.carName) {
        const std::uint64_t revision = services_.carNamesRevision ? services_.carNamesRevision() : 0;
        // A name that is present here must be empty, because the first branch took the others. An
        // absent and an empty name are kept apart since the lookup receives that value.
        const bool reportedEmpty = frame.carName.has_value();
        auto& kept = lookedUpCarName_;
        // The lookup is repeated only when one of its inputs or the revision of the names changes,
        // not on every frame. Without a revision source the revision stays 0, and the name is kept
        // until the car, the game or the kind of empty name changes.
        if (!kept || kept->game != frame.gameId || kept->carOrdinal != frame.carOrdinal ||
            kept->reportedEmpty != reportedEmpty || kept->revision != revision) {
            kept = LookedUpCarName{.game = frame.gameId,
                                   .carOrdinal = frame.carOrdinal,
                                   .reportedEmpty = reportedEmpty,
                                   .revision = revision,
                                   .name = services_.carName(frame.carOrdinal, frame.carName, frame.gameId)};
        }
        in.liveCarName = kept->name;
    } else {
        in.liveCarName = catalog::unknownNumberName(frame.carOrdinal);
    }
}

// Adds exactly one value to each of these series, so equal indexes mean the same frame. The
// distance and time samples are thinned out separately and do not share those indexes.
void LiveCore::appendFrameToSeries(const TelemetryFrame& frame, std::int64_t lapNumber, double distanceKm) {
    const auto& in = state_.inputs;
    const auto& progress = state_.lap;
    auto& lap = state_.lap.lapTelemetry;
    lap.isInvalid = frame.currentLapInvalid;
    lap.speedSamples.push_back(in.liveSpeed);
    lap.fuelSamples.push_back(in.liveFuel);
    lap.distanceTraveled = distanceKm;
    lap.lapTime = progress.liveLapTime;
    lap.bestLapTime = progress.liveBestLapTime;
    lap.lastLapTime = progress.liveLastLapTime;
    takeFinite(lap.raceTime, frame.currentRaceTime);
    lap.lapNumber = lapNumber;
    lap.racePosition = in.liveRacePosition;
    lap.throttleSamples.push_back(in.liveThrottle);
    lap.brakeSamples.push_back(in.liveBrake);
    lap.tireWearFLSamples.push_back(in.liveTireWearFrontLeft);
    lap.tireWearFRSamples.push_back(in.liveTireWearFrontRight);
    lap.tireWearRLSamples.push_back(in.liveTireWearRearLeft);
    lap.tireWearRRSamples.push_back(in.liveTireWearRearRight);
    lap.gripSamples.push_back(meanAbsoluteSlip(frame));
}

void LiveCore::appendDistanceSample(double lapDistance, const GameRules& rules) {
    auto& lap = state_.lap;
    // The negated comparison also turns away a NaN distance.
    if (!(lapDistance > kMinSampleDistanceKm) || !rules.keepsDistanceSamples()) {
        return;
    }
    auto& distances = lap.lapTelemetry.distanceSamples;
    // A lap's series never starts in its second half: a lap joined there
    // would give the delta a reference that misses its first half.
    if (distances.empty() && lap.trackLengthKm > 0.0 && lapDistance > lap.trackLengthKm / 2.0) {
        return;
    }
    // After a sample at 1.000 km, 1.004 is skipped and 1.005 is kept. A step backwards is never
    // added, so the distances keep rising, as the search in calculatePmrDelta needs.
    if (distances.empty() || lapDistance - distances.back() >= kDistanceSampleStepKm - kDistanceSlackKm) {
        distances.push_back(lapDistance);
        // Pushed together with the distance, so that each distance sample has its time at the same
        // index.
        lap.lapTelemetry.timeSamples.push_back(lap.liveLapTime);
    }
}

void LiveCore::updateLiveDelta(const TelemetryFrame& frame, GameRules& rules, double lapDistance,
                               const LiveFrameContext& context) {
    const auto& lap = state_.lap;
    auto& delta = state_.delta;
    if (lap.lastDistanceKm < 0.0 || !lap.lapStarted) {
        return;
    }
    // Lap 1 shows no delta, whichever reference is chosen.
    if (lap.currentLapNumber == 1) {
        delta.liveDelta = 0.0;
        return;
    }
    const bool useLastLap = context.referenceLap == model::ReferenceLapType::lastLap;
    const auto value = rules.liveDelta(*this, frame, useLastLap, lapDistance, lap.liveLapTime);
    // When the rules have no value, the last delta stays on display and does not drop to 0.
    if (value && std::isfinite(*value)) {
        delta.liveDelta = *value;
    }
}

void LiveCore::updateLiveSectors(double lapDistance) {
    auto& d = state_.delta;
    // Nothing is written before the first split is known, so the times already shown stay.
    if (!(lapDistance > 0.0) || !(d.sector1Split > 0.0)) {
        return;
    }
    d.liveSectorTimes[0] = d.sector1Split;
    if (d.sector2Split > 0.0) {
        // The splits count from the start of the lap: 30 and 65 s give a second sector of 35 s.
        d.liveSectorTimes[1] = d.sector2Split - d.sector1Split;
    } else {
        // The running sector 2.
        d.liveSectorTimes[1] = std::max(0.0, state_.lap.liveLapTime - d.sector1Split);
    }
}

void LiveCore::sampleEngineDamage(const TelemetryFrame& frame) {
    auto* monitor = services_.engineDamage;
    const auto& in = state_.inputs;
    if (monitor == nullptr || monitor->damaged()) {
        return;
    }
    // Tests the frame's own power and torque because the live values may be left over from an
    // earlier frame when the game sends NaN.
    if (in.liveBrake < kDamageMaxBrake && in.liveSpeed > kDamageMinSpeedMph &&
        in.liveThrottle >= kFullThrottle && std::isfinite(frame.power) && std::isfinite(frame.torque)) {
        // Only stored here; the analysis runs at the start of the next call, and a newer sample
        // would replace one still waiting.
        pendingEngineSample_ = EngineSample{frame.power, frame.torque, in.liveRpm};
    }
}

void LiveCore::runPendingEngineDamageSample() {
    if (!pendingEngineSample_) {
        return;
    }
    const EngineSample sample = *pendingEngineSample_;
    // Cleared before the analysis, so a sample that makes it throw is reported once and not tried
    // again.
    pendingEngineSample_.reset();
    if (services_.engineDamage == nullptr) {
        return;
    }
    try {
        services_.engineDamage->analyzeDamage(sample.power, sample.torque, sample.rpm);
    } catch (...) {
        report(std::current_exception(), "analyzeDamage");
    }
}

void LiveCore::captureRacePosition(std::int64_t position) {
    auto& in = state_.inputs;
    // Positions below 1 are not places in the race. The first valid one becomes the start position
    // and later ones change only the last position.
    if (position < 1) {
        return;
    }
    in.lastRacePosition = position;
    if (!in.startRacePosition) {
        in.startRacePosition = position;
    }
}

void LiveCore::setLivePower(double power) {
    // Does not touch the peak. The next frame overwrites this power if it carries a finite one;
    // otherwise this value takes part in the peak comparison.
    takeFinite(state_.inputs.livePower, power);
}

void LiveCore::resetTrackForNewGame() {
    // The empty name makes the next processed frame take its track name and ordinal again; the
    // ordinal of -1 marks the track as unknown until then.
    state_.inputs.liveTrackName.clear();
    state_.inputs.liveTrackOrdinal = -1;
    state_.lap.trackLengthKm = 0.0;
    state_.inputs.topSpeed = 0.0;
}

void LiveCore::clearLapSeriesForSessionReset() {
    auto& lap = state_.lap;
    lap.completedLaps.clear();
    lap.averageLapTime = 0.0;
    // Replaces the whole record, so the samples, the lap number and the lap times go together.
    lap.lapTelemetry = model::LapTelemetry{};
    lap.lapTelemetrySamples.clear();
}

void LiveCore::clearSectorsAndDeltaForSessionReset() {
    auto& d = state_.delta;
    d.liveSectorTimes = {0.0, 0.0, 0.0};
    // The splits have to go along with the live sector times, or updateLiveSectors would fill
    // those in again from the old lap.
    d.sector1Split = 0.0;
    d.sector2Split = 0.0;
    d.previousSector1Split = 0.0;
    d.previousSector2Split = 0.0;
    d.liveDelta = 0.0;
    auto& sec = state_.sectors;
    sec.finalLapSectors = {0.0, 0.0, 0.0};
    sec.sessionBestSectors = {0.0, 0.0, 0.0};
    sec.liveBestSectors = {0.0, 0.0, 0.0};
    sec.displayedSectorTimes = {0.0, 0.0, 0.0};
    sec.lastLapSectors = {0.0, 0.0, 0.0};
    sec.bestLapSectors = {0.0, 0.0, 0.0};
    cancelHolds();
    auto& lap = state_.lap;
    lap.referenceBestLapTime = 0.0;
    lap.liveLapTime = 0.0;
    lap.liveLastLapTime = 0.0;
}

void LiveCore::setLapStarted(bool started) {
    state_.lap.lapStarted = started;
}

void LiveCore::setSectorSplits(double sector1Split, double sector2Split) {
    state_.delta.sector1Split = sector1Split;
    state_.delta.sector2Split = sector2Split;
}

void LiveCore::setLiveSectorTime(std::size_t index, double seconds) {
    // An index outside the three sectors is ignored.
    if (index < state_.delta.liveSectorTimes.size()) {
        state_.delta.liveSectorTimes[index] = seconds;
    }
}

void LiveCore::setDisplayedSectorTime(std::size_t index, double seconds) {
    if (index < state_.sectors.displayedSectorTimes.size()) {
        state_.sectors.displayedSectorTimes[index] = seconds;
    }
}

void LiveCore::clearLiveAndDisplayedSectors() {
    // The splits are kept, so with a first split above 0 the next updateLiveSectors fills the live
    // times again. The best and last-lap sectors are kept too.
    state_.delta.liveSectorTimes = {0.0, 0.0, 0.0};
    state_.sectors.displayedSectorTimes = {0.0, 0.0, 0.0};
}

void LiveCore::report(std::exception_ptr error, const char* operation) const {
    services_.crashReporter->captureException(
        std::move(error), model::CrashContext{"liveCore", nlohmann::ordered_json{{"operation", operation}}});
}

} // namespace halvex::live
