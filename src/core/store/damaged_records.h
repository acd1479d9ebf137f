#pragma once

// Rows that cannot be read back as their record: a list column whose bytes
// are no whole number of values, a packet list cut short. SQLite keeps such a
// row whole; only its decoding fails.
//
// A listing of sessions passes over a damaged row and shows every other one;
// a view of that one record (a session, a lap, a session's laps) fails with
// DamagedRecordError, which names the record. Either way the row is reported
// to the crash-report client, once per row and handle, so that a listing
// refreshed after every write does not report the same row again and again.
// Nothing is repaired or deleted: the row stays as stored.

#include "model/crash_reporter.h"
#include "model/object_id.h"
#include "store/change_set.h"
#include "store/store_error.h"

#include <memory>
#include <set>
#include <string>
#include <utility>

namespace halvex::store {

class DamagedRecordError : public StoreError {
public:
    DamagedRecordError(RecordType type, const model::ObjectId& id, const std::string& why);

    RecordType type() const { return type_; }
    const model::ObjectId& id() const { return id_; }

private:
    RecordType type_;
    model::ObjectId id_;
};

class DamageLog {
public:
    explicit DamageLog(std::shared_ptr<model::CrashReporter> reporter);

    // Reports the error with the context "damagedRecord" = {"type", "id"} the
    // first time its record is noted.
    void note(const DamagedRecordError& error);

    const std::shared_ptr<model::CrashReporter>& reporter() const { return reporter_; }

private:
    std::shared_ptr<model::CrashReporter> reporter_;
    std::set<std::pair<RecordType, model::ObjectId>> reported_;
};

} // namespace halvex::store
