// The Le Mans Ultimate plug-in's watch on the manual clock: the game's
// installation is searched for once and then only the plug-in's file is
// tested each second; checks do not overlap; a failing search is reported
// once.

#include "app/settings/lmu_plugin_watch.h"
#include "manual_clock.h"
#include "settings/settings_fakes.h"
#include "support/recording_crash_reporter.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;
using testing::FakeLmuPluginSetup;

class LmuPluginWatchTest : public ::testing::Test {
protected:
    FakeLmuPluginSetup plugin;
    std::shared_ptr<testing::ManualClock> clock = std::make_shared<testing::ManualClock>();
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    std::vector<bool> changes;
    LmuPluginWatch watch{
        {.setup = &plugin, .clock = clock, .reporter = reporter, .changed = [this](bool installed) {
             changes.push_back(installed);
         }}};
};

TEST_F(LmuPluginWatchTest, SearchesForTheGameOnceAndThenOnlyTestsThePluginsFile) {
    watch.start();
    clock->advance(5s);
    EXPECT_EQ(plugin.searches, 1);
    EXPECT_EQ(plugin.fileTests, 6); // at once, then every second
    EXPECT_EQ(changes, std::vector<bool>{false});
    plugin.fileThere = true;
    clock->advance(1s);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    EXPECT_TRUE(watch.installed());

    // Stopped and started again (another game chosen and back): still no
    // second search.
    watch.stop();
    clock->advance(3s);
    EXPECT_EQ(plugin.fileTests, 7);
    watch.start();
    EXPECT_EQ(plugin.searches, 1);
    EXPECT_EQ(plugin.fileTests, 8);
}

TEST_F(LmuPluginWatchTest, ChecksDoNotOverlapWhileASearchRuns) {
    plugin.holdSearches = true;
    watch.start();
    clock->advance(3s);
    EXPECT_EQ(plugin.searches, 1);
    EXPECT_TRUE(watch.installed()) << "nothing known yet";
    bool ended = false;
    watch.checkNow([&] { ended = true; });
    EXPECT_TRUE(ended) << "a check asked for meanwhile ends at once";
    plugin.answerSearch();
    EXPECT_FALSE(watch.installed());
}

TEST_F(LmuPluginWatchTest, AGameThatIsNotFoundHasNoPluginAndNothingCheckedWarnsOfNothing) {
    plugin.installation = {LmuInstallation::Search::notFound, {}};
    watch.start();
    EXPECT_FALSE(watch.installed());
    EXPECT_EQ(plugin.fileTests, 0);

    FakeLmuPluginSetup notChecked;
    notChecked.installation = {};
    LmuPluginWatch quiet({.setup = &notChecked, .clock = clock, .reporter = reporter});
    quiet.start();
    clock->advance(3s);
    EXPECT_TRUE(quiet.installed());
}

TEST_F(LmuPluginWatchTest, AFailingSearchIsReportedOnceAndTriedAgain) {
    plugin.searchError = std::make_exception_ptr(std::runtime_error("the Steam library cannot be read"));
    watch.start();
    clock->advance(3s);
    EXPECT_EQ(plugin.searches, 4);
    EXPECT_EQ(reporter->exceptions().size(), 1U);
    EXPECT_TRUE(watch.installed());
}

TEST_F(LmuPluginWatchTest, AnAnswerAfterTheStopChangesNothingButEndsTheWait) {
    plugin.holdSearches = true;
    bool ended = false;
    watch.checkNow([&] { ended = true; }); // an installation's check
    watch.stop();                          // another game was chosen meanwhile
    plugin.answerSearch();
    EXPECT_TRUE(ended);
    EXPECT_TRUE(watch.installed());
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(watch.running());
}

} // namespace
} // namespace halvex::app
