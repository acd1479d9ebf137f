/*
 * Logs an overlay request that has no hook, naming it, and drops it.
 */
#include "app/controllers/overlay_requests_router.h"

#include "app/logging.h"

namespace halvex::app {

void OverlayRequestsRouter::unrouted(const char* request) {
    qCInfo(lcOverlay) << "[Overlay] the request" << request << "has no receiver yet; ignored";
}

} // namespace halvex::app
