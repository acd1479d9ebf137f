/*
 * Decodes each datagram twice, once into an overlay snapshot and once into a frame, and keeps the
 * running lap state that the snapshot needs. For a snapshot, the distance and lap time first
 * update the sector and its splits, then the lap number decides whether a new lap starts, which
 * updates the tyre wear estimate and clears the splits. The values of the previous datagram are
 * overwritten only after those steps have compared against them. Both outputs share one-entry
 * caches for the track facts and the performance index text, which live outside the resettable
 * state.
 */
#include "telemetry/forza/forza_telemetry_adapter.h"

#include "model/numeric.h"
#include "telemetry/forza/forza_layout.h"
#include "telemetry/telemetry_parser.h"

#include <cmath>
#include <string>

namespace halvex::telemetry {

StatefulForzaTelemetryAdapter::StatefulForzaTelemetryAdapter(TrackLookup tracks)
    : tracks_(std::move(tracks)) {}

model::GameId StatefulForzaTelemetryAdapter::gameId() const {
    return model::GameId::forzaMotorsport;
}

bool StatefulForzaTelemetryAdapter::supports(Datagram datagram) const {
    return datagram.size() == forza::kMotorsportSize;
}

// Replaces the whole state in one assignment, so a field added to ForzaAdapterState is reset
// through its default value. The track and performance index caches stay, since they depend only
// on the number they were made for.
void StatefulForzaTelemetryAdapter::resetSession() {
    state_ = ForzaAdapterState{};
}

// Holds one track at a time. The returned reference points into that cache, so a later call with a
// different ordinal replaces what it refers to.
const StatefulForzaTelemetryAdapter::TrackFacts&
StatefulForzaTelemetryAdapter::trackFacts(std::int64_t ordinal) {
    if (!track_ || track_->ordinal != ordinal) {
        const auto game = gameId();
        track_ = TrackFacts{.ordinal = ordinal,
                            .name = tracks_.nameOf(ordinal, game),
                            .lengthKm = tracks_.distanceOf(ordinal, game)};
    }
    return *track_;
}

const std::string& StatefulForzaTelemetryAdapter::performanceIndexText(std::int64_t value) {
    if (!performanceIndex_ || performanceIndex_->value != value) {
        performanceIndex_ = PerformanceIndexText{.value = value, .text = std::to_string(value)};
    }
    return performanceIndex_->text;
}

// The optional is tested before the ordinal, so the initial ordinal of 0 is not mistaken for a
// length already looked up for track 0.
double StatefulForzaTelemetryAdapter::trackLength(std::int64_t ordinal) {
    // Taken again whenever the ordinal changes, so that a new track never
    // keeps the previous track's thirds.
    if (!state_.cachedTrackLength || state_.cachedTrackOrdinal != ordinal) {
        state_.cachedTrackLength = trackFacts(ordinal).lengthKm;
        state_.cachedTrackOrdinal = ordinal;
    }
    return *state_.cachedTrackLength;
}

// Folds the distance into one lap and compares it with the thirds. With a length of 6 km, a
// distance of 15 km folds to 3 km, which lies between 2 and 4 and gives sector 2. Behind the line
// only the sector changes; the splits and completed times stay until sector 1 is entered or a new
// lap is counted.
void StatefulForzaTelemetryAdapter::trackSectors(double distance, double lapTime, double length) {
    auto& s = state_;
    if (distance < 0.0) { // behind the start line
        s.adapterSector = 3;
        return;
    }
    // Written as a negated test so that a NaN length is turned away along with zero and negative
    // ones; the sector then keeps its last value.
    if (!(length > 0.0)) {
        return;
    }
    double p = std::fmod(distance, length);
    if (p < 0.0) {
        p += length;
    }
    // A distance that is not a number lands in sector 3.
    const std::int64_t sector = p < length / 3.0 ? 1 : (p < 2.0 * length / 3.0 ? 2 : 3);
    const std::int64_t previous = s.adapterSector;

    // Coming back to sector 1 from 2 or 3 means a new lap, even if the lap number has not changed
    // yet. This must run before the split below is stored, or it would wipe it.
    if (sector == 1 && previous > 1) {
        s.sector1Split = 0.0;
        s.sector2Split = 0.0;
        s.lapSectorTimes = {0.0, 0.0, 0.0};
    }
    s.adapterSector = sector;
    if (sector == 1) {
        // Times up to one second are not taken as a split, so right after the line the split stays
        // at 0, which the steps below read as unknown.
        if (lapTime > 1.0) {
            s.sector1Split = lapTime;
        }
        s.sector2Split = 0.0;
    } else if (sector == 2 && lapTime > 1.0 && s.sector1Split > 0.0) {
        s.sector2Split = lapTime;
    }
    // Each completed third is the lap time at the last datagram seen in it.
    if (sector != previous && previous != 0) {
        // With sector 1 last seen at 30.2 s and sector 2 at 65.0 s, the first two times become
        // 30.2 and 34.8. A jump from sector 1 straight to 3 stores nothing, and the third entry
        // stays 0 because the lap ends with it.
        if (previous == 1 && sector == 2 && s.sector1Split > 0.0) {
            s.lapSectorTimes[0] = s.sector1Split;
        } else if (previous == 2 && sector == 3 && s.sector1Split > 0.0 && s.sector2Split > 0.0) {
            s.lapSectorTimes[1] = s.sector2Split - s.sector1Split;
        }
    }
}

// Takes one wear sample per counted lap start. After a pit stop the history is emptied and this
// lap's wear is not added, so an estimate needs two further lap starts.
void StatefulForzaTelemetryAdapter::startNewLap(std::array<double, 4> wear) {
    auto& s = state_;
    if (s.pitStopDetected) {
        s.lapWearFrontLeft.clear();
        s.lapWearFrontRight.clear();
        s.lapWearRearLeft.clear();
        s.lapWearRearRight.clear();
        s.tireWearPerLap = 0.0;
        s.tireLifeLaps = -1;
    } else {
        s.lapWearFrontLeft.push_back(wear[0]);
        s.lapWearFrontRight.push_back(wear[1]);
        s.lapWearRearLeft.push_back(wear[2]);
        s.lapWearRearRight.push_back(wear[3]);
        const auto& fl = s.lapWearFrontLeft;
        if (fl.size() < 2) {
            s.tireWearPerLap = 0.0;
            s.tireLifeLaps = -1;
        } else {
            const double first = fl.front();
            const double last = fl.back();
            // Without a rise in front-left wear the earlier estimate is kept, which also keeps a
            // zero out of the division below.
            if (last - first > 0.0) {
                // Samples of 10, 13 and 16 % span two laps, giving 3 % per lap; the remaining 84 %
                // then lasts 28 laps.
                s.tireWearPerLap = (last - first) / static_cast<double>(fl.size() - 1);
                const double left = 100.0 - last;
                s.tireLifeLaps =
                    left > 0.0 ? model::truncateOr<std::int64_t>(std::floor(left / s.tireWearPerLap), -1) : 0;
            }
        }
    }
    s.sector1Split = 0.0;
    s.sector2Split = 0.0;
    s.lapSectorTimes = {0.0, 0.0, 0.0};
}

// The stored count is one-based, which leaves 0 free to mean unknown. A lap number that repeats or
// goes back changes nothing, and a jump over several laps adds a single wear sample.
void StatefulForzaTelemetryAdapter::countLap(std::int64_t lapNumber, std::array<double, 4> wear) {
    auto& s = state_;
    const std::int64_t lap = lapNumber + 1;
    if (s.lapCount == 0) {
        // The first datagram only tells which lap is being driven.
        if (lap > 0) {
            s.lapCount = lap;
        }
    } else if (lap > s.lapCount && (s.positiveDistanceSeen || s.distanceReset)) {
        startNewLap(wear);
        s.lapCount = lap;
    }
}

// Changes the state, so a datagram should pass through here once and in order of arrival; a repeat
// would be compared with itself.
TelemetryOverlaySnapshot StatefulForzaTelemetryAdapter::buildOverlaySnapshot(Datagram datagram) {
    auto& s = state_;
    const double distance = getDistanceTraveled(datagram);
    const std::int64_t lapNumber = getLapNumber(datagram);
    const double lapTime = getCurrentLap(datagram);
    const double fuel = getFuel(datagram);
    const std::array<double, 4> wear{getTireWearFrontLeft(datagram), getTireWearFrontRight(datagram),
                                     getTireWearRearLeft(datagram), getTireWearRearRight(datagram)};
    const std::int64_t trackOrdinal = getTrackOrdinal(datagram);

    const double length = trackLength(trackOrdinal);
    // Compares with the previous datagram, so it has to come before lastDistance is updated. It
    // holds for the one datagram on which the distance turns negative.
    s.distanceReset = distance < 0.0 && s.lastDistance >= 0.0 && s.positiveDistanceSeen && s.lapCount > 0;
    if (distance > 0.0) {
        s.positiveDistanceSeen = true;
    }
    trackSectors(distance, lapTime, length);
    // Refuelling or fresh tyres; it matters only on the datagram of a lap change.
    s.pitStopDetected = fuel > s.lastFuel || wear[0] < s.lastWearFrontLeft / 2.0;
    // Runs after the sector step, so on a lap change the splits just updated are cleared again,
    // and after the pit-stop test, whose result startNewLap reads.
    countLap(lapNumber, wear);
    s.lastDistance = distance;
    s.lastFuel = fuel;
    s.lastWearFrontLeft = wear[0];

    TelemetryOverlaySnapshot snap;
    snap.accelerationZ = getAccelerationZ(datagram);
    snap.accelerationX = getAccelerationX(datagram);
    snap.rpm = getCurrentRPM(datagram);
    snap.accel = getAccel(datagram);
    snap.brake = getBrake(datagram);
    snap.speed = getSpeed(datagram);
    snap.gear = getRawGear(datagram);
    snap.clutch = getClutch(datagram);
    snap.boost = normalizeForzaBoost(getBoost(datagram));
    snap.steering = getSteering(datagram);
    snap.power = getPower(datagram);
    snap.maxRpm = getEngineMaxRpm(datagram);
    snap.trackOrdinal = trackOrdinal;
    snap.carOrdinal = getCarOrdinal(datagram);
    snap.distanceTraveled = distance;
    snap.lapNumber = lapNumber;
    snap.racePosition = getRacePosition(datagram);
    snap.currentRaceTime = getCurrentRaceTime(datagram);
    snap.fuel = fuel;
    snap.lastLap = getLastLap(datagram);
    snap.tireWearFrontLeft = wear[0];
    snap.tireWearFrontRight = wear[1];
    snap.tireWearRearLeft = wear[2];
    snap.tireWearRearRight = wear[3];
    snap.tireTempFrontLeft = getTireTempFrontLeft(datagram);
    snap.tireTempFrontRight = getTireTempFrontRight(datagram);
    snap.tireTempRearLeft = getTireTempRearLeft(datagram);
    snap.tireTempRearRight = getTireTempRearRight(datagram);
    snap.isRaceOn = getRaceOn(datagram);
    snap.gameSectorIndex = 0;
    snap.currentLap = lapTime;
    // The sector comes from the distance alone, and is still 0 if no sector could be worked out
    // yet.
    snap.currentSector = s.adapterSector;
    snap.completedSectorTimes = s.lapSectorTimes;
    snap.lapDistance = distance;
    snap.tireWearPerLap = s.tireWearPerLap;
    snap.tireLifeLaps = s.tireLifeLaps;
    return snap;
}

// Leaves the lap state untouched, but is not const because it may refill the two caches.
TelemetryFrame StatefulForzaTelemetryAdapter::buildFrame(Datagram datagram) {
    const auto game = gameId();
    const std::int64_t trackOrdinal = getTrackOrdinal(datagram);

    TelemetryFrame frame;
    frame.gameId = game;
    frame.distanceTraveled = getDistanceTraveled(datagram);
    frame.lapNumber = getLapNumber(datagram);
    frame.currentRaceTime = getCurrentRaceTime(datagram);
    // The reference stays valid to the end, since nothing further down asks for another track.
    const auto& track = trackFacts(trackOrdinal);
    frame.trackOrdinal = trackOrdinal;
    frame.trackName = track.name;
    frame.trackDistanceKm = track.lengthKm;
    frame.lastLap = getLastLap(datagram);
    frame.carOrdinal = getCarOrdinal(datagram);
    frame.gear = getGear(datagram);
    frame.rawGear = getRawGear(datagram);
    frame.rpm = getCurrentRPM(datagram);
    frame.accel = getAccel(datagram);
    frame.brake = getBrake(datagram);
    frame.speed = getSpeed(datagram);
    frame.fuel = getFuel(datagram);
    frame.power = getPower(datagram);
    frame.racePosition = getRacePosition(datagram);
    frame.currentLap = getCurrentLap(datagram);
    frame.tireWearFrontLeft = getTireWearFrontLeft(datagram);
    frame.tireWearFrontRight = getTireWearFrontRight(datagram);
    frame.tireWearRearLeft = getTireWearRearLeft(datagram);
    frame.tireWearRearRight = getTireWearRearRight(datagram);
    frame.tireCombinedSlipFrontLeft = getTireCombinedSlipFL(datagram);
    frame.tireCombinedSlipFrontRight = getTireCombinedSlipFR(datagram);
    frame.tireCombinedSlipRearLeft = getTireCombinedSlipRL(datagram);
    frame.tireCombinedSlipRearRight = getTireCombinedSlipRR(datagram);
    frame.tireTempFrontLeft = getTireTempFrontLeft(datagram);
    frame.tireTempFrontRight = getTireTempFrontRight(datagram);
    frame.tireTempRearLeft = getTireTempRearLeft(datagram);
    frame.tireTempRearRight = getTireTempRearRight(datagram);
    frame.drivetrain = getDrivetrainType(datagram);
    frame.torque = getTorque(datagram);
    frame.isRaceOn = getRaceOn(datagram);
    frame.carClass = getCarClass(datagram);
    frame.carPerformanceIndex = performanceIndexText(getCarPerformanceIndex(datagram));
    return frame;
}

} // namespace halvex::telemetry
