/*
 * Runs two tables of cases against the pure window geometry: the height of the title bar from
 * caption metrics, and the place a saved window gets on the known screens. Each row goes through
 * one call and is compared with its expected value, so rows share no state and their order is
 * free.
 */
#include "shell/title_bar_metrics.h"
#include "shell/window_placement.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::shell {
namespace {

// `metrics` is filled by position, with the dots per inch last. At 96 the parts add up unscaled, 4
// + 23 + 4 = 31, and a value of 0 must give the same 31.
struct HeightCase {
    const char* name;
    CaptionMetrics metrics;
    double expected;
};

class TitleBarHeight : public testing::TestWithParam<HeightCase> {};

TEST_P(TitleBarHeight, MatchesTheSystemTitleBar) {
    EXPECT_NEAR(titleBarHeight(GetParam().metrics), GetParam().expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Table, TitleBarHeight,
                         testing::Values(HeightCase{"Dpi96", {4, 23, 4, 96}, 31.0},
                                         // 4 + 22.667 + ceil(3.333): only the padded border is rounded up.
                                         HeightCase{"Dpi144", {6, 34, 5, 144}, 4.0 + 34.0 / 1.5 + 4.0},
                                         HeightCase{"NoDpiCountsAs96", {4, 23, 4, 0}, 31.0}),
                         [](const auto& param) { return std::string(param.param.name); });

const WindowRect kMain{0, 0, 1920, 1040};     // taskbar below
const WindowRect kLeft{-1280, 0, 1280, 1024}; // a monitor left of the main one
const WindowRect kLaptop{0, 0, 1366, 728};

struct PlacementCase {
    const char* name;
    WindowRect saved;
    std::vector<WindowRect> screens;
    WindowRect expected;
    // Rows that leave this out pass a value-initialised minimum.
    WindowSize minimum{};

    friend void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }
};

class Placement : public testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, KeepsTheWindowReachable) {
    const WindowRect placed = placeOnScreens(GetParam().saved, GetParam().screens, GetParam().minimum);
    EXPECT_EQ(placed, GetParam().expected)
        << placed.x << "," << placed.y << " " << placed.width << "x" << placed.height;
}

// An unreachable window is pushed back just far enough to fit: {5000, 3000} becomes {1920 - 1280,
// 1040 - 800} = {640, 240}, while MonitorUnplugged changes x alone. For
// ReducedToTheScreenHoldingMostOfIt, 1100 of the 2000 columns lie on kLeft and 900 on kMain, so
// kLeft sets the size. A minimum outranks the screen: kLaptop is 728 high, yet the height stays at
// 768.
INSTANTIATE_TEST_SUITE_P(
    Table, Placement,
    testing::Values(
        PlacementCase{"OnTheScreen", {100, 80, 1280, 800}, {kMain}, {100, 80, 1280, 800}},
        PlacementCase{"MostlyOffButTitleReachable", {1800, 900, 1280, 800}, {kMain}, {1800, 900, 1280, 800}},
        PlacementCase{"OnASecondMonitor", {-1200, 50, 1024, 768}, {kMain, kLeft}, {-1200, 50, 1024, 768}},
        PlacementCase{"MonitorUnplugged", {-1200, 50, 1024, 768}, {kMain}, {0, 50, 1024, 768}},
        PlacementCase{"FarBelowAndRight", {5000, 3000, 1280, 800}, {kMain}, {640, 240, 1280, 800}},
        PlacementCase{"TitleBarAboveTheScreen", {200, -300, 1024, 768}, {kMain}, {200, 0, 1024, 768}},
        PlacementCase{"LargerThanTheScreenIsShrunk", {3000, 100, 1920, 1080}, {kLaptop}, {0, 0, 1366, 728}},
        PlacementCase{"NearestOfTwoScreens", {-3000, 100, 800, 600}, {kMain, kLeft}, {-1280, 100, 800, 600}},
        PlacementCase{"NoScreensKnown", {5000, 3000, 1280, 800}, {}, {5000, 3000, 1280, 800}},
        PlacementCase{"LargerThanTheScreenItIsOn", {0, 0, 2560, 1400}, {kMain}, {0, 0, 1920, 1040}},
        PlacementCase{"ReducedOnlyWhereLarger", {200, 100, 1280, 1400}, {kMain}, {200, 0, 1280, 1040}},
        PlacementCase{"ReducedToTheScreenHoldingMostOfIt",
                      {-1100, 0, 2000, 1200},
                      {kMain, kLeft},
                      {-1280, 0, 1280, 1024}},
        PlacementCase{"NeverBelowTheMinimum", {0, 0, 1920, 1080}, {kLaptop}, {0, 0, 1366, 768}, {1024, 768}},
        PlacementCase{"UnreachableAndNeverBelowTheMinimum",
                      {3000, 100, 1920, 1080},
                      {{0, 0, 800, 560}},
                      {0, 0, 1024, 768},
                      {1024, 768}}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace halvex::shell
