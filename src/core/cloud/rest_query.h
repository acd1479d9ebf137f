#pragma once

// Table queries in the REST dialect of the hosted backend: each filter is a
// query parameter "<column>=<operator>.<operand>", plus "select", "order",
// "limit" and "offset" (the same grammar PostgREST documents). The client
// builds the parameters here and the stand-in server reads them back.
//
// Table and column names are the program's own words; anything else is
// refused, so a value can never become part of the query's shape. Values
// travel as operands only, percent-encoded by the caller's URL layer.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace halvex::cloud {

enum class FilterOperator { eq, neq, gt, gte, lt, lte, like, ilike, is, in };

std::string_view operatorName(FilterOperator op);
std::optional<FilterOperator> operatorFromName(std::string_view name);

struct Filter {
    std::string column;
    FilterOperator op = FilterOperator::eq;
    // Text, number or boolean; null, true or false for `is`; an array for `in`.
    nlohmann::json value;
};

struct Ordering {
    std::string column;
    bool ascending = true;
    // Unset: the backend's default (nulls last ascending, first descending).
    std::optional<bool> nullsFirst;

    bool operator==(const Ordering&) const = default;
};

struct TableQuery {
    std::string table;
    std::string columns = "*";
    std::vector<Filter> filters;
    std::vector<Ordering> order;
    std::optional<long long> limit;
    std::optional<long long> offset;

    TableQuery& where(std::string column, FilterOperator op, nlohmann::json value) {
        filters.push_back({std::move(column), op, std::move(value)});
        return *this;
    }
    TableQuery& orderBy(std::string column, bool ascending = true,
                        std::optional<bool> nullsFirst = std::nullopt) {
        order.push_back({std::move(column), ascending, nullsFirst});
        return *this;
    }
};

using QueryItems = std::vector<std::pair<std::string, std::string>>;

// A name of letters, digits and "_", not starting with a digit.
bool isIdentifier(std::string_view name);

// "*", or identifiers separated by ",".
bool isColumnList(std::string_view columns);

// The query parameters, unencoded, in a fixed order: select, the filters in
// their order, order, limit, offset. Throws std::invalid_argument for a table
// or column that is not an identifier, or a value of the wrong kind.
QueryItems queryItems(const TableQuery& query);

// The operand text of one filter ("eq.f125", "in.(1,2)", "is.null").
std::string filterOperand(const Filter& filter);

// Reading the parameters back.
struct ParsedFilter {
    FilterOperator op = FilterOperator::eq;
    bool negated = false;          // "not.eq.x"
    std::string operand;           // the text after the operator, unquoted
    std::vector<std::string> list; // the elements of an `in` operand
};

std::optional<ParsedFilter> parseFilter(std::string_view text);
std::optional<std::vector<Ordering>> parseOrdering(std::string_view text);
// The named columns; empty for "*". Nothing for a list that does not read.
std::optional<std::vector<std::string>> parseColumnList(std::string_view text);

} // namespace halvex::cloud
