/*
 * Checks the link between the live core, the recorder and the shared preferences. Going in, it
 * gathers a frame's context from preferences and recorder and hands the frame to the core; going
 * out, it fills the overlay's values from the core's live state. Both tests build the link over
 * the fake rig and a settings folder of their own.
 */
#include "live/live_core_link.h"
#include "live_fakes.h"
#include "model/box.h"
#include "support/settings_in_folder.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace halvex::live {
namespace {

using model::GameId;

TEST(LiveCoreLink, EachFrameTakesTheSettingsAndFlagsOfItsMoment) {
    test_support::TempFolder folder;
    testing::LiveRig rig;
    model::SharedPreferences prefs{test_support::settingsInFolder(folder.path(), rig.reporter)};
    LiveCoreLink link(rig.core, rig.recorder, prefs);

    EXPECT_EQ(link.frameContext().referenceLap, model::ReferenceLapType::bestLap);
    prefs.setReferenceLap(model::ReferenceLapType::lastLap);
    rig.recorder.recording = true;
    rig.recorder.sessionGame = GameId::f125;
    // The link was built before these changes, so a context kept from construction or from the
    // first call would still say bestLap.
    const auto context = link.frameContext();
    EXPECT_EQ(context.referenceLap, model::ReferenceLapType::lastLap);
    EXPECT_TRUE(context.recordingActive);
    EXPECT_EQ(context.sessionGame, GameId::f125);

    // A full-throttle frame: its engine sample runs right after it.
    auto frame = testing::drivingFrame(GameId::projectMotorRacing);
    frame.accel = 100.0;
    frame.lapDistance = 0.4;
    link.processFrame(frame, 1, 0.4);
    EXPECT_EQ(rig.damage.samples.size(), 1u);
    // Unlike rig.run, processFrame leaves no sample pending: it runs the sample itself once the
    // frame is done.
    EXPECT_FALSE(rig.core.hasPendingEngineDamageSample());
}

TEST(LiveCoreLink, TheOverlayReadsTheCoresLiveValues) {
    test_support::TempFolder folder;
    testing::LiveRig rig;
    model::SharedPreferences prefs{test_support::settingsInFolder(folder.path(), rig.reporter)};
    LiveCoreLink link(rig.core, rig.recorder, prefs);
    auto& s = rig.state();
    s.lap.liveLapTime = 42.5;
    s.delta.liveDelta = -0.75;
    s.delta.liveSectorTimes = {30.25, 12.25, 0.0};
    rig.damage.isDamaged = true;

    const auto values = link.overlayLiveValues();
    EXPECT_EQ(values.liveLapTime, 42.5);
    EXPECT_EQ(values.liveDelta, -0.75);
    EXPECT_EQ(values.liveSectorTimes, (std::array{30.25, 12.25, 0.0}));
    EXPECT_TRUE(values.engineDamaged);
    // This test sets neither of these two. The sector stays 1 although two sector times are
    // filled, so it is not worked out from them.
    EXPECT_EQ(values.tireLifeLaps, -1);
    EXPECT_EQ(values.currentSectorNumber, 1);
}

} // namespace
} // namespace halvex::live
