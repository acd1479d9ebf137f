/*
 * Builds the error that names a damaged row and passes it to the crash reporter, with a set of
 * type and id pairs holding back repeats.
 */
#include "store/damaged_records.h"

#include "model/required.h"
#include "store/schema.h"

#include <exception>

namespace halvex::store {

DamagedRecordError::DamagedRecordError(RecordType type, const model::ObjectId& id, const std::string& why)
    : StoreError("the stored " + std::string(tableName(type)) + " " + id.toHex() +
                 " is damaged and cannot be read: " + why)
    , type_(type)
    , id_(id) {}

DamageLog::DamageLog(std::shared_ptr<model::CrashReporter> reporter)
    : reporter_(model::required(std::move(reporter), "Database", "a crash reporter")) {}

void DamageLog::note(const DamagedRecordError& error) {
    // The insertion is also the test: it fails for a pair already in the set. The pair is kept
    // even if the report below throws.
    if (!reported_.emplace(error.type(), error.id()).second) {
        return;
    }
    reporter_->captureException(
        std::make_exception_ptr(error),
        model::CrashContext{"damagedRecord",
                            {{"type", std::string(tableName(error.type()))}, {"id", error.id().toHex()}}});
}

} // namespace halvex::store
