#include "live/live_core.h"

#include "catalog/forza_car_catalog.h"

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
constexpr double kDamageMaxBrake = 5.0;
constexpr double kDamageMinSpeedMph = 40.0;
// A distance sample every 5 m; the slack keeps a step of exactly 5 m from
// being lost to rounding of the km values.
constexpr double kDistanceSampleStepKm = 0.005;
constexpr double kDistanceSlackKm = 1e-9;
constexpr double kMinSampleDistanceKm = 0.01;

// A non-finite value from the game leaves the live value as it was.
void takeFinite(double& field, double value) {
    if (std::isfinite(value)) {
        field = value;
    }
}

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

double smallestPositiveLapTime(const std::vector<model::LapTelemetry>& laps) {
    double best = 0.0;
    for (const auto& lap : laps) {
        if (lap.lapTime > 0.0 && std::isfinite(lap.lapTime) && (best == 0.0 || lap.lapTime < best)) {
            best = lap.lapTime;
        }
    }
    return best;
}

std::optional<double> positiveFinite(std::optional<double> value) {
    if (value && std::isfinite(*value) && *value > 0.0) {
        return value;
    }
    return std::nullopt;
}

} // namespace

LiveCore::LiveCore(LiveCoreServices services)
    : services_(std::move(services)) {}

void LiveCore::processRealTimeTelemetryCore(const TelemetryFrame& frame, std::int64_t lapNumber,
                                            double distanceKm, const LiveFrameContext& context) {
    runPendingEngineDamageSample();
    if (!std::isfinite(distanceKm)) {
        return;
    }
    try {
        processFrame(frame, lapNumber, distanceKm, context);
    } catch (...) {
        report(std::current_exception(), "processRealTimeTelemetryCore");
    }
}

