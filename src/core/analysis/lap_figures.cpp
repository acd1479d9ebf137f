/*
 * Reduces one lap's sample series to the single figures and short lists that its cards and charts
 * show. computeLapFigures drives the work: it fills one LapFigures from the series, and falls back
 * on the stored lap's speeds, shares and grip where the samples hold no finite value. The mean,
 * largest and smallest helpers answer none rather than 0 for a series without readings, and those
 * fallbacks hang on that. Order counts in two places: the F1 flag is set before the helpers that
 * read it, and the gear spots before the chart scale made from them.
 */
#include "analysis/lap_figures.h"

#include "series/display_units.h"
#include "series/f1_lap_rules.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace halvex::analysis {

namespace {

// The tyre series of an F1 lap are smoothed over this many samples.
constexpr std::size_t kF1TyreSmoothing = 5;
// An F1 car's ERS store holds 4 MJ.
constexpr double kF1ErsStoreCapacity = 4'000'000.0; // J
// Sample times from this on mark a timed race recorded as one lap.
constexpr double kTimedRaceSampleTime = 1000.0; // s

// Skipped values leave the divisor too: 10, NaN, 20 gives 30 / 2 = 15. An empty or wholly
// non-finite series gives none, so a caller can tell a missing reading from a true mean of 0.
std::optional<double> meanOfFinite(std::span<const double> values) {
    double sum = 0.0;
    std::size_t count = 0;
    for (const double v : values) {
        if (std::isfinite(v)) {
            sum += v;
            ++count;
        }
    }
    if (count == 0) {
        return std::nullopt;
    }
    return sum / static_cast<double>(count);
}

std::optional<double> maxOfFinite(std::span<const double> values) {
    std::optional<double> best;
    for (const double v : values) {
        // The test for an empty best comes before *best is read, and it lets in the first finite
        // value whatever its sign, so a series of negative values still gives its true largest.
        if (std::isfinite(v) && (!best || v > *best)) {
            best = v;
        }
    }
    return best;
}

std::optional<double> minOfFinite(std::span<const double> values) {
    std::optional<double> best;
    for (const double v : values) {
        if (std::isfinite(v) && (!best || v < *best)) {
            best = v;
        }
    }
    return best;
}

// Closes the gaps: 1, NaN, 3 becomes 1, 3. Positions in the result therefore no longer match
// sample numbers.
std::vector<double> finiteOnly(std::span<const double> values) {
    std::vector<double> out;
    out.reserve(values.size());
    std::copy_if(values.begin(), values.end(), std::back_inserter(out),
                 [](double v) { return std::isfinite(v); });
    return out;
}

// The share (0..100) of the finite values that `counts`; none without any.
template <typename Counts>
std::optional<double> shareOf(std::span<const double> values, Counts counts) {
    std::size_t total = 0;
    std::size_t counted = 0;
    for (const double v : values) {
        if (!std::isfinite(v)) {
            continue;
        }
        ++total;
        if (counts(v)) {
            ++counted;
        }
    }
    if (total == 0) {
        return std::nullopt;
    }
    return static_cast<double>(counted) / static_cast<double>(total) * 100.0;
}

double finiteOrZero(double value) {
    return std::isfinite(value) ? value : 0.0;
}

// A stored speed (mph) in the unit of the series' speeds.
double storedSpeed(double mph, const InsightsOptions& options) {
    // The stored mph goes through metres per second, which is also the result when the options
    // name no speed unit.
    const double metresPerSecond = mph * series::kMetresPerSecondPerMph;
    return options.speedUnit ? series::speedInUnit(metresPerSecond, *options.speedUnit) : metresPerSecond;
}

AxisG axisOf(std::span<const double> magnitudes) {
    return {.average = meanOfFinite(magnitudes), .peak = maxOfFinite(magnitudes)};
}

std::vector<double> magnitudes(std::span<const double> values) {
    std::vector<double> out(values.begin(), values.end());
    for (double& v : out) {
        v = std::abs(v);
    }
    return out;
}

GForceFigures forcesOf(const GForceLists& lists, bool signedValues) {
    // Signed readings must lose their sign before averaging: +2 g one way and -2 g the other would
    // otherwise average 0, and a larger negative force would be missed by the peak. NaN stays NaN
    // under abs and is left out by axisOf.
    if (signedValues) {
        return {.lateral = axisOf(magnitudes(lists.lateral)),
                .longitudinal = axisOf(magnitudes(lists.longitudinal)),
                .vertical = axisOf(magnitudes(lists.vertical))};
    }
    return {.lateral = axisOf(lists.lateral),
            .longitudinal = axisOf(lists.longitudinal),
            .vertical = axisOf(lists.vertical)};
}

void tyreTemperatures(const InsightsSamples& s, bool f1, LapFigures& f) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        // One missing wheel drops the sample for all four, so entry k of each wheel's list and of
        // tyreTemperatureSamples belongs to the same sample.
        const bool all = std::all_of(s.tyreTemperature.begin(), s.tyreTemperature.end(),
                                     [i](const auto& wheel) { return std::isfinite(wheel[i]); });
        if (!all) {
            continue;
        }
        for (std::size_t w = 0; w < 4; ++w) {
            f.tyreTemperatures[w].push_back(s.tyreTemperature[w][i]);
        }
        f.tyreTemperatureSamples.push_back(i);
    }
    // Leaves the figures at their zero defaults, and keeps the min_element and max_element results
    // below from being dereferenced on an empty list.
    if (f.tyreTemperatureSamples.empty()) {
        return;
    }
    std::array<double, 4> lowest{};
    std::array<double, 4> highest{};
    for (std::size_t w = 0; w < 4; ++w) {
        auto& wheel = f.tyreTemperatures[w];
        if (f1) {
            // Smoothing comes before the mean and the extremes, so a lone spike is damped in all
            // of them: one 140 in the middle of a long run of 90 comes out as (4 * 90 + 140) / 5 =
            // 100. The list keeps its length and still matches tyreTemperatureSamples.
            wheel = movingAverageSmooth(wheel, kF1TyreSmoothing);
        }
        f.averageTyreTemperature[w] = meanOfFinite(wheel).value_or(0.0);
        lowest[w] = *std::min_element(wheel.begin(), wheel.end());
        highest[w] = *std::max_element(wheel.begin(), wheel.end());
    }
    // Wheels 0 and 1 are the front pair, 2 and 3 the rear.
    f.minFrontTyreTemperature = std::min(lowest[0], lowest[1]);
    f.minRearTyreTemperature = std::min(lowest[2], lowest[3]);
    f.maxFrontTyreTemperature = std::max(highest[0], highest[1]);
    f.maxRearTyreTemperature = std::max(highest[2], highest[3]);
}

