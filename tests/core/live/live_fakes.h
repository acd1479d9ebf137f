/*
 * Builds a real LiveCore with the games' rules on top of test doubles, so that a test can drive
 * frames through it and read the outcome. LiveRig owns the pieces: services() gives the core its
 * timers, planner, names and sector rules, and environment() gives the rule set a RigCorePort,
 * through which the rules' handlers call back into that same core. Frames go in through
 * LiveRig::run() or the port, and both end in processRealTimeTelemetryCore with the rig's one
 * shared context. Time, log lines and car-name counters are plain members that a test reads or
 * changes between frames.
 */
#pragma once

// A live core wired to every game's real rules and the recorder's sector
// rules over recording neighbours, lap timers and a clock that move only
// when told, a scripted strategy planner, rules a test scripts for one game, and a
// frame builder and lap builder.

#include "live/game_rules_set.h"
#include "live/live_core.h"
#include "recording/live_sector_rules.h"
#include "support/fake_telemetry_adapter.h"
#include "support/lap_completion_fakes.h"
#include "support/manual_live_timers.h"
#include "support/recording_crash_reporter.h"
#include "support/recording_source_ports.h"
#include "telemetry/telemetry_frame.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace halvex::live {

// Tests set a core's state up directly.
struct LiveCoreTestAccess {
    // Gives the core's own state_ by mutable reference, where RigCorePort::state() gives a const
    // view; writes made here bypass the core's setters.
    static LiveState& state(LiveCore& core) { return core.state_; }
};

} // namespace halvex::live

namespace halvex::live::testing {

struct EngineSampleCall {
    double power = 0.0;
    double torque = 0.0;
    double rpm = 0.0;
};

// The answer is whatever the test puts in isDamaged; samples are kept in the order they arrive and
// do not change it.
class FakeEngineDamage : public EngineDamageMonitor {
public:
    bool isDamaged = false;
    std::vector<EngineSampleCall> samples;

    bool damaged() const override { return isDamaged; }
    void analyzeDamage(double power, double torque, double rpm) override {
        samples.push_back({power, torque, rpm});
    }
};

// Rules a test puts in place of a game's: the common behaviour with the
// answers the test sets.
class ScriptedRules : public GameRules {
public:
    // The rules read these on each call, so a test can change an answer between two frames of the
    // same core.
    bool discard = false;
    bool throwOnDiscardCheck = false;
    bool throwOnCompletion = false;
    int completions = 0;
    std::optional<double> delta;

