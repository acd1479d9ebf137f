#pragma once

// The session store services as one object: what the data controller's
// database face owns and calls. It opens the database after sign-in, answers
// the library's queries, reads off the UI thread what would hold it up
// (background_reads.h), prepares laps for the analysis screens, applies
// edits and undoable deletions, and closes in order.
//
// Closing commits the deletions still waiting in their undo window (the user
// saw them deleted), then closes the handle, stops every timer and empties
// the pending sets.

#include "catalog/forza_car_catalog.h"
#include "library/background_reads.h"
#include "library/lap_preparation.h"
#include "library/library_filters.h"
#include "library/session_edits.h"
#include "library/session_queries.h"
#include "library/store_clock.h"
#include "library/store_handle.h"
#include "library/store_neighbours.h"
#include "library/store_revisions.h"
#include "library/store_startup.h"
#include "library/undo_manager.h"
#include "library/undoable_deletions.h"

#include <memory>

namespace halvex::library {

struct SessionStoreDependencies {
    StoreClock& clock;
    std::shared_ptr<model::CrashReporter> reporter; // null: the process client
    store::DatabasePathResolver& resolver;
    store::FileOps& files;
    const store::FolderProvider& folders;
    model::Box& settings;
    const catalog::ForzaCarTable& cars;
    const RecordingView& recording;
    StoreScreens& screens;
    BackupServices& backups;
    ShiftProfileSelection& shiftProfileSelection;
    // The store's worker, for the start-up's clean-ups.
    BackgroundRunner background;
    store::DatabasePathResolver::Wait wait;
    telemetry::DebugLog log;
    // The background reads' worker (background_reads.h), and what runs their
    // ends later on the UI thread, from any thread. A worker of its own, so a
    // read never waits behind a clean-up's pauses. Null: the reads run on the
    // UI thread (tests).
    BackgroundRunner reader{};
    BackgroundRunner toUiThread{};
};

class SessionStoreServices {
public:
    // The references must outlive the services.
    explicit SessionStoreServices(SessionStoreDependencies dependencies);
    ~SessionStoreServices();
    SessionStoreServices(const SessionStoreServices&) = delete;
    SessionStoreServices& operator=(const SessionStoreServices&) = delete;

    // Sign-in: stores the user and opens the database (store_startup.h).
    void initDb(const model::HXUser& user) { startup_.open(user); }
    // Completes at once after the close or once initialised; otherwise when
    // the open ends, with its error when it failed.
    void waitForDbInitialization(std::function<void(std::exception_ptr)> then) {
        handle_.whenInitialized(std::move(then));
    }
    void close();

    StoreHandle& handle() { return handle_; }
    StoreRevisions& revisions() { return revisions_; }
    LibraryFilters& filters() { return filters_; }
    SessionQueries& queries() { return queries_; }
    BackgroundReads& reads() { return reads_; }
    LapPreparation& laps() { return laps_; }
    SessionEdits& edits() { return edits_; }
    UndoManager& undo() { return undo_; }
    UndoableDeletions& deletions() { return deletions_; }

private:
    StoreHandle handle_;
    StoreRevisions revisions_;
    LibraryFilters filters_;
    SessionQueries queries_;
    BackgroundReads reads_;
    LapPreparation laps_;
    SessionEdits edits_;
    UndoManager undo_;
    UndoableDeletions deletions_;
    StoreStartup startup_;
};

} // namespace halvex::library
