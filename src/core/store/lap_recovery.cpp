/*
 * Saves lap jobs as single files and later moves them into the database. Saving packs a JSON
 * header and the raw packets into one buffer and writes it atomically; reading checks the stated
 * lengths before it uses the bytes and refuses a malformed file with a StoreError. File names sort
 * in the order the jobs were sent, and the storing loop relies on that to append a session's laps
 * in sequence. A job's file is removed only after the job is in the database, so a failure in
 * between leaves a file to try again.
 */
#include "store/lap_recovery.h"

#include "model/byte_reader.h"
#include "model/file_io.h"
#include "store/database.h"
#include "store/lap_writer.h"
#include "store/store_error.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <set>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

namespace halvex::store {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kMagic = "HXLAPREC";
constexpr std::uint32_t kVersion = 1;

// Zero padding makes the order of names the order of time, then of sequence: time 1700000000000
// and sequence 7 give "0001700000000000-0000000007-". A negative time becomes 0, since a minus
// sign would break the sort, and the remainder keeps the sequence within its ten digits.
std::string fileNameFor(const model::LapJob& job, KeepOrder order) {
    char prefix[48];
    std::snprintf(prefix, sizeof prefix, "%016lld-%010llu-",
                  static_cast<long long>(std::max<std::int64_t>(0, order.sentAtMs)),
                  static_cast<unsigned long long>(order.sequence % 10'000'000'000ULL));
    const std::string what = job.lap ? job.lap->id.toHex() : "session-" + job.session.id.toHex();
    return prefix + what + std::string(kRecoveryFileExtension);
}

// Absent values are written as null instead of being left out, because the reader asks for each
// key and refuses a header that lacks one.
Json headerOf(const model::LapJob& job) {
    Json header;
    header["databasePath"] = job.databasePath.string();
    header["isFirstLap"] = job.isFirstLap;
    header["bestSectors"] = job.bestSectors ? Json(*job.bestSectors) : Json(nullptr);
    header["sessionType"] =
        job.sessionType ? Json(std::string(model::enumName(*job.sessionType))) : Json(nullptr);
    header["updateCar"] = job.updateCar;
    header["onlyWhenStored"] = job.onlyWhenStored;
    header["session"] = job.session.toExtendedJson();
    if (job.lap) {
        model::FMLap lap = *job.lap;
        lap.data.clear(); // the packets follow the header
        header["lap"] = lap.toExtendedJson();
    } else {
        header["lap"] = nullptr;
    }
    header["packetSizes"] = job.packetSizes;
    return header;
}

// Goes by the name alone. A finished recovery file starts with a digit, so it cannot match.
bool isTemporaryLeftOver(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    return name.starts_with(".") && name.find(".tmp-") != std::string::npos;
}

} // namespace

std::filesystem::path keepLapJob(const std::filesystem::path& folder, const model::LapJob& job,
                                 KeepOrder order) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        std::filesystem::create_directories(folder, error);
        if (error) {
            throw std::system_error(error, "cannot make the lap recovery folder " + folder.string());
        }
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace, error);
    }
    const std::string header = headerOf(job).dump();
    std::uint64_t packetBytes = 0;
    for (const std::uint32_t size : job.packetSizes) {
        packetBytes += size;
    }
    // Refused before the file is written: readKeptLapJob makes the same check, so such a file
    // could never be read back.
    if (packetBytes != job.packetBytes.size()) {
        throw StoreError("a lap job whose packet sizes do not add up to its packets");
    }
    model::ByteWriter out(kMagic.size() + 16 + header.size() + job.packetBytes.size());
    out.putText(kMagic);
    out.put<std::uint32_t>(kVersion);
    out.put<std::uint32_t>(static_cast<std::uint32_t>(header.size()));
    out.putText(header);
    out.put<std::uint64_t>(job.packetBytes.size());
    out.putBytes(job.packetBytes);
    const auto& bytes = out.bytes();
    const auto file = folder / fileNameFor(job, order);
    model::writeFileAtomically(file,
                               std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return file;
}

