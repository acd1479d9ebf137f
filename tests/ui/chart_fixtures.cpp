/*
 * Supplies charts under test with two made-up laps and with ready axes and grids, so that pictures
 * come out the same on every run. Both laps are computed once in the constructor by stepping a
 * simple driving model through time, and are not changed afterwards. Channels are handed out as
 * handles that share ownership of their lap, while axes and grids are built anew on each call from
 * a spec whose callbacks carry their own copies of what they need. A QML singleton makes all this
 * reachable from test scenes.
 */
#include "chart_fixtures.h"

#include "app/charts/chart_frame_rules.h"
#include "catalog/display_helpers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <numbers>
#include <vector>

#include <QQmlEngine>

namespace halvex::app::testing {

namespace {

constexpr int kRate = 60;
// 90 s at 60 samples a second make 5,400 rows; the last one is at 5399 / 60, just under 90 s.
constexpr int kSamples = 90 * kRate;

// Corners must be listed by start time and must not overlap, because the lap takes the first one
// that has not ended yet.
struct Corner {
    double start;  // s
    double length; // s
    double speed;  // km/h at the apex
    double steer;  // peak steering, left positive
};

// Small, repeatable noise in -1 .. 1.
class Noise {
public:
    explicit Noise(std::uint32_t seed)
        : state_(seed) {}
    // The state wraps at 32 bits, which is well defined for unsigned numbers. The upper 24 bits
    // are used, as the low ones of such a generator repeat quickly; divided by 2^23 they give 0 up
    // to 2, then shifted to -1 up to 1. One more or one fewer call changes every later value of
    // the lap.
    double next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 23) - 1.0;
    }

private:
    std::uint32_t state_;
};

} // namespace

// Channels by name, with one value a sample. Handles point straight into these vectors, so they
// must not change once a lap is handed out.
struct SyntheticLap {
    std::map<QString, std::vector<double>> channels;
};

