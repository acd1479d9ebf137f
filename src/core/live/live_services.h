#pragma once

// What the per-frame core uses of its neighbours: the track and car tables,
// each game's rules (game_rules.h), and the live engine's watchers that later
// parts of the engine own (the engine-damage detector, the tyre-change
// detection), each behind a small interface so that the owner wires the real
// objects and tests wire fakes.

#include "model/crash_reporter.h"
#include "model/enums.h"
#include "telemetry/debug_log.h"
#include "telemetry/track_lookup.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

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

// Once per processed frame, after the lap's series took the frame: notices a
// tyre change from the live tyre wear. An exception ends that frame and is
// reported like any error of the core.
class TireChangeWatch {
public:
    virtual ~TireChangeWatch() = default;
    virtual void detectTireChange(const LiveCore& core) = 0;
};

// A car's display name from its ordinal, the name the game sent (if any) and
// the game.
using CarNameLookup = std::function<std::string(std::int64_t carOrdinal,
                                                const std::optional<std::string>& carName, model::GameId)>;

// The catalogue's car names (catalog::getCarNameByGame).
std::string catalogueCarName(std::int64_t carOrdinal, const std::optional<std::string>& carName,
                             model::GameId game);

struct LiveCoreServices {
    telemetry::TrackLookup tracks{};
    CarNameLookup carName = catalogueCarName; // empty: "Unknown #<ordinal>"
    // Not owned. Unset: no damage sampling, no tyre-change detection.
    EngineDamageMonitor* engineDamage = nullptr;
    TireChangeWatch* tireChange = nullptr;
    std::shared_ptr<model::CrashReporter> crashReporter{}; // required
    telemetry::DebugLog log = telemetry::standardErrorLog();
};

} // namespace halvex::live
