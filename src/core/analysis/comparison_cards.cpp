/*
 * Builds the texts of the comparison cards in two steps: insightLapOf gathers one lap's stored and
 * decoded figures into an InsightLap, and comparisonCards turns two of those into times, sector
 * rows and insight rows. Figures stay numbers until a row is built, where they are converted to
 * the unit shown and rounded. The small helpers before them settle what counts as present, how a
 * number is printed and how large a difference must be to earn a chip. No state is kept between
 * calls.
 */
#include "analysis/comparison_cards.h"

#include "analysis/lap_fuel_unit.h"
#include "analysis/lap_insights_cards.h"
#include "analysis/mini_sectors.h"
#include "model/fixed_decimals.h"
#include "model/numeric.h"
#include "series/display_units.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace halvex::analysis {

namespace {

constexpr const char* kMissingFigure = "--";
// For a race position, starting tyre wear or tyre temperature that is absent; absent times use the
// dashes above.
constexpr const char* kUnknownFigure = "N/A";
// The stored speeds are mph; the chips multiply their difference by the
// card's own factor.
constexpr double kChipKmPerMile = 1.60934;
// Used for the tiles, to km/h when a lap is gathered and back to mph when it is printed. The same
// constant both ways keeps a stored mph figure unchanged on an mph screen.
constexpr double kKmhPerMph = 1.609344;
// An F1 25 fraction of the tank in kilograms when the packets measured none.
constexpr double kF1TankKg = 110.0;

// `value` with `decimals` decimals, "." as the point, no sign on a value
// that rounds to zero.
std::string fixed(double value, int decimals) {
    std::string text = model::fixedDecimals(value, decimals);
    // A text such as "-0.00" holds nothing but minus, zeros and point, so its minus goes; "-0.01"
    // has another digit and keeps it.
    if (!text.empty() && text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) {
        text.erase(0, 1);
    }
    return text;
}

// Fills with zeros up to `width` but never cuts: 7 with width 3 gives "007". The cast matches %lld
// on platforms where std::int64_t is not long long.
std::string padded(std::int64_t value, int width) {
    char text[32];
    std::snprintf(text, sizeof text, "%0*lld", width, static_cast<long long>(value));
    return text;
}

// Whole milliseconds of |seconds|, rounded once; none when not finite.
std::optional<std::int64_t> millisecondsOf(double seconds) {
    // The absolute value is never negative, so -1 can only be the fallback for a value that could
    // not be converted. The sign is lost here; callers that print one take it from the original
    // difference.
    const auto ms = model::roundOr<std::int64_t>(std::fabs(seconds) * 1000.0, -1);
    return ms < 0 ? std::nullopt : std::optional(ms);
}

// "+0.532s" from a signed count of milliseconds.
std::string signedSeconds(double difference, std::int64_t ms) {
    // The sign comes from the unrounded difference and the digits from `ms`, so -1.204 with 1204
    // gives "-1.204s". Callers deal with a count of 0 first, otherwise a tiny negative difference
    // would read "-0.000s".
    std::string text = difference > 0 ? "+" : "-";
    text += std::to_string(ms / 1000) + "." + padded(ms % 1000, 3) + "s";
    return text;
}

// 83456 ms splits into 1 minute, 83 % 60 = 23 seconds and 456 ms: "1:23.456". There is no hour
// part, so an hour reads "60:00.000".
std::string lapTimeFromMs(std::int64_t ms) {
    return std::to_string(ms / 60'000) + ":" + padded(ms / 1000 % 60, 2) + "." + padded(ms % 1000, 3);
}

// One rule for an absent sector: an index past the end, a value that is not finite, or one of zero
// or less. The bounds test lets callers walk two lists of different lengths with the same index.
std::optional<double> present(const std::vector<double>& sectors, std::size_t index) {
    if (index >= sectors.size() || !std::isfinite(sectors[index]) || !(sectors[index] > 0.0)) {
        return std::nullopt;
    }
    return sectors[index];
}

bool anySector(const std::vector<double>& sectors) {
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        if (present(sectors, i)) {
            return true;
        }
    }
    return false;
}

// The threshold is in the unit shown and is tested before rounding. Only a larger difference gets
// a chip: with 0.1, a difference of 0.05 gives none and 0.12 reads "+0.12".
std::optional<DiffChip> chipAbove(double difference, double threshold, std::string unit) {
    if (!std::isfinite(difference) || std::fabs(difference) <= threshold) {
        return std::nullopt;
    }
    return diffChip(difference, std::move(unit));
}

std::optional<std::int64_t> racePositionOf(std::int64_t stored, std::optional<std::int64_t> fromTelemetry) {
    if (stored >= 1) {
        return stored;
    }
    if (fromTelemetry && *fromTelemetry >= 1) {
        return fromTelemetry;
    }
    return std::nullopt;
}

// Divides by the number of wheels that gave a usable value, not by four: 90 and 100 with two
// wheels absent give 95. No usable wheel gives none, which keeps the division away from zero.
std::optional<double> meanTemperatureC(const InsightLap& lap) {
    double sum = 0.0;
    int count = 0;
    for (const auto& wheel : lap.tyreTemperaturesC) {
        if (wheel && std::isfinite(*wheel) && *wheel > 0.0) {
            sum += *wheel;
            ++count;
        }
    }
    return count > 0 ? std::optional(sum / count) : std::nullopt;
}

double inTemperatureUnit(double celsius, model::TempUnit unit) {
    return series::temperatureInUnit(celsius, unit);
}

// A figure that is not finite counts as 0, so it can neither reach the text nor spoil a difference
// or a "greater than 0" test.
double finiteOrZero(double value) {
    return std::isfinite(value) ? value : 0.0;
}

std::string percent(double value, int decimals) {
    return fixed(finiteOrZero(value), decimals) + "%";
}

std::string fuelText(double value, LapFuelUnit display) {
    switch (display) {
    case LapFuelUnit::kilograms:
        return fixed(value, 2) + " kg";
    case LapFuelUnit::litres:
        return fixed(value, 2) + " L";
    case LapFuelUnit::tankFraction:
        break;
    }
    return fixed(value * 100.0, 1) + "%";
}

// The quantity a fuel tile shows (kg, L or percent of the tank).
double fuelShown(double value, LapFuelUnit display) {
    // Puts a tank fraction on the scale that fuelText prints, so a chip is in percentage points:
    // 0.047 and 0.052 become 4.7 and 5.2, and differ by 0.5.
    return display == LapFuelUnit::tankFraction ? value * 100.0 : value;
}

std::string fuelUnit(LapFuelUnit display) {
    switch (display) {
    case LapFuelUnit::kilograms:
        return "kg";
    case LapFuelUnit::litres:
        return "L";
    case LapFuelUnit::tankFraction:
        break;
    }
    return "%";
}

} // namespace

