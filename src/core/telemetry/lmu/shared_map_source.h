#pragma once

// Read-only named shared memory, as the Le Mans Ultimate reader needs it. The
// core reader is given one and makes no system calls itself: the program
// passes the platform's own (app/platform: Windows file mappings, or POSIX
// shared memory under the same names), tests pass one over their own buffers.
//
// The calls mirror the Windows ones the reader was written against: open a
// mapping by name, map a view of it, unmap the view, close the mapping.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace halvex::telemetry {

class SharedMapSource {
public:
    // An open mapping; kNoMapping when there is none.
    using Handle = std::uintptr_t;
    static constexpr Handle kNoMapping = 0;

    virtual ~SharedMapSource() = default;

    // Opens the mapping of that name for reading only, not inherited by child
    // processes; kNoMapping when no producer has created it.
    virtual Handle openMapping(std::string_view name) = 0;
    // Maps the first `length` bytes of an open mapping, read only. The view
    // holds at least `length` readable bytes; null when it cannot be mapped,
    // also when the mapping is shorter than `length`.
    virtual const std::uint8_t* mapView(Handle mapping, std::size_t length) = 0;
    // Unmaps a view that mapView returned for that length.
    virtual void unmapView(const std::uint8_t* view, std::size_t length) = 0;
    // Closes a mapping that openMapping returned.
    virtual void closeMapping(Handle mapping) = 0;

protected:
    SharedMapSource() = default;
    SharedMapSource(const SharedMapSource&) = default;
    SharedMapSource& operator=(const SharedMapSource&) = default;
};

} // namespace halvex::telemetry
