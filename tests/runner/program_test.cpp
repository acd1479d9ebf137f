// The halvex program itself, started as a user's desktop would start it, on
// Qt's offscreen platform with a 1920x1080 screen, its data, runtime and
// desktop folders in a temporary folder of the test's own.

#include "store/database.h"
#include "support/recording_crash_reporter.h"
#include "support/standin_process.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTest>
#include <QUdpSocket>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace halvex::runner {
namespace {

constexpr int kStartMs = 60000;
// What the program logs when a recording starts before its game sent.
constexpr const char* kStartedBeforeTelemetry = "takes its game and first lap from the next running play";

class ProgramTest : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder / "runtime");
        std::filesystem::permissions(folder / "runtime", std::filesystem::perms::owner_all);
        std::ofstream(folder / "screens.json")
            << R"({"screens":[{"name":"offscreen","x":0,"y":0,"width":1920,"height":1080,)"
            << R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})";
    }

    QProcessEnvironment environment(const std::filesystem::path& data) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"),
                   QStringLiteral("offscreen:configfile=") +
                       QString::fromStdString((folder / "screens.json").string()));
        env.insert(QStringLiteral("HALVEX_DATA_DIR"), QString::fromStdString(data.string()));
        for (const auto& [name, sub] :
             {std::pair{"XDG_RUNTIME_DIR", "runtime"}, std::pair{"XDG_DATA_HOME", "xdg-data"},
              std::pair{"XDG_CONFIG_HOME", "xdg-config"}, std::pair{"XDG_CACHE_HOME", "xdg-cache"}}) {
            env.insert(QString::fromLatin1(name), QString::fromStdString((folder / sub).string()));
        }
        return env;
    }

    // Starts halvex; its standard error is read into `log`.
    void start(QProcess& process, const QStringList& arguments, QProcessEnvironment env) {
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral(HALVEX_PROGRAM), arguments);
        ASSERT_TRUE(process.waitForStarted(kStartMs));
    }

    static bool waitForOutput(QProcess& process, QByteArray& log, const char* text) {
        return QTest::qWaitFor(
                   [&] {
                       log += process.readAll();
                       return log.contains(text) || process.state() == QProcess::NotRunning;
                   },
                   kStartMs) &&
               log.contains(text);
    }

    static void finishes(QProcess& process, int exitCode) {
        ASSERT_TRUE(process.waitForFinished(kStartMs)) << "still running";
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), exitCode) << process.readAll().toStdString();
    }

    void seedSettings(const std::filesystem::path& data, const nlohmann::json& values) const {
        std::filesystem::create_directories(data);
        std::ofstream(data / "SharedPreferences.json") << values.dump();
    }

    nlohmann::json savedSettings(const std::filesystem::path& data) const {
        std::ifstream in(data / "SharedPreferences.json");
        return nlohmann::json::parse(in, nullptr, false);
    }

    test_support::TempFolder folder;
};

TEST_F(ProgramTest, ASecondStartHandsItsLinkToTheRunningWindowAndEnds) {
    const auto data = folder / "data";
    QProcess first;
    QByteArray firstLog;
    start(first, {}, environment(data));
    ASSERT_TRUE(waitForOutput(first, firstLog, "main window shown")) << firstLog.toStdString();

    QProcess second;
    start(second, {QStringLiteral("hx://auth-callback?code=abc")}, environment(data));
    finishes(second, 0);
    const QByteArray secondLog = second.readAll();
    EXPECT_FALSE(secondLog.contains("main window shown")) << "no second window";

    ASSERT_TRUE(waitForOutput(first, firstLog, "a second start forwarded an \"hx\" link"))
        << firstLog.toStdString();
    first.terminate();
    finishes(first, 0);
}

TEST_F(ProgramTest, HelpAndVersionArePrintedWithoutOpeningAnything) {
    const struct {
        const char* argument;
        const char* printed;
    } cases[] = {{"--help", "Usage: halvex"}, {"-h", "Usage: halvex"}, {"--version", "halvex 0."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument);
        QProcess program;
        start(program, {QString::fromLatin1(c.argument)}, environment(folder / "data"));
        finishes(program, 0);
        const QByteArray out = program.readAll();
        EXPECT_TRUE(out.startsWith(c.printed)) << out.toStdString();
        EXPECT_FALSE(out.contains("main window shown"));
        EXPECT_FALSE(std::filesystem::exists(folder / "data")) << "nothing started";
    }
}

TEST_F(ProgramTest, WithoutADisplayItSaysWhatIsMissingAndEndsWithOne) {
    QProcessEnvironment env = environment(folder / "data");
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    QProcess program;
    start(program, {}, env);
    finishes(program, 1);
    const QByteArray out = program.readAll();
    EXPECT_TRUE(out.contains("no display")) << out.toStdString();

    // A display that is named but cannot be reached: Qt's fatal error is
    // told and ends with 1, not an abort.
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":99999"));
    QProcess unreachable;
    start(unreachable, {}, env);
    finishes(unreachable, 1);
    EXPECT_TRUE(unreachable.readAll().contains("the window cannot open"));
}