std::string formatLapTime(double seconds) {
    const auto ms = millisecondsOf(seconds);
    return ms ? lapTimeFromMs(*ms) : std::string(kMissingFigure);
}

std::string formatGapTime(double difference) {
    const auto ms = millisecondsOf(difference);
    if (!ms) {
        return kMissingFigure;
    }
    // Judged on the rounded count: 0.0004 s is 0 ms and reads "---", while 0.0006 s is 1 ms and
    // reads "+0.001s".
    return *ms == 0 ? std::string("---") : signedSeconds(difference, *ms);
}

std::string formatSectorDuration(std::optional<double> seconds) {
    const auto ms = seconds ? millisecondsOf(*seconds) : std::nullopt;
    if (!ms) {
        return kMissingFigure;
    }
    // The form is chosen on the rounded count, so 59.9994 s reads "59.999s" but 59.9996 s is
    // already 60000 ms and takes the minute form.
    if (*ms < 60'000) {
        return std::to_string(*ms / 1000) + "." + padded(*ms % 1000, 3) + "s";
    }
    return lapTimeFromMs(*ms);
}

std::string formatSectorDelta(double difference) {
    const auto ms = millisecondsOf(difference);
    // Unlike the gap, a difference of 0.0006 s reads as zero here although it rounds to 1 ms.
    // sectorDeltaColor uses the same unrounded limit, so a grey tone and a zero text go together.
    // A value that is not finite also reads "0.000s", not dashes.
    if (!ms || std::fabs(difference) < 0.001 || *ms == 0) {
        return "0.000s";
    }
    return signedSeconds(difference, *ms);
}

