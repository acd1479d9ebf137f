/*
 * Builds a closed, evenly spaced track with curvature from the Spa outline, derives a speed and
 * time profile for one lap from it, and samples that profile at a fixed rate into pedal, steering,
 * tyre and position values. The samples are then encoded as Forza datagrams, either for a single
 * lap or for a race whose time, distance, fuel, wear and position run on from lap to lap. Outline
 * and track are built on first use and then shared read-only by every drive. Variation comes only
 * from the lap style and its seed, so equal styles and rates give equal samples.
 */
#include "support/driven_laps.h"

#include "model/object_id.h"
#include "support/checkout_path.h"
#include "support/forza_datagram.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace halvex::testing {

namespace {

using series::Offset;

constexpr double kStep = 2.0;        // m between the track's resampled points
constexpr double kGravity = 9.81;    // m/s²
constexpr double kGrip = 1.7;        // lateral g the car holds in a corner
constexpr double kTopSpeed = 88.0;   // m/s
constexpr double kBrakeDecel = 32.0; // m/s² at full braking
// In metres: the braking zone that a style's brakingLaterMetres shortens, which scales kBrakeDecel
// up in proportion.
constexpr double kTypicalBrakeZone = 100.0;
constexpr double kWheelbase = 3.0;     // m
constexpr double kSteeringLock = 0.35; // rad of road wheel at full lock
// Eighth gear starts at 7 * 12.5 = 87.5 m/s, just below kTopSpeed, so all eight gears can occur.
constexpr double kShiftSpeed = 12.5;   // m/s of speed range per gear
// The centre line's offset at a driving line of 1 (series/track_geometry.h).
constexpr double kDrivingLineMetres = 7.5;

// The drive's small noise: a fixed linear congruential sequence.
class Noise {
public:
    // The arithmetic relies on unsigned wrap-around at 32 bits. The multiplier spreads
    // neighbouring seeds far apart, and seed 0 starts at state 1.
    explicit Noise(std::uint32_t seed)
        : state_(seed * 2654435761u + 1u) {}
    // -1..1
    double next() {
        // The low 8 bits are dropped because they repeat soonest in such a generator. The upper 24
        // bits divided by 2^23 give 0 up to just under 2, so the result includes -1 but stays
        // below 1.
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 23) - 1.0;
    }

private:
    std::uint32_t state_;
};

// About 11 m/s² from rest and 5.6 at 44 m/s. The floor of 0.6 takes over near 85 m/s, so the car
// can still reach kTopSpeed instead of creeping towards it.
double accelerationAt(double speed) {
    // m/s², falling towards the top speed.
    return std::max(0.6, 11.0 * (1.0 - speed / (kTopSpeed * 1.02)));
}

struct Track {
    std::vector<Offset> points; // every kStep m, closed: the last joins the first
    // 1/m, one value per point, under the same index as `points`.
    std::vector<double> curvature;
    double length = 0.0;
};