TEST_F(ProgramTest, TheOverlayEndsWithTheMainWindowThatStartedIt) {
    QProcess parent;
    parent.start(QStringLiteral("sleep"), {QStringLiteral("600")});
    ASSERT_TRUE(parent.waitForStarted(kStartMs));

    QProcess overlay;
    QByteArray log;
    start(overlay,
          {QStringLiteral("--overlay"), QStringLiteral("--parent-pid"), QString::number(parent.processId())},
          environment(folder / "data"));
    ASSERT_TRUE(waitForOutput(overlay, log, "overlay window shown")) << log.toStdString();
    parent.kill();
    ASSERT_TRUE(parent.waitForFinished(kStartMs));
    finishes(overlay, 0);
}

TEST_F(ProgramTest, AnOverlayWhoseParentIsAlreadyGoneEnds) {
    QProcess parent;
    parent.start(QStringLiteral("true"), {});
    ASSERT_TRUE(parent.waitForStarted(kStartMs));
    const qint64 pid = parent.processId();
    ASSERT_TRUE(parent.waitForFinished(kStartMs));
    QProcess overlay;
    start(overlay,
          {QStringLiteral("--overlay-editing"), QStringLiteral("--parent-pid"), QString::number(pid)},
          environment(folder / "data"));
    finishes(overlay, 0);
}

// Distinct colours in a sample of the image: a blank or single-colour
// picture has one or two.
std::size_t colours(const QImage& image) {
    std::set<QRgb> seen;
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3) {
            seen.insert(image.pixel(x, y));
        }
    }
    return seen.size();
}

bool hasWhite(const QImage& image, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() > 200 && c.blue() > 200) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(ProgramTest, TheFirstScreenIsDrawnAtTheWindowsSizeOnAScreenThatExists) {
    const auto data = folder / "data";
    // Left on a monitor that is gone now.
    seedSettings(data, {{"windowMaximized", false},
                        {"windowSize", {{"width", 1280.0}, {"height", 800.0}}},
                        {"windowPosition", {{"x", 4000.0}, {"y", 3000.0}}}});
    const auto png = folder / "first.png";
    QProcessEnvironment env = environment(data);
    env.insert(QStringLiteral("HALVEX_SCREENSHOT"), QString::fromStdString(png.string()));
    QProcess program;
    start(program, {}, env);
    finishes(program, 0);

    const QImage image(QString::fromStdString(png.string()));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(1280, 800));
    EXPECT_GT(colours(image), 20u) << "not blank";
    EXPECT_TRUE(hasWhite(image, QRect(30, 5, 60, 20))) << "the name in the title bar";
    EXPECT_TRUE(hasWhite(image, QRect(1280 - 46, 0, 46, 31))) << "the close button";

    const auto saved = savedSettings(data);
    const double x = saved["windowPosition"]["x"];
    const double y = saved["windowPosition"]["y"];
    EXPECT_GE(x, 0);
    EXPECT_LE(x + 1280, 1920);
    EXPECT_GE(y, 0);
    EXPECT_LE(y + 800, 1080);
    EXPECT_EQ(saved["windowMaximized"], false);
}

TEST_F(ProgramTest, AFirstStartOpensMaximisedOnTheScreen) {
    const auto png = folder / "first.png";
    QProcessEnvironment env = environment(folder / "data");
    env.insert(QStringLiteral("HALVEX_SCREENSHOT"), QString::fromStdString(png.string()));
    QProcess program;
    start(program, {}, env);
    finishes(program, 0);
    const QImage image(QString::fromStdString(png.string()));
    EXPECT_EQ(image.size(), QSize(1920, 1080));
    EXPECT_EQ(savedSettings(folder / "data")["windowMaximized"], true);
}

TEST_F(ProgramTest, AStartUpFailureTellsTheUserAndEndsWithAnError) {
    std::ofstream(folder / "not-a-folder") << "x";
    QProcess program;
    start(program, {}, environment(folder / "not-a-folder" / "data"));
    finishes(program, 1);
    // The lock was let go: the next start fails the same way instead of
    // handing itself to a window that never showed.
    QProcess again;
    QByteArray log;
    start(again, {}, environment(folder / "not-a-folder" / "data"));
    ASSERT_TRUE(again.waitForFinished(kStartMs));
    log = again.readAll();
    EXPECT_EQ(again.exitCode(), 1);
    EXPECT_TRUE(log.contains("cannot be created")) << log.toStdString();
}

// A port no one listens on now (UDP, or TCP for the hand-off).
quint16 freeUdpPort() {
    QUdpSocket probe;
    EXPECT_TRUE(probe.bind(QHostAddress(QHostAddress::LocalHost), 0));
    return probe.localPort();
}

quint16 freeTcpPort() {
    QTcpServer probe;
    EXPECT_TRUE(probe.listen(QHostAddress(QHostAddress::LocalHost), 0));
    return probe.serverPort();
}

bool processGone(qint64 pid) {
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// The overlay window before any datagram: nothing drawn, every pixel the
// window's clear colour (black on the offscreen platform, which has no alpha
// channel; see-through on a desktop).
void expectNothingDrawn(const std::filesystem::path& file) {
    const QImage image(QString::fromStdString(file.string()));
    ASSERT_EQ(image.size(), QSize(1920, 1080)) << file;
    const QRgb clear = image.pixel(0, 0);
    EXPECT_EQ(qAlpha(clear) == 0 || (qRed(clear) == 0 && qGreen(clear) == 0 && qBlue(clear) == 0), true);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != clear) {
                ADD_FAILURE() << "drawn at " << x << "," << y;
                return;
            }
        }
    }
}

