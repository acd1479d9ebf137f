// The overlay screen's layout over a layout store in a temporary folder:
// the first start on several screens, the layout sync after the frame, the
// viewport normalisation, the simulated viewport, hiding and showing the
// panels, moves and restore, the eye buttons and the panels' contents.

#include "app/overlay/main_overlay_presenter.h"
#include "app/overlay/overlay_screen_presenter.h"
#include "overlay/overlay_layout.h"
#include "overlay_rig.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using overlay::LayoutRect;
using overlay::LayoutSize;
using overlay::PanelId;

// Wide enough for expectations written with three decimals, such as 54.667 for 164 / 3.
constexpr double kTolerance = 0.005;

// Prints the box's identity on a mismatch, since tests call this in loops where the line alone
// does not tell the panel.
void expectRect(const OverlayPanelBox& box, const LayoutRect& expected) {
    EXPECT_NEAR(box.x(), expected.x, kTolerance) << box.identity().toStdString();
    EXPECT_NEAR(box.y(), expected.y, kTolerance) << box.identity().toStdString();
    EXPECT_NEAR(box.width(), expected.width, kTolerance) << box.identity().toStdString();
    EXPECT_NEAR(box.height(), expected.height, kTolerance) << box.identity().toStdString();
}

class OverlayScreenTest : public ::testing::Test {
protected:
    // The rig comes first because the log is opened in its folder. The flag goes to both, so
    // controller and log agree on the mode.
    explicit OverlayScreenTest(bool editing = true)
        : rig(editing)
        , log(rig.folder.path(), editing) {}

    // Kept out of the constructor so that a test can first fill the layout box or set the
    // simulated viewport, which is handed over here. The controller is initialised before the
    // presenter that uses it.
    void start() {
        rig.controller->onInit();
        presenter = std::make_unique<MainOverlayPresenter>(MainOverlayPresenter::Dependencies{
            .controller = rig.controller.get(),
            .settings = &rig.settings,
            .clock = rig.clock,
            .reporter = rig.reporter,
            .log = &log,
            .layoutStore = rig.layoutBox,
            .simulatedViewport = simulated,
            .platformName = "windows",
            .shiftSound = std::make_unique<testing::FakeSound>(),
            .boxSound = std::make_unique<testing::FakeSound>(),
            .feedTelemetryGraph = {},
            .clearTelemetryGraph = {},
            .afterFrame = [this](std::function<void()> work) { afterFrame.push_back(std::move(work)); },
        });
        presenter->start();
    }

    OverlayScreenPresenter& screen() { return presenter->screen(); }

    // The size is given in logical pixels and the physical size is worked out from it: 3840 by
    // 2160 at 1.5 is passed as 5760 by 3240 physical.
    void showOn(double width, double height, double dpr = 1.0) {
        screen().setMedia(width, height, dpr, width * dpr, height * dpr, dpr);
    }

    // The frame is drawn: what was scheduled after it runs.
    void drawFrame() {
        // The list is taken over before it runs, so work that a step schedules waits for the next
        // frame and does not change the list being walked.
        auto work = std::move(afterFrame);
        afterFrame.clear();
        for (auto& step : work) {
            step();
        }
    }

    // The boxes stand in PanelId order. With the panel layer hidden the list is empty and at()
    // throws, so show the panels first.
    OverlayPanelBox& box(PanelId panel) { return *screen().boxes().at(static_cast<std::size_t>(panel)); }

    // A missing key reads as -999, which matches no expected value and so fails the comparison
    // instead of passing as zero.
    double stored(const std::string& key) {
        return rig.layoutBox->get(key).value_or(model::Box::Json(-999.0)).get<double>();
    }

    std::vector<std::string> messages() {
        // The bound keeps the range valid when the log has fewer than two lines.
        auto all = testing::logMessages(log.file());
        // Without the two session lines.
        return {all.begin() + std::min<std::ptrdiff_t>(2, std::ssize(all)), all.end()};
    }

    testing::OverlayRig rig;
    shell::OverlayLog log;
    std::optional<shell::SimViewport> simulated;
    std::vector<std::function<void()>> afterFrame;
    // Declared last so that it is destroyed first, while the log, the settings and the controller
    // it points to still exist.
    std::unique_ptr<MainOverlayPresenter> presenter;
};

// The same fixture with editing off: panels wait for a race, and their contents come from the
// datagrams fed in.
class RuntimeOverlayScreenTest : public OverlayScreenTest {
protected:
    RuntimeOverlayScreenTest()
        : OverlayScreenTest(false) {}
};

