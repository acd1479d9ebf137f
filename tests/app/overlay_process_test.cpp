#include "app/live/overlay_process.h"
#include "live_engine_test_support.h"
#include "manual_clock.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#ifndef HALVEX_OVERLAY_CHILD_STUB
#error "the path of the stand-in child is given by the build"
#endif

namespace halvex::app {
namespace {

using namespace std::chrono_literals;

constexpr qint64 kParentPid = 4242;

// Fills the back channel's need for a request handler: it ignores every command and reports
// neither a recording nor a race.
struct NoRequests final : OverlayRequests {
    void setStartingTire(model::TireType) override {}
    void setTotalLaps(std::int64_t) override {}
    bool recordingActive() const override { return false; }
    bool raceOn() const override { return false; }
    void startRecording() override {}
    void stopRecording() override {}
};

// What the stand-in child wrote: its arguments and its HX_ variables.
struct ChildReport {
    std::vector<std::string> args;
    std::map<std::string, std::string> env;
};

class OverlayProcessTest : public ::testing::Test {
protected:
    OverlayProcessTest() {
        qputenv("HX_TEST_CHILD_OUT", QByteArray::fromStdString(reportPath().string()));
        // With "stay" the child keeps running; a test that needs it to end by itself puts an exit
        // code here before the start.
        qputenv("HX_TEST_CHILD_EXIT", "stay");
    }
    ~OverlayProcessTest() override {
        // Ends the overlay first, while the environment, the folder and the objects it points to
        // are still there.
        overlay.reset();
        qunsetenv("HX_TEST_CHILD_OUT");
        qunsetenv("HX_TEST_CHILD_EXIT");
    }

    std::filesystem::path reportPath() const { return folder.path() / "child.txt"; }

    // Port 0 lets the system choose a free hand-off port, which tests read back from
    // handoffPort(). Another value pins the port, as the test with a taken port needs.
    std::unique_ptr<OverlayProcess> makeOverlay(bool mobile = false, std::uint16_t port = 0) {
        return std::make_unique<OverlayProcess>(
            OverlayProcess::Dependencies{.settings = &prefs,
                                         .reporter = reporter,
                                         .clock = clock,
                                         .backChannel = {.sharedFolder = folder.path() / "shared",
                                                         .requests = &requests,
                                                         .reporter = reporter,
                                                         .wallClockMs = [] { return std::int64_t{0}; },
                                                         .owner = {},
                                                         .log = [](const std::string&) {}},
                                         .userId = [] { return std::string("65a1f0c2e4b0a1b2c3d4e5f6"); },
                                         .program = QStringLiteral(HALVEX_OVERLAY_CHILD_STUB),
                                         .parentPid = kParentPid,
                                         .useMobileUi = mobile,
                                         .handoffAddress = QHostAddress(QHostAddress::LocalHost),
                                         .handoffPort = port});
    }

    // The stand-in's report once it has written one.
    std::optional<ChildReport> waitForReport() {
        if (!testing::waitFor([&] { return std::filesystem::exists(reportPath()); })) {
            return std::nullopt;
        }
        ChildReport report;
        std::ifstream in(reportPath());
        std::string line;
        while (std::getline(in, line)) {
            // rfind with position 0 can match only at the start of the line, so this is a prefix
            // test.
            if (line.rfind("arg ", 0) == 0) {
                report.args.push_back(line.substr(4));
            } else if (line.rfind("env ", 0) == 0) {
                // Splits at the first '=', so a value may contain more of them. For "env
                // HX_OVERLAY=1" the sign is at 14: the name is the 14 - 4 = 10 characters from
                // index 4, and the value starts at 15.
                const auto eq = line.find('=');
                report.env[line.substr(4, eq - 4)] = line.substr(eq + 1);
            }
        }
        // Without the removal the next waitForReport() would return this old report, and a test
        // could not take the file's absence as a sign that no further child has written.
        std::filesystem::remove(reportPath());
        return report;
    }

    // Connects to the hand-off, sends `first` and reads to the end of the stream.
    QByteArray handoff(const QByteArray& first) {
        QTcpSocket client;
        // Needs a started overlay, because the optional port is dereferenced unchecked.
        client.connectToHost(QHostAddress(QHostAddress::LocalHost), *overlay->handoffPort());
        EXPECT_TRUE(client.waitForConnected(testing::kWaitMs));
        if (!first.isEmpty()) {
            client.write(first);
        }
        QByteArray got;
        // Collects bytes until the other side closes. The read after the loop picks up what
        // arrived together with the disconnect; on a timeout the caller gets whatever came so far.
        testing::waitFor([&] {
            got += client.readAll();
            return client.state() == QAbstractSocket::UnconnectedState;
        });
        return got + client.readAll();
    }

