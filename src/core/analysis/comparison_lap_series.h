#pragma once

// The comparison screen's view of one lap, made from the lap's decoded
// series (series/lap_series.h) without touching its packets: the seven
// per-sample series the charts draw, the points of the driven line, the
// Forza driving line, the tyre wear and temperature lists and the lap's
// figures. The screen makes one view per lap; the two have their own
// lengths.
//
// A sample is a row of the series from a Forza datagram (Motorsport or
// Horizon 5), an F1 car-telemetry packet, an HXLMU1 packet or a PMR1 record.
// Rows of raw Project Motor Racing datagrams are no samples: a lap of them
// has empty series and the stored lap's figures.
//
// Per sample, from the series' columns:
//   throttle, brake  0..100
//   steering         -100..100, the game's -1..1 × -100 (positive is left)
//   speed            km/h or mph, the unit given when the view is made
//   gear             -1 reverse, 0 neutral, then the gear
//   time             s, the series' time axis, except PMR1 records: their
//                    lap time unless it goes back more than 0.05 s against
//                    the previous record's chosen time, else a time derived
//                    from the distance run at the record's speed
//   distance         m, the series' distance axis (measured, or estimated
//                    from the speed in m/s, for every game)
//
// Then, in this order:
//   1. The lap end of Le Mans Ultimate: an HXLMU1 sample whose time lies more
//      than 0.5 s below the previous HXLMU1 sample's, when that was above
//      1 s, ends the lap there; it and everything after it add no sample
//      (its point of the driven line and its race position still count).
//   2. The lead-in of an F1 or Le Mans Ultimate lap: 20 or more leading
//      samples with times not above 0.001 s, when later samples follow, are
//      removed from the seven series. The lists beside them (points, driving
//      line, tyre temperatures, wear) lose the entries of the same stretch,
//      by time: those that came before the first kept sample with a time not
//      above 0.001 s.
//   3. The time series starts at 0: a first time other than 0 is taken off
//      every time (a result below 0 becomes 0).
//
// The driven line: one point per F1 motion packet with a valid position
// (the first and then every fourth), and one per PMR1, Forza and HXLMU1
// sample that has a finite position, in stored order. Only Forza samples add
// a driving-line value, one per point.

#include "model/enums.h"
#include "model/fm_lap.h"
#include "series/channel_table.h"
#include "series/lap_series.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace halvex::analysis {

// A point of the driven line on the ground plane: the game's world x and
// world z (m).
struct LapMapPoint {
    double x = 0.0;
    double y = 0.0;

    bool operator==(const LapMapPoint&) const = default;
};

// The lap's figures in the comparison's insights card. With samples they
// come from the series; a lap without samples takes the stored lap's (its
// average grip × 100 as the cornering share, its speeds from mph into the
// view's unit). Always finite: a figure that is not becomes 0.
struct ComparisonLapFigures {
    double fullThrottlePercent = 0.0; // samples with a throttle of 95 or more
    double heavyBrakePercent = 0.0;   // samples with a brake above 5
    double corneringPercent = 0.0;    // samples with a steering of 25 or more either way
    double averageSpeed = 0.0;        // the view's speed unit; finite samples only
    double topSpeed = 0.0;
    bool fromStoredLap = false; // the lap had no sample

    bool operator==(const ComparisonLapFigures&) const = default;
};

class ComparisonLapSeries {
public:
    // The channels the view reads, for a caller that decodes a lap for the
    // comparison alone.
    static series::ChannelSet channels();

    // The view of `lap` (null reads as a lap without samples) with the
    // figures of `stored` to fall back on, speeds in `speedUnit`.
    ComparisonLapSeries(std::shared_ptr<const series::LapSeries> lap, const model::FMLap& stored,
                        model::SpeedUnit speedUnit);

    // The lap the view was made of; null when it was made of none.
    const std::shared_ptr<const series::LapSeries>& lap() const { return lap_; }
    model::SpeedUnit speedUnit() const { return speedUnit_; }

