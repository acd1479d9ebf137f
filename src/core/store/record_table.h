#pragma once

// The SQLite table of one record type, derived from the type's schema list:
// one column per property under its stored name, in schema order, except
// ordered lists of links, which live in link tables of their own. Every table
// also has "row_id", an INTEGER PRIMARY KEY that VACUUM keeps, so full-text
// indexes can point at rows; the record's identity is "_id".
//
// Column forms: object id BLOB (12 bytes); string TEXT; integer INTEGER; bool
// INTEGER 0 or 1; timestamp INTEGER (ms since the Unix epoch, UTC); double
// REAL, where NULL holds NaN because SQLite stores NaN as NULL; list of
// doubles and list of byte buffers BLOB (blob_codec.h); link BLOB holding the
// target's "_id".
//
// Names in the SQL below come from the schema lists, never from outside input;
// every value is bound as a parameter.

#include "model/record_schema.h"
#include "store/blob_codec.h"
#include "store/store_error.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace halvex::store::detail {

template <typename T>
inline constexpr bool kIsLinkList = std::is_same_v<T, std::vector<model::ObjectId>>;

template <typename T>
inline constexpr bool kAlwaysFalse = false;

inline std::string sqlName(std::string_view name) {
    std::string text;
    text.reserve(name.size() + 2);
    text += '"';
    text += name;
    text += '"';
    return text;
}

template <typename T>
std::string_view sqlType() {
    if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::optional<std::string>>) {
        return "TEXT";
    } else if constexpr (std::is_same_v<T, std::int64_t> || std::is_same_v<T, bool> ||
                         std::is_same_v<T, model::Timestamp>) {
        return "INTEGER";
    } else if constexpr (std::is_same_v<T, double>) {
        return "REAL";
    } else {
        return "BLOB";
    }
}

// The SQL literal of a default value (values of Record::empty(), so constants
// of this program).
template <typename T>
std::string sqlLiteral([[maybe_unused]] const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        std::string text = "'";
        for (const char c : value) {
            text += c;
            if (c == '\'') {
                text += '\'';
            }
        }
        return text + "'";
    } else if constexpr (std::is_same_v<T, std::optional<std::string>> ||
                         std::is_same_v<T, std::optional<model::SessionLink>>) {
        return "NULL"; // every nullable property defaults to null
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return std::to_string(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "1" : "0";
    } else if constexpr (std::is_same_v<T, model::Timestamp>) {
        return std::to_string(value.time_since_epoch().count());
    } else if constexpr (std::is_same_v<T, double>) {
        char buffer[32];
        const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
        std::string text(buffer, ec == std::errc{} ? end : buffer);
        return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
    } else if constexpr (std::is_same_v<T, model::ObjectId>) {
        return "X'" + value.toHex() + "'";
    } else if constexpr (std::is_same_v<T, std::vector<double>> || std::is_same_v<T, model::PacketList>) {
        return "X''"; // every list defaults to empty
    } else {
        static_assert(kAlwaysFalse<T>, "property type without a column");
    }
}

template <typename T>
constexpr bool isNullableColumn() {
    // REAL columns hold NaN as NULL.
    return std::is_same_v<T, std::optional<std::string>> ||
           std::is_same_v<T, std::optional<model::SessionLink>> || std::is_same_v<T, double>;
}

// The column's definition in CREATE TABLE.
template <typename Record, typename T>
std::string columnDefinition(const model::Property<Record>& property, const T& defaultValue) {
    const std::string name = sqlName(property.storedName);
    std::string text = name + " " + std::string(sqlType<T>());
    if constexpr (std::is_same_v<T, model::ObjectId>) {
        return text + " NOT NULL UNIQUE CHECK(length(" + name + ") = 12)";
    } else if constexpr (std::is_same_v<T, std::optional<model::SessionLink>>) {
        return text + " CHECK(" + name + " IS NULL OR length(" + name + ") = 12) REFERENCES " +
               sqlName(property.linkTarget) + "(\"_id\") ON DELETE SET NULL DEFERRABLE INITIALLY DEFERRED";
    } else {
        if (!isNullableColumn<T>()) {
            text += " NOT NULL";
        }
        if (!property.required) {
            text += " DEFAULT " + sqlLiteral(defaultValue);
        }
        if constexpr (std::is_same_v<T, bool>) {
            text += " CHECK(" + name + " IN (0, 1))";
        }
        return text;
    }
}