// The normal overlay showing live data on a 1920 x 1080 screen with an empty
// layout store: the panels that always have content sit at their reference
// rectangles, and nothing is drawn between them.
void expectPanelsAtTheirDefaults(const std::filesystem::path& file) {
    const QImage image(QString::fromStdString(file.string()));
    ASSERT_EQ(image.size(), QSize(1920, 1080)) << file;
    const QRgb clear = image.pixel(5, 5);
    // 10 px inside the top-left corner of the menu, delta bar, mini
    // dashboard, telemetry graph and delta; the top of the accelerometer's
    // outer ring (its 235 px box is see-through around the circle).
    for (const QPoint inside : {QPoint(51, 770), QPoint(720, 160), QPoint(1777, 678), QPoint(710, 924),
                                QPoint(51, 650), QPoint(1654, 44)}) {
        EXPECT_NE(image.pixel(inside), clear) << "no panel at " << inside.x() << "," << inside.y();
    }
    for (const QPoint outside : {QPoint(960, 540), QPoint(400, 400), QPoint(1500, 900), QPoint(30, 750)}) {
        EXPECT_EQ(image.pixel(outside), clear) << "drawn at " << outside.x() << "," << outside.y();
    }
}

// The overlay process of the program: its datagrams and its user-id hand-off
// on free ports, and its window written to a PNG once its panels show data.
class OverlayProgramTest : public ProgramTest {
protected:
    void TearDown() override {
        for (QProcess* process : {&replay, &main, &standin}) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(kStartMs);
            }
        }
        if (overlayPid > 0 && !processGone(overlayPid)) {
            ::kill(static_cast<pid_t>(overlayPid), SIGKILL);
        }
    }

    QProcessEnvironment overlayEnvironment(const std::filesystem::path& data) const {
        QProcessEnvironment env = environment(data);
        env.insert(QStringLiteral("HALVEX_OVERLAY_ENDPOINT"),
                   QStringLiteral("127.0.0.1:%1").arg(overlayPort));
        env.insert(QStringLiteral("HALVEX_OVERLAY_HANDOFF_PORT"), QString::number(handoffPort));
        env.insert(QStringLiteral("HALVEX_OVERLAY_SCREENSHOT"), QString::fromStdString(screenshot.string()));
        env.insert(QStringLiteral("HALVEX_OVERLAY_START_SCREENSHOT"),
                   QString::fromStdString(startScreenshot.string()));
        return env;
    }

    // The overlay's line that names where it listens; its process id.
    qint64 overlayListening(QProcess& process, QByteArray& log) {
        const QString line =
            QStringLiteral("[Overlay] listening for the overlay datagrams on 127.0.0.1:%1 (pid ")
                .arg(overlayPort);
        if (!waitForOutput(process, log, line.toUtf8().constData())) {
            ADD_FAILURE() << "the overlay does not listen on its port\n" << log.toStdString();
            return 0;
        }
        const QRegularExpression pid(QRegularExpression::escape(line) + QStringLiteral("(\\d+)\\)"));
        return pid.match(QString::fromUtf8(log)).captured(1).toLongLong();
    }

    quint16 overlayPort = freeUdpPort();
    quint16 handoffPort = freeTcpPort();
    std::filesystem::path screenshot = folder / "overlay.png";
    std::filesystem::path startScreenshot = folder / "overlay-start.png";
    QProcess standin;
    QProcess main;
    QProcess replay;
    qint64 overlayPid = 0;
};

