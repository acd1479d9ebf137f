#pragma once

// What a game's recording does its own way: one rules object per game family
// (F1 25; Forza Motorsport and Forza Horizon 5; Project Motor Racing; Le Mans
// Ultimate), made together by RecordingRulesSet and asked by the recorder,
// which keeps the steps every game shares. The recorder asks the rules of
// the game it is working for at each step: the frame's game for a packet and
// a lap start, the session's game for the next lap record, the frame's game
// (else the session's) at the stop.
//
// The rules cover how a recording of the game starts (a refusal, the
// session-type question, the first lap's start), how the session follows a
// lap start (its game, its track, the lap record), what a packet stores and
// when it belongs to a new lap, what the game reports about a finished lap
// (its time and sectors, its lap type), and what the stop keeps (the game's
// session object, the sectors, a dirty lap). The defaults are the common
// behaviour; each family overrides what its game does differently.
//
// Some state is kept for every game at once: a recording's start, a session
// reset and the per-lap reset reach each family's rules.
//
// Main thread only, like the recorder.

#include "live/datagram_loop.h"
#include "live/game_rules_set.h"
#include "live/live_core.h"
#include "live/source_ports.h"
#include "live/source_time.h"
#include "model/fm_lap.h"
#include "model/lap_telemetry.h"
#include "recording/lap_packet_buffer.h"
#include "recording/persistence_debug_log.h"
#include "recording/recording_ports.h"
#include "recording/stop_lap_rules.h"
#include "telemetry/debug_log.h"
#include "telemetry/forza/forza_telemetry_adapter.h"
#include "telemetry/game_session.h"
#include "telemetry/telemetry_frame.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace halvex::recording {

// Automatic starts wait this long after a stop or a refused Forza Horizon 5 start.
inline constexpr auto kAutoRecordHoldAfterStop = std::chrono::seconds(5);

// The engine's parts the rules work on; all outlive the rules. Every pointer
// but forzaAdapter is required.
struct RecordingRulesEnvironment {
    live::LiveCore* core = nullptr;
    const live::DatagramLoop* loop = nullptr;
    live::GameRulesSet* liveRules = nullptr; // the live rules' sessions and their own fields
    live::PmrAdapterControl* pmr = nullptr;
    // The engine's Forza Motorsport adapter, whose lap state a session reset
    // clears; null when the engine has none of that kind.
    telemetry::StatefulForzaTelemetryAdapter* forzaAdapter = nullptr;
    F1LapWarnings* f1Warnings = nullptr;
    PersistenceDebugLog* debugLog = nullptr;
    SectorDerivation sectors{}; // empty functions derive nothing
    live::SourceNow now{};      // required
    telemetry::DebugLog log{};
};

// A refused start: automatic starts wait `hold`, and the notice (keys of the
// translation table) is shown at most once in kBlockedNoticeInterval.
struct RecordingRefusal {
    std::chrono::milliseconds hold{0};
    std::string_view noticeTitle;
    std::string_view noticeMessage;
};

// How the recorder's session follows a lap start.
struct LapStartRules {
    // The session takes the lap's game.
    bool sessionTakesGame = false;
    // A session without a track takes the lap's.
    bool adoptsFirstTrack = true;
    // What a lap on another track (a known one, 0 or more) does to a session
    // that has a track, or (without adoptsFirstTrack) to any session.
    enum class OtherTrack : std::uint8_t {
        kept,       // the session keeps its track
        followed,   // the session moves to the lap's track
        newSession, // the live session is reset and moves to the lap's track
    };
    OtherTrack otherTrack = OtherTrack::kept;
    // The lap's record is opened even while recording (else only while idle).
    bool opensLapWhileRecording = false;
};

// What the game's own record of the lap (Le Mans Ultimate's scoring data)
// said in the packet.
struct GameLapRecord {
    std::int64_t lapsCompleted = 0;
    double lastLapTime = 0.0; // s
    double lastSector1 = 0.0; // s, cumulative
    double lastSector2 = 0.0; // s, cumulative
};

