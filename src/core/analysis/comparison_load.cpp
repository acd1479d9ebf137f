/*
 * Turns two stored laps into one finished comparison. Each lap is decoded and wrapped in a view,
 * and the pair of views then yields the lap geometry, the gear series, the channels aligned along
 * the track, the time delta and the mini-sector winners. Geometry and gears are made first because
 * the later steps read them from the same result object, which also keeps both views alive. A
 * failed decode or a stop request gives no result instead of a partial one.
 */
#include "analysis/comparison_load.h"

#include "analysis/insights_series.h"
#include "series/f1_lap_rules.h"
#include "series/stored_lap_decoder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace halvex::analysis {

namespace {

constexpr double kMinSpan = 0.001;

// Two finite values or more, spanning more than 1 mm.
bool spans(std::span<const double> distances) {
    // Non-finite distances are skipped, so gaps in the column don't spoil the range. The
    // infinities make the first finite value set both ends: 5, NaN, 5 has two finite values but a
    // span of 0 and fails, while 0, NaN, 0.5 passes.
    std::size_t finite = 0;
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    for (const double d : distances) {
        if (std::isfinite(d)) {
            ++finite;
            low = std::min(low, d);
            high = std::max(high, d);
        }
    }
    return finite >= 2 && high - low > kMinSpan;
}

} // namespace

std::span<const double> comparisonChannel(const ComparisonLapSeries& lap, ComparisonChannel channel) {
    switch (channel) {
    case ComparisonChannel::throttle:
        return lap.throttle();
    case ComparisonChannel::brake:
        return lap.brake();
    case ComparisonChannel::speed:
        return lap.speed();
    case ComparisonChannel::steering:
        return lap.steering();
    case ComparisonChannel::gear:
        // Gear leaves the switch for the final return, so a value outside the enumerators also
        // gets a span, the gear series.
        break;
    }
    return lap.gear();
}

// Gear comes from the sanitized lists kept here, not from the view's raw gears. Any lap number
// other than 1 reads as lap 2. Both view pointers must be set for the other channels, and a gear
// span lasts only as long as this object's lists stay unchanged.
std::span<const double> ComparisonLoad::lapChannel(int lap, ComparisonChannel channel) const {
    if (channel == ComparisonChannel::gear) {
        return lap == 1 ? std::span<const double>(gears1) : std::span<const double>(gears2);
    }
    return comparisonChannel(lap == 1 ? *lap1 : *lap2, channel);
}

bool canAlignByTrackDistance(std::span<const double> distances1, std::span<const double> distances2) {
    return spans(distances1) && spans(distances2);
}

AlignedComparisonSeries alignComparisonSeries(const ComparisonLapSeries& lap1,
                                              const ComparisonLapSeries& lap2, const LapAlignment& geometry,
                                              std::span<const double> gears1,
                                              std::span<const double> gears2) {
    AlignedComparisonSeries out;
    // Both laps are built with the longer lap's sample count: 900 and 1000 samples give a count of
    // 1000 for each.
    out.count = std::max(lap1.size(), lap2.size());
    if (out.count == 0) {
        return out;
    }
    // Without a projected alignment the progress is nullopt rather than an empty list, and the
    // distances are passed either way.
    const auto progress = [&](const std::vector<double>& list) -> std::optional<std::span<const double>> {
        if (!geometry.hasProjectedTrackAlignment) {
            return std::nullopt;
        }
        return std::span<const double>(list);
    };
    for (std::size_t c = 0; c < kComparisonChannels; ++c) {
        // The cast needs the channel enumerators to run from 0 without gaps, as the same index
        // picks the output slot.
        const auto channel = static_cast<ComparisonChannel>(c);
        const bool gear = channel == ComparisonChannel::gear;
        // An empty gear list falls back to the view's raw gears.
        const auto values1 = gear && !gears1.empty() ? gears1 : comparisonChannel(lap1, channel);
        const auto values2 = gear && !gears2.empty() ? gears2 : comparisonChannel(lap2, channel);
        out.lap1[c] = buildTrackAlignedSeries(lap1.distance(), progress(geometry.projectedTrackProgress1),
                                              out.count, values1, geometry.lap1TrackPhaseOffsetRatio);
        out.lap2[c] = buildTrackAlignedSeries(lap2.distance(), progress(geometry.projectedTrackProgress2),
                                              out.count, values2, geometry.lap2TrackPhaseOffsetRatio);
    }
    return out;
}

