#pragma once

// What the per-frame core uses of its neighbours: the track and car tables,
// each game's rules (game_rules.h), the engine-damage detector, the sector
// rules of the recorder, the timers of the lap completion's holds and the
// race-strategy planner (live_strategy_port.h), each behind a small interface
// so that the owner wires the real objects and tests wire fakes. The sector
// rules and the planner belong to areas after live in the layer order, which
// is why the core reaches them only through these interfaces.

#include "live/completed_laps.h"
#include "live/live_strategy_port.h"
#include "model/crash_reporter.h"
#include "model/enums.h"
#include "model/lap_telemetry.h"
#include "telemetry/debug_log.h"
#include "telemetry/track_lookup.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace halvex::live {

class LiveCore;

// The engine-health watcher fed with full-throttle samples.
class EngineDamageMonitor {
public:
    virtual ~EngineDamageMonitor() = default;
    virtual bool damaged() const = 0;
    // One engine sample; the monitor itself ignores samples it cannot use.
    virtual void analyzeDamage(double power, double torque, double rpm) = 0;
    // A new lap begins: the monitor starts its lap afresh.
    virtual void reset() {}
};

// The recorder's sector rules that the lap completion uses (the recording
// area implements them; recording/lap_sectors.h says what each does).
class LapSectorRules {
public:
    virtual ~LapSectorRules() = default;
    // The lap's sectors when they fit its time, else those derived from its
    // series at the sector ends (the thirds of the track where unset).
    virtual std::array<double, 3> repairLapSectorsIfNeeded(std::span<const double> sectors,
                                                           const model::LapTelemetry& lap, double lapTime,
                                                           double trackLengthKm,
                                                           std::optional<double> sector1EndKm,
                                                           std::optional<double> sector2EndKm) const = 0;
    // `best` lowered by the candidate's usable values.
    virtual std::vector<double> mergeBestSectorsWithCandidate(std::span<const double> best,
                                                              std::span<const double> candidate) const = 0;
    // The best sectors of the completed laps, oldest first.
    virtual std::array<double, 3> bestSectorsOfLaps(std::span<const CompletedLapSummary> laps) const = 0;
};

// The timers of the lap completion: the 5 s hold of the completed lap's
// sectors and delta, and the 6 s fallbacks that release them. Each slot holds
// one timer; arming a slot again replaces its timer. When a timer ends, the
// owner calls LiveCore::lapTimerEnded with the slot and the generation it was
// armed with, on the core's thread.
enum class LapTimer { hold, sectorFallback, deltaFallback };

class LapTimers {
public:
    virtual ~LapTimers() = default;
    virtual void arm(LapTimer slot, std::chrono::milliseconds delay, std::uint64_t generation) = 0;
    // Every slot stopped; none ends.
    virtual void cancelAll() = 0;
};

// A car's display name from its ordinal, the name the game sent (if any) and
// the game.
using CarNameLookup = std::function<std::string(std::int64_t carOrdinal,
                                                const std::optional<std::string>& carName, model::GameId)>;

// The catalogue's car names (catalog::getCarNameByGame).
std::string catalogueCarName(std::int64_t carOrdinal, const std::optional<std::string>& carName,
                             model::GameId game);

// A number that changes whenever a CarNameLookup may answer otherwise for the
// same question, so that a name looked up can be kept until then.
using CarNamesRevision = std::function<std::uint64_t()>;

// The catalogue's: its names change only when the content service's car list
// replaces the Forza Motorsport table.
std::uint64_t catalogueCarNamesRevision();

struct LiveCoreServices {
    telemetry::TrackLookup tracks{};
    CarNameLookup carName = catalogueCarName;                      // empty: "Unknown #<ordinal>"
    CarNamesRevision carNamesRevision = catalogueCarNamesRevision; // empty: carName never changes its answers
    // Not owned. Unset: no damage sampling.
    EngineDamageMonitor* engineDamage = nullptr;
    std::shared_ptr<const LapSectorRules> sectorRules{};   // required
    LapTimers* lapTimers = nullptr;                        // required; not owned
    LiveStrategyPlanner* strategy = nullptr;               // required; not owned
    std::shared_ptr<model::CrashReporter> crashReporter{}; // required
    telemetry::DebugLog log = telemetry::standardErrorLog();
};

} // namespace halvex::live