namespace {

// Steps through the lap with the speed v carried from sample to sample. A sample belongs to a
// corner, to the braking zone before one, or to a straight, and the other channels follow from
// that.
std::shared_ptr<const SyntheticLap> makeLap(bool second) {
    std::vector<Corner> corners{{7.5, 2.6, 95, 78},    {16.0, 1.8, 160, -55}, {24.5, 3.2, 75, 92},
                                {35.0, 1.6, 210, -38}, {44.0, 2.4, 120, 70},  {55.5, 2.0, 140, -64},
                                {66.0, 3.4, 70, -95},  {78.5, 2.2, 185, 50}};
    if (second) {
        // Shifts the second lap a little: corner 1 goes from 160 to 155 km/h and starts at 16.15 s
        // instead of 16.0 s.
        for (std::size_t i = 0; i < corners.size(); ++i) {
            corners[i].speed += i % 2 == 0 ? 6.0 : -5.0;
            corners[i].start += 0.15 * static_cast<double>(i % 3);
        }
    }
    constexpr double kDeceleration = 90.0; // km/h a second at full brake
    constexpr double kTopSpeed = 330.0;
    Noise noise(second ? 7u : 3u);

    auto lap = std::make_shared<SyntheticLap>();
    // These references stay valid while more channels are added, since a std::map does not move
    // its elements. The pointers for the suspension rely on the same.
    auto& time = lap->channels["lapTime"];
    auto& throttle = lap->channels["throttle"];
    auto& brake = lap->channels["brake"];
    auto& speed = lap->channels["speed"];
    auto& gear = lap->channels["gear"];
    auto& rpm = lap->channels["rpm"];
    auto& steering = lap->channels["steering"];
    auto& grip = lap->channels["grip"];
    auto& lateral = lap->channels["lateralG"];
    auto& delta = lap->channels["delta"];
    std::array<std::vector<double>*, 4> suspension{
        &lap->channels["suspensionFL"], &lap->channels["suspensionFR"], &lap->channels["suspensionRL"],
        &lap->channels["suspensionRR"]};

    // A braking zone: the pedal rises to 100 % at once and eases off towards
    // the corner; the speed falls with the pressure's running sum.
    const auto pressureAt = [](double phase) {
        // Reaches 100 at phase 0.12 and falls to 45 at phase 1.
        return phase < 0.12 ? 100.0 * phase / 0.12 : 100.0 - 55.0 * (phase - 0.12) / 0.88;
    };
    // The integral of pressureAt, so the two must be changed together. Both branches give 6 at
    // phase 0.12, and the whole comes to 69.8.
    const auto pressureSum = [](double phase) {
        return phase < 0.12 ? 100.0 * phase * phase / 0.24
                            : 6.0 + 100.0 * (phase - 0.12) - 55.0 * (phase - 0.12) * (phase - 0.12) / 1.76;
    };
    const double wholeSum = pressureSum(1.0);
    // Remembers where and how fast a braking zone began, because the speed within it is worked out
    // from the entry and not from the sample before.
    struct Zone {
        bool active = false;
        double from = 0.0;
        double to = 0.0;
        double speed = 0.0;
    } zone;

    double v = 205.0;
    for (int i = 0; i < kSamples; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The corner being driven or the next one ahead. After the last corner it is the end
        // iterator, so both branches test for that before reading it.
        const auto next = std::find_if(corners.begin(), corners.end(),
                                       [t](const Corner& c) { return c.start + c.length > t; });
        double pedal = 100.0;
        double braking = 0.0;
        double steer = 0.6 * noise.next();
        if (next != corners.end() && t >= next->start) {
            // Ends the zone, so that the next corner records its own entry.
            zone.active = false;
            const double phase = (t - next->start) / next->length;
            // Closes 8 % of the difference at each sample, so the pace depends on kRate; the
            // target climbs by 30 km/h towards the exit.
            v += (next->speed + 30.0 * phase - v) * 0.08;
            pedal = 22.0 + 60.0 * phase;
            braking = phase < 0.2 ? 30.0 * (1.0 - phase / 0.2) : 0.0;
            steer = next->steer * std::sin(std::numbers::pi * phase);
        } else if (next != corners.end() &&
                   (zone.active ||
                    (v > next->speed &&
                     next->start - t <= (v - next->speed) / (kDeceleration * wholeSum / 100.0)))) {
            // Braking starts once the time left is no more than the time needed. From 300 to 95
            // km/h that is 205 / (90 * 0.698), about 3.3 s. A zone once begun goes on until the
            // corner.
            if (!zone.active) {
                // The corner branch takes any t from its start on, so t is smaller here and the
                // division by to - from below is not by 0.
                zone = {true, t, next->start, v};
            }
            const double phase = std::clamp((t - zone.from) / (zone.to - zone.from), 0.0, 1.0);
            braking = pressureAt(phase);
            pedal = 0.0;
            // Gives the entry speed at phase 0 and the corner's speed at phase 1, whatever the
            // number of samples between.
            v = zone.speed - (zone.speed - next->speed) * pressureSum(phase) / wholeSum;
        } else {
            v += (kTopSpeed - v) * 0.22 / kRate;
        }
        // Full and closed throttle stay exact; noise is drawn and applied only in between.
        pedal = std::clamp(pedal - (pedal > 0.0 && pedal < 100.0 ? 0.8 * noise.next() : 0.0), 0.0, 100.0);

        static constexpr std::array<double, 8> kUpshift{0, 72, 110, 148, 188, 228, 268, 400};
        int g = 1;
        // Entry g is the speed at which gear g is left: 150 km/h passes 72, 110 and 148 and stops
        // at 188, so gear 4. Testing g first keeps the index inside the table.
        while (g < 8 && v >= kUpshift[static_cast<std::size_t>(g)]) {
            ++g;
        }
        const double low = kUpshift[static_cast<std::size_t>(g - 1)];
        const double high = g < 8 ? kUpshift[static_cast<std::size_t>(g)] : 330.0;
        // Runs from 5,200 at the gear's lower speed to 11,600 at its upper: 150 km/h in gear 4
        // gives 5,520.
        const double revs = 5200.0 + (v - low) / (high - low) * 6400.0;
        // Grows with the square of the speed in m/s: at 180 km/h and a steer of 50 it is 2500 *
        // 0.5 * 0.0016 = 2.
        const double sideways = std::pow(v / 3.6, 2) * steer / 100.0 * 0.0016;

        // Every channel gets one value in each pass, which keeps a row index good for all of them.
        time.push_back(t);
        throttle.push_back(pedal);
        brake.push_back(braking);
        speed.push_back(v);
        gear.push_back(g);
        rpm.push_back(revs);
        steering.push_back(steer);
        grip.push_back(std::abs(steer) * 0.35 + braking * 0.12 + 6.0 + 2.0 * noise.next());
        lateral.push_back(sideways);
        const double d = second ? 0.0
                                : 0.3 * std::sin(2.0 * std::numbers::pi * t / 12.0) +
                                      0.08 * std::sin(2.0 * std::numbers::pi * t / 4.3 + 0.7) - 0.04;
        // Leaves a gap of one second, from 15 s up to 16 s, so that charts have a break to show.
        delta.push_back(i >= 900 && i < 960 ? std::numeric_limits<double>::quiet_NaN() : d);
        for (std::size_t w = 0; w < 4; ++w) {
            // Follows the order of the pointers above: the first two are the front, even places
            // the left. Braking therefore raises the front and lowers the rear.
            const double front = w < 2 ? 1.0 : -1.0;
            const double side = w % 2 == 0 ? 1.0 : -1.0;
            suspension[w]->push_back(0.48 + 0.0012 * braking * front - 0.0006 * pedal * front +
                                     0.07 * sideways * side + 0.004 * noise.next());
        }
    }
    // The highest speed is known only once the lap is complete, hence the second loop. The fastest
    // sample gets a share of 100.
    const double top = *std::max_element(speed.begin(), speed.end());
    auto& share = lap->channels["speedShare"];
    auto& thousands = lap->channels["rpmThousands"];
    for (int i = 0; i < kSamples; ++i) {
        share.push_back(speed[static_cast<std::size_t>(i)] * 100.0 / top);
        thousands.push_back(rpm[static_cast<std::size_t>(i)] / 1000.0);
    }
    return lap;
}

} // namespace

