#pragma once

#include <cstddef>
#include <functional>

namespace halvex::model {

// Folds the hash of `value` into `seed` (the boost mix), so that the order of
// the folded values matters.
template <typename T>
void hashCombine(std::size_t& seed, const T& value) {
    seed ^= std::hash<T>{}(value) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

// The hash of several values folded in order.
template <typename... T>
std::size_t hashValues(const T&... values) {
    std::size_t seed = 0;
    (hashCombine(seed, values), ...);
    return seed;
}

} // namespace halvex::model
