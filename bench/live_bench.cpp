// One call of the per-frame live core per frame, over laps that look like a
// recording: a 5 km lap driven in 90 s at 60 frames a second, speed, gears and
// inputs varying through the lap, the lap number rising lap after lap so that
// every lap ends in a completion and later laps run the live delta against
// the laps before. Measured after 20 and after 300 completed laps: the cost
// of a frame must not grow with the laps already driven. The frame that
// completes a lap is measured on its own at both points side by side: it closes the
// lap, settles the best sectors and the lap figures and asks for a re-plan
// (which a planner answers on a worker; here nobody answers).

#include "live/game_rules_set.h"
#include "live/live_core.h"
#include "live/live_core_link.h"
#include "model/box.h"
#include "model/shared_preferences.h"
#include "recording/live_sector_rules.h"
#include "support/lap_completion_fakes.h"
#include "support/manual_live_timers.h"
#include "support/settings_in_folder.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

using halvex::model::GameId;
using halvex::model::LapTelemetry;
using halvex::telemetry::TelemetryFrame;
using namespace halvex::live;

constexpr double kLapKm = 5.0;
constexpr double kLapSeconds = 90.0;
constexpr int kFramesPerLap = 5400;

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
        // Forza names the car only by its ordinal; the core looks the name up.
        if (game != GameId::forzaMotorsport) {
            f.carName = "Test Car";
        }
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

// Resident memory of the process, MB.
double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The laps of a session: the frames of one lap over and over, the lap number
// rising lap after lap.
class Session {
public:
    explicit Session(GameId game)
        : game_(game)
        , frames_(lapFrames(game)) {}

    GameId game() const { return game_; }
    // True when the next frame shows a new lap number.
    bool atLapChange() const { return i_ == 0; }

    void nextFrame(LiveCore& core, const LiveFrameContext& context) {
        auto frame = frames_[i_];
        frame.lapNumber = lap_;
        // The tyres wear on from lap to lap (0.4 % a lap at the front).
        const double worn = 0.4 * static_cast<double>(lap_);
        frame.tireWearFrontLeft += worn;
        frame.tireWearFrontRight += worn;
        frame.tireWearRearLeft += 0.75 * worn;
        frame.tireWearRearRight += 0.75 * worn;
        // Forza sends the race distance; the other games the lap distance.
        const double distance = game_ == GameId::forzaMotorsport
                                    ? *frame.lapDistance + kLapKm * static_cast<double>(lap_)
                                    : *frame.lapDistance;
        core.processRealTimeTelemetryCore(frame, lap_ + 1, distance, context);
        core.runPendingEngineDamageSample();
        if (++i_ == frames_.size()) {
            i_ = 0;
            ++lap_;
        }
    }

private:
    GameId game_;
    std::vector<TelemetryFrame> frames_;
    std::int64_t lap_ = 0;
    std::size_t i_ = 0;
};

// A live core with every game's rules over null neighbours, driven lap
// after lap; a race of 60 laps on Medium, so that lap ends ask for re-plans.
struct CoreRig {
    explicit CoreRig(GameId game)
        : session(game)
        , context{.sessionGame = game, .totalLaps = 60, .startingTire = halvex::model::TireType::Medium} {
        core.setLapStarted(true);
    }

    // Drives until `completedLaps` laps are complete.
    void driveTo(std::int64_t completedLaps) {
        const auto& laps = core.state().lap.completedLaps;
        while (laps.empty()) {
            session.nextFrame(core, context);
        }
        // Forza Motorsport's delta runs against its session's reference laps,
        // which the lap completion keeps; a lap of the same track stands in.
        if (!referenceSet && session.game() == GameId::forzaMotorsport) {
            rules.forzaMotorsport().session().updateReferenceLaps(*laps.last(), true);
            referenceSet = true;
        }
        while (static_cast<std::int64_t>(laps.size()) < completedLaps) {
            session.nextFrame(core, context);
        }
    }

    halvex::test_support::TempFolder folder;
    std::shared_ptr<halvex::model::NullCrashReporter> reporter =
        std::make_shared<halvex::model::NullCrashReporter>();
    halvex::model::SharedPreferences prefs{halvex::test_support::settingsInFolder(folder.path(), reporter)};
    QuietEngine engine;
    halvex::testing::ManualLapTimers timers;
    halvex::testing::ScriptedStrategyPlanner planner;
    LiveCore core{
        LiveCoreServices{.engineDamage = &engine,
                         .sectorRules = std::make_shared<halvex::recording::LiveSectorRules>(reporter),
                         .lapTimers = &timers,
                         .strategy = &planner,
                         .crashReporter = reporter,
                         .log = {}}};
    NullRecorder recorder;
    NullOverlaySink overlay;
    NullPmrAdapterControl pmr;
    NullF1AdapterFacts f1;
    LiveCoreLink link{core, recorder, prefs};
    halvex::test_support::ManualLiveTimers liveTimers;
    GameRulesSet rules{{.core = &link,
                        .recorder = &recorder,
                        .overlay = &overlay,
                        .pmr = &pmr,
                        .f1 = &f1,
                        .tracks = {},
                        .f1Catalogue = {},
                        .now = steadyNow(),
                        .log = {},
                        .reporter = reporter,
                        .autoRecord = [] { return false; },
                        .previousFrame = []() -> const TelemetryFrame* { return nullptr; },
                        .makeTimer = liveTimers.factory()},
                       core.rules()};
    Session session;
    LiveFrameContext context;
    bool referenceSet = false;
};

