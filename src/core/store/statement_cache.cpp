#include "store/statement_cache.h"

namespace halvex::store {

StatementCache::Lease::~Lease() {
    if (!statement_) {
        return;
    }
    // A failed step's error is given again by the reset: it was thrown
    // already, so it is not thrown twice.
    (void)statement_->tryReset();
    try {
        statement_->clearBindings();
    } catch (...) {
        // sqlite3_clear_bindings cannot fail; nothing to undo if it did.
    }
    if (lent_) {
        *lent_ = false;
    }
}

} // namespace halvex::store
