#pragma once

// Synthetic laps of one game, made with the tests' datagram builders: a car
// driving steady laps of a real track at the game's own datagram rate, the
// lap number rising, the lap time and the distance growing, the engine speed
// sweeping through the rev range once a lap. After the last lap a second of
// the next lap follows, so that the game's lap change completes the last one.

#include "model/enums.h"
#include "replay_file.h"

#include <vector>

namespace halvex::replay {

struct SyntheticLapOptions {
    int laps = 3;             // 1..500
    double lapSeconds = 80.0; // 5..3600
    // Datagrams (for F1 25 and Project Motor Racing: moments) a second; 0
    // picks the game's usual rate (Forza 60, F1 25 20, Project Motor Racing 30).
    int rate = 0;
};

// Throws std::invalid_argument for options outside their ranges and for a
// game whose datagrams are not sent over UDP (Le Mans Ultimate).
std::vector<TimedDatagram> syntheticLaps(model::GameId game, const SyntheticLapOptions& options);

} // namespace halvex::replay
