/*
 * Reads laps for the comparison and the picker without sharing the live store's connection.
 * openFileOf notes the file and crash reporter on the calling thread, and readOnly later opens a
 * fresh connection from that note for each read. The deletion questions go to the live services
 * instead, looked up anew on each call.
 */
#include "app/comparison/store_comparison_laps.h"

#include "library/session_store_services.h"
#include "store/damaged_records.h"
#include "store/database.h"

#include <stdexcept>
#include <utility>

namespace halvex::app {

namespace {

struct OpenFile {
    std::optional<std::filesystem::path> file;
    std::shared_ptr<model::CrashReporter> reporter;
};

OpenFile openFileOf(const StoreComparisonLaps::Services& services) {
    auto* open = services ? services() : nullptr;
    if (open == nullptr || !open->handle().canUseNow()) {
        // Not an error yet: the empty path makes readOnly throw when a read is tried.
        return {};
    }
    return {.file = open->handle().database().file(), .reporter = open->handle().reporter()};
}

store::Database readOnly(const OpenFile& open) {
    if (!open.file) {
        throw std::runtime_error("the session store was not open");
    }
    return store::Database(*open.file, open.reporter, store::OpenOptions{.access = store::Access::readOnly});
}

} // namespace

StoreComparisonLaps::StoreComparisonLaps(Services services)
    : services_(std::move(services)) {
    if (!services_) {
        throw std::invalid_argument("StoreComparisonLaps needs the store's lookup");
    }
    // Taken once, so later reads stay on this file even if the lookup returns another store by
    // then.
    auto open = openFileOf(services_);
    file_ = std::move(open.file);
    reporter_ = std::move(open.reporter);
}

std::optional<model::FMLap> StoreComparisonLaps::readLapWithPackets(const model::ObjectId& id) {
    const auto database = readOnly({.file = file_, .reporter = reporter_});
    return database.lap(id);
}

bool StoreComparisonLaps::isLapDeleted(const model::ObjectId& id) {
    auto* open = services_();
    if (open == nullptr || !open->handle().canUseNow()) {
        return false; // nothing can be told now
    }
    // Asked before the database, because a lap waiting for deletion can still have its record
    // there.
    if (open->deletions().isLapPendingDeletion(id.toHex())) {
        return true;
    }
    try {
        return !open->handle().database().lap(id, store::Packets::skip).has_value();
    } catch (...) {
        // A failed lookup proves nothing about the lap, so it is reported and the lap counts as
        // present.
        open->handle().report(std::current_exception());
        return false;
    }
}

std::shared_ptr<void> StoreComparisonLaps::watchDeletions(std::function<void()> changed) {
    auto* open = services_();
    if (open == nullptr) {
        return nullptr;
    }
    // The caller owns the Watch through the untyped pointer and must hold it for as long as it
    // wants the calls.
    return std::make_shared<library::StoreRevisions::Watch>(
        open->revisions().watchDeletions(std::move(changed)));
}

LapsToComparePresenter::FirstPackets StoreComparisonLaps::firstPackets(const Services& services) {
    // The capture is evaluated now, on the caller's thread; the returned function holds the path
    // and reporter, not the services.
    return [open = openFileOf(services)](const std::vector<model::ObjectId>& ids) {
        const auto database = readOnly(open);
        std::vector<std::optional<std::vector<std::uint8_t>>> packets;
        packets.reserve(ids.size());
        for (const auto& id : ids) {
            try {
                // Each id adds exactly one entry, in order, since the picker matches packets to
                // laps by position. Errors other than a damaged record leave the loop and fail the
                // whole read.
                packets.push_back(database.firstPacketOfLap(id));
            } catch (const store::DamagedRecordError&) {
                // Noted and reported by the connection; the lap has no first
                // packet to test.
                packets.emplace_back();
            }
        }
        return packets;
    };
}

} // namespace halvex::app