// The outline smoothed and resampled every kStep m, with its signed
// curvature (positive turning left) averaged over ±20 m.
Track buildTrack() {
    // A copy, since the shared outline must stay open; repeating the first point makes the spline
    // cover the closing stretch too.
    auto outline = spaOutline();
    outline.push_back(outline.front());
    const auto smooth = series::applyCatmullRomSpline(outline, 12);
    // Distance along the smoothed line at each of its points, used below to place points by length
    // and not by spline parameter.
    std::vector<double> cumulative{0.0};
    for (std::size_t i = 1; i < smooth.size(); ++i) {
        cumulative.push_back(cumulative.back() + series::length(smooth[i] - smooth[i - 1]));
    }
    Track track;
    track.length = cumulative.back();
    // The count is rounded down and the points are then spread over the full length, so the
    // closing gap equals the others: 7001 m would give 3500 points 2.0003 m apart.
    const auto count = static_cast<std::size_t>(track.length / kStep);
    std::size_t seg = 1;
    for (std::size_t k = 0; k < count; ++k) {
        const double s = static_cast<double>(k) * track.length / static_cast<double>(count);
        // `s` only grows, so `seg` never has to go back and the whole resampling is one walk along
        // the line. It starts at 1 because the segment runs from `seg - 1` to `seg`.
        while (seg + 1 < cumulative.size() && cumulative[seg] < s) {
            ++seg;
        }
        // Two coinciding spline points give a span of 0; the point is then taken from the
        // segment's start instead of dividing by zero.
        const double span = cumulative[seg] - cumulative[seg - 1];
        const double t = span > 0.0 ? (s - cumulative[seg - 1]) / span : 0.0;
        track.points.push_back(smooth[seg - 1] + (smooth[seg] - smooth[seg - 1]) * t);
    }
    const std::size_t n = track.points.size();
    std::vector<double> raw(n, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        // Curvature of the circle through three points 6 m apart: twice the cross product over the
        // product of the three side lengths. `n` is added before subtracting so that the unsigned
        // index cannot wrap below zero.
        const Offset a = track.points[(i + n - 3) % n];
        const Offset b = track.points[i];
        const Offset c = track.points[(i + 3) % n];
        const Offset ab = b - a;
        const Offset bc = c - b;
        const double cross = ab.dx * bc.dy - ab.dy * bc.dx;
        const double denominator = series::length(ab) * series::length(bc) * series::length(c - a);
        raw[i] = denominator > 0.0 ? 2.0 * cross / denominator : 0.0;
    }
    const std::size_t half = 10;
    track.curvature.assign(n, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        double sum = 0.0;
        // 21 values, 10 on either side of the point and the point itself, wrapping over the start
        // line so that the curvature has no jump there.
        for (std::size_t k = 0; k <= 2 * half; ++k) {
            sum += raw[(i + n + k - half) % n];
        }
        track.curvature[i] = sum / static_cast<double>(2 * half + 1);
    }
    return track;
}

// Built on the first call and kept for the rest of the program; a failure to load the outline
// comes out of that first call as an exception.
const Track& spaTrack() {
    static const Track track = buildTrack();
    return track;
}

// Takes any distance, negative or beyond one lap, and interpolates linearly between the two
// neighbouring points, from the last one on to the first.
Offset pointAt(const Track& track, double s) {
    const std::size_t n = track.points.size();
    double wrapped = std::fmod(s, track.length);
    if (wrapped < 0.0) {
        wrapped += track.length;
    }
    const double pos = wrapped / track.length * static_cast<double>(n);
    // The modulo matters when rounding leaves `wrapped` equal to the length: `pos` is then `n`,
    // which must read point 0.
    const auto i = static_cast<std::size_t>(pos) % n;
    const double t = pos - std::floor(pos);
    return track.points[i] + (track.points[(i + 1) % n] - track.points[i]) * t;
}

} // namespace

// Parsed once. If the file is missing or lacks a key, the exception leaves the static
// uninitialised, so the next call tries again.
const std::vector<Offset>& spaOutline() {
    static const std::vector<Offset> outline = [] {
        std::ifstream in(test_support::fixturePath("tracks/spa_francorchamps.json"));
        if (!in) {
            throw std::runtime_error("the Spa outline fixture is missing");
        }
        const auto json = nlohmann::json::parse(in);
        std::vector<Offset> points;
        for (const auto& p : json.at("outline")) {
            points.push_back({p.at("x").get<double>(), p.at("y").get<double>()});
        }
        // The outline closes on its first point; the track joins it itself.
        if (points.size() > 1 && series::length(points.back() - points.front()) < 1.0) {
            // A kept duplicate would put a near-zero segment at the start line once buildTrack
            // adds the first point again.
            points.pop_back();
        }
        return points;
    }();
    return outline;
}

