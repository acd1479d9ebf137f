/*
 * Turns one snapshot of the live state into the figures and flags a dashboard shows. A compute
 * pass picks the packet reader, fills pit loss, tyre temperatures, suspension travel and engine
 * speeds, and compares the rpm with those results last. State survives between passes: the tyre
 * smoothing builds on the previous temperatures, and the reported changes on the previous flags.
 * The shift sound decision reads what the latest pass left behind, so it has to come after it.
 */
#include "dashboards/dashboard_derived_values.h"

#include "catalog/display_helpers.h"
#include "live/shift_lights.h"
#include "live/tire_temperature.h"
#include "strategy/track_time_loss.h"
#include "telemetry/forza/forza_datagram_view.h"
#include "telemetry/lmu/hxlmu1_extended_view.h"

#include <algorithm>
#include <cmath>

namespace halvex::dashboards {

using model::GameId;

namespace {

constexpr double kSmoothingKeep = 0.8;

} // namespace

bool isCelsiusGame(GameId game) {
    return live::isCelsiusGame(game);
}

double convertTireTemp(GameId game, model::TempUnit unit, double value) {
    return live::convertTireTemp(game, unit, value);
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
    // The packet's own values come from a Forza datagram, or from a valid
    // Le Mans Ultimate packet through its view; another packet gives none.
    const auto forza = telemetry::forza::ForzaDatagramView::of(in.lastRawPacket);
    const telemetry::Hxlmu1ExtendedView lmu(in.lastRawPacket);
    const bool lmuPacket = !forza && lmu.isValid();

    values_.pitTimeLoss = pitTimeLoss(in.trackOrdinal, in.game, in.completedLaps, in.averageLapSeconds);

    // Le Mans Ultimate's packet gives its temperatures in °C.
    std::array<double, 4> raw = in.liveTireTemps;
    // These two games keep the live state's temperatures. For the others the copy is overwritten
    // from the packet, so without a readable packet the live readings are dropped and all four
    // wheels become 0, which means no reading below.
    if (!(in.game == GameId::f125 || in.game == GameId::projectMotorRacing)) {
        for (std::size_t wheel = 0; wheel < raw.size(); ++wheel) {
            raw[wheel] = forza       ? static_cast<double>(forza->tireTempF(wheel))
                         : lmuPacket ? lmu.wheelTempC(static_cast<int>(wheel))
                                     : 0.0;
        }
    }
    for (std::size_t wheel = 0; wheel < raw.size(); ++wheel) {
        double& shown = values_.tireTemps[wheel];
        if (!std::isfinite(raw[wheel]) || raw[wheel] == 0.0) {
            // No reading: the next one is taken unfiltered.
            shown = 0.0;
            continue;
        }
        const double converted = live::convertTireTemp(in.game, in.tempUnit, raw[wheel]);
        // Each pass moves a fifth of the way to the new reading: 100 shown and 110 read give 0.8 *
        // 100 + 0.2 * 110 = 102. A stored 0 marks a wheel without a previous value, which takes
        // the reading whole instead of climbing from 0.
        shown = shown == 0.0 ? converted : kSmoothingKeep * shown + (1.0 - kSmoothingKeep) * converted;
    }

    // Only a Forza datagram carries the normalised travel the bars show.
    values_.suspensionTravel = {0.0, 0.0, 0.0, 0.0};
    if (forza && in.game != GameId::projectMotorRacing) {
        for (std::size_t wheel = 0; wheel < values_.suspensionTravel.size(); ++wheel) {
            values_.suspensionTravel[wheel] = forza->suspensionTravelNormalized(wheel);
        }
    }

    // Le Mans Ultimate's maximum is the live value too: its packet has none at
    // the Forza offset. A maximum of 0 would put the redline at 0 rpm.
    const double gameMaxRpm = in.game == GameId::forzaMotorsport || in.game == GameId::forzaHorizon5
                                  ? (forza ? static_cast<double>(forza->engineMaxRpm()) : 0.0)
                                  : in.liveMaxRpm;
    // NaN, infinity, zero and negative maxima all end as the fallback of 10000, so the ratios
    // below have a usable base.
    values_.maxRpm = std::isfinite(gameMaxRpm) && gameMaxRpm > 0.0 ? gameMaxRpm : kFallbackMaxRpm;

    // Tested before the profile, so a shift profile handed in for F1 25 is not consulted.
    if (in.game == GameId::f125) {
        values_.redlineRatio = kF1RedlineRatio;
        values_.shiftRpm = kF1ShiftRatio * values_.maxRpm;
    } else if (in.profile == nullptr) {
        const live::EnginePeaks peaks{in.rpmAtPeakPower, in.rpmAtPeakTorque};
        values_.shiftRpm = live::getAutomaticOptimalShiftRpm(values_.maxRpm, peaks);
        values_.redlineRatio = live::getAutomaticRedlineRatio(values_.maxRpm, peaks);
    } else {
        // The profile replaces the maximum found above as well, so the redline ratio is multiplied
        // by the maximum it belongs to.
        values_.maxRpm = in.profile->maxRPM;
        values_.redlineRatio = in.profile->redline;
        // The gear is clamped before it is narrowed to int, so a huge 64-bit value cannot turn
        // into some other gear: 200 becomes 99.
        values_.shiftRpm =
            in.profile->upshiftRpm(static_cast<int>(std::clamp<std::int64_t>(in.gear, -1, 99)));
    }

    lastRpm_ = in.rpm;
    // An rpm of 0 keeps both flags off, even when a threshold is itself 0.
    const bool shift = in.rpm != 0.0 && in.rpm >= values_.shiftRpm;
    const bool redline = in.rpm != 0.0 && in.rpm >= values_.redlineRatio * values_.maxRpm;
    // Has to run before the two assignments below: once the old flags are overwritten, no crossing
    // could be seen.
    FlagChanges changes{shift != values_.optimalShiftReached, redline != values_.redlineReached};
    values_.optimalShiftReached = shift;
    values_.redlineReached = redline;
    return changes;
}

ShiftSoundStep DashboardDerivedValues::shiftSoundStep(bool playing, bool paused) const {
    // With a maximum of 8000 and a ratio of 0.9 the limit is 7200. At 7200 the sound is started
    // unless it is playing; at 7199 a pause is requested on each call until the player reports
    // that it is paused.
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