void tyreWear(const WheelSeries& readings, bool f1, model::GameId game, LapFigures& f) {
    WheelSeries wear;
    for (std::size_t w = 0; w < 4; ++w) {
        // All four wheels are checked before anything is written to f. Each wheel is filtered
        // alone, unlike the temperatures, so the four lists may differ in length.
        wear[w] = finiteOnly(readings[w]);
        if (wear[w].empty()) {
            return;
        }
    }
    for (std::size_t w = 0; w < 4; ++w) {
        if (f1) {
            wear[w] = movingAverageSmooth(wear[w], kF1TyreSmoothing);
        }
        // On an F1 lap the ends are means themselves: 10, 11, 12, 13, 14 smooths to a first value
        // of 11 and a last of 13, so the wear is 2 and not 4.
        f.tyreWearOverLap[w] = wearDelta(wear[w], game);
    }
    f.tyreWear = std::move(wear);
}

void suspension(const WheelSeries& travel, LapFigures& f) {
    std::array<double, 4> average{}, lowest{}, highest{};
    for (std::size_t w = 0; w < 4; ++w) {
        const auto mean = meanOfFinite(travel[w]);
        if (!mean) {
            return;
        }
        // A mean exists only when the wheel has a finite value, so its smallest and largest exist
        // too and can be dereferenced. The results wait in locals until all four wheels have
        // passed, so an early return leaves no half-filled figures.
        average[w] = *mean;
        lowest[w] = *minOfFinite(travel[w]);
        highest[w] = *maxOfFinite(travel[w]);
    }
    f.suspensionAverage = average;
    f.suspensionMinimum = lowest;
    f.suspensionMaximum = highest;
}

