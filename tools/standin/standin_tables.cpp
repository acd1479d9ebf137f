/*
 * Holds the table rules and the row logic behind the REST-style table routes, working on plain
 * JSON without any storage of its own. For a read, readRowQuery checks the query items against a
 * table's columns and fills a RowQuery, which selectRows then applies to the stored rows. For a
 * write, completeRow turns what a client sent into a full row or an error. Failures come back as a
 * TableError with an HTTP status and a PostgREST or PostgreSQL style code, and an empty optional
 * means success. selectRows does not check column names again, so it relies on readRowQuery having
 * run first.
 */
#include "standin_tables.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace halvex::standin {
namespace {

using nlohmann::json;

// A column is required unless told otherwise. Without a default function, leaving it out of a sent
// row counts as null, which completeRow refuses for a column that is not nullable.
Column col(std::string name, ColumnKind kind, bool nullable = false, std::function<json()> def = {}) {
    return {std::move(name), kind, nullable, std::move(def)};
}

// Names that are never read as column filters. The first four have their own branches in
// readRowQuery; the list matters for the others, which are skipped there instead of failing as
// unknown columns.
const std::vector<std::string> kReservedItems{"select", "order", "limit", "offset", "on_conflict", "columns"};

// The whole text must be a number: "12" and "1e3" pass, while "12abc" fails because parsing stops
// before the end, and a leading space or "+" fails at once.
std::optional<double> numberOf(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// -1, 0, 1, or nothing when the row's value and the operand cannot compare.
std::optional<int> compare(const json& value, const std::string& operand) {
    // The row's value decides how the operand is read. Against the number 9 the operand "10" is
    // larger, but against the string "9" it is smaller, since strings compare byte by byte.
    if (value.is_number()) {
        const std::optional<double> n = numberOf(operand);
        if (!n) {
            return std::nullopt;
        }
        const double v = value.get<double>();
        return v < *n ? -1 : (v > *n ? 1 : 0);
    }
    // False sorts before true, so a row's true against the operand "false" gives 1.
    if (value.is_boolean()) {
        if (operand != "true" && operand != "false") {
            return std::nullopt;
        }
        const bool b = operand == "true";
        return value.get<bool>() == b ? 0 : (value.get<bool>() ? 1 : -1);
    }
    if (value.is_string()) {
        const int c = value.get_ref<const std::string&>().compare(operand);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    return std::nullopt;
}

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// bytes outside ASCII can be where char is signed.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// SQL LIKE: "%" any run, "_" one character; "*" also stands for "%", as in
// the REST dialect.
bool like(std::string_view text, std::string_view pattern) {
    // Matches by recursion on the rest of both strings. For "abc" and "a%c", the "a" is consumed,
    // then "%" tries "bc" against "c", which fails, and "c" against "c", which matches. The loop
    // includes i == text.size() so that a trailing "%" can match an empty rest.
    if (pattern.empty()) {
        return text.empty();
    }
    const char p = pattern.front();
    if (p == '%' || p == '*') {
        for (std::size_t i = 0; i <= text.size(); ++i) {
            if (like(text.substr(i), pattern.substr(1))) {
                return true;
            }
        }
        return false;
    }
    if (text.empty()) {
        return false;
    }
    return (p == '_' || p == text.front()) && like(text.substr(1), pattern.substr(1));
}

bool kindMatches(ColumnKind kind, const json& value) {
    switch (kind) {
    case ColumnKind::text:
        return value.is_string();
    case ColumnKind::integer:
        // JSON clients may write whole numbers as floats, so 3.0 passes and 3.5 does not. The
        // value is only checked, not converted.
        return value.is_number_integer() ||
               (value.is_number_float() && std::floor(value.get<double>()) == value.get<double>());
    case ColumnKind::number:
        return value.is_number();
    case ColumnKind::boolean:
        return value.is_boolean();
    case ColumnKind::array:
        return value.is_array();
    }
    return false;
}

} // namespace

// The pointer refers into this table's own column list, so it is valid only while that list is
// left unchanged. Names are matched with exact case.
const Column* TableRules::column(std::string_view columnName) const {
    for (const Column& c : columns) {
        if (c.name == columnName) {
            return &c;
        }
    }
    return nullptr;
}

std::vector<TableRules> standardTables(std::function<std::string()> newId, std::function<std::string()> now) {
    // The generators are captured by copy and run when completeRow needs a default, not here, so
    // each row gets its own id and time. Whatever newId and now refer to must outlive the returned
    // tables.
    const auto id = [newId] { return json(newId()); };
    const auto created = [now] { return json(now()); };
    const auto zero = [] { return json(0); };
    const auto no = [] { return json(false); };
    using K = ColumnKind;
    std::vector<TableRules> tables;
    // The columns with defaults, such as id and created_at, can still be sent by a client, and a
    // sent value wins. The nullable report_count and is_banned may also be stored as null if null
    // is sent explicitly.
    tables.push_back(
        {"leaderboard_laps",
         {col("id", K::text, false, id), col("user_id", K::text), col("username", K::text),
          col("game_id", K::text), col("track_ordinal", K::integer), col("track_name", K::text, true),
          col("car_ordinal", K::integer), col("car_name", K::text, true), col("car_class", K::text, true),
          col("car_performance_index", K::text, true), col("lap_time", K::number), col("sectors", K::array),
          col("session_type", K::text), col("session_date", K::text),
          col("created_at", K::text, false, created), col("report_count", K::integer, true, zero),
          col("is_banned", K::boolean, true, no)},
         {"user_id", "game_id", "track_ordinal", "car_ordinal", "session_type"},
         "user_id",
         true});
    tables.push_back(
        {"leaderboard_reports",
         {col("id", K::text, false, id), col("lap_id", K::text), col("reporter_user_id", K::text),
          col("reporter_username", K::text), col("reason", K::text), col("report_category", K::text),
          col("created_at", K::text, false, created)},
         {},
         "reporter_user_id",
         false});
    // Unlike created_at, upload_date has no default, so a row without it is refused.
    tables.push_back(
        {"shared_laps",
         {col("id", K::text, false, id), col("user_id", K::text), col("user_name", K::text),
          col("game_id", K::text), col("track_ordinal", K::integer), col("car_ordinal", K::integer),
          col("car_class", K::text, true), col("car_performance_index", K::text, true),
          col("lap_time", K::number), col("created_at", K::text, false, created), col("upload_date", K::text),
          col("file_size", K::integer), col("download_count", K::integer, false, zero),
          col("note", K::text, true), col("storage_path", K::text)},
         {},
         "user_id",
         true});
    return tables;
}

std::optional<TableError> readRowQuery(const TableRules& table,
                                       const std::vector<std::pair<std::string, std::string>>& items,
                                       RowQuery& out) {
    // Items are handled in the order sent. A repeated select, order, limit or offset replaces the
    // earlier one, while filters add up. On an error, out may already be partly filled and should
    // not be used.
    for (const auto& [key, value] : items) {
        if (key == "select") {
            std::optional<std::vector<std::string>> columns = cloud::parseColumnList(value);
            if (!columns) {
                return TableError{400, "PGRST100", "failed to parse select parameter (" + value + ")"};
            }
            for (const auto& c : *columns) {
                if (table.column(c) == nullptr) {
                    return TableError{400, "42703", "column " + table.name + "." + c + " does not exist"};
                }
            }
            out.columns = std::move(*columns);
        } else if (key == "order") {
            std::optional<std::vector<cloud::Ordering>> order = cloud::parseOrdering(value);
            if (!order) {
                return TableError{400, "PGRST100", "failed to parse order (" + value + ")"};
            }
            for (const auto& o : *order) {
                if (table.column(o.column) == nullptr) {
                    return TableError{400, "42703",
                                      "column " + table.name + "." + o.column + " does not exist"};
                }
            }
            out.order = std::move(*order);
        } else if (key == "limit" || key == "offset") {
            const std::optional<double> n = numberOf(value);
            // Zero is allowed, while "-1" and "2.5" are refused, so the cast below does not drop a
            // fraction.
            if (!n || *n < 0 || std::floor(*n) != *n) {
                return TableError{400, "PGRST100", "failed to parse " + key + " (" + value + ")"};
            }
            (key == "limit" ? out.limit : out.offset) = static_cast<long long>(*n);
        } else if (std::find(kReservedItems.begin(), kReservedItems.end(), key) != kReservedItems.end()) {
            continue;
        } else {
            // Every other key has to name a column, so a misspelt filter gives an error instead of
            // silently returning unfiltered rows.
            if (table.column(key) == nullptr) {
                return TableError{400, "42703", "column " + table.name + "." + key + " does not exist"};
            }
            std::optional<cloud::ParsedFilter> filter = cloud::parseFilter(value);
            if (!filter) {
                return TableError{400, "PGRST100", "failed to parse filter (" + value + ")"};
            }
            // Filters are kept as a list, not by column, so that two on lap_time, one gte and one
            // lt, together form a range.
            out.filters.emplace_back(key, std::move(*filter));
        }
    }
    return std::nullopt;
}

bool rowMatches(const json& row, const std::pair<std::string, cloud::ParsedFilter>& filter) {
    const auto& [name, f] = filter;
    const auto it = row.find(name);
    // A column the row lacks is treated as null, the same as one stored as null.
    const json value = it == row.end() ? json(nullptr) : *it;
    bool result = false;
    using Op = cloud::FilterOperator;
    switch (f.op) {
    case Op::is:
        // This operator tests null directly and so gives a definite answer for it, which lets its
        // negated form select the rows that have a value.
        result = f.operand == "null" ? value.is_null()
                                     : (value.is_boolean() && value.get<bool>() == (f.operand == "true"));
        break;
    case Op::in:
        // An element that cannot be compared gives an empty optional, which is not equal to 0 and
        // so counts as no match.
        result = std::any_of(f.list.begin(), f.list.end(),
                             [&](const std::string& element) { return compare(value, element) == 0; });
        break;
    case Op::like:
    case Op::ilike:
        result =
            value.is_string() && (f.op == Op::like ? like(value.get<std::string>(), f.operand)
                                                   : like(lower(value.get<std::string>()), lower(f.operand)));
        break;
    default: {
        const std::optional<int> c = compare(value, f.operand);
        if (!c) {
            return false; // null, or kinds that do not compare: no match either way, as in SQL
        }
        switch (f.op) {
        case Op::eq:
            result = *c == 0;
            break;
        case Op::neq:
            result = *c != 0;
            break;
        case Op::gt:
            result = *c > 0;
            break;
        case Op::gte:
            result = *c >= 0;
            break;
        case Op::lt:
            result = *c < 0;
            break;
        case Op::lte:
            result = *c <= 0;
            break;
        default:
            break;
        }
    }
    }
    // Negation comes last. The early return for values that do not compare skips it on purpose:
    // routed through here, a negated eq would start to match null values.
    return f.negated ? !result : result;
}

json selectRows(const json& rows, const RowQuery& query, std::size_t maxRows) {
    // Pointers into rows avoid copying rows that are sorted or paged away; rows must not change
    // until the result is built.
    std::vector<const json*> picked;
    for (const json& row : rows) {
        if (std::all_of(query.filters.begin(), query.filters.end(),
                        [&](const auto& filter) { return rowMatches(row, filter); })) {
            picked.push_back(&row);
        }
    }
    // The sort comes before paging, so offset and limit cut from the ordered list. Being stable,
    // it keeps ties in stored order, so successive pages over unchanged rows neither repeat nor
    // skip a row.
    std::stable_sort(picked.begin(), picked.end(), [&](const json* a, const json* b) {
        for (const cloud::Ordering& o : query.order) {
            // The contains check is required: operator[] on a const JSON object is undefined for a
            // missing key.
            const json& va = a->contains(o.column) ? (*a)[o.column] : json();
            const json& vb = b->contains(o.column) ? (*b)[o.column] : json();
            // Nulls come last when ascending and first when descending, unless asked otherwise.
            const bool nullsFirst = o.nullsFirst.value_or(!o.ascending);
            // With exactly one null, this says whether a goes first. If b is the null and nulls go
            // last, both sides are false, the comparison is true, and a precedes b.
            if (va.is_null() != vb.is_null()) {
                return va.is_null() == nullsFirst;
            }
            // A tie, including two nulls, is left to the next ordering column; with none left the
            // rows count as equal.
            if (va.is_null() || va == vb) {
                continue;
            }
            return o.ascending ? va < vb : vb < va;
        }
        return false;
    });
    const std::size_t offset = static_cast<std::size_t>(query.offset.value_or(0));
    // A client's limit can lower the cap but not raise it: with maxRows 1000, a limit of 5000
    // gives at most 1000 rows and a limit of 20 gives at most 20.
    const std::size_t limit =
        std::min(maxRows, query.limit ? static_cast<std::size_t>(*query.limit) : maxRows);
    json out = json::array();
    // An offset of 2 with a limit of 3 takes the picked rows 2, 3 and 4, counted from 0. An offset
    // past the end gives an empty array, not an error.
    for (std::size_t i = offset; i < picked.size() && out.size() < limit; ++i) {
        if (query.columns.empty()) {
            out.push_back(*picked[i]);
            continue;
        }
        // Projection happens after sorting, so rows can be ordered by a column that is not
        // selected.
        json projected = json::object();
        for (const auto& c : query.columns) {
            projected[c] = picked[i]->contains(c) ? (*picked[i])[c] : json();
        }
        out.push_back(std::move(projected));
    }
    return out;
}

std::optional<TableError> completeRow(const TableRules& table, const json& sent, json& row) {
    if (!sent.is_object()) {
        return TableError{400, "PGRST102", "a row must be a JSON object"};
    }
    // Unknown keys are refused before anything is built, since the loop below walks the table's
    // columns and would silently drop them.
    for (const auto& [key, value] : sent.items()) {
        if (table.column(key) == nullptr) {
            return TableError{400, "PGRST204",
                              "Could not find the '" + key + "' column of '" + table.name +
                                  "' in the schema cache"};
        }
    }
    // Clears the target first, so sent and row must be different objects. After an error row may
    // be half filled and must not be stored.
    row = json::object();
    for (const Column& c : table.columns) {
        const auto it = sent.find(c.name);
        json value = it != sent.end() ? *it : json();
        // The default applies only when the key is absent. An explicit null stays null:
        // report_count then holds null instead of 0, and id is refused below.
        if (it == sent.end() && c.defaultValue) {
            value = c.defaultValue();
        }
        // Defaults pass through the same null and kind checks as sent values. On success the row
        // holds every column of the table, with null for the optional ones left out.
        if (value.is_null()) {
            if (!c.nullable) {
                return TableError{400, "23502",
                                  "null value in column \"" + c.name + "\" of relation \"" + table.name +
                                      "\" violates not-null constraint"};
            }
        } else if (!kindMatches(c.kind, value)) {
            return TableError{400, "22P02", "invalid input for column \"" + c.name + "\": " + value.dump()};
        }
        row[c.name] = std::move(value);
    }
    return std::nullopt;
}

} // namespace halvex::standin
