// The sessions' library screens: the rail's "Sessions" (the list, browsing)
// and its tuning destination (the same list, whose taps open setup advice or
// the dyno), both over one screen object that also makes the filter chips,
// the type pickers and the list in its picker modes for other screens; and
// the laps list of a session ("LapsSubMenu"), pushed from the list over the
// same object, whose taps hand a lap to the lap insights by their route, and
// shown over the window from the notice of a saved recording when the
// session insights are not registered (else the notice opens those); the list's
// compare mode hands a session's laps to the lap picker.

#include "app/analysis/lap_insights_opener.h"
#include "app/analysis/lap_picker_opener.h"
#include "app/analysis/session_insights_opener.h"
#include "app/controllers/data_controller.h"
#include "app/controllers/recording_face.h"
#include "app/screens/screen_context.h"
#include "app/screens/screen_registry.h"
#include "app/sessions/sessions_destination.h"
#include "shell/app_platform.h"

namespace halvex::app {
namespace {

constexpr const char* kLapInsightsRoute = "NewLapInsights";
constexpr const char* kLapPickerRoute = "lapsToCompare";
constexpr const char* kSessionInsightsRoute = "sessionInsights";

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
        .openLap =
            [screenOf = context.screenOf](const model::FMLap& lap, const model::FMSession& session,
                                          const std::vector<model::FMLap>& laps, int count) {
                // Looked up when asked: the lap insights may not be registered.
                auto* opener =
                    screenOf ? dynamic_cast<LapInsightsOpener*>(screenOf(kLapInsightsRoute)) : nullptr;
                if (opener == nullptr) {
                    return false;
                }
                opener->openStoredLap(lap, session, laps, count);
                return true;
            },
        .openModal = context.openModal,
        .offerLapPicker =
            [screenOf = context.screenOf](std::vector<model::FMLap> laps, const model::FMLap& lap) {
                auto* picker = screenOf ? dynamic_cast<LapPickerOpener*>(screenOf(kLapPickerRoute)) : nullptr;
                if (picker != nullptr) {
                    picker->offerLaps(std::move(laps), lap);
                }
            },
        .sessionInsights = [screenOf = context.screenOf]() -> QObject* {
            return screenOf ? screenOf(kSessionInsightsRoute) : nullptr;
        },
        .openSessionInsights =
            [screenOf = context.screenOf](const QString& sessionId) {
                // Looked up when asked: the session insights may not be registered.
                auto* opener = screenOf
                                   ? dynamic_cast<SessionInsightsOpener*>(screenOf(kSessionInsightsRoute))
                                   : nullptr;
                return opener != nullptr && opener->openSessionInsights(sessionId);
            },
    });
    auto* pages = destination.get();
    if (recording != nullptr) {
        QObject::connect(recording, &RecordingFace::sessionSaved, pages,
                         [pages](const QString& sessionId) { pages->showSessionSaved(sessionId); });
    }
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
    // Pushed from a row of the list (SessionsMenuPage makes it with the
    // session's id), which is the way the tour takes once the recording page
    // has recorded a session; shown as a modal screen over the window for
    // the session SessionsDestination::openSavedSession names.
    {.route = "LapsSubMenu",
     .titleKey = "lapsSubMenuTitle",
     .entry = ScreenEntry::modal,
     .page = "qrc:/halvex/qml/Halvex/Sessions/LapsSubMenuPage.qml",
     .screenOf = "sessions",
     .openedFrom = "sessions",
     .openWith = {"sessionRow_0"},
     .needsRecordedSession = true},
}};

} // namespace
} // namespace halvex::app
