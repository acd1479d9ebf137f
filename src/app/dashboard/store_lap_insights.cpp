/*
 * Keeps one prepared lap between two steps: prepare() asks the store for a detached copy and
 * stores it, and open() hands that copy to the screen. A later preparation replaces the earlier
 * copy.
 */
#include "app/dashboard/store_lap_insights.h"

#include "library/session_store_services.h"
#include "model/required.h"

namespace halvex::app {

StoreLapInsights::StoreLapInsights(Services services, std::shared_ptr<model::CrashReporter> reporter,
                                   Screen screen)
    : services_(std::move(services))
    , reporter_(std::move(reporter))
    , screen_(std::move(screen)) {
    model::required(services_ ? &services_ : nullptr, "StoreLapInsights", "the session store's services");
    model::required(reporter_.get(), "StoreLapInsights", "a crash reporter");
}

StoreLapInsights::~StoreLapInsights() {
    *alive_ = false;
}

void StoreLapInsights::prepare(const model::FMLap& lap,
                               std::function<void(const LapInsightsRequest&)> prepared) {
    auto* services = services_();
    if (services == nullptr) {
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    // The failure callback captures the reporter, not `this`, so an error is still reported after
    // this object is gone.
    services->laps().prepareLapForInsights(
        lap,
        [this, alive, prepared = std::move(prepared)](library::LapInsightsPayload payload) {
            const auto held = alive.lock();
            if (!held || !*held) {
                return;
            }
            // Built before the payload is moved away; the copy is then stored before the callback
            // runs, because the callback may call open() at once.
            const LapInsightsRequest request{.sessionId = payload.session.id.toHex(),
                                             .lapId = payload.lap().id.toHex(),
                                             .lapNumber = payload.lap().lapNumber,
                                             .recording = true};
            prepared_ = std::move(payload);
            if (prepared) {
                prepared(request);
            }
        },
        [reporter = reporter_](std::exception_ptr error) { reporter->captureException(error); });
}

void StoreLapInsights::open(const LapInsightsRequest& request) {
    // The id check drops a request whose copy has since been replaced by another lap's.
    if (!screen_ || !prepared_ || prepared_->lap().id.toHex() != request.lapId) {
        return;
    }
    screen_(*prepared_, request.recording);
}

} // namespace halvex::app
