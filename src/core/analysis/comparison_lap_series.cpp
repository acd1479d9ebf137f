#include "analysis/comparison_lap_series.h"

#include "catalog/display_helpers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace halvex::analysis {

namespace {

using series::Channel;
using series::SampleSource;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

constexpr double kMetresPerSecondPerMph = 0.44704;

// A lead-in sample has a time not above this (s); a lead-in is removed when
// it is at least kLeadInSamples long and later samples follow.
constexpr double kIdleTime = 0.001;
constexpr std::size_t kLeadInSamples = 20;

// Le Mans Ultimate's lap end: the time falls from above kLapEndFrom by more
// than kLapEndDrop (s).
constexpr double kLapEndFrom = 1.0;
constexpr double kLapEndDrop = 0.5;

// PMR1 records: a lap time going back by more than this (s) is not taken;
// the derived time runs at no less than the minimum speed (m/s).
constexpr double kPmr1TimeBackstep = 0.05;
constexpr double kPmr1MinimumSpeed = 0.1;

// Tyre temperatures a sample gives (°C), and those a mean prefers.
constexpr double kMaximumSampleTemp = 400.0;
constexpr double kMaximumMeanTemp = 300.0;

// Every fourth F1 motion packet with a valid position adds a point.
constexpr std::size_t kMotionPointStep = 4;

// The figures' thresholds, on the series' 0..100 scales.
constexpr double kFullThrottle = 95.0;
constexpr double kHeavyBrake = 5.0;
constexpr double kCornering = 25.0;

constexpr std::array<Channel, 4> kTyreTemp{Channel::tyreTempFL, Channel::tyreTempFR, Channel::tyreTempRL,
                                           Channel::tyreTempRR};
constexpr std::array<Channel, 4> kTyreWear{Channel::tyreWearFL, Channel::tyreWearFR, Channel::tyreWearRL,
                                           Channel::tyreWearRR};

// A fraction as a percentage. The series keeps its columns as floats, good to
// about a millionth of a -1..1 value, so the percentage is given to 1e-4:
// a stored 0.95 reads 95, not 94.99999988, and counts as full throttle.
// Adding 0 turns -0 into 0.
double percentOf(double fraction) {
    return std::round(fraction * 1e6) / 1e4 + 0.0;
}

double toSpeedUnit(model::SpeedUnit unit, double metresPerSecond) {
    return catalog::getSpeedFormatNum(unit, metresPerSecond / kMetresPerSecondPerMph);
}

bool isForza(SampleSource source) {
    return source == SampleSource::forzaMotorsport || source == SampleSource::forzaHorizon;
}

// The leading samples with times not above kIdleTime (a time that is not a
// number ends them), when there are enough of them and later samples follow;
// else 0.
std::size_t leadingIdleSampleCount(std::span<const double> times) {
    std::size_t n = 0;
    while (n < times.size() && times[n] <= kIdleTime) {
        ++n;
    }
    return n >= kLeadInSamples && n < times.size() ? n : 0;
}

// One column of the lap series, NaN past its end (a skipped channel).
class Column {
public:
    Column(const series::LapSeries& lap, Channel channel)
        : values_(lap.column(channel)) {}
    double operator[](std::size_t row) const { return row < values_.size() ? values_[row] : kNaN; }

private:
    std::span<const float> values_;
};

// The time of PMR1 records: each record's lap time unless it goes back
// against the previous record's chosen time, else the time the records'
// distance steps took at their speeds.
class Pmr1Clock {
public:
    double next(double lapTime, double distance, double speed) {
        if (std::isfinite(distance)) {
            if (lastDistance_ && distance > *lastDistance_) {
                const double v = std::isfinite(speed) ? speed : 0.0;
                derived_ += (distance - *lastDistance_) / std::max(v, kPmr1MinimumSpeed);
            }
            lastDistance_ = distance;
        }
        const bool takeLapTime =
            std::isfinite(lapTime) && (!previous_ || lapTime + kPmr1TimeBackstep >= *previous_);
        const double chosen = takeLapTime ? lapTime : derived_;
        previous_ = chosen;
        return chosen;
    }

private:
    double derived_ = 0.0;
    std::optional<double> lastDistance_;
    std::optional<double> previous_;
};

} // namespace

