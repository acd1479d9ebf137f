// The halvex program itself, started as a user's desktop would start it, on
// Qt's offscreen platform with a 1920x1080 screen, its data, runtime and
// desktop folders in a temporary folder of the test's own.

#include "support/temp_folder.h"

#include <fstream>
#include <set>
#include <string>

#include <QImage>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace halvex::runner {
namespace {

constexpr int kStartMs = 60000;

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
