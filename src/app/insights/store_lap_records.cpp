#include "app/insights/store_lap_records.h"

#include "library/session_store_services.h"
#include "store/database.h"

#include <stdexcept>
#include <utility>

#include <QMetaObject>
#include <QObject>

namespace halvex::app {

namespace {

class LapWatch {
public:
    LapWatch(library::StoreHandle& handle, model::ObjectId id, std::function<void(bool)> changed)
        : handle_(handle)
        , id_(std::move(id))
        , changed_(std::move(changed)) {
        subscribe();
        // A restore put another file in place: the lap may differ or be gone.
        attached_ = handle_.onAttached([this] {
            subscribe();
            tell(false);
        });
    }

private:
    void subscribe() {
        subscription_.reset();
        if (!handle_.isOpen()) {
            return;
        }
        // Runs on the thread that committed the change, never after the
        // subscription has gone, which goes before the receiver.
        subscription_ =
            handle_.database().observeRecord(store::RecordType::lap, id_, [this](store::ChangeKind kind) {
                tell(kind == store::ChangeKind::deleted);
            });
    }

    void tell(bool deleted) {
        QMetaObject::invokeMethod(
            &receiver_, [this, deleted] { changed_(deleted); }, Qt::QueuedConnection);
    }

    library::StoreHandle& handle_;
    model::ObjectId id_;
    std::function<void(bool)> changed_;
    // On the main thread; a queued change still on its way when the watch
    // goes is dropped with it.
    QObject receiver_;
    std::shared_ptr<void> attached_;
    store::Subscription subscription_;
};

} // namespace

StoreLapRecords::StoreLapRecords(Services services)
    : services_(std::move(services)) {
    if (!services_) {
        throw std::invalid_argument("StoreLapRecords needs the store's lookup");
    }
}

std::shared_ptr<void> StoreLapRecords::watch(const model::ObjectId& id,
                                             std::function<void(bool deleted)> changed) {
    auto* services = services_();
    if (services == nullptr || !services->handle().isOpen()) {
        return nullptr;
    }
    return std::make_shared<LapWatch>(services->handle(), id, std::move(changed));
}

void StoreLapRecords::reread(const model::ObjectId& id,
                             std::function<void(std::optional<model::FMLap>)> done) {
    auto* services = services_();
    auto lap = std::make_shared<std::optional<model::FMLap>>();
    const bool reading =
        services != nullptr &&
        services->reads().read([id, lap](const store::Database& database) { *lap = database.lap(id); },
                               [lap, done] { done(std::move(*lap)); });
    if (!reading) {
        done(std::nullopt);
    }
}

} // namespace halvex::app
