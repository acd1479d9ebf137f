/*
 * Checks the Extended JSON form of the session, lap, shift profile and UDP target records in both
 * directions. Builders make filled-in records, which are encoded, compared with literal JSON and
 * decoded again. Other tests edit the encoded JSON to show which inputs are accepted, which take
 * defaults and which must throw InvalidExtendedJson. Key order is compared with each record's
 * schema, so schema and encoder have to change together.
 */
#include "model/extended_json.h"
#include "model/fm_lap.h"
#include "model/fm_session.h"
#include "model/shift_profile.h"
#include "model/udp_target.h"

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::model {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

// Both timestamps have a part below one second, so a conversion that cut to whole seconds would
// break the round trip.
const Timestamp kDate{1'718'000'000'123ms};
const Timestamp kModified{1'718'000'999'456ms};
// The two ids differ only in their last digit, so a link that picked up the wrong one shows up in
// the comparisons.
const ObjectId kSessionId = *ObjectId::fromHex("6667a1b2c3d4e5f601020304");
const ObjectId kLapId = *ObjectId::fromHex("6667a1b2c3d4e5f601020305");

// Uses values that differ from the decoder's defaults, such as a trackOrdinal other than -1 and a
// game other than forzaMotorsport. A key lost on the way then makes the decoded record unequal
// instead of passing unnoticed.
FMSession fullSession() {
    FMSession s(kSessionId, "user-1", kDate, kModified, "race", "f125");
    s.name = "Monza sprint";
    s.trackOrdinal = 3'000'000'000; // beyond 32 bits
    s.laps = {kLapId, *ObjectId::fromHex("6667a1b2c3d4e5f601020306")};
    s.carOrdinal = 77;
    s.carClass = "F1";
    s.carPerformanceIndex = "44";
    s.carDriveTrainType = "RWD";
    s.startPosition = 5;
    s.finishedPosition = 2;
    s.bestSectors = {28.123, 31.5, 24.0};
    s.shared = true;
    s.merged = true;
    s.notes = "Wet start, \"inters\"";
    return s;
}

// Nearly every number here is distinct, so two fields swapped in the schema, such as front left
// and front right wear, would not cancel out in the round trip.
FMLap fullLap() {
    FMLap l(kLapId, "user-1", kModified, "f125", "green");
    // The empty packet in the middle must keep its place, since dropping it would move the third
    // packet to index 1. The last packet holds 0x00 and 0xFF, which a text-based copy could lose
    // or alter.
    l.data = {{0x48, 0x58, 0x46, 0x31}, {}, {0x00, 0xFF, 0x10}};
    // The second member of the link is null, so what is written for the session can come only from
    // the id.
    l.session = SessionLink{kSessionId, nullptr};
    l.lapTime = 84.321;
    l.sectors = {28.2, 31.6, 24.521};
    l.lapNumber = 4;
    l.averageGrip = 0.12;
    l.averageSpeed = 140.25;
    l.maxSpeed = 211.0;
    l.minSpeed = 51.5;
    l.fullThrottle = 64.0;
    l.fullBrake = 12.5;
    l.fuelConsumption = 1.75;
    l.distanceTraveled = 5.793;
    l.racePosition = 3;
    l.tireWearFrontLeft = 0.1;
    l.tireWearFrontRight = 0.2;
    l.tireWearRearLeft = 0.3;
    l.tireWearRearRight = 0.4;
    l.avgTireWearFrontLeft = 0.01;
    l.avgTireWearFrontRight = 0.02;
    l.avgTireWearRearLeft = 0.03;
    l.avgTireWearRearRight = 0.04;
    l.avgShiftRpm = 11'200.0;
    l.peakEngineRpm = 11'800.0;
    return l;
}

ShiftProfile fullProfile() {
    ShiftProfile p(*ObjectId::fromHex("6667a1b2c3d4e5f601020307"), "user-1", kModified, "GT3 dry");
    // Needs more than 32 bits, so it is written in the $numberLong form.
    p.carOrdinal = 5'000'000'123;
    p.maxRPM = 8000.0;
    p.redline = 0.95;
    p.optimalShift = 0.9;
    p.optimalGear1 = 7100.0;
    p.optimalGear10 = 7600.0;
    return p;
}

UdpTarget fullTarget() {
    // Port 20777 is deliberately away from 8000, the value a missing port decodes to.
    UdpTarget t(*ObjectId::fromHex("6667a1b2c3d4e5f601020308"), "user-1", kModified, true, 20777);
    t.ip = "192.168.1.20";
    return t;
}

// The ordered_json type keeps keys in insertion order, where nlohmann's default json type would
// sort them. That is what lets this list be compared with the schema's order and not just its set
// of names.
template <typename Record>
std::vector<std::string> keysOf(const Json& json) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) {
        keys.push_back(key);
    }
    return keys;
}