void LiveCore::processFrame(const TelemetryFrame& frame, std::int64_t lapNumber, double distanceKm,
                            const LiveFrameContext& context) {
    auto& s = state_;
    detectForzaLapRegression(frame);

    s.lastDistanceKm = distanceKm;
    if (frame.gameId == GameId::forzaMotorsport && distanceKm < 0.0) {
        s.forzaDistanceResetLaps = 0;
    }

    if (s.liveTrackName.empty()) {
        s.liveTrackOrdinal = frame.trackOrdinal;
        s.liveTrackName = frame.trackName ? *frame.trackName
                                          : services_.tracks.nameOf(s.liveTrackOrdinal, context.sessionGame);
    }
    s.trackLengthKm = frame.trackDistanceKm && std::isfinite(*frame.trackDistanceKm)
                          ? *frame.trackDistanceKm
                          : services_.tracks.distanceOf(s.liveTrackOrdinal, context.sessionGame);

    if (const auto d = positiveFinite(frame.sector1Distance)) {
        s.sector1EndDistance = d;
    }
    if (const auto d = positiveFinite(frame.sector2Distance)) {
        s.sector2EndDistance = d;
    }
    if (const auto d = positiveFinite(frame.sector3Distance)) {
        s.sector3EndDistance = d;
    } else if (s.trackLengthKm > 0.0) {
        s.sector3EndDistance = s.trackLengthKm;
    }

    s.lapTelemetry.lapNumber = lapNumber;

    // An F1 25 recording that has not seen its lap start yet moves only the
    // live inputs: no lap change, distance, delta or sectors.
    if (frame.gameId == GameId::f125 && context.recordingActive && !s.f1RecordingPrimed) {
        keepInputsOnly(frame, distanceKm);
        return;
    }

    if (s.currentLapNumber != lapNumber) {
        hooks().completeLap(*this, frame, lapNumber, context);
    }

    // An upshift records the rpm of the frame before it, the last one in the
    // lower gear.
    const auto gear = gearNumber(frame.gear);
    if (frame.gear != "N" && gear && *gear > s.lastNumericGear) {
        s.lapTelemetry.shiftRpmSamples.push_back(s.liveRpm);
    }
    takeCarName(frame);
    takeInputs(frame);
    takeGear(frame.gear);

    takeFinite(s.liveFuel, frame.fuel);
    if (s.livePower > s.peakPower) {
        s.peakPower = s.livePower;
        s.rpmAtPeakPower = s.liveRpm;
    }
    if (s.liveTorque > s.peakTorque) {
        s.peakTorque = s.liveTorque;
        s.rpmAtPeakTorque = s.liveRpm;
    }

    s.liveRacePosition = frame.racePosition;
    captureRacePosition(frame.racePosition);

    // F1 25 pit status: 1 pitting, 2 in the pit area, 0 on track.
    if ((frame.f1PitStatus == 1 || frame.f1PitStatus == 2) && !s.f1LapMarkedPit) {
        hooks().markCurrentLapAsPitStop();
        s.f1LapMarkedPit = true;
    } else if (frame.f1PitStatus == 0 && s.f1LapMarkedPit) {
        s.f1LapMarkedPit = false;
    }

    s.liveLapTime = std::isfinite(frame.currentLap) && frame.currentLap >= 0.0 ? frame.currentLap : 0.0;
    s.liveBestLapTime = bestLapTimeFor(frame.gameId);

    takeFinite(s.liveTireWearFrontLeft, frame.tireWearFrontLeft);
    takeFinite(s.liveTireWearFrontRight, frame.tireWearFrontRight);
    takeFinite(s.liveTireWearRearLeft, frame.tireWearRearLeft);
    takeFinite(s.liveTireWearRearRight, frame.tireWearRearRight);
    takeFinite(s.liveTireTempFrontLeft, frame.tireTempFrontLeft);
    takeFinite(s.liveTireTempFrontRight, frame.tireTempFrontRight);
    takeFinite(s.liveTireTempRearLeft, frame.tireTempRearLeft);
    takeFinite(s.liveTireTempRearRight, frame.tireTempRearRight);

    appendFrameToSeries(frame, lapNumber, distanceKm);
    recordLapTelemetrySample(frame);
    hooks().detectTireChange(*this);

    const double lapDistance =
        frame.gameId == GameId::forzaMotorsport
            ? resolveForzaLapDistance(s.lastDistanceKm, s.trackLengthKm)
            : resolveLapDistance(s.lastDistanceKm, s.trackLengthKm, frame.lapDistance, context.sessionGame);

    if (frame.gameId == GameId::f125 &&
        hooks().shouldDiscardF1TelemetrySample(frame, lapDistance, distanceKm)) {
        return;
    }

    s.lapDistanceKm = lapDistance;
    if (std::isfinite(lapDistance) && lapDistance > s.maxLapDistanceKm) {
        s.maxLapDistanceKm = lapDistance;
    }
    appendDistanceSample(lapDistance, frame.gameId);

    if (!s.theoreticalBestFromLaps && lapDistance == 0.0 && s.liveLapTime == 0.0) {
        s.theoreticalBestFromLaps = true;
    }

    updateLiveDelta(frame, lapDistance, context);
    updateLiveSectors(lapDistance);
    sampleEngineDamage(frame);
}

void LiveCore::keepInputsOnly(const TelemetryFrame& frame, double distanceKm) {
    auto& s = state_;
    auto& lap = s.lapTelemetry;
    takeFinite(lap.lapTime, frame.currentLap);
    takeFinite(lap.lastLapTime, frame.lastLap);
    takeFinite(lap.raceTime, frame.currentRaceTime);
    lap.racePosition = frame.racePosition;
    lap.distanceTraveled = distanceKm;

    s.liveRacePosition = frame.racePosition;
    takeFinite(s.liveFuel, frame.fuel);
    takeInputs(frame);
    takeGear(frame.gear);
    takeCarName(frame);
}

