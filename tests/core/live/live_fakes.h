#pragma once

// Stand-ins for the live core's neighbours: game sessions with a fixed delta
// and best lap, a damage monitor and hooks that record their calls, a clock
// that moves only when told, and a frame builder.

#include "live/live_core.h"
#include "support/recording_crash_reporter.h"
#include "telemetry/telemetry_frame.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace halvex::live::testing {

struct DeltaCall {
    bool useLastLap = false;
    double distance = 0.0;
    double lapTime = 0.0;
};

class FakeGameSession : public ForzaLiveSession {
public:
    std::optional<double> delta;
    double best = 0.0;
    mutable std::vector<DeltaCall> deltaCalls;
    std::vector<double> wraps;
    std::vector<std::pair<std::int64_t, std::int64_t>> rewinds;

    std::optional<double> calculateDelta(bool useLastLap, double distance, double lapTime) const override {
        deltaCalls.push_back({useLastLap, distance, lapTime});
        return delta;
    }
    double bestLapTime() const override { return best; }
    void handleDistanceWrap(double trackLength) override { wraps.push_back(trackLength); }
    void handleLapNumberRewind(std::int64_t current, std::int64_t previous) override {
        rewinds.emplace_back(current, previous);
    }
};

struct EngineSampleCall {
    double power = 0.0;
    double torque = 0.0;
    double rpm = 0.0;
};

class FakeEngineDamage : public EngineDamageMonitor {
public:
    bool isDamaged = false;
    std::vector<EngineSampleCall> samples;

    bool damaged() const override { return isDamaged; }
    void analyzeDamage(double power, double torque, double rpm) override {
        samples.push_back({power, torque, rpm});
    }
};

struct LapCompletionCall {
    std::int64_t previousLapNumber = 0;
    std::int64_t newLapNumber = 0;
    model::LapTelemetry endedLap;
};

// Completes a lap with the least the hook's contract asks for: the ended lap
// is kept, a fresh series for the new lap, the new lap number, no markers.
class RecordingHooks : public LiveCoreHooks {
public:
    std::vector<LapCompletionCall> completions;
    int tireChecks = 0;
    int pitMarks = 0;
    bool discardF1 = false;
    bool throwOnCompletion = false;

    void completeLap(LiveCore& core, const telemetry::TelemetryFrame&, std::int64_t newLapNumber,
                     const LiveFrameContext&) override {
        auto& s = core.state();
        completions.push_back({s.currentLapNumber, newLapNumber, s.lapTelemetry});
        if (throwOnCompletion) {
            throw std::runtime_error("completion failed");
        }
        s.completedLapTelemetries.push_back(s.lapTelemetry);
        s.lapTelemetry = model::LapTelemetry{};
        s.lapTelemetry.lapNumber = newLapNumber;
        s.currentLapNumber = newLapNumber;
        core.resetLapTelemetrySamples();
    }
    void detectTireChange(LiveCore&) override { ++tireChecks; }
    void markCurrentLapAsPitStop() override { ++pitMarks; }
    bool shouldDiscardF1TelemetrySample(const telemetry::TelemetryFrame&, double, double) override {
        return discardF1;
    }
};

struct FakeClock {
    std::chrono::steady_clock::time_point now{};
    void advance(std::chrono::milliseconds by) { now += by; }
};

// A core wired to fakes; every neighbour is reachable for the test to set.
struct LiveRig {
    FakeGameSession forza;
    FakeGameSession f1;
    FakeEngineDamage damage;
    RecordingHooks hooks;
    FakeClock clock;
    std::vector<std::string> lines;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    LiveCore core{services()};
    LiveFrameContext context{};

    LiveRig() = default;
    LiveRig(const LiveRig&) = delete;
    LiveRig& operator=(const LiveRig&) = delete;

    LiveState& state() { return core.state(); }

    void run(const telemetry::TelemetryFrame& frame, std::int64_t lapNumber, double distanceKm) {
        core.processRealTimeTelemetryCore(frame, lapNumber, distanceKm, context);
    }

private:
    LiveCoreServices services() {
        LiveCoreServices s;
        s.tracks = {.trackName = [](std::int64_t ordinal,
                                    model::GameId) { return "Track " + std::to_string(ordinal); },
                    .trackDistanceKm = [](std::int64_t ordinal,
                                          model::GameId) { return ordinal == 100 ? 5.0 : 0.0; }};
        s.carName = [](std::int64_t ordinal, const std::optional<std::string>&, model::GameId) {
            return "Car " + std::to_string(ordinal);
        };
        s.forzaSession = &forza;
        s.f1Session = &f1;
        s.engineDamage = &damage;
        s.hooks = &hooks;
        s.crashReporter = reporter;
        s.log = [this](std::string_view line) { lines.emplace_back(line); };
        s.clock = [this] { return clock.now; };
        return s;
    }
};

// A frame of a car driving: finite values everywhere, no optional field set.
inline telemetry::TelemetryFrame drivingFrame(model::GameId game = model::GameId::projectMotorRacing) {
    telemetry::TelemetryFrame f;
    f.gameId = game;
    f.trackOrdinal = 7;
    f.carOrdinal = 42;
    f.gear = "3";
    f.rpm = 6500.0;
    f.accel = 80.0;
    f.brake = 0.0;
    f.speed = 95.0;
    f.fuel = 40.0;
    f.power = 300.0;
    f.torque = 400.0;
    f.racePosition = 4;
    f.currentLap = 30.0;
    f.currentRaceTime = 600.0;
    f.tireWearFrontLeft = 10.0;
    f.tireWearFrontRight = 11.0;
    f.tireWearRearLeft = 12.0;
    f.tireWearRearRight = 13.0;
    f.tireCombinedSlipFrontLeft = 0.1;
    f.tireCombinedSlipFrontRight = -0.3;
    f.tireCombinedSlipRearLeft = 0.2;
    f.tireCombinedSlipRearRight = -0.2;
    f.tireTempFrontLeft = 80.0;
    f.tireTempFrontRight = 81.0;
    f.tireTempRearLeft = 82.0;
    f.tireTempRearRight = 83.0;
    return f;
}

// A completed lap whose series runs evenly over `lengthKm` in `lapTime`,
// with a sample every `stepKm`.
inline model::LapTelemetry evenLap(double lapTime, double lengthKm = 1.0, double stepKm = 0.1) {
    model::LapTelemetry lap;
    lap.lapTime = lapTime;
    const int steps = static_cast<int>(lengthKm / stepKm + 0.5);
    for (int i = 0; i <= steps; ++i) {
        const double d = i * stepKm;
        lap.distanceSamples.push_back(d);
        lap.timeSamples.push_back(lapTime * d / lengthKm);
    }
    return lap;
}

} // namespace halvex::live::testing
