#pragma once

// The session insights' store port over the signed-in user's session store
// services. The job's reader opens a read-only connection of its own to the
// database file on the job's thread and reads there; it stops with
// library::ReleasedHandleError once the services close, a restore begins or
// another handle is attached (StoreHandle::workToken). The lap read and the
// lap-type write run on the UI thread through the services (the write is
// library::SessionEdits::setLapType).

#include "app/session_insights/session_insights_ports.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>

namespace halvex::library {
class SessionStoreServices;
}

namespace halvex::model {
class CrashReporter;
}

namespace halvex::app {

class StoreSessionInsights final : public SessionInsightsStore {
public:
    // `services`: the open store's services, null before it has opened and
    // after it closed (required).
    using Services = std::function<library::SessionStoreServices*()>;

    explicit StoreSessionInsights(Services services);

    // A reader over its own read-only connection to the database `file`,
    // stopping once `stopped` is set (null: never). On the thread that reads.
    static std::unique_ptr<SessionInsightsReader>
    openFileReader(const std::filesystem::path& file, std::shared_ptr<model::CrashReporter> reporter,
                   std::shared_ptr<const std::atomic<bool>> stopped);

    OpenReader readerOpener() override;
    std::optional<model::FMLap> storedLap(const model::ObjectId& id) override;
    void setLapType(const model::FMLap& lap, model::LapType type) override;

private:
    Services services_;
};

} // namespace halvex::app
