#pragma once

// Runs `count` threads that wait on one latch and then call body(index), so
// that their work overlaps; joins them before returning.

#include <cstddef>
#include <latch>
#include <thread>
#include <vector>

namespace halvex::test_support {

template <typename Body>
void startTogether(std::size_t count, Body body) {
    std::latch start(static_cast<std::ptrdiff_t>(count));
    std::vector<std::jthread> threads;
    threads.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        threads.emplace_back([&start, &body, i] {
            start.arrive_and_wait();
            body(i);
        });
    }
}

} // namespace halvex::test_support
