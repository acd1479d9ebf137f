/*
 * Turns the newest session into a JSON document and writes it to a file.
 * writeLatestSessionSnapshot reads the session and then its laps in turn, and serializeLapForDebug
 * reduces each lap's packets to short descriptions before the next lap is loaded. The ordered JSON
 * type keeps keys as inserted, so the order of the assignments is the layout of the file.
 */
#include "library/session_snapshot.h"

#include "model/enums.h"
#include "model/extended_json.h"
#include "model/file_io.h"
#include "model/iso8601.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace halvex::library {

namespace {

using Json = nlohmann::ordered_json;

// JSON has no form for NaN and the infinities: null stands for them.
Json number(double value) {
    return std::isfinite(value) ? Json(value) : Json(nullptr);
}

// Starting from an explicit array makes an empty vector come out as [] and not as null.
Json numbers(const std::vector<double>& values) {
    Json list = Json::array();
    for (const double value : values) {
        list.push_back(number(value));
    }
    return list;
}

std::string utc(model::Timestamp time) {
    return model::formatIso8601Utc(std::chrono::system_clock::time_point(time));
}

template <typename E>
Json nameOr(const std::optional<E>& value) {
    // A missing value still gets its key, so the set of keys is the same in every snapshot.
    return value ? Json(std::string(model::enumName(*value))) : Json(nullptr);
}

Json packetObject(std::size_t index, std::span<const std::uint8_t> packet) {
    Json object;
    object["index"] = index;
    object["length"] = packet.size();
    object["checksum"] = packetChecksum(packet);
    // The min keeps first() within the packet, since asking a span for more than it holds is
    // undefined: a 10-byte packet previews all 10 bytes, an empty one none.
    object["previewBase64"] =
        model::extended_json::base64Encode(packet.first(std::min(packet.size(), kPacketPreviewBytes)));
    return object;
}

} // namespace

std::string sessionSnapshotFileName(std::chrono::system_clock::time_point now) {
    std::string stamp = model::formatIso8601Utc(now);
    // Windows does not allow a colon in file names; the other characters of the stamp can stay.
    std::replace(stamp.begin(), stamp.end(), ':', '-');
    return "session_dump_" + stamp + ".json";
}

// The bytes ff, ff and 02 add up to 512 and give "00000200"; an empty packet gives "00000000".
// Only the byte values count, not their order.
std::string packetChecksum(std::span<const std::uint8_t> packet) {
    std::uint32_t sum = 0;
    for (const std::uint8_t byte : packet) {
        sum += byte; // wraps modulo 2^32
    }
    // Eight digits and the terminating null: the largest 32-bit sum, ffffffff, just fits.
    char text[9];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(sum));
    return text;
}

// The lap must have been loaded with its packets, as they are taken from lap.data and nothing is
// fetched here.
Json serializeLapForDebug(const model::FMLap& lap) {
    Json packets = Json::array();
    std::size_t index = 0;
    for (const auto packet : lap.data) {
        packets.push_back(packetObject(index++, packet));
    }
    Json object;
    object["id"] = lap.id.toHex();
    object["timestamp"] = utc(lap.lastModified);
    object["lapNumber"] = lap.lapNumber;
    object["lapTime"] = number(lap.lapTime);
    object["lapType"] = nameOr(lap.lapType());
    object["sectors"] = numbers(lap.sectors);
    object["distanceTraveled"] = number(lap.distanceTraveled);
    object["averageSpeed"] = number(lap.averageSpeed);
    object["maxSpeed"] = number(lap.maxSpeed);
    object["minSpeed"] = number(lap.minSpeed);
    object["fuelConsumption"] = number(lap.fuelConsumption);
    object["racePosition"] = lap.racePosition;
    object["packetCount"] = lap.data.size();
    object["packets"] = std::move(packets);
    return object;
}

std::optional<SessionSnapshot> writeLatestSessionSnapshot(const store::Database& database,
                                                          const std::filesystem::path& folder,
                                                          std::chrono::system_clock::time_point generatedAt,
                                                          std::chrono::system_clock::time_point stampedAt) {
    // One row is enough, as the code relies on sessionsByDate putting the newest session first.
    const auto newest = database.sessionsByDate({.offset = 0, .limit = 1});
    if (newest.empty()) {
        return std::nullopt;
    }
    const model::FMSession& session = newest.front();
    Json lapNumbers = Json::array();
    Json laps = Json::array();
    for (const auto& lapId : session.laps) {
        // One lap's packets in memory at a time.
        const auto lap = database.lap(lapId, store::Packets::read);
        // A lap the session lists but the database does not return is skipped, and the snapshot
        // goes on without it.
        if (!lap) {
            continue;
        }
        // Both lists grow together, so entry i of lapNumbers belongs to entry i of laps.
        lapNumbers.push_back(lap->lapNumber);
        laps.push_back(serializeLapForDebug(*lap));
    }
    Json object;
    object["id"] = session.id.toHex();
    object["name"] = session.name;
    object["gameId"] = std::string(model::enumName(session.gameId()));
    object["sessionType"] = nameOr(session.sessionType());
    object["date"] = utc(session.date);
    object["lastModified"] = utc(session.lastModified);
    object["trackOrdinal"] = session.trackOrdinal;
    object["carOrdinal"] = session.carOrdinal;
    object["carClass"] = session.carClass;
    object["carPerformanceIndex"] = session.carPerformanceIndex;
    object["carDriveTrainType"] = session.carDriveTrainType;
    object["startPosition"] = session.startPosition;
    object["finishedPosition"] = session.finishedPosition;
    object["bestSectors"] = numbers(session.bestSectors);
    // Counts the laps the session lists, not those found: with 5 listed and one missing, lapCount
    // is 5 while laps has 4 entries. The difference shows the gap.
    object["lapCount"] = session.laps.size();
    object["lapNumbers"] = std::move(lapNumbers);
    object["laps"] = std::move(laps);
    Json document;
    // The time inside the document is passed separately from the one in the file name, so the two
    // may differ.
    document["generatedAt"] = model::formatIso8601Utc(generatedAt);
    document["session"] = std::move(object);

    // The result is built before the write but returned only after it, so a caller never receives
    // the path of a file whose write threw.
    SessionSnapshot written{folder / sessionSnapshotFileName(stampedAt), session.id, session.laps.size()};
    // Names come from games and users: text that is not UTF-8 is written
    // with replacement characters rather than failing the snapshot.
    model::writeFileAtomically(written.file, document.dump(2, ' ', false, Json::error_handler_t::replace));
    return written;
}

} // namespace halvex::library