TEST_F(OverlayProgramTest, TheSignedInMainWindowsOverlayShowsTheLapItForwardsAndEndsWithIt) {
    const QString standinUrl = test_support::startStandin(standin, QStringLiteral(HALVEX_STANDIN_PROGRAM),
                                                          folder / "standin", kStartMs);
    ASSERT_FALSE(standinUrl.isEmpty());
    const auto data = folder / "data";
    const quint16 gamePort = freeUdpPort();
    seedSettings(data, {{"windowMaximized", false},
                        {"windowSize", {{"width", 1024.0}, {"height", 768.0}}},
                        {"windowPosition", {{"x", 100.0}, {"y", 100.0}}},
                        {"autoDetectGame", false},
                        {"activeConnectionGameId", "forzaMotorsport"},
                        {"connection.forzaMotorsport",
                         R"({"gameId":"forzaMotorsport","port":)" + std::to_string(gamePort) + "}"}});
    QProcessEnvironment env = overlayEnvironment(data);
    // Signed in through the stand-in's pages, as the smoke test is; the
    // window then stays open.
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.insert(QStringLiteral("HOME"), QString::fromStdString((folder / "home").string()));
    env.insert(QStringLiteral("HALVEX_STANDIN_URL"), standinUrl);
    env.insert(QStringLiteral("HALVEX_BROWSER_COMMAND"), QStringLiteral(HALVEX_SIGN_IN_BROWSER));
    env.insert(QStringLiteral("HALVEX_SMOKE_STANDIN"), QStringLiteral(HALVEX_STANDIN_PROGRAM));
    env.insert(QStringLiteral("HALVEX_SMOKE_PROGRAM"), QStringLiteral(HALVEX_PROGRAM));
    env.insert(QStringLiteral("HALVEX_SMOKE_TOUR"), QString::fromStdString((folder / "tour").string()));
    env.insert(QStringLiteral("HALVEX_SMOKE_TOUR_SIGN_IN_ONLY"), QStringLiteral("1"));

    QByteArray log;
    start(main, {}, env);
    ASSERT_TRUE(waitForOutput(main, log, "[Smoke] signed in; the window stays open")) << log.toStdString();
    overlayPid = overlayListening(main, log);
    ASSERT_GT(overlayPid, 0);
    // The window's first frame, before any datagram is sent.
    const std::string started = "screenshot " + startScreenshot.string() + " 1920x1080 written";
    ASSERT_TRUE(waitForOutput(main, log, started.c_str())) << log.toStdString();

    // A synthetic Forza Motorsport lap into the main window's game port: the
    // overlay receives the main window's datagrams.
    replay.setProcessChannelMode(QProcess::ForwardedChannels);
    replay.start(QStringLiteral(HALVEX_REPLAY_PROGRAM),
                 {QStringLiteral("--game"), QStringLiteral("forzaMotorsport"), QStringLiteral("--laps"),
                  QStringLiteral("1"), QStringLiteral("--lap-seconds"), QStringLiteral("60"),
                  QStringLiteral("--port"), QString::number(gamePort)});
    ASSERT_TRUE(replay.waitForStarted(kStartMs));
    EXPECT_TRUE(waitForOutput(main, log, "[Overlay] first datagram: game forzaMotorsport, lap"))
        << log.toStdString();
    EXPECT_TRUE(waitForOutput(main, log, "[Overlay] the panels show live data")) << log.toStdString();
    const std::string written = "screenshot " + screenshot.string() + " 1920x1080 written";
    EXPECT_TRUE(waitForOutput(main, log, written.c_str())) << log.toStdString();
    replay.kill();
    replay.waitForFinished(kStartMs);
    expectNothingDrawn(startScreenshot);
    expectPanelsAtTheirDefaults(screenshot);

    // Closing the main window ends its overlay.
    main.terminate();
    finishes(main, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return processGone(overlayPid); }, kStartMs))
        << "the overlay still runs";
}

// The delta bar's inner area starts 2 px inside its default box (710, 150;
// 500 x 40), its centre at 250 px of it, 250 px a second each side. The
// overlay eases its delta towards the game's by 0.3 a datagram, and the
// picture is taken as the first datagrams arrive, so a game delta of +0.5 s
// shows as at least 0.15 s (the first datagram) and less than 0.5 s: a red
// bar from the centre leftwards over at least 37 px and ending short of
// 125 px. The bar fades to half its opacity at its far end, so only its
// part by the centre is the timing red itself. Rows under the delta's text.
void expectDeltaBarSlowerByUpToHalfASecond(const std::filesystem::path& file) {
    const QImage image(QString::fromStdString(file.string()));
    ASSERT_EQ(image.size(), QSize(1920, 1080)) << file;
    constexpr int kRow = 182;
    const auto at = [&](int innerX) { return image.pixelColor(712 + innerX, kRow); };
    const auto reddish = [&](int innerX) {
        const QColor c = at(innerX);
        return c.red() > 120 && c.red() > 3 * c.green() && c.red() > 2 * c.blue();
    };
    for (const int x : {218, 230, 240, 246}) {
        EXPECT_TRUE(reddish(x)) << "no red bar at " << x << " of the delta bar";
    }
    // By the centre the fade is under 10 %: the red of the slower delta
    // (#F9172B) over the panel's dark inner area.
    const QColor nearCentre = at(245);
    EXPECT_NEAR(nearCentre.red(), 0xF9, 30) << "at 245 of the delta bar";
    EXPECT_NEAR(nearCentre.green(), 0x17, 10) << "at 245 of the delta bar";
    EXPECT_NEAR(nearCentre.blue(), 0x2B, 12) << "at 245 of the delta bar";
    // Nothing beyond half a second, nothing on the faster side.
    for (const int x : {20, 60, 100, 122, 256, 270, 320, 400, 480}) {
        EXPECT_FALSE(reddish(x)) << "red at " << x << " of the delta bar";
    }
}