SectorDeltaTone sectorDeltaColor(double difference) {
    if (!std::isfinite(difference) || std::fabs(difference) < 0.001) {
        return SectorDeltaTone::same;
    }
    return difference > 0 ? SectorDeltaTone::slower : SectorDeltaTone::faster;
}

std::optional<std::int64_t> resolveRacePosition(const model::FMLap& lap,
                                                std::optional<std::int64_t> fromTelemetry) {
    return racePositionOf(lap.racePosition, fromTelemetry);
}

std::optional<DiffChip> diffChip(std::int64_t difference, std::string unit, std::string unitKey) {
    if (difference == 0) {
        return std::nullopt;
    }
    return DiffChip{.value = (difference > 0 ? "+" : "") + std::to_string(difference),
                    .unit = std::move(unit),
                    .unitKey = std::move(unitKey)};
}

std::optional<DiffChip> diffChip(double difference, std::string unit) {
    // Refuses only an exact zero or a value that is not finite. Leaving out differences too small
    // for two decimals is up to the caller, which chipAbove does with its threshold.
    if (difference == 0.0 || !std::isfinite(difference)) {
        return std::nullopt;
    }
    return DiffChip{.value = (difference > 0 ? "+" : "") + model::fixedDecimals(difference, 2),
                    .unit = std::move(unit)};
}

// Copies plain values out of the record and the view, so the result does not depend on `view`
// living on. The stored speeds are kept beside the decoded ones because the speed tiles and the
// speed chips read different fields.
InsightLap insightLapOf(const model::FMLap& lap, const ComparisonLapSeries* view,
                        std::span<const double> gears, std::optional<double> measuredF1FuelKg) {
    InsightLap out;
    out.lapNumber = lap.lapNumber;
    out.lapTime = lap.lapTime;
    out.sectors = lap.sectors;
    out.game = lap.gameId();
    out.storedRacePosition = lap.racePosition;
    out.storedAverageSpeedMph = lap.averageSpeed;
    out.storedMaxSpeedMph = lap.maxSpeed;
    out.averageGrip = lap.averageGrip;
    out.fuelConsumption = lap.fuelConsumption;
    out.measuredF1FuelKg = measuredF1FuelKg;
    out.tireWear = lap.tireWear();
    out.gearChanges = countGearChanges(gears);
    // Without decoded data the stored record also fills the tiles, with the average grip, scaled
    // from 0..1 to percent, as the cornering share. The telemetry position, starting wear and tyre
    // temperatures stay empty.
    if (view == nullptr) {
        out.averageSpeedKmh = lap.averageSpeed * kKmhPerMph;
        out.topSpeedKmh = lap.maxSpeed * kKmhPerMph;
        out.fullThrottlePercent = lap.fullThrottle;
        out.heavyBrakePercent = lap.fullBrake;
        out.corneringPercent = lap.averageGrip * 100.0;
        return out;
    }
    const auto& figures = view->figures();
    // The view's speeds are in the unit it was built with, so they are brought to km/h here: 100
    // from a view in miles becomes 160.9344. Two laps can then be compared whatever unit each view
    // used.
    const double toKmh = view->speedUnit() == model::SpeedUnit::miles ? kKmhPerMph : 1.0;
    out.averageSpeedKmh = figures.averageSpeed * toKmh;
    out.topSpeedKmh = figures.topSpeed * toKmh;
    out.fullThrottlePercent = figures.fullThrottlePercent;
    out.heavyBrakePercent = figures.heavyBrakePercent;
    out.corneringPercent = figures.corneringPercent;
    out.telemetryRacePosition = view->racePosition();
    out.startTireWear = view->startTyreWear();
    for (std::size_t wheel = 0; wheel < out.tyreTemperaturesC.size(); ++wheel) {
        out.tyreTemperaturesC[wheel] = view->tyreTemperature(wheel);
    }
    return out;
}