ChartFixtures::ChartFixtures(QObject* parent)
    : QObject(parent)
    , first_(makeLap(false))
    , second_(makeLap(true)) {}

ChartFixtures::~ChartFixtures() = default;

// An unknown name gives a null handle. Otherwise the handle shares ownership of the whole lap and
// may outlive this object.
SeriesHandle ChartFixtures::lap(const QString& channel, bool second) const {
    const auto& lap = second ? second_ : first_;
    const auto found = lap->channels.find(channel);
    if (found == lap->channels.end()) {
        return {};
    }
    return SeriesHandle::overIndex(lap, SeriesColumn(found->second));
}

int ChartFixtures::sampleCount() const {
    return kSamples;
}

// Lowest value in x and highest in y, taken over both laps so that they fit one axis. Gaps are
// skipped.
QPointF ChartFixtures::extent(const QString& channel) const {
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (const auto& lap : {first_, second_}) {
        const auto found = lap->channels.find(channel);
        if (found == lap->channels.end()) {
            continue;
        }
        for (const double value : found->second) {
            if (std::isfinite(value)) {
                low = std::min(low, value);
                high = std::max(high, value);
            }
        }
    }
    // With no finite value found, low is still above high, and (0, 0) is returned.
    return low <= high ? QPointF(low, high) : QPointF(0, 0);
}

void ChartFixtures::showLapIn(ChartFrame* frame) const {
    if (frame == nullptr) {
        return;
    }
    ChartFrame::Lap lap;
    lap.throttleSamples = static_cast<std::size_t>(kSamples);
    lap.speedSamples = static_cast<std::size_t>(kSamples);
    lap.lapTimes = this->lap("lapTime");
    // The time of the last sample stands in for the lap time.
    lap.lapTime = first_->channels.at("lapTime").back();
    frame->setLap(std::move(lap));
}

