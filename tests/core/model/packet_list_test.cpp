/*
 * Checks a list of byte packets that keeps all bytes in one run and, beside it, the position where
 * each packet ends. The tests build lists by constructor, by append and from ready parts, then
 * read them back by index, by iterator or as the raw bytes and ends. Together they fix that empty
 * packets count, that equality looks at the cuts as well as the bytes, and that copies are
 * independent.
 */
#include "model/packet_list.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::model {
namespace {

using ByteLists = std::vector<std::vector<std::uint8_t>>;

// Copies out what the iterators yield; an empty packet becomes an empty vector, so a lost one
// shows up as a wrong count.
ByteLists viewed(const PacketList& list) {
    ByteLists out;
    for (const auto packet : list) {
        out.emplace_back(packet.begin(), packet.end());
    }
    return out;
}

TEST(PacketList, HoldsEachByteListInOrderEmptyOnesIncluded) {
    const ByteLists lists{{0xAA, 0xBB}, {}, {0x01}, {}};
    const PacketList list(lists);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(viewed(list), lists);
    EXPECT_EQ(list.toByteLists(), lists);
    EXPECT_TRUE(std::ranges::equal(list[0], lists[0]));
    EXPECT_TRUE(list[1].empty());
    EXPECT_TRUE(std::ranges::equal(list.back(), lists[3]));
    EXPECT_EQ(std::vector<std::uint8_t>(list.bytes().begin(), list.bytes().end()),
              (std::vector<std::uint8_t>{0xAA, 0xBB, 0x01}));
    // Each end is a running total: 2, then 2 + 0, 2 + 1 and 3 + 0. An empty packet therefore
    // repeats the end before it.
    EXPECT_EQ(std::vector<std::size_t>(list.ends().begin(), list.ends().end()),
              (std::vector<std::size_t>{2, 2, 3, 3}));
    // Reverse and indexed walks see the same packets.
    EXPECT_TRUE(std::ranges::equal(list.end()[-2], lists[2]));
    const auto reversed = std::ranges::reverse_view(list);
    EXPECT_TRUE(std::ranges::equal(*reversed.begin(), lists[3]));
    EXPECT_TRUE(std::ranges::equal(*std::ranges::next(reversed.begin(), 3), lists[0]));
    EXPECT_TRUE(PacketList{}.empty());
}

TEST(PacketList, AppendKeepsEarlierPacketsEvenWhenGivenOneOfItsOwn) {
    PacketList list{{1, 2, 3}};
    list.append(std::vector<std::uint8_t>{4});
    list.append(list[0]); // a view into the list's own bytes, which may move
    list.append(list[2]);
    EXPECT_EQ(viewed(list), (ByteLists{{1, 2, 3}, {4}, {1, 2, 3}, {1, 2, 3}}));
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(list.bytes().empty());
}

TEST(PacketList, IsEqualWhenItHoldsTheSamePacketsNotTheSameBytes) {
    const PacketList a{{1, 2}, {3}};
    PacketList built;
    // Room for two packets and three bytes; reserving it must leave the list equal to one built
    // without it.
    built.reserve(2, 3);
    built.append(std::vector<std::uint8_t>{1, 2});
    built.append(std::vector<std::uint8_t>{3});
    EXPECT_EQ(a, built);
    EXPECT_EQ(a, PacketList::fromParts({1, 2, 3}, {2, 3}));
    EXPECT_NE(a, PacketList::fromParts({1, 2, 3}, {1, 3})); // same bytes, cut elsewhere
    // The extra empty packet adds no bytes, only one more end, and that alone makes the lists
    // differ.
    EXPECT_NE(a, (PacketList{{1, 2}, {3}, {}}));
    EXPECT_NE(a, (PacketList{{1, 2}, {4}}));
}

TEST(PacketList, FromPartsRefusesEndsThatDoNotCutTheBytes) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::vector<std::size_t> ends;
        bool valid;
    };
    // Ends are valid when none is smaller than the one before and the last equals the number of
    // bytes. {1, 1, 3} over three bytes gives packets of 1, 0 and 2 bytes. Without ends there must
    // be no bytes.
    const std::vector<Case> cases{
        {"whole", {1, 2, 3}, {1, 1, 3}, true},
        {"nothing", {}, {}, true},
        {"empty packets only", {}, {0, 0}, true},
        {"an end before the one ahead", {1, 2, 3}, {2, 1, 3}, false},
        {"bytes left after the last end", {1, 2, 3}, {1, 2}, false},
        {"an end past the bytes", {1, 2, 3}, {1, 4}, false},
        {"bytes without packets", {1}, {}, false},
    };
    for (const auto& c : cases) {
        if (c.valid) {
            const auto list = PacketList::fromParts(c.bytes, c.ends);
            EXPECT_EQ(list.size(), c.ends.size()) << c.name;
            EXPECT_EQ(list.bytes().size(), c.bytes.size()) << c.name;
        } else {
            EXPECT_THROW(PacketList::fromParts(c.bytes, c.ends), std::invalid_argument) << c.name;
        }
    }
}

TEST(PacketList, AMoveHandsOverTheBufferAndACopyStandsAlone) {
    PacketList original{std::vector<std::uint8_t>(300, 7), std::vector<std::uint8_t>(300, 8)};
    // Taken before the move and compared before anything is appended, since an append may move the
    // bytes.
    const auto* buffer = original.bytes().data();
    PacketList moved = std::move(original);
    EXPECT_EQ(moved.bytes().data(), buffer);
    PacketList copy = moved;
    moved.append(std::vector<std::uint8_t>{9});
    // Checked after the append to the list it was copied from: that one now has three packets, the
    // copy still two.
    EXPECT_EQ(copy.size(), 2u);
    EXPECT_NE(copy.bytes().data(), moved.bytes().data());
    EXPECT_TRUE(std::ranges::equal(copy[1], std::vector<std::uint8_t>(300, 8)));
}

} // namespace
} // namespace halvex::model
