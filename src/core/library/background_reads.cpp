/*
 * Runs a read of the open database on a worker and brings its follow-up back to the user-interface
 * thread. File, reporter and generation are taken from the handle before the task is handed over,
 * so the read itself never touches the handle; only the follow-up does.
 */
#include "library/background_reads.h"

#include "store/damaged_records.h"

#include <filesystem>
#include <memory>
#include <utility>

namespace halvex::library {

BackgroundReads::BackgroundReads(StoreHandle& handle, BackgroundRunner background,
                                 BackgroundRunner toUiThread)
    : handle_(handle)
    , background_(std::move(background))
    , toUiThread_(std::move(toUiThread)) {}

bool BackgroundReads::read(Read read, std::function<void()> then) {
    if (!handle_.canUseNow() || !read) {
        return false;
    }
    const int generation = handle_.generation();
    // Holds this, so the object must still exist when the follow-up arrives.
    auto arrived = [this, generation, then = std::move(then)] {
        if (handle_.closing() || handle_.generation() != generation || !then) {
            return;
        }
        then();
    };
    auto task = [file = handle_.database().file(), reporter = handle_.reporter(), read = std::move(read),
                 arrived = std::move(arrived), toUiThread = toUiThread_]() mutable {
        try {
            // The connection lives only in this block, so it is closed before the follow-up is
            // sent.
            const store::Database database(file, reporter,
                                           store::OpenOptions{.access = store::Access::readOnly});
            read(database);
        } catch (const store::DamagedRecordError&) {
            // Reported by the connection that found it.
        } catch (...) {
            reporter->captureException(std::current_exception());
        }
        if (toUiThread) {
            toUiThread(std::move(arrived));
        } else {
            arrived();
        }
    };
    // With a worker but no way back, everything runs here, because the follow-up must not run on
    // the worker.
    if (background_ && toUiThread_) {
        background_(std::move(task));
    } else {
        task();
    }
    return true;
}

} // namespace halvex::library
