/*
 * Reduces a lap's samples to single figures. The public functions either compare the first and
 * last sample or pass a small rule to one of the private helpers, which walk the series once. The
 * helpers test for an empty series before they divide or read the first sample.
 */
#include "model/lap_reducers.h"

#include <cstddef>

namespace halvex::model {

namespace {

double mean(std::span<const double> samples) {
    if (samples.empty()) {
        return 0.0;
    }
    double sum = 0.0;
    for (const double s : samples) {
        sum += s;
    }
    return sum / static_cast<double>(samples.size());
}

// Counts the samples that meet `pred`: for brake values 0, 5, 60 and 3 with the limit 5, two of
// four match, which gives 50.
template <typename Pred>
double shareInPercent(std::span<const double> samples, Pred pred) {
    if (samples.empty()) {
        return 0.0;
    }
    std::size_t count = 0;
    for (const double s : samples) {
        count += pred(s) ? 1 : 0;
    }
    return static_cast<double>(count) / static_cast<double>(samples.size()) * 100.0;
}

template <typename Better>
double extreme(std::span<const double> samples, Better better) {
    if (samples.empty()) {
        return 0.0;
    }
    // Starts from a real sample rather than 0, which would otherwise win as the minimum of
    // positive speeds.
    double result = samples.front();
    for (const double s : samples) {
        if (better(s, result)) {
            result = s;
        }
    }
    return result;
}

} // namespace

double getTireWear(std::span<const double> samples) {
    return samples.empty() ? 0.0 : samples.back() - samples.front();
}

// Fuel falls while driving, hence the order opposite to tyre wear: 50 down to 47.5 gives 2.5. A
// refill during the lap can make it negative.
double getFuelConsumption(std::span<const double> samples) {
    return samples.empty() ? 0.0 : samples.front() - samples.back();
}

double getFullBrake(std::span<const double> samples) {
    return shareInPercent(samples, [](double s) { return s >= 5.0; });
}

double getFullThrottle(std::span<const double> samples) {
    return shareInPercent(samples, [](double s) { return s >= 100.0; });
}

double getMinSpeed(std::span<const double> samples) {
    return extreme(samples, [](double s, double best) { return s < best; });
}

double getMaxSpeed(std::span<const double> samples) {
    return extreme(samples, [](double s, double best) { return s > best; });
}

double getAverageSpeed(std::span<const double> samples) {
    return mean(samples);
}

double getAverageGrip(std::span<const double> samples) {
    return mean(samples);
}

} // namespace halvex::model
