/*
 * Writes table queries as REST parameters and reads such parameters back. On the writing side
 * queryItems checks each name and lets filterOperand render the values, and a bad argument throws.
 * On the reading side parseFilter, parseOrdering and parseColumnList answer an unreadable text
 * with an empty optional. Both sides share the operator table and the identifier rule, so a change
 * to either affects writing and reading together.
 */
#include "cloud/rest_query.h"

#include <array>
#include <stdexcept>

namespace halvex::cloud {
namespace {

// Serves both directions of the name lookup. A new operator needs a row here and a larger array
// size; without the row operatorName gives an empty text and parseFilter refuses the name.
constexpr std::array<std::pair<FilterOperator, std::string_view>, 10> kOperators{{
    {FilterOperator::eq, "eq"},
    {FilterOperator::neq, "neq"},
    {FilterOperator::gt, "gt"},
    {FilterOperator::gte, "gte"},
    {FilterOperator::lt, "lt"},
    {FilterOperator::lte, "lte"},
    {FilterOperator::like, "like"},
    {FilterOperator::ilike, "ilike"},
    {FilterOperator::is, "is"},
    {FilterOperator::in, "in"},
}};

void requireIdentifier(std::string_view name, const char* what) {
    if (!isIdentifier(name)) {
        throw std::invalid_argument(std::string(what) + " is not a plain name: " + std::string(name));
    }
}

// Text passes through unchanged, and other scalars take their JSON spelling, such as 12, true or
// null. Arrays and objects are refused because an operand has no form for them.
std::string scalarText(const nlohmann::json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_boolean() || value.is_number() || value.is_null()) {
        return value.dump();
    }
    throw std::invalid_argument("a filter value must be text, a number, a boolean or null");
}

// An element of an `in` list is quoted when it holds a character the list
// grammar reserves.
std::string listElement(const nlohmann::json& value) {
    // The empty text is quoted as well, since in.() reads back as no elements but in.("") as one
    // empty element. The text a"b becomes "a\"b", and the number 1.5 is quoted because of its dot.
    std::string text = scalarText(value);
    if (text.find_first_of(",()\"\\ .:") == std::string::npos && !text.empty()) {
        return text;
    }
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted.push_back('\\');
        }
        quoted.push_back(c);
    }
    quoted.push_back('"');
    return quoted;
}

// Undoes the quoting of listElement: (1,"a,b") gives the two elements 1 and a,b. Missing
// parentheses or a quote left open give nothing.
std::optional<std::vector<std::string>> parseList(std::string_view text) {
    if (text.size() < 2 || text.front() != '(' || text.back() != ')') {
        return std::nullopt;
    }
    text = text.substr(1, text.size() - 2);
    std::vector<std::string> out;
    if (text.empty()) {
        return out;
    }
    std::string current;
    bool quoted = false;
    // Remembers that the element has already had its quoted part. After "" the element is still
    // empty, and without this flag a further quote would open a second one.
    bool wasQuoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // A backslash takes the next character literally, so an escaped quote does not end the
            // element.
            if (c == '\\' && i + 1 < text.size()) {
                current.push_back(text[++i]);
            } else if (c == '"') {
                quoted = false;
            } else {
                current.push_back(c);
            }
        } else if (c == '"' && current.empty() && !wasQuoted) {
            quoted = true;
            wasQuoted = true;
        } else if (c == ',') {
            out.push_back(std::move(current));
            // A moved-from string has an unspecified value, so it is cleared before the next
            // element is gathered.
            current.clear();
            wasQuoted = false;
        } else {
            current.push_back(c);
        }
    }
    if (quoted) {
        return std::nullopt;
    }
    // The last element has no comma after it and is added here; (1,) therefore gives 1 and an
    // empty element.
    out.push_back(std::move(current));
    return out;
}

} // namespace

std::string_view operatorName(FilterOperator op) {
    for (const auto& [value, name] : kOperators) {
        if (value == op) {
            return name;
        }
    }
    return {};
}

std::optional<FilterOperator> operatorFromName(std::string_view name) {
    for (const auto& [value, n] : kOperators) {
        if (n == name) {
            return value;
        }
    }
    return std::nullopt;
}

// Compares explicit ASCII ranges, so the result does not depend on the locale and accented letters
// are refused.
bool isIdentifier(std::string_view name) {
    if (name.empty() || (name.front() >= '0' && name.front() <= '9')) {
        return false;
    }
    for (const char c : name) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) {
            return false;
        }
    }
    return true;
}

// Uses the reader itself as the check, so queryItems sends only lists that parseColumnList can
// read.
bool isColumnList(std::string_view columns) {
    return parseColumnList(columns).has_value();
}

