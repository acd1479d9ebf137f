/*
 * Settles one lap from three possible lap times in order of preference, then derives the third
 * sector from the two given, with no state kept between calls.
 */
#include "telemetry/lmu/lmu_session.h"

#include <algorithm>
#include <cmath>

namespace halvex::telemetry {

namespace {

bool positive(double value) {
    return std::isfinite(value) && value > 0.0;
}

} // namespace

StopRecordingResult LMUSession::onStopRecording(std::span<const double> sectors, bool hasGameLapTime,
                                                const model::LapTelemetry& telemetry,
                                                double gameLapTime) const {
    double lapTime = 0.0;
    if (hasGameLapTime && positive(gameLapTime)) {
        lapTime = gameLapTime;
    } else if (positive(telemetry.lapTime)) {
        lapTime = telemetry.lapTime;
    } else {
        lapTime = telemetry.lastLapTime;
    }
    const double s1 = sectors.empty() ? 0.0 : sectors[0];
    const double s2 = sectors.size() < 2 ? 0.0 : sectors[1];
    // A 90 s lap with sectors of 30 s and 35 s leaves 25 s. Sectors longer than the lap leave 0,
    // which also skips the sum below.
    double s3 = lapTime - (s1 + s2);
    if (!std::isfinite(s3) || s3 < 0.0) {
        s3 = 0.0;
    }
    if (positive(s1) && positive(s2) && positive(s3)) {
        const double sum = 0.0 + s1 + s2 + s3;
        if (std::isfinite(sum) && sum >= 15.0 && sum <= 3600.0) {
            // The sum can differ from the lap time by rounding, so sector 3 is taken again from
            // the value that is returned.
            s3 = std::max(sum - (s1 + s2), 0.0);
            lapTime = sum;
        }
    }
    return StopRecordingResult{
        .lapTime = lapTime, .sectors = {s1, s2, s3}, .telemetry = telemetry, .sectorsRecalculated = false};
}

} // namespace halvex::telemetry
