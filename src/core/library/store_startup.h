#pragma once

// The start-up open of the main window's database, after sign-in:
//  1. the path (store/database_path_resolver.h, which may move an older
//     per-user file into place);
//  2. the handle is opened and becomes the handle (a failure for lack of
//     space goes to the low-storage check first);
//  3. the clean-ups of left-over files start in the background (temporary
//     database copies in the data folder; stale backup artefacts, unless a
//     restore runs);
//  4. the repairs: game names, then Project Motor Racing car ordinals;
//  5. a database without any session takes in the newest usable backup
//     (empty_database_restore.h), which only adds;
//  6. the owner repair, so that it also covers restored records;
//  7. the database is initialised and the ready gate completes.
// A failure of steps 1-2 ends the open: reported, and the ready gate fails
// with it. A failure of any later step is reported and the open goes on.

#include "library/store_handle.h"
#include "library/store_neighbours.h"
#include "model/box.h"
#include "model/value_types.h"
#include "store/database_path_resolver.h"
#include "store/file_ops.h"
#include "store/folder_provider.h"
#include "telemetry/debug_log.h"

#include <functional>

namespace halvex::library {

// Runs a task off the user-interface thread. The task touches only files,
// through the resolver and the file operations, which must outlive it.
using BackgroundRunner = std::function<void(std::function<void()> task)>;

struct StartupDependencies {
    store::DatabasePathResolver& resolver;
    store::FileOps& files;
    const store::FolderProvider& folders;
    // The settings box, for the repairs' done flags.
    model::Box& settings;
    BackupServices& backups;
    // Null: the clean-ups run at once, on this thread.
    BackgroundRunner background;
    // How a background clean-up waits between its rounds.
    store::DatabasePathResolver::Wait wait;
    telemetry::DebugLog log;
};

class StoreStartup {
public:
    // The references must outlive the start-up.
    StoreStartup(StoreHandle& handle, StartupDependencies dependencies);

    // Stores the user and opens the database as described above. Never throws.
    void open(const model::HXUser& user);

private:
    void startInBackground(std::function<void()> task);
    template <typename Step>
    void carryOn(Step&& step);

    StoreHandle& handle_;
    StartupDependencies deps_;
};

} // namespace halvex::library
