#pragma once

// The facts a recording starts from, taken from the latest telemetry frame:
// the session type the game reports, the first lap's number, the car fields of
// the new session and the race time at which the frame's lap began. Pure
// functions; "no frame" is a null pointer.

#include "model/enums.h"
#include "telemetry/telemetry_frame.h"

#include <cstdint>
#include <optional>
#include <string>

namespace halvex::recording {

// F1 25 session codes: 1-4 practice, 5-14 qualifying, 15 race, 16-17 sprint,
// 18 time trial; 0, none or any other code practice.
model::SessionType sessionTypeForF1(std::optional<std::int64_t> code);
// Le Mans Ultimate scoring session numbers: 0-4 practice (0 the test day),
// 5-8 qualifying, 9 (warm-up) practice, 10-13 race; none or any other practice.
model::SessionType sessionTypeForLmu(std::optional<std::int64_t> sessionNumber);
// By the frame's game; practice for the other games and without a frame.
model::SessionType sessionTypeFor(const telemetry::TelemetryFrame* frame,
                                  std::optional<std::int64_t> lmuSessionNumber);

// The first lap's number. F1 25: the frame's lap number, at least 1 (the
// argument is ignored). Other games: `lapNumber` when it is 1 or more, else
// the frame's lap number + 1, at least 1; without a frame `lapNumber` when 1
// or more, else 1.
std::int64_t firstLapNumber(const telemetry::TelemetryFrame* frame, std::int64_t lapNumber);

// The car as the new session stores it.
struct SessionCarFields {
    std::int64_t carOrdinal = 0;  // F1 25: the team id
    std::string carClass;         // F1 25: the formula's name
    std::string performanceIndex; // F1 25: "#" and the race number
    std::string drivetrain;
    std::int64_t startPosition = 0;

    bool operator==(const SessionCarFields&) const = default;
};
SessionCarFields carFieldsFromFrame(const telemetry::TelemetryFrame* frame);

// The race time (s) at which the frame's lap began: the race time less the
// lap time, each non-finite or negative value taken as 0; never negative.
double resolveLapStartRaceTimeFromFrame(const telemetry::TelemetryFrame& frame);

} // namespace halvex::recording
