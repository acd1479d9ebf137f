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
    // The laps follow 3 s of a race start as the game sends it, so that an
    // automatic recording starts by itself before the first lap: Forza with
    // the car on the grid behind the line (its race distance negative),
    // F1 25 with the car on track in its grid slot, Project Motor Racing
    // with the race on and the player's datagrams (the adapter's warm-up)
    // at the line; the car stands until the lights go out. Without it the
    // stream begins at the first lap's line, for a recording started by hand.
    bool raceStart = false;
};

// Throws std::invalid_argument for options outside their ranges and for a
// game whose datagrams are not sent over UDP (Le Mans Ultimate).
std::vector<TimedDatagram> syntheticLaps(model::GameId game, const SyntheticLapOptions& options);

} // namespace halvex::replay
