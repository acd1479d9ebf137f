#pragma once

// A stream of bytes read from the start to the end once: the read stream the
// file pickers hand over for a picked file where there is no path to open.

#include <cstddef>

namespace halvex::model {

class ByteStream {
public:
    virtual ~ByteStream() = default;
    // Up to `size` bytes into `into`; 0 at the end. Throws when reading fails.
    virtual std::size_t read(char* into, std::size_t size) = 0;
};

} // namespace halvex::model
