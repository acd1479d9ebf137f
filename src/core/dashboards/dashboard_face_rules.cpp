/*
 * Maps live values to what a dashboard face shows: its scale, card texts, colours and the sector
 * bars. The functions keep no state and depend on their arguments alone, so they can be called in
 * any order. A sector bar is decided in two steps: first whether it is lit, then, only if so,
 * which colour its time earns.
 */
#include "dashboards/dashboard_face_rules.h"

#include "dashboards/fuel_units.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace halvex::dashboards {

using model::GameId;

namespace {

// snprintf stops at the buffer's end, so an extremely large value loses its last digits instead of
// overrunning it.
std::string fixed(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%.*f", decimals, value);
    return buffer;
}

constexpr std::size_t kSectors = 3;

} // namespace

FaceScale faceScale(double width, double height) {
    FaceScale f;
    const double aspectHeight = height > 0.0 ? height : 1.0;
    // 1280 x 720 is about 1.78 and keeps the normal layout; 926 x 428 is about 2.16 and takes the
    // wide one.
    f.wide = width / aspectHeight > 1.85;
    const double referenceWidth = f.wide ? 926.0 : 1280.0;
    const double referenceHeight = f.wide ? 428.0 : 720.0;
    const double sx = width > 0.0 ? width / referenceWidth : 1.0;
    const double sy = height > 0.0 ? height / referenceHeight : 1.0;
    double base = std::min(sx, sy);
    if (f.wide) {
        base = std::clamp(base * 1.06, 0.0, 1.2);
    }
    double boost = 1.0;
    const double shorter = std::min(width, height);
    if (shorter > 600.0) {
        boost = std::clamp(shorter / 500.0, 1.0, 2.5);
    }
    const double lower = f.wide ? 0.95 : (height >= 560.0 ? 0.7 : 0.58);
    const double upper = f.wide ? 1.22 : boost;
    // At 1280 x 720 the base is 1 and the boost 720 / 500 = 1.44, so the scale is 1.44. At 2560 x
    // 1440 the base is 2 and the boost is capped at 2.5; their product of 5 is cut back to 2.5.
    // The std::max keeps the bounds in the order std::clamp requires.
    f.scale = std::clamp(boost * base, lower, std::max(lower, upper));
    f.outerPadding = (f.wide ? 6.0 : 10.0) * f.scale;
    f.columnInset = (f.wide ? 3.5 : 5.0) * f.scale;
    return f;
}

DeltaLook deltaLook(double delta) {
    if (!std::isfinite(delta) || delta == 0.0) {
        return {"0.000", face_colors::grey, face_colors::surface};
    }
    // The sign is written by hand before the magnitude, and it and the colour follow the raw
    // value, not the rounded text: -0.0001 shows as "-0.000" in green.
    if (delta < 0.0) {
        return {"-" + fixed(-delta, 3), face_colors::green, face_colors::background};
    }
    return {"+" + fixed(delta, 3), face_colors::red, face_colors::surface};
}

PitCall pitCall(std::int64_t tireLifeLaps, std::int64_t fuelLaps) {
    // A count needs both figures: 5 and 3 give 3. A known 0 outweighs an unknown partner, so 0 and
    // -1 mean this lap, while 5 and -1 stay unknown.
    if (tireLifeLaps >= 1 && fuelLaps >= 1) {
        return {PitCallKind::laps, std::min(tireLifeLaps, fuelLaps), false};
    }
    if (tireLifeLaps == 0 || fuelLaps == 0) {
        return {PitCallKind::inThisLap, 0, true};
    }
    return {PitCallKind::unknown, 0, true};
}

FuelLook fuelLook(GameId game, double fuel, std::int64_t fuelLaps) {
    FuelLook f;
    f.amount = fuelText(fuel, tankFuelUnit(game));
    f.laps = fuelLaps < 0 ? "-" : std::to_string(fuelLaps);
    // The alarm covers 1 and 2 only; at 0 laps, or when the count is unknown, the icon is red but
    // the alarm is off.
    f.alarm = fuelLaps == 1 || fuelLaps == 2;
    f.iconColor = fuelLaps > 2 ? face_colors::green : face_colors::red;
    return f;
}