// Keeps the BLOBs of one bound statement alive until it has run.
class BoundBlobs {
public:
    void bind(SQLite::Statement& statement, int index, std::vector<std::uint8_t> blob) {
        blobs_.push_back(std::move(blob));
        bindView(statement, index, blobs_.back());
    }

    static void bindView(SQLite::Statement& statement, int index, std::span<const std::uint8_t> bytes) {
        // A null pointer would bind NULL instead of an empty BLOB.
        static constexpr std::uint8_t kNothing = 0;
        statement.bindNoCopy(index, bytes.empty() ? &kNothing : bytes.data(), static_cast<int>(bytes.size()));
    }

private:
    std::vector<std::vector<std::uint8_t>> blobs_;
};

template <typename T>
void bindValue(SQLite::Statement& statement, int index, const T& value, BoundBlobs& blobs) {
    if constexpr (std::is_same_v<T, model::ObjectId>) {
        BoundBlobs::bindView(statement, index, value.bytes());
    } else if constexpr (std::is_same_v<T, std::string>) {
        statement.bindNoCopy(index, value);
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        value ? statement.bindNoCopy(index, *value) : statement.bind(index);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        statement.bind(index, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        statement.bind(index, value ? 1 : 0);
    } else if constexpr (std::is_same_v<T, model::Timestamp>) {
        statement.bind(index, static_cast<std::int64_t>(value.time_since_epoch().count()));
    } else if constexpr (std::is_same_v<T, double>) {
        statement.bind(index, value);
    } else if constexpr (std::is_same_v<T, std::vector<double>>) {
        blobs.bind(statement, index, encodeDoubles(value));
    } else if constexpr (std::is_same_v<T, model::PacketList>) {
        blobs.bind(statement, index, encodePackets(value));
    } else if constexpr (std::is_same_v<T, std::optional<model::SessionLink>>) {
        value ? BoundBlobs::bindView(statement, index, value->id.bytes()) : statement.bind(index);
    } else {
        static_assert(kAlwaysFalse<T>, "property type without a column");
    }
}

inline std::span<const std::uint8_t> blobAt(const SQLite::Statement& statement, int column) {
    const SQLite::Column value = statement.getColumn(column);
    const auto* data = static_cast<const std::uint8_t*>(value.getBlob());
    return {data, data ? static_cast<std::size_t>(value.getBytes()) : 0};
}

inline model::ObjectId objectIdAt(const SQLite::Statement& statement, int column) {
    const auto id = model::ObjectId::fromBytes(blobAt(statement, column));
    if (!id) {
        throw StoreError("a stored object id is not 12 bytes");
    }
    return *id;
}

template <typename T>
void readValue(const SQLite::Statement& statement, int column, T& out) {
    const SQLite::Column value = statement.getColumn(column);
    if constexpr (std::is_same_v<T, model::ObjectId>) {
        out = objectIdAt(statement, column);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = value.getString();
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        out = value.isNull() ? std::nullopt : std::optional<std::string>(value.getString());
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        out = value.getInt64();
    } else if constexpr (std::is_same_v<T, bool>) {
        out = value.getInt64() != 0;
    } else if constexpr (std::is_same_v<T, model::Timestamp>) {
        out = model::Timestamp(std::chrono::milliseconds(value.getInt64()));
    } else if constexpr (std::is_same_v<T, double>) {
        out = value.isNull() ? std::numeric_limits<double>::quiet_NaN() : value.getDouble();
    } else if constexpr (std::is_same_v<T, std::vector<double>>) {
        out = decodeDoubles(blobAt(statement, column));
    } else if constexpr (std::is_same_v<T, model::PacketList>) {
        out = decodePackets(blobAt(statement, column));
    } else if constexpr (std::is_same_v<T, std::optional<model::SessionLink>>) {
        out = value.isNull()
                  ? std::nullopt
                  : std::optional<model::SessionLink>(model::SessionLink{objectIdAt(statement, column), {}});
    } else {
        static_assert(kAlwaysFalse<T>, "property type without a column");
    }
}

// Calls fn(property, member) for every property stored as a column, in order.
template <model::SchemaRecord Record, typename Fn>
void forEachColumn(Fn&& fn) {
    for (const auto& property : Record::schema()) {
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(std::declval<Record&>().*member)>;
                if constexpr (!kIsLinkList<T>) {
                    fn(property, member);
                }
            },
            property.member);
    }
}

