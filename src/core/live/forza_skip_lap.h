#pragma once

// Whether two consecutive stored Forza Motorsport laps hold a lap skip: the
// game's distance is negative before the car crosses the start line, so a
// lap that holds such a packet began behind the line, as after a return from
// the pits or a restart. The session lists and the session analysis use it
// when they look for pit stops between laps.

#include <cstdint>
#include <span>
#include <vector>

namespace halvex::live {

using StoredPacket = std::vector<std::uint8_t>;

// True when some packet is a Forza Motorsport datagram (exactly 331 bytes)
// whose distance traveled is finite and below -0.001 km; packets of other
// sizes are skipped.
bool containsForzaNegativeDistanceSignal(std::span<const StoredPacket> packets);

// The stored packets of the two laps; true when either holds the signal.
bool isLikelyForzaSkipLapTransition(std::span<const StoredPacket> lapA, std::span<const StoredPacket> lapB);

} // namespace halvex::live
