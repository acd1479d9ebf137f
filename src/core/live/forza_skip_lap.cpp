#include "live/forza_skip_lap.h"

#include "telemetry/forza/forza_datagram_view.h"

#include <cmath>

namespace halvex::live {

namespace {

// Below this the distance is a real position behind the line, not rounding
// of a start exactly on it.
constexpr double kNegativeDistanceKm = -0.001;

} // namespace

bool containsForzaNegativeDistanceSignal(const model::PacketList& packets) {
    for (const auto packet : packets) {
        const auto forza = telemetry::forza::ForzaDatagramView::of(packet);
        if (!forza || forza->isHorizon()) {
            continue;
        }
        const double km = forza->distanceTraveled() / 1000.0;
        if (std::isfinite(km) && km < kNegativeDistanceKm) {
            return true;
        }
    }
    return false;
}

bool isLikelyForzaSkipLapTransition(const model::FMLap& lapA, const model::FMLap& lapB) {
    return containsForzaNegativeDistanceSignal(lapA.data) || containsForzaNegativeDistanceSignal(lapB.data);
}

} // namespace halvex::live
