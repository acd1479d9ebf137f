#pragma once

// Lap saving: turns a lap the recorder kept into a lap job for the lap
// writer. It fills the lap's summary figures from its series, completes the
// session's car fields, keeps a snapshot of the lap (a stop may fall back on
// it), adds the lap to the recording's laps and sends the job with the lap's
// packets moved, never copied per packet. It never waits for the database.
//
// No lap is lost silently: a lap the writer could not store is kept for the
// next open of the database (or, when even that fails, lost), and the user
// is told which with the cause; a fault of the program or of the file is
// reported too, a busy, read-only or full database is not. The recording's
// end then says so instead of "saved". Without a database the jobs still go
// to the writer, which keeps them. The end of a recording (finishRecording)
// sends the session's positions behind its lap jobs; when they are written
// the user hears that the session is saved, or that it could not be
// confirmed.
//
// Main thread only.

#include "model/crash_reporter.h"
#include "model/lap_job.h"
#include "model/lap_telemetry.h"
#include "model/shared_preferences.h"
#include "recording/lap_packet_buffer.h"
#include "recording/persistence_debug_log.h"
#include "recording/recording_ports.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace halvex::live {
class LiveCore;
class DatagramLoop;
} // namespace halvex::live

namespace halvex::recording {

class Recorder;

// Whether lap saving completes the session's car fields from the frame:
// F1 25 when the team is unknown (-1; team 0 is a real team) or the class
// or performance index is empty; other games when the car ordinal is 0 or less.
bool sessionCarUnknown(const model::FMSession& session, model::GameId game);

// Whether a first lap began in the pits, from its first 80 packets: F1 25
// lap-data samples (pit status 1 or 2; at most 6 counted), Le Mans Ultimate
// HXLMU1 packets (the in-pits flag; at most 10 counted). True when 60 % or
// more of those counted are in the pits. Other games, or no packet: false.
bool didFirstLapStartInPits(model::GameId game, const LapPacketBuffer& packets);

// A lap's fuel used, in the game's unit. F1 25: kilograms from the lap's
// car-status packets (first minus last fuel in the tank) when that is above
// 0; otherwise the fuel series (a fraction of the tank for F1 25), clamped to
// 0..1, times the tank's capacity from the packets, else 110 kg. Other games:
// first minus last value of the fuel series.
double lapFuelConsumption(model::GameId game, std::span<const double> fuelSamples,
                          const LapPacketBuffer& packets);

struct LapSaverDependencies {
    model::LapJobSender* writer = nullptr;                              // required
    RecordingStore* store = nullptr;                                    // required: the database path
    RecordingScreens* screens = nullptr;                                // required
    PersistenceDebugLog* debugLog = nullptr;                            // required
    model::SharedPreferences* settings = nullptr;                       // required: persistenceDebugLogging
    std::shared_ptr<model::CrashReporter> reporter;                     // required
    std::function<std::chrono::system_clock::time_point()> wallClock{}; // required
};

class LapSaver final : public LapSink {
public:
    explicit LapSaver(LapSaverDependencies dependencies);

    // The recorder whose laps this saves, and the live core and loop it reads
    // (best sectors, positions, peak power, the frame's car).
    void attach(Recorder& recorder, const live::LiveCore& core, const live::DatagramLoop& loop);

    void saveLap(FinishedLap lap, const model::LapTelemetry& telemetry) override;
    std::size_t lastSavedLapPacketCount() const override { return lastSaved_.packets.size(); }
    void clearLastSavedLap() override { lastSaved_ = {}; }
    void finishRecording(const model::FMSession& session) override;
    // A Project Motor Racing lap that its handler saw completing (paused, or
    // at the session's end) becomes the snapshot, with a copy of its packets
    // so far: the stop stores it from there.
    void keepLapForStop(const live::StopLapSnapshot& snapshot, const LapPacketBuffer& packets) override;

    // The answer to the session-type question: the recording's copy takes it
    // (its later jobs carry it) and a job behind the session's lap jobs sets
    // it on the stored session, if the database has it by then. Never waits.
    void storeSessionType(const model::ObjectId& sessionId, model::SessionType type);

    const LastSavedLap* lastSavedLap() const override { return &lastSaved_; }
    // Lap jobs of the session not yet answered.
    std::size_t pendingJobsOf(const model::ObjectId& sessionId) const;

private:
    struct SessionProgress {
        std::size_t pending = 0;
        std::size_t failed = 0;
    };

    void send(model::LapJob job, std::int64_t lapNumber, bool debug);
    void report(const std::string& error, const char* operation, const model::ObjectId& sessionId) const;
    static bool faultWorthAReport(const model::LapJobResult& result);

    model::LapJobSender& writer_;
    RecordingStore& store_;
    RecordingScreens& screens_;
    PersistenceDebugLog& debugLog_;
    model::SharedPreferences& settings_;
    std::shared_ptr<model::CrashReporter> reporter_;
    std::function<std::chrono::system_clock::time_point()> wallClock_;

    Recorder* recorder_ = nullptr;
    const live::LiveCore* core_ = nullptr;
    const live::DatagramLoop* loop_ = nullptr;
    LastSavedLap lastSaved_;
    std::map<model::ObjectId, SessionProgress> sessions_;
};

} // namespace halvex::recording
