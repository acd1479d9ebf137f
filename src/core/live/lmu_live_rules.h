#pragma once

// The live rules of Le Mans Ultimate: the handler of its frames (the
// per-frame core with the game's lap number and lap distance, and the game's
// own lap time while it agrees with the recorder's), the best lap from the
// completed laps, and the live delta from the game's own delta to its best
// lap, or from the completed laps where the game gives none.
//
// The game has no socket: the application polls its shared memory and hands
// each player packet (an extended HXLMU1 packet) to the datagram loop's
// polled path, which runs the steps below that only the poll has: the repeat
// test on the producer's update counters, the sectors and the session kind
// from the scoring data, and the automatic start of a recording. Packets of
// the game that arrive over UDP (forwarded by another installation) take the
// loop's common path and none of these steps.

#include "live/datagram_loop.h"
#include "live/game_rules.h"
#include "live/source_ports.h"
#include "model/crash_reporter.h"
#include "model/enums.h"
#include "telemetry/lmu/hxlmu1_extended_view.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace halvex::live {

// Le Mans Ultimate's own live fields, kept and written by its rules.
struct LmuExtras {
    // The producer's update counters and the game's session number of the
    // last accepted extended packet.
    std::optional<std::int64_t> lastTelemetryVersionEnd;
    std::optional<std::int64_t> lastScoringVersionEnd;
    std::optional<std::int64_t> sessionNumber;
    // The automatic start's movement test: the previous check's lap time,
    // race time and lap distance (km), and the run of checks without and with
    // movement.
    std::optional<double> prevCurrentLapTime;
    std::optional<double> prevRaceTime;
    std::optional<double> prevLapDistanceKm;
    int unchangedPolls = 0;
    int changingPolls = 0;
    bool wasInGarageStall = true;
    // The scoring data's raw sector and lap count at the previous packet.
    std::optional<std::int64_t> lastSectorRaw;
    std::optional<std::int64_t> lastTotalLaps;

    bool operator==(const LmuExtras&) const = default;
};

// The user's session kind of the game's session number: 0-4 practice, 5-8
// qualifying, 9 (warm-up) practice, 10-13 race; none for any other.
std::optional<model::SessionType> lmuSessionKind(std::optional<std::int64_t> sessionNumber);

class LmuLiveRules final : public GameRules, public PolledPacketSteps {
public:
    // Checks of the movement test that must show no movement before a car
    // counts as stopped, and that must show movement before a start.
    static constexpr int kFrozenAfterUnchangedChecks = 30;
    static constexpr int kMovingChecksBeforeStart = 10;

    LmuLiveRules(LiveCoreAccess& core, RecorderAccess& recorder,
                 std::shared_ptr<model::CrashReporter> reporter);

    LmuExtras& extras() { return extras_; }
    const LmuExtras& extras() const { return extras_; }

    // The core with the game's lap number + 1 and its lap distance when it
    // sends one, else its distance travelled (negative as 0; a frame without
    // a finite distance is dropped). The lap time is the game's while it is
    // within 10 s of the recorder's own (race time since the lap checkpoint),
    // or while that is still below 0.1 s; else the recorder's.
    void processTelemetry(const telemetry::TelemetryFrame& frame, telemetry::Datagram datagram) override;

    double bestLapTime(const LiveCore& core) const override;
    // The game's delta is against its best lap; values of ±600 s and beyond
    // are its "no delta" markers.
    std::optional<double> liveDelta(const LiveCore& core, const telemetry::TelemetryFrame& frame,
                                    bool useLastLapReference, double lapDistanceKm, double lapTime) override;

    // ---- The shared-memory poll ----

    // An extended packet whose two update counters both equal those of the
    // last accepted one: the game has not written since.
    bool isRepeat(const telemetry::Hxlmu1ExtendedView& view) const;
    // Keeps the counters and the session number of an extended packet.
    void acceptCounters(const telemetry::Hxlmu1ExtendedView& view);
    // The maps were closed: the next packet counts as new.
    void forgetCounters();

    // The sectors of the scoring data, then the session kind of a recording.
    void polledPacketAccepted(const telemetry::TelemetryFrame& frame, telemetry::Datagram packet) override;
    // The movement test, and a start at the race countdown, at a lap start
    // or when the car leaves its garage stall.
    void polledAutoRecord(const telemetry::TelemetryFrame& frame, telemetry::Datagram packet) override;
    // What held back the last polled packet's start: the setting or the
    // hold after a stop (the loop makes no check then), data that stands
    // still, the garage stall, the pits, a car not moving (or not for long
    // enough yet), a car away from the line outside the countdown.
    AutoStartHold autoStartHold() const override { return hold_; }

    // The sector bookkeeping of one extended packet's scoring data.
    void updateSectors(const telemetry::Hxlmu1ExtendedView& view);

private:
    void applySessionKind();

    LiveCoreAccess& core_;
    RecorderAccess& recorder_;
    std::shared_ptr<model::CrashReporter> reporter_;
    LmuExtras extras_;
    AutoStartHold hold_ = AutoStartHold::none;
};

} // namespace halvex::live