void f1Status(const InsightsSeries& series, LapFigures& f) {
    const auto& status = series.lastF1CarStatus();
    // Reads the flag from f, so the caller must have set it first. Without F1 packets or a status
    // record the F1 fields stay none.
    if (!f.hasF1Telemetry || !status) {
        return;
    }
    f.f1ActualTyreCompound = status->actualTyreCompound;
    f.f1VisualTyreCompound = status->visualTyreCompound;
    f.f1TyreAgeLaps = status->tyresAgeLaps;
    f.f1ErsDeployMode = status->ersDeployMode;
    f.f1ErsStoreEnergy = status->ersStoreEnergy;
    f.f1ErsDeployedThisLap = status->ersDeployedThisLap;
    f.f1ErsHarvestedMguk = status->ersHarvestedThisLapMguk;
    f.f1ErsHarvestedMguh = status->ersHarvestedThisLapMguh;
    f.f1ErsStorePercent = f1ErsStorePercent(status->ersStoreEnergy);
}

void speedsAndShares(const InsightsSeries& series, const StoredLapFigures& stored, LapFigures& f) {
    const auto& s = series.samples();
    // The steps nest in order: the samples' figure, else the stored one, then 0 if the outcome is
    // not finite. The last step is needed because a stored value may itself be NaN or infinite.
    f.topSpeed =
        finiteOrZero(maxOfFinite(s.speed).value_or(storedSpeed(stored.maxSpeedMph, series.options())));
    f.averageSpeed =
        finiteOrZero(meanOfFinite(s.speed).value_or(storedSpeed(stored.averageSpeedMph, series.options())));
    // Of 200 finite throttle samples, 50 at 95 or more give 25. Gaps in the series do not lower
    // the share, since shareOf leaves them out of the total.
    f.fullThrottlePercent =
        finiteOrZero(shareOf(s.throttle, [](double v) { return v >= 95.0; }).value_or(stored.fullThrottle));
    f.heavyBrakePercent =
        finiteOrZero(shareOf(s.brake, [](double v) { return v > 5.0; }).value_or(stored.fullBrake));
    // The stored grip (0..1) as a share, as the grip figures take it.
    const double storedGrip = stored.averageGrip > 0.0 ? stored.averageGrip * 100.0 : 0.0;
    f.corneringPercent =
        finiteOrZero(shareOf(s.steering, [](double v) { return std::abs(v) >= 25.0; }).value_or(storedGrip));

    const auto front = meanOfFinite(s.frontGrip);
    const auto rear = meanOfFinite(s.rearGrip);
    // Both axles come from the same source: if either has no finite sample, both take the stored
    // grip, so a measured front never stands beside a stored rear.
    f.frontGripPercent = finiteOrZero(front && rear ? *front : storedGrip);
    f.rearGripPercent = finiteOrZero(front && rear ? *rear : storedGrip);

    const auto frontSlip = meanOfFinite(s.frontSlipRatio);
    const auto rearSlip = meanOfFinite(s.rearSlipRatio);
    if (frontSlip && rearSlip) {
        // std::clamp hands -0.0 back unchanged because it does not compare below 0.0; adding 0.0
        // turns it into a plain zero. If either axle lacks readings, both stay NaN.
        f.frontSlipRatioPercent = std::clamp(*frontSlip, 0.0, 100.0) + 0.0;
        f.rearSlipRatioPercent = std::clamp(*rearSlip, 0.0, 100.0) + 0.0;
    }
}

} // namespace

