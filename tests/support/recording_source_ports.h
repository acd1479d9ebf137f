#pragma once

// Recording stand-ins for the datagram loop's neighbours: each remembers what
// the loop asked of it, so that a test can check the order and the values.

#include "live/source_ports.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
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
};

struct RecordingHandlers final : live::GameHandlers {
    explicit RecordingHandlers(CallLog& log)
        : log_(log) {}
    void processForzaTelemetry(const TelemetryFrame& frame, Datagram d) override {
        log_.add("forza " + std::to_string(d.size()));
        frames.push_back(frame);
    }
    void processF1Telemetry(const TelemetryFrame& frame, Datagram) override {
        log_.add("f1");
        frames.push_back(frame);
    }
    void processProjectMotorRacingTelemetry(const TelemetryFrame& frame, Datagram) override {
        log_.add("pmr");
        frames.push_back(frame);
    }
    void processLmuTelemetry(const TelemetryFrame& frame) override {
        log_.add("lmu");
        frames.push_back(frame);
    }
    void updateSectorsFromPmr(const TelemetryOverlaySnapshot&) override { log_.add("pmrSectors"); }

    std::vector<TelemetryFrame> frames;

private:
    CallLog& log_;
};

struct RecordingLiveCore final : live::LiveCoreAccess {
    explicit RecordingLiveCore(CallLog& log)
        : log_(log) {}
    void setLivePower(double power) override { livePower = power; }
    void resetTrackForNewGame() override { log_.add("resetTrack"); }
    void clearLapSeriesForSessionReset() override { log_.add("clearLapSeries"); }
    void clearSectorsAndDeltaForSessionReset() override { log_.add("clearSectors"); }
    live::OverlayLiveValues overlayLiveValues() const override { return values; }

    double livePower = 0.0;
    live::OverlayLiveValues values{};

private:
    CallLog& log_;
};

struct RecordingRecorder final : live::RecorderAccess {
    explicit RecordingRecorder(CallLog& log)
        : log_(log) {}
    bool recordingActive() const override { return recording; }
    std::optional<model::GameId> recordingGameId() const override { return recordingGame; }
    void processRecordingData(const TelemetryFrame&, Datagram packet) override {
        log_.add("recordingData " + std::to_string(packet.size()));
    }
    void stopRecording() override {
        log_.add("stopRecording");
        recording = false;
    }
    void resetSessionIfNewLap(bool reset) override {
        log_.add(reset ? "resetSession" : "resetSessionIfNewLap");
    }
    model::GameId currentSessionGame() const override { return sessionGame; }
    void updateCurrentSessionGame(model::GameId game) override {
        log_.add("sessionGame " + std::string(model::enumName(game)));
        sessionGame = game;
    }
    void createPlaceholderSession() override { log_.add("placeholderSession"); }

    bool recording = false;
    std::optional<model::GameId> recordingGame{};
    model::GameId sessionGame = model::GameId::forzaMotorsport;

private:
    CallLog& log_;
};

struct RecordingForwarder final : live::ForwarderAccess {
    bool hasTargets() const override { return targets; }
    void forward(Datagram d, bool bypassRateLimit) override {
        if (fails) {
            throw std::runtime_error("worker gone");
        }
        forwarded.emplace_back(d.begin(), d.end());
        bypass.push_back(bypassRateLimit);
    }
    void loadTargets() override { ++loads; }
    void ensureForwarder() override { ++ensures; }

    bool targets = true;
    bool fails = false;
    std::vector<std::vector<std::uint8_t>> forwarded;
    std::vector<bool> bypass;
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
