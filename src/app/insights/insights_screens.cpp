// The insights feature's screens: the lap insights page, opened over the
// whole shell with a lap another screen hands it (the recording page's
// tapped row, a session's lap list), with its actions menu.

#include "app/analysis/analysis_runner.h"
#include "app/analysis/community_lap_port.h"
#include "app/analysis/lap_picker_opener.h"
#include "app/controllers/recording_face.h"
#include "app/insights/lap_insights_destination.h"
#include "app/insights/store_lap_records.h"
#include "app/screens/screen_context.h"
#include "app/screens/screen_registry.h"
#include "library/session_store_services.h"
#include "model/required.h"

namespace halvex::app {
namespace {

// The screens the menu reaches, found by their routes when asked: the
// community sharing (none is registered yet: its items stay hidden), the lap
// picker and the sessions' screen (the type picker, the sessions list).
constexpr const char* kCommunityRoute = "CommunityLapsPage";
constexpr const char* kLapPickerRoute = "lapsToCompare";
constexpr const char* kSessionsRoute = "sessions";

ScreenParts makeLapInsights(const ScreenContext& context) {
    RecordingFace* face = context.recording;
    auto destination = std::make_unique<LapInsightsDestination>(LapInsightsDestination::Dependencies{
        .runner = &model::required(context.analysis, "the lap insights screen", "the analysis runner"),
        .settings = context.preferences,
        .clock = context.clock,
        .reporter = context.reporter,
        .tracks = context.tracks,
        .store = std::make_shared<StoreLapRecords>(context.services),
        .recordingActive = [face] { return face != nullptr && face->recordingActive(); },
        .texts = context.texts,
        .restrictedImport =
            [services = context.services](const model::FMSession& session) {
                auto* open = services ? services() : nullptr;
                return open != nullptr && open->edits().isRestrictedImportedSession(session);
            },
        // The dyno and the F1 setup screens, once registered, take the lap
        // through their own screen objects and slide in over the page; until
        // then their buttons hide.
        .lapScreens = registeredLapScreens(ScreenRegistry::program(), context.screenOf),
        .menu = {.services = context.services,
                 .texts = context.texts,
                 .reporter = context.reporter,
                 .snackbars = context.snackbars,
                 .transfers = context.transfers,
                 .community = [screenOf = context.screenOf]() -> CommunityLapPort* {
                     return screenOf ? dynamic_cast<CommunityLapPort*>(screenOf(kCommunityRoute)) : nullptr;
                 },
                 .lapPicker = [screenOf = context.screenOf]() -> LapPickerOpener* {
                     return screenOf ? dynamic_cast<LapPickerOpener*>(screenOf(kLapPickerRoute)) : nullptr;
                 }},
        .sessionsScreen = [screenOf = context.screenOf]() -> QObject* {
            return screenOf ? screenOf(kSessionsRoute) : nullptr;
        },
    });
    auto* open = destination.get();
    return {.keep = {}, .object = std::move(destination), .close = [open] { open->shutdown(); }};
}

const ScreenRegistrar registrar{{
    {.route = "NewLapInsights",
     .titleKey = "lapInsightsTitle",
     .entry = ScreenEntry::none,
     .coversShell = true,
     .page = "qrc:/halvex/qml/Halvex/Insights/LapInsightsScreen.qml",
     .make = makeLapInsights,
     // A recorded lap's row on the recording page, once a recording started
     // with the rail's record button before the game sent has recorded a
     // lap; a Forza game (the first start's) asks for the session's type on
     // the way.
     .openedFrom = "recording",
     .openWith = {"homeStartRecordingButton", "sessionTypeChoice", "recordedLapRow"}},
}};

} // namespace
} // namespace halvex::app
