#pragma once

// The lap insights' figures of one lap: what its cards and charts show beside
// the per-sample series, computed once per load from the lap's InsightsSeries
// (insights_series.h) and the figures stored on the lap record, which stand
// in where the packets give nothing.
//
// Units are the series' own: speeds in the unit the series was made with (the
// screen makes it in m/s and converts when it shows them), temperatures
// likewise (°C), pedals and shares 0..100, g-forces in g, power in hp, tyre
// wear in the game's percent. Every mean and extreme is taken over the finite
// values alone; a figure without any keeps its documented fallback (0, none,
// NaN or the stored lap's value). A share, speed or grip that would come out
// not finite is 0.

#include "analysis/insights_series.h"
#include "model/enums.h"
#include "model/fm_lap.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace halvex::analysis {

// The figures the recorder stored on the lap, which the lap's own figures fall
// back on. Speeds in mph, shares 0..100, grip 0..1, lap time in s.
struct StoredLapFigures {
    double lapTime = 0.0;
    double maxSpeedMph = 0.0;
    double averageSpeedMph = 0.0;
    double fullThrottle = 0.0;
    double fullBrake = 0.0;
    double averageGrip = 0.0;

    static StoredLapFigures of(const model::FMLap& lap);
};

// A point of the gear chart: the sample and its gear.
struct GearSpot {
    std::size_t sample = 0;
    int gear = 0;

    bool operator==(const GearSpot&) const = default;
};

// The mean and peak of one axis' g; both none without a reading.
struct AxisG {
    std::optional<double> average;
    std::optional<double> peak;

    bool operator==(const AxisG&) const = default;
};

struct GForceFigures {
    AxisG lateral;
    AxisG longitudinal;
    AxisG vertical;

    bool operator==(const GForceFigures&) const = default;
};

struct LapFigures {
    // Charts. gearSpots: each sample in gears 1..10. rpmChartMaxY: the larger of
    // the peak rpm / 1000 and the highest gear spot (0 without either).
    // speedFactor: 100 / the top sample speed, which puts speed on the
    // throttle's 0..100 axis (1 without a speed above 0). timedRaceFactor:
    // for a lap without F1 packets whose sample times reach 1000 s, the
    // largest time / the stored lap time (none when that is not above 0).
    std::vector<GearSpot> gearSpots;
    double rpmChartMaxY = 1.0;
    double speedFactor = 1.0;
    std::optional<double> timedRaceFactor;

    // Tyre temperatures: the samples that gave all four wheels (smoothed over
    // five for an F1 lap), each wheel's mean and the pairs' extremes; all 0
    // without such samples.
    WheelSeries tyreTemperatures;
    std::vector<std::size_t> tyreTemperatureSamples;
    std::array<double, 4> averageTyreTemperature{};
    double minFrontTyreTemperature = 0.0;
    double minRearTyreTemperature = 0.0;
    double maxFrontTyreTemperature = 0.0;
    double maxRearTyreTemperature = 0.0;
    // Tyre wear readings (smoothed over five for an F1 lap) and the wear each
    // wheel gained over the lap; all 0 unless every wheel has readings.
    WheelSeries tyreWear;
    std::array<double, 4> tyreWearOverLap{};

    // Suspension travel per wheel, FL, FR, RL, RR; all 0 unless every wheel
    // has readings.
    std::array<double, 4> suspensionAverage{};
    std::array<double, 4> suspensionMinimum{};
    std::array<double, 4> suspensionMaximum{};

    // Forces and engine. f1GForce from F1 motion records, forzaGForce from
    // Forza rows and PMR1 records, in magnitude.
    GForceFigures f1GForce;
    GForceFigures forzaGForce;
    std::optional<double> averageHorsepower;
    std::optional<double> averageTorque;
    std::optional<double> f1AverageEngineTemperature;

