// The update card's restart: it returns at once, the hook before the restart
// is waited for, and a failing or missing hook leaves its debug line and
// still leads to the installer's restart; an installer that cannot install
// is told.

#include "app/home/feed_updater.h"
#include "support/recording_crash_reporter.h"

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QNetworkAccessManager>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

struct RecordingInstaller final : platform::UpdateInstaller {
    explicit RecordingInstaller(std::vector<std::string>& log)
        : log_(log) {}
    bool canInstall() const override { return !refuses; }
    void applyAndRestart() override {
        log_.push_back("applyAndRestart");
        if (refuses) {
            throw std::runtime_error("no installer here");
        }
    }
    bool refuses = false;

private:
    std::vector<std::string>& log_;
};

class UpdaterRestart : public ::testing::Test {
protected:
    using Hook = std::function<void(std::function<void(std::exception_ptr)>)>;

    std::unique_ptr<FeedUpdater> make(Hook hook) {
        installer = std::make_shared<RecordingInstaller>(log);
        return std::make_unique<FeedUpdater>(FeedUpdater::Dependencies{
            .network = &network,
            .reporter = reporter,
            .updateHost = QUrl("https://updates.example"),
            .betaTester = false,
            .onBeforeRestart = std::move(hook),
            .installer = installer,
            .debugLine = [this](const std::string& line) { log.push_back(line); },
        });
    }

    QNetworkAccessManager network;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    std::shared_ptr<RecordingInstaller> installer;
    std::vector<std::string> log;
};

TEST_F(UpdaterRestart, ReturnsAtOnceAndRestartsOnlyOnceTheHookHasFinished) {
    std::function<void(std::exception_ptr)> pending;
    auto updater = make([&](std::function<void(std::exception_ptr)> done) {
        log.push_back("hook");
        pending = std::move(done);
    });
    updater->restartIntoUpdate();
    EXPECT_TRUE(log.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(log, std::vector<std::string>{"hook"});
    pending(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"hook", "applyAndRestart"}));
    // A second answer of the same hook restarts nothing more.
    pending(nullptr);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(UpdaterRestart, AFailingOrMissingHookLeavesItsLineAndStillRestarts) {
    struct Case {
        const char* name;
        Hook hook;
        std::string line;
    };
    const std::vector<Case> cases{
        {"throws", [](auto) { throw std::runtime_error("the overlay would not end"); },
         "[Updater] onBeforeRestart failed: the overlay would not end"},
        {"answers with an error",
         [](std::function<void(std::exception_ptr)> done) {
             done(std::make_exception_ptr(std::runtime_error("hand-off server busy")));
         },
         "[Updater] onBeforeRestart failed: hand-off server busy"},
        {"missing", Hook{}, "[Updater] onBeforeRestart failed: no onBeforeRestart hook"},
    };
    for (const Case& c : cases) {
        log.clear();
        auto updater = make(c.hook);
        updater->restartIntoUpdate();
        QCoreApplication::processEvents();
        ASSERT_EQ(log.size(), 2u) << c.name;
        EXPECT_NE(log[0].find(c.line), std::string::npos) << c.name << ": " << log[0];
        EXPECT_EQ(log[1], "applyAndRestart") << c.name;
    }
}

TEST_F(UpdaterRestart, AnInstallerThatCannotInstallIsTold) {
    auto updater = make([](std::function<void(std::exception_ptr)> done) { done(nullptr); });
    installer->refuses = true;
    updater->restartIntoUpdate();
    QCoreApplication::processEvents();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "applyAndRestart");
    EXPECT_EQ(log[1], "[Updater] the update was not installed: no installer here");
    ASSERT_EQ(reporter->messages().size(), 1u);
    EXPECT_FALSE(platform::systemUpdateInstaller()->canInstall());
}

TEST_F(UpdaterRestart, AnUpdaterGoneBeforeItsTurnRestartsNothing) {
    bool ran = false;
    auto updater = make([&](auto) { ran = true; });
    updater->restartIntoUpdate();
    updater.reset();
    QCoreApplication::processEvents();
    EXPECT_FALSE(ran);
    EXPECT_TRUE(log.empty());
}

} // namespace
} // namespace halvex::app
