// The typed Forza view on any bytes (every accessor of every wheel, one more
// than there are), and the lap reducers on the input read as doubles.
// Checked: a view exists exactly for the two datagram sizes and keeps the
// layout of its size; a percentage of a series stays a percentage.

#include "telemetry/forza/forza_datagram_view.h"

#include "fuzz_support.h"
#include "model/lap_reducers.h"

#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace halvex::telemetry::forza;
    const std::span<const std::uint8_t> bytes(data, size);
    double sink = 0.0;
    const auto view = ForzaDatagramView::of(bytes);
    if (view.has_value() != isForzaSize(size) || (view && view->isHorizon() != (size == kHorizonSize))) {
        halvex::fuzz::fail();
    }
    if (view) {
        sink += view->raceOn() ? 1.0 : 0.0;
        sink += view->timestampMs();
        for (const float value :
             {view->engineMaxRpm(), view->currentEngineRpm(), view->accelerationX(), view->accelerationY(),
              view->accelerationZ(), view->positionX(), view->positionY(), view->positionZ(), view->speed(),
              view->power(), view->torque(), view->fuel(), view->distanceTraveled(), view->bestLap(),
              view->lastLap(), view->currentLap(), view->currentRaceTime()}) {
            sink += value;
        }
        for (std::size_t wheel = 0; wheel <= 4; ++wheel) {
            sink += view->suspensionTravelNormalized(wheel) + view->suspensionTravelMeters(wheel) +
                    view->tireSlipRatio(wheel) + view->tireCombinedSlip(wheel) + view->tireTempF(wheel) +
                    view->tireWear(wheel);
        }
        sink += view->lapNumber() + view->racePosition() + view->accel() + view->brake() + view->clutch() +
                view->handBrake() + view->gear() + view->steer() + view->drivingLine();
        sink += view->trackOrdinal().value_or(0);
    }

    std::vector<double> series(size / sizeof(double));
    if (!series.empty()) {
        std::memcpy(series.data(), data, series.size() * sizeof(double));
    }
    using namespace halvex::model;
    for (auto* reduce : {getTireWear, getFuelConsumption, getFullBrake, getFullThrottle, getMinSpeed,
                         getMaxSpeed, getAverageSpeed, getAverageGrip}) {
        sink += reduce(series);
    }
    for (auto* share : {getFullBrake, getFullThrottle}) {
        const double percent = share(series);
        if (percent < 0.0 || percent > 100.0) {
            halvex::fuzz::fail();
        }
    }
    volatile double keep = sink;
    (void)keep;
    return 0;
}
