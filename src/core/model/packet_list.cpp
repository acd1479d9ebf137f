/*
 * Builds the flat packet store and converts it back to separate lists. Both constructors go
 * through appendAll and so through append, while fromParts takes over a finished buffer and table.
 * Either way the offsets never fall and the last one equals the buffer's size, which is what lets
 * operator[] subtract neighbouring ends.
 */
#include "model/packet_list.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace halvex::model {

namespace {

template <typename Lists>
void appendAll(PacketList& list, const Lists& packets) {
    std::size_t total = 0;
    for (const auto& packet : packets) {
        total += packet.size();
    }
    list.reserve(packets.size(), total);
    for (const auto& packet : packets) {
        list.append(packet);
    }
}

} // namespace

PacketList::PacketList(std::initializer_list<std::vector<std::uint8_t>> packets) {
    appendAll(*this, packets);
}

PacketList::PacketList(const std::vector<std::vector<std::uint8_t>>& packets) {
    appendAll(*this, packets);
}

PacketList PacketList::fromParts(std::vector<std::uint8_t> bytes, std::vector<std::size_t> ends) {
    std::size_t previous = 0;
    for (std::size_t i = 0; i < ends.size(); ++i) {
        // Equal ends pass, as they mark an empty packet: ends 3, 3, 5 give packets of 3, 0 and 2
        // bytes.
        if (ends[i] < previous) {
            throw std::invalid_argument("packet " + std::to_string(i + 1) +
                                        " ends before the one ahead of it");
        }
        previous = ends[i];
    }
    // Without any ends, previous is still 0, so only an empty buffer is accepted.
    if (previous != bytes.size()) {
        throw std::invalid_argument("the packets end at byte " + std::to_string(previous) + " of " +
                                    std::to_string(bytes.size()));
    }
    PacketList list;
    list.bytes_ = std::move(bytes);
    list.ends_ = std::move(ends);
    return list;
}

void PacketList::reserve(std::size_t packets, std::size_t bytes) {
    ends_.reserve(packets);
    bytes_.reserve(bytes);
}

void PacketList::append(Packet packet) {
    // Growing bytes_ may move the buffer and leave such a view dangling, so the packet is copied
    // first. The copy lies outside the buffer, so the nested call takes the plain path below.
    if (!packet.empty() && packet.data() >= bytes_.data() && packet.data() < bytes_.data() + bytes_.size()) {
        const std::vector<std::uint8_t> own(packet.begin(), packet.end()); // one of this list's packets
        append(own);
        return;
    }
    bytes_.insert(bytes_.end(), packet.begin(), packet.end());
    ends_.push_back(bytes_.size());
}

void PacketList::clear() {
    bytes_.clear();
    ends_.clear();
}

std::vector<std::vector<std::uint8_t>> PacketList::toByteLists() const {
    std::vector<std::vector<std::uint8_t>> lists;
    lists.reserve(size());
    for (const Packet packet : *this) {
        lists.emplace_back(packet.begin(), packet.end());
    }
    return lists;
}

} // namespace halvex::model