    // What the lap held, and the values of its last F1 car-status record.
    bool hasF1Telemetry = false;
    bool hasPmrTelemetry = false;
    std::optional<std::int64_t> f1ActualTyreCompound;
    std::optional<std::int64_t> f1VisualTyreCompound;
    std::optional<std::int64_t> f1TyreAgeLaps;
    std::optional<std::int64_t> f1ErsDeployMode;
    std::optional<double> f1ErsStoreEnergy; // J
    std::optional<double> f1ErsDeployedThisLap;
    std::optional<double> f1ErsHarvestedMguk;
    std::optional<double> f1ErsHarvestedMguh;
    std::optional<double> f1ErsStorePercent; // 0..1
    // The fuel the F1 lap used by the car-status records (kg).
    std::optional<double> f1FuelUsedKg;

    // Le Mans Ultimate sessions: the compound seen on most samples per axle.
    std::optional<std::string> lmuFrontCompoundName;
    std::optional<std::string> lmuRearCompoundName;
    std::optional<std::int64_t> lmuFrontCompoundIndex;
    std::optional<std::int64_t> lmuRearCompoundIndex;

    // Speeds and shares, from the samples or else the stored lap.
    double topSpeed = 0.0;
    double averageSpeed = 0.0;
    double fullThrottlePercent = 0.0; // samples with throttle 95 or more
    double heavyBrakePercent = 0.0;   // brake above 5
    double corneringPercent = 0.0;    // |steering| 25 or more
    double frontGripPercent = 0.0;
    double rearGripPercent = 0.0;
    // NaN: not available.
    double frontSlipRatioPercent = std::numeric_limits<double>::quiet_NaN();
    double rearSlipRatioPercent = std::numeric_limits<double>::quiet_NaN();
    int gearChangeCount = 0;
};

// The figures of `series`, a lap of a `game` session, with `stored` to fall
// back on.
LapFigures computeLapFigures(const InsightsSeries& series, const StoredLapFigures& stored,
                             model::GameId game);

// The session's best lap time: the smallest lap time above 0 of its laps
// without a lap type; none when no lap gives one.
std::optional<double> extractSessionBestLap(std::span<const model::FMLap> laps);

// The rules the figures are made by.

// Each sample in gears 1..10.
std::vector<GearSpot> gearSpots(std::span<const int> gears);
// The larger of the peak rpm / 1000 and the highest gear of `spots`; 0
// without either.
double rpmChartMaxY(std::span<const double> rpm, std::span<const GearSpot> spots);
// 100 / the top speed; 1 when no speed is above 0.
double speedFactor(std::span<const double> speeds);
// For a lap without F1 packets whose sample times (from 0) reach 1000 s: the
// largest / the stored lap time; none otherwise, and when the stored lap time
// is not above 0.
std::optional<double> timedRaceFactor(std::span<const double> sampleTimes, double storedLapTime, bool hasF1);

// Item i the mean of the items i - window / 2 .. i + window / 2 that exist;
// the values as they are when there are fewer than `window` or the window is
// below 2.
std::vector<double> movingAverageSmooth(std::span<const double> values, std::size_t window);
// The wear a wheel gained over the lap: first - last for Le Mans Ultimate
// (its wear falls), last - first for every other game; 0 for an empty series
// and for a difference that is negative or not finite.
double wearDelta(std::span<const double> wear, model::GameId game);
// The compound counted on most samples; on equal counts the longer name, then
// the one counted first. None without any.
std::optional<std::string> pickModeString(std::span<const CompoundCount<std::string>> counts);
// The index counted on most samples; on equal counts the one counted first.
std::optional<std::int64_t> pickModeInt(std::span<const CompoundCount<std::int64_t>> counts);
// The ERS store as a share of the 4 MJ an F1 car holds, 0..1; none for a store
// that is unknown or not above 0.
std::optional<double> f1ErsStorePercent(std::optional<double> storeEnergy);
// `value` clamped into [0, 1] (NaN stays NaN), never -0.
double clamp01(double value);

} // namespace halvex::analysis
