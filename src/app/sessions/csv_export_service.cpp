/*
 * Exports laps to a workbook and answers through a callback. exportSession() and exportLap() meet
 * in exportFile(), which settles the folder, and write() then starts the writer. From there stop_
 * marks the export as under way until finish() clears it and answers; failures before that point
 * call done directly. Callbacks that may outlive the service hold a weak pointer to alive_ and
 * must check it before they touch this.
 */
#include "app/sessions/csv_export_service.h"

#include "export/workbook_names.h"
#include "export/xlsx_package.h"

#include <stdexcept>
#include <utility>

namespace halvex::app {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFolderTitle = model::textKey("csvExportSelectFolderDialog");
constexpr std::string_view kUnableToGenerate = model::textKey("csvExportUnableGenerateXlsx");

std::string translated(const model::TextLookup& texts, std::string_view key) {
    return texts ? texts(key, {}) : std::string(key);
}

} // namespace

// Only collects the parts; a missing one is found by the constructor, which throws.
CsvExportService::Dependencies CsvExportService::from(const ScreenContext& context) {
    return {.exports = context.spreadsheets,
            .folders = context.folderPicker,
            .share = context.shareSheet,
            .texts = context.texts,
            .mobileUi = context.mobileUi};
}

CsvExportService::CsvExportService(Dependencies dependencies)
    : deps_(std::move(dependencies)) {
    // The picker or share sheet is used later without another null check, so the one this UI needs
    // must be present here. The other may be null.
    if (!deps_.exports || (deps_.mobileUi ? deps_.share == nullptr : deps_.folders == nullptr)) {
        throw std::invalid_argument("the spreadsheet export needs the store's exports and the folder picker "
                                    "(the share sheet on the phone-style UI)");
    }
}

CsvExportService::~CsvExportService() {
    if (stop_) {
        // Destroying a std::stop_source requests no stop, so it is asked for here. alive_ then
        // goes with the members, and later callbacks find it gone.
        stop_->request_stop();
    }
}

void CsvExportService::exportSession(std::vector<model::FMLap> laps, const model::FMSession& session,
                                     Done done) {
    exportFile(xlsx::sessionBaseName(session), std::move(laps), session, std::move(done));
}

void CsvExportService::exportLap(const model::FMLap& lap, const model::FMSession& session, Done done) {
    exportFile(xlsx::sessionBaseName(session) + xlsx::lapFileSuffix(lap.lapNumber), {lap}, session,
               std::move(done));
}

// Only asks: stop_ stays set, and running() true, until the writer's answer reaches finish(). With
// no export being written it does nothing.
void CsvExportService::cancel() {
    if (stop_) {
        stop_->request_stop();
    }
}

void CsvExportService::exportFile(std::string baseName, std::vector<model::FMLap> laps,
                                  const model::FMSession& session, Done done) {
    if (laps.empty()) {
        done({}, nullptr);
        return;
    }
    if (deps_.mobileUi) {
        library::SpreadsheetExports* exports = deps_.exports();
        if (exports == nullptr) {
            done({}, std::make_exception_ptr(std::runtime_error("the database is not open")));
            return;
        }
        fs::path folder;
        // A failure to get the folder becomes an answer, so the caller hears of it through done
        // like the other errors.
        try {
            folder = exports->mobileExportFolder();
        } catch (...) {
            done({}, std::current_exception());
            return;
        }
        write(folder, baseName, std::move(laps), session, std::move(done));
        return;
    }
    // The picker may answer after this call has returned, so the session is copied into the
    // callback. The callback is mutable so that the laps and done can be moved on to write().
    deps_.folders->pickFolder(QString::fromStdString(translated(deps_.texts, kFolderTitle)),
                              [this, alive = std::weak_ptr<Alive>(alive_), baseName = std::move(baseName),
                               laps = std::move(laps), session,
                               done = std::move(done)](std::optional<fs::path> folder) mutable {
                                  if (!alive.lock()) {
                                      return;
                                  }
                                  // No folder and an empty path both count as the user cancelling,
                                  // which is a result and not an error.
                                  if (!folder || folder->empty()) {
                                      done({.cancelled = true}, nullptr);
                                      return;
                                  }
                                  write(*folder, baseName, std::move(laps), session, std::move(done));
                              });
}

void CsvExportService::write(const fs::path& folder, const std::string& baseName,
                             std::vector<model::FMLap> laps, const model::FMSession& session, Done done) {
    // Looked up here even if exportFile() has done so, since on the desktop the store may have
    // closed while the folder picker was open.
    library::SpreadsheetExports* exports = deps_.exports();
    if (exports == nullptr) {
        done({}, std::make_exception_ptr(std::runtime_error("the database is not open")));
        return;
    }
    // The extension is appended, not set with replace_extension(), which would cut a base name
    // such as "run 1.5" at its dot.
    const fs::path target = folder / (baseName + std::string(xlsx::kWorkbookExtension));
    // A stop once requested cannot be taken back, so each export gets a source of its own.
    stop_.emplace();
    setProgress(0.0);
    exports->writeWorkbook(
        {.session = session,
         .laps = std::move(laps),
         .names = xlsx::workbookNames(session, deps_.texts),
         .target = target,
         .stop = stop_->get_token(),
         .progress =
             [this, alive = std::weak_ptr<Alive>(alive_)](double share) {
                 // A report arriving after finish() finds stop_ empty and is dropped; otherwise it
                 // would bring back a progress that was already cleared.
                 if (alive.lock() && stop_) {
                     setProgress(share);
                 }
             }},
        [this, alive = std::weak_ptr<Alive>(alive_), folder, target, done](std::exception_ptr error) {
            if (!alive.lock()) {
                return;
            }
            if (error) {
                try {
                    // Rethrown to sort the failure by type: a stop becomes a cancelled result, an
                    // empty workbook gets a translated message, and the rest is passed on
                    // unchanged.
                    std::rethrow_exception(error);
                } catch (const xlsx::WorkbookCancelled&) {
                    finish(done, {.cancelled = true}, nullptr);
                } catch (const xlsx::WorkbookEmpty&) {
                    finish(done, {},
                           std::make_exception_ptr(
                               std::runtime_error(translated(deps_.texts, kUnableToGenerate))));
                } catch (...) {
                    finish(done, {}, error);
                }
                return;
            }
            CsvExportResult result{.files = {target}, .directoryPath = folder};
            if (!deps_.mobileUi) {
                finish(done, std::move(result), nullptr);
                return;
            }
            // Means handed over, whatever the sheet answers: its bool is ignored. The export
            // counts as running until that answer comes.
            result.shared = true;
            deps_.share->shareFile(target,
                                   QString::fromUtf8(xlsx::kWorkbookMimeType.data(),
                                                     static_cast<qsizetype>(xlsx::kWorkbookMimeType.size())),
                                   [this, alive, done, result = std::move(result)](bool) {
                                       if (alive.lock()) {
                                           finish(done, result, nullptr);
                                       }
                                   });
        });
}

// The state is cleared before done is called, so running() is already false there. Were it cleared
// afterwards, an export started from within done would lose its stop source and its progress.
void CsvExportService::finish(const Done& done, CsvExportResult result, std::exception_ptr error) {
    stop_.reset();
    setProgress(std::nullopt);
    done(std::move(result), error);
}

void CsvExportService::setProgress(std::optional<double> progress) {
    // The observer hears changes only: after the 0.0 set by write(), a first report of 0.0 is not
    // passed on.
    if (progress_ == progress) {
        return;
    }
    progress_ = progress;
    if (progressObserver_) {
        progressObserver_(progress_);
    }
}

} // namespace halvex::app