TEST_F(OverlayProgramTest, TheMainWindowsOverlayDrawsWhatOverlaySendSendsIt) {
    const QString standinUrl = test_support::startStandin(standin, QStringLiteral(HALVEX_STANDIN_PROGRAM),
                                                          folder / "standin", kStartMs);
    ASSERT_FALSE(standinUrl.isEmpty());
    const auto data = folder / "data";
    seedSettings(data, {{"windowMaximized", false},
                        {"windowSize", {{"width", 1024.0}, {"height", 768.0}}},
                        {"windowPosition", {{"x", 100.0}, {"y", 100.0}}}});
    QProcessEnvironment env = overlayEnvironment(data);
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.insert(QStringLiteral("HOME"), QString::fromStdString((folder / "home").string()));
    env.insert(QStringLiteral("HALVEX_STANDIN_URL"), standinUrl);
    env.insert(QStringLiteral("HALVEX_BROWSER_COMMAND"), QStringLiteral(HALVEX_SIGN_IN_BROWSER));
    env.insert(QStringLiteral("HALVEX_SMOKE_STANDIN"), QStringLiteral(HALVEX_STANDIN_PROGRAM));
    env.insert(QStringLiteral("HALVEX_SMOKE_PROGRAM"), QStringLiteral(HALVEX_PROGRAM));
    env.insert(QStringLiteral("HALVEX_SMOKE_TOUR"), QString::fromStdString((folder / "tour").string()));
    env.insert(QStringLiteral("HALVEX_SMOKE_TOUR_SIGN_IN_ONLY"), QStringLiteral("1"));

    QByteArray log;
    start(main, {}, env);
    ASSERT_TRUE(waitForOutput(main, log, "[Smoke] signed in; the window stays open")) << log.toStdString();
    overlayPid = overlayListening(main, log);
    ASSERT_GT(overlayPid, 0);
    const std::string started = "screenshot " + startScreenshot.string() + " 1920x1080 written";
    ASSERT_TRUE(waitForOutput(main, log, started.c_str())) << log.toStdString();

    // An F1 25 race on lap 1 of 2, half a second slower than the reference.
    QProcess send;
    send.setProcessChannelMode(QProcess::MergedChannels);
    send.start(QStringLiteral(HALVEX_OVERLAY_SEND_PROGRAM),
               {QStringLiteral("--to"), QStringLiteral("127.0.0.1:%1").arg(overlayPort),
                QStringLiteral("--game"), QStringLiteral("f1"), QStringLiteral("--count"),
                QStringLiteral("200"), QStringLiteral("--interval"), QStringLiteral("20"),
                QStringLiteral("lap=1"), QStringLiteral("totalLaps=2"), QStringLiteral("session=15"),
                QStringLiteral("delta=0.5"), QStringLiteral("rpm=9000"), QStringLiteral("distance=1200")});
    ASSERT_TRUE(send.waitForStarted(kStartMs));
    EXPECT_TRUE(waitForOutput(main, log, "[Overlay] first datagram: game f125, lap 1")) << log.toStdString();
    const std::string written = "screenshot " + screenshot.string() + " 1920x1080 written";
    ASSERT_TRUE(waitForOutput(main, log, written.c_str())) << log.toStdString();
    send.waitForFinished(kStartMs);
    expectPanelsAtTheirDefaults(screenshot);
    expectDeltaBarSlowerByUpToHalfASecond(screenshot);

    main.terminate();
    finishes(main, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return processGone(overlayPid); }, kStartMs))
        << "the overlay still runs";
}

TEST_F(OverlayProgramTest, AnOverlayOnItsOwnShowsWhatOverlaySendSendsIt) {
    QProcess parent;
    parent.start(QStringLiteral("sleep"), {QStringLiteral("600")});
    ASSERT_TRUE(parent.waitForStarted(kStartMs));
    const auto data = folder / "data";
    QByteArray log;
    start(main,
          {QStringLiteral("--overlay"), QStringLiteral("--parent-pid"), QString::number(parent.processId())},
          overlayEnvironment(data));
    overlayPid = overlayListening(main, log);
    ASSERT_GT(overlayPid, 0);
    // The window's first frame, before any datagram is sent.
    const std::string started = "screenshot " + startScreenshot.string() + " 1920x1080 written";
    ASSERT_TRUE(waitForOutput(main, log, started.c_str())) << log.toStdString();

    QProcess send;
    send.setProcessChannelMode(QProcess::MergedChannels);
    send.start(QStringLiteral(HALVEX_OVERLAY_SEND_PROGRAM),
               {QStringLiteral("--to"), QStringLiteral("127.0.0.1:%1").arg(overlayPort),
                QStringLiteral("--game"), QStringLiteral("fm"), QStringLiteral("--count"),
                QStringLiteral("100"), QStringLiteral("--interval"), QStringLiteral("50"),
                QStringLiteral("lap=3"), QStringLiteral("rpm=6500"), QStringLiteral("distance=1200")});
    ASSERT_TRUE(send.waitForStarted(kStartMs));
    EXPECT_TRUE(waitForOutput(main, log, "[Overlay] first datagram: game forzaMotorsport, lap 3"))
        << log.toStdString();
    EXPECT_TRUE(waitForOutput(main, log, "[Overlay] the panels show live data")) << log.toStdString();
    const std::string written = "screenshot " + screenshot.string() + " 1920x1080 written";
    ASSERT_TRUE(waitForOutput(main, log, written.c_str())) << log.toStdString();
    send.kill();
    send.waitForFinished(kStartMs);
    EXPECT_TRUE(waitForOutput(main, log, "[Overlay] following the game window")) << log.toStdString();

    // The whole screen (the offscreen platform has no alpha channel, so the
    // see-through window comes out black); the overlay's panels draw into it.
    // No game window exists here, so the follower never moves the window.
    expectNothingDrawn(startScreenshot);
    expectPanelsAtTheirDefaults(screenshot);

    std::ifstream in(data / "logs" / "overlay_runtime.log");
    std::string first;
    std::string second;
    std::getline(in, first);
    std::getline(in, second);
    EXPECT_TRUE(first.ends_with(" | --- session start ---")) << first;
    EXPECT_TRUE(second.ends_with(" | mode=runtime simViewport=null platform=linux")) << second;
    std::string line;
    std::vector<std::string> layout;
    while (std::getline(in, line)) {
        EXPECT_EQ(line.find("overlay-manager bounds"), std::string::npos) << line;
        layout.push_back(line.substr(line.find(" | ") + 3));
    }
    // The layout's lines, in this order among the others (the follower's).
    const std::vector<std::string> expected{
        "viewport change real=1920.0x1080.0 mq=1920.0x1080.0 effective=1920.0x1080.0 sim=null "
        "mqDpr=1.000 viewDpr=1.000 physical=1920.0x1080.0 logicalFromPhysical=1920.0x1080.0",
        "sync-layout start viewport=1920.0x1080.0", "sync-layout skipped: viewport unchanged"};
    auto next = layout.begin();
    for (const auto& wanted : expected) {
        next = std::find(next, layout.end(), wanted);
        ASSERT_NE(next, layout.end()) << "no line \"" << wanted << "\" in order";
    }

    parent.kill();
    ASSERT_TRUE(parent.waitForFinished(kStartMs));
    finishes(main, 0);
}

