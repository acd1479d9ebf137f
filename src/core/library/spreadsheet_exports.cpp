/*
 * Writes session workbooks away from the UI thread and hands out an owner-only folder for mobile
 * exports. A request is checked and stripped on the calling thread, then a worker job gets copies
 * of all it needs: the file path, the reporter, the stop flags and a folder name of its own. The
 * job reads packets through its own read-only connection, so it never uses the handle itself.
 * Progress passes through a weak marker that close() expires, while the shared closed flag tells
 * running jobs to stop.
 */
#include "library/spreadsheet_exports.h"

#include "export/session_workbook.h"
#include "export/xlsx_package.h"
#include "library/worker_tasks.h"
#include "store/database.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

namespace halvex::library {

namespace fs = std::filesystem;

namespace {

// A folder of the private folder's, for one job's files, gone at its end.
struct JobFolder {
    fs::path path;
    ~JobFolder() {
        std::error_code ignored;
        // The error_code overload keeps file-system errors from being thrown out of a destructor,
        // which may be running while a cancelled or failed job unwinds.
        fs::remove_all(path, ignored);
    }
};

// Makes `folder` (its parent must be there) readable by its owner alone.
void makeOwnerOnlyFolder(const fs::path& folder) {
    // A folder that already exists is no error here, so repeated calls work; the permissions are
    // set again each time.
    fs::create_directory(folder);
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
}

} // namespace

SpreadsheetExports::SpreadsheetExports(SpreadsheetExportDependencies dependencies)
    : deps_(std::move(dependencies)) {
    if (deps_.workFolder.empty()) {
        throw std::invalid_argument("the spreadsheet exports need a private work folder");
    }
}

SpreadsheetExports::~SpreadsheetExports() {
    close();
}

void SpreadsheetExports::close() {
    // Running jobs share this flag and poll it, even after this object is gone. Replacing the
    // marker then expires the weak pointers held by progress answers still waiting. A second call,
    // as from the destructor, does no harm.
    closed_->store(true);
    alive_ = std::make_shared<Alive>();
}

fs::path SpreadsheetExports::mobileExportFolder() const {
    const fs::path folder = deps_.workFolder / kMobileFolderName;
    // Checked first because create_directory accepts a link to a folder, and the permissions call
    // would follow it and change the folder behind it.
    if (fs::is_symlink(folder)) {
        throw std::runtime_error("the export folder is a link: " + folder.string());
    }
    makeOwnerOnlyFolder(folder);
    return folder;
}

void SpreadsheetExports::writeWorkbook(WorkbookRequest request,
                                       std::function<void(std::exception_ptr)> done) {
    if (!deps_.handle.canUseNow()) {
        if (done) {
            done(std::make_exception_ptr(std::runtime_error("the database is not open")));
        }
        return;
    }
    for (auto& lap : request.laps) {
        lap.data = {}; // read again one lap at a time
    }
    // Progress in whole per mille, so that the UI thread hears of it a
    // thousand times at most.
    auto post = [toUi = deps_.toUiThread, alive = std::weak_ptr<Alive>(alive_), tell = request.progress,
                 last = -1](double share) mutable {
        // Shares 0.1234 and 0.1239 both give step 123, so the second is dropped. Starting from -1
        // lets a first share of 0 through.
        const int step = static_cast<int>(std::floor(share * 1000.0));
        if (!tell || step == last) {
            return;
        }
        last = step;
        auto answer = [alive, tell, share] {
            // Tested when the answer runs, not when it is posted, so progress queued before
            // close() is dropped.
            if (alive.lock()) {
                tell(share);
            }
        };
        if (toUi) {
            toUi(std::move(answer));
        } else {
            answer();
        }
    };
    // The number in the folder name is raised here, before the job starts, so the counter stays on
    // one thread: the first job gets "xlsx_1", the next "xlsx_2". The work token is the one
    // current now; a later stop sets this very token.
    runThenAnswer(
        deps_.worker, deps_.toUiThread, alive_,
        [file = deps_.handle.database().file(), reporter = deps_.handle.reporter(),
         folder = deps_.workFolder / ("xlsx_" + std::to_string(++jobs_)), store = deps_.handle.workToken(),
         closed = std::shared_ptr<const std::atomic<bool>>(closed_), request = std::move(request),
         post = std::move(post)]() mutable {
            const auto cancelled = [&] {
                return closed->load() || store->load() || request.stop.stop_requested();
            };
            if (cancelled()) {
                throw xlsx::WorkbookCancelled();
            }
            makeOwnerOnlyFolder(folder);
            // Declared before the connection, so it is destroyed after it: the source closes
            // first, then the folder goes, also when the writer throws.
            const JobFolder job{folder};
            const store::Database source(file, reporter,
                                         store::OpenOptions{.access = store::Access::readOnly});
            const auto& laps = request.laps;
            xlsx::writeSessionWorkbook(
                request.session, request.names,
                {.laps = laps,
                 .packets =
                     [&](std::size_t i) {
                         // A lap no longer in the store gives an empty packet list instead of an
                         // error.
                         auto stored = source.lap(laps[i].id, store::Packets::read);
                         return stored ? std::move(stored->data) : model::PacketList();
                     }},
                {.target = request.target, .workFolder = folder, .progress = post, .cancelled = cancelled});
        },
        [done = std::move(done)](std::exception_ptr error) {
            if (done) {
                done(error);
            }
        });
}

} // namespace halvex::library
