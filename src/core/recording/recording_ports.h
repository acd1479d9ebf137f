#pragma once

// What the recorder asks of its neighbours in the application: the database
// (where it lives, the session updates under the generation guard, the
// low-storage notice, the best sectors of the recorded laps), the screens
// (the blocked-start notices, the session-type question), lap saving (the lap
// sink, where a finished lap goes) and the parts of the live engine that
// later work brings (the sector derivation, the F1 25 track-limit warnings).
// Each has a null implementation that does nothing and answers "none".
//
// Main thread only.

#include "live/source_ports.h"
#include "model/fm_lap.h"
#include "model/fm_session.h"
#include "model/lap_job.h"
#include "model/lap_telemetry.h"
#include "model/object_id.h"
#include "recording/lap_packet_buffer.h"
#include "telemetry/telemetry_adapter.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace halvex::recording {

// The main database as the recorder sees it. Nothing here waits on the
// database: a session update is queued and runs later under the generation
// guard.
class RecordingStore {
public:
    virtual ~RecordingStore() = default;
    // The database file: the configured path, else the open handle's; none
    // when neither is known.
    virtual std::optional<std::filesystem::path> databasePath() const = 0;
    // The database is closing or a backup is being restored.
    virtual bool closingOrRestoring() const = 0;
    // Open, and neither closing nor restoring.
    virtual bool canUseNow() const = 0;
    // Queues `update` of the stored session `id`; it runs later only when the
    // database is still usable and no other handle has been opened meanwhile,
    // and only when the session is found. False when nothing was queued.
    virtual bool queueSessionUpdate(const model::ObjectId& id,
                                    std::function<void(model::FMSession&)> update) = 0;
    // Storage is low: raise the flag and show the notice.
    virtual void reportLowStorage() = 0;
    virtual void clearLowStorage() = 0;
    // The best time of each sector among `laps`; zeros when none qualifies.
    virtual std::array<double, 3> bestSectorsOfSession(const std::vector<model::FMLap>& laps) const = 0;
};

class NullRecordingStore final : public RecordingStore {
public:
    std::optional<std::filesystem::path> databasePath() const override { return std::nullopt; }
    bool closingOrRestoring() const override { return false; }
    bool canUseNow() const override { return false; }
    bool queueSessionUpdate(const model::ObjectId&, std::function<void(model::FMSession&)>) override {
        return false;
    }
    void reportLowStorage() override {}
    void clearLowStorage() override {}
    std::array<double, 3> bestSectorsOfSession(const std::vector<model::FMLap>&) const override {
        return {0.0, 0.0, 0.0};
    }
};

// Why a recording stored no lap, as far as the recorder can tell.
enum class NothingRecordedReason : std::uint8_t {
    noData,        // no telemetry of running play reached the recording
    otherSender,   // telemetry came from another sender than the one the recording took
    otherGame,     // only another game's telemetry came
    noCompleteLap, // telemetry came, but no lap was completed
};

struct NothingRecorded {
    NothingRecordedReason reason = NothingRecordedReason::noData;
    // otherSender: the sender whose datagrams were dropped, and the one the
    // recording took ("192.168.1.20:5300").
    std::string heardFrom{};
    std::string takenFrom{};
    // otherGame: the game that was heard.
    std::optional<model::GameId> game{};

    bool operator==(const NothingRecorded&) const = default;
};

// What the recorder shows.
class RecordingScreens {
public:
    virtual ~RecordingScreens() = default;
    // Both are keys of the translation table; the screen looks them up.
    virtual void showNotice(const std::string& title, const std::string& message) = 0;
    // Ask the user for the session type of the session just started, without
    // waiting; the question closes itself when it has no answer in time.
    virtual void askSessionType(const model::ObjectId& sessionId) = 0;
    // The recording is stored, every lap of it: the notice that leads to
    // the session's laps.
    virtual void showSessionSaved(const model::ObjectId& sessionId) = 0;
    // A lap could not be stored now, for `failure`: `kept`, it waits whole
    // in a recovery file for the next open of the database; else it is lost.
    virtual void showLapNotSaved(std::int64_t lapNumber, model::SaveFailure failure, bool kept) = 0;
    // The end of the recording could not be confirmed in the database.
    virtual void showSessionNotConfirmed(const model::ObjectId& sessionId, model::SaveFailure failure) = 0;
    // A recording ended without a single lap to store.
    virtual void showNothingRecorded(const NothingRecorded& what) { (void)what; }
};

