/*
 * Starts a spreadsheet export of a session or of one lap and turns its outcome into a snackbar. An
 * export call passes the gate in mayStart, then the restriction test, then raises exporting_ and
 * hands the work to service_, whose callback comes back to finish. finish picks the message and
 * lowers exporting_ again, which lets the next export start.
 */
#include "app/sessions/laps_export_actions.h"

#include "app/controllers/recording_face.h"

#include <stdexcept>
#include <utility>

namespace halvex::app {

namespace {

constexpr std::string_view kTitle = model::textKey("csvExportTitle");

} // namespace

LapsExportActions::Dependencies LapsExportActions::from(const ScreenContext& context) {
    return {
        .service = CsvExportService::from(context),
        .services = context.services,
        .recordingActive =
            [recording = context.recording] { return recording != nullptr && recording->recordingActive(); },
        .snackbars = context.snackbars,
        .reporter = context.reporter};
}

// service_ is built from deps_ because dependencies has been moved from by then; this needs deps_
// to stay declared before service_ in the class.
LapsExportActions::LapsExportActions(Dependencies dependencies)
    : deps_(std::move(dependencies))
    , service_(deps_.service) {
    if (!deps_.services || deps_.snackbars == nullptr || !deps_.reporter) {
        throw std::invalid_argument(
            "the laps' exports need the store services, the snackbars and a crash reporter");
    }
}

bool LapsExportActions::mayStart() const {
    return !exporting_ && !(deps_.recordingActive && deps_.recordingActive());
}

void LapsExportActions::exportSessionCsv(const model::FMSession& session, std::vector<model::FMLap> laps) {
    if (!mayStart()) {
        return;
    }
    if (auto* services = deps_.services();
        services != nullptr && !services->edits().canExportSessionTabular(session)) {
        refuse(model::textKey("csvExportRestrictedSession"));
        return;
    }
    // Raised before the service is called: were it set afterwards, an export that finished inside
    // the call would leave exporting_ stuck at true and block later ones.
    setExporting(true);
    service_.exportSession(
        std::move(laps), session,
        [this](CsvExportResult result, std::exception_ptr error) { finish(Scope::session, result, error); });
}

void LapsExportActions::exportLapCsv(const model::FMSession& session, const model::FMLap& lap) {
    if (!mayStart()) {
        return;
    }
    if (auto* services = deps_.services();
        services != nullptr && !services->edits().canShareLapToCommunity(lap)) {
        refuse(model::textKey("csvExportRestrictedLap"));
        return;
    }
    setExporting(true);
    service_.exportLap(lap, session, [this](CsvExportResult result, std::exception_ptr error) {
        finish(Scope::lap, result, error);
    });
}

void LapsExportActions::refuse(std::string_view messageKey) {
    show(messageKey, {}, Snackbar::Tone::error);
}

// The order of the tests matters: an error wins over whatever result holds, and cancelled comes
// before the file count, since a cancelled export with no files would otherwise be told as having
// no lap data. One file, not shared, in lap scope gives csvExportLapSavedTo with the folder.
void LapsExportActions::finish(Scope scope, const CsvExportResult& result, std::exception_ptr error) {
    if (error) {
        deps_.reporter->captureException(error, model::CrashContext{"csvExport", {}});
        show(model::textKey("csvExportFailed"), {{"error", model::describeError(error)}},
             Snackbar::Tone::error);
    } else if (result.cancelled) {
        // The user chose not to: nothing to say.
    } else if (result.fileCount() == 0) {
        show(model::textKey("csvExportNoLapData"), {}, Snackbar::Tone::plain);
    } else if (result.shared) {
        show(scope == Scope::session ? model::textKey("csvExportReadyToShare")
                                     : model::textKey("csvExportLapReadyToShare"),
             {}, Snackbar::Tone::success);
    } else {
        show(scope == Scope::session ? model::textKey("csvExportSavedTo")
                                     : model::textKey("csvExportLapSavedTo"),
             {{"path", result.directoryPath ? result.directoryPath->string() : std::string()}},
             Snackbar::Tone::success);
    }
    // Each branch above falls through to here, the silent cancel included; a return in one of them
    // would keep further exports blocked.
    setExporting(false);
}

void LapsExportActions::setExporting(bool exporting) {
    if (exporting_ == exporting) {
        return;
    }
    // The flag changes before the observer is told, so an observer that reads exporting() gets the
    // new value.
    exporting_ = exporting;
    if (exportingObserver_) {
        exportingObserver_(exporting_);
    }
}

void LapsExportActions::show(std::string_view messageKey, std::map<std::string, std::string> params,
                             Snackbar::Tone tone) {
    deps_.snackbars->show({.titleKey = std::string(kTitle),
                           .messageKey = std::string(messageKey),
                           .messageParams = std::move(params),
                           .tone = tone});
}

} // namespace halvex::app