// With no stored viewport the sync compares against 1920 by 1080, as the 2560 by 1440 test shows
// by its "prev" value. On this screen it therefore finds nothing to rescale.
TEST_F(OverlayScreenTest, AFirstStartOn1920x1080StoresTheReferenceRectanglesAndSkipsTheSync) {
    start();
    ASSERT_TRUE(screen().panelLayerShown());
    showOn(1920, 1080);
    ASSERT_EQ(screen().boxes().size(), 10u);
    expectRect(box(PanelId::menu), {41, 760, 360, 240});
    EXPECT_EQ(box(PanelId::menu).identity(), QStringLiteral("menuWidgetPosition-0"));
    EXPECT_EQ(box(PanelId::miniDashboard).identity(), QStringLiteral("miniDashboardPosition-0"));
    EXPECT_EQ(stored("menuWidgetPosition_x"), 41);
    EXPECT_EQ(stored("menuWidgetPosition_height"), 240);
    // The fractions are pixels over the viewport: 41 / 1920 = 0.021354, 760 / 1080 = 0.703704, 360
    // / 1920 = 0.1875 and 240 / 1080 = 0.222222.
    EXPECT_NEAR(stored("menuWidgetPosition_x_norm"), 0.021354, 1e-6);
    EXPECT_NEAR(stored("menuWidgetPosition_y_norm"), 0.703704, 1e-6);
    EXPECT_DOUBLE_EQ(stored("menuWidgetPosition_width_norm"), 0.1875);
    EXPECT_NEAR(stored("menuWidgetPosition_height_norm"), 0.222222, 1e-6);
    // The sync waits for the frame.
    EXPECT_FALSE(rig.layoutBox->contains("overlayLayoutViewportWidth"));

    drawFrame();
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "viewport change real=1920.0x1080.0 mq=1920.0x1080.0 effective=1920.0x1080.0 "
                              "sim=null mqDpr=1.000 viewDpr=1.000 physical=1920.0x1080.0 "
                              "logicalFromPhysical=1920.0x1080.0",
                              "sync-layout start viewport=1920.0x1080.0",
                              "sync-layout skipped: viewport unchanged",
                          }));
    // Even a skipped sync stores the viewport, so the next start has a size to compare with.
    EXPECT_EQ(stored("overlayLayoutViewportWidth"), 1920);
    EXPECT_EQ(stored("overlayLayoutViewportHeight"), 1080);
    // Editing mode remembers the screen it arranged the panels on.
    EXPECT_EQ(stored("overlayLastEditingViewportWidth"), 1920);
    // A skipped sync does not rebuild the boxes, so their identities keep the suffix 0.
    EXPECT_EQ(screen().layoutRevision(), 0);
}

TEST_F(OverlayScreenTest, AWindowStillBeingLaidOutIsNoScreenToLayTheBoxesOutOn) {
    start();
    showOn(0, 0);
    // One side of zero is enough to wait; nothing may be laid out, logged or stored from such a
    // size.
    showOn(1920, 0);
    EXPECT_TRUE(screen().boxes().empty());
    EXPECT_TRUE(messages().empty());
    EXPECT_FALSE(rig.layoutBox->contains("overlayLastEditingViewportWidth"));
    showOn(1920, 1080);
    EXPECT_EQ(screen().boxes().size(), 10u);
    // The one message is the viewport change. The sync has not run, because no frame was drawn.
    EXPECT_EQ(messages().size(), 1u);
}

TEST_F(OverlayScreenTest, AFirstStartOn2560x1440RescalesThenComesBackFromTheFractions) {
    start();
    showOn(2560, 1440);
    // The defaults are already scaled for this screen by 2560 / 1920 = 1.3333: 41 becomes 54.667,
    // 760 becomes 1013.333, and 360 by 240 becomes 480 by 320.
    expectRect(box(PanelId::menu), {54.667, 1013.333, 480, 320});
    // Attached after the first layout, so it counts only the rebuild the sync causes.
    QSignalSpy rebuilt(&screen(), &OverlayScreenPresenter::boxesChanged);

    drawFrame();
    const auto lines = messages();
    // The viewport change, the sync's start, its resize and its completion.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2],
              "sync-layout resize prev=1920.0x1080.0 next=2560.0x1440.0 scaleX=1.3333 scaleY=1.3333 "
              "sizeScale=1.3333");
    EXPECT_EQ(lines[3], "sync-layout complete");
    EXPECT_EQ(rebuilt.count(), 1);
    EXPECT_EQ(screen().layoutRevision(), 1);
    // The revision is part of the identity, so a rebuilt box can be told from the one it replaced.
    EXPECT_EQ(box(PanelId::menu).identity(), QStringLiteral("menuWidgetPosition-1"));
    // The sync must not scale the rectangle a second time. A further factor of 1.3333 would put
    // the menu at x 72.9.
    expectRect(box(PanelId::menu), {54.667, 1013.333, 480, 320});
    expectRect(box(PanelId::lapTimes), overlay::buildOverlayDefaults({2560, 1440})[8]);
}