StoredLapFigures StoredLapFigures::of(const model::FMLap& lap) {
    return {.lapTime = lap.lapTime,
            .maxSpeedMph = lap.maxSpeed,
            .averageSpeedMph = lap.averageSpeed,
            .fullThrottle = lap.fullThrottle,
            .fullBrake = lap.fullBrake,
            .averageGrip = lap.averageGrip};
}

LapFigures computeLapFigures(const InsightsSeries& series, const StoredLapFigures& stored,
                             model::GameId game) {
    const auto& s = series.samples();
    LapFigures f;
    f.hasF1Telemetry = series.hasF1Telemetry();
    f.hasPmrTelemetry = series.hasPmrTelemetry();

    f.gearSpots = gearSpots(s.gear);
    f.rpmChartMaxY = rpmChartMaxY(s.rpm, f.gearSpots);
    f.speedFactor = speedFactor(s.speed);
    f.timedRaceFactor = timedRaceFactor(s.lapTime, stored.lapTime, f.hasF1Telemetry);

    tyreTemperatures(s, f.hasF1Telemetry, f);
    tyreWear(series.tyreWear(), f.hasF1Telemetry, game, f);
    suspension(s.suspensionTravel, f);

    f.f1GForce = forcesOf(series.f1GForces(), true);
    f.forzaGForce = forcesOf(series.forzaGForces(), false);
    f.averageHorsepower = meanOfFinite(series.horsepower());
    f.averageTorque = meanOfFinite(series.torque());
    f.f1AverageEngineTemperature = meanOfFinite(s.engineTemperature);

    f1Status(series, f);
    if (series.lap()) {
        f.f1FuelUsedKg = series::f1FuelUsedKg(*series.lap());
    }
    // Names and indexes are picked independently, so an axle's name and index need not come from
    // the same samples.
    if (game == model::GameId::lmu) {
        const auto& compounds = series.lmuCompounds();
        f.lmuFrontCompoundName = pickModeString(compounds.frontNames);
        f.lmuRearCompoundName = pickModeString(compounds.rearNames);
        f.lmuFrontCompoundIndex = pickModeInt(compounds.frontIndexes);
        f.lmuRearCompoundIndex = pickModeInt(compounds.rearIndexes);
    }

    speedsAndShares(series, stored, f);
    f.gearChangeCount = series.gearChangeCount();
    return f;
}

std::optional<double> extractSessionBestLap(std::span<const model::FMLap> laps) {
    std::optional<double> best;
    for (const auto& lap : laps) {
        // A time of 0 or less has to be skipped, or it would win as the smallest. A lap with a
        // type, such as an outlap, never sets the best however quick it is.
        if (lap.lapType() || !std::isfinite(lap.lapTime) || lap.lapTime <= 0.0) {
            continue;
        }
        if (!best || lap.lapTime < *best) {
            best = lap.lapTime;
        }
    }
    return best;
}

std::vector<GearSpot> gearSpots(std::span<const int> gears) {
    std::vector<GearSpot> spots;
    for (std::size_t i = 0; i < gears.size(); ++i) {
        // Dropped samples leave gaps, which is why the spot carries its sample number: gears 0, 1,
        // 2 give spots at samples 1 and 2.
        if (gears[i] >= 1 && gears[i] <= 10) {
            spots.push_back({.sample = i, .gear = gears[i]});
        }
    }
    return spots;
}

double rpmChartMaxY(std::span<const double> rpm, std::span<const GearSpot> spots) {
    // Rpm in thousands shares the axis with the gears: a peak of 7,800 rpm gives 7.8, which tops
    // sixth gear but gives way to eighth.
    const double peakRpm = maxOfFinite(rpm).value_or(0.0) / 1000.0;
    int topGear = 0;
    for (const auto& spot : spots) {
        topGear = std::max(topGear, spot.gear);
    }
    return std::max(peakRpm, static_cast<double>(topGear));
}

