/*
 * Checks how panel rectangles are derived from a viewport, which viewport the overlay works with,
 * and how stored rectangles change when that viewport does. Defaults start from a 1920 x 1080
 * reference; positions scale per axis, while sizes use the smaller of the two factors. Most tests
 * fill an in-memory store directly and then read back its values or its list of writes, and one
 * goes through a real JSON file. Editing mode writes the viewport that the normal overlay later
 * reads, so the two modes are linked only through stored keys.
 */
#include "memory_layout_store.h"
#include "overlay/overlay_layout.h"
#include "overlay/panel_box_geometry.h"
#include "support/temp_folder.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace halvex::overlay {
namespace {

using testing::MemoryLayoutStore;

// Expected values are written to three decimals, such as 54.667 for 41 x 4 / 3, so the comparison
// has to allow for that rounding.
constexpr double kTolerance = 0.005;

MediaData media(LayoutSize size, double dpr = 1.0, std::optional<FirstView> view = std::nullopt) {
    return {.size = size, .devicePixelRatio = dpr, .view = view};
}

// The defaults are indexed by the enumerator's value, so the order of PanelId and the order of the
// defaults have to stay the same.
std::size_t indexOf(PanelId id) {
    return static_cast<std::size_t>(id);
}

void expectRect(const LayoutRect& actual, const LayoutRect& expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.width, expected.width, kTolerance);
    EXPECT_NEAR(actual.height, expected.height, kTolerance);
}

// A missing key becomes NaN, which is never near any number, so expectRect fails on it instead of
// taking it for 0.
LayoutRect storedRect(const MemoryLayoutStore& store, std::string_view positionKey) {
    const PanelBoxKeys keys(positionKey);
    return {store.number(keys.x).value_or(NAN), store.number(keys.y).value_or(NAN),
            store.number(keys.width).value_or(NAN), store.number(keys.height).value_or(NAN)};
}

TEST(OverlayLayout, DefaultsScaleTheSizeUniformlyAndThePositionPerAxis) {
    struct Case {
        LayoutSize viewport;
        PanelId panel;
        LayoutRect expected;
    };
    // At 1280 x 1024 the factors are 0.667 across and 0.948 down. The menu's size takes the
    // smaller one on both sides, 360 x 240 to 240 x 160, while its top takes the vertical one, 760
    // to 720.593. At 7680 x 2160 the factors are 4 and 2, so the size doubles and the left edge
    // goes from 41 to 164.
    const Case cases[] = {
        {{1920, 1080}, PanelId::menu, {41, 760, 360, 240}},
        {{2560, 1440}, PanelId::menu, {54.667, 1013.333, 480, 320}},
        {{1280, 1024}, PanelId::menu, {27.333, 720.593, 240, 160}},
        {{7680, 2160}, PanelId::lapTimes, {7028, 566, 280, 660}},
        {{7680, 2160}, PanelId::menu, {164, 1520, 720, 480}},
        // A viewport without a side above 0 keeps the reference rectangles.
        {{0, 1080}, PanelId::radar, {41, 440, 200, 200}},
        // A narrow screen: the size follows the width, the top the height.
        {{100, 1080}, PanelId::accelerometer, {86.458, 630, 12.24, 12.24}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.viewport.width) + "x" + std::to_string(c.viewport.height));
        expectRect(buildOverlayDefaults(c.viewport)[indexOf(c.panel)], c.expected);
    }
    EXPECT_DOUBLE_EQ(sizeScaleForViewport({2560, 1440}), 4.0 / 3.0);
    // A side that is not above 0 gives the neutral factor 1 instead of a negative or zero size.
    EXPECT_DOUBLE_EQ(sizeScaleForViewport({-1, 1440}), 1.0);
    expectRect(buildReferenceOverlayDefaults()[indexOf(PanelId::delta)], {1644, 34, 250, 230});
}

