/*
 * Decodes Motorsport datagrams into session data and keeps sector splits and reference laps from
 * packet to packet. Splits are lap times noted as the car crosses each third of the track; closing
 * a lap turns them into sector durations, or cuts the lap's recorded samples when a later split is
 * missing. Sector detection has to see the lap's packets before onLapComplete, which reads the
 * splits, clears them and then updates the references. A distance wrap or lap number rewind
 * empties the references, so the next usable lap becomes the best one.
 */
#include "telemetry/forza/forza_session.h"

#include "model/iso8601.h"
#include "telemetry/forza/forza_layout.h"
#include "telemetry/telemetry_parser.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

namespace halvex::telemetry {

namespace {

// False for NaN as well, so zero, negative and NaN values all count as "no value" in the checks
// below.
bool positive(double x) {
    return x > 0.0;
}

// Splits count from the start of the lap, so sector 2 is their difference: 30 and 65 give {30, 35,
// 0}. The third sector stays 0 until the lap time is known.
std::array<double, 3> splitsAsSectors(double split1, double split2) {
    return {split1, positive(split1) && positive(split2) ? split2 - split1 : 0.0, 0.0};
}

std::string isoLocalTime(std::chrono::system_clock::time_point when) {
    return model::formatIso8601Local(when, 6);
}

const char* boolText(bool b) {
    return b ? "true" : "false";
}

// Binary search for the samples around `distance`: d[lo] <= distance < d[hi]
// (a NaN sample counts as beyond it). Needs at least two samples.
std::pair<std::size_t, std::size_t> bracket(std::span<const double> d, double distance) {
    std::size_t lo = 0;
    std::size_t hi = d.size() - 1;
    // Needs ascending samples. With 0, 10, 20, 30 and distance 12, mid 1 raises lo to 1, then mid
    // 2 lowers hi to 2, giving {1, 2}.
    while (hi - lo > 1) {
        const std::size_t mid = (lo + hi) / 2;
        if (d[mid] > distance || std::isnan(d[mid])) {
            hi = mid;
        } else {
            lo = mid;
        }
    }
    return {lo, hi};
}

// Lap time at a distance of the lap's series, interpolated linearly; 0 for a
// distance not above 0 or an empty series.
double interpolateLapTimeAtDistance(std::span<const double> distances, std::span<const double> times,
                                    double distance) {
    const std::size_t n = std::min(distances.size(), times.size());
    if (!(distance > 0.0) || n == 0) {
        return 0.0;
    }
    const auto d = distances.first(n);
    const auto t = times.first(n);
    // Distances outside the series take the time of the nearer end. With a single finite sample
    // one of these two tests always returns, so bracket gets the two samples it needs.
    if (distance <= d.front()) {
        return t.front();
    }
    if (distance >= d.back()) {
        return t.back();
    }
    const auto [lo, hi] = bracket(d, distance);
    if (d[hi] == d[lo]) {
        return t[hi];
    }
    // With 10 m at 1.0 s and 20 m at 2.0 s, a distance of 12 m gives 1.2 s.
    return t[lo] + (t[hi] - t[lo]) * (distance - d[lo]) / (d[hi] - d[lo]);
}

// Sectors from the lap's series cut at thirds of the track; [0, 0, 0] when
// they cannot be derived.
std::array<double, 3> deriveLapSectorsFromTelemetry(const model::LapTelemetry& lap, double trackLength) {
    constexpr std::array<double, 3> none{0.0, 0.0, 0.0};
    const auto& d = lap.distanceSamples;
    const auto& t = lap.timeSamples;
    if (d.empty() || d.size() != t.size() || !positive(trackLength)) {
        return none;
    }
    // Without a lap time, the span of the recorded times stands in for it.
    double total = lap.lapTime;
    if (!positive(total)) {
        total = std::max(t.back() - t.front(), 0.0);
    }
    if (!positive(total)) {
        return none;
    }
    // Limits a time to 0..total. NaN slips through both comparisons and is rejected by the
    // positive checks that follow.
    auto within = [total](double x) { return x < 0.0 ? 0.0 : (x > total ? total : x); };
    // The first sample's time is subtracted because the series need not start at 0. On a 3000 m
    // track the cuts lie at 1000 and 2000 m; times of 30 and 62 s in a 95 s lap give sectors of
    // 30, 32 and 33 s.
    const double t1 = within(interpolateLapTimeAtDistance(d, t, trackLength / 3.0) - t.front());
    const double t2 = within(interpolateLapTimeAtDistance(d, t, trackLength * 2.0 / 3.0) - t.front());
    if (!(positive(t1) && positive(t2) && t1 <= t2)) {
        return none;
    }
    const double s1 = t1;
    const double s2 = within(t2 - t1);
    // Taking the remainder makes the three sectors add up to the total.
    const double s3 = total - s1 - s2;
    if (!positive(s3)) {
        return none;
    }
    return {s1, s2, s3};
}

} // namespace

// A reference of one sample already gives a delta (the time of that sample).
ForzaSession::ForzaSession(TrackLookup tracks, DebugLog log, Clock clock)
    : LapReferenceSession(1)
    , tracks_(std::move(tracks))
    , log_(std::move(log))
    , clock_(std::move(clock)) {}

// Horizon's 324 bytes are refused, since the track lookups here are fixed to Motorsport.
// parsePacket does not repeat this check, so call this first.
bool ForzaSession::isValidPacket(std::span<const std::uint8_t> datagram) const {
    return datagram.size() == forza::kMotorsportSize;
}

ForzaSessionData ForzaSession::parsePacket(std::span<const std::uint8_t> datagram) {
    // Made by whichever runs first, this method or the datagram overload of
    // processSectorDetection; the other then reuses it.
    if (!sessionId_) {
        sessionId_ = newSessionId();
    }
    constexpr auto game = model::GameId::forzaMotorsport;
    const auto trackOrdinal = getTrackOrdinal(datagram);

    ForzaSessionData data;
    data.sessionId = *sessionId_;
    // An empty clock_ means the system clock.
    data.lastUpdate = isoLocalTime(clock_ ? clock_() : std::chrono::system_clock::now());
    data.isActive = getRaceOn(datagram);
    data.sessionTime = getCurrentRaceTime(datagram);
    data.sessionType = SessionType::unknown;
    data.carOrdinal = getCarOrdinal(datagram);
    data.carClass = getCarClass(datagram);
    data.carPerformanceIndex = std::to_string(getCarPerformanceIndex(datagram));
    data.drivetrainType = getDrivetrainType(datagram);
    data.trackOrdinal = trackOrdinal;
    data.trackName = tracks_.nameOf(trackOrdinal, game);
    data.trackDistance = tracks_.distanceOf(trackOrdinal, game);
    data.distanceTraveled = getDistanceTraveled(datagram);
    data.lapNumber = getLapNumber(datagram);
    data.currentLap = getCurrentLap(datagram);
    data.racePosition = getRacePosition(datagram);
    data.speed = getSpeed(datagram);
    data.gear = getGear(datagram);
    data.rawGear = getRawGear(datagram);
    data.currentRpm = getCurrentRPM(datagram);
    data.engineMaxRpm = getEngineMaxRpm(datagram);
    data.accel = getAccel(datagram);
    data.brake = getBrake(datagram);
    data.clutch = getClutch(datagram);
    data.steering = getSteering(datagram);
    data.power = getPower(datagram);
    data.torque = getTorque(datagram);
    data.boost = normalizeForzaBoost(getBoost(datagram));
    data.accelerationX = getAccelerationX(datagram);
    data.accelerationZ = getAccelerationZ(datagram);
    data.fuel = getFuel(datagram);
    data.tireWearFrontLeft = getTireWearFrontLeft(datagram);
    data.tireWearFrontRight = getTireWearFrontRight(datagram);
    data.tireWearRearLeft = getTireWearRearLeft(datagram);
    data.tireWearRearRight = getTireWearRearRight(datagram);
    data.tireTempFrontLeft = getTireTempFrontLeft(datagram);
    data.tireTempFrontRight = getTireTempFrontRight(datagram);
    data.tireTempRearLeft = getTireTempRearLeft(datagram);
    data.tireTempRearRight = getTireTempRearRight(datagram);
    data.tireCombinedSlipFrontLeft = getTireCombinedSlipFL(datagram);
    data.tireCombinedSlipFrontRight = getTireCombinedSlipFR(datagram);
    data.tireCombinedSlipRearLeft = getTireCombinedSlipRL(datagram);
    data.tireCombinedSlipRearRight = getTireCombinedSlipRR(datagram);
    data.lastLapTime = getLastLap(datagram);
    data.currentRaceTime = data.sessionTime;
    data.isRaceOn = data.isActive;
    return data;
}

// Compares the car's third of the track with currentSector_ and notes the lap time when it moves
// on to the next one. Returns the running sectors, with the third always 0.
std::array<double, 3> ForzaSession::processSectorDetection(const ForzaSessionData& data) {
    const double length = data.trackDistance;
    const double distance = data.distanceTraveled;
    const double lapTime = data.currentLap;
    // Without a track length there are no thirds, so the state stays as it is.
    if (!positive(length)) {
        return splitsAsSectors(sector1SplitTime_, sector2SplitTime_);
    }
    if (distance < 0.0) { // behind the start line: keep the splits for the lap's close
        // Only positive splits are copied, so repeated packets behind the line cannot overwrite a
        // saved split with 0.
        if (positive(sector1SplitTime_)) {
            savedSector1SplitTime_ = sector1SplitTime_;
        }
        if (positive(sector2SplitTime_)) {
            savedSector2SplitTime_ = sector2SplitTime_;
        }
        return splitsAsSectors(sector1SplitTime_, sector2SplitTime_);
    }
    // The distance may span several laps: 7100 m on a 3000 m track is 1100 m into the lap, which
    // is sector 2.
    double p = std::fmod(distance, length);
    if (p < 0.0) {
        p += length;
    }
    const int sector = p < length / 3.0 ? 1 : (p < 2.0 * length / 3.0 ? 2 : 3);
    // Below half a second the lap timer has not really started.
    if (sector != currentSector_ && lapTime > 0.5) {
        // Only steps to the next sector in driving order record a split. A jump from 1 to 3
        // records nothing, and closing the lap then has to derive the sectors from the samples.
        if (currentSector_ == 1 && sector == 2) {
            sector1SplitTime_ = lapTime;
        } else if (currentSector_ == 2 && sector == 3) {
            sector2SplitTime_ = lapTime;
        } else if (currentSector_ == 3 && sector == 1) {
            sector1SplitTime_ = 0.0;
            sector2SplitTime_ = 0.0;
        }
    }
    // Updated even when the timer is too low to act on the change. A step from 3 to 1 in the first
    // half second therefore leaves the finished lap's splits in place for onLapComplete.
    currentSector_ = sector;
    return splitsAsSectors(sector1SplitTime_, sector2SplitTime_);
}

std::array<double, 3> ForzaSession::processSectorDetection(std::span<const std::uint8_t> datagram) {
    if (!sessionId_) {
        sessionId_ = newSessionId();
    }
    // Fills just the three fields the other overload reads.
    ForzaSessionData data;
    data.trackDistance = tracks_.distanceOf(getTrackOrdinal(datagram), model::GameId::forzaMotorsport);
    data.distanceTraveled = getDistanceTraveled(datagram);
    data.currentLap = getCurrentLap(datagram);
    return processSectorDetection(data);
}

// The saved splits are left alone; calculateFinalSectors clears them once it has used them.
void ForzaSession::resetSectorSplits() {
    sector1SplitTime_ = 0.0;
    sector2SplitTime_ = 0.0;
    currentSector_ = 1;
}

void ForzaSession::resetSession() {
    resetSectorSplits();
    resetReferences();
}

// Current splits win over the ones saved behind the start line. Splits of 30 and 65 in a 95 s lap
// give 30, 35 and 30; a missing split leaves the sectors that depend on it at 0.
std::array<double, 3> ForzaSession::calculateFinalSectors(double lapTime) {
    const double end1 = positive(sector1SplitTime_) ? sector1SplitTime_ : savedSector1SplitTime_;
    const double end2 = positive(sector2SplitTime_) ? sector2SplitTime_ : savedSector2SplitTime_;
    const double s1 = end1;
    const double s2 = positive(end1) && positive(end2) ? end2 - end1 : 0.0;
    const double s3 = positive(lapTime) && positive(s1) && positive(s2) ? lapTime - s1 - s2 : 0.0;
    const std::array<double, 3> sectors{s1, s2, s3};
    for (std::size_t i = 0; i < 3; ++i) {
        // A sector of 0 means unknown and must not become the best.
        if (positive(sectors[i]) && sectors[i] < bestSectors_[i]) {
            bestSectors_[i] = sectors[i];
        }
    }
    // Cleared after one use, so a later lap cannot pick up this lap's splits.
    savedSector1SplitTime_ = 0.0;
    savedSector2SplitTime_ = 0.0;
    return sectors;
}

bool ForzaSession::isLapTelemetryUsable(const model::LapTelemetry& lap) const {
    const auto& d = lap.distanceSamples;
    const auto& t = lap.timeSamples;
    if (lap.isInvalid || d.size() < 2 || t.size() < 2 || d.size() != t.size()) {
        return false;
    }
    const double lastDistance = d.back();
    const double lastTime = t.back();
    // The last samples must be finite and show that the lap got going: more than 0.25 s and more
    // than 0.01 of distance.
    return std::isfinite(lastDistance) && std::isfinite(lastTime) && lastTime > 0.25 && lastDistance > 0.01;
}

// Counts down only while a rebuild is pending. updateReferenceLaps gets here only with a usable
// lap, so an unusable one leaves the rebuild waiting.
void ForzaSession::notifyReferenceLapCaptured() {
    if (!referenceRebuildPending_) {
        return;
    }
    if (referenceLapsToCapture_ > 0) {
        --referenceLapsToCapture_;
        if (referenceLapsToCapture_ == 0) {
            referenceRebuildPending_ = false;
        }
    }
}

void ForzaSession::updateReferenceLaps(const model::LapTelemetry& lapTelemetry, bool isBetterThanBest) {
    const bool usable = isLapTelemetryUsable(lapTelemetry);
    writeLine(log_, std::string("[ForzaSession] updateReferenceLaps: lapIsUsable=") + boolText(usable) +
                        ", isBetterThanBest=" + boolText(isBetterThanBest) +
                        ", distanceSamples=" + std::to_string(lapTelemetry.distanceSamples.size()) +
                        ", timeSamples=" + std::to_string(lapTelemetry.timeSamples.size()));
    if (!usable) {
        return;
    }
    lastLapReference_ = lapTelemetry;
    writeLine(log_, "[ForzaSession] Updated _lastLapTelemetry: samples=" +
                        std::to_string(lastLapReference_.distanceSamples.size()));
    // After a rebuild was scheduled, even a slower lap becomes the best reference. The flag is
    // cleared only here, so it outlasts unusable laps.
    if (replaceBestOnNextLap_ || isBetterThanBest || bestLapReference_.distanceSamples.empty()) {
        bestLapReference_ = lapTelemetry;
        replaceBestOnNextLap_ = false;
        writeLine(log_, "[ForzaSession] Updated _bestLapTelemetry: samples=" +
                            std::to_string(bestLapReference_.distanceSamples.size()));
    }
    notifyReferenceLapCaptured();
}

model::LapCompletionResult ForzaSession::onLapComplete(const model::LapTelemetry& lapTelemetry,
                                                       const std::array<double, 3>& controllerBestSectors,
                                                       std::int64_t lapNumber, bool useLastLapReference,
                                                       double bestLapTime, double lastLapTime, double lapTime,
                                                       double trackLength) {
    // Has to run before resetSectorSplits, which wipes the splits it reads.
    auto finalSectors = calculateFinalSectors(lapTime);
    // Applies when sector 1 is known but a later one is not. All three are then replaced together,
    // so measured and derived sectors are never mixed.
    if (positive(finalSectors[0]) && (finalSectors[1] <= 0.0 || finalSectors[2] <= 0.0) &&
        positive(trackLength)) {
        const auto derived = deriveLapSectorsFromTelemetry(lapTelemetry, trackLength);
        if (std::all_of(derived.begin(), derived.end(), positive)) {
            finalSectors = derived;
        }
    }
    resetSectorSplits();

    auto updatedBest = controllerBestSectors;
    for (std::size_t i = 0; i < 3; ++i) {
        // kNoSector marks a sector without a session best; the controller's value stays for it.
        if (bestSectors_[i] != kNoSector) {
            updatedBest[i] = bestSectors_[i];
        }
    }
    const bool outLap = detectOutLap(lapTelemetry);

    double difference = 0.0;
    // The first lap has nothing to compare with and keeps a delta of 0. Negative means faster:
    // 93.5 s against 94.0 s gives -0.5.
    if (lapNumber >= 2) {
        const double reference = useLastLapReference ? lastLapTime : bestLapTime;
        difference = positive(reference) ? lapTime - reference : 0.0;
    }
    bool isBetterThanBest = !outLap && difference < 0.0;
    // An empty reference accepts even an out lap, provided its samples are usable. Lap 2 replaces
    // the reference whatever its delta, unless it is an out lap itself.
    if (bestLapReference_.distanceSamples.empty() || (lapNumber == 2 && !outLap)) {
        isBetterThanBest = true;
    }
    updateReferenceLaps(lapTelemetry, isBetterThanBest);

    if (!outLap && lapNumber >= 2) {
        for (std::size_t i = 0; i < 3; ++i) {
            // A best of 0 means none yet, so any positive sector beats it.
            if (positive(finalSectors[i]) && (finalSectors[i] < updatedBest[i] || updatedBest[i] == 0.0)) {
                updatedBest[i] = finalSectors[i];
            }
        }
    }
    return {
        .finalSectors = finalSectors, .bestSectors = updatedBest, .isOutLap = outLap, .delta = difference};
}

// Drops the old samples at once and lets the next usable lap become both references, whatever its
// time.
void ForzaSession::scheduleReferenceRebuild() {
    referenceRebuildPending_ = true;
    referenceLapsToCapture_ = 1;
    replaceBestOnNextLap_ = true;
    resetReferenceSamples();
}

// Only the samples go; other fields of the laps remain. Empty distance samples are what the checks
// above take as "no reference".
void ForzaSession::resetReferenceSamples() {
    for (auto* lap : {&lastLapReference_, &bestLapReference_}) {
        lap->distanceSamples = {};
        lap->timeSamples = {};
    }
}

// The track length does not matter here: any wrap makes the stored references start over.
void ForzaSession::handleDistanceWrap(double /*trackLength*/) {
    scheduleReferenceRebuild();
}

void ForzaSession::handleLapNumberRewind(std::int64_t /*currentLapNumber*/,
                                         std::int64_t /*previousLapNumber*/) {
    scheduleReferenceRebuild();
}

// Works from the sectors passed in and changes no session state, so the current splits survive a
// stop.
StopRecordingResult ForzaSession::onStopRecording(std::span<const double> currentSectors,
                                                  const model::LapTelemetry& lapTelemetry,
                                                  double trackLength) const {
    // An infinite lap time would pass the positive check, hence the separate finite test.
    double lapTime = std::isfinite(lapTelemetry.lapTime) && positive(lapTelemetry.lapTime)
                         ? lapTelemetry.lapTime
                         : lapTelemetry.lastLapTime;
    const double s1 = currentSectors.empty() ? 0.0 : currentSectors[0];
    const double s2 = currentSectors.size() >= 2 ? currentSectors[1] : 0.0;
    // A lap of 95 s with sectors 30 and 35 leaves 30. A negative or non-finite remainder becomes
    // 0, which also triggers the recalculation below when sector 1 is known.
    double s3 = lapTime - (s1 + s2);
    if (!std::isfinite(s3) || s3 < 0.0) {
        s3 = 0.0;
    }
    StopRecordingResult result{
        .lapTime = lapTime, .sectors = {s1, s2, s3}, .telemetry = lapTelemetry, .sectorsRecalculated = false};
    if (positive(s1) && (s2 <= 0.0 || s3 <= 0.0)) {
        double distance = trackLength;
        if (!positive(distance)) {
            // The last recorded distance replaces an unknown track length, so the cuts are thirds
            // of what was driven: 2400 m gives 800 and 1600 m.
            distance = lapTelemetry.distanceSamples.empty() ? 0.0 : lapTelemetry.distanceSamples.back();
        }
        if (positive(distance)) {
            const auto derived = deriveLapSectorsFromTelemetry(lapTelemetry, distance);
            if (std::all_of(derived.begin(), derived.end(), positive)) {
                result.sectors = derived;
                result.sectorsRecalculated = true;
                // The derivation may have used a different total, such as the span of the samples,
                // so the lap time is set to the sum to agree with the new sectors.
                lapTime = derived[0] + derived[1] + derived[2];
                result.lapTime = lapTime;
            }
        }
    }
    return result;
}

} // namespace halvex::telemetry