class NullRecordingScreens final : public RecordingScreens {
public:
    void showNotice(const std::string&, const std::string&) override {}
    void askSessionType(const model::ObjectId&) override {}
    void showSessionSaved(const model::ObjectId&) override {}
    void showLapNotSaved(std::int64_t, model::SaveFailure, bool) override {}
    void showSessionNotConfirmed(const model::ObjectId&, model::SaveFailure) override {}
};

// A lap the recorder kept at its roll-over, on its way to lap saving.
struct FinishedLap {
    model::FMLap lap;            // as recorded: id, number, session link, lap type
    model::FMSession session;    // the session being recorded
    std::vector<double> sectors; // s, three entries
    double lapTime = 0.0;        // s
    LapRecordingBuffers buffers; // its packets, in arrival order
};

// The last lap saved, for a stop that falls back on it.
struct LastSavedLap {
    model::PacketList packets;
    std::optional<model::LapTelemetry> telemetry; // its lap number is the lap's
    std::vector<double> sectors;
    std::optional<double> lapTime;
    std::optional<double> distance; // km
};

// Lap saving: where the recorder hands each kept lap.
class LapSink {
public:
    virtual ~LapSink() = default;
    // `draftTelemetry` is the series of the lap, valid during the call.
    virtual void saveLap(FinishedLap lap, const model::LapTelemetry& draftTelemetry) = 0;
    // The copy of the last saved lap's packets that a stop may fall back on.
    virtual std::size_t lastSavedLapPacketCount() const = 0;
    virtual void clearLastSavedLap() = 0;
    // The snapshot itself; none when the sink keeps none.
    virtual const LastSavedLap* lastSavedLap() const { return nullptr; }
    // The recording of `session` ended after its last lap was handed over:
    // its start and finish positions follow the laps to the database, and
    // the user hears how it went once they are there.
    virtual void finishRecording(const model::FMSession& session) = 0;
    // The game ended or paused the session before the lap was closed: the
    // stop saves this lap, with a copy of `packets` (the lap's so far).
    virtual void keepLapForStop(const live::StopLapSnapshot& snapshot, const LapPacketBuffer& packets) {
        (void)snapshot;
        (void)packets;
    }
};

class NullLapSink final : public LapSink {
public:
    void saveLap(FinishedLap, const model::LapTelemetry&) override {}
    std::size_t lastSavedLapPacketCount() const override { return 0; }
    void clearLastSavedLap() override {}
    void finishRecording(const model::FMSession&) override {}
};

// Sectors derived from a lap's distance and time series (lap sector
// derivation): each gives three sectors or fewer when it cannot. Empty
// functions derive nothing.
struct SectorDerivation {
    // From the series and the lap length (km).
    std::function<std::vector<double>(const model::LapTelemetry&, double lengthKm)> fromTelemetry{};
    // The same at thirds of the lap length.
    std::function<std::vector<double>(const model::LapTelemetry&, double lengthKm)> fromTelemetryThirds{};
    // Repairs derived sectors against the lap time.
    std::function<std::vector<double>(std::vector<double> sectors, const model::LapTelemetry&, double lapTime,
                                      double lengthKm)>
        repair{};
};

// The F1 25 track-limit warnings of the lap being recorded
// (F1TrackLimitWarnings is the real one).
class F1LapWarnings {
public:
    virtual ~F1LapWarnings() = default;
    // Every raw F1 25 datagram that the recorder is handed.
    virtual void ingestRawPacket(telemetry::Datagram datagram) = 0;
    // A new lap opens: the warning counters seen so far become its baselines.
    virtual void takeBaselinesForNewLap() = 0;
    // A new session: no warning seen.
    virtual void reset() = 0;
    // At the end of a lap, before it is saved: whether the player received a
    // track-limits warning during it.
    virtual bool lapReceivedTrackLimitsWarning() = 0;
};

class NullF1LapWarnings final : public F1LapWarnings {
public:
    void ingestRawPacket(telemetry::Datagram) override {}
    void takeBaselinesForNewLap() override {}
    void reset() override {}
    bool lapReceivedTrackLimitsWarning() override { return false; }
};

} // namespace halvex::recording
