#pragma once

// A condition on the session table for the filtered session lists: SQL text
// over the table's own columns with one "?" per value, and the values, bound
// in order. The text is built by the program from fixed column names; every
// value that comes from the user or a record is one of `values`.

#include "model/object_id.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include <SQLiteCpp/Statement.h>

namespace halvex::store {

struct SessionCondition {
    using Value = std::variant<std::int64_t, std::string, model::ObjectId>;

    std::string sql; // empty: every session
    std::vector<Value> values;

    bool empty() const { return sql.empty(); }
};

// The query of a window of sessions: every column of the session table
// (RecordTable order), newest first, then one more "?" for the limit.
std::string sessionWindowSql(const SessionCondition& condition);
// SELECT count(*) of the sessions that match.
std::string sessionCountSql(const SessionCondition& condition);

// Binds the condition's values to parameters first, first + 1, ...; returns
// the next free parameter index.
int bindSessionCondition(SQLite::Statement& statement, const SessionCondition& condition, int first = 1);

} // namespace halvex::store