model::LapJob readKeptLapJob(const std::filesystem::path& file) {
    const auto text = model::readWholeFile(file);
    if (!text) {
        throw StoreError("no recovery file " + file.string());
    }
    const model::ByteReader in(text->data(), text->size());
    const auto fail = [&file](const std::string& why) {
        return StoreError("the recovery file " + file.filename().string() + " " + why);
    };
    // Eight more bytes than the magic are asked for, so the version and the header length that
    // follow are there to read.
    if (text->size() < kMagic.size() + 8 || std::string_view(*text).substr(0, kMagic.size()) != kMagic) {
        throw fail("is not a kept lap");
    }
    std::size_t at = kMagic.size();
    if (in.read<std::uint32_t>(at) != kVersion) {
        throw fail("is of another version");
    }
    at += 4;
    const auto headerSize = in.read<std::uint32_t>(at);
    at += 4;
    if (!headerSize || !in.has(at, *headerSize)) {
        throw fail("is cut short");
    }
    const Json header = Json::parse(std::string_view(*text).substr(at, *headerSize), nullptr, false);
    at += *headerSize;
    const auto packetsSize = in.read<std::uint64_t>(at);
    at += 8;
    // The packets must fill the rest exactly, so extra bytes are refused like missing ones. With a
    // header of 100 bytes the packets start at 8 + 4 + 4 + 100 + 8 = 124, and a file of 1124 bytes
    // must state 1000.
    if (!packetsSize || *packetsSize != text->size() - std::min(text->size(), at)) {
        throw fail("is cut short");
    }
    if (!header.is_object()) {
        throw fail("has a broken header");
    }
    // at() throws for a missing key and get() for a wrong type; the last handler turns both into a
    // StoreError.
    try {
        model::LapJob job;
        job.databasePath = header.at("databasePath").get<std::string>();
        job.isFirstLap = header.at("isFirstLap").get<bool>();
        if (!header.at("bestSectors").is_null()) {
            job.bestSectors = header.at("bestSectors").get<std::vector<double>>();
        }
        if (!header.at("sessionType").is_null()) {
            job.sessionType =
                model::enumFromName<model::SessionType>(header.at("sessionType").get<std::string>());
            if (!job.sessionType) {
                throw fail("names no session type");
            }
        }
        job.updateCar = header.at("updateCar").get<bool>();
        job.onlyWhenStored = header.at("onlyWhenStored").get<bool>();
        job.session = model::FMSession::fromExtendedJson(header.at("session"));
        if (!header.at("lap").is_null()) {
            job.lap = model::FMLap::fromExtendedJson(header.at("lap"));
        }
        job.packetSizes = header.at("packetSizes").get<std::vector<std::uint32_t>>();
        job.packetBytes.assign(text->begin() + static_cast<std::ptrdiff_t>(at), text->end());
        std::uint64_t sum = 0;
        for (const std::uint32_t size : job.packetSizes) {
            sum += size;
        }
        if (sum != job.packetBytes.size()) {
            throw fail("has packet sizes that do not add up");
        }
        return job;
    } catch (const StoreError&) {
        throw;
    } catch (const std::exception& e) {
        throw fail(std::string("has a broken header: ") + e.what());
    }
}

std::vector<std::filesystem::path> keptLapFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // A folder that is missing or cannot be opened sets `error` at once, so the result is an empty
    // list, not an exception.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const auto& path = it->path();
        if (path.extension() == kRecoveryFileExtension && !isTemporaryLeftOver(path) &&
            it->is_regular_file(error)) {
            files.push_back(path);
        }
    }
    // Directory order is unspecified; sorting by name gives the order sent, see fileNameFor.
    std::sort(files.begin(), files.end());
    return files;
}

void removeInterruptedKeeps(const std::filesystem::path& folder, std::filesystem::file_time_type before) {
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code ignored;
        // When the time cannot be read the call returns the earliest time there is, which would
        // pass as older; the check of `ignored` comes after it and keeps such a file.
        if (isTemporaryLeftOver(it->path()) && it->last_write_time(ignored) < before && !ignored) {
            std::filesystem::remove(it->path(), ignored);
        }
    }
}

bool storeKeptJob(Database& database, const model::LapJob& job, std::vector<std::uint8_t>& encoded) {
    // A job without a lap has no lap id to look up, so it is written on every try and counts as
    // stored.
    if (job.lap && database.lap(job.lap->id, Packets::skip)) {
        return false;
    }
    writeLapJob(database, job, encoded);
    return true;
}

StoredKeptLaps storeKeptLaps(Database& database, const std::filesystem::path& folder,
                             const std::function<void(const model::LapJob&)>& stored) {
    StoredKeptLaps result;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        return result;
    }
    // Without a time limit this takes every temporary file, so no other keep may be writing to the
    // folder now.
    removeInterruptedKeeps(folder);
    // A session with a lap left behind keeps its later laps behind it too,
    // so they are appended in their order at a later open.
    std::set<model::ObjectId> heldBack;
    std::vector<std::uint8_t> encoded;
    for (const auto& file : keptLapFiles(folder)) {
        try {
            model::LapJob job = readKeptLapJob(file);
            // If lap 1 of a session is refused, its laps 2 and 3 land in `failed` untried, while
            // other sessions go on.
            if (heldBack.contains(job.session.id)) {
                result.failed.push_back(file);
                continue;
            }
            // Only a failure to store holds a session back; a file that cannot be read never tells
            // its session.
            try {
                if (storeKeptJob(database, job, encoded)) {
                    ++result.stored;
                } else {
                    ++result.alreadyStored;
                }
            } catch (...) {
                heldBack.insert(job.session.id);
                throw;
            }
            std::filesystem::remove(file);
            if (stored) {
                stored(job);
            }
        } catch (...) {
            result.failed.push_back(file);
        }
    }
    return result;
}

} // namespace halvex::store