// A packet as the lap stores it.
struct StoredPacket {
    std::vector<std::uint8_t> owned; // when the stored form was built
    std::span<const std::uint8_t> bytes;
    std::optional<GameLapRecord> gameLap{};
};

// The lap being recorded, as the rules may change it.
struct RecordingLap {
    model::FMLap& record; // number and lap type
    LapPacketBuffer& packets;
    double& lapCheckpoint;      // race time (s) at which the lap began
    double& raceTimeCheckpoint; // race time (s) of the latest stored packet
    bool& rewound;              // the game took the lap back in time (a flashback)
};

// What a packet does before the lap it belongs to is known.
enum class PacketStep : std::uint8_t {
    proceed,  // on to the lap number and the roll-over
    storeNow, // stored with the lap as it is, nothing more
    drop,     // not stored
};

// A finished lap that the roll-over keeps.
struct KeptLap {
    const telemetry::TelemetryFrame& frame; // the frame that shows the next lap
    double lapTime = 0.0;                   // s
    double trackLengthKm = 0.0;
    double distanceKm = 0.0; // how far the lap went, as stored
    bool debug = false;      // persistenceDebugLogging
};

// What the stop hands the game's session object.
struct StopLapFacts {
    const model::LapTelemetry& series;
    std::array<double, 3> sectors{0.0, 0.0, 0.0}; // the live (or the snapshot's) sectors
    bool gameLapTimeReported = false;
    double gameLapTime = 0.0; // the frame's last lap time, s
    double trackLengthKm = 0.0;
    std::optional<double> snapshotLapTime{};
    bool usesSnapshot = false;
};

class RecordingRules {
public:
    explicit RecordingRules(const RecordingRulesEnvironment& environment);
    virtual ~RecordingRules() = default;
    RecordingRules(const RecordingRules&) = delete;
    RecordingRules& operator=(const RecordingRules&) = delete;

    // ---- The start of a recording ----

    // A recording of the game is refused now; none: it may go on.
    virtual std::optional<RecordingRefusal> refusal() const { return std::nullopt; }
    // The user is asked the session's type once the recording has the game.
    virtual bool asksSessionType() const { return false; }
    // The race time (s) at which the frame's lap began, the first lap's checkpoint.
    virtual double lapStartRaceTime(const telemetry::TelemetryFrame& frame) const;
    // Every game's rules: a recording starts; the game's own recording state starts afresh.
    virtual void recordingStarts() {}

    // ---- The session ----

    virtual LapStartRules lapStartRules() const { return {}; }
    // Whether the session-restart test of the lap numbers runs without a
    // reset being asked for.
    virtual bool detectsRestartByLapNumber() const { return true; }
    // Every game's rules: the session reset (a new session or game).
    virtual void sessionReset() {}
    // Every game's rules: the per-lap reset at a lap start.
    virtual void lapValuesReset() {}
    // The next lap's record was opened (the session's game): its lap type.
    virtual void lapOpened(model::FMLap& lap) { (void)lap; }

    // ---- Per packet ----

