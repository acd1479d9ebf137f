/*
 * Checks the loading animation in two parts: loadingCircleFrame, which turns a moment t from 0 to
 * 1 and a diameter into arc geometry, and LoadingCircleState, which supplies the letter and
 * colours and moves to the next entry per cycle. In the first half arcs[2] grows from a dot to a
 * nearly closed ring; from t = 0.5 the other three arcs take over and shrink back to dots.
 */
#include "app/widgets/loading_circle_math.h"
#include "app/widgets/loading_circle_state.h"

#include <numbers>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

// This is 1.94π, a circle less a gap of 0.06π, the same angle by which arcs[2] has turned at t =
// 0.5.
constexpr double kFullRing = 6.094689747964199;

// Layers 1 and 2 (disc and letter) are always shown.
std::set<int> visibleLayers(double t) {
    const auto frame = loadingCircleFrame(t, 50);
    std::set<int> layers{1, 2};
    for (int i = 0; i < 4; ++i) {
        if (frame.arcs[static_cast<std::size_t>(i)].visible) {
            // Arc i is drawn as layer i + 3, after the two fixed layers, so arcs[2] is layer 5.
            layers.insert(i + 3);
        }
    }
    return layers;
}

TEST(LoadingCircle, VisibleLayersByMoment) {
    EXPECT_EQ(visibleLayers(0.25), (std::set<int>{1, 2, 5}));
    EXPECT_EQ(visibleLayers(0.75), (std::set<int>{1, 2, 3, 4, 6}));
    // At exactly half time both halves are visible, so no frame falls between the growing ring and
    // the ones that replace it.
    EXPECT_EQ(visibleLayers(0.5), (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST(LoadingCircle, SizesFollowTheDiameter) {
    const auto frame = loadingCircleFrame(0.3, 50);
    EXPECT_DOUBLE_EQ(frame.discSide, 55);
    EXPECT_DOUBLE_EQ(frame.arcSide, 50);
    // The stroke is a sixth of the diameter, 50 / 6, and the disc is a tenth wider than the arcs,
    // 55 against 50.
    EXPECT_NEAR(frame.strokeWidth, 8.3333, 1e-4);
    EXPECT_DOUBLE_EQ(frame.startAngle, -std::numbers::pi / 2);
}

TEST(LoadingCircle, GrowingArcRunsFromADotToTheRingThenTurnsByTheGap) {
    const double dot = std::numbers::pi / 2500;
    for (double t : {0.0, 0.03, 0.05}) {
        EXPECT_NEAR(loadingCircleFrame(t, 50).arcs[2].sweep, dot, 1e-12) << t;
    }
    for (double t : {0.48, 0.49, 0.5}) {
        EXPECT_NEAR(loadingCircleFrame(t, 50).arcs[2].sweep, kFullRing, 1e-12) << t;
    }
    EXPECT_DOUBLE_EQ(loadingCircleFrame(0.4, 50).arcs[2].rotation, 0.0);
    // The turn starts once the ring is full at 0.48, so 0.49 is halfway to 0.5 and gives half the
    // gap, 0.03π.
    EXPECT_NEAR(loadingCircleFrame(0.49, 50).arcs[2].rotation, 0.0942478, 1e-7);
    EXPECT_NEAR(loadingCircleFrame(0.5, 50).arcs[2].rotation, 0.18849555921538758, 1e-12);
}

TEST(LoadingCircle, SecondHalfTakesOverTheSameRingAndShrinksItToADot) {
    const double dot = std::numbers::pi / 2500;
    const auto atHalf = loadingCircleFrame(0.5, 50);
    // A negative sweep runs the other way round from the start angle, with the same length as the
    // ring it replaces.
    EXPECT_NEAR(atHalf.arcs[3].sweep, -kFullRing, 1e-12);
    EXPECT_NEAR(atHalf.arcs[1].sweep, -2 * std::numbers::pi, 1e-12);
    EXPECT_NEAR(atHalf.arcs[0].sweep, std::numbers::pi / 2, 1e-12);

    const auto atEnd = loadingCircleFrame(0.95, 50);
    for (std::size_t layer : {0u, 1u, 3u}) {
        EXPECT_NEAR(atEnd.arcs[layer].sweep, dot, 1e-12) << layer;
    }
    EXPECT_NEAR(atEnd.arcs[0].rotation, 2 * std::numbers::pi, 1e-9) << "the faint trail spins once";
}

TEST(LoadingCircle, TrailsUseTheFadedTints) {
    const auto frame = loadingCircleFrame(0.8, 50);
    EXPECT_DOUBLE_EQ(frame.arcs[0].opacity, 0.3);
    EXPECT_DOUBLE_EQ(frame.arcs[1].opacity, 0.6);
    EXPECT_DOUBLE_EQ(frame.arcs[3].opacity, 1.0);
}

TEST(LoadingCircle, CurvesMapZeroToZeroAndOneToOne) {
    for (auto curve : {easeOutSine, easeOut}) {
        EXPECT_NEAR(curve(0.0), 0.0, 1e-9);
        EXPECT_NEAR(curve(1.0), 1.0, 1e-9);
        EXPECT_GT(curve(0.5), 0.5) << "an ease-out is ahead at half time";
    }
    EXPECT_NEAR(easeOutSine(0.5), std::sin(std::numbers::pi / 4), 1e-12);
    // A linear Bézier easing is the identity.
    EXPECT_NEAR(cubicBezierEasing(1.0 / 3, 1.0 / 3, 2.0 / 3, 2.0 / 3, 0.3), 0.3, 1e-9);
}

TEST(LoadingCircleState, LettersPerCycleAndTheirColours) {
    LoadingCircleState state(nullptr);
    std::string letters;
    for (int cycle = 0; cycle < 5; ++cycle) {
        letters += state.letter().toStdString();
        if (cycle == 4) {
            // Four advances have run by now, so the list has wrapped and the fifth letter repeats
            // the first.
            EXPECT_EQ(state.entryIndex(), 0) << "after the fourth completed cycle the index is back at 0";
        }
        state.advance();
    }
    EXPECT_EQ(letters, "MHWSM");

    LoadingCircleState first(nullptr);
    EXPECT_EQ(first.color().rgba(), 0xFFC293E9u);
    first.setProgress(0.8);
    // Only the alpha differs from the entry's colour: 0.3 of 255 rounds to 0x4D and 0.6 of 255 is
    // 0x99.
    EXPECT_EQ(first.trail().color.rgba(), 0x4DC293E9u);
    EXPECT_EQ(first.shadow().color.rgba(), 0x99C293E9u);
}

} // namespace
} // namespace halvex::app