template <model::SchemaRecord Record>
struct RecordTable {
    static std::string name() { return sqlName(Record::kTypeName); }

    // "col1", "col2", ... with an optional table alias.
    static std::string columnList(std::string_view alias = {}) {
        std::string text;
        forEachColumn<Record>([&](const auto& property, auto) {
            if (!text.empty()) {
                text += ", ";
            }
            if (!alias.empty()) {
                text += std::string(alias) + ".";
            }
            text += sqlName(property.storedName);
        });
        return text;
    }

    // As columnList, with `expression` read in place of `column`: the query
    // of a record without one large column ("X''" for an empty BLOB).
    static std::string columnListReplacing(std::string_view column, std::string_view expression,
                                           std::string_view alias = {}) {
        std::string text;
        forEachColumn<Record>([&](const auto& property, auto) {
            if (!text.empty()) {
                text += ", ";
            }
            if (property.storedName == column) {
                text += std::string(expression);
                return;
            }
            if (!alias.empty()) {
                text += std::string(alias) + ".";
            }
            text += sqlName(property.storedName);
        });
        return text;
    }

    static std::vector<std::string> columnNames() {
        std::vector<std::string> names;
        forEachColumn<Record>([&](const auto& property, auto) { names.emplace_back(property.storedName); });
        return names;
    }

    static std::string createSql(std::string_view tableName) {
        const Record defaults = Record::empty();
        std::string text =
            "CREATE TABLE IF NOT EXISTS " + sqlName(tableName) + " (\"row_id\" INTEGER PRIMARY KEY";
        forEachColumn<Record>([&](const auto& property, auto member) {
            text += ", " + columnDefinition(property, defaults.*member);
        });
        return text + ") STRICT";
    }

    // The value an upgrade writes where an older file has no value: the
    // default, or for a required property the empty record's value.
    static std::string fillExpression(std::string_view column, bool oldFileHasColumn) {
        const Record defaults = Record::empty();
        std::string expression;
        forEachColumn<Record>([&](const auto& property, auto member) {
            using T = std::remove_cvref_t<decltype(defaults.*member)>;
            if (property.storedName != column) {
                return;
            }
            if constexpr (std::is_same_v<T, double>) {
                // NULL in an old REAL column is a stored NaN and stays one.
                expression = oldFileHasColumn ? sqlName(column) : sqlLiteral(defaults.*member);
            } else if constexpr (isNullableColumn<T>()) {
                expression = oldFileHasColumn ? sqlName(column) : std::string("NULL");
            } else {
                const std::string fill = sqlLiteral(defaults.*member);
                expression = oldFileHasColumn ? "COALESCE(" + sqlName(column) + ", " + fill + ")" : fill;
            }
        });
        return expression;
    }

    static std::string upsertSql() {
        std::string columns;
        std::string values;
        std::string updates;
        int index = 0;
        forEachColumn<Record>([&](const auto& property, auto) {
            const std::string column = sqlName(property.storedName);
            const bool first = index++ == 0;
            columns += (first ? "" : ", ") + column;
            values += (first ? "?" : ", ?");
            if (property.index != model::IndexKind::primaryKey) {
                updates += (updates.empty() ? "" : ", ") + column + " = excluded." + column;
            }
        });
        // Never INSERT OR REPLACE: a replace deletes the row first, which
        // would cascade to the link table and unlink the session's laps.
        return "INSERT INTO " + name() + " (" + columns + ") VALUES (" + values +
               ") ON CONFLICT(\"_id\") DO UPDATE SET " + updates;
    }