// Works in three stages: the speed at each track point, the time at each point, then samples at
// even time steps. Speed and lap time don't depend on `rateHz` or on the noise, which
// forzaRaceAtSpa uses to learn the lap time before it picks a rate.
DrivenLap driveSpaLap(const DrivenLapStyle& style, double rateHz) {
    const Track& track = spaTrack();
    const std::size_t n = track.points.size();
    // Points of the lap, from its start, one every kStep m.
    std::vector<double> curvature(n);
    // The start is rounded to the nearest track point, so 7 m gives index 4. From here on index 0
    // is the lap's start, not the outline's.
    const auto startIndex = static_cast<std::size_t>(std::lround(style.startAtMetres / kStep)) % n;
    for (std::size_t i = 0; i < n; ++i) {
        curvature[i] = track.curvature[(startIndex + i) % n];
    }
    // 15 m later gives 32 * 100 / 85 = 37.6 m/s². The lower bound of 1 m keeps the divisor
    // positive for shifts of 99 m and more.
    const double brakeDecel =
        kBrakeDecel * kTypicalBrakeZone / std::max(1.0, kTypicalBrakeZone - style.brakingLaterMetres);

    std::vector<double> limit(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double k = std::abs(curvature[i]);
        // From v² * k = grip * g: a 100 m radius (k = 0.01) allows 40.8 m/s. Radii above about 464
        // m are held to kTopSpeed, and the threshold on `k` avoids dividing by zero on a straight.
        limit[i] = k > 1e-6 ? std::min(kTopSpeed, std::sqrt(kGrip * kGravity / k)) : kTopSpeed;
        const double along = static_cast<double>(i) * kStep;
        if (style.liftAtMetres && along >= *style.liftAtMetres &&
            along < *style.liftAtMetres + style.liftMetres) {
            // Lowering the limit and not the speed lets the passes below add the braking into the
            // lift and the acceleration out of it.
            limit[i] *= 0.9;
        }
    }
    // The speed: braking into each limit from behind, accelerating out of
    // it, twice round so that the lap's end meets its start.
    std::vector<double> speed = limit;
    // Both sweeps only ever lower a speed. The first round starts from limits that ignore the
    // other side of the start line; the second carries the corrected speeds across it.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t step = 0; step < n; ++step) {
            // Backwards, from v² = u² + 2ad: with 40 m/s at the next point and 32 m/s² of braking,
            // this point may be at most 41.6 m/s.
            const std::size_t i = n - 1 - step;
            const double next = speed[(i + 1) % n];
            speed[i] = std::min(speed[i], std::sqrt(next * next + 2.0 * brakeDecel * kStep));
        }
        for (std::size_t i = 0; i < n; ++i) {
            const double before = speed[(i + n - 1) % n];
            // The exit factor counts only where the limit is below 70.4 m/s, that is in corners
            // and not on the straights that follow.
            const double accel =
                accelerationAt(before) * (limit[i] < kTopSpeed * 0.8 ? style.exitFactor : 1.0);
            speed[i] = std::min(speed[i], std::sqrt(before * before + 2.0 * accel * kStep));
        }
    }
    // The time at each point.
    std::vector<double> time(n + 1, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        // Mean speed over the step; the floor of 1 m/s keeps the time finite. `time` has one entry
        // more than `speed`, the last being the lap time.
        const double v = 0.5 * (speed[i] + speed[(i + 1) % n]);
        time[i + 1] = time[i] + kStep / std::max(v, 1.0);
    }
    DrivenLap lap;
    lap.lapTime = time[n];
    lap.length = static_cast<double>(n) * kStep;

    Noise noise(style.seed);
    // The extra one is the sample at time 0; the last sample falls at or just before the lap time.
    const auto samples = static_cast<std::size_t>(std::floor(lap.lapTime * rateHz)) + 1;
    lap.samples.reserve(samples);
    std::size_t seg = 0;
    for (std::size_t k = 0; k < samples; ++k) {
        const double t = std::min(static_cast<double>(k) / rateHz, lap.lapTime);
        // Sample times only grow, so `seg` moves forward only. It stops at n - 1, the step back to
        // the start, which is why `speed` is read modulo `n` below.
        while (seg + 1 < n && time[seg + 1] < t) {
            ++seg;
        }
        const double span = time[seg + 1] - time[seg];
        const double f = span > 0.0 ? std::clamp((t - time[seg]) / span, 0.0, 1.0) : 0.0;
        const double along = (static_cast<double>(seg) + f) * kStep;
        const double v0 = speed[seg];
        const double v1 = speed[(seg + 1) % n];
        const double v = v0 + (v1 - v0) * f;
        const double a = span > 0.0 ? (v1 - v0) / span : 0.0;
        const double k0 = curvature[seg];

        DrivenSample s;
        s.time = t;
        s.distance = style.distanceOffset + along * style.distanceScale;
        const Offset p = pointAt(track, style.startAtMetres + along);
        s.x = p.dx;
        s.y = p.dy;
        s.speed = v;
        // One draw per sample, shared by pedals and steering. Speed, position and tyres take none
        // directly.
        const double jitter = style.noise ? noise.next() : 0.0;
        if (a < -1.0) {
            // Divided by this style's own deceleration, so full braking reads about 1 however late
            // the car brakes.
            s.brake = std::clamp(-a / brakeDecel + 0.03 * jitter, 0.0, 1.0);
            s.throttle = 0.0;
        } else if (a > 0.3 || v > kTopSpeed - 0.5) {
            s.throttle = std::clamp(0.97 + 0.03 * jitter, 0.0, 1.0);
        } else {
            // Holding the corner speed.
            s.throttle = std::clamp(0.45 + 0.05 * jitter, 0.0, 1.0);
        }
        // Positive curvature turns left: the wheel goes left (negative).
        s.steer = std::clamp(-std::atan(kWheelbase * k0) / kSteeringLock + 0.01 * jitter, -1.0, 1.0);
        s.gear = std::clamp(1 + static_cast<int>(v / kShiftSpeed), 1, 8);
        // At 40 m/s: gear 1 + 3 = 4, 0.2 of the way through it, so 5840 rpm. The engine speed
        // drops back to 5200 at each upshift.
        const double inGear = std::fmod(v, kShiftSpeed) / kShiftSpeed;
        s.rpm = 5200.0 + 3200.0 * inGear;
        // Towards the inside through a corner, never more than a third of its
        // radius, so that the centre line rebuilt from it stays a smooth
        // parallel of the path (a wider offset would loop in the hairpins).
        const double reach = std::abs(k0) > 1e-9 ? 1.0 / (3.0 * std::abs(k0) * kDrivingLineMetres) : 1.0;
        // Negative is left, as for the steering. A left corner with k0 = 0.01 at 40.8 m/s gives
        // about -0.43, well inside the reach of 4.4.
        s.drivingLine = std::clamp(-std::tanh(k0 * 400.0) * 0.8 * (1.0 - v / kTopSpeed), -reach, reach);
        const double warm = 1.0 - std::exp(-t / 40.0);
        for (std::size_t w = 0; w < 4; ++w) {
            // The first two tyres are the front pair and heat with the brake, the rear pair with
            // the throttle; cornering heats all four.
            const double load = (w < 2 ? s.brake : s.throttle) * 6.0 + std::abs(k0) * 800.0;
            s.tyreTempF[w] = 150.0 + 40.0 * warm + load + static_cast<double>(w);
            s.tyreWear[w] = 0.04 + 0.015 * t / lap.lapTime + 0.002 * static_cast<double>(w);
        }
        lap.samples.push_back(s);
    }
    return lap;
}

