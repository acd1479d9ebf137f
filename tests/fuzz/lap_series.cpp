// The stored-lap decoder over any lap: byte 0 picks the session's game, then
// the lap's packets follow, each a 16-bit little-endian length and its bytes
// (a length past the end takes what is left). A lap keeps at most 200,000
// packets of at most 4,096 bytes, as an imported or downloaded lap does.
// Checked: every column and the axes have a value per row, every record
// beside the rows lies within them, and the axes do not depend on the
// channels asked for.

#include "fuzz_support.h"
#include "model/enums.h"
#include "model/packet_list.h"
#include "series/stored_lap_decoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

using halvex::fuzz::Bytes;
using namespace halvex::series;

constexpr std::size_t kMaxPackets = 200000;
constexpr std::size_t kMaxPacketBytes = 4096;

halvex::model::PacketList lapOf(Bytes input) {
    halvex::model::PacketList lap;
    std::size_t at = 0;
    while (at + 2 <= input.size() && lap.size() < kMaxPackets) {
        const std::size_t length = input[at] | (std::size_t{input[at + 1]} << 8);
        at += 2;
        const std::size_t take = std::min({length, input.size() - at, kMaxPacketBytes});
        lap.append(input.subspan(at, take));
        at += std::min(length, input.size() - at);
    }
    return lap;
}

template <typename Record>
void checkStamps(std::span<const Record> records, std::size_t rows) {
    for (const auto& r : records) {
        if (r.at.row > rows) {
            halvex::fuzz::fail();
        }
    }
}

bool sameValues(std::span<const double> a, std::span<const double> b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Bytes input(data, size);
    if (input.empty()) {
        return 0;
    }
    const auto game = static_cast<halvex::model::GameId>(input[0] % 5);
    const auto lap = lapOf(input.subspan(1));
    const auto series = decodeStoredLap(game, lap);
    if (!series) {
        halvex::fuzz::fail();
    }
    const std::size_t rows = series->size();
    if (series->distance().size() != rows || series->sources().size() != rows || rows > lap.size()) {
        halvex::fuzz::fail();
    }
    for (const auto& spec : channelSpecs()) {
        const std::size_t values =
            spec.isClock() ? series->clockColumn(spec.id).size() : series->column(spec.id).size();
        if (values != rows) {
            halvex::fuzz::fail();
        }
    }
    checkStamps(series->f1Motion(), rows);
    checkStamps(series->f1LapData(), rows);
    checkStamps(series->f1Sessions(), rows);
    checkStamps(series->f1CarStatus(), rows);
    checkStamps(series->f1CarDamage(), rows);
    checkStamps(series->lmuCompounds(), rows);
    std::size_t compoundRows = 0;
    for (const auto& c : series->lmuCompounds()) {
        compoundRows += c.rows;
    }
    if (compoundRows > rows) {
        halvex::fuzz::fail();
    }

    const auto few = decodeStoredLap(game, lap, {.channels = ChannelSet{Channel::speed}});
    if (!few || few->size() != rows || !sameValues(few->time(), series->time()) ||
        !sameValues(few->distance(), series->distance()) || few->column(Channel::throttle).size() != 0) {
        halvex::fuzz::fail();
    }
    return 0;
}
