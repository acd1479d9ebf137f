#pragma once

// Time a pit stop costs: driving the pit lane instead of the stretch of track
// it bypasses, plus the slow first part of the out-lap. Forza tracks with a
// known pit lane are computed from the lane and the lap speed; every other
// track, and every F1 25 track, takes the track catalogue's fixed value.

#include "model/enums.h"

#include <cstdint>
#include <optional>
#include <span>

namespace halvex::strategy {

// One Forza pit lane. Distances in metres along the lap from the start line.
struct ForzaPitLane {
    std::int64_t trackOrdinal = 0;
    double lengthMetres = 0.0;
    double entryMetres = 0.0; // where the lane leaves the track
    double exitMetres = 0.0;  // where it rejoins, past the line
    double laneSeconds = 0.0; // time through the lane from entry to exit
};

// Every known lane, by ordinal ascending.
std::span<const ForzaPitLane> forzaPitLanes();
std::optional<ForzaPitLane> findForzaPitLane(std::int64_t trackOrdinal);

// Seconds lost by one stop, never below 0: for the Forza games from the
// track's lane at the lap speed. Every other game, a Forza track without a
// lane, or no lap speed yet (an average lap that is not a positive finite
// number) takes the catalogue's value.
double calculatePitTimeLoss(std::int64_t trackOrdinal, model::GameId gameId, double averageLapSeconds);

// Estimate for an F1 track from its length (km) and lap time: between 15 and
// 30 s; 20 s when either is not a positive finite number.
double calculateF1PitTimeLossFromTelemetry(double averageLapSeconds, double trackLengthKm);

} // namespace halvex::strategy