double speedFactor(std::span<const double> speeds) {
    const auto top = maxOfFinite(speeds);
    // A top speed of 80 gives 1.25, and 80 * 1.25 is 100. The test for above 0 keeps a lap spent
    // standing still from dividing by zero.
    return top && *top > 0.0 ? 100.0 / *top : 1.0;
}

std::optional<double> timedRaceFactor(std::span<const double> sampleTimes, double storedLapTime, bool hasF1) {
    if (hasF1) {
        return std::nullopt;
    }
    const auto longest = maxOfFinite(sampleTimes);
    if (!longest || *longest < kTimedRaceSampleTime || !std::isfinite(storedLapTime) ||
        storedLapTime <= 0.0) {
        return std::nullopt;
    }
    // Sample times up to 3600 s with a stored lap time of 90 s give 40.
    return *longest / storedLapTime;
}

std::vector<double> movingAverageSmooth(std::span<const double> values, std::size_t window) {
    const std::size_t n = values.size();
    if (window < 2 || n < window) {
        return {values.begin(), values.end()};
    }
    const std::size_t h = window / 2;
    std::vector<double> out(n);
    for (std::size_t i = 0; i < n; ++i) {
        // The indexes are unsigned, so i - h would wrap to a huge number near the start. With a
        // window of 5, item 0 averages items 0..2 and item 1 items 0..3. An even window reaches
        // equally far both ways, so 4 also spans five items.
        const std::size_t from = i >= h ? i - h : 0;
        const std::size_t to = std::min(n - 1, i + h);
        double sum = 0.0;
        for (std::size_t j = from; j <= to; ++j) {
            sum += values[j];
        }
        // Divides by the items really summed, not by the window; otherwise both ends of the series
        // would sag towards 0.
        out[i] = sum / static_cast<double>(to - from + 1);
    }
    return out;
}

double wearDelta(std::span<const double> wear, model::GameId game) {
    if (wear.empty()) {
        return 0.0;
    }
    // The game sets the direction: 100 falling to 96.5 is a wear of 3.5 for Le Mans Ultimate and 0
    // for the others.
    const double d = game == model::GameId::lmu ? wear.front() - wear.back() : wear.back() - wear.front();
    return std::isfinite(d) && d > 0.0 ? d : 0.0;
}

std::optional<std::string> pickModeString(std::span<const CompoundCount<std::string>> counts) {
    const CompoundCount<std::string>* best = nullptr;
    for (const auto& c : counts) {
        // "Soft" and "Medium" on 40 samples each give "Medium" in either order. The strict
        // comparisons keep the earlier entry on a full tie.
        if (best == nullptr || c.samples > best->samples ||
            (c.samples == best->samples && c.key.size() > best->key.size())) {
            best = &c;
        }
    }
    return best != nullptr ? std::optional<std::string>(best->key) : std::nullopt;
}

std::optional<std::int64_t> pickModeInt(std::span<const CompoundCount<std::int64_t>> counts) {
    const CompoundCount<std::int64_t>* best = nullptr;
    for (const auto& c : counts) {
        if (best == nullptr || c.samples > best->samples) {
            best = &c;
        }
    }
    return best != nullptr ? std::optional<std::int64_t>(best->key) : std::nullopt;
}

std::optional<double> f1ErsStorePercent(std::optional<double> storeEnergy) {
    if (!storeEnergy || !std::isfinite(*storeEnergy) || *storeEnergy <= 0.0) {
        return std::nullopt;
    }
    // A store of 3,000,000 J gives 0.75; one above the capacity is held at 1.
    return clamp01(*storeEnergy / kF1ErsStoreCapacity);
}

double clamp01(double value) {
    if (std::isnan(value)) {
        return value;
    }
    return std::clamp(value, 0.0, 1.0) + 0.0;
}

} // namespace halvex::analysis