double fuelValueOf(const InsightLap& lap) {
    // Other games keep the stored value with its sign; only the F1 25 path below takes the
    // absolute value.
    if (lap.game != model::GameId::f125) {
        return finiteOrZero(lap.fuelConsumption);
    }
    const double v = std::fabs(finiteOrZero(lap.fuelConsumption));
    // A stored 0.012 gives the measured kilograms if there are any, else 0.012 * 110 = 1.32 kg.
    // From 0.5 up the value is taken as kilograms already, so 1.8 stays 1.8. A stored 0 stays 0
    // even when a measured value exists.
    if (v > 0.0 && v < 0.5) {
        if (lap.measuredF1FuelKg && std::isfinite(*lap.measuredF1FuelKg) && *lap.measuredF1FuelKg > 0.0) {
            return *lap.measuredF1FuelKg;
        }
        return v * kF1TankKg;
    }
    return v;
}

std::string speedUnitLabel(model::SpeedUnit unit) {
    return unit == model::SpeedUnit::miles ? "mph" : "km/h";
}

// The insight rows keep a fixed order, but six of them (fuel, grip, cornering, the two wear rows
// and temperature) are left out when neither lap has anything to show. A row is therefore known by
// its titleKey, not by its place in the list.
ComparisonCards comparisonCards(const InsightLap& lap1, const InsightLap& lap2, ComparisonUnits units) {
    ComparisonCards cards;
    cards.lapTime1 = formatLapTime(lap1.lapTime);
    cards.lapTime2 = formatLapTime(lap2.lapTime);
    // If either lap time is not finite, neither is the difference, and the gap reads "--".
    cards.gap = formatGapTime(lap2.lapTime - lap1.lapTime);

    // Sectors: one row per index of the longer list; a row whose two times
    // are both absent takes no place.
    cards.hasSectors = anySector(lap1.sectors) || anySector(lap2.sectors);
    if (cards.hasSectors) {
        const std::size_t count = std::max(lap1.sectors.size(), lap2.sectors.size());
        for (std::size_t i = 0; i < count; ++i) {
            const auto t1 = present(lap1.sectors, i);
            const auto t2 = present(lap2.sectors, i);
            if (!t1 && !t2) {
                continue;
            }
            // The number comes from the index, not from the rows so far: if both laps lack sector
            // 2, the rows are numbered 1 and 3.
            SectorRow row{.number = static_cast<int>(i) + 1,
                          .time1 = formatSectorDuration(t1),
                          .time2 = formatSectorDuration(t2)};
            if (t1 && t2) {
                const double d = *t2 - *t1;
                // Sectors of 31.000 and 31.250 differ by 0.25, which formatSectorDelta prints as
                // "+0.250s" and the row keeps as "+0.250". A smaller difference leaves the delta
                // empty instead of showing zeros.
                if (std::fabs(d) >= 0.001) {
                    std::string delta = formatSectorDelta(d);
                    std::erase(delta, 's');
                    row.delta = std::move(delta);
                }
                row.tone = sectorDeltaColor(d);
                row.lap1Faster = d > 0;
                row.lap2Faster = d < 0;
            }
            cards.sectors.push_back(std::move(row));
        }
    }

    auto& rows = cards.insights;
    // 1. Gear changes; the unit's two words are not translated.
    {
        // One change either way takes the singular: 12 against 11 gives "-1 shift", 12 against 14
        // gives "+2 shifts".
        const std::int64_t d = lap2.gearChanges - lap1.gearChanges;
        rows.push_back({.titleKey = "compareLapsGearChanges",
                        .value1 = std::to_string(lap1.gearChanges),
                        .value2 = std::to_string(lap2.gearChanges),
                        .chip = diffChip(d, d == 1 || d == -1 ? "shift" : "shifts")});
    }
    // 2. Race position.
    {
        // The chip needs both positions. P5 against P3 gives "-2", so a negative number means lap
        // 2 was further ahead. Its unit is left empty because the text key supplies the word.
        const auto p1 = racePositionOf(lap1.storedRacePosition, lap1.telemetryRacePosition);
        const auto p2 = racePositionOf(lap2.storedRacePosition, lap2.telemetryRacePosition);
        const auto shown = [](const std::optional<std::int64_t>& p) {
            return p ? "P" + std::to_string(*p) : std::string(kUnknownFigure);
        };
        rows.push_back({.titleKey = "compareLapsRacePosition",
                        .value1 = shown(p1),
                        .value2 = shown(p2),
                        .chip = p1 && p2 ? diffChip(*p2 - *p1, {}, "compareLapsPositions") : std::nullopt});
    }
    // 3. and 4. Speeds: the tiles from the decoded figures, the chips from
    // the stored figures.
    const std::string speedUnit = speedUnitLabel(units.speed);
    const bool kmh = units.speed == model::SpeedUnit::kilometer;
    // Two factors because the sources differ: the tiles start from km/h, the chips from mph.
    // Stored averages of 100 and 101 mph give the chip "+1.61" on a km/h screen. As the tiles come
    // from other figures, a chip need not equal the difference of the two tiles.
    const double shownPerKmh = kmh ? 1.0 : 1.0 / kKmhPerMph;
    const double chipFactor = kmh ? kChipKmPerMile : 1.0;
    const auto speed = [&](double kmhValue) {
        return fixed(finiteOrZero(kmhValue) * shownPerKmh, 1) + " " + speedUnit;
    };
    rows.push_back({.titleKey = "compareLapsAvgSpeed",
                    .value1 = speed(lap1.averageSpeedKmh),
                    .value2 = speed(lap2.averageSpeedKmh),
                    .chip = chipAbove((lap2.storedAverageSpeedMph - lap1.storedAverageSpeedMph) * chipFactor,
                                      0.1, speedUnit)});
    rows.push_back(
        {.titleKey = "compareLapsSpeedTrap",
         .value1 = speed(lap1.topSpeedKmh),
         .value2 = speed(lap2.topSpeedKmh),
         .chip = chipAbove((lap2.storedMaxSpeedMph - lap1.storedMaxSpeedMph) * chipFactor, 0.1, speedUnit)});
    // 5. Fuel, in each lap's unit.
    {
        const double f1 = fuelValueOf(lap1);
        const double f2 = fuelValueOf(lap2);
        // One lap with fuel is enough for the row; a lap with none then reads zero in its own
        // game's unit, such as "0.00 kg".
        if (f1 > 0.0 || f2 > 0.0) {
            const LapFuelUnit d1 = lapFuelUnit(lap1.game);
            const LapFuelUnit d2 = lapFuelUnit(lap2.game);
            rows.push_back({.titleKey = "compareLapsFuelConsumption",
                            .value1 = fuelText(f1, d1),
                            .value2 = fuelText(f2, d2),
                            .chip = d1 == d2
                                        ? chipAbove(fuelShown(f2, d2) - fuelShown(f1, d1), 0.01, fuelUnit(d1))
                                        : std::nullopt});
        }
    }
    // 6. Grip.
    {
        // Scaled to percent before comparing, so the 0.1 threshold means percentage points: 0.912
        // and 0.905 read "91.2%" and "90.5%" with the chip "-0.70".
        const double g1 = finiteOrZero(lap1.averageGrip) * 100.0;
        const double g2 = finiteOrZero(lap2.averageGrip) * 100.0;
        if (g1 > 0.0 || g2 > 0.0) {
            rows.push_back({.titleKey = "compareLapsAvgGrip",
                            .value1 = percent(g1, 1),
                            .value2 = percent(g2, 1),
                            .chip = chipAbove(g2 - g1, 0.1, "%")});
        }
    }
    // 7. to 9. Input shares.
    const auto share = [&](const char* key, double a, double b) {
        // The chip works on the unrounded shares and has one decimal more than the tiles: 61.24
        // and 61.38 read "61.2%" and "61.4%" with the chip "+0.14".
        rows.push_back({.titleKey = key,
                        .value1 = percent(a, 1),
                        .value2 = percent(b, 1),
                        .chip = chipAbove(finiteOrZero(b) - finiteOrZero(a), 0.1, "%")});
    };
    share("compareLapsFullThrottle", lap1.fullThrottlePercent, lap2.fullThrottlePercent);
    share("compareLapsBrakeUsage", lap1.heavyBrakePercent, lap2.heavyBrakePercent);
    // Left out when neither lap has a share above zero, while the throttle and brake rows are
    // added even at "0.0%".
    if (finiteOrZero(lap1.corneringPercent) > 0.0 || finiteOrZero(lap2.corneringPercent) > 0.0) {
        share("compareLapsCornering", lap1.corneringPercent, lap2.corneringPercent);
    }
    // 10. and 11. Tyre wear.
    {
        const double w1 = finiteOrZero(lap1.tireWear);
        const double w2 = finiteOrZero(lap2.tireWear);
        // A starting wear known for either lap brings in both rows, so a lap wear of zero is then
        // printed as "0.00%" instead of the row being left out.
        const bool start = lap1.startTireWear.has_value() || lap2.startTireWear.has_value();
        if (w1 > 0.0 || w2 > 0.0 || start) {
            rows.push_back({.titleKey = "compareLapsAvgTireWear",
                            .value1 = percent(w1, 2),
                            .value2 = percent(w2, 2),
                            .chip = chipAbove(w2 - w1, 0.01, "%")});
        }
        if (start) {
            // A starting wear of 0 is a real value and prints as "0.00%"; only an absent one reads
            // "N/A", and then the row has no chip.
            const auto shown = [](const std::optional<double>& wear) {
                return wear ? percent(*wear, 2) : std::string(kUnknownFigure);
            };
            rows.push_back({.titleKey = "compareLapsStartTireWear",
                            .value1 = shown(lap1.startTireWear),
                            .value2 = shown(lap2.startTireWear),
                            .chip = lap1.startTireWear && lap2.startTireWear
                                        ? chipAbove(*lap2.startTireWear - *lap1.startTireWear, 0.01, "%")
                                        : std::nullopt});
        }
    }
    // 12. Tyre temperature, in the unit of the settings.
    {
        const std::string unit(temperatureUnitLabel(units.temperature));
        const auto m1 = meanTemperatureC(lap1);
        const auto m2 = meanTemperatureC(lap2);
        if (m1 || m2) {
            const auto shown = [&](const std::optional<double>& mean) {
                return mean ? fixed(inTemperatureUnit(*mean, units.temperature), 1) + unit
                            : std::string(kUnknownFigure);
            };
            // Both means are converted before subtracting, so the 32 degree offset of Fahrenheit
            // cancels out: 90 and 95 °C become 194 and 203 °F, and the chip reads "+9.00".
            // Converting the 5 degree difference itself would give 41. The 0.1 threshold is
            // therefore in the unit shown.
            rows.push_back({.titleKey = "compareLapsAvgTireTemp",
                            .value1 = shown(m1),
                            .value2 = shown(m2),
                            .chip = m1 && m2 ? chipAbove(inTemperatureUnit(*m2, units.temperature) -
                                                             inTemperatureUnit(*m1, units.temperature),
                                                         0.1, unit)
                                             : std::nullopt});
        }
    }
    return cards;
}

} // namespace halvex::analysis