// What the pass collects beside the samples until the lead-in is known. Each
// entry keeps where it came, as a key that orders it among the samples (2k:
// before sample k; 2k + 1: with sample k), and its time.
struct ComparisonLapSeries::Reading {
    template <typename T>
    struct Entry {
        T value;
        std::size_t key = 0;
        double time = 0.0;
    };
    struct Point {
        LapMapPoint point;
        std::optional<double> drivingLine{};
    };

    std::vector<Entry<Point>> points;
    std::array<std::vector<Entry<double>>, 4> tyreTemps;
    std::vector<Entry<double>> tyreWear;
    bool sawF1 = false;
    bool sawHxlmu1 = false;
};

series::ChannelSet ComparisonLapSeries::channels() {
    series::ChannelSet set{Channel::throttle,  Channel::brake,     Channel::steering,
                           Channel::speed,     Channel::gear,      Channel::racePosition,
                           Channel::positionX, Channel::positionZ, Channel::drivingLine};
    for (std::size_t w = 0; w < 4; ++w) {
        set.add(kTyreTemp[w]).add(kTyreWear[w]);
    }
    return set;
}

ComparisonLapSeries::ComparisonLapSeries(std::shared_ptr<const series::LapSeries> lap,
                                         const model::FMLap& stored, model::SpeedUnit speedUnit)
    : lap_(std::move(lap))
    , speedUnit_(speedUnit) {
    if (lap_) {
        flags_ = lap_->flags();
        Reading reading;
        read(*lap_, reading);
        trimLeadIn(reading);
        normalizeTime();
    }
    for (std::size_t w = 0; w < 4; ++w) {
        const auto temps = validTemps(tyreTemps_[w]);
        if (!temps.empty()) {
            double sum = 0.0;
            for (const double t : temps) {
                sum += t;
            }
            tyreTempMeans_[w] = sum / static_cast<double>(temps.size());
        }
    }
    computeFigures(stored);
}

