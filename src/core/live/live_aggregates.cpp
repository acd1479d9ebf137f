/*
 * Turns live state into small display and strategy figures without keeping any state of its own.
 * Sector colours come from rounded millisecond differences. Tyre wear is worked out in steps: the
 * lap-start wear lists become one rate per wheel, the wheels are combined per axle or over the
 * whole car, and the drivetrain text picks which result sets the wear per lap and the remaining
 * laps. calculateTireWear is the only function here that writes to an argument.
 */
#include "live/live_aggregates.h"

#include "model/numeric.h"

#include <cmath>
#include <optional>
#include <vector>

namespace halvex::live {

namespace {

// A sector less than this (ms) slower than the reference counts as equal to it (colour 3).
constexpr long long kNearReferenceMs = 50;
// The tyre life is counted until the mean wear of the worn wheels reaches this.
constexpr double kWornOutPercent = 50.0;

double meanOf(std::span<const double> values) {
    double sum = 0.0;
    for (const double v : values) {
        sum += v;
    }
    return values.empty() ? 0.0 : sum / static_cast<double>(values.size());
}

// One wheel's wear rate and its live wear.
struct Wheel {
    double rate = 0.0;
    double wear = 0.0;
};

// The mean rate of the wheels that wear, and their mean live wear.
struct AxleWear {
    double rate = 0.0;
    double wear = 0.0;
};

// The two means cover different wheels: the rate leaves out wheels without wear, while the wear
// counts all of them. Rates 2 and 0 with wear 10 and 20 give rate 2 and wear 15. The span must not
// be empty, because its size is the divisor.
AxleWear wearOf(std::span<const Wheel> wheels) {
    std::vector<double> rates;
    double wear = 0.0;
    for (const auto& w : wheels) {
        if (w.rate > 0.0) {
            rates.push_back(w.rate);
        }
        wear += w.wear;
    }
    return {.rate = meanOf(rates), .wear = wear / static_cast<double>(wheels.size())};
}

} // namespace

SectorColor sectorColor(double displayed, double reference, double best) {
    const auto usable = [](double seconds) { return std::isfinite(seconds) && seconds > 0.0; };
    if (!usable(displayed) || !usable(reference)) {
        return SectorColor::none;
    }
    // Compared in whole milliseconds, as the times are shown: a game's
    // single-precision 30.05 is 30.04999924 as a double, and must not count
    // as within 0.05 s of 30.00.
    const auto ms = [](double seconds) { return std::llround(seconds * 1000.0); };
    // Tested before the reference, so a sector that beats both is best, not faster. The difference
    // is rounded, so a lead of less than half a millisecond counts as equal.
    if (usable(best) && ms(displayed - best) < 0) {
        return SectorColor::best;
    }
    const long long diff = ms(displayed - reference);
    if (diff < 0) {
        return SectorColor::faster;
    }
    return diff < kNearReferenceMs ? SectorColor::close : SectorColor::slower;
}

std::array<SectorColor, 3> sectorColors(const std::array<double, 3>& displayed,
                                        const std::array<double, 3>& reference,
                                        const std::array<double, 3>& best) {
    return {sectorColor(displayed[0], reference[0], best[0]),
            sectorColor(displayed[1], reference[1], best[1]),
            sectorColor(displayed[2], reference[2], best[2])};
}

double displayDelta(const LiveState& state) {
    return state.sectors.deltaFrozen ? state.sectors.frozenDelta : state.delta.liveDelta;
}

double averagePositiveDelta(std::span<const double> values) {
    if (values.size() < 2) {
        return 0.0;
    }
    std::optional<double> first;
    double sum = 0.0;
    int count = 0;
    for (std::size_t i = 1; i < values.size(); ++i) {
        const double d = values[i] - values[i - 1];
        // Skips flat steps and drops, such as the fall in wear after fresh tyres. The values 0, 3,
        // 5, 0, 2 give rises 3, 2 and 2; the first is set aside and the mean is 2.
        if (!(d > 0.0) || !std::isfinite(d)) {
            continue;
        }
        if (!first) {
            first = d;
        } else {
            sum += d;
            ++count;
        }
    }
    if (count > 0) {
        return sum / count;
    }
    return first.value_or(0.0);
}

void calculateTireWear(TyresAndStrategy& s, const LiveInputs& in, std::string_view drivetrain) {
    // Until all four lists hold a value, the earlier wear per lap and tyre life are left
    // untouched.
    if (s.lapStartWearFrontLeft.empty() || s.lapStartWearFrontRight.empty() ||
        s.lapStartWearRearLeft.empty() || s.lapStartWearRearRight.empty()) {
        return;
    }
    const std::array<Wheel, 2> front{
        Wheel{averagePositiveDelta(s.lapStartWearFrontLeft), in.liveTireWearFrontLeft},
        Wheel{averagePositiveDelta(s.lapStartWearFrontRight), in.liveTireWearFrontRight}};
    const std::array<Wheel, 2> rear{
        Wheel{averagePositiveDelta(s.lapStartWearRearLeft), in.liveTireWearRearLeft},
        Wheel{averagePositiveDelta(s.lapStartWearRearRight), in.liveTireWearRearRight}};

    AxleWear used;
    if (drivetrain == "AWD") {
        used = wearOf(std::array{front[0], front[1], rear[0], rear[1]});
    } else {
        const AxleWear f = wearOf(front);
        const AxleWear r = wearOf(rear);
        // Checked before the axles are compared, so that a non-finite rate on either axle cannot
        // decide the choice. The AWD result gets the same check further down.
        if (!std::isfinite(f.rate) || !std::isfinite(r.rate)) {
            s.tireWearPerLap = 0.0;
            return;
        }
        if (drivetrain == "FWD") {
            used = f.rate > 0.0 ? f : r;
        } else if (drivetrain == "RWD") {
            used = r.rate > 0.0 ? r : f;
        } else if (f.rate != r.rate) {
            used = f.rate > r.rate ? f : r;
        } else {
            // Equal rates leave no faster axle, so the wear is averaged over both.
            used = {.rate = f.rate, .wear = (f.wear + r.wear) / 2.0};
        }
    }
    if (!std::isfinite(used.rate)) {
        s.tireWearPerLap = 0.0;
        return;
    }
    s.tireWearPerLap = used.rate;
    if (used.rate != 0.0) {
        // At 20 % wear and 2.5 points per lap, (50 - 20) / 2.5 gives 12 laps. The guard avoids
        // dividing by zero and keeps the last tyre life while no wear shows.
        s.tireLifeLaps = model::truncateOr<std::int64_t>((kWornOutPercent - used.wear) / used.rate, -1);
    }
}

} // namespace halvex::live