    void processTelemetry(const telemetry::TelemetryFrame&, telemetry::Datagram) override {}
    bool discardFrame(const telemetry::TelemetryFrame&, double, double) override {
        // The throw comes before the answer, so discard has no effect while throwOnDiscardCheck is
        // set.
        if (throwOnDiscardCheck) {
            throw std::runtime_error("discard check failed");
        }
        return discard;
    }
    void lapCompleted() override {
        // Counted before the throw, so a completion that failed can be told from one that was
        // never reported.
        ++completions;
        if (throwOnCompletion) {
            throw std::runtime_error("completion failed");
        }
    }
    std::optional<double> liveDelta(const LiveCore&, const telemetry::TelemetryFrame&, bool, double,
                                    double) override {
        return delta;
    }
};

// The core's port for the rules' handlers: each frame goes through the core
// with the rig's context.
class RigCorePort final : public LiveCoreAccess {
public:
    // Keeps references to both arguments, so the core and the context must outlive the port; a
    // change the test makes to the context is seen by the next frame.
    RigCorePort(LiveCore& core, const LiveFrameContext& context)
        : core_(core)
        , context_(context) {}
    const LiveState& state() const override { return core_.state(); }
    void processFrame(const telemetry::TelemetryFrame& frame, std::int64_t lapNumber,
                      double distanceKm) override {
        core_.processRealTimeTelemetryCore(frame, lapNumber, distanceKm, context_);
    }
    void setLivePower(double power) override { core_.setLivePower(power); }
    void resetTrackForNewGame() override { core_.resetTrackForNewGame(); }
    void clearLapSeriesForSessionReset() override { core_.clearLapSeriesForSessionReset(); }
    void clearSectorsAndDeltaForSessionReset() override { core_.clearSectorsAndDeltaForSessionReset(); }
    void resetLapCompletionState() override { core_.resetLapCompletionState(); }
    void setLapStarted(bool started) override { core_.setLapStarted(started); }
    void setSectorSplits(double s1, double s2) override { core_.setSectorSplits(s1, s2); }
    // Answers default values and not the core's, so rules that read overlay values through this
    // port see nothing of the core's live state.
    OverlayLiveValues overlayLiveValues() const override { return {}; }
    void setCurrentSectorNumber(std::int64_t sector) override { core_.setCurrentSectorNumber(sector); }
    void setLiveSectorTime(std::size_t index, double s) override { core_.setLiveSectorTime(index, s); }
    void setDisplayedSectorTime(std::size_t index, double s) override {
        core_.setDisplayedSectorTime(index, s);
    }
    void setLastLapSectors(const std::array<double, 3>& sectors) override {
        core_.setLastLapSectors(sectors);
    }
    void clearLiveAndDisplayedSectors() override { core_.clearLiveAndDisplayedSectors(); }
    void showSectorTimes(const std::array<double, 3>& times) override { core_.showSectorTimes(times); }
    std::uint64_t showCompletedSectors(const std::array<double, 3>& times,
                                       const std::array<SectorColor, 3>& colors,
                                       const std::optional<std::array<double, 3>>& lastLapSectors) override {
        return core_.showCompletedSectors(times, colors, lastLapSectors);
    }
    void releaseSectorHold(std::uint64_t generation) override { core_.releaseSectorHold(generation); }
    void holdShownSectors(const std::array<double, 3>& reference,
                          const std::array<double, 3>& best) override {
        core_.holdShownSectors(reference, best);
    }
    void clearBestSectors() override { core_.clearBestSectors(); }
    void startF1Lap() override { core_.startF1Lap(); }
    void resetSectorsForTrackChange() override { core_.resetSectorsForTrackChange(); }
    void rewindAfterF1Flashback(const telemetry::TelemetryFrame& frame) override {
        core_.rewindAfterF1Flashback(frame);
    }

private:
    LiveCore& core_;
    const LiveFrameContext& context_;
};

// A core with the engine's rules of every game, over recording neighbours.
struct LiveRig {
    // Holds the log lines of both the core and the game rules in the order they were written, as
    // both log callbacks append here.
    std::vector<std::string> lines;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    // An hour past the epoch, so a default-constructed SourceTime lies an hour in the past and not
    // at the present moment.
    SourceTime now = SourceTime{} + std::chrono::hours(1);
    FakeEngineDamage damage;
    halvex::testing::ManualLapTimers timers;
    halvex::testing::ScriptedStrategyPlanner planner;
    // Must stay above recorder, which is constructed from it.
    halvex::testing::CallLog calls;
    halvex::testing::RecordingRecorder recorder{calls};
    halvex::testing::RecordingOverlay overlay;
    halvex::testing::FakeTelemetryAdapter pmrAdapter{model::GameId::projectMotorRacing};
    halvex::testing::FakeTelemetryAdapter f1Adapter{model::GameId::f125};
    test_support::ManualLiveTimers liveTimers;
    // The car-name stub's calls, what it adds to its names, and its revision.
    int carNameLookups = 0;
    std::string carNameSuffix;
    // Changing carNameSuffix does not raise this number; a test that wants to announce new names
    // has to change it as well.
    std::uint64_t carNamesRevision = 0;
    LiveFrameContext context{};
    // Member order matters here: services() takes the addresses of fakes declared above, the port
    // needs the core and the context, and the rules need the port and the core. Destruction runs
    // the other way round, so the rules go first and the core goes before the fakes it points to.
    LiveCore core{services()};
    RigCorePort port{core, context};
    GameRulesSet rules{environment(), core.rules()};

