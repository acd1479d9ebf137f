#pragma once

// One load of the comparison screen, the work its background job does: both
// laps' packets decoded (series/stored_lap_decoder.h) into their comparison
// views, the common geometry (analysis/lap_alignment.h), the five input
// charts' series aligned by track position, and the time delta
// (analysis/time_delta.h). Everything the charts switch between is made
// here once, so that the alignment switch, a hover, a zoom or a scroll
// recomputes nothing. Plain values in, one whole result out.
//
// Speeds are km/h in the views (a unit is applied when shown); distances m,
// times s.

#include "analysis/comparison_lap_series.h"
#include "analysis/lap_alignment.h"
#include "analysis/mini_sectors.h"
#include "analysis/time_delta.h"
#include "model/enums.h"
#include "model/fm_lap.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace halvex::analysis {

// The five input charts, in the order of their cards.
enum class ComparisonChannel { throttle, brake, speed, steering, gear };
inline constexpr std::size_t kComparisonChannels = 5;

struct ComparisonLoadInput {
    model::FMLap lap1; // with its packets
    model::FMLap lap2; // with its packets
    // The laps' game (one game: the caller refuses two).
    model::GameId game = model::GameId::forzaMotorsport;
    // The game of lap 1's session, which orients the lines; none without a
    // session.
    std::optional<model::GameId> sessionGame{};
};

// The charts' series of both laps on the track-aligned axis: `count`
// entries each (the larger of the two laps' sample counts).
struct AlignedComparisonSeries {
    std::size_t count = 0;
    std::array<std::vector<double>, kComparisonChannels> lap1;
    std::array<std::vector<double>, kComparisonChannels> lap2;
};

struct ComparisonLoad {
    std::shared_ptr<const ComparisonLapSeries> lap1;
    std::shared_ptr<const ComparisonLapSeries> lap2;
    bool hasF1Telemetry = false;
    bool hasPmrTelemetry = false;
    LapAlignment geometry;
    // Whether the charts may align by distance at all (both laps have two
    // finite distances spanning more than 1 mm).
    bool canAlignByTrackDistance = false;
    // Empty (count 0) when they may not.
    AlignedComparisonSeries aligned;
    TimeDelta delta;
    // Each lap's gears as the gear chart draws them (sanitizeGearSeries);
    // the aligned gear series are made of these.
    std::vector<double> gears1;
    std::vector<double> gears2;
    // The map line's mini-sectors (comparisonMapLine of the geometry); none
    // when they cannot be worked out.
    std::optional<std::vector<MiniSector>> miniSectors;
    // The fuel each lap of F1 25 used by its car-status packets (kg);
    // none for another game and for a lap without such packets.
    std::optional<double> f1FuelUsedKg1;
    std::optional<double> f1FuelUsedKg2;

    // Lap 1's (lap 1) or lap 2's series of a chart in sample order: the
    // sanitised gears for the gear chart, else the view's channel.
    std::span<const double> lapChannel(int lap, ComparisonChannel channel) const;
};

// A lap's series of one chart.
std::span<const double> comparisonChannel(const ComparisonLapSeries& lap, ComparisonChannel channel);

// False when either list has fewer than 2 finite values or spans no more
// than 1 mm.
bool canAlignByTrackDistance(std::span<const double> distances1, std::span<const double> distances2);

// The aligned series of both laps.
// The aligned series of both laps; the gear chart's of `gears1` and
// `gears2` when given (the sanitised gears), else of the views' gears.
AlignedComparisonSeries alignComparisonSeries(const ComparisonLapSeries& lap1,
                                              const ComparisonLapSeries& lap2, const LapAlignment& geometry,
                                              std::span<const double> gears1 = {},
                                              std::span<const double> gears2 = {});

// The geometry, the aligned series and the delta of two decoded laps.
ComparisonLoad compareLaps(std::shared_ptr<const ComparisonLapSeries> lap1,
                           std::shared_ptr<const ComparisonLapSeries> lap2, double lapTime1, double lapTime2,
                           std::optional<model::GameId> sessionGame,
                           ProjectionSearch search = ProjectionSearch::windowed);

// The load of `input`; none when `stop` was requested before it ended.
// Throws what decoding throws.
std::optional<ComparisonLoad> loadComparison(const ComparisonLoadInput& input, std::stop_token stop);

} // namespace halvex::analysis
