// The session insights screen: a recorded session's analysis, its charts,
// cards and laps table with the spreadsheet and picture actions. It shows
// over the window as a modal from the saved recording's notice (over that
// session's laps list, the sessions' screen) and the home page's analyse
// button (both through SessionInsightsOpener), and is pushed from the laps
// list's "Analyze Session" with that session.

#include "app/controllers/data_controller.h"
#include "app/screens/screen_context.h"
#include "app/screens/screen_registry.h"
#include "app/session_insights/clipboard.h"
#include "app/session_insights/session_insights_screen.h"
#include "app/session_insights/store_session_insights.h"
#include "app/sessions/csv_export_service.h"
#include "library/session_store_services.h"
#include "model/required.h"

#include <exception>
#include <memory>
#include <stdexcept>

#include <QLocale>

namespace halvex::app {
namespace {

ScreenParts makeSessionInsights(const ScreenContext& context) {
    auto* runner = &model::required(context.analysis, "the session insights screen", "the analysis runner");
    auto store = std::make_shared<StoreSessionInsights>(context.services);
    std::shared_ptr<Clipboard> clipboard = systemClipboard();
    DataController* data = context.data;
    const auto services = context.services;
    const auto exportParts = CsvExportService::from(context);
    auto screen = std::make_unique<SessionInsightsScreen>(SessionInsightsScreen::Dependencies{
        .makePage = [runner, store, clipboard, data, services, exportParts, clock = context.clock,
                     reporter = context.reporter, preferences = context.preferences, texts = context.texts,
                     language = context.displayLanguage, snackbars = context.snackbars,
                     saveFilePicker = context.saveFilePicker](
                        SessionInsightsEntry entry) -> std::unique_ptr<SessionInsightsPage> {
            // Each page's own export: destroying it with the page stops an
            // export under way. Without its pickers the export says it failed.
            std::shared_ptr<CsvExportService> exports;
            try {
                exports = std::make_shared<CsvExportService>(exportParts);
            } catch (const std::invalid_argument&) {
                exports = nullptr;
            }
            return std::make_unique<SessionInsightsPage>(
                SessionInsightsPage::Dependencies{
                    .insights =
                        {.runner = runner, .store = store.get(), .clock = clock, .reporter = reporter},
                    .cards = {.settings = preferences,
                              .clipboard = clipboard.get(),
                              .clock = clock,
                              .texts = texts,
                              .language = language,
                              .betaTester = [data] { return data != nullptr && data->user().betaTester; }},
                    .actions = {.exportSession =
                                    [exports](std::vector<model::FMLap> laps, const model::FMSession& session,
                                              CsvExportService::Done done) {
                                        if (!exports) {
                                            done({}, std::make_exception_ptr(std::runtime_error(
                                                         "The spreadsheet export is not available")));
                                            return;
                                        }
                                        exports->exportSession(std::move(laps), session, std::move(done));
                                    },
                                .canExport =
                                    [services](const model::FMSession& session) {
                                        auto* open = services ? services() : nullptr;
                                        return open == nullptr ||
                                               open->edits().canExportSessionTabular(session);
                                    },
                                .snackbars = snackbars,
                                .reporter = reporter,
                                .saveFilePicker = saveFilePicker},
                    .restrictedImport =
                        [services](const model::FMSession& session) {
                            auto* open = services ? services() : nullptr;
                            return open != nullptr && open->edits().isRestrictedImportedSession(session);
                        },
                    .texts = texts,
                    .locale = QLocale::system()},
                std::move(entry));
        },
        .openModal = context.openModal,
    });
    auto* open = screen.get();
    return {.keep = {store, clipboard}, .object = std::move(screen), .close = [open] { open->close(); }};
}

const ScreenRegistrar registrar{{
    // Pushed from the laps list's "Analyze Session" (the way the tour takes
    // once the recording page has recorded a session); shown over the window
    // from a saved recording's notice (over its laps) and the home page.
    {.route = SessionInsightsScreen::kRoute,
     .titleKey = "sessionInsightsTitle",
     .entry = ScreenEntry::modal,
     .page = "qrc:/halvex/qml/Halvex/SessionInsights/SessionInsightsScreen.qml",
     .make = makeSessionInsights,
     .modalWidthFactor = 0.8,
     .openedFrom = "LapsSubMenu",
     .openWith = {"lapsSubMenuAnalyze"},
     .needsRecordedSession = true},
}};

} // namespace
} // namespace halvex::app