TEST_F(OverlayScreenTest, AStoreWithPixelKeysOnlyEndsWhereTheFirstHydrationPutTheBox) {
    for (const auto& [key, value] :
         std::vector<std::pair<std::string, double>>{{"menuWidgetPosition_x", 41},
                                                     {"menuWidgetPosition_y", 760},
                                                     {"menuWidgetPosition_width", 360},
                                                     {"menuWidgetPosition_height", 240},
                                                     {"overlayLayoutViewportWidth", 1920},
                                                     {"overlayLayoutViewportHeight", 1080}}) {
        // Written before start() so that the first layout finds pixels and a viewport but no
        // fractions.
        rig.layoutBox->put(key, value);
    }
    start();
    showOn(2560, 1440);
    // The pixels are taken unscaled although they were stored for a smaller screen. The fractions
    // are then worked out against the new one, 41 / 2560 = 0.016.
    expectRect(box(PanelId::menu), {41, 760, 360, 240});
    EXPECT_NEAR(stored("menuWidgetPosition_x_norm"), 41.0 / 2560, 1e-9);

    drawFrame();
    // The sync rescaled the pixel keys, but the new box takes the fractions.
    expectRect(box(PanelId::menu), {41, 760, 360, 240});
    EXPECT_EQ(screen().layoutRevision(), 1);
}

TEST_F(OverlayScreenTest, OnlyAViewportChangeOfMoreThanOnePixelIsLoggedAndSynced) {
    start();
    showOn(1920, 1080);
    drawFrame();
    const auto before = messages().size();
    // Both sides differ from the last size by exactly one pixel, which still counts as the same
    // viewport.
    showOn(1921, 1081);
    EXPECT_EQ(messages().size(), before);
    EXPECT_TRUE(afterFrame.empty());
    // The width is now 2.5 above 1920 and 1.5 above 1921, so it passes the limit. One side is
    // enough, as the height has still moved by only one.
    showOn(1922.5, 1081);
    ASSERT_EQ(messages().size(), before + 1);
    EXPECT_TRUE(messages().back().starts_with("viewport change real=1922.5x1081.0"));
    EXPECT_EQ(afterFrame.size(), 1u);
    EXPECT_EQ(screen().lastViewport(), (LayoutSize{1922.5, 1081}));
}

TEST_F(RuntimeOverlayScreenTest, TheNormalOverlayUsesTheEditingLayoutOnTheSameScreenAtAHigherScale) {
    // Stands for an earlier editing session on this screen, so it has to be stored before the
    // presenter starts.
    rig.layoutBox->put("overlayLastEditingViewportWidth", 2560.0);
    rig.layoutBox->put("overlayLastEditingViewportHeight", 1440.0);
    start();
    // Nothing to show before the race.
    EXPECT_FALSE(screen().panelLayerShown());
    EXPECT_TRUE(screen().boxes().empty());
    // The first frame brings up the panel layer; until then there are no boxes to look at.
    ASSERT_TRUE(rig.feed(overlay::testing::Frame{}));
    ASSERT_TRUE(screen().panelLayerShown());

    // Both sides are 1.5 times the editing viewport, 3840 / 2560 and 2160 / 1440, so the layout
    // falls back to the editing size.
    showOn(3840, 2160, 1.5);
    EXPECT_EQ(screen().lastViewport(), (LayoutSize{2560, 1440}));
    const auto lines = messages();
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.front().starts_with("runtime viewport normalized to editing raw=3840.0x2160.0 "
                                          "edit=2560.0x1440.0 scale=1.500 dpr=1.500"))
        << lines.front();
    // The defaults are those of the editing viewport.
    expectRect(box(PanelId::menu), {54.667, 1013.333, 480, 320});

    // Exactly 1.2 times the editing viewport is taken as it is.
    showOn(3072, 1728, 1.2);
    EXPECT_EQ(screen().lastViewport(), (LayoutSize{3072, 1728}));
}