    // Binds the record's columns to parameters 1..n in order.
    static void bind(SQLite::Statement& statement, const Record& record, BoundBlobs& blobs) {
        int index = 1;
        forEachColumn<Record>(
            [&](const auto&, auto member) { bindValue(statement, index++, record.*member, blobs); });
    }

    // Reads a record from the current row, whose columns from `first` on are
    // columnList() in order.
    static Record read(const SQLite::Statement& statement, int first = 0) {
        Record record = Record::empty();
        int column = first;
        forEachColumn<Record>(
            [&](const auto&, auto member) { readValue(statement, column++, record.*member); });
        return record;
    }

    // As bind, with `column` bound to `stored` (the column's stored BLOB
    // form, bound without a copy) in place of the record's value.
    static void bindReplacing(SQLite::Statement& statement, const Record& record, BoundBlobs& blobs,
                              std::string_view column, std::span<const std::uint8_t> stored) {
        int index = 1;
        forEachColumn<Record>([&](const auto& property, auto member) {
            if (property.storedName == column) {
                BoundBlobs::bindView(statement, index++, stored);
            } else {
                bindValue(statement, index++, record.*member, blobs);
            }
        });
    }

    static void put(SQLite::Database& db, const Record& record) {
        SQLite::Statement statement(db, upsertSql());
        put(statement, record);
    }

    // The record through a prepared upsertSql() statement.
    static void put(SQLite::Statement& upsert, const Record& record) {
        BoundBlobs blobs;
        bind(upsert, record, blobs);
        upsert.exec();
    }

    // The UPDATE of every column of the record with the given id except
    // `kept`, which keeps its stored value; the id is the last parameter.
    static std::string updateKeepingSql(std::string_view kept) {
        std::string assignments;
        forEachColumn<Record>([&](const auto& property, auto) {
            if (property.index == model::IndexKind::primaryKey || property.storedName == kept) {
                return;
            }
            assignments += (assignments.empty() ? "" : ", ") + sqlName(property.storedName) + " = ?";
        });
        return "UPDATE " + name() + " SET " + assignments + " WHERE \"_id\" = ?";
    }

    // Runs a prepared updateKeepingSql(kept) for the record. False when no
    // such record exists.
    static bool updateKeeping(SQLite::Statement& update, const Record& record, std::string_view kept) {
        BoundBlobs blobs;
        int index = 1;
        forEachColumn<Record>([&](const auto& property, auto member) {
            if (property.index == model::IndexKind::primaryKey || property.storedName == kept) {
                return;
            }
            bindValue(update, index++, record.*member, blobs);
        });
        BoundBlobs::bindView(update, index, record.id.bytes());
        return update.exec() > 0;
    }

    // Writes every column of the stored record with the same id except
    // `kept`, which keeps its stored value. False when no such record exists.
    static bool updateKeeping(SQLite::Database& db, const Record& record, std::string_view kept) {
        SQLite::Statement statement(db, updateKeepingSql(kept));
        return updateKeeping(statement, record, kept);
    }

    static std::optional<Record> find(SQLite::Database& db, const model::ObjectId& id) {
        SQLite::Statement query(db, "SELECT " + columnList() + " FROM " + name() + " WHERE \"_id\" = ?");
        BoundBlobs::bindView(query, 1, id.bytes());
        if (!query.executeStep()) {
            return std::nullopt;
        }
        return read(query);
    }

    // Every record, in order of creation.
    static std::vector<Record> all(SQLite::Database& db) {
        SQLite::Statement query(db, "SELECT " + columnList() + " FROM " + name() + " ORDER BY \"row_id\"");
        std::vector<Record> records;
        while (query.executeStep()) {
            records.push_back(read(query));
        }
        return records;
    }

    static bool remove(SQLite::Database& db, const model::ObjectId& id) {
        SQLite::Statement statement(db, "DELETE FROM " + name() + " WHERE \"_id\" = ?");
        BoundBlobs::bindView(statement, 1, id.bytes());
        return statement.exec() > 0;
    }
};

} // namespace halvex::store::detail
