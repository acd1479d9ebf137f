#pragma once

// How a database record type describes itself: its properties in schema order,
// each with its stored name (the column in the database file and the key in
// the extended-JSON form), its C++ member, whether it must be given, and its
// index. The extended-JSON codec and the SQLite store both walk this one list,
// so names, order and types cannot drift apart between them.

#include "model/enums.h"
#include "model/object_id.h"
#include "model/packet_list.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace halvex::model {

// Record times have millisecond resolution, which is what the file and the
// extended-JSON form keep, so a time survives a round trip exactly.
using Timestamp = std::chrono::sys_time<std::chrono::milliseconds>;

// One stored packet.
using Bytes = std::vector<std::uint8_t>;

class FMSession;

// A lap's link to its session: the session's id and, when the lap was read
// from the database or linked in memory, a copy of the session as it was then
// (the lap's derived accessors read its game and drivetrain). Two links are
// equal when they name the same session.
struct SessionLink {
    ObjectId id;
    std::shared_ptr<const FMSession> session;

    friend bool operator==(const SessionLink& a, const SessionLink& b) { return a.id == b.id; }
};

// A nullable enumeration column: none when null, empty or naming no value.
template <typename E>
std::optional<E> enumFromStoredName(const std::optional<std::string>& stored) {
    return stored ? enumFromName<E>(*stored) : std::nullopt;
}

// What a nullable enumeration column stores for `value`: its name, or null.
template <typename E>
std::optional<std::string> storedEnumName(std::optional<E> value) {
    return value ? std::optional<std::string>(enumName(*value)) : std::nullopt;
}

enum class IndexKind { none, primaryKey, regular, fullText };

// The member a property lives in. The member's type fixes the property's type:
//   ObjectId                      object id
//   std::string                   string
//   std::optional<std::string>    nullable string
//   std::int64_t                  64-bit signed integer
//   double                        double
//   bool                          bool
//   Timestamp                     timestamp
//   std::vector<double>           list of doubles
//   PacketList                    list of byte buffers (a lap's packets)
//   std::vector<ObjectId>         ordered list of links (to Property::linkTarget)
//   std::optional<SessionLink>    nullable link to a session
template <typename Record>
using PropertyMember =
    std::variant<ObjectId Record::*, std::string Record::*, std::optional<std::string> Record::*,
                 std::int64_t Record::*, double Record::*, bool Record::*, Timestamp Record::*,
                 std::vector<double> Record::*, PacketList Record::*, std::vector<ObjectId> Record::*,
                 std::optional<SessionLink> Record::*>;

template <typename Record>
struct Property {
    std::string_view storedName;
    PropertyMember<Record> member;
    // No default: construction must give it, and the extended-JSON form must
    // carry it with a non-null value.
    bool required = false;
    IndexKind index = IndexKind::none;
    // The record type a link or list of links points to.
    std::string_view linkTarget = {};
};

// Every record type provides, as static members:
//   kTypeName          the type's name in the schema list
//   schema()           its properties in schema order
//   empty()            a record with every property at its default and the
//                      required ones zero or empty (the factory for records
//                      being read)
template <typename Record>
concept SchemaRecord = requires {
    { Record::kTypeName } -> std::convertible_to<std::string_view>;
    { Record::schema() } -> std::convertible_to<std::span<const Property<Record>>>;
    { Record::empty() } -> std::same_as<Record>;
};

} // namespace halvex::model
