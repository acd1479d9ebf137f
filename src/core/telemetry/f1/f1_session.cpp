/*
 * Turns F1 datagrams into session records and carries the timing state of a lap from its first
 * frame to its completion. A datagram passes through the adapter into a frame and from there into
 * a record, whose sector and lap time feed the split capture in processSectorDetection. When the
 * lap ends, onLapComplete reads those splits through finalSectorsOf, clears them, and then works
 * out the delta and the reference laps. The splits must therefore still be in place when
 * onLapComplete is called. Stopping a recording takes a separate path, onStopRecording, which uses
 * only the values handed to it and changes no session state.
 */
#include "telemetry/f1/f1_session.h"

#include "model/iso8601.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <stdexcept>

namespace halvex::telemetry {

namespace {

constexpr std::size_t kMaxTemperatureSamples = 100;

bool positive(double v) {
    return v > 0.0;
} // false for NaN
// Also rejects infinity, which positive() lets through.
bool finitePositive(double v) {
    return std::isfinite(v) && v > 0.0;
}

// For log lines: 83.4567 gives "83.457". A number too long for the buffer is cut short by
// snprintf, not written past the end.
std::string fixed3(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.3f", value);
    return buffer;
}

std::string localIso8601(std::chrono::system_clock::time_point when) {
    return model::formatIso8601Local(when, 3);
}

} // namespace

SessionType f1SessionKind(std::optional<std::int64_t> code) {
    if (!code) {
        return SessionType::unknown;
    }
    if (*code >= 1 && *code <= 4) {
        return SessionType::practice;
    }
    if (*code >= 5 && *code <= 14) {
        return SessionType::qualifying;
    }
    if (*code >= 15 && *code <= 17) {
        return SessionType::race;
    }
    if (*code == 18) {
        return SessionType::timeTrial;
    }
    return SessionType::unknown;
}

nlohmann::ordered_json F1SessionData::toJson() const {
    const double avgTireWear =
        (tireWearFrontLeft + tireWearFrontRight + tireWearRearLeft + tireWearRearRight) / 4.0;
    // ordered_json keeps insertion order, so the order of these assignments is the key order of
    // the output.
    nlohmann::ordered_json json;
    json["sessionId"] = sessionId;
    json["lastUpdate"] = localIso8601(lastUpdate);
    json["isActive"] = isActive;
    json["sessionTime"] = sessionTime;
    json["sessionType"] = std::string(model::enumName(sessionType));
    json["gameType"] = "f1";
    // The key is written even without a track name, with null as its value.
    json["trackName"] = trackName ? nlohmann::ordered_json(*trackName) : nlohmann::ordered_json(nullptr);
    json["trackId"] = trackId;
    json["totalLaps"] = totalLaps;
    json["sessionTimeRemaining"] = sessionTimeRemaining;
    json["speed"] = speed;
    json["currentRpm"] = currentRpm;
    json["gear"] = gear;
    json["throttle"] = throttle;
    json["brake"] = brake;
    json["ersStoreEnergy"] = ersStoreEnergy;
    json["ersDeployMode"] = ersDeployMode;
    json["drsStatus"] = drsStatus;
    json["fuelMix"] = fuelMix;
    json["tireCompound"] = tireCompound;
    json["tireAge"] = tireAge;
    json["avgTireWear"] = avgTireWear;
    json["fuelInTank"] = fuelInTank;
    json["fuelPercent"] = fuelInTank / 110.0 * 100.0;
    json["currentLapNum"] = currentLapNum;
    json["currentLapTime"] = currentLapTime;
    json["lastLapTime"] = lastLapTime;
    json["bestLapTime"] = bestLapTime;
    json["racePosition"] = racePosition;
    json["penalties"] = penalties;
    json["warnings"] = warnings;
    json["totalDamage"] = 0.0;
    return json;
}

// A delta needs two reference samples to interpolate between.
F1Session::F1Session(F1Catalogue catalogue, DebugLog debugLog)
    : LapReferenceSession(2)
    , adapter_(F1TelemetryAdapter::f125(std::move(catalogue)))
    , debugLog_(std::move(debugLog)) {}

bool F1Session::isValidPacket(std::span<const std::uint8_t> datagram) const {
    return adapter_.supports(datagram);
}

F1SessionData F1Session::parsePacket(std::span<const std::uint8_t> datagram) {
    // Checked first, so buildFrame is only reached with a datagram the adapter supports.
    if (!isValidPacket(datagram)) {
        throw std::invalid_argument("Invalid F1 packet");
    }
    return convertFrameToSessionData(adapter_.buildFrame(datagram));
}

// Fields that are not assigned here, such as tireCompound or bestLapTime, keep the defaults of
// F1SessionData.
F1SessionData F1Session::convertFrameToSessionData(const TelemetryFrame& frame) const {
    F1SessionData data;
    data.sessionId = newSessionId();
    data.lastUpdate = std::chrono::system_clock::now();
    data.isActive = frame.isRaceOn;
    data.sessionTime = frame.currentRaceTime;
    data.sessionType = f1SessionKind(frame.f1SessionType);
    data.trackName = frame.trackName;
    data.trackId = frame.trackOrdinal;
    data.speed = frame.speed;
    data.currentRpm = frame.rpm;
    data.gear = frame.gear;
    data.throttle = frame.accel;
    data.brake = frame.brake;
    data.tireWearFrontLeft = frame.tireWearFrontLeft;
    data.tireWearFrontRight = frame.tireWearFrontRight;
    data.tireWearRearLeft = frame.tireWearRearLeft;
    data.tireWearRearRight = frame.tireWearRearRight;
    data.fuelInTank = frame.fuel;
    data.currentLapNum = frame.lapNumber;
    data.currentLapTime = frame.currentLap;
    data.lastLapTime = frame.lastLap;
    data.racePosition = frame.racePosition;
    // A frame without a sector counts as sector 0, the same value that resetSectorSplits gives
    // lastSectorIndex_.
    data.currentSector = frame.f1CurrentSector.value_or(0);
    return data;
}

// Both splits are lap times counted from the start of the lap, so sector 2 is their difference. If
// the last frame in sector 0 is at 28.410 s and the last one in sector 1 at 61.900 s, the result
// is 28.410 and 33.490. A capture needs a step of exactly one sector, 0 to 1 or 1 to 2; a jump
// from 0 to 2 captures nothing.
std::array<double, 3> F1Session::processSectorDetection(const F1SessionData& data, double t) {
    const std::int64_t s = data.currentSector;
    // A change seen within the first second of the lap time is not captured. The sector is still
    // remembered below, so the next frame does not take it for a new change.
    const bool timing = t > 1.0;
    if (s == 1 && lastSectorIndex_ == 0 && !positive(sector1SplitTime_) && timing) {
        // previousLapTime_ is 0 right after a reset; the current time then stands in for it.
        sector1SplitTime_ = positive(previousLapTime_) ? previousLapTime_ : t;
        log("F1 Sector 1 captured: " + fixed3(sector1SplitTime_) + "s (current=" + fixed3(t) +
            "s, prev=" + fixed3(previousLapTime_) + "s)");
    }
    // Without the first split there is nothing to subtract, so the second is not taken either.
    if (s == 2 && lastSectorIndex_ == 1 && !positive(sector2SplitTime_) && timing &&
        positive(sector1SplitTime_)) {
        sector2SplitTime_ = positive(previousLapTime_) ? previousLapTime_ : t;
        log("F1 Sector 2 captured: " + fixed3(sector2SplitTime_ - sector1SplitTime_) +
            "s (split=" + fixed3(sector2SplitTime_) + "s, current=" + fixed3(t) +
            "s, prev=" + fixed3(previousLapTime_) + "s)");
    }
    // Must follow both checks, which compare this frame with the previous one.
    previousLapTime_ = t;
    lastSectorIndex_ = s;
    const double sector2 = positive(sector1SplitTime_) && positive(sector2SplitTime_)
                               ? sector2SplitTime_ - sector1SplitTime_
                               : 0.0;
    return {sector1SplitTime_, sector2, 0.0};
}

void F1Session::addTemperatureSample(double value) {
    // Written as a negated comparison so that NaN is dropped too.
    if (!(value > 40.0)) {
        return;
    }
    // Making room before adding holds the list at 100 samples, oldest first.
    if (temperatureSamples_.size() >= kMaxTemperatureSamples) {
        temperatureSamples_.erase(temperatureSamples_.begin());
    }
    temperatureSamples_.push_back(value);
}

// Clearing previousLapTime_ matters when the first frame after the reset is already in sector 1:
// the old lap's time would otherwise become the new lap's first split. The best sectors and
// reference laps are left alone.
void F1Session::resetSectorSplits() {
    lastSectorIndex_ = 0;
    sector1SplitTime_ = 0.0;
    sector2SplitTime_ = 0.0;
    previousLapTime_ = 0.0;
    log("F1 Sector splits reset for new lap");
}

void F1Session::resetSession() {
    resetSectorSplits();
    clearTemperatureSamples();
    resetReferences();
}

model::LapCompletionResult F1Session::onLapComplete(const model::LapTelemetry& lapTelemetry,
                                                    const F1LapCompletion& lap) {
    // An out-lap's sectors are its own, never the session's best: the pit
    // exit cuts them short or drags them out.
    const bool outLap = detectOutLap(lapTelemetry);
    // An out-lap still gets its final sectors and returns them; only the lowering of the best
    // sectors is switched off.
    const auto finalSectors =
        finalSectorsOf(lap.adapterSectors, lap.sector2StartDistance, lap.sector3StartDistance, lapTelemetry,
                       lap.lapTime, lap.trackLength, !outLap);
    // Not earlier, because finalSectorsOf falls back on the captured splits.
    resetSectorSplits();

    // The caller's best sectors are only a fallback: wherever this session has a time of its own,
    // that one wins, even if it is slower.
    std::array<double, 3> updatedBest = lap.controllerBestSectors;
    for (std::size_t i = 0; i < 3; ++i) {
        if (bestSectors_[i] != kNoSector) {
            updatedBest[i] = bestSectors_[i];
        }
    }

    // A reference time that is not positive yet (the first lap of the
    // session) gives no delta rather than the whole lap time.
    double difference = 0.0;
    // lapNumber is the lap that begins, so 2 means the first lap has just ended. A lap of 83.200 s
    // against a reference of 83.500 s gives -0.300; negative is faster.
    if (lap.lapNumber >= 2) {
        const double reference = lap.useLastLapReference ? lap.lastLapTime : lap.bestLapTime;
        difference = positive(reference) ? lap.lapTime - reference : 0.0;
    }

    bool replaceBest = !outLap && difference < 0.0;
    // With no best reference stored, the lap is taken whatever it is, even an out-lap. The first
    // lap, unless it is an out-lap, replaces the stored reference without having to beat a time.
    if (bestLapReference_.distanceSamples.empty() || (lap.lapNumber == 2 && !outLap)) {
        replaceBest = true;
    }
    updateReferenceLaps(lapTelemetry, replaceBest, lap.lapTime);

    if (!outLap && lap.lapNumber >= 2) {
        for (std::size_t i = 0; i < 3; ++i) {
            // Here 0.0 means no best yet; the less-than test alone would never let a first time
            // in.
            if (positive(finalSectors[i]) && (finalSectors[i] < updatedBest[i] || updatedBest[i] == 0.0)) {
                updatedBest[i] = finalSectors[i];
            }
        }
    }
    return model::LapCompletionResult{
        .finalSectors = finalSectors, .bestSectors = updatedBest, .isOutLap = outLap, .delta = difference};
}

void F1Session::updateReferenceLaps(const model::LapTelemetry& lapTelemetry, bool replaceBest,
                                    double lapTime) {
    // The lap time is stamped on a copy, leaving the caller's series as it was. A lapTime that is
    // not positive keeps the times the series already carries.
    model::LapTelemetry copy = lapTelemetry;
    if (positive(lapTime)) {
        copy.lapTime = lapTime;
        copy.lastLapTime = lapTime;
    }
    // Copied before the best lap is set, because the move below empties the local copy.
    lastLapReference_ = copy;
    if (replaceBest || bestLapReference_.distanceSamples.empty()) {
        bestLapReference_ = std::move(copy);
    }
}

std::array<double, 3> F1Session::calculateFinalSectors(std::span<const double> adapterSectors,
                                                       std::optional<double> sector2StartDistance,
                                                       std::optional<double> sector3StartDistance,
                                                       const model::LapTelemetry& lapTelemetry,
                                                       double lapTime, double trackLength) {
    return finalSectorsOf(adapterSectors, sector2StartDistance, sector3StartDistance, lapTelemetry, lapTime,
                          trackLength, true);
}

// Tries the sources in turn: the captured splits, then the adapter's sectors over them, then a
// reconstruction from the lap series if a sector is still missing. A sector that none of them can
// give stays at zero or below in the result.
std::array<double, 3> F1Session::finalSectorsOf(std::span<const double> adapterSectors,
                                                std::optional<double> sector2StartDistance,
                                                std::optional<double> sector3StartDistance,
                                                const model::LapTelemetry& lapTelemetry, double lapTime,
                                                double trackLength, bool lowerBestSectors) {
    double s1 = sector1SplitTime_;
    double s2 = positive(sector2SplitTime_) && positive(sector1SplitTime_)
                    ? sector2SplitTime_ - sector1SplitTime_
                    : 0.0;
    // The third sector has no split of its own and is what remains of the lap: 83.500 - 28.410 -
    // 33.490 = 21.600.
    double s3 = positive(lapTime) && positive(s1) && positive(s2) ? lapTime - s1 - s2 : 0.0;

    if (adapterSectors.size() >= 3) {
        const double a1 = adapterSectors[0];
        const double a2 = adapterSectors[1];
        const double a3 = adapterSectors[2];
        if (positive(a1) && positive(a2) && positive(a3)) {
            s1 = a1;
            s2 = a2;
            s3 = a3;
            log("F1 Using adapter sectors (UDP): S1=" + fixed3(a1) + "s, S2=" + fixed3(a2) +
                "s, S3=" + fixed3(a3) + "s");
        } else if (positive(a1) && positive(a2) && positive(lapTime)) {
            s1 = a1;
            s2 = a2;
            // May come out at zero or below when the lap time does not fit these sectors; the
            // check further down then tries the reconstruction.
            s3 = lapTime - a1 - a2;
            if (positive(s3)) {
                log("F1 Using adapter S1/S2 + calculated S3: S1=" + fixed3(a1) + "s, S2=" + fixed3(a2) +
                    "s, S3=" + fixed3(s3) + "s");
            }
        } else {
            // Each known adapter sector replaces its own slot; the others keep what the splits
            // gave.
            if (positive(a1)) {
                s1 = a1;
            }
            if (positive(a2)) {
                s2 = a2;
            }
            if (positive(a3)) {
                s3 = a3;
            }
            log("F1 Partial adapter sectors: adapter=[" + fixed3(a1) + ", " + fixed3(a2) + ", " + fixed3(a3) +
                "] \u2192 using [" + fixed3(s1) + ", " + fixed3(s2) + ", " + fixed3(s3) + "]");
        }
    }

    // One missing sector is enough to get here. A valid reconstruction replaces all three, so that
    // they come from one source and add up to the lap time; an invalid one changes nothing.
    if ((!positive(s1) || !positive(s2) || !positive(s3)) && positive(lapTime)) {
        const auto rec = reconstructSectorsFromTelemetry(sector2StartDistance, sector3StartDistance,
                                                         lapTelemetry, lapTime, trackLength);
        if (areSectorsValid(rec, lapTime)) {
            s1 = rec[0];
            s2 = rec[1];
            s3 = rec[2];
            log("F1 Sectors reconstructed from telemetry: S1=" + fixed3(s1) + "s, S2=" + fixed3(s2) +
                "s, S3=" + fixed3(s3) + "s");
        }
    }
    log("F1 Final sectors: S1=" + fixed3(s1) + "s, S2=" + fixed3(s2) + "s, S3=" + fixed3(s3) +
        "s (Lap=" + fixed3(lapTime) + "s)");

    const std::array<double, 3> sectors{s1, s2, s3};
    // Each sector is compared on its own, so the three bests can come from different laps.
    for (std::size_t i = 0; lowerBestSectors && i < 3; ++i) {
        if (positive(sectors[i]) && sectors[i] < bestSectors_[i]) {
            bestSectors_[i] = sectors[i];
            log("  NEW Best S" + std::to_string(i + 1) + ": " + fixed3(sectors[i]) + "s");
        }
    }
    return sectors;
}

// For a lap of 80 s, no sector may exceed 64 s and the sum must lie within 4 s of the lap time.
// The all-zero result of a failed reconstruction is rejected by the first test.
bool F1Session::areSectorsValid(const std::array<double, 3>& sectors, double lapTime) {
    double sum = 0.0;
    for (const double s : sectors) {
        if (!finitePositive(s) || s > 0.8 * lapTime) {
            return false;
        }
        sum += s;
    }
    return std::abs(sum - lapTime) <= 0.05 * lapTime;
}

std::array<double, 3> F1Session::reconstructSectorsFromTelemetry(std::optional<double> sector2StartDistance,
                                                                 std::optional<double> sector3StartDistance,
                                                                 const model::LapTelemetry& lapTelemetry,
                                                                 double lapTime, double trackLength) const {
    const auto& d = lapTelemetry.distanceSamples;
    const auto& t = lapTelemetry.timeSamples;
    if (d.empty() || t.empty() || d.size() != t.size()) {
        log("F1 Cannot reconstruct sectors: insufficient telemetry data");
        return {0.0, 0.0, 0.0};
    }
    if (!positive(trackLength)) {
        log("F1 Cannot reconstruct sectors: no track distance");
        return {0.0, 0.0, 0.0};
    }
    // Without the game's boundaries, the sectors are assumed to begin at 35% and 70% of the track:
    // 1.75 and 3.5 on a length of 5.
    const double b1 = sector2StartDistance.value_or(0.35 * trackLength);
    const double b2 = sector3StartDistance.value_or(0.7 * trackLength);
    if (!(positive(b1) && positive(b2) && b1 < b2)) {
        log("F1 Cannot reconstruct sectors: invalid boundaries");
        return {0.0, 0.0, 0.0};
    }
    const double t1 = interpolateTimeAtDistance(d, t, b1);
    const double t2 = interpolateTimeAtDistance(d, t, b2);
    if (!(positive(t1) && positive(t2))) {
        log("F1 Cannot reconstruct sectors: interpolation failed");
        return {0.0, 0.0, 0.0};
    }
    // The series need not begin at time 0: with a first sample at 0.200 and the boundary crossed
    // at 28.600, the sector took 28.400.
    const double s1 = t1 - t[0];
    const double s2 = t2 - t1;
    // Taken from the lap time, not the last sample, so a series that stops short of the line still
    // gives sectors that add up to the lap.
    const double s3 = lapTime - s1 - s2;
    if (positive(s1) && positive(s2) && positive(s3)) {
        return {s1, s2, s3};
    }
    log("F1 Reconstructed sectors invalid: S1=" + fixed3(s1) + ", S2=" + fixed3(s2) + ", S3=" + fixed3(s3));
    return {0.0, 0.0, 0.0};
}

// A result of 0.0 tells the caller that no time was found.
double F1Session::interpolateTimeAtDistance(const std::vector<double>& d, const std::vector<double>& t,
                                            double distance) {
    const std::size_t n = std::min(d.size(), t.size());
    if (n == 0 || !positive(distance)) {
        return 0.0;
    }
    return referenceTimeAtDistance(d, t, n, distance);
}

StopRecordingResult F1Session::onStopRecording(const model::LapTelemetry& lapTelemetry,
                                               const F1StopRecording& stop) const {
    // The order of preference is a positive snapshot time if asked for, the game's last lap time,
    // then the series' own times. The game's time is taken as it is; if it is not positive, the
    // sector correction below is skipped.
    double lapTime = 0.0;
    if (stop.useSnapshot && stop.snapshotLapTime && positive(*stop.snapshotLapTime)) {
        lapTime = *stop.snapshotLapTime;
    } else if (stop.hasGameLastLapTime) {
        lapTime = stop.gameLastLapTime;
    } else {
        lapTime = positive(lapTelemetry.lapTime) ? lapTelemetry.lapTime : lapTelemetry.lastLapTime;
    }

    std::array<double, 3> sectors{0.0, 0.0, 0.0};
    std::copy_n(stop.currentSectors.begin(), std::min<std::size_t>(3, stop.currentSectors.size()),
                sectors.begin());
    // All or nothing: a single adapter value that is zero, NaN or infinite leaves the controller's
    // sectors in place.
    if (stop.adapterSectors.size() >= 3 &&
        std::all_of(stop.adapterSectors.begin(), stop.adapterSectors.end(), finitePositive)) {
        std::copy_n(stop.adapterSectors.begin(), 3, sectors.begin());
    }
    if (finitePositive(lapTime)) {
        const auto usable = [](double v) { return finitePositive(v) ? v : 0.0; };
        const double s1 = usable(sectors[0]);
        const double s2 = usable(sectors[1]);
        const double s3 = usable(sectors[2]);
        const double remainder = lapTime - (s1 + s2);
        // The third sector is brought in line with the lap time, but differences up to 1.5 ms are
        // tolerated. With a remainder of 21.600, a stored 21.599 stays and 21.598 is replaced.
        if (finitePositive(remainder) && (s3 == 0.0 || std::abs(s3 - remainder) > 0.0015)) {
            sectors[2] = remainder;
        }
    }
    return StopRecordingResult{
        .lapTime = lapTime, .sectors = sectors, .telemetry = lapTelemetry, .sectorsRecalculated = false};
}

} // namespace halvex::telemetry