    // The packet's stored form; none: nothing of the lap (not stored).
    virtual std::optional<StoredPacket> storedForm(const telemetry::TelemetryFrame& frame,
                                                   telemetry::Datagram packet);
    // Whether the lap takes packets now; false drops this one. May restart the lap.
    virtual bool takesPackets(RecordingLap& lap, const telemetry::TelemetryFrame& frame) {
        (void)lap;
        (void)frame;
        return true;
    }
    // The distance whose sign and finiteness decide where the packet goes:
    // the race distance by default.
    virtual double distanceSignal(const telemetry::TelemetryFrame& frame) const;
    // A negative distance signal (behind the line) empties a lap that holds packets.
    virtual bool negativeSignalEmptiesLap() const { return true; }
    virtual PacketStep beforeLapNumber(const telemetry::TelemetryFrame& frame) const {
        (void)frame;
        return PacketStep::proceed;
    }
    // The number of the lap the packet belongs to: the game's count + 1.
    virtual std::int64_t lapNumberOf(const telemetry::TelemetryFrame& frame,
                                     const StoredPacket& stored) const;
    // After the lap number, with the persistenceDebugLogging setting.
    virtual void packetNumbered(const RecordingLap& lap, const telemetry::TelemetryFrame& frame,
                                std::int64_t newLapNumber, bool debug) {
        (void)lap;
        (void)frame;
        (void)newLapNumber;
        (void)debug;
    }
    // Whether the packet shows a new race (or session) of the game: the lap
    // being recorded never reaches its line, and the new race's lap
    // `newLapNumber` opens. By default a lap number below the recorded one;
    // a game that can take its car back across the line says otherwise.
    virtual bool startsNewRace(const RecordingLap& lap, const telemetry::TelemetryFrame& frame,
                               const StoredPacket& stored, std::int64_t newLapNumber);
    // After a roll-over: whether the packet joins the new lap.
    virtual bool storesAfterRollOver(const telemetry::TelemetryFrame& frame) const {
        (void)frame;
        return true;
    }

    // ---- The lap roll-over ----

    // The finished lap's time as the game reported it; 0 or less when it did not.
    virtual double reportedLapTime(const telemetry::TelemetryFrame& frame, const StoredPacket& stored) const;
    // The game reported the finished lap's time: its own sectors, when it has some.
    virtual void lapTimeReported(const StoredPacket& stored, double lapTime) {
        (void)stored;
        (void)lapTime;
    }
    // The finished lap has a negative distance signal and is not skipped for it.
    virtual void negativeSignalKept(std::int64_t lapNumber, double signal,
                                    const telemetry::TelemetryFrame& frame, bool debug) {
        (void)lapNumber;
        (void)signal;
        (void)frame;
        (void)debug;
    }
    // The kept lap's sectors (the core's final sectors on entry), and its
    // lap type where the game decides it.
    virtual void completeKeptLap(RecordingLap& lap, const KeptLap& kept, std::vector<double>& sectors) {
        (void)lap;
        (void)kept;
        (void)sectors;
    }
    // Just before the kept lap is handed to lap saving.
    virtual void lapKept(RecordingLap& lap) { (void)lap; }

    // ---- The stop ----

    // The game's part of the stop's inputs, with the latest frame (or null).
    virtual void addStopInputs(StopLapInputs& inputs, const telemetry::TelemetryFrame* frame) const {
        (void)inputs;
        (void)frame;
    }
    // The stop stores the lap the game reported completed: its time and
    // sectors replace the series' and the live ones.
    virtual void takeCompletedLapAtStop(model::LapTelemetry& series, std::array<double, 3>& sectors) const {
        (void)series;
        (void)sectors;
    }
    // The lap time, sectors and series from the game's session object (by
    // default Forza Motorsport's, which takes the live sectors).
    virtual telemetry::StopRecordingResult stopResult(const StopLapFacts& facts);
    // Sectors of the stored lap that are still missing, from its series.
    virtual void repairStopSectors(const model::LapTelemetry& series, double trackLengthKm,
                                   std::vector<double>& sectors) const {
        (void)series;
        (void)trackLengthKm;
        (void)sectors;
    }
    // Whether the game's series marks the stopped lap dirty.
    virtual bool dirtiesStopLap(const model::LapTelemetry& series) const {
        (void)series;
        return false;
    }
    // Just before the stopped lap is handed to lap saving.
    virtual void stopLapKept(RecordingLap& lap) { (void)lap; }

protected:
    void line(const std::string& text) const { telemetry::writeLine(env_.log, text); }

    RecordingRulesEnvironment env_;
};

} // namespace halvex::recording
