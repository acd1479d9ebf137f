#pragma once

// What the lap insights screen reads of one stored lap, made from the lap's
// decoded series (series/lap_series.h) without reading a packet again: the
// per-sample series its charts draw, in the units the user chose; the lists
// its lap figures are taken from (g-forces, power, torque, tyre wear, the F1
// extras, the Le Mans Ultimate compounds); the lap's two track lines; and the
// gear changes.
//
// Samples. One per row of the lap series, in stored order, except:
//   - an F1 lap's idle lead-in is left out: when at least 20 samples open the
//     lap at a time not above 1 ms, and later samples follow, those samples go,
//     and with them the F1 motion, car-status and damage records that came
//     before the first kept sample at such a time;
//   - the samples of PMR1 records follow all the others, timed by their lap
//     distance over the recorded lap time (InsightsOptions::recordedLapTime):
//     the record at the least distance at 0, the furthest at the lap time; with
//     no spread of distance record i of n is at i / n of it.
// Times then start at 0: the first time is taken from every time, and a time
// that would go below 0 reads 0. The lateral-g times are shifted in the same
// way, by their own first time.
//
// Every per-sample series has one entry per sample; an entry the sample's
// packet cannot give is NaN (suspension and slip outside Forza and Le Mans
// Ultimate, a tyre temperature set the game marks as unknown, ...), so a card
// with nothing finite keeps its no-data path. Values:
//   throttle, brake       0..100
//   steering              positive to the left: -100..100 (F1, Le Mans
//                         Ultimate, PMR1 records), the game's -127..127 for
//                         Forza, 0 for Project Motor Racing datagrams
//   speed                 km/h or mph (m/s without a unit)
//   gear                  -1 reverse, 0 neutral, then the gear; outside F1 a
//                         neutral the game sends as 11 (Forza, Project Motor
//                         Racing datagrams) reads as the gear before it, 1 at
//                         the first sample
//   rpm                   engine rpm (none from PMR1 records)
//   temperatures          °C or °F (°C without a unit)
//   suspension            Forza's 0..1 share of travel, Le Mans Ultimate's
//                         deflection in metres
//   slip, grip            Forza's combined slip and |slip ratio| × 100, the mean
//                         of four wheels, of the front and of the rear pair
//   tyre pressure         psi, F1 only, where above 0
//
// Track lines. The driven path (F1 motion positions, Forza and Le Mans
// Ultimate rows, PMR1 records, in that stored order) in the unit square, and,
// when every position came with Forza's driving line, the track's centre line
// (series/track_geometry.h). Both are mirrored left to right by the same rule
// as the track outline (shouldMirrorTrackMap), once the lap's flags are known;
// a line of one point never is.
//
// Made from a series decoded with every channel (the decoder's default); a
// skipped channel reads NaN. Built once, never changed; it holds on to the
// lap series it was made of, for a screen that opens another.

#include "model/enums.h"
#include "series/lap_series.h"
#include "series/track_geometry.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace halvex::analysis {

struct InsightsOptions {
    // The units of speeds and temperatures; none keeps the series' own (m/s,
    // °C), for a screen that converts as it shows them.
    std::optional<model::SpeedUnit> speedUnit = model::SpeedUnit::miles;
    std::optional<model::TempUnit> temperatureUnit = model::TempUnit::fahrenheit;
    // The lap's recorded time (s), over which PMR1 records are spread.
    double recordedLapTime = 0.0;
};

// Four series of one wheel group, FL, FR, RL, RR.
using WheelSeries = std::array<std::vector<double>, 4>;

struct GForceLists {
    std::vector<double> lateral;
    std::vector<double> longitudinal;
    std::vector<double> vertical;
};

// The weather and temperatures of the lap's F1 session packets: the last
// packet's weather and track temperature, the last air temperature a packet
// held (HXF1 packets store none for 0 °C).
struct F1Conditions {
    std::optional<std::int64_t> weather;
    std::optional<double> trackTemperature; // °C or °F
    std::optional<double> airTemperature;
};

// How many samples showed a Le Mans Ultimate compound, in the order the
// compounds were first met.
template <typename Key>
struct CompoundCount {
    Key key{};
    std::size_t samples = 0;

    bool operator==(const CompoundCount&) const = default;
};

struct LmuCompoundCounts {
    // Names trimmed, lower-cased, runs of white space as one blank; empty
    // names are not counted. Only extended version-3 packets carry names.
    std::vector<CompoundCount<std::string>> frontNames;
    std::vector<CompoundCount<std::string>> rearNames;
    std::vector<CompoundCount<std::int64_t>> frontIndexes;
    std::vector<CompoundCount<std::int64_t>> rearIndexes;
};

