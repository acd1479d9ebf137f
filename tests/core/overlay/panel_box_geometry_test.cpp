/*
 * Checks how an overlay box turns its stored position and size into a rectangle on a given screen,
 * and what it writes back. The fixture tests build one or more boxes over one in-memory store,
 * report a screen size to each, then compare the rectangle with the store's pixel and fraction
 * keys. A box has to be given a screen size before its fractions mean anything, so nearly every
 * test starts with that call. The last test needs no store: it checks the resize arithmetic for
 * the corner handles on plain rectangles.
 */
#include "memory_layout_store.h"
#include "overlay/overlay_layout.h"
#include "overlay/panel_box_geometry.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace halvex::overlay {
namespace {

using testing::MemoryLayoutStore;

constexpr double kTolerance = 0.005;
constexpr std::string_view kMenu = "menuWidgetPosition";
// With the size below, this box ends at 401 x 1000, inside 1920x1080, so fitting it to that screen
// leaves the defaults unmoved.
const LayoutOffset kMenuOffset{41, 760};
const LayoutSize kMenuSize{360, 240};

// A failure here points at these lines and not at the caller, so the loops that call it set
// SCOPED_TRACE with the case name.
void expectRect(const LayoutRect& actual, const LayoutRect& expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.width, expected.width, kTolerance);
    EXPECT_NEAR(actual.height, expected.height, kTolerance);
}

class PanelBoxGeometryTest : public ::testing::Test {
protected:
    // Boxes made in the same test share the store, so a second call acts like a restart that finds
    // what the first box left.
    PanelBoxGeometry box(LayoutOffset offset = kMenuOffset, LayoutSize size = kMenuSize) {
        return PanelBoxGeometry(store, kMenu, offset, size);
    }
    // A missing key reads as -999, which no test expects, so an absent value fails the comparison
    // instead of passing as 0.
    double stored(const char* suffix) const {
        return store->number(std::string(kMenu) + suffix).value_or(-999);
    }

    std::shared_ptr<MemoryLayoutStore> store = std::make_shared<MemoryLayoutStore>();
};

TEST_F(PanelBoxGeometryTest, ANewBoxShowsItsDefaultsAndStoresThemWithFractions) {
    auto menu = box();
    EXPECT_EQ(menu.rect(), (LayoutRect{41, 760, 360, 240}));
    // This has to come before the first screen size, because that call is what writes the
    // defaults.
    EXPECT_TRUE(store->writes.empty()) << "the start writes nothing";
    EXPECT_TRUE(menu.screenSizeChanged({1920, 1080}));
    EXPECT_EQ(stored("_x"), 41);
    EXPECT_EQ(stored("_y"), 760);
    EXPECT_EQ(stored("_width"), 360);
    EXPECT_EQ(stored("_height"), 240);
    // Each fraction is the pixel value over the screen side of its own axis: 41 / 1920 = 0.021354
    // and 760 / 1080 = 0.703704.
    EXPECT_NEAR(stored("_x_norm"), 0.021354, 1e-6);
    EXPECT_NEAR(stored("_y_norm"), 0.703704, 1e-6);
    EXPECT_DOUBLE_EQ(stored("_width_norm"), 0.1875);
    EXPECT_NEAR(stored("_height_norm"), 0.222222, 1e-6);
}

