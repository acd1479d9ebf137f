// The sessions' library screens: the rail's "Sessions" (the list, browsing)
// and its tuning destination (the same list, whose taps open setup advice or
// the dyno), both over one screen object that also makes the filter chips,
// the type pickers and the list in its picker modes for other screens.

#include "app/controllers/data_controller.h"
#include "app/controllers/recording_face.h"
#include "app/screens/screen_context.h"
#include "app/screens/screen_registry.h"
#include "app/sessions/sessions_destination.h"
#include "shell/app_platform.h"

namespace halvex::app {
namespace {

ScreenParts makeSessions(const ScreenContext& context) {
    RecordingFace* recording = context.recording;
    DataController* data = context.data;
    const auto& platform = shell::AppPlatform::process();
    LapsExportActions::Dependencies exports;
    if (context.snackbars != nullptr && context.reporter) {
        exports = LapsExportActions::from(context);
    }
    auto destination = std::make_unique<SessionsDestination>(SessionsDestination::Dependencies{
        .services = context.services,
        .storeSignals = context.storeSignals,
        .texts = context.texts,
        .snackbars = context.snackbars,
        .recordingActive = [recording] { return recording != nullptr && recording->recordingActive(); },
        .transfers = context.transfers,
        .exports = std::move(exports),
        .settings = context.preferences,
        .betaTester = [data] { return data != nullptr && data->user().betaTester; },
        .mobileWithoutMenu = platform.useMobileUi() && !platform.chromeOsLike(),
    });
    auto* pages = destination.get();
    return {.keep = {}, .object = std::move(destination), .close = [pages] { pages->close(); }};
}

const ScreenRegistrar registrar{{
    {.route = "sessions",
     .titleKey = "homeMenuDesktopSessions",
     .entry = ScreenEntry::rail,
     .railOrder = 1,
     .icon = "inbox",
     .nested = true,
     .page = "qrc:/halvex/qml/Halvex/Sessions/SessionsScreen.qml",
     .make = makeSessions},
    {.route = "dyno",
     .titleKey = "homeMenuDesktopDyno",
     .entry = ScreenEntry::rail,
     .railOrder = 3,
     .icon = "dyno",
     .nested = true,
     .page = "qrc:/halvex/qml/Halvex/Sessions/TuningSessionsScreen.qml",
     .screenOf = "sessions"},
}};

} // namespace
} // namespace halvex::app
