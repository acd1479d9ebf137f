#pragma once

// The stand-in's tables: the three the program uses, their columns, what the
// backend fills in, their unique combinations and their access rules, and
// the evaluation of the REST dialect's filters, ordering and limits over rows
// kept as JSON objects.

#include "cloud/rest_query.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace halvex::standin {

// An error answer in the REST service's form {"code", "message"}.
struct TableError {
    int status = 400;
    std::string code;
    std::string message;
};

enum class ColumnKind { text, integer, number, boolean, array };

struct Column {
    std::string name;
    ColumnKind kind = ColumnKind::text;
    bool nullable = false;
    // Filled by the backend when a new row leaves it out.
    std::function<nlohmann::json()> defaultValue;
};

struct TableRules {
    std::string name;
    std::vector<Column> columns;
    // Columns that make a row unique; the upsert's conflict target must be these.
    std::vector<std::string> uniqueKey;
    // A signed-in user may write only rows whose column `ownerColumn` holds
    // their own id.
    std::string ownerColumn;
    // Whether signed-in users read the rows (every user's); otherwise a select
    // answers no rows.
    bool readable = true;

    const Column* column(std::string_view columnName) const;
};

// leaderboard_laps, leaderboard_reports, shared_laps. `newId` and `now` give
// the backend-filled ids and creation times.
std::vector<TableRules> standardTables(std::function<std::string()> newId, std::function<std::string()> now);

// The select part of a request: filters (every query item that is not a
// reserved word), order, limit, offset, select.
struct RowQuery {
    std::vector<std::pair<std::string, cloud::ParsedFilter>> filters;
    std::vector<cloud::Ordering> order;
    std::optional<long long> limit;
    std::optional<long long> offset;
    std::vector<std::string> columns; // empty for all
};

// Reads the query items of a select against `table`.
std::optional<TableError> readRowQuery(const TableRules& table,
                                       const std::vector<std::pair<std::string, std::string>>& items,
                                       RowQuery& out);

bool rowMatches(const nlohmann::json& row, const std::pair<std::string, cloud::ParsedFilter>& filter);

// The answer rows: filtered, ordered (stable), offset, limited to
// min(limit, maxRows) and projected onto the selected columns.
nlohmann::json selectRows(const nlohmann::json& rows, const RowQuery& query, std::size_t maxRows);

// A new row as stored: every column known, of its kind, the backend's
// defaults filled in. Columns outside the table are an error.
std::optional<TableError> completeRow(const TableRules& table, const nlohmann::json& sent,
                                      nlohmann::json& row);

} // namespace halvex::standin