// Both views must be non-null, as they are dereferenced at once. The lap times are passed on to
// the delta and the mini sectors.
ComparisonLoad compareLaps(std::shared_ptr<const ComparisonLapSeries> lap1,
                           std::shared_ptr<const ComparisonLapSeries> lap2, double lapTime1, double lapTime2,
                           std::optional<model::GameId> sessionGame, ProjectionSearch search) {
    ComparisonLoad out;
    out.lap1 = std::move(lap1);
    out.lap2 = std::move(lap2);
    out.hasF1Telemetry = out.lap1->hasF1Telemetry() || out.lap2->hasF1Telemetry();
    out.hasPmrTelemetry = out.lap1->hasPmrTelemetry() || out.lap2->hasPmrTelemetry();
    // Both laps' lines turn together, by lap 1's game and either lap's
    // packets; a lap without a session is of neither game that mirrors.
    series::LapFlags flags;
    flags.f1 = out.hasF1Telemetry;
    flags.pmr = out.hasPmrTelemetry;
    const bool mirror = sessionGame ? shouldMirrorTrackMap(*sessionGame, flags) : (flags.f1 || flags.pmr);
    out.geometry =
        alignLapGeometry(LapTrackInput::of(*out.lap1), LapTrackInput::of(*out.lap2), mirror, search);
    out.gears1 = sanitizeGearSeries(out.lap1->gear());
    out.gears2 = sanitizeGearSeries(out.lap2->gear());
    // When either lap's distances don't span enough, the aligned series stay at their defaults,
    // but the delta and mini sectors are still computed.
    out.canAlignByTrackDistance = canAlignByTrackDistance(out.lap1->distance(), out.lap2->distance());
    if (out.canAlignByTrackDistance) {
        out.aligned = alignComparisonSeries(*out.lap1, *out.lap2, out.geometry, out.gears1, out.gears2);
    }
    out.delta = computeTimeDelta({out.lap1->time(), out.lap1->distance(), lapTime1},
                                 {out.lap2->time(), out.lap2->distance(), lapTime2});
    const bool byProgress = out.geometry.hasProjectedTrackAlignment;
    const auto progress = [&](const std::vector<double>& list) {
        return byProgress ? std::span<const double>(list) : std::span<const double>();
    };
    out.miniSectors = buildTrackMiniSectorWinners(
        comparisonMapLine(out.geometry),
        {out.lap1->time(), out.lap1->distance(), lapTime1, progress(out.geometry.projectedTrackProgress1)},
        {out.lap2->time(), out.lap2->distance(), lapTime2, progress(out.geometry.projectedTrackProgress2)},
        byProgress);
    return out;
}

std::optional<ComparisonLoad> loadComparison(const ComparisonLoadInput& input, std::stop_token stop) {
    const auto decode = [&](const model::FMLap& lap) -> std::shared_ptr<const ComparisonLapSeries> {
        // The variable doesn't hide the namespace of the same name, because a name before :: is
        // looked up only among namespaces and types.
        auto series = series::decodeStoredLap(input.game, lap.data,
                                              {.channels = ComparisonLapSeries::channels(), .stop = stop});
        if (!series) {
            return nullptr;
        }
        return std::make_shared<const ComparisonLapSeries>(std::move(series), lap,
                                                           model::SpeedUnit::kilometer);
    };
    auto lap1 = decode(input.lap1);
    // Checked after each decode, so a stop during lap 1 spares the decoding of lap 2.
    if (!lap1 || stop.stop_requested()) {
        return std::nullopt;
    }
    auto lap2 = decode(input.lap2);
    if (!lap2 || stop.stop_requested()) {
        return std::nullopt;
    }
    auto out = compareLaps(std::move(lap1), std::move(lap2), input.lap1.lapTime, input.lap2.lapTime,
                           input.sessionGame);
    // Fuel depends on the game the laps were decoded as, not on the optional session game; for
    // other games both values stay unset.
    if (input.game == model::GameId::f125) {
        const auto used = [](const ComparisonLapSeries& view) {
            return view.lap() ? series::f1FuelUsedKg(*view.lap()) : std::nullopt;
        };
        out.f1FuelUsedKg1 = used(*out.lap1);
        out.f1FuelUsedKg2 = used(*out.lap2);
    }
    // The comparison itself takes no stop token, so a stop during it is noticed only here and its
    // result is dropped.
    if (stop.stop_requested()) {
        return std::nullopt;
    }
    return out;
}

} // namespace halvex::analysis
