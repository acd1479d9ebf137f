#pragma once

// Stored laps handed to the analysis screens, and small facts about a session
// derived from its laps.
//
// An insight payload is a detached copy of a lap and its session: records
// built in memory with the stored ids, never stored, owned by the caller and
// readable whatever later happens to the database handle. Only the requested
// lap carries its packets; the other laps of the copy carry their figures
// alone, so opening one lap never copies a whole session's packets.

#include "library/store_handle.h"
#include "library/store_neighbours.h"
#include "library/store_revisions.h"
#include "model/fm_lap.h"
#include "model/fm_session.h"
#include "model/packet_list.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halvex::library {

struct LapInsightsPayload {
    model::FMSession session;       // the copy; its `laps` are the ids of `laps`
    std::vector<model::FMLap> laps; // in the session's order, each linked to `session`
    std::size_t lapIndex = 0;       // the requested lap in `laps`

    const model::FMLap& lap() const { return laps.at(lapIndex); }
};

// The best time of each sector over the laps, s. A lap counts when it has
// exactly three sectors, each finite and at least 5 s; untyped and green laps
// are preferred, any lap counts when there are none of those. 0, 0, 0 when no
// lap counts. The three minima may come from different laps.
std::array<double, 3> bestSectorsOfSession(const std::vector<model::FMLap>& laps);

// The fuel test of pit-stop detection between the first packets of two
// consecutive laps: both must be 331-byte Forza Motorsport datagrams, and
// the fuel must have risen by more than 5 (F1 games, never in qualifying) or
// more than 1 (every other game). A NaN fuel level gives false.
bool isPitStopFuel(model::PacketList::Packet first, model::PacketList::Packet next, std::string_view gameName,
                   const std::optional<std::string>& sessionTypeName);

class LapPreparation {
public:
    static constexpr int kRereadAttempts = 12;
    static constexpr std::chrono::milliseconds kRereadInterval{60};

    using PayloadDone = std::function<void(LapInsightsPayload)>;
    using LapDone = std::function<void(std::optional<model::FMLap>)>;
    using Failed = std::function<void(std::exception_ptr)>;

    // The references must outlive the preparation. The revisions empty the
    // recorded-bytes cache.
    LapPreparation(StoreHandle& handle, const RecordingView& recording, StoreRevisions& revisions);
    ~LapPreparation();
    LapPreparation(const LapPreparation&) = delete;
    LapPreparation& operator=(const LapPreparation&) = delete;

    // The detached copy of `lap` (stored, or the running recording's lap not
    // yet stored) and of its session (its link, else the live session). A lap
    // without packets is read again until the lap writer's commit shows
    // (rereadLap); failing that, the packets of the lap last handed to the
    // lap writer are used when it has the same lap number; failing that, the
    // copy has no packets. The lap list is the recording's saved laps while
    // there are any, else the session's; a lap missing from it is appended.
    // Waits for the start-up open first. An error of the re-read (other than
    // the released handle) or of the copying goes to `failed`.
    void prepareLapForInsights(const model::FMLap& lap, PayloadDone done, Failed failed);

    // The stored lap with packets, read up to 12 times 60 ms apart while the
    // lap writer's commit is not visible yet; none when it never shows, and at
    // once when the database cannot be used, is closing or restoring, or its
    // handle is replaced meanwhile. The released-handle error gives none;
    // another error goes to `failed`.
    void rereadLap(const model::ObjectId& id, LapDone done, Failed failed);

    // The bytes of all packets of the session (an id in hexadecimal), cached
    // until the next sessions or deletions signal; none for an id that is not
    // one, a missing session, or a database that cannot be used now.
    std::optional<std::uint64_t> sessionRecordedBytes(std::string_view sessionId);
    void clearRecordedBytesCache() { recordedBytes_.clear(); }

    // The services close: re-reads under way end with none.
    void stop();

private:
    struct Reread;

    void continueWithPackets(const model::FMLap& lap, std::optional<model::FMSession> session,
                             model::PacketList packets, const PayloadDone& done);
    std::optional<model::FMSession> sessionOf(const model::FMLap& lap) const;
    void attempt(const std::shared_ptr<Reread>& reread);
    void finish(const std::shared_ptr<Reread>& reread, std::optional<model::FMLap> lap);

    StoreHandle& handle_;
    const RecordingView& recording_;
    std::map<std::string, std::uint64_t, std::less<>> recordedBytes_;
    std::vector<std::shared_ptr<Reread>> rereads_;
};

} // namespace halvex::library