ChartAxis ChartFixtures::timeAxis(double interval) const {
    const auto& times = first_->channels.at("lapTime");
    const SeriesHandle timeline = lap("lapTime");
    ChartAxis::Spec spec;
    spec.interval = interval;
    spec.atMinimum = false;
    spec.atMaximum = false;
    spec.reserved = 32;
    // The callback keeps the handle and the lap time by value, so labels can still be made after
    // this call has returned.
    spec.text = [timeline, lapTime = times.back()](double x) -> std::optional<AxisLabel> {
        const double seconds = axisTimelineValue(timeline.yColumn(), x, lapTime, std::nullopt);
        return AxisLabel{QString::fromStdString(catalog::getLapTimeFormat(seconds)), {}};
    };
    return ChartAxis(std::move(spec));
}

ChartAxis ChartFixtures::numberAxis(double interval, int decimals, const QString& suffix, bool atMinimum,
                                    bool atMaximum, double reserved) const {
    ChartAxis::Spec spec;
    spec.interval = interval;
    spec.atMinimum = atMinimum;
    spec.atMaximum = atMaximum;
    spec.reserved = reserved;
    spec.text = [decimals, suffix](double value) -> std::optional<AxisLabel> {
        return AxisLabel{QString::number(value, 'f', decimals) + suffix, {}};
    };
    return ChartAxis(std::move(spec));
}

ChartAxis ChartFixtures::deltaAxis(double interval) const {
    ChartAxis::Spec spec;
    spec.interval = interval;
    spec.atMinimum = false;
    spec.atMaximum = false;
    spec.reserved = 48;
    spec.text = [](double value) -> std::optional<AxisLabel> {
        // Values within 0.01 of zero are grey, so that a rounding rest takes no side. 0.5 reads
        // +0.5s in red, -0.5 reads -0.5s in green, and 0 gets a plus too.
        const QColor color = value > 0.01
                                 ? QColor(0xF9, 0x17, 0x2B)
                                 : (value < -0.01 ? QColor(0x00, 0xFF, 0x15) : QColor(0xC4, 0xC4, 0xC4));
        return AxisLabel{(value >= 0 ? "+" : "") + QString::number(value, 'f', 1) + "s", color};
    };
    return ChartAxis(std::move(spec));
}

ChartGrid ChartFixtures::grid(double interval, const QColor& color, bool dashed,
                              const QList<double>& only) const {
    ChartGrid::Spec spec;
    spec.interval = interval;
    spec.line.color = color;
    if (dashed) {
        spec.line.dash = {8.0, 4.0};
    }
    // An empty list means no filter, so every grid line is drawn.
    if (!only.isEmpty()) {
        // Copies the line style, so colour and dash must be set before this point. A value counts
        // as listed within a thousandth of the interval, 0.02 for an interval of 20.
        spec.filter = [only, line = spec.line, interval](double value) -> std::optional<GridLineStyle> {
            const bool listed = std::any_of(
                only.begin(), only.end(), [&](double at) { return std::abs(at - value) < interval * 1e-3; });
            return listed ? std::optional<GridLineStyle>(line) : std::nullopt;
        };
    }
    return ChartGrid(std::move(spec));
}

ChartGrid ChartFixtures::zeroGrid(double interval) const {
    ChartGrid::Spec spec;
    spec.interval = interval;
    spec.line.color = QColor(255, 255, 255, 64);
    spec.line.dash = {8.0, 4.0};
    // The line at zero is solid, wider and less transparent; the others keep the dashed style
    // copied here.
    spec.filter = [line = spec.line](double value) -> std::optional<GridLineStyle> {
        if (std::abs(value) < 1e-9) {
            return GridLineStyle{QColor(255, 255, 255, 115), 1.5, {}};
        }
        return line;
    };
    return ChartGrid(std::move(spec));
}

// Must run before a scene that imports the module is loaded. The object is made without a parent,
// since the QML engine takes ownership of what a singleton factory returns.
void registerChartFixtures() {
    qmlRegisterSingletonType<ChartFixtures>(
        "Halvex.Test.Charts", 1, 0, "ChartFixtures",
        [](QQmlEngine*, QJSEngine*) -> QObject* { return new ChartFixtures; });
}

} // namespace halvex::app::testing