// Pixels of `area` within 40 per channel of `color`.
int pixelsNear(const QImage& image, const QRect& area, QRgb color) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (std::abs(qRed(pixel) - qRed(color)) < 40 && std::abs(qGreen(pixel) - qGreen(color)) < 40 &&
                std::abs(qBlue(pixel) - qBlue(color)) < 40) {
                ++count;
            }
        }
    }
    return count;
}

// An overlay of its own, fed by overlay-send until its picture is written.
class OverlaySendPictureTest : public OverlayProgramTest {
protected:
    QImage pictureOf(const QStringList& sendArguments) {
        parent.start(QStringLiteral("sleep"), {QStringLiteral("600")});
        EXPECT_TRUE(parent.waitForStarted(kStartMs));
        QByteArray log;
        start(main,
              {QStringLiteral("--overlay"), QStringLiteral("--parent-pid"),
               QString::number(parent.processId())},
              overlayEnvironment(folder / "data"));
        overlayPid = overlayListening(main, log);
        if (overlayPid <= 0) {
            return {};
        }
        QProcess send;
        send.setProcessChannelMode(QProcess::MergedChannels);
        send.start(QStringLiteral(HALVEX_OVERLAY_SEND_PROGRAM),
                   QStringList{QStringLiteral("--to"), QStringLiteral("127.0.0.1:%1").arg(overlayPort),
                               QStringLiteral("--count"), QStringLiteral("100"), QStringLiteral("--interval"),
                               QStringLiteral("50")} +
                       sendArguments);
        EXPECT_TRUE(send.waitForStarted(kStartMs));
        const std::string written = "screenshot " + screenshot.string() + " 1920x1080 written";
        const bool done = waitForOutput(main, log, written.c_str());
        send.kill();
        send.waitForFinished(kStartMs);
        EXPECT_TRUE(done) << log.toStdString();
        QImage image(QString::fromStdString(screenshot.string()));
        parent.kill();
        parent.waitForFinished(kStartMs);
        main.kill();
        main.waitForFinished(kStartMs);
        return image;
    }

    QProcess parent;
};

TEST_F(OverlaySendPictureTest, WornTyresShowFourBrownRingsOnTheMenusTyrePage) {
    const QImage image = pictureOf({QStringLiteral("--game"), QStringLiteral("fm"), QStringLiteral("lap=3"),
                                    QStringLiteral("wear=65,65,65,65"), QStringLiteral("distance=1200")});
    ASSERT_FALSE(image.isNull());
    // The menu's default box (41, 760, 360 x 240) below its 30 px header: one
    // ring in each quarter, in the 60..70 % brown.
    const QRect body(41, 790, 360, 210);
    const QRgb brown = qRgb(0xBF, 0x54, 0x0D);
    for (const QRect quarter :
         {QRect(body.left(), body.top(), 180, 105), QRect(body.left() + 180, body.top(), 180, 105),
          QRect(body.left(), body.top() + 105, 180, 105),
          QRect(body.left() + 180, body.top() + 105, 180, 105)}) {
        EXPECT_GT(pixelsNear(image, quarter, brown), 150)
            << "no brown ring at " << quarter.x() << "," << quarter.y();
    }
}

TEST_F(OverlaySendPictureTest, ACarSixMetresAwayShowsTheRadarWithItsCone) {
    const QImage image = pictureOf({QStringLiteral("--game"), QStringLiteral("pmr"), QStringLiteral("lap=2"),
                                    QStringLiteral("radar=0,6")});
    ASSERT_FALSE(image.isNull());
    // The radar's default box (41, 440, 200 x 200): the player's orange car
    // in the middle and the cone warm (red to amber) above it.
    const QRect radar(41, 440, 200, 200);
    EXPECT_GT(pixelsNear(image, QRect(radar.center().x() - 6, radar.center().y() - 14, 12, 28),
                         qRgb(0xFF, 0x45, 0x00)),
              100);
    int warm = 0;
    for (int y = radar.top() + 20; y < radar.center().y() - 20; ++y) {
        const QRgb pixel = image.pixel(radar.center().x(), y);
        if (qRed(pixel) > qGreen(pixel) + 20 && qRed(pixel) > qBlue(pixel) + 20) {
            ++warm;
        }
    }
    EXPECT_GT(warm, 20);
}

