#pragma once

// Why a write into the database failed, in the terms the user is told: the
// SQLite result codes (and the store's own refusals) sorted into the kinds
// of model::SaveFailure. Locked and disk-full failures may pass; the others
// stay until the user does something.

#include "model/lap_job.h"
#include "store/store_error.h"

#include <exception>

namespace halvex::store {

// The kind of `error` (an exception of a write or an open); `other` for
// anything that names no known cause.
model::SaveFailure saveFailureOf(std::exception_ptr error);

// Whether a failure of this kind may pass by itself (another program lets go
// of the database, space is freed), so that the job is tried again.
constexpr bool mayPass(model::SaveFailure failure) {
    return failure == model::SaveFailure::locked || failure == model::SaveFailure::diskFull;
}

// A store refusal of a file that cannot be written; saveFailureOf gives
// readOnly for it.
class ReadOnlyError : public StoreError {
public:
    using StoreError::StoreError;
};

// A store refusal of a damaged file; saveFailureOf gives damaged for it.
class DamagedFileError : public StoreError {
public:
    using StoreError::StoreError;
};

} // namespace halvex::store