namespace {

// What a race gives a lap's datagrams beyond the drive itself.
struct RaceExtras {
    double raceTimeOffset = 100.0;
    std::optional<float> fuelStart; // none: the builder's constant
    // Used only when `fuelStart` is set.
    double fuelPerSecond = 0.0;
    std::optional<std::uint8_t> racePosition;
    // Wear from earlier laps of the stint, added to the drive's own wear up to the stop.
    double wearOffset = 0.0;
    // The stop in the box: the sample it comes before and how long it lasts.
    std::optional<std::size_t> stopBefore;
    double stopSeconds = 0.0;
};

// Encodes one datagram per sample, in order, into the lap's data. `horizon` picks both the game
// name and the packet layout, which must agree for the data to be readable.
model::FMLap storedLap(const DrivenLap& lap, std::int64_t lapNumber, bool horizon, const RaceExtras& extras) {
    model::FMLap stored(model::ObjectId::generate(), "driver", model::Timestamp{},
                        horizon ? "forzaHorizon5" : "forzaMotorsport");
    stored.lapNumber = lapNumber;
    stored.lapTime = lap.lapTime;
    // One datagram is reused for all samples: what is set before the loop holds for the whole lap,
    // the rest is overwritten each time.
    ForzaDatagram d;
    d.carOrdinal = 2352;
    d.trackOrdinal = 530;
    d.lapNumber = static_cast<std::uint16_t>(lapNumber);
    if (extras.racePosition) {
        d.racePosition = *extras.racePosition;
    }
    for (std::size_t k = 0; k < lap.samples.size(); ++k) {
        const DrivenSample& s = lap.samples[k];
        const bool afterStop = extras.stopBefore && k >= *extras.stopBefore;
        // The stop adds no samples; every time from `stopBefore` on is shifted, leaving a gap
        // between two neighbouring datagrams.
        const double time = s.time + (afterStop ? extras.stopSeconds : 0.0);
        d.timestampMs = static_cast<std::uint32_t>(std::lround(time * 1000.0));
        d.currentEngineRpm = static_cast<float>(s.rpm);
        // The ground plane is the first and third component; the second stays 0.
        d.position = {static_cast<float>(s.x), 0.0f, static_cast<float>(s.y)};
        d.velocity = {0.0f, 0.0f, static_cast<float>(s.speed)};
        d.speed = static_cast<float>(s.speed);
        for (std::size_t w = 0; w < 4; ++w) {
            d.tireTemp[w] = static_cast<float>(s.tyreTempF[w]);
            // New tyres after the stop.
            d.tireWear[w] = static_cast<float>(s.tyreWear[w] + (afterStop ? 0.0 : extras.wearOffset));
        }
        if (extras.fuelStart) {
            d.fuel = afterStop ? 1.0f : *extras.fuelStart - static_cast<float>(extras.fuelPerSecond * s.time);
        }
        d.distanceTraveled = static_cast<float>(s.distance);
        d.currentLap = static_cast<float>(time);
        d.currentRaceTime = static_cast<float>(extras.raceTimeOffset + time);
        // driveSpaLap clamps pedals, steering and driving line, so the scaled values fit their
        // one-byte fields.
        d.accel = static_cast<std::uint8_t>(std::lround(s.throttle * 255.0));
        d.brake = static_cast<std::uint8_t>(std::lround(s.brake * 255.0));
        d.gear = static_cast<std::uint8_t>(s.gear);
        d.steer = static_cast<std::int8_t>(std::lround(s.steer * 127.0));
        d.drivingLine = static_cast<std::int8_t>(std::lround(s.drivingLine * 127.0));
        const auto bytes = horizon ? forzaHorizonDatagram(d) : forzaMotorsportDatagram(d);
        stored.data.append(bytes);
    }
    return stored;
}

} // namespace