std::string filterOperand(const Filter& filter) {
    std::string out(operatorName(filter.op));
    out.push_back('.');
    switch (filter.op) {
    case FilterOperator::is:
        if (!filter.value.is_null() && !filter.value.is_boolean()) {
            throw std::invalid_argument("`is` compares with null, true or false only");
        }
        out += filter.value.dump();
        break;
    case FilterOperator::in: {
        if (!filter.value.is_array()) {
            throw std::invalid_argument("`in` needs a list of values");
        }
        // The values "a" and 2 give in.(a,2). An empty array gives in.(), which parseList reads as
        // an empty list.
        out.push_back('(');
        bool first = true;
        for (const auto& element : filter.value) {
            if (!first) {
                out.push_back(',');
            }
            first = false;
            out += listElement(element);
        }
        out.push_back(')');
        break;
    }
    default:
        // No quoting is needed outside a list: parseFilter splits at the first dot after the
        // operator, so eq.a.b reads back as the operand a.b.
        out += scalarText(filter.value);
        break;
    }
    return out;
}

QueryItems queryItems(const TableQuery& query) {
    requireIdentifier(query.table, "the table");
    if (!isColumnList(query.columns)) {
        throw std::invalid_argument("the column list is not plain names: " + query.columns);
    }
    QueryItems items;
    items.emplace_back("select", query.columns);
    for (const Filter& filter : query.filters) {
        requireIdentifier(filter.column, "a filter column");
        // Each filter is an item of its own, so one column can appear twice, for example with gte
        // and lt to form a range.
        items.emplace_back(filter.column, filterOperand(filter));
    }
    if (!query.order.empty()) {
        std::string order;
        for (const Ordering& o : query.order) {
            requireIdentifier(o.column, "an order column");
            if (!order.empty()) {
                order.push_back(',');
            }
            // Each column carries its direction explicitly, as in year.desc.nullslast,name.asc;
            // the nulls word is added only when the caller chose one.
            order += o.column + (o.ascending ? ".asc" : ".desc");
            if (o.nullsFirst) {
                order += *o.nullsFirst ? ".nullsfirst" : ".nullslast";
            }
        }
        items.emplace_back("order", std::move(order));
    }
    // Tests whether a limit is set, not its value, so a limit of 0 is sent too.
    if (query.limit) {
        items.emplace_back("limit", std::to_string(*query.limit));
    }
    if (query.offset) {
        items.emplace_back("offset", std::to_string(*query.offset));
    }
    return items;
}

// For not.in.(1,2) the prefix sets negated, the operator is in, and list receives 1 and 2 while
// operand keeps (1,2). Only one "not." is removed; in not.not.eq.x the second is looked up as an
// operator and refused.
std::optional<ParsedFilter> parseFilter(std::string_view text) {
    ParsedFilter out;
    if (text.starts_with("not.")) {
        out.negated = true;
        text.remove_prefix(4);
    }
    const std::size_t dot = text.find('.');
    if (dot == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<FilterOperator> op = operatorFromName(text.substr(0, dot));
    if (!op) {
        return std::nullopt;
    }
    out.op = *op;
    out.operand = std::string(text.substr(dot + 1));
    if (out.op == FilterOperator::in) {
        std::optional<std::vector<std::string>> list = parseList(out.operand);
        if (!list) {
            return std::nullopt;
        }
        out.list = std::move(*list);
    } else if (out.op == FilterOperator::is && out.operand != "null" && out.operand != "true" &&
               out.operand != "false") {
        return std::nullopt;
    }
    return out;
}

// Takes one comma-separated item per turn, then its dot-separated words. For
// year.desc.nullslast,name the first item is descending with nulls last, and the second keeps the
// defaults. An empty text gives an empty ordering, and a trailing comma is accepted.
std::optional<std::vector<Ordering>> parseOrdering(std::string_view text) {
    std::vector<Ordering> out;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        std::string_view item = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
        Ordering o;
        std::size_t dot = item.find('.');
        o.column = std::string(item.substr(0, dot));
        if (!isIdentifier(o.column)) {
            return std::nullopt;
        }
        // Words may come in any order and a later one overrides an earlier one; an unknown or
        // empty word refuses the whole text.
        while (dot != std::string_view::npos) {
            item = item.substr(dot + 1);
            dot = item.find('.');
            const std::string_view word = item.substr(0, dot);
            if (word == "asc") {
                o.ascending = true;
            } else if (word == "desc") {
                o.ascending = false;
            } else if (word == "nullsfirst") {
                o.nullsFirst = true;
            } else if (word == "nullslast") {
                o.nullsFirst = false;
            } else {
                return std::nullopt;
            }
        }
        out.push_back(std::move(o));
    }
    return out;
}

std::optional<std::vector<std::string>> parseColumnList(std::string_view text) {
    std::vector<std::string> out;
    if (text == "*") {
        return out;
    }
    // Runs until an item has no comma after it, so an empty text or a trailing comma leaves an
    // empty name and is refused, unlike in parseOrdering. "*" is accepted only on its own: id,*
    // gives nothing.
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view name = text.substr(0, comma);
        if (!isIdentifier(name)) {
            return std::nullopt;
        }
        out.emplace_back(name);
        if (comma == std::string_view::npos) {
            return out;
        }
        text = text.substr(comma + 1);
    }
}

} // namespace halvex::cloud
