// An editing overlay for the exit test: the overlay's composition over the
// data folder given as the argument; it says "ready", waits for a line on
// its input, changes the layout and a panel switch, says "exiting" and takes
// the editing panel's exit. The process then ends without running a
// destructor, so what is on disk is what the exit saved.

#include "app/overlay/overlay_composition.h"
#include "model/box.h"
#include "model/crash_reporter.h"
#include "model/shared_preferences.h"
#include "shell/overlay_process_log.h"
#include "shell/shared_folder.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include <QGuiApplication>
#include <QTimer>

int main(int argc, char** argv) {
    using namespace halvex;
    if (argc != 2) {
        std::fprintf(stderr, "usage: overlay_exit_child DATA_FOLDER\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const std::filesystem::path data(argv[1]);
    auto reporter = std::make_shared<model::NullCrashReporter>();
    auto layout = model::Box::open(data, "OverlayPreferences", reporter);
    auto shared = model::Box::open(data, std::string(model::SharedPreferences::kBoxName), reporter);
    model::SharedPreferences settings(
        {.dataFolder = data, .box = shared, .crashReporter = reporter, .deviceLocales = {}});
    shell::OverlayLog log(data, true);
    auto* overlay = new app::OverlayComposition({
        .settings = &settings,
        .reporter = reporter,
        .clock = app::systemLiveClock(),
        .layoutStore = layout,
        .settingsBox = shared,
        .log = &log,
        .editing = true,
        .simulatedViewport = std::nullopt,
        .platformName = "linux",
        .displayRefreshRateHz = {},
        .endpoint = {QHostAddress(QHostAddress::LocalHost), 0},
        .handoffPort = 0,
        .handoffToken = {},
        .sharedFolder = [data] { return shell::SharedFolder::open(data / "shared"); },
        .wallClockMs =
            [] {
                return std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                    .count();
            },
        .exitProcess = {},
        .makeInputBindingManager = {},
        .makeShiftProfileObserver = {},
        .makeSound = {},
        .stopFollowing = {},
    });
    QTimer::singleShot(0, [&] {
        std::printf("ready\n");
        std::fflush(stdout);
        std::string go;
        std::getline(std::cin, go);
        layout->put("menuWidgetPosition_x", 321.5);
        settings.setOverlayMenuWidget(false);
        std::printf("exiting\n");
        std::fflush(stdout);
        overlay->controller().exitOverlay();
    });
    std::_Exit(QCoreApplication::exec());
}
