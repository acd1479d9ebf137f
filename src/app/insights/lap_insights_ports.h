#pragma once

// What the lap insights presenter reaches of the session store for a stored
// lap (a detached copy needs none of it): the lap's stored changes and a
// fresh read of it. Main thread only; StoreLapRecords is the real one.

#include "model/fm_lap.h"
#include "model/object_id.h"

#include <functional>
#include <memory>
#include <optional>

namespace halvex::app {

class LapRecordStore {
public:
    virtual ~LapRecordStore() = default;

    // Watches the stored lap `id` while the returned token lives: `changed`
    // runs on the main thread after each committed change of it, whichever
    // thread committed it (`deleted` true once it is gone), and after a
    // restore replaced the database file (as a change). Null when the store
    // is not open: nothing is heard.
    virtual std::shared_ptr<void> watch(const model::ObjectId& id,
                                        std::function<void(bool deleted)> changed) = 0;

    // The lap as stored now, with its packets, read off the main thread;
    // `done` runs later on the main thread (none when the lap is gone or could
    // not be read), or at once with none when the store cannot be read now.
    virtual void reread(const model::ObjectId& id, std::function<void(std::optional<model::FMLap>)> done) = 0;
};

} // namespace halvex::app
