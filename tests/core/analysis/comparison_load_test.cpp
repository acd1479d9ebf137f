/*
 * Drives synthetic laps round one track, encodes them as stored Forza laps and checks what the
 * comparison derives from a pair: projected geometry, channels resampled to one count, and the
 * time delta. Most cases decode both laps into shared read-only series and hand them to the
 * alignment or comparison step directly. One case goes through the full load from stored laps,
 * including cancellation. Expected values come from how each lap was driven, so a seed or style
 * changed in one place shifts what its assertions mean.
 */
#include "analysis/comparison_load.h"
#include "series/stored_lap_decoder.h"
#include "support/driven_laps.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <stop_token>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::analysis {
namespace {

using model::GameId;
using testing::DrivenLapStyle;

// The game selects the decoder for the lap's stored bytes, so it has to match the format they were
// encoded in. The default fits drivenLap, which encodes Forza laps.
std::shared_ptr<const ComparisonLapSeries> view(const model::FMLap& lap,
                                                GameId game = GameId::forzaMotorsport) {
    return std::make_shared<const ComparisonLapSeries>(series::decodeStoredLap(game, lap.data), lap,
                                                       model::SpeedUnit::kilometer);
}

// The same style and rate are used wherever two laps must come from the same drive; the number
// only labels the lap.
model::FMLap drivenLap(const DrivenLapStyle& style, std::int64_t number = 1, double rateHz = 60.0) {
    return testing::forzaStoredLap(testing::driveSpaLap(style, rateHz), number);
}

TEST(ComparisonLoadTest, WindowedProjectionEqualsTheFullSearchOnDrivenLaps) {
    // At F1's 20 Hz, and the lap that starts elsewhere at Forza's 60 Hz (the
    // full search looks at every segment for every point).
    const struct {
        DrivenLapStyle style;
        double rateHz;
    } cases[] = {
        {{.seed = 1}, 20.0},
        {{.seed = 2, .brakingLaterMetres = 15}, 20.0},
        {{.seed = 3, .exitFactor = 0.8}, 20.0},
        {{.seed = 4, .liftAtMetres = 2500}, 20.0},
        {{.seed = 5, .startAtMetres = 3400}, 60.0},
    };
    // The reference is rebuilt at each case's own rate, so both laps are sampled alike. The first
    // case has the reference's own style and so covers a lap projected onto an identical one.
    for (const auto& c : cases) {
        const auto reference = view(drivenLap({.seed = 1}, 1, c.rateHz));
        const auto other = view(drivenLap(c.style, 1, c.rateHz));
        const auto windowed = alignLapGeometry(LapTrackInput::of(*reference), LapTrackInput::of(*other),
                                               false, ProjectionSearch::windowed);
        const auto full = alignLapGeometry(LapTrackInput::of(*reference), LapTrackInput::of(*other), false,
                                           ProjectionSearch::full);
        // Checked first because two searches that both found nothing could still compare equal
        // below.
        ASSERT_TRUE(windowed.hasProjectedTrackAlignment) << "seed " << c.style.seed;
        // Exact equality is intended: the window may only skip segments that would not have won,
        // so the same segment and the same arithmetic give the same doubles.
        EXPECT_EQ(windowed.projectedTrackProgress1, full.projectedTrackProgress1) << "seed " << c.style.seed;
        EXPECT_EQ(windowed.projectedTrackProgress2, full.projectedTrackProgress2) << "seed " << c.style.seed;
    }
}

TEST(ComparisonLoadTest, GeometryOfTwoForzaLaps) {
    const auto lap1 = view(drivenLap({.seed = 1}));
    const auto lap2 = view(drivenLap({.seed = 5, .startAtMetres = 3400}));
    // The lap times are passed as 0 because this case looks only at geometry and aligned channels,
    // not at the delta.
    const auto load = compareLaps(lap1, lap2, 0, 0, GameId::forzaMotorsport);
    // Forza laps carry a driving line: lap 1's centre line is the reference.
    ASSERT_FALSE(load.geometry.centerTrackOffsets1.empty());
    EXPECT_EQ(load.geometry.reference, load.geometry.centerTrackOffsets1);
    EXPECT_EQ(load.geometry.projectedTrackProgress1.size(), lap1->distance().size());
    EXPECT_EQ(load.geometry.projectedTrackProgress2.size(), lap2->distance().size());
    EXPECT_NEAR(load.geometry.lap1TrackPhaseOffsetRatio, 0.0, 0.01);
    // Lap 2 starts about 3,400 m into a lap of about 7 km.
    EXPECT_NEAR(load.geometry.lap2TrackPhaseOffsetRatio, 3400.0 / testing::driveSpaLap({}).length, 0.02);
    EXPECT_TRUE(load.canAlignByTrackDistance);
    // The lap with more samples sets the count, and the other is resampled up to it, so an index
    // means the same place in both laps.
    EXPECT_EQ(load.aligned.count, std::max(lap1->size(), lap2->size()));
    for (std::size_t c = 0; c < kComparisonChannels; ++c) {
        EXPECT_EQ(load.aligned.lap1[c].size(), load.aligned.count);
        EXPECT_EQ(load.aligned.lap2[c].size(), load.aligned.count);
    }
}

TEST(ComparisonLoadTest, ACopyWithLongerDistancesHasNoDeltaAndTheSameAlignedSeries) {
    const auto lap = drivenLap({.seed = 7});
    // Only the reported distances are stretched, by 10%; the drive and the lap time stay those of
    // the first lap.
    const auto copy = drivenLap({.seed = 7, .distanceScale = 1.1});
    const auto a = view(lap);
    const auto b = view(copy);
    const auto load = compareLaps(a, b, lap.lapTime, copy.lapTime, GameId::forzaMotorsport);
    ASSERT_EQ(load.delta.status, TimeDelta::Status::points);
    // Makes sure the zero delta below was reached through distance.
    EXPECT_TRUE(load.delta.byDistance);
    for (const double y : load.delta.points.y) {
        ASSERT_NEAR(y, 0.0, 1e-3);
    }
    for (std::size_t c = 0; c < kComparisonChannels; ++c) {
        EXPECT_EQ(load.aligned.lap1[c], load.aligned.lap2[c]) << "channel " << c;
    }
    // By distance alone too.
    const auto byDistance1 = buildTrackAlignedSeries(a->distance(), std::nullopt, a->size(), a->speed(), 0.0);
    const auto byDistance2 = buildTrackAlignedSeries(b->distance(), std::nullopt, a->size(), b->speed(), 0.0);
    ASSERT_EQ(byDistance1.size(), byDistance2.size());
    for (std::size_t i = 0; i < byDistance1.size(); ++i) {
        // The datagrams carry float distances: the copy's round apart.
        ASSERT_NEAR(byDistance1[i], byDistance2[i], 0.01) << "entry " << i;
    }
}

TEST(ComparisonLoadTest, ForzaLapsOfTwoMeasuredLengthsAtOnePaceHaveAFlatDelta) {
    const double length = testing::driveSpaLap({}).length;
    // The scales make the two laps measure 5790 and 5830 for the same drive, from very different
    // starting distances. Compared in raw metres they would be 40 m apart at the finish, about 0.8
    // s at 50 m/s and far beyond the 2e-3 allowed below, so progress has to be relative to each
    // lap's own length.
    const auto short_ = drivenLap({.seed = 3, .distanceOffset = 120000, .distanceScale = 5790.0 / length});
    const auto long_ = drivenLap({.seed = 3, .distanceOffset = 9000, .distanceScale = 5830.0 / length});
    const auto load =
        compareLaps(view(short_), view(long_), short_.lapTime, long_.lapTime, GameId::forzaMotorsport);
    ASSERT_EQ(load.delta.status, TimeDelta::Status::points);
    for (const double y : load.delta.points.y) {
        ASSERT_NEAR(y, 0.0, 2e-3);
    }
}

TEST(ComparisonLoadTest, LaterBrakingGainsTimeAndALiftLosesIt) {
    const auto base = drivenLap({.seed = 1});
    const auto later = drivenLap({.seed = 2, .brakingLaterMetres = 15});
    const auto lift = drivenLap({.seed = 3, .liftAtMetres = 1000});
    // Confirms the generated laps really are faster and slower, since the signs expected of the
    // deltas below depend on it.
    EXPECT_LT(later.lapTime, base.lapTime);
    EXPECT_GT(lift.lapTime, base.lapTime);
    const auto gained =
        compareLaps(view(base), view(later), base.lapTime, later.lapTime, GameId::forzaMotorsport);
    const auto lost =
        compareLaps(view(base), view(lift), base.lapTime, lift.lapTime, GameId::forzaMotorsport);
    ASSERT_EQ(gained.delta.status, TimeDelta::Status::points);
    ASSERT_EQ(lost.delta.status, TimeDelta::Status::points);
    // Lap 2 minus lap 1: the later braking lap ends ahead (below 0), the lap
    // with the lift behind, and both curves never leave that side far.
    EXPECT_NEAR(gained.delta.finalDelta, later.lapTime - base.lapTime, 1e-9);
    EXPECT_NEAR(lost.delta.finalDelta, lift.lapTime - base.lapTime, 1e-9);
    for (const double y : gained.delta.points.y) {
        ASSERT_LT(y, 0.05);
    }
    for (const double y : lost.delta.points.y) {
        ASSERT_GT(y, -0.05);
    }
}

TEST(ComparisonLoadTest, LoadDecodesBothLapsAndStopsWhenAsked) {
    const ComparisonLoadInput input{.lap1 = drivenLap({.seed = 1}, 3),
                                    .lap2 = drivenLap({.seed = 2, .brakingLaterMetres = 15}, 4),
                                    .game = GameId::forzaMotorsport,
                                    .sessionGame = GameId::forzaMotorsport};
    // A default stop token has no stop state and can never report a request, so this load runs to
    // the end.
    const auto load = loadComparison(input, {});
    ASSERT_TRUE(load.has_value());
    EXPECT_FALSE(load->lap1->empty());
    EXPECT_FALSE(load->lap2->empty());
    EXPECT_TRUE(load->geometry.hasProjectedTrackAlignment);
    EXPECT_EQ(load->delta.status, TimeDelta::Status::points);

    std::stop_source stop;
    // The stop is requested before the call, so the token is already set on entry. The input is
    // the one that just loaded, which leaves the token as the only reason for an empty result.
    stop.request_stop();
    EXPECT_FALSE(loadComparison(input, stop.get_token()).has_value());
}

TEST(ComparisonLoadTest, CanAlignByTrackDistance) {
    const std::vector<double> good{0, 10};
    // NaN at both ends leaves a single finite value, which gives no distance range to align over.
    const std::vector<double> nan{std::nan(""), 5, std::nan("")};
    // This spans 0.0005, which is rejected, while the span of 10 above is accepted.
    const std::vector<double> tiny{5, 5.0005};
    EXPECT_TRUE(canAlignByTrackDistance(good, good));
    EXPECT_FALSE(canAlignByTrackDistance(good, nan));
    EXPECT_FALSE(canAlignByTrackDistance(tiny, good));
    // An empty series has to be refused too, without reading a first or last element.
    EXPECT_FALSE(canAlignByTrackDistance({}, good));
}

} // namespace
} // namespace halvex::analysis