std::int64_t shownSpeed(double mph, model::SpeedUnit unit) {
    if (!std::isfinite(mph)) {
        return 0;
    }
    const double value = unit == model::SpeedUnit::miles ? mph : mph * 1.609344;
    // Clamping first keeps the value inside what llround can return. 100 mph is 160.9344 km/h and
    // shows as 161.
    return static_cast<std::int64_t>(std::llround(std::clamp(value, -1e9, 1e9)));
}

std::string wearText(double percent) {
    // Only an exact 0 drops the decimal; a wear of 0.04 shows as "0.0%".
    if (!std::isfinite(percent) || percent == 0.0) {
        return "0%";
    }
    return fixed(percent, 1) + "%";
}

std::string speedUnitText(model::SpeedUnit unit) {
    return unit == model::SpeedUnit::miles ? "MPH" : "KM/H";
}

std::string temperatureText(double degrees, model::TempUnit unit) {
    if (!std::isfinite(degrees)) {
        return "--\u00b0";
    }
    return std::to_string(std::llround(std::clamp(degrees, -1e9, 1e9))) + "\u00b0" +
           (unit == model::TempUnit::celsius ? "C" : "F");
}

std::string pitLossText(double seconds) {
    const double value = std::isfinite(seconds) ? seconds : 0.0;
    // A negative loss is raised to 0, and halves round away from zero: 22.5 shows as "23s".
    return std::to_string(std::llround(std::clamp(value, 0.0, 1e6))) + "s";
}

bool sectorLit(const SectorInputs& in, std::size_t index) {
    // The index is tested before the array is read, and the negated comparison makes a NaN time
    // count as no time.
    if (index >= kSectors || !(in.currentLapSectors[index] > 0.0)) {
        return false;
    }
    if (index == 2) {
        return in.sectorsFrozen;
    }
    return in.sectorsFrozen || in.currentSector >= static_cast<std::int64_t>(index) + 2;
}

std::uint32_t sectorColor(const SectorInputs& in, std::size_t index) {
    if (index >= kSectors) {
        return face_colors::grey;
    }
    const double v = in.currentLapSectors[index];
    if (in.lapNumber <= 1 || !(v > 0.0)) {
        return face_colors::grey;
    }
    // A held lap takes the colours stored with it; the reference and best times below are not
    // consulted.
    if (in.sectorsFrozen) {
        switch (in.frozenSectorColors[index]) {
        case 1:
            return face_colors::purple;
        case 2:
            return face_colors::green;
        case 3:
            return face_colors::yellow;
        case 4:
            return face_colors::red;
        default:
            return face_colors::grey;
        }
    }
    double reference = in.referenceLap == model::ReferenceLapType::bestLap ? in.bestLapSectors[index]
                                                                           : in.lastLapSectors[index];
    const double best = in.sessionBestSectors[index];
    // A reference lap without a time for this sector falls back to the session best; with neither,
    // the bar is yellow.
    if (!(reference > 0.0)) {
        reference = best;
    }
    if (!(reference > 0.0)) {
        return face_colors::yellow;
    }
    // Tested before the reference, and a tie counts. With a best of 30.0 and a reference of 30.5,
    // a time of 30.0 is purple, 30.2 green, 30.52 yellow and 30.6 red.
    if (best > 0.0 && v <= best) {
        return face_colors::purple;
    }
    const double d = v - reference;
    if (d < 0.0) {
        return face_colors::green;
    }
    return d < 0.05 ? face_colors::yellow : face_colors::red;
}

std::uint32_t sectorBarColor(const SectorInputs& in, std::size_t index) {
    return sectorLit(in, index) ? sectorColor(in, index) : face_colors::grey;
}

} // namespace halvex::dashboards
