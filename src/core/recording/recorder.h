#pragma once

// The recorder: turns a recording on (startRecording: its refusals, the
// storage probe, the new session and its first lap, the session type), keeps
// the packets of the lap being driven in the game's recording form, notices
// the game's next lap, keeps or skips the finished lap, completes its sectors
// and hands a kept lap to lap saving (the lap sink), then opens the next lap.
// It also holds the session resets and the lap starts the game handlers
// raise, the automatic-start suppression, the blocked-start notices and the
// sender lock of a running recording.
//
// The recorder keeps the steps every game shares; what a game does its own
// way (what a packet stores, when a lap rolls over, what the game reports
// about a finished lap, what the stop keeps, how a session starts and
// follows a lap start) it asks that game's recording rules
// (recording_rules.h, chosen by game id in RecordingRulesSet).
//
// It is the live engine's recorder port (live::RecorderAccess). The engine's
// handlers run first for each datagram, the live core after them; the
// recorder handles the same datagram last, so at a lap change the core has
// already closed the lap (series, final and best sectors, lap number).
//
// Only startRecording raises recordingActive, and only once the session is
// set up: a refused start (Forza Horizon 5, forwarded Le Mans Ultimate data,
// a failed storage probe) leaves everything as it was, apart from the
// suppression time and the notice.
//
// Two-step set-up: the recorder is made before the engine's parts (which
// take it as their recorder port) and attached to them once they exist; the
// games' recording rules are made then. Until then it does nothing. Main
// thread only.

#include "live/datagram_loop.h"
#include "live/datagram_sender.h"
#include "live/game_rules_set.h"
#include "live/live_core.h"
#include "live/source_ports.h"
#include "live/source_time.h"
#include "model/crash_reporter.h"
#include "model/fm_lap.h"
#include "model/fm_session.h"
#include "model/shared_preferences.h"
#include "recording/lap_packet_buffer.h"
#include "recording/persistence_debug_log.h"
#include "recording/recording_ports.h"
#include "recording/recording_rules.h"
#include "recording/recording_rules_set.h"
#include "telemetry/debug_log.h"
#include "telemetry/forza/forza_telemetry_adapter.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halvex::recording {

// A blocked-start notice is shown at most once in this time.
inline constexpr auto kBlockedNoticeInterval = std::chrono::seconds(5);

struct RecorderDependencies {
    model::SharedPreferences* settings = nullptr;   // required: persistenceDebugLogging
    std::shared_ptr<model::CrashReporter> reporter; // required
    // Required: the wall clock of the records' times, and the engine's
    // monotonic clock of the waits.
    std::function<std::chrono::system_clock::time_point()> wallClock{};
    live::SourceNow now{};
    // Required: the signed-in user's id, owner of every new session and lap.
    std::function<std::string()> userId{};
    RecordingStore* store = nullptr;         // required (NullRecordingStore for none)
    RecordingScreens* screens = nullptr;     // required
    LapSink* lapSink = nullptr;              // required
    PersistenceDebugLog* debugLog = nullptr; // required
    F1LapWarnings* f1Warnings = nullptr;     // required (NullF1LapWarnings until built)
    SectorDerivation sectors{};              // empty functions derive nothing
    // The storage probe; empty for probeStorage.
    std::function<void(const std::filesystem::path&)> probe{};
    telemetry::DebugLog log = telemetry::standardErrorLog();
};

// The engine's parts the recorder works on; all outlive it.
struct RecorderLinks {
    live::LiveCore* core = nullptr;         // required
    live::DatagramLoop* loop = nullptr;     // required: the frames, the active game, the race facts
    live::GameRulesSet* rules = nullptr;    // required: the game sessions and their own fields
    live::PmrAdapterControl* pmr = nullptr; // required
    // The engine's Forza Motorsport adapter, whose lap state a session reset
    // clears; null when the engine has none of that kind.
    telemetry::StatefulForzaTelemetryAdapter* forzaAdapter = nullptr;
    // The scoring session number of the latest Le Mans Ultimate packet.
    std::function<std::optional<std::int64_t>()> lmuSessionNumber{};
};

class Recorder final : public live::RecorderAccess {
public:
    explicit Recorder(RecorderDependencies dependencies);
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    void attach(RecorderLinks links);
    bool attached() const { return core_ != nullptr; }

