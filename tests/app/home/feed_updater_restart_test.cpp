// The update card's restart: it returns at once, the hook before the restart
// is waited for, and a failing or missing hook leaves its debug line and
// still leads to the installer's restart with the checked archive; an
// installer that cannot install, or a restart with nothing checked, is told.

#include "updater_standin.h"

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using UpdaterRestart = testing::UpdaterOverStandin;

TEST_F(UpdaterRestart, ReturnsAtOnceAndRestartsOnlyOnceTheHookHasFinished) {
    // Holding the hook's callback here lets the test decide when the hook ends.
    std::function<void(std::exception_ptr)> pending;
    auto updater = make([&](std::function<void(std::exception_ptr)> done) {
        log.push_back("hook");
        pending = std::move(done);
    });
    downloadVerified(*updater);
    updater->restartApp();
    // The hook isn't called inside restartApp(); it gets its turn from the event loop, so the
    // caller returns first.
    EXPECT_TRUE(log.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(log, std::vector<std::string>{"hook"});
    // The installer's restart follows inside this very call, with no further turn of the event
    // loop.
    pending(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"hook", "applyAndRestart"}));
    // A second answer of the same hook restarts nothing more.
    pending(nullptr);
    EXPECT_EQ(log.size(), 2u);
    ASSERT_EQ(installer->handed.size(), 1u);
    EXPECT_EQ(installer->handed[0], downloads() / kArchiveName);
}

TEST_F(UpdaterRestart, AFailingOrMissingHookLeavesItsLineAndStillRestarts) {
    // A hook can fail by throwing, by answering with an exception, or by being absent. All three
    // have to end in the same kind of line and in the restart.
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
        SCOPED_TRACE(c.name);
        log.clear();
        downloaded = 0;
        auto updater = make(c.hook);
        downloadVerified(*updater);
        updater->restartApp();
        QCoreApplication::processEvents();
        ASSERT_EQ(log.size(), 2u);
        // A search rather than an equality, since the logged line may carry more text around the
        // expected part.
        EXPECT_NE(log[0].find(c.line), std::string::npos) << log[0];
        EXPECT_EQ(log[1], "applyAndRestart");
    }
}

TEST_F(UpdaterRestart, AnInstallerThatCannotInstallIsTold) {
    auto updater = make([](std::function<void(std::exception_ptr)> done) { done(nullptr); });
    downloadVerified(*updater);
    // Set after the download, so the archive is checked and ready and the installer is the one
    // step that fails.
    installer->refuses = true;
    updater->restartApp();
    QCoreApplication::processEvents();
    ASSERT_EQ(log.size(), 2u);
    // The attempt is logged first and its failure second. The failure then reaches the reporter
    // once and the user once.
    EXPECT_EQ(log[0], "applyAndRestart");
    EXPECT_EQ(log[1], "[Updater] the update was not installed: no installer here");
    ASSERT_EQ(reporter->messages().size(), 1u);
    EXPECT_EQ(told, std::vector<std::string>{"The update was not installed: no installer here."});
    EXPECT_FALSE(platform::systemUpdateInstaller()->canInstall());
}

TEST_F(UpdaterRestart, NothingIsHandedToTheInstallerWithoutACheckedArchive) {
    // The hook succeeds, so the missing archive is what stops this restart.
    auto updater = make([](std::function<void(std::exception_ptr)> done) { done(nullptr); });
    updater->restartApp();
    QCoreApplication::processEvents();
    EXPECT_TRUE(installer->handed.empty());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], "The update was not installed: no checked update is downloaded.");
}

TEST_F(UpdaterRestart, AnUpdaterGoneBeforeItsTurnRestartsNothing) {
    // Declared before the updater because the hook refers to it and has to be able to do so for as
    // long as the updater lives.
    bool ran = false;
    auto updater = make([&](auto) { ran = true; });
    updater->restartApp();
    // The restart is still queued when its updater is destroyed. Processing the events must
    // neither run the hook nor reach the installer.
    updater.reset();
    QCoreApplication::processEvents();
    EXPECT_FALSE(ran);
    EXPECT_TRUE(log.empty());
}

} // namespace
} // namespace halvex::app
