#pragma once

// The overlay's live model: folds each overlay datagram into OverlayState
// (live values, radar, the F1 25 tail), follows laps, sectors and the session,
// drives the delta the delta panels show, and asks for a new tyre plan after
// each lap. No sockets or timers: the caller passes the time in, and runs the
// delayed steps (the end of the five-second hold after a lap, the end of the
// sector notification) through runDue at its ticks.
//
// Every delayed step carries the generation of the lap or session that
// started it; a later lap or a reset makes it stale, so an old hold can never
// end a newer one early or touch a new session.

#include "model/crash_reporter.h"
#include "model/enums.h"
#include "overlay/overlay_datagram_reader.h"
#include "overlay/overlay_state.h"
#include "strategy/live_strategy.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace halvex::overlay {

inline constexpr std::chrono::milliseconds kLapHoldDuration{5000};
inline constexpr std::chrono::milliseconds kLapHoldCheck{6000};
inline constexpr std::chrono::milliseconds kSectorNoticeDuration{4500};
inline constexpr std::chrono::milliseconds kSampleSpacing{50};
inline constexpr int kDeltaWarmupDatagrams = 10;

class OverlayTracker {
public:
    struct Options {
        std::shared_ptr<model::CrashReporter> reporter; // required
        // Asks for a new plan; the answer is handed to applyPlan with the same
        // generation, on the caller's thread. Empty: no live re-plan.
        std::function<void(strategy::LiveStrategyInput, std::uint64_t generation)> requestPlan;
        // The car crossed the start line at the race start (for the
        // back-channel's race length and starting tyre).
        std::function<void()> raceStarted;
        // The pre-race inputs: `behindLine` true for a datagram of a race in
        // progress whose car is behind the start line, false once it is past.
        // Not called for a datagram behind the line while no race is on.
        std::function<void(bool behindLine)> preRaceInputs;
    };

    explicit OverlayTracker(Options options);

    // Decodes one datagram into the state; the datagram's race-on flag, or
    // false when it is refused, dropped by the race-off rule or fails.
    bool processDataPacket(std::span<const std::uint8_t> bytes, OverlayTime now);

    // Runs the delayed steps due at `now`.
    void runDue(OverlayTime now);
    std::optional<OverlayTime> nextDue() const;

    // A plan asked for through requestPlan; ignored when a newer plan was asked
    // for or the session was reset since.
    void applyPlan(const std::vector<strategy::Plan>& plans, std::uint64_t generation);

    // The observable race-on flag the link keeps.
    bool raceOn() const { return raceOn_; }
    void setRaceOn(bool on) { raceOn_ = on; }
    // The listener timed out: the next session switch is taken without a reset.
    void markStreamTimedOut() { state_.streamTimedOut = true; }

    // The settings the lap tracking reads.
    void setReferenceLap(model::ReferenceLapType type) { referenceLap_ = type; }
    model::ReferenceLapType referenceLap() const { return referenceLap_; }
    void setPlannedCompounds(std::vector<model::TireType> compounds) {
        plannedCompounds_ = std::move(compounds);
    }

    const OverlayState& state() const { return state_; }
    // For the driver's own choices (race length, starting tyre) and tests.
    OverlayState& mutableState() { return state_; }
    // The datagram decoded last.
    const OverlayDatagram& lastDatagram() const { return packet_; }
    // Datagrams that decoded (whatever they then reported) since the start.
    std::uint64_t decodedDatagrams() const { return decoded_; }

private:
    enum class DelayedKind { endLapHold, endSectorNotice };
    struct Delayed {
        OverlayTime due;
        DelayedKind kind;
        std::uint64_t generation;
    };

    void process(OverlayTime now);
    void storeLiveValues();
    void updateRadar();
    void applyF1Tail();
    void completeLap(OverlayTime now);
    void replan();
    void sessionResets();
    void trackSectors(OverlayTime now);
    void updateDelta(OverlayTime now);
    void liveBestSectors();
    void sampleCurrentLap(OverlayTime now);
    void endLapHold();
    void fullReset();
    void resetLapVariables();
    void resetSession();
    int pitLoss(double averageLap) const;
    void report(const char* prefix, std::exception_ptr error) const;

    std::shared_ptr<model::CrashReporter> reporter_;
    Options options_;
    OverlayState state_;
    OverlayDatagram packet_;
    bool raceOn_ = false;
    model::ReferenceLapType referenceLap_ = model::ReferenceLapType::bestLap;
    std::vector<model::TireType> plannedCompounds_;

    // What the datagram replaced, for the rules that compare.
    int previousTrack_ = -1;
    int previousCar_ = -1;
    model::GameId previousGame_ = model::GameId::forzaMotorsport;
    double previousFuel_ = 0.0;
    double previousFrontLeftWear_ = 0.0;
    bool gameChanged_ = false;
    bool lapChanged_ = false;
    bool trackChanged_ = false;
    bool switchPending_ = false;

    std::uint64_t decoded_ = 0;
    std::uint64_t lapGeneration_ = 0;
    std::uint64_t sectorGeneration_ = 0;
    std::uint64_t planGeneration_ = 0;
    std::vector<Delayed> delayed_;
};

// Sign bit set and not NaN: the car is behind the start line.
bool isNegativeDistance(double distance);

// A completed lap's sector list: not empty and at least one time of 5 s or more.
bool hasValidSectors(const SectorList& sectors);

} // namespace halvex::overlay
