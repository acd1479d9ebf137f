// The overlay preferences page of the main window: its reference-lap choice
// and the dashboard settings sheet's share the "referenceLap" setting, each
// shown by the other the next time it opens; the settings hub's entry opens
// the page through the screen registry.

#include "app/dashboard/dashboard_settings_presenter.h"
#include "app/home/settings_menu_presenter.h"
#include "app/overlay/overlay_preferences_destination.h"
#include "app/screens/screen_registry.h"
#include "model/text_lookup.h"
#include "shell/settings_hub_entries.h"
#include "support/recording_crash_reporter.h"
#include "support/settings_in_folder.h"
#include "support/temp_folder.h"

#include <memory>

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

// Checks that two screens share one reference-lap choice through the stored settings, and that the
// settings hub's entry leads to a page the screen registry knows. The destination gives a page its
// choice object, which reads and writes the settings; the dashboard sheet is built straight on the
// same settings. These live in a temporary folder, so a test begins with the defaults. The
// destination holds a pointer to the settings, which must therefore stay declared above it. The
// hub's test needs no settings and does without this fixture.
class OverlayPreferencesTest : public ::testing::Test {
protected:
    test_support::TempFolder folder;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    model::SharedPreferences settings{test_support::settingsInFolder(folder.path(), reporter)};
    OverlayPreferencesDestination destination{&settings};
};

TEST_F(OverlayPreferencesTest, AChoiceHereShowsInTheDashboardSheetAndTheOtherWayRound) {
    {
        // Ends with this block, before the sheet is made, so the sheet can learn of the choice
        // from the settings alone.
        QObject page;
        auto* choice = qobject_cast<ReferenceLapChoice*>(destination.newReferenceLap(&page));
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(choice->referenceLap(), "bestLap");
        QSignalSpy changed(choice, &ReferenceLapChoice::referenceLapChanged);
        choice->chooseReferenceLap("lastLap");
        EXPECT_EQ(changed.count(), 1);
        EXPECT_EQ(choice->referenceLap(), "lastLap");
        // The page closes; the choice is stored already.
    }
    {
        // Made after the choice was stored: each side shows the stored value when it opens.
        DashboardSettingsPresenter sheet(settings, nullptr, model::keyAsText());
        EXPECT_EQ(sheet.referenceLap(), "lastLap");
        sheet.chooseReferenceLap("bestLap");
    }
    QObject page;
    // A second choice object, as the page gets on its next opening; it must show what the sheet
    // has stored.
    auto* choice = qobject_cast<ReferenceLapChoice*>(destination.newReferenceLap(&page));
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->referenceLap(), "bestLap");
    EXPECT_EQ(settings.referenceLap(), model::ReferenceLapType::bestLap);
}

TEST_F(OverlayPreferencesTest, AClosedScreenMakesNoPage) {
    // After the close a request gives null, with a page or without one, so a caller has to check
    // the result.
    destination.close();
    QObject page;
    EXPECT_EQ(destination.newReferenceLap(&page), nullptr);
    EXPECT_EQ(destination.newReferenceLap(nullptr), nullptr);
}

TEST(OverlayPreferencesScreen, TheSettingsHubsEntryOpensTheRegisteredModalPage) {
    SettingsMenuPresenter hub({false, {}, {}, {}, {}});
    QSignalSpy pages(&hub, &SettingsMenuPresenter::pageRequested);
    hub.activate(static_cast<int>(shell::SettingsHubEntry::overlayPreferences));
    ASSERT_EQ(pages.count(), 1);
    // The route goes from the hub's signal straight into the registry's lookup, so the two must
    // agree on the name.
    const QString route = pages.front().front().toString();
    EXPECT_EQ(route, "OverlayPreferences");

    const ScreenRegistration* screen = ScreenRegistry::program().find(route.toStdString());
    // Ends the test here when the route is unknown, as the lines below read through the pointer.
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->entry, ScreenEntry::modal);
    EXPECT_DOUBLE_EQ(screen->modalWidthFactor, 0.5);
    EXPECT_EQ(screen->page, "qrc:/halvex/qml/Halvex/Overlay/OverlayPreferencesScreen.qml");
    EXPECT_EQ(screen->openedFrom, "settings");
    // The size is checked first, because front() on an empty list is undefined.
    ASSERT_EQ(screen->openWith.size(), 1u);
    EXPECT_EQ(screen->openWith.front(), "settingsEntry_settingsMenuOverlayPreferences");
}

} // namespace
} // namespace halvex::app
