/*
 * Opens the signed-in user's database on the calling thread and repairs it, while file clean-ups
 * are handed to a background runner. The outer try in open decides the ready gate: what escapes to
 * it fails the gate, while a step wrapped in carryOn can only add a report. The repairs share one
 * database and run in sequence, so a later one sees what the earlier ones stored.
 */
#include "library/store_startup.h"

#include "library/data_repairs.h"
#include "library/empty_database_restore.h"
#include "library/stale_backup_cleanup.h"
#include "store/game_id_repair.h"

namespace halvex::library {

StoreStartup::StoreStartup(StoreHandle& handle, StartupDependencies dependencies)
    : handle_(handle)
    , deps_(std::move(dependencies)) {}

void StoreStartup::startInBackground(std::function<void()> task) {
    if (deps_.background) {
        deps_.background(std::move(task));
    } else {
        task();
    }
}

template <typename Step>
void StoreStartup::carryOn(Step&& step) {
    // Each step has a try of its own, so one that throws does not keep the next ones from running.
    try {
        step();
    } catch (...) {
        handle_.reportWrite(std::current_exception());
    }
}

void StoreStartup::open(const model::HXUser& user) {
    handle_.setCurrentUser(user);
    try {
        const auto resolved = deps_.resolver.resolveMainDatabasePath(user.userId, user.oldUserId);
        std::unique_ptr<store::Database> database;
        try {
            database = std::make_unique<store::Database>(resolved.path, handle_.reporter());
        } catch (...) {
            // Rethrown afterwards, so the outer catch still reports the error and fails the gate.
            deps_.backups.reportLowStorageIfNeeded(std::current_exception());
            throw;
        }
        handle_.attach(std::move(database));

        // The task may outlive this call, so the clean-up list and the wait function are copied
        // into it; only the resolver is held by reference.
        startInBackground([&resolver = deps_.resolver, cleanup = resolved.cleanup, wait = deps_.wait] {
            resolver.runDeferredCleanup(
                cleanup, wait ? wait : [](std::chrono::milliseconds) {});
        });
        if (!handle_.restoring()) {
            const auto now = handle_.clock().now();
            startInBackground([&files = deps_.files, &folders = deps_.folders, now,
                               reporter = handle_.reporter()] {
                cleanStaleBackupArtifacts(files, folders, now, {.report = [reporter](std::exception_ptr e) {
                                              reporter->captureException(e);
                                          }});
            });
        }

        auto& db = handle_.database();
        carryOn([&] { store::normalizeLegacyGameIds(db); });
        carryOn([&] { repairPmrZeroCarOrdinals(db, deps_.settings, deps_.log); });
        carryOn([&] {
            if (db.sessionCount() != 0) {
                return;
            }
            const auto backups = deps_.backups.listBackups();
            if (backups.empty()) {
                return;
            }
            const auto outcome = restoreIntoEmptyDatabase(db, backups, handle_.clock().now(), deps_.log);
            // Backups were listed but none was taken in; having no backups at all ends the step
            // earlier, without a message.
            if (!outcome.restoredFrom) {
                handle_.reportMessage("No se pudo restaurar el backup más reciente");
            }
        });
        carryOn([&] { repairOwnerIds(db, user.userId, user.oldUserId, deps_.log); });

        handle_.markInitialized();
        handle_.ready().complete();
    } catch (...) {
        const auto error = std::current_exception();
        handle_.report(error);
        handle_.ready().fail(error);
    }
}

} // namespace halvex::library
