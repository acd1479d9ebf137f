/*
 * Turns the store services' single-slot callbacks into Qt signals that many receivers can connect
 * to.
 */
#include "app/controllers/store_signals.h"

#include "library/session_store_services.h"

namespace halvex::app {

StoreSignals::~StoreSignals() {
    attach(nullptr);
}

void StoreSignals::attach(library::SessionStoreServices* services) {
    if (services == services_) {
        return;
    }
    // The callbacks capture `this`, so the old services must drop them before the pointer changes;
    // the destructor relies on this by attaching null.
    if (services_ != nullptr) {
        services_->revisions().setObservers({}, {});
        services_->filters().setObserver({});
    }
    services_ = services;
    if (services == nullptr) {
        return;
    }
    services->revisions().setObservers([this] { emit sessionsChanged(); },
                                       [this] { emit deletionsChanged(); });
    services->filters().setObserver(
        [this](library::FilterHolder holder) { emit filterChanged(static_cast<int>(holder)); });
}

} // namespace halvex::app
