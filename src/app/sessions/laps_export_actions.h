#pragma once

// The laps screen's spreadsheet exports of its session and of one lap, with
// what the user is told: nothing while an export of the screen runs or a
// recording runs; a session or a lap another user owns is refused
// ("csvExportRestrictedSession", "csvExportRestrictedLap"); a cancelled
// choice says nothing; no laps say "csvExportNoLapData"; a written workbook
// says where it went ("csvExportSavedTo", "csvExportLapSavedTo" with the
// folder) or that it is ready to share; a failure is reported to the
// crash-report service and says "csvExportFailed" with the reason. Every
// snackbar is titled "csvExportTitle". `exporting()` is set for the time of
// one export, and told to the observer (the screen's busy indicator).
//
// The laps screen makes one with its page and keeps it while it is shown;
// the session analysis screen does the same. UI thread only.

#include "app/navigation/snackbar_host.h"
#include "app/screens/screen_context.h"
#include "app/sessions/csv_export_service.h"
#include "library/session_store_services.h"
#include "model/crash_reporter.h"
#include "model/fm_lap.h"
#include "model/fm_session.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace halvex::app {

class LapsExportActions {
public:
    struct Dependencies {
        CsvExportService::Dependencies service;
        // The store services, for the restricted tests; null answer: the
        // store is closed (the export then fails and says so).
        std::function<library::SessionStoreServices*()> services; // required
        std::function<bool()> recordingActive{};                  // none: never
        SnackbarHost* snackbars = nullptr;                        // required
        std::shared_ptr<model::CrashReporter> reporter;           // required
    };
    static Dependencies from(const ScreenContext& context);

    // Throws std::invalid_argument without a required dependency.
    explicit LapsExportActions(Dependencies dependencies);

    // The screen's session and the laps it lists, in their order.
    void exportSessionCsv(const model::FMSession& session, std::vector<model::FMLap> laps);
    void exportLapCsv(const model::FMSession& session, const model::FMLap& lap);

    bool exporting() const { return exporting_; }
    void setExportingObserver(std::function<void(bool)> observer) {
        exportingObserver_ = std::move(observer);
    }
    // The export's progress and its stop.
    CsvExportService& service() { return service_; }

private:
    enum class Scope { session, lap };

    bool mayStart() const;
    void refuse(std::string_view messageKey);
    void finish(Scope scope, const CsvExportResult& result, std::exception_ptr error);
    void setExporting(bool exporting);
    void show(std::string_view messageKey, std::map<std::string, std::string> params, Snackbar::Tone tone);

    Dependencies deps_;
    CsvExportService service_;
    bool exporting_ = false;
    std::function<void(bool)> exportingObserver_;
};

} // namespace halvex::app