// Two accounts in turn on one installation: the first signs in through the
// stand-in, records a lap and signs out; the second signs in, records a lap
// of its own and closes the window (the smoke tour's accounts walk).
class AccountsProgramTest : public OverlayProgramTest {
protected:
    // Waits until `text` has been printed `count` times.
    static bool waitForCount(QProcess& process, QByteArray& log, const char* text, qsizetype count,
                             int timeoutMs = kStartMs) {
        return QTest::qWaitFor(
                   [&] {
                       log += process.readAll();
                       return log.count(text) >= count || process.state() == QProcess::NotRunning;
                   },
                   timeoutMs) &&
               log.count(text) >= count;
    }

    // Synthetic Forza Motorsport laps of 5 s into the window's game port.
    void sendLaps() {
        if (replay.state() != QProcess::NotRunning) {
            replay.kill();
            replay.waitForFinished(kStartMs);
        }
        replay.setProcessChannelMode(QProcess::ForwardedChannels);
        replay.start(QStringLiteral(HALVEX_REPLAY_PROGRAM),
                     {QStringLiteral("--game"), QStringLiteral("forzaMotorsport"), QStringLiteral("--laps"),
                      QStringLiteral("6"), QStringLiteral("--lap-seconds"), QStringLiteral("5"),
                      QStringLiteral("--port"), QString::number(gamePort)});
        ASSERT_TRUE(replay.waitForStarted(kStartMs));
    }

    nlohmann::json report(const char* name) const {
        std::ifstream in(tour / (std::string(name) + ".json"));
        return nlohmann::json::parse(in, nullptr, false);
    }

    // The files this process holds open, as the kernel lists them.
    static std::set<std::filesystem::path> openFiles(qint64 pid) {
        std::set<std::filesystem::path> files;
        std::error_code error;
        const std::filesystem::path fds = "/proc/" + std::to_string(pid) + "/fd";
        for (const auto& entry : std::filesystem::directory_iterator(fds, error)) {
            std::error_code unreadable;
            const auto target = std::filesystem::read_symlink(entry.path(), unreadable);
            if (!unreadable) {
                files.insert(target);
            }
        }
        return files;
    }

    quint16 gamePort = freeUdpPort();
    std::filesystem::path tour = folder / "tour";
    std::filesystem::path email = folder / "email";
};

