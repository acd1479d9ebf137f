// The exit of an editing overlay, in a process of its own: the last layout
// change is on disk when the process has ended with exit code 0, so the
// normal overlay the main window starts next finds it.

#include "model/file_io.h"
#include "support/temp_folder.h"

#include <memory>

#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace halvex::app {
namespace {

using nlohmann::json;

constexpr int kWaitMs = 60000;

bool waitForLine(QProcess& child, QByteArray& out, const char* line) {
    return QTest::qWaitFor(
               [&] {
                   out += child.readAllStandardOutput();
                   return out.contains(line) || child.state() == QProcess::NotRunning;
               },
               kWaitMs) &&
           out.contains(line);
}

TEST(OverlayExit, AnEditingOverlayExitsWithZeroOnceItsLayoutChangeIsOnDisk) {
    test_support::TempFolder data;
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.setReadChannel(QProcess::StandardOutput);
    child.start(QStringLiteral(HALVEX_OVERLAY_EXIT_CHILD), {QString::fromStdString(data.path().string())});
    QByteArray out;
    ASSERT_TRUE(waitForLine(child, out, "ready"))
        << out.toStdString() << child.readAllStandardError().toStdString();

    // The boxes' disk writes wait behind these locks until the child has
    // asked to exit: only an exit that waits for them finds its keys on disk.
    auto layoutLock = std::make_unique<model::FileLock>(data.path() / "OverlayPreferences.lock");
    auto settingsLock = std::make_unique<model::FileLock>(data.path() / "SharedPreferences.lock");
    child.write("go\n");
    ASSERT_TRUE(waitForLine(child, out, "exiting")) << out.toStdString();
    layoutLock.reset();
    settingsLock.reset();

    ASSERT_TRUE(QTest::qWaitFor([&] { return child.state() == QProcess::NotRunning; }, kWaitMs));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
    auto layout = json::parse(model::readWholeFile(data.path() / "OverlayPreferences.json").value_or("{}"),
                              nullptr, false);
    EXPECT_EQ(layout["menuWidgetPosition_x"], 321.5);
    auto settings = json::parse(model::readWholeFile(data.path() / "SharedPreferences.json").value_or("{}"),
                                nullptr, false);
    EXPECT_EQ(settings["overlayMenuWidget"], false);
}

} // namespace
} // namespace halvex::app