    LiveRig() = default;
    // A copy would keep callbacks that capture the original's this, and a port that refers to the
    // original's core.
    LiveRig(const LiveRig&) = delete;
    LiveRig& operator=(const LiveRig&) = delete;

    LiveState& state() { return LiveCoreTestAccess::state(core); }
    // Moves only the clock that environment() hands to the rules; timers and liveTimers are
    // separate and do not follow it.
    void advance(std::chrono::milliseconds by) { now += by; }

    void run(const telemetry::TelemetryFrame& frame, std::int64_t lapNumber, double distanceKm) {
        core.processRealTimeTelemetryCore(frame, lapNumber, distanceKm, context);
    }

private:
    LiveCoreServices services() {
        LiveCoreServices s;
        // Any ordinal gets a name made from its number, but only ordinal 100 has a length, 5 km;
        // the others answer 0.0.
        s.tracks = {.trackName = [](std::int64_t ordinal,
                                    model::GameId) { return "Track " + std::to_string(ordinal); },
                    .trackDistanceKm = [](std::int64_t ordinal,
                                          model::GameId) { return ordinal == 100 ? 5.0 : 0.0; }};
        s.carName = [this](std::int64_t ordinal, const std::optional<std::string>&, model::GameId) {
            ++carNameLookups;
            return "Car " + std::to_string(ordinal) + carNameSuffix;
        };
        s.carNamesRevision = [this] { return carNamesRevision; };
        s.engineDamage = &damage;
        s.sectorRules = std::make_shared<recording::LiveSectorRules>(reporter);
        s.lapTimers = &timers;
        s.strategy = &planner;
        s.crashReporter = reporter;
        s.log = [this](std::string_view line) { lines.emplace_back(line); };
        return s;
    }
    GameRulesEnvironment environment() {
        // The pointers lead to members of this rig, so the rules act on the same fakes the test
        // inspects. Auto-recording is off and there is no previous frame. Designated initialisers
        // have to follow the order of the struct's fields.
        return {.core = &port,
                .recorder = &recorder,
                .overlay = &overlay,
                .pmr = &pmrAdapter,
                .f1 = &f1Adapter,
                .tracks = {},
                .f1Catalogue = {},
                .now = [this] { return now; },
                .log = [this](std::string_view line) { lines.emplace_back(line); },
                .reporter = reporter,
                .autoRecord = [] { return false; },
                .previousFrame = []() -> const telemetry::TelemetryFrame* { return nullptr; },
                .makeTimer = liveTimers.factory()};
    }
};

// A frame of a car driving: finite values everywhere, no optional field set.
inline telemetry::TelemetryFrame drivingFrame(model::GameId game = model::GameId::projectMotorRacing) {
    telemetry::TelemetryFrame f;
    f.gameId = game;
    // The rig's services turn these ordinals into "Track 7" and "Car 42".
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
    // Wear, slip and temperature differ between the wheels, apart from the size of the rear slips,
    // so swapped wheels show up in a result.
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
    // Adding 0.5 before the cut rounds to the nearest count: 0.3 / 0.1 comes out just under 3 in
    // floating point and would otherwise lose a step. stepKm must not be 0.
    const int steps = static_cast<int>(lengthKm / stepKm + 0.5);
    // Both ends are included, so the default 1 km with 0.1 km steps gives 11 samples, the first at
    // time 0 and the last at lapTime.
    for (int i = 0; i <= steps; ++i) {
        // Computed from the index and not summed up, so rounding errors do not pile up along the
        // lap.
        const double d = i * stepKm;
        lap.distanceSamples.push_back(d);
        lap.timeSamples.push_back(lapTime * d / lengthKm);
    }
    return lap;
}

} // namespace halvex::live::testing