TEST_F(AccountsProgramTest, SigningOutEndsTheAccountsStoreAndOverlayAndTheNextAccountGetsItsOwn) {
    const QString standinUrl = test_support::startStandin(standin, QStringLiteral(HALVEX_STANDIN_PROGRAM),
                                                          folder / "standin", kStartMs);
    ASSERT_FALSE(standinUrl.isEmpty());
    const auto data = folder / "data";
    seedSettings(data, {{"windowMaximized", false},
                        {"windowSize", {{"width", 1024.0}, {"height", 768.0}}},
                        {"windowPosition", {{"x", 100.0}, {"y", 100.0}}},
                        {"autoDetectGame", false},
                        {"activeConnectionGameId", "forzaMotorsport"},
                        {"updPort", std::to_string(gamePort)},
                        {"connection.forzaMotorsport",
                         R"({"gameId":"forzaMotorsport","port":)" + std::to_string(gamePort) + "}"}});
    std::ofstream(email) << "first.racer@example.com";
    QProcessEnvironment env = environment(data);
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.insert(QStringLiteral("HOME"), QString::fromStdString((folder / "home").string()));
    env.insert(QStringLiteral("HALVEX_OVERLAY_ENDPOINT"), QStringLiteral("127.0.0.1:%1").arg(overlayPort));
    env.insert(QStringLiteral("HALVEX_OVERLAY_HANDOFF_PORT"), QString::number(handoffPort));
    env.insert(QStringLiteral("HALVEX_STANDIN_URL"), standinUrl);
    env.insert(QStringLiteral("HALVEX_BROWSER_COMMAND"), QStringLiteral(HALVEX_SIGN_IN_BROWSER));
    env.insert(QStringLiteral("HALVEX_SMOKE_STANDIN"), QStringLiteral(HALVEX_STANDIN_PROGRAM));
    env.insert(QStringLiteral("HALVEX_SMOKE_PROGRAM"), QStringLiteral(HALVEX_PROGRAM));
    env.insert(QStringLiteral("HALVEX_SMOKE_EMAIL_FILE"), QString::fromStdString(email.string()));
    env.insert(QStringLiteral("HALVEX_SMOKE_TOUR"), QString::fromStdString(tour.string()));
    env.insert(QStringLiteral("HALVEX_SMOKE_TOUR_ACCOUNTS"), QStringLiteral("1"));

    QByteArray log;
    start(main, {}, env);
    // The first account: its overlay child starts, its recording records.
    overlayPid = overlayListening(main, log);
    ASSERT_GT(overlayPid, 0);
    // The laps are sent once the recording page's record button started the
    // recording, which then waits for the game's race.
    ASSERT_TRUE(waitForOutput(main, log, kStartedBeforeTelemetry)) << log.toStdString();
    sendLaps();

    // Signed out: the tour waits on the sign-in screen for the next turn.
    ASSERT_TRUE(waitForOutput(main, log, "[Smoke] signed out; the tour goes on")) << log.toStdString();
    const auto first = report("signed-in-1");
    ASSERT_TRUE(first.is_object()) << log.toStdString();
    const std::string userA = first.value("userId", "");
    const std::filesystem::path database = first.value("databaseFile", "");
    ASSERT_FALSE(userA.empty());
    ASSERT_FALSE(database.empty());
    ASSERT_TRUE(std::filesystem::exists(database));
    EXPECT_TRUE(first.value("storeServices", false));
    ASSERT_EQ(first["sessions"].size(), 1u) << first.dump(2);
    EXPECT_EQ(first["sessions"][0]["ownerId"], userA);

    const auto out = report("signed-out");
    ASSERT_TRUE(out.is_object());
    EXPECT_TRUE(out.value("signInScreen", false));
    EXPECT_FALSE(out.value("homeShell", true));
    EXPECT_FALSE(out.value("storeFace", true)) << "the store face was not dropped";
    EXPECT_FALSE(out.value("storeServices", true));
    EXPECT_EQ(out.value("databaseFile", "?"), "");
    EXPECT_FALSE(out.value("overlayRunning", true));
    EXPECT_FALSE(out.value("profileCached", true)) << "the secure store still holds the profile";
    EXPECT_EQ(out.value("secureStoreKeys", -1), 0);
    EXPECT_EQ(out["sessions"], nlohmann::json::array());
    // No connection of the process on the database file, the lap writer's
    // included, and the first account's overlay child has ended.
    const auto open = openFiles(main.processId());
    EXPECT_FALSE(open.empty()) << "the process' files could not be listed";
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const std::filesystem::path file = database.string() + suffix;
        EXPECT_EQ(open.count(file), 0u) << file << " is still open";
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return processGone(overlayPid); }, kStartMs))
        << "the first account's overlay still runs";

    // The second account signs in through the browser, records its own lap.
    replay.kill();
    replay.waitForFinished(kStartMs);
    std::ofstream(email, std::ios::trunc) << "second.racer@example.com";
    std::ofstream(tour / "continue") << "";
    ASSERT_TRUE(waitForCount(main, log, kStartedBeforeTelemetry, 2, 2 * kStartMs)) << log.toStdString();
    sendLaps();
    finishes(main, 0);
    const auto tourReport = report("tour");
    EXPECT_TRUE(tourReport.value("completed", false)) << tourReport.value("failure", "") << "\n"
                                                      << log.toStdString();
    overlayPid = 0; // the window's close ended the second one

    const auto second = report("signed-in-2");
    ASSERT_TRUE(second.is_object()) << log.toStdString();
    const std::string userB = second.value("userId", "");
    ASSERT_FALSE(userB.empty());
    EXPECT_NE(userB, userA);
    EXPECT_TRUE(second.value("storeServices", false)) << "the store did not open again";
    EXPECT_EQ(second.value("databaseFile", ""), database.string());
    EXPECT_TRUE(second.value("profileCached", false));
    // Both sessions listed, the first account's restricted for the second.
    std::map<std::string, bool> restrictedByOwner;
    for (const auto& session : second["sessions"]) {
        restrictedByOwner[session["ownerId"].get<std::string>()] = session["restricted"].get<bool>();
    }
    EXPECT_EQ(restrictedByOwner, (std::map<std::string, bool>{{userA, true}, {userB, false}}))
        << second.dump(2);

    // In the file: the second account's lap under its owner id.
    auto reporter = std::make_shared<test_support::RecordingCrashReporter>();
    store::Database stored(database, reporter,
                           {.recordTypes = {store::RecordType::session, store::RecordType::lap},
                            .access = store::Access::readOnly});
    std::size_t lapsOfB = 0;
    for (const auto& session : stored.sessionsByDate()) {
        for (const auto& lap : stored.lapsOfSession(session.id, store::Packets::skip)) {
            EXPECT_EQ(lap.ownerId, session.ownerId);
            lapsOfB += lap.ownerId == userB ? 1 : 0;
        }
    }
    EXPECT_GT(lapsOfB, 0u) << "no lap stored under the second account's id";
}

TEST_F(ProgramTest, TerminatingTheMainWindowSavesItsState) {
    const auto data = folder / "data";
    seedSettings(data, {{"windowMaximized", false},
                        {"windowSize", {{"width", 1100.0}, {"height", 780.0}}},
                        {"windowPosition", {{"x", 40.0}, {"y", 30.0}}}});
    QProcess program;
    QByteArray log;
    start(program, {}, environment(data));
    ASSERT_TRUE(waitForOutput(program, log, "main window shown")) << log.toStdString();
    program.terminate();
    finishes(program, 0);
    const auto saved = savedSettings(data);
    EXPECT_EQ(saved["windowSize"]["width"], 1100.0);
    EXPECT_EQ(saved["windowPosition"]["x"], 40.0);
}

} // namespace
} // namespace halvex::runner