TEST_F(PanelBoxGeometryTest, HydrationFitsTheStoredRectangleToTheScreen) {
    struct Case {
        const char* name;
        std::map<std::string, double> stored;
        LayoutSize defaultSize;
        LayoutSize screen;
        LayoutRect expected;
    };
    const std::map<std::string, double> quarter = {{"menuWidgetPosition_x_norm", 0.5},
                                                   {"menuWidgetPosition_y_norm", 0.5},
                                                   {"menuWidgetPosition_width_norm", 0.25},
                                                   {"menuWidgetPosition_height_norm", 0.25}};
    // The map is taken by value, so each case changes its own copy, quarter stays intact, and
    // calls can be nested to replace two keys.
    auto with = [&](std::map<std::string, double> values, const char* key, double value) {
        values[key] = value;
        return values;
    };
    // Size is settled before position. A width of 0.01 x 1920 = 19.2 rises to 180, half of 360. An
    // x of 0.95 x 1920 = 1824 is pulled back to 1920 - 360 = 1560. With the height fraction absent
    // the other three are ignored, and the lone pixel x of -50 is not used either, so the defaults
    // appear. On 100x100 the 180x120 box cannot fit, and its position becomes 0, 0.
    const Case cases[] = {
        {"fractions on 2560x1440", quarter, {480, 320}, {2560, 1440}, {1280, 720, 640, 360}},
        {"fractions on 1920x1080", quarter, {360, 240}, {1920, 1080}, {960, 540, 480, 270}},
        {"a tiny width fraction is raised to half the default",
         with(quarter, "menuWidgetPosition_width_norm", 0.01),
         {360, 240},
         {1920, 1080},
         {960, 540, 180, 270}},
        {"an x fraction near the right edge stops at it",
         with(with(quarter, "menuWidgetPosition_x_norm", 0.95), "menuWidgetPosition_width_norm", 0.1875),
         {360, 240},
         {1920, 1080},
         {1560, 540, 360, 270}},
        {"pixel keys only, pulled inside",
         {{"menuWidgetPosition_x", 1800},
          {"menuWidgetPosition_y", 900},
          {"menuWidgetPosition_width", 360},
          {"menuWidgetPosition_height", 240}},
         {360, 240},
         {1920, 1080},
         {1560, 840, 360, 240}},
        {"three fractions count as none",
         {{"menuWidgetPosition_x_norm", 0.5},
          {"menuWidgetPosition_y_norm", 0.5},
          {"menuWidgetPosition_width_norm", 0.25},
          {"menuWidgetPosition_x", -50}},
         {360, 240},
         {1920, 1080},
         {41, 760, 360, 240}},
        {"a screen below half the default keeps half the default",
         quarter,
         {360, 240},
         {100, 100},
         {0, 0, 180, 120}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Replacing the whole map drops the keys the previous case's box wrote, which would
        // otherwise be read as this case's input.
        store->values = c.stored;
        auto menu = box(kMenuOffset, c.defaultSize);
        menu.screenSizeChanged(c.screen);
        expectRect(menu.rect(), c.expected);
        // What it shows is what is stored, fractions included.
        EXPECT_NEAR(stored("_x"), c.expected.x, kTolerance);
        EXPECT_NEAR(stored("_width"), c.expected.width, kTolerance);
        EXPECT_NEAR(stored("_x_norm"), std::clamp(c.expected.x / c.screen.width, 0.0, 1.0), 1e-9);
    }
}

TEST_F(PanelBoxGeometryTest, OnlyAScreenChangeOfMoreThanOnePixelHydratesAgain) {
    auto menu = box();
    EXPECT_TRUE(menu.screenSizeChanged({1920, 1080}));
    // A step may leave the screen. The off-screen x serves as a marker: it survives until the
    // rectangle is hydrated again.
    menu.step({-300, 760, 360, 240});
    EXPECT_FALSE(menu.screenSizeChanged({1921, 1081}));
    EXPECT_EQ(menu.rect().x, -300);
    // The width is now 2.5 from the first size and 1.5 from the last one reported, over the limit
    // either way, so x is pulled from -300 to 0.
    EXPECT_TRUE(menu.screenSizeChanged({1922.5, 1081}));
    EXPECT_EQ(menu.rect().x, 0);
}

TEST_F(PanelBoxGeometryTest, ADragPastTheLeftEdgeIsStoredAndComesBackAtTheNextHydration) {
    auto menu = box();
    menu.screenSizeChanged({1920, 1080});
    menu.step(movedRect(menu.rect(), -100, 20));
    EXPECT_EQ(menu.rect(), (LayoutRect{-59, 780, 360, 240}));
    EXPECT_EQ(stored("_x"), -59);
    // The pixel key keeps -59, but the fraction is held at 0, and the next box reads the fractions
    // first. That is why it opens at x 0 while y returns to 780.
    EXPECT_EQ(stored("_x_norm"), 0.0);
    EXPECT_NEAR(stored("_y_norm"), 780.0 / 1080, 1e-9);

    auto next = box();
    next.screenSizeChanged({1920, 1080});
    EXPECT_EQ(next.rect().x, 0);
    EXPECT_NEAR(next.rect().y, 780, kTolerance);
}

TEST_F(PanelBoxGeometryTest, AScreenWithoutSizeKeepsTheRectangleAndStoresPixelsOnly) {
    auto menu = box();
    EXPECT_TRUE(menu.screenSizeChanged({0, 1080}));
    // The call reports a change, yet a width of 0 gives nothing to divide by, so neither pixels
    // nor fractions are written until the step below.
    EXPECT_TRUE(store->writes.empty());
    menu.step({10, 20, 360, 240});
    EXPECT_EQ(stored("_x"), 10);
    EXPECT_FALSE(store->values.contains("menuWidgetPosition_x_norm"));
}

TEST(PanelBoxResize, EveryHandleKeepsTheAspectAndStopsAtHalfTheDefault) {
    const LayoutRect start{100, 100, 360, 240};
    const LayoutSize minimum{180, 120};
    struct Case {
        const char* name;
        BoxHandle handle;
        double dx, dy;
        LayoutRect expected;
    };
    // The corner opposite the handle stays put. Dragging bottom-left by -36 widens 360 to 396, so
    // x becomes 460 - 396 = 64. Top-right at the minimum keeps the bottom edge at 340, so y
    // becomes 340 - 120 = 220.
    const Case cases[] = {
        {"bottom-right grows", BoxHandle::bottomRight, 36, 24, {100, 100, 396, 264}},
        {"bottom-right shrinks", BoxHandle::bottomRight, -90, -60, {100, 100, 270, 180}},
        {"bottom-right stops at half", BoxHandle::bottomRight, -1000, -1000, {100, 100, 180, 120}},
        {"bottom-left keeps the top-right corner", BoxHandle::bottomLeft, -36, 24, {64, 100, 396, 264}},
        {"top-right keeps the bottom-left corner", BoxHandle::topRight, 36, -24, {100, 76, 396, 264}},
        {"top-right stops at half", BoxHandle::topRight, -500, 500, {100, 220, 180, 120}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LayoutRect resized = resizedFromHandle(start, c.handle, c.dx, c.dy, minimum);
        expectRect(resized, c.expected);
        EXPECT_NEAR(resized.width / resized.height, 1.5, 1e-9);
    }
    // A box of another aspect than its default stops where the first side does.
    const LayoutRect wide =
        resizedFromHandle({0, 0, 640, 360}, BoxHandle::bottomRight, -2000, -2000, minimum);
    // The height reaches its minimum at a scale of 120 / 360 = 0.333, before the width would at
    // 180 / 640 = 0.281, so the width stops at 213.33 and not at 180.
    EXPECT_NEAR(wide.height, 120, kTolerance);
    EXPECT_NEAR(wide.width, 640.0 * 120 / 360, kTolerance);
}

} // namespace
} // namespace halvex::overlay
