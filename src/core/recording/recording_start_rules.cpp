/*
 * Derives what a recording starts with from a single telemetry frame, keeping no state between
 * calls. The frame's gameId picks the rule: F1 25 and Le Mans Ultimate have branches of their own,
 * and the other games share a default. The functions that take a pointer test it for null before
 * reading the frame and then return practice, lap 1 or default fields, while the race-time
 * function takes a reference and so needs a real frame.
 */
#include "recording/recording_start_rules.h"

#include "catalog/display_helpers.h"
#include "catalog/lmu_car_registry.h"

#include <algorithm>
#include <cmath>

namespace halvex::recording {

using model::GameId;
using model::SessionType;

SessionType sessionTypeForF1(std::optional<std::int64_t> code) {
    if (!code) {
        return SessionType::practice;
    }
    const std::int64_t c = *code;
    if (c >= 5 && c <= 14) {
        return SessionType::qualy;
    }
    if (c == 15) {
        return SessionType::race;
    }
    if (c == 16 || c == 17) {
        return SessionType::sprint;
    }
    if (c == 18) {
        return SessionType::timeTrial;
    }
    return SessionType::practice;
}

SessionType sessionTypeForLmu(std::optional<std::int64_t> sessionNumber) {
    if (!sessionNumber) {
        return SessionType::practice;
    }
    const std::int64_t n = *sessionNumber;
    if (n >= 5 && n <= 8) {
        return SessionType::qualy;
    }
    if (n >= 10 && n <= 13) {
        return SessionType::race;
    }
    return SessionType::practice;
}

// lmuSessionNumber is read only for a Le Mans Ultimate frame; an F1 frame carries its own code, so
// the argument has no effect there.
SessionType sessionTypeFor(const telemetry::TelemetryFrame* frame,
                           std::optional<std::int64_t> lmuSessionNumber) {
    if (frame == nullptr) {
        return SessionType::practice;
    }
    switch (frame->gameId) {
    case GameId::f125:
        return sessionTypeForF1(frame->f1SessionType);
    case GameId::lmu:
        return sessionTypeForLmu(lmuSessionNumber);
    default:
        return SessionType::practice;
    }
}

std::int64_t firstLapNumber(const telemetry::TelemetryFrame* frame, std::int64_t lapNumber) {
    if (frame != nullptr && frame->gameId == GameId::f125) {
        return std::max<std::int64_t>(frame->lapNumber, 1);
    }
    if (lapNumber >= 1) {
        return lapNumber;
    }
    if (frame == nullptr) {
        return 1;
    }
    // Reached only when the caller has no lap number of 1 or more. A frame lap of 3 gives 4, and a
    // frame lap of -1 gives 0, which is raised to 1.
    return std::max<std::int64_t>(frame->lapNumber + 1, 1);
}

SessionCarFields carFieldsFromFrame(const telemetry::TelemetryFrame* frame) {
    SessionCarFields car;
    if (frame == nullptr) {
        return car;
    }
    car.drivetrain = frame->drivetrain;
    car.startPosition = frame->racePosition;
    switch (frame->gameId) {
    case GameId::f125:
        // Without a team id the frame's own ordinal stands in, and a missing formula id is looked
        // up as 0.
        car.carOrdinal = frame->f1TeamId.value_or(frame->carOrdinal);
        car.carClass = catalog::getF1FormulaType(frame->f1FormulaId.value_or(0));
        car.performanceIndex = "#";
        // The race number wins over the frame's index: race number 44 gives "#44". With neither
        // present the text stays a bare "#".
        if (frame->f1RaceNumber) {
            car.performanceIndex += std::to_string(*frame->f1RaceNumber);
        } else if (frame->carPerformanceIndex) {
            car.performanceIndex += *frame->carPerformanceIndex;
        }
        break;
    case GameId::lmu:
        car.carOrdinal = frame->carOrdinal;
        // The registry's class takes precedence over the one in the frame, which is used only when
        // the ordinal has no row.
        if (const auto* row = catalog::LmuCarOrdinalRegistry::resolveByOrdinal(frame->carOrdinal)) {
            car.carClass = std::string(row->vehicleClass);
        } else {
            car.carClass = frame->carClass;
        }
        car.performanceIndex = frame->carPerformanceIndex.value_or("");
        break;
    default:
        car.carOrdinal = frame->carOrdinal;
        car.carClass = frame->carClass;
        car.performanceIndex = frame->carPerformanceIndex.value_or("");
        break;
    }
    return car;
}

double resolveLapStartRaceTimeFromFrame(const telemetry::TelemetryFrame& frame) {
    // NaN and infinity become 0 here, so the subtraction below cannot return NaN.
    const auto usable = [](double value) { return std::isfinite(value) && value >= 0.0 ? value : 0.0; };
    const double raceTime = usable(frame.currentRaceTime);
    // A race time of 95.0 s with 12.5 s on the lap gives 82.5. A lap time larger than the race
    // time would give a negative start, which is returned as 0.
    const double start = raceTime - usable(frame.currentLap);
    return start < 0.0 ? 0.0 : start;
}

} // namespace halvex::recording
