/*
 * Checks the dashboard settings presenter over preferences kept in a temporary folder and a fake
 * store of custom layouts. A test seeds the preferences or the layouts, acts through the presenter
 * and reads the outcome back from the rows, the preferences or the fake. Which row is selected
 * depends on the stored style and the active layout together, so a change to either can move the
 * selection.
 */
#include "app/dashboard/dashboard_settings_presenter.h"
#include "dashboard/dashboard_fakes.h"
#include "support/recording_crash_reporter.h"
#include "support/settings_in_folder.h"
#include "support/temp_folder.h"

#include <QSignalSpy>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using testing::FakeDashboardLayouts;

class DashboardSettingsTest : public ::testing::Test {
protected:
    // Names and selection of the rows, e.g. "Default Dashboard*".
    static std::vector<std::string> rows(const DashboardSettingsPresenter& p) {
        std::vector<std::string> out;
        for (const auto& row : p.faces()) {
            const auto map = row.toMap();
            out.push_back(map["name"].toString().toStdString() + (map["selected"].toBool() ? "*" : ""));
        }
        return out;
    }

    // Declared first because the preferences are built from the folder and the reporter; members
    // are destroyed in reverse, so the folder outlives the preferences opened in it.
    test_support::TempFolder folder;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    model::SharedPreferences settings{test_support::settingsInFolder(folder.path(), reporter)};
    FakeDashboardLayouts layouts;
    model::TextLookup texts = [](std::string_view key, std::initializer_list<model::TextParam>) {
        return key == "newLayoutName" ? std::string("New Layout") : std::string(key);
    };
};

TEST_F(DashboardSettingsTest, BuiltInFaceAloneAndSelected) {
    DashboardSettingsPresenter p(settings, &layouts, texts);
    EXPECT_EQ(rows(p), (std::vector<std::string>{"Default Dashboard*"}));
}

TEST_F(DashboardSettingsTest, AnOldStoredStyleSelectsNoRow) {
    // This style is neither the built-in face's nor the custom one, so no row gets a star even
    // though layout a is active.
    settings.setDashboardStyle(model::DashboardStyle::spcIRacing);
    layouts.items = {{"a", "Endurance"}};
    layouts.active = "a";
    DashboardSettingsPresenter p(settings, &layouts, texts);
    EXPECT_EQ(rows(p), (std::vector<std::string>{"Default Dashboard", "Endurance"}));
}

TEST_F(DashboardSettingsTest, AddingSwitchesToCustomAndKeepsTheActiveLayout) {
    layouts.items = {{"a", "Endurance"}};
    layouts.active = "a";
    DashboardSettingsPresenter p(settings, &layouts, texts);
    QSignalSpy style(&p, &DashboardSettingsPresenter::styleChanged);
    // One layout is present, so the new one is number 2. The active id stays a, which is why the
    // star lands on Endurance and not on the new row.
    p.addLayout();
    EXPECT_EQ(style.count(), 1);
    EXPECT_EQ(settings.dashboardStyle(), model::DashboardStyle::custom);
    EXPECT_EQ(rows(p), (std::vector<std::string>{"Default Dashboard", "Endurance*", "New Layout 2"}));
}

TEST_F(DashboardSettingsTest, PlusMakesALayoutOnlyWithTheCustomLayouts) {
    EXPECT_TRUE(DashboardSettingsPresenter(settings, &layouts, texts).canAddLayout());
    DashboardSettingsPresenter without(settings, nullptr, texts);
    EXPECT_FALSE(without.canAddLayout());
    // Without a layout store the call must change nothing: the style stays modern instead of
    // turning custom with no layout behind it.
    without.addLayout();
    EXPECT_EQ(settings.dashboardStyle(), model::DashboardStyle::modern);
}

TEST_F(DashboardSettingsTest, NewNamesCountTheLayoutsPresent) {
    DashboardSettingsPresenter p(settings, &layouts, texts);
    p.addLayout();
    p.addLayout();
    EXPECT_EQ(layouts.items.back().name, "New Layout 2");
    // Deleting one of two leaves a single layout, so the next is numbered 1 + 1 = 2 and shares its
    // name with the survivor. Names are not unique; the ids tell layouts apart.
    p.deleteLayout(QString::fromStdString(layouts.items.front().id));
    p.addLayout();
    EXPECT_EQ(layouts.items.back().name, "New Layout 2");
}

TEST_F(DashboardSettingsTest, SelectingAndDeleting) {
    layouts.items = {{"a", "Endurance"}, {"b", "Sprint"}};
    DashboardSettingsPresenter p(settings, &layouts, texts);
    p.selectLayout("b");
    EXPECT_EQ(rows(p), (std::vector<std::string>{"Default Dashboard", "Endurance", "Sprint*"}));
    // The active layout goes, so the selection passes to the one that is left and the style stays
    // custom.
    p.deleteLayout("b");
    EXPECT_EQ(settings.dashboardStyle(), model::DashboardStyle::custom);
    EXPECT_EQ(rows(p), (std::vector<std::string>{"Default Dashboard", "Endurance*"}));
    p.selectBuiltIn();
    EXPECT_EQ(rows(p), (std::vector<std::string>{"Default Dashboard*", "Endurance"}));
}

TEST_F(DashboardSettingsTest, EditClosesTheSheetBeforeTheEditorOpens) {
    layouts.items = {{"a", "Endurance"}};
    DashboardSettingsPresenter p(settings, &layouts, texts);
    std::vector<std::string> order;
    // Connected without a receiver object, both lambdas run inside the emitting call, so the
    // vector holds the true order of the two signals.
    QObject::connect(&p, &DashboardSettingsPresenter::closeRequested, [&] { order.push_back("close"); });
    QObject::connect(&p, &DashboardSettingsPresenter::editorRequested,
                     [&](const QString& id) { order.push_back("edit " + id.toStdString()); });
    p.editLayout("a");
    EXPECT_EQ(order, (std::vector<std::string>{"close", "edit a"}));
    EXPECT_EQ(layouts.active, "a");
    EXPECT_EQ(settings.dashboardStyle(), model::DashboardStyle::custom);
}

TEST_F(DashboardSettingsTest, ReferenceLapIsStoredAtOnce) {
    DashboardSettingsPresenter p(settings, &layouts, texts);
    EXPECT_EQ(p.referenceLap(), "bestLap");
    p.chooseReferenceLap("lastLap");
    EXPECT_EQ(settings.referenceLap(), model::ReferenceLapType::lastLap);
    EXPECT_EQ(p.referenceLap(), "lastLap");
    DashboardSettingsPresenter reopened(settings, &layouts, texts);
    EXPECT_EQ(reopened.referenceLap(), "lastLap");
}

} // namespace
} // namespace halvex::app