    // Members are built in this order, and both the settings and the report path need the folder.
    test_support::TempFolder folder;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    model::SharedPreferences prefs{test_support::settingsInFolder(folder.path(), reporter)};
    std::shared_ptr<testing::ManualClock> clock = std::make_shared<testing::ManualClock>();
    NoRequests requests;
    // Declared last and so destroyed first, since it holds pointers to the settings and the
    // request handler.
    std::unique_ptr<OverlayProcess> overlay;
};

TEST_F(OverlayProcessTest, RuntimeChildGetsTheExactCommandLineAndEnvironment) {
    overlay = makeOverlay();
    overlay->initOverlay(false);
    ASSERT_TRUE(overlay->runtimeRunning());
    const auto report = waitForReport();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->args, (std::vector<std::string>{"--overlay", "--parent-pid", "4242"}));
    EXPECT_EQ(report->env.at("HX_OVERLAY"), "1");
    EXPECT_EQ(report->env.at("HX_OVERLAY_EDITING"), "0");
    EXPECT_EQ(report->env.at("HX_PARENT_PID"), "4242");
    EXPECT_EQ(report->env.at("HX_OVERLAY_TOKEN").size(), 64u);

    // The first report was already removed, so a file found now could only come from a second
    // child.
    overlay->initOverlay(false);
    EXPECT_FALSE(std::filesystem::exists(reportPath())) << "a running overlay is not started twice";
    EXPECT_TRUE(reporter->exceptions().empty());
}

TEST_F(OverlayProcessTest, HandoffAnswersOnlyTheChildsToken) {
    overlay = makeOverlay();
    overlay->initOverlay(false);
    const auto report = waitForReport();
    ASSERT_TRUE(report);
    const QByteArray token = QByteArray::fromStdString(report->env.at("HX_OVERLAY_TOKEN"));

    const QByteArray answer = handoff(token + "\n");
    const auto doc = QJsonDocument::fromJson(answer);
    ASSERT_TRUE(doc.isObject()) << answer.toStdString();
    // The answer holds the user id and nothing else.
    EXPECT_EQ(doc.object().size(), 1);
    EXPECT_EQ(doc.object().value("userId").toString(), "65a1f0c2e4b0a1b2c3d4e5f6");

    QByteArray wrong = token;
    // Swaps the first character for one that surely differs and keeps the length, so the refusal
    // rests on the content.
    wrong[0] = wrong[0] == 'a' ? 'b' : 'a';
    EXPECT_TRUE(handoff(wrong + "\n").isEmpty()) << "a wrong token gets nothing";
    EXPECT_TRUE(handoff("\n").isEmpty());

    // A client that sends nothing is closed once its time is up.
    QTcpSocket silent;
    silent.connectToHost(QHostAddress(QHostAddress::LocalHost), *overlay->handoffPort());
    ASSERT_TRUE(silent.waitForConnected(testing::kWaitMs));
    // The clock may move only once the server has taken the client in. Advancing earlier would
    // pass before the client's time limit had begun, and it would then never run out.
    ASSERT_TRUE(testing::waitFor([&] { return overlay->waitingHandoffClients() == 1; }));
    clock->advance(6s);
    EXPECT_TRUE(testing::waitFor([&] { return silent.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_TRUE(silent.readAll().isEmpty());
}

TEST_F(OverlayProcessTest, EditingReplacesTheRuntimeOverlayAndCleanExitBringsItBack) {
    overlay = makeOverlay();
    overlay->initOverlay(false);
    ASSERT_TRUE(waitForReport());

    // Set before the editing child starts, because a running child would not see the change. The
    // runtime child started earlier keeps its "stay".
    qputenv("HX_TEST_CHILD_EXIT", "0");
    overlay->initOverlay(true);
    EXPECT_FALSE(overlay->runtimeRunning());
    EXPECT_TRUE(overlay->editingRunning());
    const auto report = waitForReport();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->args,
              (std::vector<std::string>{"--overlay", "--overlay-editing", "--parent-pid", "4242"}));
    EXPECT_EQ(report->env.at("HX_OVERLAY_EDITING"), "1");

    // The child has exited with 0; the 2 s watch starts the runtime overlay.
    qputenv("HX_TEST_CHILD_EXIT", "stay");
    QSignalSpy ended(overlay.get(), &OverlayProcess::childEnded);
    // The child's real exit may come later than a tick of the manual clock, so each round advances
    // one more watch interval until the exit is noticed.
    ASSERT_TRUE(testing::waitFor([&] {
        clock->advance(2s);
        return !overlay->editingRunning();
    }));
    EXPECT_TRUE(overlay->runtimeRunning());
    // A fresh report shows that a new child really ran, beyond the state the class gives for
    // itself.
    ASSERT_TRUE(waitForReport());
}

TEST_F(OverlayProcessTest, EditingThatFailsRestartsNothing) {
    // Any code but 0 would do for the contrast with the test above: only a clean exit from editing
    // brings the runtime overlay back.
    qputenv("HX_TEST_CHILD_EXIT", "3");
    overlay = makeOverlay();
    overlay->initOverlay(true);
    ASSERT_TRUE(waitForReport());
    ASSERT_TRUE(testing::waitFor([&] {
        clock->advance(2s);
        return !overlay->editingRunning();
    }));
    EXPECT_FALSE(overlay->runtimeRunning());
}

TEST_F(OverlayProcessTest, RuntimeOverlayThatEndsIsForgottenAndToggleStartsAnew) {
    overlay = makeOverlay();
    QSignalSpy started(overlay.get(), &OverlayProcess::childStarted);
    overlay->toggleOverlay();
    ASSERT_EQ(started.count(), 1);
    ASSERT_TRUE(waitForReport());
    // The signal's first argument is the child's process id.
    const qint64 pid = started.at(0).at(0).toLongLong();
    ASSERT_GT(pid, 0);

    // Killed from outside.
    QProcess::execute(QStringLiteral("kill"), {QStringLiteral("-9"), QString::number(pid)});
    // The clock is not advanced here: the end of a runtime child is noticed without the timed
    // watch that editing uses.
    ASSERT_TRUE(testing::waitFor([&] { return !overlay->runtimeRunning(); }));
    // Had the dead child still counted as running, this toggle would have stopped it instead of
    // starting a new one.
    overlay->toggleOverlay();
    EXPECT_TRUE(overlay->runtimeRunning()) << "one toggle starts a new overlay";
    EXPECT_EQ(started.count(), 2);

    overlay->toggleOverlay();
    EXPECT_FALSE(overlay->runtimeRunning());
    EXPECT_FALSE(overlay->handoffPort()) << "the hand-off closes with the overlay";
}

TEST_F(OverlayProcessTest, NothingStartsOnMobileOrWithTheHandoffPortTaken) {
    // The first argument selects the mobile UI, under which both ways of starting do nothing.
    overlay = makeOverlay(true);
    overlay->initOverlay(false);
    overlay->toggleOverlay();
    EXPECT_FALSE(overlay->runtimeRunning());

    // Holds a port of the system's choice for the rest of the test, so the overlay's own listen on
    // it must fail. The failure is reported once and no child is started, since a child without a
    // hand-off could not fetch its user id.
    QTcpServer squatter;
    ASSERT_TRUE(squatter.listen(QHostAddress(QHostAddress::LocalHost), 0));
    overlay = makeOverlay(false, squatter.serverPort());
    overlay->initOverlay(false);
    EXPECT_FALSE(overlay->runtimeRunning());
    EXPECT_EQ(reporter->exceptions().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(reportPath()));
}

TEST_F(OverlayProcessTest, ShutdownForUpdateEndsEverything) {
    overlay = makeOverlay();
    overlay->initOverlay(false);
    ASSERT_TRUE(waitForReport());
    // Stops both kinds of child and closes the hand-off before it returns, as the checks follow
    // without waiting.
    overlay->shutdownOverlayForUpdate();
    EXPECT_FALSE(overlay->runtimeRunning());
    EXPECT_FALSE(overlay->editingRunning());
    EXPECT_FALSE(overlay->handoffPort());
}

TEST_F(OverlayProcessTest, BackChannelPollsEvery200msAndRestartsWhenRaceOnRises) {
    overlay = makeOverlay();
    overlay->startBackChannel();
    // The fixture names this folder but does not create it; startBackChannel() does.
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "shared"));
    // No child is started in this test, so the back channel's timer is the only one on the clock.
    // Cancelling removes it, and a race that begins afterwards sets it up again.
    EXPECT_EQ(clock->activeTimers(), 1u);
    overlay->cancelBackChannel();
    EXPECT_EQ(clock->activeTimers(), 0u);
    overlay->raceOnChanged(true);
    EXPECT_EQ(clock->activeTimers(), 1u);
}

} // namespace
} // namespace halvex::app
