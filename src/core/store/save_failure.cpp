/*
 * Rethrows the stored exception to learn its type, since an exception_ptr cannot be examined
 * directly; everything but the two refusals and an SQLite error, a plain StoreError included, ends
 * as other.
 */
#include "store/save_failure.h"

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

namespace halvex::store {

model::SaveFailure saveFailureOf(std::exception_ptr error) {
    using model::SaveFailure;
    if (!error) {
        return SaveFailure::none;
    }
    try {
        std::rethrow_exception(error);
    } catch (const ReadOnlyError&) {
        return SaveFailure::readOnly;
    } catch (const DamagedFileError&) {
        return SaveFailure::damaged;
    } catch (const SQLite::Exception& e) {
        // Extended result codes keep the primary code in their low byte: SQLITE_BUSY_SNAPSHOT,
        // 517, masks to 5, SQLITE_BUSY, and so counts as locked.
        switch (e.getErrorCode() & 0xFF) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return SaveFailure::locked;
        case SQLITE_READONLY:
        case SQLITE_PERM:
            return SaveFailure::readOnly;
        case SQLITE_FULL:
            return SaveFailure::diskFull;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return SaveFailure::damaged;
        case SQLITE_CANTOPEN:
            return SaveFailure::noDatabase;
        default:
            return SaveFailure::other;
        }
    } catch (...) {
        return SaveFailure::other;
    }
}

} // namespace halvex::store
