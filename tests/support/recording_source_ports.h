/*
 * Implementations of the live engine's interfaces that keep what they receive in public members.
 * The rules, the live core and the recorder write into one shared CallLog, so the order of calls
 * across the three can be read from a single list; the forwarder, overlay, auto-detect and
 * auto-stop ones keep lists and counters of their own. Queries answer from members the test sets,
 * and some calls change those members, so that a later query sees the effect. The log is held by
 * reference and must outlive the objects that write to it.
 */
#pragma once

// Recording stand-ins for the datagram loop's and the game rules' neighbours:
// each remembers what it was asked, so that a test can check the order and
// the values. Link halvex::live.

#include "live/game_rules.h"
#include "live/source_ports.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace halvex::testing {

using telemetry::Datagram;
using telemetry::TelemetryFrame;
using telemetry::TelemetryOverlaySnapshot;

// The loop's calls into the handlers, the live core and the recorder, in
// order, as short texts ("forza", "recordingData 331", ...).
struct CallLog {
    std::vector<std::string> calls;
    void add(std::string call) { calls.push_back(std::move(call)); }
    // Compares whole texts: "recordingData" does not match the entry "recordingData 331".
    bool contains(std::string_view call) const {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
};

// Each game's rules with the handler replaced by a log entry ("forza 331",
// "f1", "pmr", "lmu"), the rest as the wrapped rules have it, so that a test
// of the loop sees what the loop handed to the handler.
class RecordingRules final : public live::GameRules {
public:
    // Keeps references to both the log and the wrapped rules, so both must outlive this object.
    RecordingRules(CallLog& log, std::string name, live::GameRules& wrapped)
        : log_(log)
        , name_(std::move(name))
        , wrapped_(wrapped) {}

    bool raceOn(const TelemetryOverlaySnapshot& s, const TelemetryFrame& f) const override {
        return wrapped_.raceOn(s, f);
    }
    bool handlesEveryDatagram() const override { return wrapped_.handlesEveryDatagram(); }
    bool forwardsInBursts() const override { return wrapped_.forwardsInBursts(); }
    void adoptRaceFacts(live::RaceFacts& facts) override { wrapped_.adoptRaceFacts(facts); }
    void afterRaceOn(const TelemetryFrame& frame) override { wrapped_.afterRaceOn(frame); }
    void processTelemetry(const TelemetryFrame& frame, Datagram d) override {
        // Only the name "forza" gets the datagram's size appended; other names are logged bare.
        log_.add(name_ == "forza" ? name_ + " " + std::to_string(d.size()) : name_);
        frames.push_back(frame);
    }
    void afterProcessing(const TelemetryOverlaySnapshot& snapshot) override {
        wrapped_.afterProcessing(snapshot);
    }
    // Adds no entry itself. What the wrapped rules ask of the recorder appears in the log when
    // `recorder` is a RecordingRecorder on the same log.
    void record(live::RecorderAccess& recorder, const TelemetryFrame& frame, Datagram d) override {
        wrapped_.record(recorder, frame, d);
    }

    // Copies of the frames given to processTelemetry(), in call order.
    std::vector<TelemetryFrame> frames;

private:
    CallLog& log_;
    std::string name_;
    live::GameRules& wrapped_;
};

// The live core as the loop and the rules reach it, with every call logged
// ("core <lap> <km>", "resetTrack", ...) and a state the test sets.
struct RecordingLiveCore final : live::LiveCoreAccess {
    explicit RecordingLiveCore(CallLog& log)
        : log_(log) {}
    // Returns a reference to the public member, so changes by the test or by the setters below
    // show at once.
    const live::LiveState& state() const override { return liveState; }
    void processFrame(const TelemetryFrame& frame, std::int64_t lapNumber, double distanceKm) override {
        std::ostringstream line;
        // The stream's default format keeps six significant digits and drops trailing zeros: lap 7
        // at 12.34567 km gives "core 7 12.3457", at 1.0 km "core 7 1". Expected texts must be
        // written that way.
        line << "core " << lapNumber << ' ' << distanceKm;
        log_.add(line.str());
        frames.push_back(frame);
    }
    void setLivePower(double power) override { livePower = power; }
    // This and the next three resets leave only a log entry; `liveState` keeps its values, so a
    // test that needs them cleared does so itself.
    void resetTrackForNewGame() override { log_.add("resetTrack"); }
    void clearLapSeriesForSessionReset() override { log_.add("clearLapSeries"); }
    void clearSectorsAndDeltaForSessionReset() override { log_.add("clearSectors"); }
    void resetLapCompletionState() override { log_.add("resetLapCompletion"); }
    // The setters from here on store their value without a log entry, so a test checks them
    // through `liveState`, where the last call wins.
    void setLapStarted(bool started) override { liveState.lap.lapStarted = started; }
    void setSectorSplits(double sector1, double sector2) override {
        liveState.delta.sector1Split = sector1;
        liveState.delta.sector2Split = sector2;
    }
    // `values` is separate from `liveState`: setting a live sector time does not change what this
    // returns.
    live::OverlayLiveValues overlayLiveValues() const override { return values; }
    void setCurrentSectorNumber(std::int64_t sector) override {
        liveState.sectors.currentSectorNumber = sector;
    }
    void setLiveSectorTime(std::size_t index, double seconds) override {
        // at() throws std::out_of_range on a bad index, so a wrong sector number fails the test
        // instead of writing past the end.
        liveState.delta.liveSectorTimes.at(index) = seconds;
    }
    void setDisplayedSectorTime(std::size_t index, double seconds) override {
        liveState.sectors.displayedSectorTimes.at(index) = seconds;
    }
    void setLastLapSectors(const std::array<double, 3>& sectors) override {
        liveState.sectors.lastLapSectors = sectors;
    }
    // Clears as well as logs, unlike the resets above. The last lap's sectors and the current
    // sector number stay.
    void clearLiveAndDisplayedSectors() override {
        log_.add("clearSectorDisplay");
        liveState.delta.liveSectorTimes = {0.0, 0.0, 0.0};
        liveState.sectors.displayedSectorTimes = {0.0, 0.0, 0.0};
    }