void ComparisonLapSeries::read(const series::LapSeries& lap, Reading& reading) {
    const auto sources = lap.sources();
    const auto times = lap.time();
    const auto distances = lap.distance();
    const Column throttle(lap, Channel::throttle);
    const Column brake(lap, Channel::brake);
    const Column steering(lap, Channel::steering);
    const Column speed(lap, Channel::speed);
    const Column gear(lap, Channel::gear);
    const Column racePosition(lap, Channel::racePosition);
    const Column positionX(lap, Channel::positionX);
    const Column positionZ(lap, Channel::positionZ);
    const Column drivingLine(lap, Channel::drivingLine);
    const std::array<Column, 4> tyreTemp{Column(lap, kTyreTemp[0]), Column(lap, kTyreTemp[1]),
                                         Column(lap, kTyreTemp[2]), Column(lap, kTyreTemp[3])};
    const std::array<Column, 4> tyreWear{Column(lap, kTyreWear[0]), Column(lap, kTyreWear[1]),
                                         Column(lap, kTyreWear[2]), Column(lap, kTyreWear[3])};

    throttle_.reserve(lap.size());
    brake_.reserve(lap.size());
    speed_.reserve(lap.size());
    time_.reserve(lap.size());
    steering_.reserve(lap.size());
    gear_.reserve(lap.size());
    distance_.reserve(lap.size());
    rows_.reserve(lap.size());

    const auto before = [&] { return 2 * time_.size(); };
    const auto with = [&] { return 2 * time_.size() + 1; };
    const auto notePosition = [&](double position) {
        if (!racePosition_ && std::isfinite(position) && position >= 1.0) {
            racePosition_ = static_cast<std::int64_t>(position);
        }
    };

    const auto motion = lap.f1Motion();
    const auto lapData = lap.f1LapData();
    std::size_t nextMotion = 0;
    std::size_t nextLapData = 0;
    std::size_t motionPoints = 0;
    std::optional<double> previousHxlmu1Time;
    Pmr1Clock pmr1Clock;

    for (std::size_t row = 0;; ++row) {
        // The records that came before this row.
        for (; nextMotion < motion.size() && motion[nextMotion].at.row <= row; ++nextMotion) {
            const auto& m = motion[nextMotion];
            if (!m.validPosition) {
                continue;
            }
            ++motionPoints;
            if (reading.points.empty() || motionPoints % kMotionPointStep == 0) {
                reading.points.push_back(
                    {.value = {.point = {m.positionX, m.positionZ}, .drivingLine = std::nullopt},
                     .key = before(),
                     .time = m.at.time});
            }
        }
        for (; nextLapData < lapData.size() && lapData[nextLapData].at.row <= row; ++nextLapData) {
            notePosition(static_cast<double>(lapData[nextLapData].carPosition));
        }
        if (row == lap.size()) {
            break;
        }

        const SampleSource source = sources[row];
        if (source == SampleSource::pmrDatagram) {
            continue;
        }
        double time = times[row];
        if (source == SampleSource::pmr1) {
            time = pmr1Clock.next(time, distances[row], speed[row]);
        }

        // The row's point of the driven line and its race position.
        if (source != SampleSource::f1) {
            const double x = positionX[row];
            const double y = positionZ[row];
            if (std::isfinite(x) && std::isfinite(y)) {
                Reading::Point point{.point = {x, y}, .drivingLine = std::nullopt};
                if (isForza(source)) {
                    point.drivingLine = drivingLine[row];
                }
                reading.points.push_back({.value = point, .key = with(), .time = time});
            }
            notePosition(racePosition[row]);
        }

        if (source == SampleSource::hxlmu1) {
            reading.sawHxlmu1 = true;
            if (previousHxlmu1Time && *previousHxlmu1Time > kLapEndFrom && std::isfinite(time) &&
                *previousHxlmu1Time > time + kLapEndDrop) {
                break;
            }
            previousHxlmu1Time = time;
        }
        reading.sawF1 = reading.sawF1 || source == SampleSource::f1;

        const std::size_t key = with();
        throttle_.push_back(std::clamp(percentOf(throttle[row]), 0.0, 100.0));
        brake_.push_back(std::clamp(percentOf(brake[row]), 0.0, 100.0));
        speed_.push_back(toSpeedUnit(speedUnit_, speed[row]));
        time_.push_back(time);
        steering_.push_back(percentOf(-std::clamp(steering[row], -1.0, 1.0)));
        gear_.push_back(gear[row]);
        distance_.push_back(distances[row]);
        rows_.push_back(row);

        if (source != SampleSource::pmr1) {
            const bool gated = source == SampleSource::f1 || source == SampleSource::hxlmu1;
            for (std::size_t w = 0; w < 4; ++w) {
                const double t = tyreTemp[w][row];
                if (std::isfinite(t) && (!gated || (t > 0.0 && t <= kMaximumSampleTemp))) {
                    reading.tyreTemps[w].push_back({.value = t, .key = key, .time = time});
                }
            }
        }
        double wearSum = 0.0;
        int wearCount = 0;
        for (std::size_t w = 0; w < 4; ++w) {
            const double wear = tyreWear[w][row];
            if (std::isfinite(wear) && wear >= 0.0) {
                wearSum += std::min(percentOf(wear), 100.0);
                ++wearCount;
            }
        }
        if (wearCount > 0) {
            reading.tyreWear.push_back({.value = wearSum / wearCount, .key = key, .time = time});
        }
    }
}