TEST(OverlayLayout, TheRuntimeViewportTakesTheSmallerOfMediaAndPhysicalSize) {
    struct Case {
        const char* name;
        MediaData media;
        LayoutSize expected;
    };
    // The physical size is divided by the view's own ratio before it is compared: 2560 x 1440 at
    // 2.0 is 1280 x 720, which is smaller than the media size and wins. A ratio of 0 cannot be
    // divided by, so that view is passed over. In the one-pixel case 3841.5 / 2 = 1920.75, close
    // enough to keep 1920.
    const Case cases[] = {
        {"no view", media({1920, 1080}), {1920, 1080}},
        {"ratio 0", media({1920, 1080}, 1.0, FirstView{{3840, 2160}, 0.0}), {1920, 1080}},
        {"within 1 px", media({1920, 1080}, 1.0, FirstView{{3841.5, 2161.5}, 2.0}), {1920, 1080}},
        {"physical smaller", media({1920, 1080}, 1.0, FirstView{{2560, 1440}, 2.0}), {1280, 720}},
        {"physical larger", media({1280, 720}, 1.0, FirstView{{3840, 2160}, 1.0}), {1280, 720}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(resolveRuntimeViewport(c.media), c.expected) << c.name;
    }
}

TEST(OverlayLayout, TheNormalOverlayTakesTheEditingViewportOnlyForTheDisplaysExactScale) {
    struct Case {
        const char* name;
        LayoutSize runtime;
        double dpr;
        LayoutSize expected;
    };
    // The stored editing viewport is taken when runtime / stored is the same on both axes, equals
    // the device pixel ratio and lies above 1.2. 3840 / 2560 and 2160 / 1440 are both 1.5, so the
    // first case qualifies; in the aspect case the height gives only 1600 / 1440 = 1.11.
    const Case cases[] = {
        {"1.5 on 2560x1440", {3840, 2160}, 1.5, {2560, 1440}},
        {"exactly 1.2 is not a magnification", {3072, 1728}, 1.2, {3072, 1728}},
        {"a ratio that is not the scale", {3840, 2160}, 1.0, {3840, 2160}},
        {"another aspect", {3840, 1600}, 1.5, {3840, 1600}},
        {"the same size", {2560, 1440}, 1.0, {2560, 1440}},
    };
    for (const auto& c : cases) {
        MemoryLayoutStore store;
        store.values = {{"overlayLastEditingViewportWidth", 2560},
                        {"overlayLastEditingViewportHeight", 1440}};
        const auto effective = resolveEffectiveViewport(media(c.runtime, c.dpr), false, store);
        EXPECT_EQ(effective.viewport, c.expected) << c.name;
        EXPECT_EQ(effective.normalised.has_value(), c.expected != c.runtime) << c.name;
        // Filling values directly does not count as a write, so an empty list shows that the
        // normal overlay left the remembered editing viewport alone.
        EXPECT_TRUE(store.writes.empty()) << c.name;
    }

    MemoryLayoutStore store;
    store.values = {{"overlayLastEditingViewportWidth", 2560}, {"overlayLastEditingViewportHeight", 1440}};
    const auto normalised = resolveEffectiveViewport(media({3840, 2160}, 1.5), false, store);
    ASSERT_TRUE(normalised.normalised);
    // The runtime size is kept next to the replaced viewport, with the factor between them, 3840 /
    // 2560 = 1.5.
    EXPECT_EQ(normalised.normalised->raw, (LayoutSize{3840, 2160}));
    EXPECT_DOUBLE_EQ(normalised.normalised->scale, 1.5);

    // No usable stored editing viewport: the runtime one.
    store.values = {{"overlayLastEditingViewportWidth", 0}, {"overlayLastEditingViewportHeight", 1440}};
    EXPECT_EQ(resolveEffectiveViewport(media({3840, 2160}, 1.5), false, store).viewport,
              (LayoutSize{3840, 2160}));
}

TEST(OverlayLayout, EditingModeRemembersItsRuntimeViewport) {
    MemoryLayoutStore store;
    const auto effective = resolveEffectiveViewport(media({2560, 1440}, 1.0), true, store);
    EXPECT_EQ(effective.viewport, (LayoutSize{2560, 1440}));
    // These are the same two keys the normal overlay looks up when it decides whether the display
    // is magnified.
    EXPECT_EQ(store.values["overlayLastEditingViewportWidth"], 2560);
    EXPECT_EQ(store.values["overlayLastEditingViewportHeight"], 1440);
}

TEST(OverlayLayout, TheSyncSkipsAViewportWithinOnePixelOfTheStoredOne) {
    struct Case {
        std::optional<LayoutSize> stored;
        LayoutSize viewport;
        LayoutSync::Result result;
    };
    // With nothing usable stored, the comparison is against 1920 x 1080, which is why an absent
    // viewport and one with width 0 both come out unchanged here. A difference of exactly 1 px on
    // each axis still counts as the same; 1.5 px does not.
    const Case cases[] = {
        {std::nullopt, {1920, 1080}, LayoutSync::Result::unchanged},
        {LayoutSize{1920, 1080}, {1921, 1081}, LayoutSync::Result::unchanged},
        {LayoutSize{1920, 1080}, {1921.5, 1080}, LayoutSync::Result::rescaled},
        {LayoutSize{0, 1080}, {1920, 1080}, LayoutSync::Result::unchanged},
        {LayoutSize{1920, 1080}, {0, 1080}, LayoutSync::Result::ignored},
    };
    for (const auto& c : cases) {
        MemoryLayoutStore store;
        if (c.stored) {
            store.values = {{"overlayLayoutViewportWidth", c.stored->width},
                            {"overlayLayoutViewportHeight", c.stored->height}};
        }
        const auto sync = syncPersistedLayoutForViewport(store, c.viewport);
        EXPECT_EQ(sync.result, c.result) << c.viewport.width;
        if (c.result != LayoutSync::Result::ignored) {
            // An unchanged result still stores the new viewport, so the next comparison starts
            // from 1921 x 1081, not from 1920 x 1080. Only an unusable viewport leaves the store
            // untouched.
            EXPECT_EQ(store.values["overlayLayoutViewportWidth"], c.viewport.width);
            EXPECT_EQ(store.values["overlayLayoutViewportHeight"], c.viewport.height);
        } else {
            EXPECT_TRUE(store.writes.empty());
        }
    }
}

TEST(OverlayLayout, TheSyncRescalesStoredPixelsAndLeavesFractionsAlone) {
    MemoryLayoutStore store;
    // The menu is complete, the radar has only a width, the delta panel only a position and the
    // lap times only half a position, so each partial state goes through the sync once. No
    // viewport is stored, so the old one is 1920 x 1080 and each factor is 4 / 3.
    store.values = {{"menuWidgetPosition_x", 41},       {"menuWidgetPosition_y", 760},
                    {"menuWidgetPosition_width", 360},  {"menuWidgetPosition_height", 240},
                    {"menuWidgetPosition_x_norm", 0.5}, {"radarWidgetPosition_width", 50},
                    {"deltaWidgetPosition_x", 1900},    {"deltaWidgetPosition_y", 1000},
                    {"lapTimesWidgetPosition_x", 100}};
    const auto sync = syncPersistedLayoutForViewport(store, {2560, 1440});
    ASSERT_EQ(sync.result, LayoutSync::Result::rescaled);
    EXPECT_EQ(sync.previous, (LayoutSize{1920, 1080}));
    EXPECT_NEAR(sync.scaleX, 1.3333, 1e-4);
    EXPECT_NEAR(sync.scaleY, 1.3333, 1e-4);
    EXPECT_NEAR(sync.sizeScale, 1.3333, 1e-4);

    expectRect(storedRect(store, "menuWidgetPosition"), {54.667, 1013.333, 480, 320});
    // The fraction stays as it was although the pixels moved, and no fraction is created where
    // none was stored.
    EXPECT_EQ(store.values["menuWidgetPosition_x_norm"], 0.5);
    EXPECT_FALSE(store.values.contains("menuWidgetPosition_y_norm"));
    // A stored width alone: raised to half the default; the height is the
    // default for the new viewport, rescaled like a stored one. No position
    // stored, none written.
    EXPECT_NEAR(store.values["radarWidgetPosition_width"], 133.333, kTolerance);
    EXPECT_NEAR(store.values["radarWidgetPosition_height"], 266.667 * 4 / 3, kTolerance);
    EXPECT_FALSE(store.values.contains("radarWidgetPosition_x"));
    // A position alone: kept inside with the default size.
    EXPECT_NEAR(store.values["deltaWidgetPosition_x"], 2560 - 333.333, kTolerance);
    EXPECT_NEAR(store.values["deltaWidgetPosition_y"], 1440 - 306.667, kTolerance);
    // Only x of a position: left as it is.
    EXPECT_EQ(store.values["lapTimesWidgetPosition_x"], 100);
    EXPECT_FALSE(store.values.contains("lapTimesWidgetPosition_y"));
    EXPECT_EQ(store.values["overlayLayoutViewportWidth"], 2560);
}

TEST(OverlayLayout, AStoredValueThatIsNoNumberCountsAsMissing) {
    // As a hand-edited or damaged layout file may hold them; JSON has no NaN.
    test_support::TempFolder folder;
    {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete on disk before the box opens it.
        std::ofstream(folder.path() / "OverlayPreferences.json")
            << R"({"overlayLayoutViewportWidth": "wide", "overlayLayoutViewportHeight": 1440,)"
            << R"( "menuWidgetPosition_width": true, "menuWidgetPosition_height": null,)"
            << R"( "radarWidgetPosition_x": 100, "radarWidgetPosition_y": 200})";
    }
    auto box =
        model::Box::open(folder.path(), "OverlayPreferences", std::make_shared<model::NullCrashReporter>());
    BoxLayoutStore store(box);
    EXPECT_EQ(store.number("overlayLayoutViewportWidth"), std::nullopt);
    EXPECT_EQ(store.number("overlayLayoutViewportHeight"), 1440.0);
    // The stored viewport is unusable, so 1920 x 1080 it is; the menu has no
    // size, so none is written; integers are positions like any number.
    const auto sync = syncPersistedLayoutForViewport(store, {2560, 1440});
    EXPECT_EQ(sync.previous, (LayoutSize{1920, 1080}));
    // The sync leaves the unreadable entry in place; it neither deletes it nor puts a default
    // there.
    EXPECT_EQ(box->get("menuWidgetPosition_width"), model::Box::Json(true));
    EXPECT_NEAR(store.number("radarWidgetPosition_x").value_or(0), 133.333, kTolerance);
    EXPECT_NEAR(store.number("radarWidgetPosition_y").value_or(0), 266.667, kTolerance);
    // Nothing that is not finite is written.
    store.setNumber("radarWidgetPosition_x", std::numeric_limits<double>::quiet_NaN());
    EXPECT_NEAR(store.number("radarWidgetPosition_x").value_or(0), 133.333, kTolerance);
}

TEST(OverlayLayout, RestoreWritesEveryDefaultWithItsFractions) {
    MemoryLayoutStore store;
    // The old position and fraction are there to show that a restore overwrites both: x_norm goes
    // from 0.9 to 54.667 / 2560, about 0.021. A fraction left behind would disagree with the new
    // pixels.
    store.values = {{"menuWidgetPosition_x", 1500}, {"menuWidgetPosition_x_norm", 0.9}};
    restoreOverlayPositionsToDefaults(store, LayoutSize{2560, 1440});
    const auto defaults = buildOverlayDefaults({2560, 1440});
    for (std::size_t i = 0; i < kPanelCount; ++i) {
        const PanelBoxKeys keys(kOverlayPanels[i].positionKey);
        SCOPED_TRACE(keys.x);
        expectRect(storedRect(store, kOverlayPanels[i].positionKey), defaults[i]);
        // Horizontal values are fractions of the viewport's width and vertical ones of its height.
        EXPECT_DOUBLE_EQ(store.values[keys.xNorm], defaults[i].x / 2560);
        EXPECT_DOUBLE_EQ(store.values[keys.yNorm], defaults[i].y / 1440);
        EXPECT_DOUBLE_EQ(store.values[keys.widthNorm], defaults[i].width / 2560);
        EXPECT_DOUBLE_EQ(store.values[keys.heightNorm], defaults[i].height / 1440);
    }
    // The loop compares with buildOverlayDefaults itself; these literal numbers would also catch a
    // mistake in that function.
    expectRect(storedRect(store, "menuWidgetPosition"), {54.667, 1013.333, 480, 320});

    // Without a screen size: the defaults of 1920 x 1080.
    restoreOverlayPositionsToDefaults(store, std::nullopt);
    expectRect(storedRect(store, "menuWidgetPosition"), {41, 760, 360, 240});
}

} // namespace
} // namespace halvex::overlay