    double livePower = 0.0;
    live::OverlayLiveValues values{};
    live::LiveState liveState{};
    std::vector<TelemetryFrame> frames;

private:
    CallLog& log_;
};

struct RecordingRecorder final : live::RecorderAccess {
    explicit RecordingRecorder(CallLog& log)
        : log_(log) {}
    bool recordingActive() const override { return recording; }
    std::optional<model::GameId> recordingGameId() const override { return recordingGame; }
    // Logs the packet's size whether or not `recording` is set; the frame is ignored.
    void processRecordingData(const TelemetryFrame&, Datagram packet) override {
        log_.add("recordingData " + std::to_string(packet.size()));
    }
    void stopRecording() override {
        log_.add("stopRecording");
        recording = false;
    }
    void resetSessionIfNewLap(bool reset) override {
        // The flag picks the text, so a test can tell a forced reset from a conditional one. No
        // session state changes here.
        log_.add(reset ? "resetSession" : "resetSessionIfNewLap");
    }
    model::GameId currentSessionGame() const override { return sessionGame; }
    void updateCurrentSessionGame(model::GameId game) override {
        log_.add("sessionGame " + std::string(model::enumName(game)));
        sessionGame = game;
    }
    void createPlaceholderSession() override { log_.add("placeholderSession"); }
    void markCurrentLapAsPitStop() override { ++pitMarks; }
    // Starts at once unless the test makes starts fail.
    void startRecording(std::int64_t lapNumber) override {
        // Logged before the check, so a failed start still shows in the log while `recording`
        // stays as it was.
        log_.add("startRecording " + std::to_string(lapNumber));
        if (!startsFail) {
            recording = true;
        }
    }
    bool isAutoRecordSuppressed() override { return suppressed; }
    // `awaiting` counts only during a recording: set on its own, it still gives false.
    bool awaitingRunningPlay() const override { return recording && awaiting; }
    std::optional<model::SessionType> currentSessionType() const override { return sessionType; }
    void updateCurrentSessionType(model::SessionType type) override {
        log_.add("sessionType " + std::string(model::enumName(type)));
        sessionType = type;
    }
    double lapCheckpoint() const override { return checkpoint; }
    void setFinalLapSectors(const std::array<double, 3>& sectors) override { finalLapSectors = sectors; }

    bool recording = false;
    bool awaiting = false; // started before running play of its game
    bool startsFail = false;
    bool suppressed = false;
    // Set by the test alone; startRecording() and stopRecording() leave it as it is.
    std::optional<model::GameId> recordingGame{};
    model::GameId sessionGame = model::GameId::forzaMotorsport;
    std::optional<model::SessionType> sessionType{};
    double checkpoint = 0.0;
    std::array<double, 3> finalLapSectors{0.0, 0.0, 0.0};
    int pitMarks = 0;
    int outLapMarks = 0;

private:
    CallLog& log_;
};

// `forwarded`, `bypass` and `origins` grow together, so the same index in each describes one call.
struct RecordingForwarder final : live::ForwarderAccess {
    bool hasTargets() const override { return targets; }
    void forward(Datagram d, bool bypassRateLimit,
                 const std::optional<live::DatagramSender>& sender) override {
        // Thrown before anything is stored, so a failed call leaves no trace in the three lists.
        if (fails) {
            throw std::runtime_error("worker gone");
        }
        // Copies the bytes, so the record holds even after the caller reuses its buffer.
        forwarded.emplace_back(d.begin(), d.end());
        bypass.push_back(bypassRateLimit);
        origins.push_back(sender);
    }
    void loadTargets() override { ++loads; }
    void ensureForwarder() override { ++ensures; }

    // Only the answer of hasTargets(); forward() records the datagram even when this is false.
    bool targets = true;
    bool fails = false;
    std::vector<std::vector<std::uint8_t>> forwarded;
    std::vector<bool> bypass;
    std::vector<std::optional<live::DatagramSender>> origins;
    int loads = 0;
    int ensures = 0;
};

struct RecordingAutoDetect final : live::AutoDetectSwitch {
    void handleAutoDetectGame(model::GameId game) override { games.push_back(game); }
    std::vector<model::GameId> games;
};

struct RecordingOverlay final : live::OverlaySink {
    void sendOverlayInstant(const TelemetryOverlaySnapshot& snapshot) override {
        snapshots.push_back(snapshot);
    }
    void startDistanceResetCountdown() override { ++countdowns; }
    std::vector<TelemetryOverlaySnapshot> snapshots;
    int countdowns = 0;
};

// No time runs here and nothing fires: it stays armed until cancel(). Arming again replaces the
// delay, so arm(30s) then arm(60s) leaves 60 s and `arms` at 2, and cancel() does not lower the
// count.
struct RecordingAutoStop final : live::AutoStopTimer {
    bool isArmed() const override { return armedFor.has_value(); }
    void arm(std::chrono::seconds delay) override {
        armedFor = delay;
        ++arms;
    }
    void cancel() override { armedFor.reset(); }
    std::optional<std::chrono::seconds> armedFor{};
    int arms = 0;
};

} // namespace halvex::testing