TEST_F(OverlayScreenTest, ASimulatedViewportIsLaidOutWholeAndDrawnAtAQuarterFromTheTopLeft) {
    // Set before start(), which is where the presenter receives it.
    simulated = shell::SimViewport{7680, 2160};
    start();
    showOn(1920, 1080);
    // Positions follow each axis, while the size takes the smaller factor. Against 1920 by 1080
    // the width is 4 times and the height 2 times, so x is 41 * 4 = 164, y is 760 * 2 = 1520 and
    // the size is doubled to 720 by 480.
    expectRect(box(PanelId::menu), {164, 1520, 720, 480});
    expectRect(box(PanelId::lapTimes), {7028, 566, 280, 660});
    EXPECT_DOUBLE_EQ(screen().stackWidth(), 7680);
    EXPECT_DOUBLE_EQ(screen().stackHeight(), 2160);
    // The smaller of 1920 / 7680 = 0.25 and 1080 / 2160 = 0.5, so the whole stack fits the real
    // screen.
    EXPECT_DOUBLE_EQ(screen().stackScale(), 0.25);
    drawFrame();
    EXPECT_TRUE(messages().front().find(" effective=7680.0x2160.0 sim=7680.0x2160.0 ") != std::string::npos)
        << messages().front();
}

TEST_F(OverlayScreenTest, HidingThePanelsDiscardsTheBoxesAndShowingThemRunsNoSyncAtTheSameSize) {
    start();
    showOn(1920, 1080);
    drawFrame();
    // Moved off its default first, so the check after showing can tell a stored position from a
    // default one.
    box(PanelId::delta).beginStep();
    box(PanelId::delta).dragBy(-200, 100);
    const auto before = messages().size();

    rig.controller->toggleOverlay();
    EXPECT_FALSE(screen().panelLayerShown());
    EXPECT_TRUE(screen().boxes().empty());
    rig.controller->toggleOverlay();
    ASSERT_EQ(screen().boxes().size(), 10u);
    // These are new boxes. The place the drag left behind came back from the store, not from the
    // discarded box.
    expectRect(box(PanelId::delta), {1444, 134, 250, 230});
    // The size did not change while the panels were hidden, so there is neither a viewport line
    // nor work for after the frame.
    EXPECT_EQ(messages().size(), before);
    EXPECT_TRUE(afterFrame.empty());
}

TEST_F(OverlayScreenTest, RestoreBringsEveryPanelBackToItsDefaultWithMatchingFractions) {
    start();
    showOn(2560, 1440);
    drawFrame();
    for (OverlayPanelBox* moved : screen().boxes()) {
        // Both dragged and resized, so that position and size each have something to restore.
        moved->beginStep();
        moved->dragBy(-500, 300);
        moved->resizeBy(QStringLiteral("bottomRight"), 400, 400);
    }
    screen().restoreDefaults();
    // The first sync raised the revision to 1 and the restore raises it once more.
    EXPECT_EQ(screen().layoutRevision(), 2);
    const auto defaults = overlay::buildOverlayDefaults({2560, 1440});
    for (std::size_t i = 0; i < overlay::kPanelCount; ++i) {
        // Looked up again by index instead of through the pointers of the loop above, because the
        // restore made a new revision of the boxes.
        const OverlayPanelBox& restored = *screen().boxes()[i];
        expectRect(restored, defaults[i]);
        const std::string key(overlay::kOverlayPanels[i].positionKey);
        // The fractions must be rewritten along with the pixels. Left at the moved values, they
        // would win at the next layout and undo the restore.
        EXPECT_DOUBLE_EQ(stored(key + "_x_norm"), defaults[i].x / 2560) << key;
        EXPECT_DOUBLE_EQ(stored(key + "_height_norm"), defaults[i].height / 1440) << key;
    }
    expectRect(box(PanelId::menu), {54.667, 1013.333, 480, 320});
}

TEST_F(OverlayScreenTest, TheEyeButtonWritesTheSettingAtOnceAndDimsTheBoxInPlace) {
    start();
    showOn(1920, 1080);
    OverlayPanelBox& radar = box(PanelId::radar);
    QSignalSpy map(presenter.get(), &MainOverlayPresenter::panelVisibilityChanged);
    radar.toggleVisibility();
    // Read with no frame drawn and no flush in between, so the change has to be in the settings by
    // the time the call returns.
    EXPECT_FALSE(rig.settings.radarOverlay());
    EXPECT_FALSE(presenter->panelVisible("radarOverlay"));
    EXPECT_EQ(map.count(), 1);
    EXPECT_FALSE(radar.switchedOn());
    // Compares addresses: a rebuild would give another object and leave the reference above
    // dangling.
    EXPECT_EQ(&box(PanelId::radar), &radar) << "the box stays where it is";
    radar.toggleVisibility();
    EXPECT_TRUE(rig.settings.radarOverlay());
    EXPECT_TRUE(radar.switchedOn());
}

