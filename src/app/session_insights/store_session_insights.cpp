/*
 * Gives the insights their session data in two ways. For the job, readerOpener() gathers what a
 * separate connection needs, and the function it returns builds a DatabaseReader when it is
 * called. The single lap read and the lap type write go straight through the open store's
 * services, which are looked up anew on each call because they can be null at any time.
 */
#include "app/session_insights/store_session_insights.h"

#include "library/session_store_services.h"
#include "store/database.h"

#include <atomic>
#include <filesystem>
#include <stdexcept>
#include <utility>

namespace halvex::app {

namespace {

// Checks the stop flag before each read, so a stop shows at the next call; a read already begun is
// not interrupted by it.
class DatabaseReader final : public SessionInsightsReader {
public:
    DatabaseReader(const std::filesystem::path& file, std::shared_ptr<model::CrashReporter> reporter,
                   library::StoreHandle::WorkToken stopped)
        : stopped_(std::move(stopped))
        , database_(file, std::move(reporter), store::OpenOptions{.access = store::Access::readOnly}) {}

    std::optional<model::FMSession> session(const model::ObjectId& id) override {
        checkOpen();
        return database_.session(id, store::LapList::read);
    }

    std::optional<model::FMLap> lapWithPackets(const model::ObjectId& id) override {
        checkOpen();
        return database_.lap(id, store::Packets::read);
    }

private:
    void checkOpen() const {
        if (stopped_ && stopped_->load()) {
            throw library::ReleasedHandleError();
        }
    }

    library::StoreHandle::WorkToken stopped_;
    store::Database database_;
};

} // namespace

StoreSessionInsights::StoreSessionInsights(Services services)
    : services_(std::move(services)) {
    if (!services_) {
        throw std::invalid_argument("StoreSessionInsights needs the store's lookup");
    }
}

std::unique_ptr<SessionInsightsReader>
StoreSessionInsights::openFileReader(const std::filesystem::path& file,
                                     std::shared_ptr<model::CrashReporter> reporter,
                                     std::shared_ptr<const std::atomic<bool>> stopped) {
    // Checked before the connection is made, so a job stopped while it waited does not open the
    // file.
    if (stopped && stopped->load()) {
        throw library::ReleasedHandleError();
    }
    return std::make_unique<DatabaseReader>(file, std::move(reporter), std::move(stopped));
}

SessionInsightsStore::OpenReader StoreSessionInsights::readerOpener() {
    auto* services = services_();
    // An empty opener stands for a store that cannot be read now; the caller has to test it before
    // calling it.
    if (services == nullptr || !services->handle().canUseNow()) {
        return {};
    }
    auto& handle = services->handle();
    // Captures the file, the reporter and the token instead of the services, which may be gone by
    // the time the function runs.
    return [file = handle.database().file(), reporter = handle.reporter(), stopped = handle.workToken()] {
        return openFileReader(file, reporter, stopped);
    };
}

std::optional<model::FMLap> StoreSessionInsights::storedLap(const model::ObjectId& id) {
    auto* services = services_();
    if (services == nullptr || !services->handle().canUseNow()) {
        return std::nullopt;
    }
    // Leaves the packets out, unlike the reader's lapWithPackets().
    return services->handle().database().lap(id, store::Packets::skip);
}

void StoreSessionInsights::setLapType(const model::FMLap& lap, model::LapType type) {
    if (auto* services = services_()) {
        services->edits().setLapType(lap, type);
    }
}

} // namespace halvex::app
