#pragma once

#include <stdexcept>

namespace halvex::store {

// A failure of the store itself: a file of a newer schema, a stored value that
// cannot be a record's, a write outside a write transaction. Failures of
// SQLite come as SQLite::Exception, also a std::runtime_error.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A lap beyond the bounds a handle reads laps within (PacketLimits of
// blob_codec.h): the row is whole, it only holds more than the reader takes.
class PacketLimitError : public StoreError {
public:
    using StoreError::StoreError;
};

} // namespace halvex::store