void LiveCore::takeInputs(const TelemetryFrame& frame) {
    auto& s = state_;
    takeFinite(s.liveRpm, frame.rpm);
    takeFinite(s.liveThrottle, frame.accel);
    takeFinite(s.liveBrake, frame.brake);
    takeFinite(s.liveSpeed, frame.speed);
    takeFinite(s.livePower, frame.power);
    takeFinite(s.liveTorque, frame.torque);
    if (s.liveSpeed > s.topSpeed) {
        s.topSpeed = s.liveSpeed;
    }
}

void LiveCore::takeGear(const std::string& gear) {
    auto& s = state_;
    s.liveGearText = gear;
    if (gear != "N" && gear != "R") {
        if (const auto g = gearNumber(gear)) {
            s.lastNumericGear = *g;
        }
    }
}

void LiveCore::takeCarName(const TelemetryFrame& frame) {
    if (frame.carName && !frame.carName->empty()) {
        state_.liveCarName = *frame.carName;
    } else if (services_.carName) {
        state_.liveCarName = services_.carName(frame.carOrdinal, frame.carName, frame.gameId);
    } else {
        state_.liveCarName = catalog::unknownNumberName(frame.carOrdinal);
    }
}

void LiveCore::appendFrameToSeries(const TelemetryFrame& frame, std::int64_t lapNumber, double distanceKm) {
    auto& s = state_;
    auto& lap = s.lapTelemetry;
    lap.isInvalid = frame.currentLapInvalid;
    lap.speedSamples.push_back(s.liveSpeed);
    lap.fuelSamples.push_back(s.liveFuel);
    lap.distanceTraveled = distanceKm;
    lap.lapTime = s.liveLapTime;
    lap.bestLapTime = s.liveBestLapTime;
    lap.lastLapTime = s.liveLastLapTime;
    takeFinite(lap.raceTime, frame.currentRaceTime);
    lap.lapNumber = lapNumber;
    lap.racePosition = s.liveRacePosition;
    lap.throttleSamples.push_back(s.liveThrottle);
    lap.brakeSamples.push_back(s.liveBrake);
    lap.tireWearFLSamples.push_back(s.liveTireWearFrontLeft);
    lap.tireWearFRSamples.push_back(s.liveTireWearFrontRight);
    lap.tireWearRLSamples.push_back(s.liveTireWearRearLeft);
    lap.tireWearRRSamples.push_back(s.liveTireWearRearRight);
    lap.gripSamples.push_back(meanAbsoluteSlip(frame));
}

void LiveCore::appendDistanceSample(double lapDistance, GameId game) {
    auto& s = state_;
    if (!(lapDistance > kMinSampleDistanceKm) || game == GameId::forzaHorizon5) {
        return;
    }
    auto& distances = s.lapTelemetry.distanceSamples;
    // A lap's series never starts in its second half: a lap joined there
    // would give the delta a reference that misses its first half.
    if (distances.empty() && s.trackLengthKm > 0.0 && lapDistance > s.trackLengthKm / 2.0) {
        return;
    }
    if (distances.empty() || lapDistance - distances.back() >= kDistanceSampleStepKm - kDistanceSlackKm) {
        distances.push_back(lapDistance);
        s.lapTelemetry.timeSamples.push_back(s.liveLapTime);
    }
}

