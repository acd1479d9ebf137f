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

} // namespace halvex::store
