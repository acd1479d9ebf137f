#pragma once

// The spreadsheet export as the library screens offer it: a recorded session
// (or one of its laps) as a workbook "hx_<name>_<id>.xlsx" (a lap adds
// "_lap_NN"). The desktop asks for a folder ("csvExportSelectFolderDialog")
// and writes there; the phone-style UI writes into the private "xlsx_exports"
// folder and hands the file to the share sheet. The workbook itself is
// written by the store's spreadsheet exports (library/spreadsheet_exports.h)
// off the UI thread; this service keeps no state but the export under way
// (one at a time: cancel() and the progress follow the latest), and each
// screen that offers the export makes its own.
//
// UI thread only. Destroying the service stops the export under way, and its
// answer never comes.

#include "app/files/file_pickers.h"
#include "app/screens/screen_context.h"
#include "library/spreadsheet_exports.h"
#include "model/fm_lap.h"
#include "model/fm_session.h"
#include "model/text_lookup.h"

#include <cstddef>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace halvex::app {

struct CsvExportResult {
    // The user closed the folder picker without a folder, or stopped the
    // export.
    bool cancelled = false;
    std::vector<std::filesystem::path> files{}; // the workbooks written: none or one
    bool shared = false;                        // handed to the share sheet
    std::optional<std::filesystem::path> directoryPath{};

    std::size_t fileCount() const { return files.size(); }
};

class CsvExportService {
public:
    struct Dependencies {
        std::function<library::SpreadsheetExports*()> exports; // required; null answer: the store is closed
        FolderPicker* folders = nullptr;                       // required on the desktop
        ShareSheet* share = nullptr;                           // required on the phone-style UI
        model::TextLookup texts{};                             // none: the keys show
        bool mobileUi = false;
    };
    static Dependencies from(const ScreenContext& context);

    // `error` is null on success; then `result` tells what happened. The
    // error's text is what the user is told ("csvExportFailed").
    using Done = std::function<void(CsvExportResult result, std::exception_ptr error)>;

    // Throws std::invalid_argument without a required dependency.
    explicit CsvExportService(Dependencies dependencies);
    ~CsvExportService();
    CsvExportService(const CsvExportService&) = delete;
    CsvExportService& operator=(const CsvExportService&) = delete;

    // The laps in their order (copied), or the one lap; no laps: the empty
    // result at once, nothing asked or written.
    void exportSession(std::vector<model::FMLap> laps, const model::FMSession& session, Done done);
    void exportLap(const model::FMLap& lap, const model::FMSession& session, Done done);

    bool running() const { return stop_.has_value(); }
    // Stops the export under way: it answers as cancelled and leaves no file.
    void cancel();
    // The share done of the export under way, 0..1; none once it has ended.
    void setProgressObserver(std::function<void(std::optional<double>)> observer) {
        progressObserver_ = std::move(observer);
    }

private:
    struct Alive {};

    void exportFile(std::string baseName, std::vector<model::FMLap> laps, const model::FMSession& session,
                    Done done);
    void write(const std::filesystem::path& folder, const std::string& baseName,
               std::vector<model::FMLap> laps, const model::FMSession& session, Done done);
    void finish(const Done& done, CsvExportResult result, std::exception_ptr error);
    void setProgress(std::optional<double> progress);

    Dependencies deps_;
    std::shared_ptr<Alive> alive_ = std::make_shared<Alive>();
    std::optional<std::stop_source> stop_;
    std::optional<double> progress_;
    std::function<void(std::optional<double>)> progressObserver_;
};

} // namespace halvex::app
