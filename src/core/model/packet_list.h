#pragma once

// The stored packets of one lap: every packet's bytes end to end in one
// buffer, and the end offset of each packet in a table beside it. A lap of
// thousands of packets is two allocations, not one per packet; a copy is two
// copies, a move is free. Indexing and range-for give each packet as a view
// into the buffer, valid until the list changes.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <span>
#include <vector>

namespace halvex::model {

class PacketList {
public:
    using Packet = std::span<const std::uint8_t>;

    // Random access over the packets; each one is a view, given by value.
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using iterator_concept = std::random_access_iterator_tag;
        using value_type = Packet;
        using difference_type = std::ptrdiff_t;
        using reference = Packet;
        using pointer = void;

        const_iterator() = default;
        Packet operator*() const { return (*list_)[index_]; }
        Packet operator[](difference_type n) const {
            return (*list_)[static_cast<std::size_t>(static_cast<difference_type>(index_) + n)];
        }
        const_iterator& operator++() {
            ++index_;
            return *this;
        }
        const_iterator operator++(int) {
            auto before = *this;
            ++index_;
            return before;
        }
        const_iterator& operator--() {
            --index_;
            return *this;
        }
        const_iterator operator--(int) {
            auto before = *this;
            --index_;
            return before;
        }
        const_iterator& operator+=(difference_type n) {
            index_ = static_cast<std::size_t>(static_cast<difference_type>(index_) + n);
            return *this;
        }
        const_iterator& operator-=(difference_type n) { return *this += -n; }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
            return static_cast<difference_type>(a.index_) - static_cast<difference_type>(b.index_);
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            return a.index_ == b.index_;
        }
        friend auto operator<=>(const const_iterator& a, const const_iterator& b) {
            return a.index_ <=> b.index_;
        }

    private:
        friend class PacketList;
        const_iterator(const PacketList* list, std::size_t index)
            : list_(list)
            , index_(index) {}

        const PacketList* list_ = nullptr;
        std::size_t index_ = 0;
    };
    using iterator = const_iterator;
    using value_type = Packet;
    using size_type = std::size_t;

    PacketList() = default;
    // Each byte list becomes one packet, in order.
    PacketList(std::initializer_list<std::vector<std::uint8_t>> packets);
    explicit PacketList(const std::vector<std::vector<std::uint8_t>>& packets);

    // A list over packets laid end to end in `bytes`, `ends` giving each
    // one's end offset, in order. Throws std::invalid_argument when an end
    // lies before the one ahead of it or the last is not the size of `bytes`.
    static PacketList fromParts(std::vector<std::uint8_t> bytes, std::vector<std::size_t> ends);

    bool empty() const { return ends_.empty(); }
    std::size_t size() const { return ends_.size(); }
    Packet operator[](std::size_t index) const {
        const std::size_t begin = index == 0 ? 0 : ends_[index - 1];
        return {bytes_.data() + begin, ends_[index] - begin};
    }
    Packet front() const { return (*this)[0]; }
    Packet back() const { return (*this)[size() - 1]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, ends_.size()}; }

    // Every packet's bytes end to end, and each packet's end offset in them.
    std::span<const std::uint8_t> bytes() const { return bytes_; }
    std::span<const std::size_t> ends() const { return ends_; }

    void reserve(std::size_t packets, std::size_t bytes);
    void append(Packet packet);
    void clear();

    // Each packet as its own byte list, in order.
    std::vector<std::vector<std::uint8_t>> toByteLists() const;

    // Equal when they hold the same packets in the same order.
    friend bool operator==(const PacketList&, const PacketList&) = default;

private:
    std::vector<std::uint8_t> bytes_;
    std::vector<std::size_t> ends_;
};

static_assert(std::random_access_iterator<PacketList::const_iterator>);

} // namespace halvex::model