// One frame after `completedLaps` laps of the session. Reported besides the
// mean: the slowest frame of a further lap (its lap change included) and
// the resident memory with those laps completed.
void runLaps(benchmark::State& state, GameId game) {
    const auto completedLaps = static_cast<std::int64_t>(state.range(0));
    CoreRig rig(game);
    auto& core = rig.core;
    auto& session = rig.session;
    const auto& context = rig.context;
    const auto& laps = core.state().lap.completedLaps;
    rig.driveTo(completedLaps);
    const double residentMb = residentMegabytes();

    for (auto _ : state) {
        session.nextFrame(core, context);
    }

    std::chrono::nanoseconds slowest{0};
    for (int i = 0; i <= kFramesPerLap; ++i) {
        const auto start = std::chrono::steady_clock::now();
        session.nextFrame(core, context);
        slowest = std::max(slowest, std::chrono::steady_clock::now() - start);
    }
    benchmark::DoNotOptimize(core.state().delta.liveDelta);
    state.counters["completedLaps"] = static_cast<double>(laps.size());
    state.counters["slowest_us"] = std::chrono::duration<double, std::micro>(slowest).count();
    state.counters["resident_mb"] = residentMb;
}

void BM_ForzaMotorsportLap(benchmark::State& state) {
    runLaps(state, GameId::forzaMotorsport);
}
// Ten laps of frames at each point, so that the completed laps stay near the
// count. Each count runs twice, in the order 20, 300, 300, 20, so that
// neither is always the fresh process's first run.
BENCHMARK(BM_ForzaMotorsportLap)
    ->ArgName("completedLaps")
    ->Arg(20)
    ->Arg(300)
    ->Arg(300)
    ->Arg(20)
    ->Iterations(10 * kFramesPerLap);

void BM_ProjectMotorRacingLap(benchmark::State& state) {
    runLaps(state, GameId::projectMotorRacing);
}
BENCHMARK(BM_ProjectMotorRacingLap)
    ->ArgName("completedLaps")
    ->Arg(300)
    ->Arg(20)
    ->Arg(20)
    ->Arg(300)
    ->Iterations(10 * kFramesPerLap);

// Only the frame that completes a lap, after 20 and after 300 laps, side by
// side: two sessions, one completion of each per iteration, the order
// swapped every iteration so that neither always runs on a warm cache. The
// rest of each lap is driven outside the measurement, and the lap's timers
// end before the next lap as they would in 90 s. Reported: the median of
// each and their ratio (the frame must not grow with the laps driven).
double completeOneLap(CoreRig& rig) {
    do {
        rig.session.nextFrame(rig.core, rig.context);
    } while (!rig.session.atLapChange());
    rig.timers.fireAll(rig.core);
    const auto start = std::chrono::steady_clock::now();
    rig.session.nextFrame(rig.core, rig.context);
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

void runLapCompletions(benchmark::State& state, GameId game) {
    CoreRig few(game);
    few.driveTo(20);
    CoreRig many(game);
    many.driveTo(300);
    std::vector<double> fewUs;
    std::vector<double> manyUs;
    bool fewFirst = true;
    for (auto _ : state) {
        if (fewFirst) {
            fewUs.push_back(completeOneLap(few));
            manyUs.push_back(completeOneLap(many));
        } else {
            manyUs.push_back(completeOneLap(many));
            fewUs.push_back(completeOneLap(few));
        }
        fewFirst = !fewFirst;
        state.SetIterationTime(manyUs.back() / 1e6);
    }
    benchmark::DoNotOptimize(many.core.state().lap.theoreticalBestLapTime);
    state.counters["us_median_20"] = median(fewUs);
    state.counters["us_median_300"] = median(manyUs);
    state.counters["ratio_300_to_20"] = median(manyUs) / median(fewUs);
    state.counters["replans"] = static_cast<double>(many.planner.requests.size());
}

void BM_ForzaMotorsportLapCompletion(benchmark::State& state) {
    runLapCompletions(state, GameId::forzaMotorsport);
}
BENCHMARK(BM_ForzaMotorsportLapCompletion)->Iterations(20)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ProjectMotorRacingLapCompletion(benchmark::State& state) {
    runLapCompletions(state, GameId::projectMotorRacing);
}
BENCHMARK(BM_ProjectMotorRacingLapCompletion)->Iterations(20)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
