#pragma once

// Fixed tables whose row at index i has ordinal i, so a lookup by ordinal is an
// index check.

#include <array>
#include <cstddef>
#include <cstdint>

namespace halvex::catalog {

template <typename Row, std::size_t N>
constexpr bool ordinalsAreIndices(const std::array<Row, N>& rows) {
    for (std::size_t i = 0; i < N; ++i) {
        if (rows[i].ordinal != static_cast<std::int64_t>(i)) {
            return false;
        }
    }
    return true;
}

// The row of `ordinal`, or nullptr outside 0..N-1.
template <typename Row, std::size_t N>
constexpr const Row* rowByOrdinal(const std::array<Row, N>& rows, std::int64_t ordinal) {
    if (ordinal < 0 || ordinal >= static_cast<std::int64_t>(N)) {
        return nullptr;
    }
    return &rows[static_cast<std::size_t>(ordinal)];
}

} // namespace halvex::catalog