    // ---- The live engine's recorder port ----
    bool recordingActive() const override { return recordingActive_; }
    std::optional<model::GameId> recordingGameId() const override { return recordingGameId_; }
    void processRecordingData(const telemetry::TelemetryFrame& frame, telemetry::Datagram packet) override;
    // Ends the recording (recorder_stop.cpp): recordingActive falls first,
    // automatic starts wait 5 s, the lap in progress is stored when it got
    // far enough, the session's positions follow the laps to the database,
    // and the recorder is back to an idle placeholder session at once. The
    // saved notice (or the failure notice) comes from lap saving once the
    // writer has answered. Never throws.
    void stopRecording() override;
    void resetSessionIfNewLap(bool reset) override;
    model::GameId currentSessionGame() const override { return currentSession_.gameId(); }
    void updateCurrentSessionGame(model::GameId game) override;
    void createPlaceholderSession() override;
    void markCurrentLapAsPitStop() override;
    void startRecording(std::int64_t lapNumber) override;
    bool isAutoRecordSuppressed() override;
    // Asks the lap's game how the session follows it (recording_rules.h
    // LapStartRules). Nothing before attach.
    live::LapStartOutcome lapStarting(const live::LapStart& start) override;
    void resetLapVariables() override;
    void markLapUnderway() override { firstLap_ = false; }
    std::optional<live::DatagramSender> lockedSender() const override;
    void lockSender(const live::DatagramSender& sender) override;
    void followSender(const live::DatagramSender& sender) override;
    bool awaitingRunningPlay() const override { return recordingActive_ && awaitingRunningPlay_; }
    std::optional<model::SessionType> currentSessionType() const override {
        return currentSession_.sessionType();
    }
    void updateCurrentSessionType(model::SessionType type) override;
    double lapCheckpoint() const override { return lapCheckpoint_; }
    void setFinalLapSectors(const std::array<double, 3>& sectors) override;
    // The last-saved-lap snapshot (Project Motor Racing's handler); kept by lap saving.
    bool lapRecorded(std::int64_t lapNumber) const override;
    std::int64_t lastRecordedLapNumber() const override;
    std::size_t lapPacketCount() const override { return packets_.size(); }
    void keepLapForStop(const live::StopLapSnapshot& snapshot) override;
    // F1 25's handler.
    std::optional<std::int64_t> currentLapRecordNumber() const override;
    void rewindAfterF1Flashback(double raceTime, double lapTime, double checkpoint,
                                std::int64_t lapNumber) override;

    // ---- Recording control ----
    // Opens the next lap, numbered `lapNumber`, with an empty buffer.
    void newLap(std::int64_t lapNumber);
    // The current session changes: directly while it is not stored, else
    // through a queued write under the database's generation guard (and the
    // copy here). Nothing while the database closes or a backup is restored.
    void updateCurrentSessionSafely(const std::function<void(model::FMSession&)>& update);
    // The storage probe beside the database; true when it passed or there is
    // no database path. A failure on a full disk reports low storage.
    bool ensureStorageAvailableForRecording();
    // Gives the lap's packets and starts empty buffers.
    LapRecordingBuffers takeLapRecordingBuffers();

    // ---- What lap saving reads and writes ----
    const model::FMSession& currentSession() const { return currentSession_; }
    const model::FMLap& currentLap() const { return currentLap_; }
    const std::vector<model::FMLap>& recordedLaps() const { return recordedLaps_; }
    void addRecordedLap(model::FMLap lap) { recordedLaps_.push_back(std::move(lap)); }
    // The current session is in the database from now on.
    void markCurrentSessionStored() { currentSessionStored_ = true; }
    bool currentSessionStored() const { return currentSessionStored_; }
    const LapPacketBuffer& lapPackets() const { return packets_; }
    double raceTimeCheckpoint() const { return raceTimeCheckpoint_; }
    bool firstLap() const { return firstLap_; }
    bool sectorsRecalculated() const { return sectorsRecalculated_; }
    void setSectorsRecalculated(bool recalculated) { sectorsRecalculated_ = recalculated; }
    std::optional<live::SourceTime> autoRecordSuppressedUntil() const { return autoRecordSuppressedUntil_; }
    void suppressAutoRecord(std::chrono::milliseconds hold);

