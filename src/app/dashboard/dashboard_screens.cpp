// The dashboard feature's screens: the live dashboard, opened over the whole
// shell from its card, and the recording page, the rail's "Start Recording",
// whose tapped laps open their insights.

#include "app/analysis/lap_insights_opener.h"
#include "app/controllers/shift_profile_holder.h"
#include "app/dashboard/dashboard_destination.h"
#include "app/dashboard/recording_destination.h"
#include "app/screens/screen_context.h"
#include "app/screens/screen_registry.h"

namespace halvex::app {
namespace {

// No custom layouts yet: the built-in face alone. The shift lights take the
// selected profile when it applies to the car, else the automatic points.
ScreenParts makeDashboard(const ScreenContext& context) {
    LiveDashboardSource::ShiftProfileLookup profiles;
    if (ShiftProfileHolder* holder = context.shiftProfiles) {
        profiles = [holder](std::int64_t carOrdinal, model::GameId game) {
            return holder->profileFor(carOrdinal, game);
        };
    }
    auto destination = std::make_unique<DashboardDestination>(
        DashboardDestination::Dependencies{.data = context.data,
                                           .recording = context.recording,
                                           .settings = context.preferences,
                                           .clock = context.clock,
                                           .texts = context.texts,
                                           .shiftProfiles = std::move(profiles)});
    auto* open = destination.get();
    return {.keep = {}, .object = std::move(destination), .close = [open] { open->close(); }};
}

// A tapped lap is prepared from the user's database and opens over the
// shell on the lap insights screen (route "NewLapInsights").
ScreenParts makeRecording(const ScreenContext& context) {
    auto openInsights = [screenOf = context.screenOf](const library::LapInsightsPayload& payload,
                                                      bool recording) {
        QObject* screen = screenOf ? screenOf("NewLapInsights") : nullptr;
        if (auto* insights = dynamic_cast<LapInsightsOpener*>(screen)) {
            insights->openRecordedLap(payload, recording);
        }
    };
    auto destination = std::make_unique<RecordingDestination>(
        RecordingDestination::Dependencies{.data = context.data,
                                           .recording = context.recording,
                                           .services = context.services,
                                           .reporter = context.reporter,
                                           .settings = context.preferences,
                                           .clock = context.clock,
                                           .insights = std::move(openInsights)});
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
