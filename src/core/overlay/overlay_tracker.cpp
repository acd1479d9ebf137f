/*
 * Folds a stream of datagrams into one OverlayState. processDataPacket decodes into packet_, saves
 * the values about to be replaced in the previous... fields, refreshes radar and the F1 tail, then
 * hands over to process. There the order matters: completeLap and sessionResets compare the
 * datagram with the old distance and lap number, so those two are overwritten only afterwards,
 * ahead of the sector, delta and sample steps. Lap holds and sector notices wait in delayed_ until
 * runDue, and plans come back through applyPlan; generation counters decide whether such a late
 * result still counts.
 */
#include "overlay/overlay_tracker.h"

#include "catalog/display_helpers.h"
#include "live/f1_live_rules.h"
#include "live/live_aggregates.h"
#include "model/lap_reducers.h"
#include "model/numeric.h"
#include "model/required.h"
#include "overlay/overlay_race.h"
#include "strategy/tire_model.h"
#include "strategy/track_time_loss.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>
#include <string>

namespace halvex::overlay {

namespace {

// Sector times below this count as missing, in the best-sector rules as well as in the completed
// lap's list.
constexpr double kValidSector = 5.0;
// Two lap times in seconds this close are taken as the same lap when deciding whether the finished
// lap was the best one.
constexpr double kBestLapTolerance = 0.02;
constexpr double kDeltaJumpLimit = 2.0;
// Share of the remaining gap that the shown delta closes per datagram, so with 0.3 a step of 1.0 s
// shows as 0.3, then 0.51, then 0.657.
constexpr double kDeltaSmoothing = 0.3;
constexpr int kMaxF1RaceLaps = 100;
constexpr double kMaxTrackMeters = 20'000.0;

bool anyAbove0(const SectorList& list) {
    return std::any_of(list.begin(), list.end(), [](double t) { return t > 0.0; });
}

double sum(const SectorList& list) {
    return list[0] + list[1] + list[2];
}

bool f1PitStatusInPits(int status) {
    return status == 1 || status == 2;
}

// Only 0 and 11 have letters; another value is printed as it is, so 3 gives "3". The raw number is
// kept beside it in gearNumber.
std::string gearText(std::int32_t gear) {
    if (gear == 0) {
        return "R";
    }
    if (gear == 11) {
        return "N";
    }
    return std::to_string(gear);
}

model::TireType baseCompound(model::TireType tire) {
    return strategy::normalizeCompound(tire);
}

} // namespace

// The sign bit is tested because a plain "< 0" would miss -0.0, which counts as behind the line
// here. NaN counts as not behind, so callers treat it like a car past the line.
bool isNegativeDistance(double distance) {
    return std::signbit(distance) && !std::isnan(distance);
}

// One good time is enough: {0, 0, 31} passes. Callers must still check a single entry before using
// it.
bool hasValidSectors(const SectorList& sectors) {
    return std::any_of(sectors.begin(), sectors.end(), [](double t) { return t >= kValidSector; });
}

// Members are initialised in declaration order, and reporter_ is declared before options_. That
// lets options.reporter be read before options is moved from; swapping the two declarations would
// break this.
OverlayTracker::OverlayTracker(Options options)
    : reporter_(model::required(options.reporter, "OverlayTracker", "a crash reporter"))
    , options_(std::move(options)) {}

void OverlayTracker::report(const char* prefix, std::exception_ptr error) const {
    reporter_->captureMessage(std::string(prefix) + model::describeError(error), model::CrashLevel::error);
}

bool OverlayTracker::processDataPacket(std::span<const std::uint8_t> bytes, OverlayTime now) {
    if (!decodeOverlayDatagramInto(bytes, packet_)) {
        return false;
    }
    ++decoded_;
    try {
        // Must run before the game comparison below, because it is what fills previousGame_, along
        // with the previous track, car, fuel and front-left wear.
        storeLiveValues();
        gameChanged_ = packet_.game != previousGame_;
        // A race-off datagram right after the race was on: the game paused or
        // left the track; keep what the panels show.
        if (!packet_.raceOn && raceOn_ && !gameChanged_) {
            // storeLiveValues has already taken this datagram's ordinals, so the last live ones
            // are put back; otherwise the next datagram would be compared with the paused one and
            // could look like a track change. Clearing raceOn_ means a further race-off datagram
            // goes through normal processing, unless setRaceOn(true) came in between.
            state_.trackOrdinal = previousTrack_;
            state_.carOrdinal = previousCar_;
            raceOn_ = false;
            return false;
        }
        if (state_.gameId == model::GameId::projectMotorRacing) {
            // A malformed radar block ends the datagram here: live values are already stored, but
            // lap, sector and delta tracking do not run for it. A block that is neither malformed
            // nor read leaves the previous radar picture in place.
            if (packet_.radarBlock == OverlayRadarBlock::malformed) {
                state_.radarVehicles.clear();
                state_.radarSmoothing.clear();
                return packet_.raceOn;
            }
            if (packet_.radarBlock == OverlayRadarBlock::read) {
                updateRadar();
            }
        } else {
            state_.radarVehicles.clear();
            state_.radarSmoothing.clear();
        }
        applyF1Tail();
        process(now);
        return packet_.raceOn;
    } catch (...) {
        // Nothing is rolled back: whatever was written to the state before the exception stays,
        // and the next datagram builds on it.
        report("Error processing data packet: ", std::current_exception());
        return false;
    }
}

void OverlayTracker::storeLiveValues() {
    const auto& p = packet_;
    auto& s = state_;
    s.accelerationZ = p.accelerationZ;
    s.accelerationX = p.accelerationX;
    s.rpm = p.rpm;
    s.throttle = p.throttle;
    s.brake = p.brake;
    s.speed = std::fabs(p.speed) + 0.0; // -0 stores 0
    s.gear = gearText(p.gear);
    s.gearNumber = p.gear;
    s.clutch = p.clutch;
    s.boost = p.boost;
    s.steering = p.steering;
    s.power = p.power;
    s.maxRpm = p.maxRpm;
    // The old value is read before the line that overwrites it. The same pairing holds for car,
    // game, fuel and front-left wear below, so these assignments cannot be reordered freely.
    previousTrack_ = s.trackOrdinal;
    previousCar_ = s.carOrdinal;
    s.trackOrdinal = p.trackOrdinal;
    s.carOrdinal = p.carOrdinal;
    previousGame_ = s.gameId;
    s.gameId = p.game;
    s.racePosition = p.racePosition;
    s.currentLapTime = p.currentLapTime;
    previousFuel_ = s.fuel;
    s.fuel = p.fuel;
    s.lastLapTime = p.lastLapTime;
    s.engineDamaged = p.engineDamaged;
    previousFrontLeftWear_ = s.tireWear[0];
    s.tireWear = p.tireWear;
    s.tireTemp = p.tireTemp;
    s.tireWearPerLap = p.tireWearPerLap;
    s.tireLapsLeft = p.tireLapsLeft;
}

void OverlayTracker::updateRadar() {
    auto& s = state_;
    try {
        std::vector<RadarVehicle> vehicles;
        vehicles.reserve(packet_.radarCount);
        // Built afresh from the cars in this datagram, so a car that drops out loses its history
        // and starts from its raw position when it returns.
        std::map<std::uint16_t, RadarSmoothing> kept;
        for (const auto& car : packet_.radarRecords()) {
            double x = car.x;
            double y = car.y;
            double heading = car.heading;
            if (!car.isPlayer) {
                if (const auto it = s.radarSmoothing.find(car.id); it != s.radarSmoothing.end()) {
                    const auto& previous = it->second;
                    // Three parts old position to one part new: a car that jumps from 10 to 14 is
                    // drawn at 11 first. The player's own record is used unsmoothed.
                    x = 0.75 * previous.x + 0.25 * car.x;
                    y = 0.75 * previous.z + 0.25 * car.y;
                    // Turns the short way round. From yaw 3.10 to heading -3.10 the raw difference
                    // is -6.20; adding a full turn gives about 0.083, so the heading moves on to
                    // about 3.12 instead of swinging back through zero.
                    double d = car.heading - previous.yaw;
                    if (d > std::numbers::pi) {
                        d -= 2.0 * std::numbers::pi;
                    } else if (d < -std::numbers::pi) {
                        d += 2.0 * std::numbers::pi;
                    }
                    heading = previous.yaw + 0.25 * d;
                }
                // The smoothed values are stored, not the raw ones, so the next datagram continues
                // from what was drawn. The field z holds the radar's y.
                kept[car.id] = RadarSmoothing{.x = x, .yaw = heading, .z = y};
            }
            vehicles.push_back(RadarVehicle{.x = x,
                                            .y = y,
                                            .isPlayer = car.isPlayer,
                                            .heading = heading,
                                            .length = car.length,
                                            .width = car.width});
        }
        // Both results are swapped in only after the loop has finished. If it throws, the vehicle
        // list is emptied while the old smoothing history remains for the next datagram.
        s.radarSmoothing = std::move(kept);
        s.radarVehicles = std::move(vehicles);
    } catch (...) {
        s.radarVehicles.clear();
    }
}

void OverlayTracker::applyF1Tail() {
    if (state_.gameId != model::GameId::f125 || !packet_.f1) {
        return;
    }
    const auto& tail = *packet_.f1;
    auto& s = state_;
    const int oldStatus = s.pitStatus;
    // The status before this datagram is kept because leaving the pits shows only as a change from
    // 1 or 2 to 0.
    s.previousPitStatus = oldStatus;
    s.pitStatus = tail.pitStatus;
    // Applies the tyre change that completeLap put off while the car was in the pits, using the
    // lap number noted then. Clearing the flag keeps it from being applied twice.
    if (f1PitStatusInPits(oldStatus) && s.pitStatus == 0 && s.pendingTireChange) {
        processTireChange(s, s.pendingTireChangeLap);
        s.pendingTireChange = false;
        s.pendingTireChangeLap = 0;
    }
    const bool race = tail.sessionType >= 15 && tail.sessionType <= 17;
    // Taken only while the state has no real race length (1 or less), so a length already chosen
    // is not overwritten. Values outside 1 to 100 are ignored.
    if (race && tail.totalLaps >= 1 && tail.totalLaps <= kMaxF1RaceLaps && s.totalLaps <= 1) {
        s.totalLaps = tail.totalLaps;
    }
    if (race && !s.startingTire) {
        s.startingTire = live::startingTireFromF1Compound(tail.visualTyreCompound);
    }
    if (tail.trackLengthMeters > 0.0 && tail.trackLengthMeters < kMaxTrackMeters) {
        s.trackLengthKm = tail.trackLengthMeters / 1000.0;
    }
}

void OverlayTracker::process(OverlayTime now) {
    auto& s = state_;
    const auto& p = packet_;

    // Compared with the state's lap number, which is still the previous datagram's until the end
    // of the session checks. A lap number that goes down is left to sessionResets.
    lapChanged_ = p.lapNumber > s.lapNumber;
    // The race starts on the one datagram where distance goes from signed negative, -0.0 included,
    // to not negative.
    const bool raceStart = !isNegativeDistance(p.distance) && isNegativeDistance(s.distance);
    if (lapChanged_) {
        s.smoothedDelta = 0.0;
        s.deltaSnapPending = true;
    }
    if (raceStart) {
        if (options_.raceStarted) {
            options_.raceStarted();
        }
        if (s.startPosition == 0 || s.lapNumber == 0) {
            s.startPosition = s.racePosition;
        }
        s.smoothedDelta = 0.0;
    }
    if (s.startPosition == 0 && s.racePosition > 0) {
        s.startPosition = s.racePosition;
    }

    // A lap change without a last lap time completes nothing. The inner catch keeps a failure in
    // the lap summary from stopping the resets, sectors and samples below.
    if (lapChanged_ && s.lastLapTime > 0.0) {
        try {
            completeLap(now);
        } catch (...) {
            report("Error processing new lap: ", std::current_exception());
        }
    }

    // Has to run before distance and lapNumber are overwritten, as it reads the old ones, and
    // after completeLap, so that a finished lap is recorded before a reset can clear the session.
    sessionResets();

    if (options_.preRaceInputs) {
        if (!isNegativeDistance(p.distance)) {
            options_.preRaceInputs(false);
        } else if (p.raceOn) {
            options_.preRaceInputs(true);
        }
    }

    s.distance = p.distance;
    s.lapNumber = p.lapNumber;

    trackSectors(now);
    liveBestSectors();

    if (s.power > s.peakPower) {
        s.peakPower = s.power;
        s.rpmAtPeakPower = s.rpm;
    }
    // The catalogue is asked only when the length is missing or belongs to another track or game.
    // The lookup replaces a length just set from the F1 tail once; from the next datagram on, the
    // ordinals match and the tail's value stays.
    if (!(s.trackLengthKm > 0.0 && s.trackLengthOrdinal == s.trackOrdinal && s.trackLengthGame == s.gameId)) {
        s.trackLengthKm = catalog::getTrackDistance(s.trackOrdinal, s.gameId);
        s.trackLengthOrdinal = s.trackOrdinal;
        s.trackLengthGame = s.gameId;
    }
    sampleCurrentLap(now);
}

void OverlayTracker::completeLap(OverlayTime now) {
    auto& s = state_;
    const auto& p = packet_;
    // With F1 the new lap number is one past the finished lap, so arriving at lap 5 completes lap
    // 4. For other games the number is used as it stands.
    const int completed = s.gameId == model::GameId::f125 && p.lapNumber > 1 ? p.lapNumber - 1 : p.lapNumber;
    // A lap already in the list is not completed again, which would count it twice in the
    // averages, wear lists and lap count.
    if (std::any_of(s.laps.begin(), s.laps.end(),
                    [&](const OverlayLapSummary& lap) { return lap.lapNumber == completed; })) {
        return;
    }

    SectorList sectors{};
    // First usable list wins: the datagram's own, then the times gathered during the lap, then the
    // last-lap list reported earlier. With none, the sectors stay zero and the lap is still
    // recorded.
    for (const SectorList* candidate : std::array<const SectorList*, 3>{
             &p.currentLapSectors, &s.currentLapSectors, &s.reportedLastLapSectors}) {
        if (hasValidSectors(*candidate)) {
            sectors = *candidate;
            break;
        }
    }
    // A missing third sector is worked out from the lap time: 90.0 - (28.0 + 31.0) gives 31.0.
    // This needs both other sectors valid and a remainder of at least 5 s.
    const double rest = s.lastLapTime - (sectors[0] + sectors[1]);
    if (sectors[2] < kValidSector && s.lastLapTime > 0.0 && sectors[0] >= kValidSector &&
        sectors[1] >= kValidSector && rest >= kValidSector) {
        sectors[2] = rest;
    }

    s.currentLapSectors = sectors;
    s.currentLapTelemetry.sectorTimes = sectors;
    s.currentLapTelemetry.lapNumber = completed;
    s.currentLapTelemetry.lapTime = s.lastLapTime;
    s.laps.push_back(OverlayLapSummary{.lapTime = s.lastLapTime, .lapNumber = completed, .isPitLap = false});
    if (s.laps.size() > OverlayState::kMaxLaps) {
        s.laps.erase(s.laps.begin(), s.laps.end() - static_cast<std::ptrdiff_t>(OverlayState::kMaxLaps));
    }
    s.slowPanelsDirty = true;
    s.completedLapSectors = sectors;
    s.reportedLastLapSectors = sectors;
    ++s.completedLapCount;

    for (std::size_t i = 0; i < 3; ++i) {
        if (sectors[i] >= kValidSector &&
            (s.sessionBestSectors[i] == 0.0 || s.sessionBestSectors[i] > sectors[i])) {
            s.sessionBestSectors[i] = sectors[i];
        }
    }
    // Seeds bestSectors on the first lap only. Later improvements wait for endLapHold, so the
    // panels can compare the finished lap with the bests from before it.
    if (std::all_of(s.bestSectors.begin(), s.bestSectors.end(), [](double t) { return t == 0.0; }) &&
        anyAbove0(s.sessionBestSectors)) {
        s.bestSectors = s.sessionBestSectors;
    }

    for (std::size_t i = 0; i < 4; ++i) {
        s.lapEndWear[i].push_back(s.tireWear[i]);
    }
    s.avgWear = {getAvgTireWearForOneTire(s, "FL"), getAvgTireWearForOneTire(s, "FR"),
                 getAvgTireWearForOneTire(s, "RL"), getAvgTireWearForOneTire(s, "RR")};

    const double used = model::finiteOr(model::getFuelConsumption(s.currentLapTelemetry.fuelSamples), 0.0);
    // Compares this datagram with the one just before it: fuel going up or front-left wear going
    // down at the moment the lap changes means service took place.
    s.pitStopDetected = s.fuel > previousFuel_ || s.tireWear[0] < previousFrontLeftWear_;
    s.rivalsMode = used == 0.0;

    // The average lap is still the previous completion's here.
    s.pitStopTime = pitLoss(s.averageLapTime);

    // Must come before the next line, since it is given the best lap time from before this lap.
    s.bestStintLapTime = getBestLapOfStint(s.laps, s.bestLapTime);
    s.bestLapTime = getBestLapTelemetry(s.laps).lapTime;

    const bool f1InPits = s.gameId == model::GameId::f125 && f1PitStatusInPits(s.pitStatus);
    if (s.pitStopDetected || f1InPits) {
        // Marked after the best times were taken and before the average below is computed from the
        // same list.
        s.laps.back().isPitLap = true;
    }

    const double frontLeft = s.tireWear[0];
    const auto& frontLeftEnds = s.lapEndWear[0];
    // This lap's wear is already in the list, so being below the maximum means an earlier lap
    // ended with more wear: 0.10, 0.22, 0.03 signals new tyres, a steady rise does not. Zero wear
    // is not taken as a sign of a change.
    if (frontLeft != 0.0 && !frontLeftEnds.empty() &&
        frontLeft < *std::max_element(frontLeftEnds.begin(), frontLeftEnds.end())) {
        if (s.gameId == model::GameId::f125) {
            // For F1 the change is only noted here; applyF1Tail carries it out once the pit status
            // returns to 0.
            s.pendingTireChange = true;
            s.pendingTireChangeLap = p.lapNumber;
        } else {
            processTireChange(s, p.lapNumber);
        }
    }

    if (p.lapNumber >= 1) {
        s.fuelPerLap = used;
        // No fuel use (fuel off, time trial) or a refuel: unknown, not "no laps left".
        // The small allowance keeps 0.42 / (0.45 - 0.42), 13.999..., at 14 laps.
        s.fuelLapsLeft = used > 0.0 ? model::truncateOr<int>(s.fuel / used + 1e-9, -1) : -1;
        s.stintLapsLeft = getStratTireLife(s);
    }

    s.previousBestLapTime = s.bestLapTime;
    s.averageLapTime = live::getAverageLap(s.laps);
    s.optimalLapTime = sum(s.sessionBestSectors);

    s.completedLapWasBest = s.bestLapTime > 0.0 && s.lastLapTime > 0.0 &&
                            std::fabs(s.lastLapTime - s.bestLapTime) <= kBestLapTolerance &&
                            !s.pitStopDetected && !f1InPits;

    replan();

    // The optimal lap may not be slower than a lap really driven: sector bests adding up to 90.3
    // with a best lap of 90.1 give 90.1.
    if (s.previousBestLapTime != 0.0 && s.optimalLapTime != 0.0 && s.previousBestLapTime < s.optimalLapTime) {
        s.optimalLapTime = s.previousBestLapTime;
    }
    // Cleared only now because the fuel use above is computed from its samples. sampleCurrentLap
    // then takes the new lap's first sample from this same datagram.
    s.currentLapTelemetry = OverlayCurrentLap{};

    // The reference is copied now, since endLapHold will replace these lists with the finished
    // lap's. Without a reference time the best sectors stand in.
    const SectorList& reference =
        referenceLap_ == model::ReferenceLapType::bestLap ? s.bestLapSectors : s.lastLapSectors;
    s.completedLapReferenceSectors = anyAbove0(reference) ? reference : s.bestSectors;
    s.completedLapBestSectors = s.bestSectors;

    s.showingCompletedLap = true;
    s.lapCompletionDelta = p.liveDelta;
    s.lapDeltaHold = true;
    s.lapCompletedAt = now;
    // The new generation makes a hold still waiting from an earlier lap stale, so it cannot cut
    // this one short.
    delayed_.push_back(Delayed{now + kLapHoldDuration, DelayedKind::endLapHold, ++lapGeneration_});
}

// Returns the catalogue's value until two laps are complete. After that the loss is worked out
// from the average lap, with the table value as fallback for a result that cannot be rounded.
int OverlayTracker::pitLoss(double averageLap) const {
    const int table = catalog::getTrackPitStopTime(state_.trackOrdinal, state_.gameId);
    if (state_.completedLapCount < 2) {
        return table;
    }
    if (state_.gameId == model::GameId::f125 && state_.trackLengthKm > 0.0) {
        return model::roundOr<int>(
            strategy::calculateF1PitTimeLossFromTelemetry(averageLap, state_.trackLengthKm), table);
    }
    // Without a usable average lap there is no lap speed: the table's value.
    if (!(averageLap > 0.0)) {
        return table;
    }
    return model::roundOr<int>(strategy::calculatePitTimeLoss(state_.trackOrdinal, state_.gameId, averageLap),
                               table);
}

void OverlayTracker::replan() {
    auto& s = state_;
    const int lap = packet_.lapNumber;
    if (!options_.requestPlan || lap <= 2 || s.pitStopDetected || s.rivalsMode || !(s.tireWearPerLap > 0.0) ||
        !s.startingTire || s.totalLaps <= 1) {
        return;
    }
    // Waits after a stop before planning again: with a pit lap of 10, lap 11 gives 2 and is
    // refused, lap 12 gives 3 and passes. A stint without a pit lap counts as 0.
    if (!s.stints.empty() && !(lap + 1 - s.stints.back().pitLap.value_or(0) > 2)) {
        return;
    }
    // An existing strategy is replaced only when the check asks for it; with no strategy yet, a
    // plan is requested straight away.
    if (!s.strategy.empty() && !ifStrategyNeedsToBeRecalculated(s, *reporter_)) {
        return;
    }
    const model::TireType fitted =
        s.stints.empty() ? *s.startingTire : strategy::getCurrentTire(s.stints.back(), s.tireWearPerLap);

    double mediumWear = 0.0;
    // The current plan's own medium wear target is preferred. Without a positive one, it is
    // derived from the fitted tyre's measured wear.
    if (s.currentStint >= 0 && static_cast<std::size_t>(s.currentStint) < s.strategy.size()) {
        mediumWear = strategy::getTargetTireWear(s.strategy[static_cast<std::size_t>(s.currentStint)],
                                                 model::TireType::Medium)
                         .value_or(0.0);
    }
    if (!(mediumWear > 0.0)) {
        mediumWear = strategy::getTireWearPerLap(fitted, model::TireType::Medium, s.tireWearPerLap);
    }

    std::vector<model::TireType> preferred;
    // Compounds come from the strategy in use, or from the driver's planned ones when there is
    // none. Repeats are kept, so the list follows the stints.
    if (!s.strategy.empty()) {
        for (const auto& stint : s.strategy) {
            preferred.push_back(baseCompound(stint.tire));
        }
    } else {
        for (const auto tire : plannedCompounds_) {
            preferred.push_back(baseCompound(tire));
        }
    }

    int driven = 0;
    for (const auto& stint : s.stints) {
        driven += stint.laps;
    }
    strategy::LiveStrategyInput input;
    input.pitLossSeconds = pitLoss(s.averageLapTime);
    input.totalLaps = s.totalLaps;
    input.fittedCompound = fitted;
    // The running stint is what the finished ones leave over: on lap 20 with 12 laps in earlier
    // stints it is 8 laps long.
    input.currentStint = model::StrategyTire{
        .tire = fitted, .laps = lap - driven, .pitLap = std::nullopt, .wearPerLap = s.tireWearPerLap};
    input.stintsDriven = s.stints;
    input.currentLap = lap;
    input.averageLapSeconds = s.averageLapTime;
    input.mediumWearPerLap = model::finiteOr(mediumWear, 0.0);
    // The planner counts fuel in percent of the tank; the datagram in fractions.
    input.fuelPerLap = model::finiteOr(s.fuelPerLap * 100.0, 0.0);
    input.allowedCompounds = std::move(preferred);
    options_.requestPlan(std::move(input), ++planGeneration_);
}

void OverlayTracker::applyPlan(const std::vector<strategy::Plan>& plans, std::uint64_t generation) {
    // An empty answer leaves the present strategy in place.
    if (generation != planGeneration_ || plans.empty()) {
        return;
    }
    state_.strategy = plans.front();
    // Recomputed after the new strategy is stored, because the value is read from the whole state.
    state_.stintLapsLeft = getStratTireLife(state_);
}

void OverlayTracker::sessionResets() {
    auto& s = state_;
    const auto& p = packet_;
    // A previous track of -1 means no track yet, as after a reset, so the first datagram of a new
    // session does not trigger a second reset.
    trackChanged_ = previousTrack_ != -1 && s.trackOrdinal > 0 && previousTrack_ != s.trackOrdinal;
    // After a stream timeout a track change alone is accepted without a reset; a game change still
    // resets.
    switchPending_ = (trackChanged_ || gameChanged_) && (p.raceOn || gameChanged_) && !s.streamTimedOut;
    // `distance` and `lapNumber` still hold the previous datagram's here.
    const double previousDistance = s.distance;
    // Copied to a local because fullReset sets the state's lap number to 1, which would hide a lap
    // count that went back.
    const int previousLap = s.lapNumber;

    if (gameChanged_) {
        fullReset();
    } else if (switchPending_) {
        if (p.distance > 0.0 || std::isnan(p.distance)) {
            // The new track is taken once the car is at or behind the line.
            s.trackOrdinal = previousTrack_;
        } else {
            fullReset();
        }
    }
    if (!isNegativeDistance(p.distance)) {
        return;
    }
    // An F1 restart on lap 1 cannot be seen from the lap count, so it also needs something to
    // clear. After a reset earlier in this call there is no history left, and it does not fire
    // again.
    const bool history = s.bestLapTime > 0.0 || !s.laps.empty() || anyAbove0(s.bestSectors);
    const bool f1Restart =
        s.gameId == model::GameId::f125 && previousDistance > 0.0 && p.lapNumber <= 1 && history;
    const bool lapCountBack = previousDistance > 0.0 && p.lapNumber <= 1 && previousLap > 1 &&
                              !switchPending_ && p.raceOn && !s.streamTimedOut;
    if (f1Restart || lapCountBack) {
        fullReset();
    }
    // The timeout mark ends once a running race is behind the line on an unchanged track; a
    // datagram that switches track keeps it until the next one.
    if (s.streamTimedOut && p.raceOn && s.trackOrdinal > 0 && !trackChanged_) {
        s.streamTimedOut = false;
    }
}

void OverlayTracker::fullReset() {
    resetSession();
    state_.currentLapTelemetry = OverlayCurrentLap{};
    state_.liveDelta = 0.0;
    state_.smoothedDelta = 0.0;
    state_.currentLapTime = 0.0;
    resetLapVariables();
    // Holds and plans of the old session must not reach the new one.
    ++lapGeneration_;
    ++planGeneration_;
}

void OverlayTracker::resetLapVariables() {
    auto& s = state_;
    s.tireWear = {};
    s.tireTemp = {};
    s.avgWear = {};
    s.showingCompletedLap = false;
    s.lapDeltaHold = false;
    s.deltaSnapPending = false;
    s.lapCompletionDelta = 0.0;
    s.lastSampleAt.reset();
    s.lapCompletedAt.reset();
    s.reportedLastLapSectors = {};
    s.completedLapSectors = {};
    s.currentLapSectors = {};
    s.currentSector = 1;
    s.completedLapCount = 0;
    s.engineDamaged = false;
    s.pitStopDetected = false;
}

void OverlayTracker::resetSession() {
    auto& s = state_;
    s.rivalsMode = false;
    // Has to precede the zeroing of racePosition further down, otherwise the new session would
    // start from position 0.
    s.startPosition = s.racePosition;
    s.laps.clear();
    s.rpm = s.throttle = s.brake = s.speed = s.peakPower = s.rpmAtPeakPower = s.trackLengthKm = s.fuel = 0.0;
    // -1 makes the next datagram's previous track unknown, which keeps that datagram from counting
    // as a track change.
    s.trackOrdinal = -1;
    s.gear = "N";
    s.currentLapTime = s.optimalLapTime = s.averageLapTime = s.lastLapTime = 0.0;
    s.bestLapTime = s.bestStintLapTime = s.previousBestLapTime = 0.0;
    for (auto& list : s.lapEndWear) {
        list.clear();
    }
    s.tireWearPerLap = 0.0;
    s.tireLapsLeft = -1;
    s.pitStopTime = 0;
    s.stintLapsLeft = -1;
    s.fuelPerLap = 0.0;
    s.fuelLapsLeft = -1;
    s.racePosition = 0;
    s.lapNumber = 1;
    // A complete choice (race length and starting tyre) belonged to the old
    // race; a half-made one is kept.
    if (s.totalLaps > 1 && s.startingTire) {
        s.totalLaps = 1;
        s.startingTire.reset();
    }
    s.pitStatus = s.previousPitStatus = s.pendingTireChangeLap = 0;
    s.pendingTireChange = false;
    s.strategy.clear();
    s.stints.clear();
    s.currentStint = 0;
    s.lastLapSectors = s.bestSectors = s.bestLapSectors = s.sessionBestSectors = {};
    s.currentLapSectors = s.completedLapSectors = s.completedLapBestSectors =
        s.completedLapReferenceSectors = {};
    s.lapDeltaHold = s.showingCompletedLap = s.deltaSnapPending = false;
    s.completedLapWasBest = false;
    s.lapCompletionDelta = 0.0;
    s.lastSampleAt.reset();
    s.trackLengthOrdinal = -1;
    // Without a game the stored length no longer matches, so process looks the track length up
    // again.
    s.trackLengthGame.reset();
    s.accelerationZ = s.accelerationX = s.clutch = s.boost = s.steering = s.power = s.maxRpm = 0.0;
    s.carOrdinal = -1;
    s.gearNumber = 0;
    s.engineDamaged = false;
    s.pitStopDetected = false;
}

void OverlayTracker::trackSectors(OverlayTime now) {
    auto& s = state_;
    const auto& p = packet_;
    const bool reported = p.currentSector >= 1 && p.currentSector <= 3;
    // A sector outside 1 to 3 leaves the current one unchanged and triggers no lap or notice
    // logic.
    const int newSector = reported ? p.currentSector : s.currentSector;
    if (reported) {
        const bool datagramEmpty = std::all_of(p.currentLapSectors.begin(), p.currentLapSectors.end(),
                                               [](double t) { return t <= 0.0; });
        // A lap begins when the sector goes from 2 or 3 back to 1, or when sector 1 continues but
        // the datagram's times are empty while the state still has some, as after a restart in the
        // first sector.
        const bool newLap =
            (s.currentSector > 1 && p.currentSector == 1) ||
            (s.currentSector == 1 && p.currentSector == 1 && datagramEmpty && anyAbove0(s.currentLapSectors));
        if (newLap) {
            s.lapDeltaHold = false;
            s.deltaSnapPending = true;
            s.smoothedDelta = p.liveDelta;
            s.deltaWarmupPackets = kDeltaWarmupDatagrams;
            // During the hold the list still shows the finished lap; endLapHold clears it later.
            if (!s.showingCompletedLap) {
                s.currentLapSectors = {};
            }
        }
    }
    if (!s.showingCompletedLap) {
        for (std::size_t i = 0; i < 3; ++i) {
            // The first positive time of a sector is kept until the list is cleared; later changes
            // in the datagram do not alter it.
            if (s.currentLapSectors[i] == 0.0 && p.currentLapSectors[i] > 0.0) {
                s.currentLapSectors[i] = p.currentLapSectors[i];
            }
        }
        s.reportedLastLapSectors = p.lastLapSectors;
    }

    updateDelta(now);

    if (newSector != s.currentSector) {
        s.sectorJustFinished = true;
        // A second sector change within 4.5 s raises the generation, so the first notice's end is
        // ignored and the newer one keeps its full time.
        delayed_.push_back(
            Delayed{now + kSectorNoticeDuration, DelayedKind::endSectorNotice, ++sectorGeneration_});
        s.currentSector = newSector;
    }
}

void OverlayTracker::updateDelta(OverlayTime now) {
    auto& s = state_;
    const double d = packet_.liveDelta;
    if (s.lapDeltaHold) {
        // A fallback for when runDue has not ended the hold: its limit of 6 s lies past the normal
        // 5 s. This datagram still shows the completion delta; the raw delta follows from the next
        // one.
        if (s.lapCompletedAt && now - *s.lapCompletedAt > kLapHoldCheck) {
            s.lapDeltaHold = false;
            s.lapCompletedAt.reset();
            s.deltaSnapPending = true;
            s.smoothedDelta = s.lapCompletionDelta;
            s.deltaWarmupPackets = kDeltaWarmupDatagrams;
        }
        s.liveDelta = s.lapCompletionDelta;
        return;
    }
    // For the first ten datagrams after a switch the raw delta is shown and copied into the
    // smoothed value, so smoothing later starts from the current figure.
    if (s.deltaWarmupPackets > 0) {
        --s.deltaWarmupPackets;
        s.smoothedDelta = d;
        s.liveDelta = d;
        return;
    }
    // From 0.5, a reading of 0.8 moves the value to 0.59, while 3.0 differs by more than 2 s and
    // leaves it at 0.5. With a snap pending the jump is accepted, but still only 30 % of it: 1.25.
    const double target =
        s.deltaSnapPending || std::fabs(d - s.smoothedDelta) <= kDeltaJumpLimit ? d : s.smoothedDelta;
    s.deltaSnapPending = false;
    s.smoothedDelta += (target - s.smoothedDelta) * kDeltaSmoothing;
    s.liveDelta = s.smoothedDelta;
}

void OverlayTracker::liveBestSectors() {
    auto& s = state_;
    // Skipped during the hold because currentLapSectors then belongs to the finished lap, which
    // completeLap has already counted.
    if (s.gameId != model::GameId::forzaMotorsport || s.showingCompletedLap) {
        return;
    }
    bool changed = false;
    for (std::size_t i = 0; i < 3; ++i) {
        const double t = s.currentLapSectors[i];
        if (t < kValidSector) {
            continue;
        }
        if (s.sessionBestSectors[i] == 0.0 || s.sessionBestSectors[i] > t) {
            s.sessionBestSectors[i] = t;
            changed = true;
        }
        if (s.bestSectors[i] == 0.0 || s.bestSectors[i] > t) {
            s.bestSectors[i] = t;
            changed = true;
        }
    }
    // The optimal lap needs a best time in all three sectors; a partial sum would look like an
    // impossibly fast lap.
    if (changed && std::all_of(s.sessionBestSectors.begin(), s.sessionBestSectors.end(),
                               [](double t) { return t > 0.0; })) {
        s.optimalLapTime = sum(s.sessionBestSectors);
        if (s.previousBestLapTime != 0.0 && s.previousBestLapTime < s.optimalLapTime) {
            s.optimalLapTime = s.previousBestLapTime;
        }
    }
}

void OverlayTracker::sampleCurrentLap(OverlayTime now) {
    auto& s = state_;
    auto& lap = s.currentLapTelemetry;
    lap.lapTime = s.currentLapTime;
    lap.previousLapTime = s.lastLapTime;
    lap.lapNumber = s.lapNumber;
    // Fixed once per lap, so a tyre change midway does not rename it. While no tyre is known it
    // stays unset and is tried again.
    if (!lap.compound) {
        lap.compound = s.stints.empty()
                           ? s.startingTire
                           : std::optional(strategy::getCurrentTire(s.stints.back(), s.tireWearPerLap));
    }
    // At most one sample per 50 ms, except that a new lap is sampled at once so its first fuel
    // reading is not missed.
    if (!s.lastSampleAt || now - *s.lastSampleAt >= kSampleSpacing || lapChanged_) {
        // The datagram's readings: a reset in this datagram zeroed the state's,
        // and a zero there is no measurement of the fuel or the wear.
        lap.fuelSamples.push_back(packet_.fuel);
        for (std::size_t i = 0; i < 4; ++i) {
            lap.wearSamples[i].push_back(packet_.tireWear[i]);
        }
        s.lastSampleAt = now;
    }
}

void OverlayTracker::endLapHold() {
    auto& s = state_;
    s.showingCompletedLap = false;
    s.lapDeltaHold = false;
    s.lapCompletedAt.reset();
    s.deltaSnapPending = true;
    s.smoothedDelta = s.lapCompletionDelta;
    s.deltaWarmupPackets = kDeltaWarmupDatagrams;
    s.lastLapSectors = s.completedLapSectors;
    // The finished lap's improvements become the comparison values only now, after the panels have
    // shown them against the old ones.
    s.bestSectors = s.sessionBestSectors;
    if (s.completedLapWasBest) {
        s.bestLapSectors = s.completedLapSectors;
    }
    s.currentLapSectors = {};
}

void OverlayTracker::runDue(OverlayTime now) {
    std::vector<Delayed> due;
    // Due steps leave the queue before they run, and stale ones are dropped without effect.
    std::erase_if(delayed_, [&](const Delayed& d) {
        if (d.due <= now) {
            due.push_back(d);
            return true;
        }
        return false;
    });
    // Queue order is not due order: a 5 s hold queued just before a 4.5 s notice ends after it.
    std::sort(due.begin(), due.end(), [](const Delayed& a, const Delayed& b) { return a.due < b.due; });
    for (const auto& d : due) {
        try {
            if (d.kind == DelayedKind::endLapHold && d.generation == lapGeneration_) {
                endLapHold();
            } else if (d.kind == DelayedKind::endSectorNotice && d.generation == sectorGeneration_) {
                state_.sectorJustFinished = false;
            }
        } catch (...) {
            report("Error processing data packet: ", std::current_exception());
        }
    }
}

// Stale steps count too, so a caller may wake for one that does nothing. Empty when nothing is
// queued.
std::optional<OverlayTime> OverlayTracker::nextDue() const {
    std::optional<OverlayTime> next;
    for (const auto& d : delayed_) {
        if (!next || d.due < *next) {
            next = d.due;
        }
    }
    return next;
}

} // namespace halvex::overlay