model::FMLap forzaStoredLap(const DrivenLap& lap, std::int64_t lapNumber, bool horizon) {
    // Default extras: race time starts at 100 s, fuel and position stay the builder's, and there
    // is no stop.
    return storedLap(lap, lapNumber, horizon, {});
}

// Drives the laps in order, carrying race time, distance, fuel and stint length in locals. Each
// lap takes their values at its start, and they move on only after the lap is stored.
ForzaRace forzaRaceAtSpa(const ForzaRaceSpec& spec) {
    constexpr double kMph = 2.2369362920544;
    constexpr double kWearPerLap = 0.05; // of the tyre, each lap of a stint
    constexpr double kFuelPerLap = 0.07; // of the tank
    const auto recorded = std::chrono::floor<std::chrono::milliseconds>(
        std::chrono::system_clock::from_time_t(1'741'185'000)); // 5 March 2025, 14:30 UTC
    ForzaRace race;
    race.session = model::FMSession(model::ObjectId::generate(), "driver", recorded, recorded,
                                    std::string("race"), "forzaMotorsport");
    race.session.name = "Spa race";
    race.session.trackOrdinal = 530;
    race.session.carOrdinal = 2352;
    // Moved in whole: GCC 12 at -O3 sees a false overlap in a short literal's
    // assignment (-Wrestrict).
    race.session.carClass = std::string(1, 'S');
    race.session.carPerformanceIndex = std::string("745");
    race.session.carDriveTrainType = std::string("AWD");
    race.session.startPosition = spec.startPosition;

    double raceTime = 0.0;
    double distance = 0.0;
    int stintLap = 0;   // laps on these tyres before this one
    double fuel = 0.98; // of the tank, at the lap's start
    for (int number = 1; number <= spec.laps; ++number) {
        // Fixed by the lap number: lap 3 gets seed 24, braking 15 m later and an exit factor of
        // 0.94.
        DrivenLapStyle style;
        style.seed = static_cast<std::uint32_t>(number * 7 + 3);
        style.brakingLaterMetres = static_cast<double>((number * 5) % 17);
        style.exitFactor = 1.0 - 0.02 * static_cast<double>(number % 4);
        style.distanceOffset = distance;
        double rate = 60.0;
        if (spec.samplesPerLap > 0) {
            const double lapTime = driveSpaLap(style, 60.0).lapTime;
            // Half a sample of margin keeps rounding from changing the count: for 100 samples,
            // floor(99.5) + 1 = 100.
            rate = (static_cast<double>(spec.samplesPerLap) - 0.5) / lapTime;
        }
        const DrivenLap driven = driveSpaLap(style, rate);
        // Laps count from 1, so a pitLap of 0 matches none.
        const bool pit = number == spec.pitLap;
        // Laps beyond the list use its last entry; the empty case is split off because size() - 1
        // would wrap.
        const std::size_t positionIndex = std::min(static_cast<std::size_t>(number - 1),
                                                   spec.positions.empty() ? 0 : spec.positions.size() - 1);
        const std::int64_t position = spec.positions.empty() ? 0 : spec.positions[positionIndex];

        RaceExtras extras;
        extras.raceTimeOffset = raceTime;
        extras.fuelStart = static_cast<float>(fuel);
        extras.fuelPerSecond = kFuelPerLap / driven.lapTime;
        extras.racePosition = static_cast<std::uint8_t>(position);
        extras.wearOffset = kWearPerLap * static_cast<double>(stintLap);
        if (pit) {
            // After 93 % of the samples, so the stop falls in the third sector and its time is
            // added there below.
            extras.stopBefore = driven.samples.size() * 93 / 100;
            extras.stopSeconds = spec.stopSeconds;
        }
        model::FMLap lap = storedLap(driven, number, false, extras);
        // Replaces the time set by storedLap, which leaves out the stop. The sector shares add up
        // to 1, so the sectors still sum to this time.
        lap.lapTime = driven.lapTime + (pit ? spec.stopSeconds : 0.0);
        lap.sectors = {driven.lapTime * 0.31, driven.lapTime * 0.39,
                       driven.lapTime * 0.30 + (pit ? spec.stopSeconds : 0.0)};
        double speedSum = 0.0;
        double fastest = 0.0;
        double slowest = 1e9;
        std::size_t full = 0;
        std::size_t braking = 0;
        for (const auto& s : driven.samples) {
            speedSum += s.speed;
            fastest = std::max(fastest, s.speed);
            slowest = std::min(slowest, s.speed);
            full += s.throttle >= 0.97 ? 1 : 0;
            // Counts braking from 5 % of the pedal, not only full braking.
            braking += s.brake >= 0.05 ? 1 : 0;
        }
        const auto samples = static_cast<double>(driven.samples.size());
        lap.averageSpeed = speedSum / samples * kMph;
        lap.maxSpeed = fastest * kMph;
        lap.minSpeed = slowest * kMph;
        lap.fullThrottle = static_cast<double>(full) / samples * 100.0;
        lap.fullBrake = static_cast<double>(braking) / samples * 100.0;
        // The tank ends the pit lap fuller than it began, so no use is given for it.
        lap.fuelConsumption = pit ? 0.0 : kFuelPerLap;
        lap.distanceTraveled = driven.length / 1000.0;
        lap.racePosition = position;
        const auto& last = driven.samples.back();
        const auto& first = driven.samples.front();
        // The pit lap's figures are the old tyres' (the stop comes at its end).
        lap.tireWearFrontLeft = extras.wearOffset + last.tyreWear[0];
        lap.tireWearFrontRight = extras.wearOffset + last.tyreWear[1];
        lap.tireWearRearLeft = extras.wearOffset + last.tyreWear[2];
        lap.tireWearRearRight = extras.wearOffset + last.tyreWear[3];
        // What this lap alone added, in percent of the tyre; the wear figures above are totals as
        // a share from 0 to 1.
        lap.avgTireWearFrontLeft = (last.tyreWear[0] - first.tyreWear[0]) * 100.0;
        lap.avgTireWearFrontRight = (last.tyreWear[1] - first.tyreWear[1]) * 100.0;
        lap.avgTireWearRearLeft = (last.tyreWear[2] - first.tyreWear[2]) * 100.0;
        lap.avgTireWearRearRight = (last.tyreWear[3] - first.tyreWear[3]) * 100.0;
        lap.peakEngineRpm = 7900.0 + 10.0 * static_cast<double>(number % 3);
        lap.avgShiftRpm = 7600.0 + 15.0 * static_cast<double>(number % 4);
        // `raceTime` is still the lap's start here, so the sum is its finish, cut to whole
        // seconds.
        lap.lastModified = recorded + std::chrono::seconds(static_cast<long long>(raceTime + lap.lapTime));
        race.laps.push_back(std::move(lap));

        raceTime += driven.lapTime + (pit ? spec.stopSeconds : 0.0);
        distance += driven.length;
        // The last 7 % of the pit lap is driven on the new tank: 1 - 0.07 * 0.07 = 0.9951 for the
        // next lap.
        fuel = pit ? 1.0 - kFuelPerLap * 0.07 : fuel - kFuelPerLap;
        stintLap = pit ? 0 : stintLap + 1;
    }
    race.session.finishedPosition = race.laps.empty() ? 0 : race.laps.back().racePosition;
    race.session.bestSectors = {1e9, 1e9, 1e9};
    for (auto& lap : race.laps) {
        race.session.laps.push_back(lap.id);
        for (std::size_t i = 0; i < 3; ++i) {
            race.session.bestSectors[i] = std::min(race.session.bestSectors[i], lap.sectors[i]);
        }
    }
    if (race.laps.empty()) {
        // Without laps the 1e9 starting values would remain as best sectors.
        race.session.bestSectors.clear();
    }
    // Runs last, when the session already holds all lap ids and the best sectors.
    for (auto& lap : race.laps) {
        lap.linkTo(race.session);
    }
    return race;
}

} // namespace halvex::testing