template <typename Record>
std::vector<std::string> schemaNames() {
    std::vector<std::string> names;
    for (const auto& property : Record::schema()) {
        names.emplace_back(property.storedName);
    }
    return names;
}

// The packets' form as exported files hold it: one $binary per packet,
// empty ones included, in order.
TEST(ExtendedJson, ALapsPacketsAreOneBinaryEachAndReadBackToTheSameText) {
    // Four bytes, 48 58 46 31, need two padding characters and become "SFhGMQ==", while the three
    // bytes 00 FF 10 fill one group exactly and become "AP8Q". An empty packet stays an entry with
    // empty text.
    const std::string text = R"([{"$binary":{"base64":"SFhGMQ==","subType":"00"}},)"
                             R"({"$binary":{"base64":"","subType":"00"}},)"
                             R"({"$binary":{"base64":"AP8Q","subType":"00"}}])";
    const FMLap lap = fullLap();
    Json json = lap.toExtendedJson();
    EXPECT_EQ(json.at("data").dump(), text);

    json["data"] = Json::parse(text);
    const FMLap decoded = FMLap::fromExtendedJson(json);
    // The packets are compared directly, so the result does not depend on what the equality of
    // FMLap covers.
    EXPECT_EQ(decoded.data, lap.data);
    EXPECT_EQ(decoded.toExtendedJson().at("data").dump(), text);

    // The same four bytes without the trailing "==" are refused, so padding is required, not
    // optional.
    json["data"] = Json::parse(R"([{"$binary":{"base64":"SFhGMQ","subType":"00"}}])"); // no padding
    EXPECT_THROW(FMLap::fromExtendedJson(json), InvalidExtendedJson);
    // An object is refused even though it is empty; packets must come as an array.
    json["data"] = Json::object();
    EXPECT_THROW(FMLap::fromExtendedJson(json), InvalidExtendedJson);
}

TEST(ExtendedJson, EveryRecordTypeRoundTripsWithOneKeyPerPropertyInSchemaOrder) {
    const FMSession session = fullSession();
    const Json sessionJson = session.toExtendedJson();
    // Comparing the two lists catches a missing key, an extra one and a changed order in one step.
    EXPECT_EQ(keysOf<FMSession>(sessionJson), schemaNames<FMSession>());
    EXPECT_EQ(FMSession::fromExtendedJson(sessionJson), session);

    const FMLap lap = fullLap();
    const Json lapJson = lap.toExtendedJson();
    EXPECT_EQ(keysOf<FMLap>(lapJson), schemaNames<FMLap>());
    const FMLap decodedLap = FMLap::fromExtendedJson(lapJson);
    EXPECT_EQ(decodedLap, lap);
    EXPECT_EQ(decodedLap.data, lap.data);
    EXPECT_EQ(decodedLap.storedLapType(), "green");

    const ShiftProfile profile = fullProfile();
    EXPECT_EQ(keysOf<ShiftProfile>(profile.toExtendedJson()), schemaNames<ShiftProfile>());
    EXPECT_EQ(ShiftProfile::fromExtendedJson(profile.toExtendedJson()), profile);

    const UdpTarget target = fullTarget();
    EXPECT_EQ(keysOf<UdpTarget>(target.toExtendedJson()), schemaNames<UdpTarget>());
    EXPECT_EQ(UdpTarget::fromExtendedJson(target.toExtendedJson()), target);
}

