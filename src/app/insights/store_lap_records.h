#pragma once

// The lap insights' store port over the signed-in user's session store: a
// stored lap watched through Database::observeRecord on the store handle's
// database. The file's change hub hears every connection of this process,
// the lap writer's included, so an observer may run on another thread: each
// change is queued to the main thread. When a restore attaches another
// handle, the watch subscribes again on it and tells a change. Re-reads go
// through the store's background reads. Main thread only.

#include "app/insights/lap_insights_ports.h"

#include <functional>

namespace halvex::library {
class SessionStoreServices;
}

namespace halvex::app {

class StoreLapRecords final : public LapRecordStore {
public:
    // `services`: the open store's services, null before it has opened and
    // after it closed (required).
    using Services = std::function<library::SessionStoreServices*()>;

    explicit StoreLapRecords(Services services);

    std::shared_ptr<void> watch(const model::ObjectId& id,
                                std::function<void(bool deleted)> changed) override;
    void reread(const model::ObjectId& id, std::function<void(std::optional<model::FMLap>)> done) override;

private:
    Services services_;
};

} // namespace halvex::app
