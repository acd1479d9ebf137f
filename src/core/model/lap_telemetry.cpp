/*
 * Drops the newest entry of the per-frame series through pointers, so the lap's own vectors
 * shrink; empty ones are skipped because pop_back on them is undefined.
 */
#include "model/lap_telemetry.h"

namespace halvex::model {

void popLapTelemetrySample(LapTelemetry& lap) {
    for (auto* series : {&lap.speedSamples, &lap.fuelSamples, &lap.throttleSamples, &lap.brakeSamples,
                         &lap.tireWearFLSamples, &lap.tireWearFRSamples, &lap.tireWearRLSamples,
                         &lap.tireWearRRSamples, &lap.gripSamples}) {
        if (!series->empty()) {
            series->pop_back();
        }
    }
}

} // namespace halvex::model