TEST(ExtendedJson, ValuesUseTheCanonicalForms) {
    const Json s = fullSession().toExtendedJson();
    EXPECT_EQ(s["_id"], Json::parse(R"({"$oid": "6667a1b2c3d4e5f601020304"})"));
    EXPECT_EQ(s["date"], Json::parse(R"({"$date": {"$numberLong": "1718000000123"}})"));
    // 3000000000 exceeds 2147483647, the largest 32-bit value, so it takes $numberLong, while
    // carOrdinal 77 below takes $numberInt. The size of the value picks the form, not the field.
    EXPECT_EQ(s["trackOrdinal"], Json::parse(R"({"$numberLong": "3000000000"})"));
    EXPECT_EQ(s["carOrdinal"], Json::parse(R"({"$numberInt": "77"})"));
    // Whole doubles keep a fraction, "24.0", so the text still reads as a double.
    EXPECT_EQ(s["bestSectors"], Json::parse(R"([{"$numberDouble": "28.123"}, {"$numberDouble": "31.5"},
                                                 {"$numberDouble": "24.0"}])"));
    // Links are written as a reference holding the record type and id, not as an embedded lap.
    EXPECT_EQ(s["laps"][0], Json::parse(R"({"$ref": "FMLap", "$id": {"$oid": "6667a1b2c3d4e5f601020305"}})"));
    EXPECT_EQ(s["shared"], true);
    EXPECT_EQ(s["sessionType"], "race");

    const Json l = fullLap().toExtendedJson();
    EXPECT_EQ(l["data"][0], Json::parse(R"({"$binary": {"base64": "SFhGMQ==", "subType": "00"}})"));
    EXPECT_EQ(l["data"][1], Json::parse(R"({"$binary": {"base64": "", "subType": "00"}})"));
    EXPECT_EQ(l["session"],
              Json::parse(R"({"$ref": "FMSession", "$id": {"$oid": "6667a1b2c3d4e5f601020304"}})"));

    // An absent link or lap type is written as null instead of being left out, which keeps one key
    // per property. The lap type is stored under the key "sessionType", so that name must not be
    // taken for the session's own type.
    FMLap unlinked = fullLap();
    unlinked.session.reset();
    unlinked.setLapType(std::nullopt);
    EXPECT_TRUE(unlinked.toExtendedJson()["session"].is_null());
    EXPECT_TRUE(unlinked.toExtendedJson()["sessionType"].is_null());
}

// Tests both ends of the 32-bit range and the first value beyond each: 2147483647 and -2147483648
// still fit $numberInt, while a step further in either direction needs $numberLong.
TEST(ExtendedJson, IntegersAtTheThirtyTwoBitEdgeChooseTheirForm) {
    using extended_json::encode;
    EXPECT_EQ(encode(std::int64_t{2147483647}), Json::parse(R"({"$numberInt": "2147483647"})"));
    EXPECT_EQ(encode(std::int64_t{2147483648}), Json::parse(R"({"$numberLong": "2147483648"})"));
    EXPECT_EQ(encode(std::int64_t{-2147483648}), Json::parse(R"({"$numberInt": "-2147483648"})"));
    EXPECT_EQ(encode(std::int64_t{-2147483649}), Json::parse(R"({"$numberLong": "-2147483649"})"));
    // The smallest 64-bit integer has no positive counterpart, so a decoder that read the digits
    // first and negated afterwards would overflow.
    EXPECT_EQ(extended_json::decodeInt64(encode(std::numeric_limits<std::int64_t>::min())),
              std::numeric_limits<std::int64_t>::min());
}

TEST(ExtendedJson, DoublesKeepEveryValueIncludingNonFiniteOnes) {
    // 5e-324 is the smallest positive double and 1e300 is near the upper end, so text with too few
    // digits or a narrow exponent would fail.
    for (const double value :
         {0.0, -0.0, 1.0, 0.1, 1e300, 5e-324, -123.456, std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity()}) {
        const double back = extended_json::decodeDouble(extended_json::encode(value));
        EXPECT_EQ(back, value) << extended_json::doubleText(value);
        // Needed because 0.0 == -0.0 is true, so the comparison above cannot see a lost sign on
        // zero.
        EXPECT_EQ(std::signbit(back), std::signbit(value));
    }
    // NaN is unequal to itself, so it cannot be part of the loop.
    EXPECT_TRUE(std::isnan(extended_json::decodeDouble(extended_json::encode(std::nan("")))));
    EXPECT_EQ(extended_json::doubleText(1.0), "1.0");
    EXPECT_EQ(extended_json::doubleText(-0.0), "-0.0");
    EXPECT_EQ(extended_json::doubleText(std::nan("")), "NaN");
    EXPECT_EQ(extended_json::doubleText(-std::numeric_limits<double>::infinity()), "-Infinity");
}

// Plain JSON numbers are accepted in place of the wrapped forms. An integer wrapper is also
// accepted for a double field, so {"$numberInt": "200"} gives a maxSpeed of 200.0.
TEST(ExtendedJson, RelaxedNumbersAreAccepted) {
    Json json = fullLap().toExtendedJson();
    json["lapTime"] = 83.5;
    json["lapNumber"] = 7;
    json["maxSpeed"] = Json::parse(R"({"$numberInt": "200"})");
    const FMLap lap = FMLap::fromExtendedJson(json);
    EXPECT_DOUBLE_EQ(lap.lapTime, 83.5);
    EXPECT_EQ(lap.lapNumber, 7);
    EXPECT_DOUBLE_EQ(lap.maxSpeed, 200.0);
}