void ComparisonLapSeries::trimLeadIn(Reading& reading) {
    if (reading.sawF1 || reading.sawHxlmu1) {
        leadIn_ = leadingIdleSampleCount(time_);
    }
    const std::size_t n = leadIn_;
    if (n > 0) {
        for (auto* samples : {&throttle_, &brake_, &speed_, &time_, &steering_, &gear_, &distance_}) {
            samples->erase(samples->begin(), samples->begin() + static_cast<std::ptrdiff_t>(n));
        }
        rows_.erase(rows_.begin(), rows_.begin() + static_cast<std::ptrdiff_t>(n));
    }
    // An entry of the lead-in came before the first kept sample (key up to
    // 2n) with an idle time.
    const auto kept = [n](const auto& entry) {
        return n == 0 || entry.key > 2 * n || !(entry.time <= kIdleTime);
    };

    for (const auto& entry : reading.points) {
        if (kept(entry)) {
            mapPoints_.push_back(entry.value.point);
            if (entry.value.drivingLine) {
                drivingLine_.push_back(*entry.value.drivingLine);
            }
        }
    }
    for (std::size_t w = 0; w < 4; ++w) {
        for (const auto& entry : reading.tyreTemps[w]) {
            if (kept(entry)) {
                tyreTemps_[w].push_back(entry.value);
            }
        }
    }
    for (const auto& entry : reading.tyreWear) {
        if (kept(entry)) {
            tyreWear_.push_back(entry.value);
        }
    }
}

void ComparisonLapSeries::normalizeTime() {
    if (time_.empty() || time_.front() == 0.0 || !std::isfinite(time_.front())) {
        return;
    }
    const double first = time_.front();
    for (double& t : time_) {
        t = std::max(t - first, 0.0);
    }
}

void ComparisonLapSeries::computeFigures(const model::FMLap& stored) {
    ComparisonLapFigures f;
    if (empty()) {
        f.fromStoredLap = true;
        f.fullThrottlePercent = stored.fullThrottle;
        f.heavyBrakePercent = stored.fullBrake;
        f.corneringPercent = stored.averageGrip > 0.0 ? stored.averageGrip * 100.0 : 0.0;
        f.averageSpeed = catalog::getSpeedFormatNum(speedUnit_, stored.averageSpeed);
        f.topSpeed = catalog::getSpeedFormatNum(speedUnit_, stored.maxSpeed);
    } else {
        const auto share = [this](std::span<const double> values, auto counts) {
            const auto n = std::count_if(values.begin(), values.end(), counts);
            return 100.0 * static_cast<double>(n) / static_cast<double>(size());
        };
        f.fullThrottlePercent = share(throttle_, [](double v) { return v >= kFullThrottle; });
        f.heavyBrakePercent = share(brake_, [](double v) { return v > kHeavyBrake; });
        f.corneringPercent = share(steering_, [](double v) { return std::abs(v) >= kCornering; });
        double sum = 0.0;
        std::size_t finite = 0;
        double top = kNaN;
        for (const double v : speed_) {
            if (std::isfinite(v)) {
                sum += v;
                ++finite;
                top = std::isnan(top) ? v : std::max(top, v);
            }
        }
        f.averageSpeed = finite > 0 ? sum / static_cast<double>(finite) : kNaN;
        f.topSpeed = top;
    }
    for (double* figure :
         {&f.fullThrottlePercent, &f.heavyBrakePercent, &f.corneringPercent, &f.averageSpeed, &f.topSpeed}) {
        if (!std::isfinite(*figure)) {
            *figure = 0.0;
        }
    }
    figures_ = f;
}

std::vector<double> ComparisonLapSeries::validTemps(std::span<const double> celsius) {
    std::vector<double> finite;
    std::vector<double> inRange;
    for (const double t : celsius) {
        if (!std::isfinite(t)) {
            continue;
        }
        finite.push_back(t);
        if (t > 0.0 && t <= kMaximumMeanTemp) {
            inRange.push_back(t);
        }
    }
    return inRange.empty() ? finite : inRange;
}

} // namespace halvex::analysis
