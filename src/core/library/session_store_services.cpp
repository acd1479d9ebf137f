#include "library/session_store_services.h"

namespace halvex::library {

SessionStoreServices::SessionStoreServices(SessionStoreDependencies d)
    : handle_(d.clock, d.reporter, d.backups)
    , revisions_(d.clock)
    , filters_(handle_, revisions_, d.clock.now(), d.cars)
    , queries_(handle_, filters_, d.log)
    , reads_(handle_, std::move(d.reader), std::move(d.toUiThread))
    , laps_(handle_, d.recording, revisions_)
    , edits_(handle_, revisions_, d.backups, d.screens, d.recording)
    , undo_(d.clock)
    , deletions_(handle_, revisions_, undo_, edits_, d.backups, d.screens, d.shiftProfileSelection, d.files)
    , startup_(handle_, {d.resolver, d.files, d.folders, d.settings, d.backups, std::move(d.background),
                         std::move(d.wait), std::move(d.log)}) {}

SessionStoreServices::~SessionStoreServices() = default;

void SessionStoreServices::close() {
    // Deletions the user has seen happen are made permanent before the
    // handle goes; a crash before this point loses only the deletions.
    undo_.commitAll();
    handle_.close();
    revisions_.stop();
    laps_.stop();
    undo_.cancelAll();
    deletions_.clearPending();
}

} // namespace halvex::library