void LiveCore::updateLiveDelta(const TelemetryFrame& frame, double lapDistance,
                               const LiveFrameContext& context) {
    auto& s = state_;
    if (s.lastDistanceKm < 0.0 || !s.lapStarted) {
        return;
    }
    if (s.currentLapNumber == 1) {
        s.liveDelta = 0.0;
        return;
    }
    const bool useLastLap = context.referenceLap == model::ReferenceLapType::lastLap;
    std::optional<double> delta;
    switch (frame.gameId) {
    case GameId::forzaMotorsport:
        delta = forzaSession().calculateDelta(useLastLap, lapDistance, s.liveLapTime);
        break;
    case GameId::f125:
        delta = f1Session().calculateDelta(useLastLap, lapDistance, s.liveLapTime);
        break;
    case GameId::projectMotorRacing:
        delta = calculatePmrDelta(useLastLap, lapDistance, s.liveLapTime);
        break;
    case GameId::lmu:
        // The game's own delta is against its best lap; values of ±600 s and
        // beyond are its "no delta" markers.
        if (!useLastLap && std::isfinite(frame.deltaBest) && std::abs(frame.deltaBest) < 600.0) {
            delta = frame.deltaBest;
        } else {
            delta = calculatePmrDelta(useLastLap, lapDistance, s.liveLapTime);
        }
        break;
    case GameId::forzaHorizon5:
        break;
    }
    if (delta && std::isfinite(*delta)) {
        s.liveDelta = *delta;
    }
}

void LiveCore::updateLiveSectors(double lapDistance) {
    auto& s = state_;
    if (!(lapDistance > 0.0) || !(s.sector1Split > 0.0)) {
        return;
    }
    s.liveSectorTimes[0] = s.sector1Split;
    if (s.sector2Split > 0.0) {
        s.liveSectorTimes[1] = s.sector2Split - s.sector1Split;
    } else {
        // The running sector 2.
        s.liveSectorTimes[1] = std::max(0.0, s.liveLapTime - s.sector1Split);
    }
}

void LiveCore::sampleEngineDamage(const TelemetryFrame& frame) {
    auto* monitor = services_.engineDamage;
    const auto& s = state_;
    if (monitor == nullptr || monitor->damaged()) {
        return;
    }
    if (s.liveBrake < kDamageMaxBrake && s.liveSpeed > kDamageMinSpeedMph &&
        s.liveThrottle >= kFullThrottle && std::isfinite(frame.power) && std::isfinite(frame.torque)) {
        pendingEngineSample_ = EngineSample{frame.power, frame.torque, s.liveRpm};
    }
}

void LiveCore::runPendingEngineDamageSample() {
    if (!pendingEngineSample_) {
        return;
    }
    const EngineSample sample = *pendingEngineSample_;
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
    if (position < 1) {
        return;
    }
    state_.lastRacePosition = position;
    if (!state_.startRacePosition) {
        state_.startRacePosition = position;
    }
}

double LiveCore::bestLapTimeFor(GameId game) const {
    double best = 0.0;
    switch (game) {
    case GameId::projectMotorRacing:
    case GameId::lmu:
        best = smallestPositiveLapTime(state_.completedLapTelemetries);
        break;
    case GameId::forzaMotorsport:
        best = forzaSession().bestLapTime();
        break;
    case GameId::f125:
        best = f1Session().bestLapTime();
        break;
    case GameId::forzaHorizon5:
        // No session keeps Horizon laps; another game's reference is not its best.
        break;
    }
    return std::isfinite(best) ? best : 0.0;
}

ForzaLiveSession& LiveCore::forzaSession() const {
    if (services_.forzaSession == nullptr) {
        throw std::logic_error("live core: the Forza Motorsport session is not created");
    }
    return *services_.forzaSession;
}

LiveGameSession& LiveCore::f1Session() const {
    if (services_.f1Session == nullptr) {
        throw std::logic_error("live core: the F1 25 session is not created");
    }
    return *services_.f1Session;
}

LiveCoreHooks& LiveCore::hooks() const {
    if (services_.hooks == nullptr) {
        throw std::logic_error("live core: no lap completion and frame hooks are set");
    }
    return *services_.hooks;
}

void LiveCore::report(std::exception_ptr error, const char* operation) const {
    if (services_.crashReporter) {
        services_.crashReporter->captureException(
            std::move(error),
            model::CrashContext{"liveCore", nlohmann::ordered_json{{"operation", operation}}});
    }
}

} // namespace halvex::live
