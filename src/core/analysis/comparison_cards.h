#pragma once

// What the comparison screen's lap card and race insights card print, as
// plain texts: the lap and gap times, the sector rows with their deltas, the
// twelve insight rows with their difference chips, in the units of the
// settings. Lap 1 is the lap the comparison started from, lap 2 the one it
// is compared with; every difference is lap 2's value minus lap 1's.
//
// Times are split from one integer of milliseconds, rounded once (as
// catalog::getLapTimeFormat does), so 59.9996 s reads 1:00.000, never
// 0:60.000. A figure that is missing or not finite reads "--".
//
// Fuel is shown in the unit of each lap's game: F1 25 in kilograms (a stored
// fraction of the tank below 0.5 replaced by the fuel measured from the
// lap's car-status packets, else by the fraction × 110 kg), Le Mans Ultimate
// and Project Motor Racing in litres, the Forza games as a share of the tank.
// Two laps of different units get no fuel chip.

#include "analysis/comparison_lap_series.h"
#include "model/enums.h"
#include "model/fm_lap.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace halvex::analysis {

// "1:23.456": whole minutes, then the seconds of the minute with three
// decimals, two digits before the point.
std::string formatLapTime(double seconds);
// lap 2 - lap 1: "---" for no difference (to the millisecond), else
// "+0.532s" / "-1.204s".
std::string formatGapTime(double difference);
// "--" for none; "28.431s" under a minute, else as formatLapTime.
std::string formatSectorDuration(std::optional<double> seconds);
// "0.000s" below a millisecond, else "+0.123s" / "-0.250s".
std::string formatSectorDelta(double difference);

// The colour of a sector difference: grey below a millisecond, red when lap
// 2 is slower, green when it is faster.
enum class SectorDeltaTone { same, slower, faster };
SectorDeltaTone sectorDeltaColor(double difference);

// The lap's stored race position when 1 or more, else the one its packets
// gave when 1 or more, else none.
std::optional<std::int64_t> resolveRacePosition(const model::FMLap& lap,
                                                std::optional<std::int64_t> fromTelemetry);

// A difference chip: "+3 shifts", "-0.45 km/h"; none for a difference of 0.
// The unit follows the number after a blank; `unitKey` is a text key the
// screen translates (empty: the unit is shown as it is).
struct DiffChip {
    std::string value; // "+2", "-0.45"
    std::string unit{};
    std::string unitKey{};

    bool operator==(const DiffChip&) const = default;
};
std::optional<DiffChip> diffChip(std::int64_t difference, std::string unit, std::string unitKey = {});
std::optional<DiffChip> diffChip(double difference, std::string unit);

// What the cards read of one lap: its stored record and what the load
// decoded of it.
struct InsightLap {
    std::int64_t lapNumber = 0;
    double lapTime = 0.0;
    std::vector<double> sectors{};
    model::GameId game = model::GameId::forzaMotorsport; // FMLap::gameId
    std::int64_t storedRacePosition = 0;
    std::optional<std::int64_t> telemetryRacePosition{};
    double storedAverageSpeedMph = 0.0;
    double storedMaxSpeedMph = 0.0;
    // The decoded figures, speeds in km/h.
    double averageSpeedKmh = 0.0;
    double topSpeedKmh = 0.0;
    double fullThrottlePercent = 0.0;
    double heavyBrakePercent = 0.0;
    double corneringPercent = 0.0;
    double averageGrip = 0.0; // 0..1
    double fuelConsumption = 0.0;
    // The fuel an F1 25 lap used by its car-status packets (kg).
    std::optional<double> measuredF1FuelKg{};
    double tireWear = 0.0; // FMLap::tireWear, %
    std::optional<double> startTireWear{};
    // The mean temperature of each wheel that gave one, °C.
    std::array<std::optional<double>, 4> tyreTemperaturesC{};
    int gearChanges = 0;
};

// `view` null: a lap that was not decoded (its stored figures only).
InsightLap insightLapOf(const model::FMLap& lap, const ComparisonLapSeries* view,
                        std::span<const double> gears, std::optional<double> measuredF1FuelKg);

// The fuel value of a lap in its unit (kg, L, or the tank fraction).
double fuelValueOf(const InsightLap& lap);

struct SectorRow {
    int number = 0; // from 1
    std::string time1;
    std::string time2;
    // "+0.250" when both laps have the sector and they differ by a
    // millisecond or more.
    std::optional<std::string> delta{};
    SectorDeltaTone tone = SectorDeltaTone::same;
    bool lap1Faster = false; // lap 1's time in green
    bool lap2Faster = false;

    bool operator==(const SectorRow&) const = default;
};

struct InsightRow {
    std::string titleKey;
    std::string value1;
    std::string value2;
    std::optional<DiffChip> chip{};

    bool operator==(const InsightRow&) const = default;
};

struct ComparisonCards {
    std::string lapTime1;
    std::string lapTime2;
    std::string gap;
    // False: "compareLapsSectorDataNotAvailable" in place of the rows.
    bool hasSectors = false;
    std::vector<SectorRow> sectors;
    std::vector<InsightRow> insights;
};

struct ComparisonUnits {
    model::SpeedUnit speed = model::SpeedUnit::miles;
    model::TempUnit temperature = model::TempUnit::fahrenheit;
};

ComparisonCards comparisonCards(const InsightLap& lap1, const InsightLap& lap2, ComparisonUnits units);

// "mph" or "km/h" (the temperature's label is lap_insights_cards.h's).
std::string speedUnitLabel(model::SpeedUnit unit);

} // namespace halvex::analysis
