#pragma once

// decodeStoredLap: a stored lap's packets into its LapSeries (lap_series.h),
// in one pass over the lap's buffer. Each packet is viewed in place (no
// copy), recognised once (packet_kind.h) and then read only through its
// kind's own decoder: a Forza datagram through ForzaDatagramView at its
// size's layout, an F1 packet through the header read by the recogniser and
// its packet id's reader, an HXLMU1 packet through one Hxlmu1ExtendedView, a
// PMR1 record through one parse, and raw Project Motor Racing datagrams
// through a PmrTelemetryAdapter made fresh for the lap (the game's datagrams
// only make sense together).
//
// Packets come from the database, from imported files and from other users'
// laps: every read is bounds-checked, so a truncated or hostile packet gives
// NaN or nothing, never a fault, and the work grows with the lap's bytes
// alone.

#include "model/enums.h"
#include "model/packet_list.h"
#include "series/channel_table.h"
#include "series/lap_series.h"

#include <memory>
#include <stop_token>

namespace halvex::series {

struct DecodeOptions {
    // The channels to keep; the others get no column.
    ChannelSet channels = ChannelSet::all();
    // Checked every 256 packets and at the end: once a stop is requested the
    // pass ends and gives no series.
    std::stop_token stop{};
};

// The series of one lap of a session of `game`; null when stopped.
std::shared_ptr<const LapSeries> decodeStoredLap(model::GameId game, const model::PacketList& packets,
                                                 const DecodeOptions& options = {});

} // namespace halvex::series
