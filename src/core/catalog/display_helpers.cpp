/*
 * Turns ordinals and raw numbers into what is shown for them: names, country codes, track figures,
 * colours and formatted times. Track and car lookups first choose a table by game, and a miss ends
 * in a fallback value instead of an error. Only track names can pass through the caller's text
 * lookup, and nothing is remembered between calls.
 */
#include "catalog/display_helpers.h"

#include "catalog/forza_car_catalog.h"
#include "catalog/lmu_car_registry.h"
#include "catalog/lmu_track_registry.h"
#include "catalog/name_folding.h"
#include "catalog/pmr_track_registry.h"
#include "model/numeric.h"

#include <algorithm>
#include <cmath>

namespace halvex::catalog {
namespace {

using model::GameId;

bool isForza(GameId game) {
    return game == GameId::forzaMotorsport || game == GameId::forzaHorizon5;
}

constexpr std::string_view kUnknownCountry = "USA";
constexpr int kDefaultPitStopSeconds = 35;
constexpr int kDefaultF1PitStopSeconds = 25;
constexpr ArgbColor kDefaultClassColor = 0xFFC7368E; // class E

// A lookup that fails gives `fallback`, untranslated.
std::string translated(const TextLookup& translate, std::string key, std::string_view fallback) {
    // Without a lookup the key itself comes back, not the fallback: a negative track ordinal then
    // reads "UnknownTrack", while a lookup that throws gives "Unknown Circuit".
    if (!translate) {
        return key;
    }
    try {
        return translate(key, {});
    } catch (...) {
        return std::string(fallback);
    }
}

// The trimmed name, or nothing when it is missing or blank.
std::optional<std::string> reportedOrNothing(std::optional<std::string_view> name) {
    if (!name) {
        return std::nullopt;
    }
    const auto trimmed = trimUnicodeWhitespace(*name);
    return trimmed.empty() ? std::nullopt : std::optional<std::string>(trimmed);
}

// Pads but never cuts: 7 at width 2 is "07", and 125 stays "125". The value must not be negative,
// as the zeros would go in front of the minus sign.
std::string padded(std::int64_t value, std::size_t width) {
    auto text = std::to_string(value);
    if (text.size() < width) {
        text.insert(0, width - text.size(), '0');
    }
    return text;
}

} // namespace

std::string getTrackName(std::int64_t trackOrdinal, GameId gameId, const TextLookup& translate) {
    // Checked before the game is looked at, so a negative ordinal reads the same for every game.
    if (trackOrdinal < 0) {
        return translated(translate, "UnknownTrack", "Unknown Circuit");
    }
    switch (gameId) {
    case GameId::lmu:
        if (const auto* track = LmuTrackOrdinalRegistry::resolveByOrdinal(trackOrdinal)) {
            return std::string(track->name);
        }
        return unknownNumberName(trackOrdinal);
    case GameId::projectMotorRacing:
        if (const auto* track = PmrTrackOrdinalRegistry::resolveByOrdinal(trackOrdinal)) {
            return std::string(track->displayName);
        }
        return unknownNumberName(trackOrdinal);
    case GameId::f125:
        if (const auto* track = findF1Track(trackOrdinal)) {
            return std::string(track->name);
        }
        return unknownNumberName(trackOrdinal);
    // These tracks carry a text key instead of a finished name, so they leave the switch for the
    // translation below; the other games return their names directly.
    case GameId::forzaMotorsport:
    case GameId::forzaHorizon5:
        break;
    }
    const auto* track = findForzaTrack(trackOrdinal);
    // An unknown ordinal's fallback goes through the text table too: it is no
    // key, so it comes back unchanged.
    auto fallback = unknownNumberName(trackOrdinal);
    return translated(translate, track != nullptr ? std::string(track->nameKey) : fallback, fallback);
}

std::string_view getTrackCountryCode(std::int64_t trackOrdinal, GameId gameId) {
    // An empty code means there is no track at all, unlike an ordinal that is merely unknown,
    // which gets the default country at the end.
    if (trackOrdinal < 0) {
        return {};
    }
    switch (gameId) {
    case GameId::f125:
        if (const auto* track = findF1Track(trackOrdinal)) {
            return track->countryCode;
        }
        break;
    case GameId::lmu:
        if (const auto* track = LmuTrackOrdinalRegistry::resolveByOrdinal(trackOrdinal)) {
            return track->countryCode;
        }
        break;
    case GameId::projectMotorRacing:
        if (const auto* track = PmrTrackOrdinalRegistry::resolveByOrdinal(trackOrdinal)) {
            return track->countryCode;
        }
        break;
    case GameId::forzaMotorsport:
    case GameId::forzaHorizon5:
        if (const auto* track = findForzaTrack(trackOrdinal)) {
            return track->countryCode;
        }
        break;
    }
    return kUnknownCountry;
}

double getTrackDistance(std::int64_t trackOrdinal, GameId gameId) {
    if (isForza(gameId)) {
        const auto* track = findForzaTrack(trackOrdinal);
        return track != nullptr ? track->lengthKm : 0.0;
    }
    if (gameId == GameId::f125) {
        const auto* track = findF1Track(trackOrdinal);
        return track != nullptr ? track->lengthKm : 0.0;
    }
    // 0.0 stands for an unknown length, both for a missed lookup and for the games without a
    // length here; check for it before dividing.
    return 0.0;
}

int getTrackPitStopTime(std::int64_t trackOrdinal, GameId gameId) {
    if (isForza(gameId)) {
        const auto* track = findForzaTrack(trackOrdinal);
        return track != nullptr ? track->pitStopSeconds : kDefaultPitStopSeconds;
    }
    if (gameId == GameId::f125) {
        const auto* track = findF1Track(trackOrdinal);
        return track != nullptr ? track->pitStopSeconds : kDefaultF1PitStopSeconds;
    }
    // The remaining games have no pit stop lookup here, so all their tracks share the general
    // default.
    return kDefaultPitStopSeconds;
}

std::string getCarNameByGame(std::int64_t carOrdinal, std::optional<std::string_view> reportedName,
                             GameId gameId) {
    switch (gameId) {
    case GameId::forzaMotorsport:
        return forzaMotorsportCarName(carOrdinal);
    case GameId::forzaHorizon5:
        return forzaHorizon5CarName(carOrdinal);
    case GameId::f125:
        // For this game the car ordinal is looked up as a team, so the team's name serves as the
        // car name.
        if (const auto name = f1TeamName(carOrdinal)) {
            return std::string(*name);
        }
        break;
    case GameId::lmu:
        // The registry comes first here; the reported name counts only for an ordinal the registry
        // does not know, and a blank one falls through to the numbered name.
        if (const auto* car = LmuCarOrdinalRegistry::resolveByOrdinal(carOrdinal)) {
            return std::string(car->name);
        }
        if (auto name = reportedOrNothing(reportedName)) {
            return std::move(*name);
        }
        break;
    case GameId::projectMotorRacing:
        // The game's own short name is shown; the registry is not consulted.
        if (auto name = reportedOrNothing(reportedName)) {
            return std::move(*name);
        }
        break;
    }
    return unknownNumberName(carOrdinal);
}

ArgbColor getCarClassColor(std::string_view classLabel) {
    const auto colors = classColors();
    // The label must match exactly, letter case included; anything else gets the default colour.
    const auto it = std::find_if(colors.begin(), colors.end(),
                                 [&](const ClassColor& c) { return c.label == classLabel; });
    return it != colors.end() ? it->color : kDefaultClassColor;
}

std::string getLapTimeFormat(double seconds, bool dropMilliseconds, std::optional<double> divisor) {
    static constexpr std::string_view kInvalid = "00:00:000";
    const double t = divisor ? seconds / *divisor : seconds;
    // Rounded once, then split: splitting the floating-point value would show
    // 61.007 as 01:01.006.
    const auto totalMs = model::roundOr<std::int64_t>(std::fabs(t) * 1000.0, -1);
    // A rounded absolute value cannot be negative, which leaves -1 free to mark a time that could
    // not be rounded.
    if (totalMs < 0) {
        return std::string(kInvalid);
    }
    // The sign needs at least one whole millisecond: -0.0004 rounds to 0 and shows "00:00.000"
    // without a minus.
    std::string text = t < 0 && totalMs > 0 ? "-" : "";
    // 83.456 s is 83456 ms, which splits into 1, 23 and 456: "01:23.456". Hours are not split off,
    // so 3725 s reads "62:05.000".
    text += padded(totalMs / 60'000, 2);
    text += ':';
    text += padded(totalMs / 1000 % 60, 2);
    // The milliseconds are cut, not rounded into the seconds: 59.9 s becomes "00:59".
    if (!dropMilliseconds) {
        text += '.';
        text += padded(totalMs % 1000, 3);
    }
    return text;
}

double getSpeedFormatNum(model::SpeedUnit unit, double mph) {
    constexpr double kKmPerMile = 1.609344;
    return unit == model::SpeedUnit::miles ? mph : mph * kKmPerMile;
}

std::string getF1FormulaType(std::int64_t formulaId) {
    switch (formulaId) {
    case 0:
        return "F1 Modern";
    case 1:
        return "F1 Classic";
    case 2:
        return "F2";
    case 3:
        return "F1 Generic";
    case 4:
        return "Beta";
    case 6:
        return "Esports";
    case 8:
        return "F1 World";
    case 9:
        return "F1 Elimination";
    // Ids without a label, 5 and 7 among them, show their number.
    default:
        return "Unknown #" + std::to_string(formulaId);
    }
}

int getCurrentSectorToolTip(std::span<const double> sectorTimes, double timeIntoLap,
                            std::optional<double> divisor) {
    // Only the time into the lap is divided, so the divisor must bring it to the unit of the
    // sector times.
    const double t = divisor ? timeIntoLap / *divisor : timeIntoLap;
    double sum = 0.0;
    for (std::size_t i = 0; i < sectorTimes.size(); ++i) {
        sum += sectorTimes[i];
        // Sectors of 30, 35 and 28 s with t = 50 give sums of 30 and 65, so the answer is sector
        // 2, counted from 1. A time exactly on a boundary belongs to the sector that ends there.
        if (sum >= t) {
            return static_cast<int>(i + 1);
        }
    }
    // A time past the sum of all sectors stays in the last one; an empty list gives 0.
    return static_cast<int>(sectorTimes.size());
}

} // namespace halvex::catalog