    // The seven series, one entry per sample, all of the same length.
    std::size_t size() const { return time_.size(); }
    bool empty() const { return time_.empty(); }
    std::span<const double> throttle() const { return throttle_; }
    std::span<const double> brake() const { return brake_; }
    std::span<const double> speed() const { return speed_; }
    std::span<const double> time() const { return time_; }
    std::span<const double> steering() const { return steering_; }
    std::span<const double> gear() const { return gear_; }
    std::span<const double> distance() const { return distance_; }
    // The row of the lap series each sample came from.
    std::span<const std::size_t> rows() const { return rows_; }
    // How many lead-in samples were removed.
    std::size_t leadInSamples() const { return leadIn_; }

    // The driven line in world coordinates, in driving order; and one Forza
    // driving line value (-1..1) per point of a Forza lap (other laps: none).
    std::span<const LapMapPoint> mapPoints() const { return mapPoints_; }
    std::span<const double> drivingLine() const { return drivingLine_; }

    // The finite tyre temperatures (°C) of wheel 0..3 (FL, FR, RL, RR), one
    // per sample that gave one: F1 and Le Mans Ultimate values in (0, 400] °C,
    // Forza values as sent; PMR1 records give none. Another wheel has none.
    std::span<const double> tyreTemperatures(std::size_t wheel) const {
        return wheel < tyreTemps_.size() ? std::span<const double>(tyreTemps_[wheel])
                                         : std::span<const double>();
    }
    // The mean of those above 0 and at most 300 °C, or of all of them when
    // none is; none without any (and for another wheel).
    std::optional<double> tyreTemperature(std::size_t wheel) const {
        return wheel < tyreTempMeans_.size() ? tyreTempMeans_[wheel] : std::nullopt;
    }

    // The mean tyre wear (%, 0..100) of each sample that gave one (Forza
    // Motorsport, HXLMU1, PMR1 version 6), and the first of them.
    std::span<const double> tyreWear() const { return tyreWear_; }
    std::optional<double> startTyreWear() const {
        return tyreWear_.empty() ? std::nullopt : std::optional<double>(tyreWear_.front());
    }

    // The first race position of 1 or more the lap's packets give (F1 lap
    // data, PMR1, Forza, HXLMU1), in stored order.
    std::optional<std::int64_t> racePosition() const { return racePosition_; }

    // F1 and PMR packets in the lap (the series' flags): what orients the
    // lap's lines.
    bool hasF1Telemetry() const { return flags_.f1; }
    bool hasPmrTelemetry() const { return flags_.pmr; }

    const ComparisonLapFigures& figures() const { return figures_; }

private:
    struct Reading;

    void read(const series::LapSeries& lap, Reading& reading);
    void trimLeadIn(Reading& reading);
    void normalizeTime();
    void computeFigures(const model::FMLap& stored);
    // The temperatures a mean is taken of: those above 0 and at most 300 °C,
    // else every finite one.
    static std::vector<double> validTemps(std::span<const double> celsius);

    std::shared_ptr<const series::LapSeries> lap_;
    model::SpeedUnit speedUnit_;
    series::LapFlags flags_;

    std::vector<double> throttle_;
    std::vector<double> brake_;
    std::vector<double> speed_;
    std::vector<double> time_;
    std::vector<double> steering_;
    std::vector<double> gear_;
    std::vector<double> distance_;
    std::vector<std::size_t> rows_;
    std::size_t leadIn_ = 0;

    std::vector<LapMapPoint> mapPoints_;
    std::vector<double> drivingLine_;
    std::array<std::vector<double>, 4> tyreTemps_;
    std::array<std::optional<double>, 4> tyreTempMeans_;
    std::vector<double> tyreWear_;
    std::optional<std::int64_t> racePosition_;
    ComparisonLapFigures figures_;
};

} // namespace halvex::analysis