    // Called after each change of the value.
    std::function<void(bool)> recordingActiveChanged;

private:
    void setRecordingActive(bool active);
    void notifyRecordingBlocked(const RecordingRefusal& refusal);
    void startRecordingNow(std::int64_t lapNumber);
    model::GameId frameOrAdapterGame() const;
    // The game of the latest frame, else of the adapter a datagram chose;
    // none before the first datagram.
    std::optional<model::GameId> knownGame() const;
    // The game is in running play now: its latest frame is of the game the
    // last datagram chose, that datagram is fresh, and the loop's raceOn holds.
    bool inRunningPlay() const;
    // Whether a recording of `game` may go on: a refused one ends with its
    // notice (the game's rules say which).
    bool mayRecordGame(model::GameId game);
    // The session of a recording, from `frame` (none: the facts a start
    // without a frame gives), its first lap numbered `firstLap`.
    void setUpSession(const telemetry::TelemetryFrame* frame, model::GameId game, std::int64_t firstLap,
                      model::Timestamp created);
    // A recording that waited for running play meets it: the packet's game,
    // lap and frame set the recording up as a start at this moment would.
    void beginAtRunningPlay(const telemetry::TelemetryFrame& frame, RecordingRules& rules,
                            const StoredPacket& stored);
    // A new race (or session) of the game while recording: the lap in
    // progress, which never reached its line, is dropped and the new race's
    // lap `lapNumber` opens.
    void startNewRaceLap(const telemetry::TelemetryFrame& frame, RecordingRules& rules,
                         std::int64_t lapNumber);
    // The notice of a recording that stored no lap, with why; `taken` is the
    // sender it took.
    void tellNothingRecorded(const std::optional<live::DatagramSender>& taken);
    const telemetry::TelemetryFrame* currentFrame() const;
    const telemetry::TelemetryFrame* previousFrame() const;
    model::FMLap newLapRecord(std::int64_t lapNumber, model::Timestamp created) const;
    RecordingRules& rulesFor(model::GameId game) { return rulesSet_->rulesFor(game); }
    // The lap being recorded, as the games' rules change it.
    RecordingLap recordingLap() {
        return {.record = currentLap_,
                .packets = packets_,
                .lapCheckpoint = lapCheckpoint_,
                .raceTimeCheckpoint = raceTimeCheckpoint_,
                .rewound = lapRewound_};
    }

    // The session at a lap start.
    void adoptTrackIfUnknown(std::int64_t trackOrdinal, const std::string& trackName);
    void bindSessionTrack(std::int64_t trackOrdinal, const std::string& trackName);
    // The lap being driven is lap `lapNumber` of the current session (a new,
    // unsaved lap unless it is that lap already).
    void prepareLap(std::int64_t lapNumber);

    // Per packet (recorder_packets.cpp).
    void recordPacket(const telemetry::TelemetryFrame& frame, telemetry::Datagram packet, bool debug);
    void rollOver(const telemetry::TelemetryFrame& frame, RecordingRules& rules, const StoredPacket& stored,
                  double signal, std::int64_t newLapNumber, bool debug);
    void saveKeptLap(const telemetry::TelemetryFrame& frame, RecordingRules& rules, double lapTime,
                     double trackLength, double distance, bool debug);
    void append(const telemetry::TelemetryFrame& frame, std::span<const std::uint8_t> packet);

    void stopRecordingNow();
    void resetToIdle();

    void report(std::exception_ptr error, const char* operation) const;
    void line(const std::string& text) const { telemetry::writeLine(log_, text); }

    model::SharedPreferences& settings_;
    std::shared_ptr<model::CrashReporter> reporter_;
    std::function<std::chrono::system_clock::time_point()> wallClock_;
    live::SourceNow now_;
    std::function<std::string()> userId_;
    RecordingStore& store_;
    RecordingScreens& screens_;
    LapSink& lapSink_;
    PersistenceDebugLog& debugLog_;
    F1LapWarnings& f1Warnings_;
    SectorDerivation sectors_;
    std::function<void(const std::filesystem::path&)> probe_;
    telemetry::DebugLog log_;

    live::LiveCore* core_ = nullptr;
    live::DatagramLoop* loop_ = nullptr;
    std::function<std::optional<std::int64_t>()> lmuSessionNumber_;
    std::unique_ptr<RecordingRulesSet> rulesSet_;

    bool recordingActive_ = false;
    std::optional<model::GameId> recordingGameId_;
    std::optional<live::SourceTime> autoRecordSuppressedUntil_;
    // When each blocked-start notice (by its title) was shown last.
    std::map<std::string_view, live::SourceTime> noticeShownAt_;
    model::FMSession currentSession_;
    bool currentSessionStored_ = false;
    model::FMLap currentLap_;
    std::vector<model::FMLap> recordedLaps_;
    LapPacketBuffer packets_;
    double lapCheckpoint_ = 0.0;
    double raceTimeCheckpoint_ = 0.0;
    // The game took the lap back in time (an F1 25 flashback): a lap the
    // stop stores is dirty.
    bool lapRewound_ = false;
    bool firstLap_ = true;
    bool sectorsRecalculated_ = false;
    std::optional<live::DatagramSender> senderLock_;
    // Started before its game was in running play: the first packet of
    // running play sets up its game, session and first lap.
    bool awaitingRunningPlay_ = false;
    // What the running recording met, for the notice of one that stored no
    // lap: laps handed to saving (a session reset does not forget them),
    // packets of running play, packets of another game, and the loop's count
    // of other senders' datagrams when it started.
    std::uint64_t lapsHandedOver_ = 0;
    bool metRunningPlay_ = false;
    std::optional<model::GameId> otherGameHeard_;
    std::uint64_t otherSendersAtStart_ = 0;
};

} // namespace halvex::recording