// Holds the keys that every record type here needs. This is enough for a lap or a shift profile,
// but a session also requires "date" and a target "enabled", which the caller adds.
Json minimal(const char* idHex) {
    return Json{{"_id", Json{{"$oid", idHex}}},
                {"owner_id", "user-1"},
                {"last_modified", Json{{"$date", Json{{"$numberLong", "1718000999456"}}}}}};
}

TEST(ExtendedJson, MissingOptionalKeysTakeTheDefaults) {
    Json sessionJson = minimal("6667a1b2c3d4e5f601020304");
    sessionJson["date"] = Json{{"$date", Json{{"$numberLong", "1718000000123"}}}};
    const FMSession session = FMSession::fromExtendedJson(sessionJson);
    // A missing ordinal becomes -1, not 0, so it stays apart from a track numbered 0.
    EXPECT_EQ(session.trackOrdinal, -1);
    EXPECT_EQ(session.storedGameId(), "forzaMotorsport");
    EXPECT_FALSE(session.storedSessionType());
    EXPECT_TRUE(session.laps.empty());
    EXPECT_EQ(session.date, kDate);

    const FMLap lap = FMLap::fromExtendedJson(minimal("6667a1b2c3d4e5f601020305"));
    EXPECT_EQ(lap.lapTime, 0.0);
    EXPECT_FALSE(lap.session);
    EXPECT_TRUE(lap.data.empty());
    EXPECT_EQ(lap.storedGameId(), "forzaMotorsport");

    Json targetJson = minimal("6667a1b2c3d4e5f601020308");
    targetJson["enabled"] = false;
    const UdpTarget target = UdpTarget::fromExtendedJson(targetJson);
    EXPECT_EQ(target.port, 8000);
    EXPECT_TRUE(target.ip.empty());

    const ShiftProfile profile = ShiftProfile::fromExtendedJson(minimal("6667a1b2c3d4e5f601020307"));
    EXPECT_TRUE(profile.name.empty());
    EXPECT_EQ(profile.maxRPM, 0.0);
}

// One input that must fail, with text its error message has to contain. The name ends up in the
// test's name, so it must be unique and made of letters and digits; the type picks the decoder and
// is also the expected prefix of the message.
struct InvalidCase {
    std::string name;
    std::string type; // record type decoded
    Json input;
    std::string messagePart;
    friend void PrintTo(const InvalidCase& c, std::ostream* os) { *os << c.name; }
};

// Takes the record by value, so the shared base stays unchanged and each case carries just its own
// edit.
Json with(Json json, const std::string& key, Json value) {
    json[key] = std::move(value);
    return json;
}

Json without(Json json, const std::string& key) {
    json.erase(key);
    return json;
}