TEST_F(OverlayScreenTest, APanelSwitchAndTheMainWindowsKeyWrittenAtOnceAreBothKept) {
    // The main window's store over the same file, as the other process has it.
    auto mainWindowBox = model::Box::open(rig.folder.path(), "SharedPreferences", rig.reporter);
    // This store was opened before the panel switch below, so its memory does not hold that
    // change.
    model::SharedPreferences mainWindow({.dataFolder = rig.folder.path(),
                                         .box = mainWindowBox,
                                         .crashReporter = rig.reporter,
                                         .deviceLocales = {}});
    start();
    showOn(1920, 1080);
    box(PanelId::lapTimes).toggleVisibility();
    mainWindow.setAutoRecord(false);
    rig.settingsBox->flush();
    // The second flush must merge into the file. Writing back only what this store has in memory
    // would lose the panel switch.
    mainWindowBox->flush();

    const auto file = nlohmann::json::parse(model::readWholeFile(rig.settingsBox->filePath()).value_or("{}"));
    // The fallbacks are the opposite of the expected values, so a key missing from the file fails
    // the test.
    EXPECT_EQ(file.value("lapTimesWidgetOverlay", true), false);
    EXPECT_EQ(file.value("autoRecord", true), false);
}

TEST_F(OverlayScreenTest, APanelRebuildsOnlyWhenItsRefreshIdIsAnnounced) {
    start();
    showOn(1920, 1080);
    const OverlayPanelContent& deltaBar = screen().content(PanelId::deltaBar);
    const OverlayPanelContent& menu = screen().content(PanelId::menu);
    const int deltaBarBefore = deltaBar.refreshCount();
    const int menuBefore = menu.refreshCount();
    // Sent straight from the controller's signal, without a datagram. The unknown id has to be
    // passed over without disturbing the known one.
    emit rig.controller->refresh({QStringLiteral("deltaBar"), QStringLiteral("unknown")});
    EXPECT_EQ(deltaBar.refreshCount(), deltaBarBefore + 1);
    EXPECT_EQ(menu.refreshCount(), menuBefore);

    // In editing mode the sample content shows.
    EXPECT_TRUE(screen().content(PanelId::lapTimes).built());
    EXPECT_TRUE(screen().content(PanelId::radar).built());
    EXPECT_TRUE(menu.built());
}

TEST_F(RuntimeOverlayScreenTest, TheMenusFourthPageIsEmpty) {
    start();
    ASSERT_TRUE(rig.feed(overlay::testing::Frame{}));
    // Comes after the feed because the normal overlay has no panel layer before a race.
    showOn(1920, 1080);
    const OverlayPanelContent& menu = screen().content(PanelId::menu);
    const int before = menu.refreshCount();
    // Starts on the first page, so after three steps the index is 3, the fourth page. The check
    // stands before each step, so it covers pages one to three.
    for (int page = 1; page <= 3; ++page) {
        EXPECT_TRUE(menu.built()) << page;
        rig.controller->navigateMenus();
    }
    ASSERT_EQ(rig.controller->menuIndex(), 3);
    EXPECT_FALSE(menu.built());
    // One refresh for each step, the one onto the empty page included, since the old contents have
    // to be cleared.
    EXPECT_EQ(menu.refreshCount(), before + 3);
}

TEST_F(RuntimeOverlayScreenTest, WithoutACompletedLapTheLapListAndTheNotificationsStayEmpty) {
    start();
    // Editing is off here, so no sample content can hide that a panel has nothing to show.
    ASSERT_TRUE(rig.feed(overlay::testing::Frame{.game = model::GameId::projectMotorRacing}));
    showOn(1920, 1080);
    EXPECT_FALSE(screen().content(PanelId::lapTimes).built());
    EXPECT_FALSE(screen().content(PanelId::raceNotifications).built());
    EXPECT_FALSE(screen().content(PanelId::menu).built());
    // Shows that the race is on and panels do build, so the empty ones are empty for want of data.
    EXPECT_TRUE(screen().content(PanelId::radar).built());
    EXPECT_FALSE(screen().content(PanelId::startingRaceInputs).built());
}

} // namespace
} // namespace halvex::app
