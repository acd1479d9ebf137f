#include "dashboards/dashboard_derived_values.h"

#include "catalog/display_helpers.h"
#include "live/shift_lights.h"
#include "strategy/track_time_loss.h"
#include "telemetry/forza/forza_layout.h"
#include "telemetry/lmu/hxlmu1_extended_view.h"
#include "telemetry/telemetry_parser.h"

#include <algorithm>
#include <cmath>

namespace halvex::dashboards {

using model::GameId;
using model::TempUnit;

namespace {

// Exactly (value - 32) × 5/9 as the Forza readings have always been shown.
constexpr double kFahrenheitToCelsius = 0.5555555555555556;
constexpr double kSmoothingKeep = 0.8;

// The packet carries the Forza readers' fields: a Forza datagram, or a
// Le Mans Ultimate packet that the readers read through its own view.
bool readableByFieldReaders(telemetry::Packet packet) {
    return telemetry::forza::isForzaSize(packet.size()) || telemetry::Hxlmu1ExtendedView(packet).isValid();
}

} // namespace

bool isCelsiusGame(GameId game) {
    return game == GameId::f125 || game == GameId::projectMotorRacing || game == GameId::lmu;
}

double convertTireTemp(GameId game, TempUnit unit, double value) {
    if (isCelsiusGame(game)) {
        return unit == TempUnit::celsius ? value : value * 9.0 / 5.0 + 32.0;
    }
    return unit == TempUnit::celsius ? (value - 32.0) * kFahrenheitToCelsius : value;
}

double pitTimeLoss(std::int64_t trackOrdinal, GameId game, std::int64_t completedLaps,
                   double averageLapSeconds) {
    const double fixed = static_cast<double>(catalog::getTrackPitStopTime(trackOrdinal, game));
    if (completedLaps < 2) {
        return fixed;
    }
    const double modelled = strategy::calculatePitTimeLoss(trackOrdinal, game, averageLapSeconds);
    return std::isfinite(modelled) ? modelled : fixed;
}

DashboardDerivedValues::FlagChanges DashboardDerivedValues::compute(const DerivedInputs& in) {
    const telemetry::Packet packet = in.lastRawPacket;
    const bool readable = readableByFieldReaders(packet);

    values_.pitTimeLoss = pitTimeLoss(in.trackOrdinal, in.game, in.completedLaps, in.averageLapSeconds);

    // Le Mans Ultimate's packet gives its temperatures in °C through its view.
    std::array<double, 4> raw = in.liveTireTemps;
    if (!(in.game == GameId::f125 || in.game == GameId::projectMotorRacing)) {
        raw = readable ? std::array<double, 4>{telemetry::getTireTempFrontLeft(packet),
                                               telemetry::getTireTempFrontRight(packet),
                                               telemetry::getTireTempRearLeft(packet),
                                               telemetry::getTireTempRearRight(packet)}
                       : std::array<double, 4>{0.0, 0.0, 0.0, 0.0};
    }
    for (std::size_t wheel = 0; wheel < raw.size(); ++wheel) {
        double& shown = values_.tireTemps[wheel];
        if (!std::isfinite(raw[wheel]) || raw[wheel] == 0.0) {
            // No reading: the next one is taken unfiltered.
            shown = 0.0;
            continue;
        }
        const double converted = convertTireTemp(in.game, in.tempUnit, raw[wheel]);
        shown = shown == 0.0 ? converted : kSmoothingKeep * shown + (1.0 - kSmoothingKeep) * converted;
    }

    if (in.game == GameId::projectMotorRacing || !readable) {
        values_.suspensionTravel = {0.0, 0.0, 0.0, 0.0};
    } else {
        values_.suspensionTravel = {
            telemetry::getSuspensionTravelFL(packet), telemetry::getSuspensionTravelFR(packet),
            telemetry::getSuspensionTravelRL(packet), telemetry::getSuspensionTravelRR(packet)};
    }

    // Le Mans Ultimate's maximum is the live value too: its packet has none at
    // the Forza offset. A maximum of 0 would put the redline at 0 rpm.
    const double gameMaxRpm = in.game == GameId::forzaMotorsport || in.game == GameId::forzaHorizon5
                                  ? (readable ? telemetry::getEngineMaxRpm(packet) : 0.0)
                                  : in.liveMaxRpm;
    values_.maxRpm = std::isfinite(gameMaxRpm) && gameMaxRpm > 0.0 ? gameMaxRpm : kFallbackMaxRpm;

    if (in.game == GameId::f125) {
        values_.redlineRatio = kF1RedlineRatio;
        values_.shiftRpm = kF1ShiftRatio * values_.maxRpm;
    } else if (in.profile == nullptr) {
        const live::EnginePeaks peaks{in.rpmAtPeakPower, in.rpmAtPeakTorque};
        values_.shiftRpm = live::getAutomaticOptimalShiftRpm(values_.maxRpm, peaks);
        values_.redlineRatio = live::getAutomaticRedlineRatio(values_.maxRpm, peaks);
    } else {
        values_.maxRpm = in.profile->maxRPM;
        values_.redlineRatio = in.profile->redline;
        values_.shiftRpm =
            in.profile->upshiftRpm(static_cast<int>(std::clamp<std::int64_t>(in.gear, -1, 99)));
    }

    lastRpm_ = in.rpm;
    const bool shift = in.rpm != 0.0 && in.rpm >= values_.shiftRpm;
    const bool redline = in.rpm != 0.0 && in.rpm >= values_.redlineRatio * values_.maxRpm;
    FlagChanges changes{shift != values_.optimalShiftReached, redline != values_.redlineReached};
    values_.optimalShiftReached = shift;
    values_.redlineReached = redline;
    return changes;
}

ShiftSoundStep DashboardDerivedValues::shiftSoundStep(bool playing, bool paused) const {
    const bool above = lastRpm_ >= values_.redlineRatio * values_.maxRpm;
    if (above && !playing) {
        return ShiftSoundStep::play;
    }
    if (!above && !paused) {
        return ShiftSoundStep::pause;
    }
    return ShiftSoundStep::none;
}

} // namespace halvex::dashboards