// Most cases start from a valid encoded record and change one key, so the error can only come from
// that key. Missing and null are separate cases because their messages differ. Others use a
// right-looking wrapper with a bad value: 3000000000 under $numberInt, "inf" where the infinity is
// spelled "Infinity", or a "*" inside base64. Ports must lie in 1..65535, so 0, 70000 and -1 all
// fail.
std::vector<InvalidCase> invalidCases() {
    const Json session = fullSession().toExtendedJson();
    const Json lap = fullLap().toExtendedJson();
    const Json target = fullTarget().toExtendedJson();
    const Json profile = fullProfile().toExtendedJson();
    return {
        {"SessionWithoutDate", "FMSession", without(session, "date"), "missing required key \"date\""},
        {"SessionWithNullDate", "FMSession", with(session, "date", nullptr), "required key \"date\" is null"},
        {"SessionWithoutId", "FMSession", without(session, "_id"), "\"_id\""},
        {"SessionWithNullOwner", "FMSession", with(session, "owner_id", nullptr), "\"owner_id\" is null"},
        {"SessionNotAnObject", "FMSession", Json::array({1, 2}), "must be an object"},
        {"SessionNameNotAString", "FMSession", with(session, "name", 5), "\"name\""},
        {"SessionNullName", "FMSession", with(session, "name", nullptr), "\"name\" is null"},
        {"SessionLapLinkToOtherType", "FMSession",
         with(session, "laps",
              Json::parse(R"([{"$ref": "FMSession", "$id": {"$oid": "6667a1b2c3d4e5f601020305"}}])")),
         "\"laps\""},
        {"SessionBadOid", "FMSession", with(session, "_id", Json{{"$oid", "xyz"}}), "\"_id\""},
        {"SessionNumberIntBeyond32Bits", "FMSession",
         with(session, "carOrdinal", Json{{"$numberInt", "3000000000"}}), "\"carOrdinal\""},
        {"SessionIntegerWithFraction", "FMSession", with(session, "carOrdinal", 1.5), "\"carOrdinal\""},
        {"LapWithoutLastModified", "FMLap", without(lap, "last_modified"), "\"last_modified\""},
        {"LapBadBase64", "FMLap",
         with(lap, "data", Json::parse(R"([{"$binary": {"base64": "SFh*MQ==", "subType": "00"}}])")),
         "\"data\""},
        {"LapBinaryOtherSubtype", "FMLap",
         with(lap, "data", Json::parse(R"([{"$binary": {"base64": "SFhGMQ==", "subType": "04"}}])")),
         "\"data\""},
        {"LapDoubleSpelledInf", "FMLap", with(lap, "lapTime", Json{{"$numberDouble", "inf"}}), "\"lapTime\""},
        {"LapDateAsText", "FMLap", with(lap, "last_modified", "2024-06-10"), "\"last_modified\""},
        {"TargetWithoutEnabled", "UdpTarget", without(target, "enabled"), "missing required key \"enabled\""},
        {"TargetEnabledAsNumber", "UdpTarget", with(target, "enabled", 1), "\"enabled\""},
        {"TargetPortZero", "UdpTarget", with(target, "port", Json{{"$numberInt", "0"}}), "outside 1..65535"},
        {"TargetPortBeyond16Bits", "UdpTarget", with(target, "port", Json{{"$numberInt", "70000"}}),
         "outside 1..65535"},
        {"TargetPortNegative", "UdpTarget", with(target, "port", Json{{"$numberInt", "-1"}}),
         "outside 1..65535"},
        {"ProfileWithoutOwner", "ShiftProfile", without(profile, "owner_id"), "\"owner_id\""},
    };
}

class ExtendedJsonInvalidInput : public testing::TestWithParam<InvalidCase> {};

TEST_P(ExtendedJsonInvalidInput, IsRejectedWithAnErrorNamingTheTypeAndKey) {
    const InvalidCase& c = GetParam();
    try {
        // Any type not named in the first three branches goes to ShiftProfile, so cases for
        // another record type need a branch of their own before the last.
        if (c.type == "FMSession") {
            FMSession::fromExtendedJson(c.input);
        } else if (c.type == "FMLap") {
            FMLap::fromExtendedJson(c.input);
        } else if (c.type == "UdpTarget") {
            UdpTarget::fromExtendedJson(c.input);
        } else {
            ShiftProfile::fromExtendedJson(c.input);
        }
        // Reached only when decoding did not throw; without it an accepted bad input would pass
        // the test.
        FAIL() << "decoded";
    } catch (const InvalidExtendedJson& e) {
        EXPECT_EQ(e.typeName(), c.type);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: the message must begin with the type name, a colon and a space.
        EXPECT_EQ(std::string(e.what()).rfind(c.type + ": ", 0), 0u) << e.what();
        EXPECT_NE(std::string(e.what()).find(c.messagePart), std::string::npos) << e.what();
    }
}

// The generated names show the failing case directly, where the default would be a bare index.
INSTANTIATE_TEST_SUITE_P(Cases, ExtendedJsonInvalidInput, testing::ValuesIn(invalidCases()),
                         [](const auto& testCase) { return testCase.param.name; });

// Null and missing mean the same for these two keys, unlike the session's "name", which may be
// missing but not null.
TEST(ExtendedJson, NullableKeysMayBeNullOrMissing) {
    Json json = fullLap().toExtendedJson();
    json["sessionType"] = nullptr;
    json["session"] = nullptr;
    const FMLap lap = FMLap::fromExtendedJson(json);
    EXPECT_FALSE(lap.storedLapType());
    EXPECT_FALSE(lap.session);
    EXPECT_FALSE(FMLap::fromExtendedJson(without(json, "sessionType")).storedLapType());
}

// The decoded target must equal the original, so an extra key neither throws nor disturbs other
// fields. Files that carry keys this code does not know therefore stay readable, but such keys
// have no place in the record and are lost when it is written again.
TEST(ExtendedJson, UnknownKeysAreIgnored) {
    Json json = fullTarget().toExtendedJson();
    json["comment"] = "from a newer version";
    EXPECT_EQ(UdpTarget::fromExtendedJson(json), fullTarget());
}

} // namespace
} // namespace halvex::model
