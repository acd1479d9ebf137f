#pragma once

// Whether two consecutive stored Forza Motorsport laps hold a lap skip: the
// game's distance is negative before the car crosses the start line, so a
// lap that holds such a packet began behind the line, as after a return from
// the pits or a restart. The session lists and the session analysis use it
// when they look for pit stops between laps.

#include "model/fm_lap.h"
#include "model/packet_list.h"

namespace halvex::live {

// True when some packet is a Forza Motorsport datagram (exactly 331 bytes)
// whose distance traveled is finite and below -0.001 km; packets of other
// sizes are skipped.
bool containsForzaNegativeDistanceSignal(const model::PacketList& packets);

// True when either lap's stored packets hold the signal.
bool isLikelyForzaSkipLapTransition(const model::FMLap& lapA, const model::FMLap& lapB);

} // namespace halvex::live
