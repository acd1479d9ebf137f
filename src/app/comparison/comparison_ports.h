#pragma once

// What the comparison presenter reaches of the session store: a stored lap
// read with its packets on the load's own thread, and whether a stored lap is
// deleted (pending deletion, or gone) with a call after every change of the
// store's deletions. A downloaded community lap is none of the store's.

#include "model/fm_lap.h"
#include "model/object_id.h"

#include <functional>
#include <memory>
#include <optional>

namespace halvex::app {

class ComparisonLapStore {
public:
    virtual ~ComparisonLapStore() = default;

    // Runs on the load's thread, not the UI thread: the lap `id` with its
    // packets, read over a connection of the read's own; none when the lap is
    // gone. Throws when the store cannot be read.
    virtual std::optional<model::FMLap> readLapWithPackets(const model::ObjectId& id) = 0;

    // UI thread: the lap is pending deletion or gone.
    virtual bool isLapDeleted(const model::ObjectId& id) = 0;
    // UI thread: `changed` runs after each change of the deletions while the
    // returned token lives.
    virtual std::shared_ptr<void> watchDeletions(std::function<void()> changed) = 0;
};

} // namespace halvex::app
