// One call of the per-frame live core per frame, over laps that look like a
// recording: a 5 km lap driven in 90 s at 60 frames a second, speed, gears and
// inputs varying through the lap, the lap number rising lap after lap so that
// every lap ends in a completion and later laps run the live delta against
// the laps before.

#include "live/live_core.h"
#include "telemetry/forza/forza_session.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

using halvex::model::GameId;
using halvex::model::LapTelemetry;
using halvex::telemetry::TelemetryFrame;
using namespace halvex::live;

constexpr double kLapKm = 5.0;
constexpr double kLapSeconds = 90.0;
constexpr int kFramesPerLap = 5400;

// The least a lap completion does for the core: the ended lap is kept (and
// becomes the Forza session's reference), a fresh series starts.
class BenchHooks final : public LiveCoreHooks {
public:
    explicit BenchHooks(halvex::telemetry::ForzaSession* forza)
        : forza_(forza) {}

    void completeLap(LiveCore& core, const TelemetryFrame&, std::int64_t newLapNumber,
                     const LiveFrameContext&) override {
        auto& s = core.state();
        s.lapStartDistanceKm = s.lastDistanceKm;
        ++s.forzaDistanceResetLaps;
        if (forza_ != nullptr) {
            forza_->updateReferenceLaps(s.lapTelemetry, true);
        }
        s.lapTelemetry.lapTime = s.liveLapTime;
        s.completedLapTelemetries.push_back(std::move(s.lapTelemetry));
        if (s.completedLapTelemetries.size() > 20) {
            s.completedLapTelemetries.erase(s.completedLapTelemetries.begin());
        }
        s.lapTelemetry = LapTelemetry{};
        s.lapTelemetry.lapNumber = newLapNumber;
        s.currentLapNumber = newLapNumber;
        core.resetLapTelemetrySamples();
    }
    void detectTireChange(LiveCore&) override {}
    void markCurrentLapAsPitStop() override {}
    bool shouldDiscardF1TelemetrySample(const TelemetryFrame&, double, double) override { return false; }

private:
    halvex::telemetry::ForzaSession* forza_;
};

class QuietEngine final : public EngineDamageMonitor {
public:
    bool damaged() const override { return false; }
    void analyzeDamage(double power, double torque, double rpm) override {
        benchmark::DoNotOptimize(power + torque + rpm);
    }
};

// One lap's frames; the lap's own distance is in lapDistance (km).
std::vector<TelemetryFrame> lapFrames(GameId game) {
    std::vector<TelemetryFrame> frames;
    frames.reserve(kFramesPerLap);
    // Miles driven so far at each frame's speed; scaled to the lap's length below.
    double miles = 0.0;
    for (int i = 0; i < kFramesPerLap; ++i) {
        const double t = kLapSeconds * i / kFramesPerLap;
        const double phase = 2.0 * std::numbers::pi * 7.0 * i / kFramesPerLap; // seven corners
        const double mph = 110.0 + 50.0 * std::sin(phase);
        const int gear = 2 + static_cast<int>((mph - 60.0) / 22.0);
        TelemetryFrame f;
        f.gameId = game;
        f.trackOrdinal = 530;
        f.trackName = "Test Circuit";
        f.trackDistanceKm = kLapKm;
        f.lapDistance = miles;
        f.carOrdinal = 2352;
        f.carName = "Test Car";
        f.gear = std::to_string(gear);
        f.rpm = 5000.0 + 2500.0 * std::sin(phase * 3.0);
        f.accel = std::cos(phase) > 0.0 ? 100.0 : 20.0;
        f.brake = std::cos(phase) < -0.7 ? 80.0 : 0.0;
        f.speed = mph;
        f.fuel = 60.0 - 2.5 * i / kFramesPerLap;
        f.power = 400.0 + 100.0 * std::sin(phase * 3.0);
        f.torque = 500.0 + 80.0 * std::sin(phase * 3.0);
        f.racePosition = 3;
        f.currentLap = t;
        f.currentRaceTime = 600.0 + t;
        f.tireWearFrontLeft = f.tireWearFrontRight = 5.0 + 0.4 * i / kFramesPerLap;
        f.tireWearRearLeft = f.tireWearRearRight = 4.0 + 0.3 * i / kFramesPerLap;
        f.tireCombinedSlipFrontLeft = 0.2 * std::sin(phase);
        f.tireCombinedSlipFrontRight = 0.2 * std::cos(phase);
        f.tireCombinedSlipRearLeft = 0.1;
        f.tireCombinedSlipRearRight = -0.1;
        f.tireTempFrontLeft = f.tireTempFrontRight = 180.0;
        f.tireTempRearLeft = f.tireTempRearRight = 175.0;
        f.drivetrain = "RWD";
        frames.push_back(std::move(f));
        miles += mph * (kLapSeconds / kFramesPerLap) / 3600.0;
    }
    for (auto& f : frames) {
        f.lapDistance = *f.lapDistance * kLapKm / miles;
    }
    return frames;
}

void runLaps(benchmark::State& state, GameId game) {
    halvex::telemetry::ForzaSession forza({}, {});
    ForzaSessionLink forzaLink(forza);
    BenchHooks hooks(game == GameId::forzaMotorsport ? &forza : nullptr);
    QuietEngine engine;
    LiveCoreServices services;
    services.forzaSession = &forzaLink;
    services.engineDamage = &engine;
    services.hooks = &hooks;
    services.log = {};
    LiveCore core(services);
    core.state().lapStarted = true;
    const LiveFrameContext context{.sessionGame = game};

    auto frames = lapFrames(game);
    std::int64_t lap = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        auto& frame = frames[i];
        frame.lapNumber = lap;
        // Forza sends the race distance; the other games the lap distance.
        const double distance = game == GameId::forzaMotorsport
                                    ? *frame.lapDistance + kLapKm * static_cast<double>(lap)
                                    : *frame.lapDistance;
        core.processRealTimeTelemetryCore(frame, lap + 1, distance, context);
        core.runPendingEngineDamageSample();
        if (++i == frames.size()) {
            i = 0;
            ++lap;
        }
    }
    benchmark::DoNotOptimize(core.state().liveDelta);
    state.counters["laps"] = static_cast<double>(lap);
}

void BM_ForzaMotorsportLap(benchmark::State& state) {
    runLaps(state, GameId::forzaMotorsport);
}
BENCHMARK(BM_ForzaMotorsportLap);

void BM_ProjectMotorRacingLap(benchmark::State& state) {
    runLaps(state, GameId::projectMotorRacing);
}
BENCHMARK(BM_ProjectMotorRacingLap);

} // namespace