// One entry per sample; see the top of this file for the units.
struct InsightsSamples {
    // The lap series' row of each sample.
    std::vector<std::size_t> row;
    std::vector<double> lapTime; // s, from 0
    std::vector<double> throttle;
    std::vector<double> brake;
    std::vector<double> steering;
    std::vector<double> speed;
    std::vector<int> gear;
    std::vector<double> rpm;
    // Forza: combined slip of the four wheels, of the front and the rear pair;
    // the slip ratios' magnitude of each pair, where all four are finite.
    std::vector<double> combinedSlip;
    std::vector<double> frontGrip;
    std::vector<double> rearGrip;
    std::vector<double> frontSlipRatio;
    std::vector<double> rearSlipRatio;
    WheelSeries suspensionTravel;
    // All four wheels or none: F1 and Le Mans Ultimate where one is above 0,
    // Project Motor Racing datagrams where all four are.
    WheelSeries tyreTemperature;
    // F1 only.
    WheelSeries brakeTemperature;
    WheelSeries tyrePressure;
    std::vector<double> engineTemperature;

    std::size_t size() const { return lapTime.size(); }
    bool empty() const { return lapTime.empty(); }
};

struct TrackLines {
    std::vector<series::Offset> driven;
    std::vector<series::Offset> centre;
    bool mirrored = false;
};

class InsightsSeries {
public:
    // An empty view of no lap.
    InsightsSeries() = default;
    explicit InsightsSeries(std::shared_ptr<const series::LapSeries> lap,
                            const InsightsOptions& options = {});

    const std::shared_ptr<const series::LapSeries>& lap() const { return lap_; }
    const InsightsOptions& options() const { return options_; }

    const InsightsSamples& samples() const { return samples_; }
    // The idle F1 samples left out before the first one.
    std::size_t trimmedLeadIn() const { return trimmedLeadIn_; }

    // Signed lateral g and its time (s, from 0), one pair per lateral reading:
    // F1 motion records, Forza rows, PMR1 records of version 3 and later.
    std::span<const double> lateralG() const { return lateralG_; }
    std::span<const double> lateralGTime() const { return lateralGTime_; }
    // F1 motion records, signed.
    const GForceLists& f1GForces() const { return f1GForces_; }
    // Forza rows (acceleration ÷ 13) and PMR1 records, in magnitude.
    const GForceLists& forzaGForces() const { return forzaGForces_; }
    // Readings above 0: hp (F1 ICE plus MGU-K, Forza, PMR1) and N·m (Forza,
    // PMR1).
    std::span<const double> horsepower() const { return horsepower_; }
    std::span<const double> torque() const { return torque_; }
    // Tyre wear in percent, one entry per wear reading: F1 damage records,
    // Forza Motorsport rows, Le Mans Ultimate rows with one wheel above 0.
    const WheelSeries& tyreWear() const { return tyreWear_; }

    int gearChangeCount() const { return gearChangeCount_; }
    bool hasF1Telemetry() const { return lap_ && lap_->flags().f1; }
    bool hasPmrTelemetry() const { return lap_ && lap_->flags().pmr; }
    // The lap's last F1 car-status record.
    const std::optional<series::F1CarStatusRecord>& lastF1CarStatus() const { return lastF1CarStatus_; }
    const F1Conditions& f1Conditions() const { return f1Conditions_; }
    const LmuCompoundCounts& lmuCompounds() const { return lmuCompounds_; }

    const TrackLines& trackLines() const { return trackLines_; }
    // The driven path before it was scaled into the unit square: the game's
    // ground-plane coordinates, in the order of trackLines().driven.
    std::span<const series::Offset> positions() const { return positions_; }

private:
    class Builder;

    // Times from 0: nothing for an empty series or one that starts at exactly
    // 0; else the first time is taken from every time, and below 0 reads 0.
    static void normalizeTimeline(std::vector<double>& times);

    std::shared_ptr<const series::LapSeries> lap_;
    InsightsOptions options_;
    InsightsSamples samples_;
    std::size_t trimmedLeadIn_ = 0;
    std::vector<double> lateralG_;
    std::vector<double> lateralGTime_;
    GForceLists f1GForces_;
    GForceLists forzaGForces_;
    std::vector<double> horsepower_;
    std::vector<double> torque_;
    WheelSeries tyreWear_;
    int gearChangeCount_ = 0;
    std::optional<series::F1CarStatusRecord> lastF1CarStatus_;
    F1Conditions f1Conditions_;
    LmuCompoundCounts lmuCompounds_;
    TrackLines trackLines_;
    std::vector<series::Offset> positions_;
};

// A Le Mans Ultimate compound name as it is counted: trimmed, lower-cased,
// every run of white space one blank.
std::string normalizeLmuCompoundName(std::string_view name);

// The rule that turns a lap's track map, its lines and the track outline
// alike: F1 25 and Project Motor Racing sessions, and any lap that held F1
// packets or Project Motor Racing telemetry, are mirrored left to right.
bool shouldMirrorTrackMap(model::GameId game, const series::LapFlags& flags);
// `line` mirrored left to right in the unit square (x to 1 - x) when `mirror`
// holds and it has two points or more; else as it is.
std::vector<series::Offset> orientTrackLine(std::vector<series::Offset> line, bool mirror);

} // namespace halvex::analysis
