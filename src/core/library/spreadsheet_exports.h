#pragma once

// The spreadsheet workbooks of recorded sessions (export/session_workbook.h),
// written off the UI thread: each request runs on the worker the application
// gives, through a read-only connection of its own to the database file,
// reading one lap's packets at a time by id, and through a folder of its own
// in the private folder for its sheets' files. Its progress and its answer
// come on the UI thread.
//
// A request stops, leaving no file, when its caller asks (its stop token),
// when the store closes, a restore begins or a new handle is attached
// (StoreHandle::workToken), or at close(); answers after close() are not
// delivered. UI thread only.

#include "export/workbook_sheets.h"
#include "library/store_handle.h"
#include "library/store_startup.h"
#include "model/fm_lap.h"
#include "model/fm_session.h"

#include <atomic>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <stop_token>
#include <string_view>
#include <vector>

namespace halvex::library {

struct WorkbookRequest {
    model::FMSession session;
    // The laps to export, in order, with the figures their rows show; the
    // packets are read from the store by id (any in the copies are dropped).
    std::vector<model::FMLap> laps;
    xlsx::WorkbookNames names;
    std::filesystem::path target;
    std::stop_token stop{};
    // The share done, 0..1, rising; on the UI thread.
    std::function<void(double)> progress{};
};

struct SpreadsheetExportDependencies {
    StoreHandle& handle;
    // Owner-only, made by the application; required.
    std::filesystem::path workFolder;
    // Runs a task on the exports' worker / later on the UI thread, from any
    // thread. Null: at once (tests).
    BackgroundRunner worker{};
    BackgroundRunner toUiThread{};
};

class SpreadsheetExports {
public:
    static constexpr std::string_view kMobileFolderName = "xlsx_exports";

    // The handle must outlive the exports. Throws std::invalid_argument
    // without a work folder.
    explicit SpreadsheetExports(SpreadsheetExportDependencies dependencies);
    ~SpreadsheetExports();
    SpreadsheetExports(const SpreadsheetExports&) = delete;
    SpreadsheetExports& operator=(const SpreadsheetExports&) = delete;

    // Writes the request's workbook; `done` with null once it is in place,
    // with xlsx::WorkbookCancelled when it stopped, else with the error.
    void writeWorkbook(WorkbookRequest request, std::function<void(std::exception_ptr)> done);

    // The phone-style UI's folder: "xlsx_exports" in the private folder,
    // made owner-only when it is not there. Throws when it cannot be made.
    std::filesystem::path mobileExportFolder() const;

    // Stops the work under way; nothing answers afterwards.
    void close();

private:
    struct Alive {};

    SpreadsheetExportDependencies deps_;
    std::shared_ptr<Alive> alive_ = std::make_shared<Alive>();
    std::shared_ptr<std::atomic<bool>> closed_ = std::make_shared<std::atomic<bool>>(false);
    std::uint64_t jobs_ = 0;
};

} // namespace halvex::library
