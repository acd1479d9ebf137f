/*
 * Turns recorded lap and car figures into the texts, colours and bar geometry of the recording
 * page. These are free functions that keep nothing between calls, so each result depends on its
 * arguments alone. A running lap's path starts in resolveLapDistanceKm, whose result suits
 * lapProgressBar, and that bar's progress is in turn what positionDotLeft takes. Odd input such as
 * NaN, a missing sector or an empty name is settled here, before anything is formatted or divided.
 */
#include "dashboards/recording_page_rules.h"

#include "catalog/display_helpers.h"
#include "dashboards/fuel_units.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace halvex::dashboards {

namespace c = recording_colors;

namespace {

constexpr double kMilesPerKm = 0.621371;
constexpr double kDotSize = 14.0;

// NaN, both infinities, zero and negatives all fail, so a value that passes can be a divisor.
bool positiveFinite(double v) {
    return std::isfinite(v) && v > 0.0;
}

// snprintf stops at the buffer's end, so a number needing more than 63 characters is cut rather
// than overrunning.
std::string fixed(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

// Text of only blanks gives an empty string. That case must leave first, because the length sum
// below needs both positions found.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Any code outside 1 to 4, including the initial 0, gives grey.
std::uint32_t frozenColor(int code) {
    switch (code) {
    case 1:
        return c::purple;
    case 2:
        return c::green;
    case 3:
        return c::amber;
    case 4:
        return c::red;
    default:
        return c::grey;
    }
}

} // namespace

RecordingPageScale recordingPageScale(double width, double height) {
    // The limit is strict. A 1280 x 720 window has a shortest side of 720 and gets 1280 / 900 =
    // 1.42 with columns; 1000 x 600 gets 1.2 without.
    if (std::min(width, height) > 600.0) {
        return {.scaleFactor = width / 900.0, .sectorColumns = true};
    }
    return {.scaleFactor = 1.2, .sectorColumns = false};
}

std::string lapFuelText(double fuel, model::GameId game) {
    // A NaN can carry a sign bit too, so it is ruled out separately and goes on to fuelText.
    if (std::signbit(fuel) && !std::isnan(fuel)) {
        return "REFUEL";
    }
    return fuelText(fuel, lapFuelUnit(game));
}

std::string lapTireText(double wear) {
    if (std::signbit(wear) && !std::isnan(wear)) {
        return "PITSTOP";
    }
    // Negative infinity has already left as "PITSTOP"; only NaN and positive infinity become 0
    // here.
    return fixed(std::isfinite(wear) ? wear : 0.0, 2) + "%";
}

LapRowTexts lapRowTexts(const RecordedLapFigures& lap, std::size_t index, model::GameId game,
                        const std::array<double, 3>& sessionBestSectors) {
    LapRowTexts row;
    row.position = std::to_string(index + 1);
    row.time = catalog::getLapTimeFormat(lap.lapTime);
    row.fuel = lapFuelText(lap.fuelConsumption, game);
    row.tires = lapTireText(lap.tireWear);
    for (std::size_t i = 0; i < 3; ++i) {
        // A lap stored with fewer sectors shows none for the missing ones.
        if (i >= lap.sectors.size()) {
            row.sectors[i] = "-";
            continue;
        }
        const double v = lap.sectors[i];
        row.sectors[i] = fixed(v, 3);
        // The comparison is exact, so the best must be the very value stored for the lap, not a
        // rounded copy. A NaN sector equals nothing and stays white.
        row.sectorColors[i] = v == sessionBestSectors[i] ? c::bestLap : c::white;
    }
    return row;
}

std::vector<bool> highlightedLaps(const std::vector<double>& lapTimes) {
    std::vector<bool> highlighted(lapTimes.size(), false);
    // This also keeps the dereference of min_element below away from an empty list.
    if (lapTimes.size() < 3) {
        return highlighted;
    }
    const double fastest = *std::min_element(lapTimes.begin(), lapTimes.end());
    for (std::size_t i = 0; i < lapTimes.size(); ++i) {
        // Ties are all marked: 90.1, 89.5, 89.5 highlights the second and third rows.
        highlighted[i] = lapTimes[i] == fastest;
    }
    return highlighted;
}

double resolveLapDistanceKm(const LapDistanceInputs& in) {
    double d = 0.0;
    // Presence decides, not size: a sample of 0.0 at the start of a lap still wins over the last
    // lap's.
    if (in.currentLapLastSampleKm) {
        d = *in.currentLapLastSampleKm;
    } else if (in.lastLapLastSampleKm) {
        d = *in.lastLapLastSampleKm;
    } else {
        d = in.frameDistanceKm;
        // The frame's distance counts from the first lap here. With a 5 km track, lap 3 and 12.3
        // km, two laps come off and 2.3 km remain. On lap 1 or with no known length it is used as
        // it is.
        if (in.trackLengthKm > 0.0 && in.lapNumber >= 2) {
            d -= in.trackLengthKm * static_cast<double>(in.lapNumber - 1);
        }
    }
    // Runs before the upper limit, so an infinite distance ends as 0 and not as a full lap.
    if (!std::isfinite(d) || d < 0.0) {
        d = 0.0;
    }
    if (in.trackLengthKm > 0.0 && d > in.trackLengthKm) {
        d = in.trackLengthKm;
    }
    return d;
}

LapProgressBar lapProgressBar(const std::vector<double>& b, double lapDistanceKm) {
    LapProgressBar bar;
    // The size is tested before b[2] is read, and b[2] is the divisor for the progress. On failure
    // the bar goes back with its defaults, not shown.
    if (b.size() < 3 || !positiveFinite(b[2])) {
        return bar;
    }
    const double length = b[2];
    bar.shown = true;
    bar.lengthKm = length;
    bar.positionKm = std::isfinite(lapDistanceKm) ? std::clamp(lapDistanceKm, 0.0, length) : 0.0;
    bar.progress = std::clamp(bar.positionKm / length, 0.0, 1.0);

    // std::clamp would let NaN through, hence the finite test first. Ends out of order give a
    // zero-length sector: for 3, 2, 5 the second is 2 - 3 = -1 and becomes 0.
    const auto clampLength = [length](double v) {
        return std::isfinite(v) ? std::clamp(v, 0.0, length) : 0.0;
    };
    const double s1 = clampLength(b[0]);
    const double s2 = clampLength(b[1] - b[0]);
    const double s3 = clampLength(length - b[1]);
    double sum = s1 + s2 + s3;
    if (!(sum > 0.0)) {
        sum = length;
    }
    double f1 = 1.0 / 3.0;
    double f2 = 1.0 / 3.0;
    if (sum > 0.0) {
        // Ends of 2, 4 and 5 km give lengths 2, 2 and 1, so the fractions are 0.4, 0.4 and 0.2,
        // the shares 400, 400 and 200, and the marks 0.4 and 0.8.
        f1 = s1 / sum;
        f2 = s2 / sum;
    }
    // Taken as the remainder so that the three fill the bar; max absorbs a rounding error just
    // below zero.
    const double f3 = std::max(0.0, 1.0 - (f1 + f2));
    bar.fractions = {f1, f2, f3};
    for (std::size_t i = 0; i < 3; ++i) {
        bar.shares[i] = std::max(1, static_cast<int>(std::lround(bar.fractions[i] * 1000.0)));
    }
    bar.marks = {f1, f1 + f2};
    return bar;
}

double positionDotLeft(double progress, double width) {
    // Written as a negation so that a NaN width also returns 0. It keeps the upper limit of the
    // last clamp above its lower one.
    if (!(width > kDotSize)) {
        return 0.0;
    }
    const double p = std::isfinite(progress) ? std::clamp(progress, 0.0, 1.0) : 0.0;
    // Centres the dot on the progress, then keeps it inside the bar. At width 200, progress 0.5
    // gives 93, 0 gives 0 instead of -7, and 1 gives 186 instead of 193.
    return std::clamp(p * width - kDotSize / 2.0, 0.0, width - kDotSize);
}

std::string formatDistance(double km, model::SpeedUnit unit) {
    const bool miles = unit == model::SpeedUnit::miles;
    const char* suffix = miles ? " mi" : " km";
    if (!positiveFinite(km)) {
        return std::string("0.00") + suffix;
    }
    return fixed(miles ? km * kMilesPerKm : km, 2) + suffix;
}

std::uint32_t recordingSectorColor(const RecordingSectorInputs& in, std::size_t i) {
    // Must come before the arrays of three are indexed.
    if (i > 2) {
        return c::grey;
    }
    if (in.sectorsFrozen) {
        return frozenColor(in.frozenSectorColors[i]);
    }
    // Only sectors the running lap has completed; sector 3 completes the lap.
    const bool completed = (i == 0 && in.currentSector >= 2) || (i == 1 && in.currentSector >= 3);
    if (!completed) {
        return c::grey;
    }
    const double v = in.currentLapSectors[i];
    if (!positiveFinite(v)) {
        return c::grey;
    }
    double r =
        in.referenceLap == model::ReferenceLapType::bestLap ? in.bestLapSectors[i] : in.lastLapSectors[i];
    // No time in the chosen reference lap falls back to the session's best sector; NaN does too,
    // through the negation. The test after it catches a fallback that is no better.
    if (!(r > 0.0)) {
        r = in.sessionBestSectors[i];
    }
    if (!positiveFinite(r)) {
        return c::grey;
    }
    const double best = in.sessionBestSectors[i];
    // Comes before the reference is compared, so a session best shows purple even where it would
    // also be green. With best 30.0 and reference 30.2, a time of 30.1 is green, 30.24 amber and
    // 30.3 red.
    if (best > 0.0 && v <= best + 0.001) {
        return c::purple;
    }
    const double d = v - r;
    if (d < 0.0) {
        return c::green;
    }
    if (d >= 0.0 && d < 0.05) {
        return c::amber;
    }
    return c::red;
}

CarHeader carHeader(const CarHeaderInputs& in) {
    CarHeader h;
    // This branch fills only title and subtitle; the ordinal stays 0 and the class and index stay
    // empty.
    if (in.f1) {
        h.title = in.liveCarName.empty() ? "F1 Vehicle" : in.liveCarName;
        std::vector<std::string> parts;
        if (auto formula = trimmed(in.sessionCarClass); !formula.empty()) {
            parts.push_back(std::move(formula));
        }
        // The stored race number already carries its "#".
        auto number = trimmed(in.sessionCarPerformanceIndex);
        // Strips every leading "#" so that exactly one is put back: "#44" and "44" both give
        // "#44". A text of "#" alone is erased whole and adds no part.
        number.erase(0, number.find_first_not_of('#'));
        if (!number.empty()) {
            parts.push_back("#" + number);
        }
        for (std::size_t i = 0; i < parts.size(); ++i) {
            h.subtitle += (i == 0 ? "" : " \u2022 ") + parts[i];
        }
        return h;
    }
    // An ordinal of 0 counts as no stored car. The frame's ordinal is optional instead, so there
    // even 0 is accepted once present.
    if (in.sessionCarOrdinal != 0) {
        h.carOrdinal = in.sessionCarOrdinal;
        h.carClass = in.sessionCarClass;
        h.carPerformanceIndex = in.sessionCarPerformanceIndex;
    } else if (in.frameCarOrdinal) {
        h.carOrdinal = *in.frameCarOrdinal;
        h.carClass = in.frameCarClass;
        h.carPerformanceIndex = in.frameCarPerformanceIndex.value_or(in.liveCarName);
    } else {
        h.carPerformanceIndex = in.liveCarName;
    }
    return h;
}

} // namespace halvex::dashboards
