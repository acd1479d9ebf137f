/*
 * Copies the engine's live state into one plain value for the dashboard and passes on changes of
 * the race flag. Each call to values() starts from an empty result and reads the engine again, so
 * nothing is cached between refreshes. The controller is held by reference and must outlive this
 * object. The connection to it is made in the constructor and cut in the destructor.
 */
#include "app/dashboard/live_dashboard_source.h"

#include "live/live_aggregates.h"

#include <algorithm>

namespace halvex::app {

LiveDashboardSource::LiveDashboardSource(DataController& controller, ShiftProfileLookup profiles)
    : controller_(controller)
    , profiles_(std::move(profiles)) {
    // The lambda has no context object, so Qt does not drop the connection when this source goes;
    // the handle is kept for that. The callback is tested at each change because it may be unset.
    raceOnConnection_ = QObject::connect(&controller_, &DataController::raceOnChanged, [this](bool on) {
        if (raceOnChanged) {
            raceOnChanged(on);
        }
    });
}

LiveDashboardSource::~LiveDashboardSource() {
    QObject::disconnect(raceOnConnection_);
}

int LiveDashboardSource::activeConnectionPort() const {
    const auto game = controller_.activeConnectionGame();
    return static_cast<int>(controller_.engine().getConnectionSettings(game).port);
}

std::optional<model::ShiftProfile> LiveDashboardSource::shiftProfile(std::int64_t carOrdinal,
                                                                     model::GameId game) const {
    // Calling an empty std::function throws, so a missing lookup answers with no profile instead.
    return profiles_ ? profiles_(carOrdinal, game) : std::nullopt;
}

DashboardLiveValues LiveDashboardSource::values() const {
    const auto& engine = controller_.engine();
    const auto& s = engine.core().state();
    const auto& in = s.inputs;
    const auto& frame = engine.loop().currentFrame();
    DashboardLiveValues v;
    v.game = engine.loop().activeAdapterGame();
    v.rpm = in.liveRpm;
    v.throttle = in.liveThrottle;
    v.brake = in.liveBrake;
    v.speedMph = in.liveSpeed;
    // Only the text falls back to "N"; the numeric gear below comes from its own field and is not
    // touched by this.
    v.gearText = in.liveGearText.empty() ? "N" : in.liveGearText;
    v.gear = in.lastNumericGear;
    v.fuel = in.liveFuel;
    v.currentLapTime = s.lap.liveLapTime;
    v.lastLapTime = s.lap.liveLastLapTime;
    v.bestLapTime = s.lap.liveBestLapTime;
    v.theoreticalBest = s.lap.theoreticalBestLapTime;
    // The order is front left, front right, rear left, rear right, for the wear and the
    // temperatures alike.
    v.tireWear = {in.liveTireWearFrontLeft, in.liveTireWearFrontRight, in.liveTireWearRearLeft,
                  in.liveTireWearRearRight};
    v.tireTemps = {in.liveTireTempFrontLeft, in.liveTireTempFrontRight, in.liveTireTempRearLeft,
                   in.liveTireTempRearRight};
    v.racePosition = in.liveRacePosition;
    v.lapNumber = s.lap.currentLapNumber;
    v.completedLaps = static_cast<std::int64_t>(s.lap.completedLaps.size());
    v.currentSector = s.sectors.currentSectorNumber;
    v.sectorsFrozen = s.sectors.sectorFreezeActive;
    v.currentLapSectors = s.sectors.displayedSectorTimes;
    v.lastLapSectors = s.sectors.lastLapSectors;
    v.bestLapSectors = s.sectors.bestLapSectors;
    v.sessionBestSectors = s.sectors.sessionBestSectors;
    // The colours cross to the page as plain ints, so their numbers follow the order of the enum.
    for (std::size_t i = 0; i < 3; ++i) {
        v.frozenSectorColors[i] = static_cast<int>(s.sectors.sectorColors[i]);
    }
    v.displayDelta = live::displayDelta(s);
    v.liveMaxRpm = engine.loop().liveMaxRpm();
    v.rpmAtPeakPower = in.rpmAtPeakPower;
    v.rpmAtPeakTorque = in.rpmAtPeakTorque;
    v.trackOrdinal = in.liveTrackOrdinal;
    // Kept by the core at each completed lap and cleared with the laps.
    v.averageLapSeconds = s.lap.averageLapTime;
    // Before the first frame there is no car to read, and the ordinal is 0.
    v.carOrdinal = frame ? frame->carOrdinal : 0;
    v.outLap = engine.core().isOutLap(frame);
    v.tireLifeLaps = s.strategy.tireLifeLaps;
    v.fuelLaps = s.strategy.totalFuelLaps;
    // A stop on the current lap still counts: on lap 8, a pitLap of 8 or 12 gives true, while 7 or
    // none does not. It reads v.lapNumber, so that must be filled first. An empty strategy gives
    // false.
    v.pitStopPlanned = std::any_of(s.strategy.currentStrategy.begin(), s.strategy.currentStrategy.end(),
                                   [&](const model::StrategyTire& stint) {
                                       return stint.pitLap.has_value() && *stint.pitLap >= v.lapNumber;
                                   });
    return v;
}

} // namespace halvex::app
