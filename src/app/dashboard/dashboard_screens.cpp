// The dashboard feature's screens: the live dashboard, opened over the whole
// shell from its card, and the recording page, the rail's "Start Recording".

#include "app/dashboard/dashboard_destination.h"
#include "app/dashboard/recording_destination.h"
#include "app/screens/screen_context.h"
#include "app/screens/screen_registry.h"

namespace halvex::app {
namespace {

// No custom layouts yet: the built-in face alone; no shift profile: the
// automatic shift points.
ScreenParts makeDashboard(const ScreenContext& context) {
    auto destination = std::make_unique<DashboardDestination>(
        DashboardDestination::Dependencies{.data = context.data,
                                           .recording = context.recording,
                                           .settings = context.preferences,
                                           .clock = context.clock,
                                           .texts = context.texts});
    auto* open = destination.get();
    return {.keep = {}, .object = std::move(destination), .close = [open] { open->close(); }};
}

// A tapped lap is prepared from the user's database (no insights screen yet).
ScreenParts makeRecording(const ScreenContext& context) {
    auto destination = std::make_unique<RecordingDestination>(
        RecordingDestination::Dependencies{.data = context.data,
                                           .recording = context.recording,
                                           .services = context.services,
                                           .reporter = context.reporter,
                                           .settings = context.preferences,
                                           .clock = context.clock});
    auto* pages = destination.get();
    return {.keep = {}, .object = std::move(destination), .close = [pages] { pages->close(); }};
}

const ScreenRegistrar registrar{{
    {.route = "dashboard",
     .titleKey = "homeMenuDashboardTitle",
     .subtitleKey = "homeMenuDashboardSubtitle",
     .entry = ScreenEntry::overShell,
     .icon = "dashboard",
     .page = "qrc:/halvex/qml/Halvex/Dashboard/DashboardScreen.qml",
     .make = makeDashboard},
    {.route = "recording",
     .titleKey = "homeMenuDesktopRecording",
     .entry = ScreenEntry::rail,
     .railOrder = 2,
     .icon = "record",
     .page = "qrc:/halvex/qml/Halvex/Dashboard/RecordingScreen.qml",
     .make = makeRecording},
}};

} // namespace
} // namespace halvex::app
