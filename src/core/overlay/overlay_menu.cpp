/*
 * Turns an OverlayState into values the menu panel can draw directly: text keys with parameters,
 * formatted numbers, colours and ring fractions. Nothing is stored between calls and the state is
 * only read, so the functions can be called in any order. Row and page functions collect the
 * pieces, while small formatters below them decide how a single number looks and when it becomes
 * "-". The tyre page also takes its laps left from the calculation in overlay_race.
 */
#include "overlay/overlay_menu.h"

#include "catalog/display_helpers.h"
#include "live/tire_temperature.h"
#include "model/text_lookup.h"
#include "overlay/overlay_race.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace halvex::overlay {

using model::GameId;

namespace {

constexpr std::uint32_t kWearWhite = 0xFFFFFFFF;
constexpr std::uint32_t kWearYellow = 0xFFFDA601;
constexpr std::uint32_t kWearBrown = 0xFFBF540D;
constexpr std::uint32_t kWearRed = 0xFFF9172B;

// The buffer bounds the text: snprintf cuts a huge value at 63 characters instead of writing past
// the end.
std::string fixed(double value, int decimals) {
    char buffer[64];
    // +0.0 turns a negative zero into "0".
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value + 0.0);
    return buffer;
}

MenuText key(std::string_view k) {
    return MenuText::literal(std::string(k));
}

// With three stints, only currentStint 2 qualifies. An index equal to the plan's size, which
// processTireChange leaves behind after a change on the last stint, does not.
bool onLastStint(const OverlayState& state) {
    return !state.strategy.empty() &&
           static_cast<std::size_t>(state.currentStint) + 1 == state.strategy.size() &&
           state.currentStint >= 0;
}

} // namespace

std::pair<std::size_t, std::size_t> visibleStints(std::size_t planSize, int currentStint) {
    if (planSize <= kMaxStrategyChips) {
        return {0, planSize};
    }
    // A negative stint is raised to 0 before the cast, which would otherwise make it a huge index.
    // With nine stints and current stint 5 the range is [5, 9), four chips; a stint past the end
    // gives an empty range.
    const auto first = std::min(static_cast<std::size_t>(std::max(currentStint, 0)), planSize);
    return {first, std::min(first + kMaxStrategyChips, planSize)};
}

PlanRow strategyPlanRow(const OverlayState& state) {
    // The order of these checks decides which hint wins: without a starting tyre, rivals mode
    // still shows the start hint. A total of one lap counts as no race length.
    if (!state.startingTire || state.totalLaps <= 1) {
        return {PlanRowKind::startHint, key(model::textKey("overlayGenerateStrategyHint")), {}};
    }
    if (state.rivalsMode) {
        return {PlanRowKind::rivalsHint, key(model::textKey("overlayGenerateStrategyHint2")), {}};
    }
    if (state.strategy.empty()) {
        return {PlanRowKind::calculating, key(model::textKey("mainOverlayCalculating2")), {}};
    }
    PlanRow row{PlanRowKind::chips, {}, {}};
    const auto [first, last] = visibleStints(state.strategy.size(), state.currentStint);
    for (std::size_t i = first; i < last; ++i) {
        const auto& stint = state.strategy[i];
        StrategyChip chip{stint.tire, {}};
        // A stint ending on the race's final lap needs no stop. In a 30-lap race, pit lap 30
        // becomes "End" and pit lap 12 becomes "Lap" with 12.
        if (!stint.pitLap || *stint.pitLap == state.totalLaps) {
            chip.end = key(model::textKey("mainOverlayStrategyEnd"));
        } else {
            chip.end = {std::string(model::textKey("mainOverlayPitLap")), "lap",
                        std::to_string(*stint.pitLap)};
        }
        row.chips.push_back(std::move(chip));
    }
    return row;
}

MenuText pitInText(const OverlayState& state) {
    // Tested first, so the last stint never asks for a stop, even when its tyre or fuel laps have
    // reached 0.
    if (onLastStint(state)) {
        return key(model::textKey("mainOverlayNoStop"));
    }
    const int a = state.stintLapsLeft;
    const int b = state.fuelLapsLeft;
    if (a > 0 && b > 0) {
        return {std::string(model::textKey("dashboardTireLife")), "tireLife", std::to_string(std::min(a, b))};
    }
    // A 0 outweighs a negative count on the other side: 0 and -1 ask for a stop now, while -1 and
    // 5 fall through to "-".
    if (a == 0 || b == 0) {
        return key(model::textKey("mainOverlayPitInThisLap"));
    }
    return MenuText::literal("-");
}

NextTire nextTire(const OverlayState& state) {
    if (!state.startingTire || state.strategy.empty()) {
        return {NextTire::Kind::text, MenuText::literal("-"), {}};
    }
    const auto next = static_cast<std::size_t>(std::max(state.currentStint, 0)) + 1;
    // The clamp above only keeps the cast from wrapping. The sign is tested again here, or a
    // negative stint would show the tyre of stint 1 as the next one.
    if (state.currentStint >= 0 && next < state.strategy.size()) {
        return {NextTire::Kind::badge, {}, state.strategy[next].tire};
    }
    if (onLastStint(state)) {
        return {NextTire::Kind::text, key(model::textKey("mainOverlayNone")), {}};
    }
    // Left over for a negative stint or one past the end of the plan.
    return {NextTire::Kind::nothing, {}, {}};
}

std::string predictedPitstopText(int pitStopTime) {
    return std::to_string(pitStopTime) + "s";
}

std::string fuelPerLapText(double fuelPerLap) {
    if (fuelPerLap == 0.0 || !std::isfinite(fuelPerLap)) {
        return "-";
    }
    return fixed(100.0 * fuelPerLap, 2) + "%";
}

RefuelText refuelText(const OverlayState& state) {
    const double perLap = 100.0 * state.fuelPerLap;
    const int lapsLeft = state.totalLaps - state.lapNumber;
    if (perLap != 0.0 && std::isfinite(perLap) && state.totalLaps > 1 && lapsLeft - state.fuelLapsLeft > 0) {
        // Whole laps decide whether fuel is needed, the exact fractions decide how much. With 20
        // laps left, fuel for 12, 0.04 of a tank per lap and half a tank on board: 20 * 4 - 50 =
        // 30, shown as "30.00%".
        const double toAdd = lapsLeft * perLap - 100.0 * state.fuel;
        if (std::isfinite(toAdd)) {
            return {fixed(toAdd, 2) + "%", true};
        }
    }
    return {"-", false};
}

TimingPage timingPage(const OverlayState& state) {
    return {catalog::getLapTimeFormat(state.bestLapTime), catalog::getLapTimeFormat(state.bestStintLapTime),
            catalog::getLapTimeFormat(state.optimalLapTime), catalog::getLapTimeFormat(state.averageLapTime),
            state.startPosition - state.racePosition};
}

std::uint32_t menuTireWearColor(double wear) {
    // NaN fails every comparison, so without its own test it would fall through to red.
    if (std::isnan(wear) || wear < 50.0) {
        return kWearWhite;
    }
    if (wear < 60.0) {
        return kWearYellow;
    }
    if (wear < 70.0) {
        return kWearBrown;
    }
    return kWearRed;
}

double tireRingFraction(double wear) {
    // std::clamp must not be given NaN, hence the early return. Wear 37 gives 0.63, and wear of
    // 100 or more an empty ring.
    if (std::isnan(wear)) {
        return 0.0;
    }
    return std::clamp(100.0 - wear, 0.0, 100.0) / 100.0;
}

std::string wearPercentText(double wear) {
    return std::isfinite(wear) ? fixed(wear, 0) : "-";
}

// Rounding before printing settles exact halves: 92.5 shows as "93" for F1 25, whatever printf
// would do with a half.
std::string formatTireTemp(GameId game, double converted) {
    if (!std::isfinite(converted)) {
        return "-";
    }
    // std::round takes halves away from zero.
    return game == GameId::f125 ? fixed(std::round(converted), 0) : fixed(converted, 1);
}

bool tireTempColorIsFahrenheit(GameId game) {
    return !live::isCelsiusGame(game);
}

std::string averageWearText(double wearPerLap) {
    return std::isfinite(wearPerLap) ? fixed(wearPerLap, 1) : "-";
}

// getTireLifeForOneTire returns 0 when it has no wear to go by and a negative count past its wear
// limit; both end up as "-".
std::string tireLifeText(int laps) {
    return laps < 1 ? "-" : std::to_string(laps);
}

std::array<TireBlock, 4> tirePage(const OverlayState& state, model::TempUnit unit) {
    // Must stay in the index order of the state's tyre arrays, since `i` picks both the key and
    // the array entries. Even indices are the left-hand tyres.
    static constexpr std::array<std::string_view, 4> kKeys{"FL", "FR", "RL", "RR"};
    std::array<TireBlock, 4> blocks;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const double wear = state.tireWear[i];
        const double temperature = state.tireTemp[i];
        blocks[i] = {.left = i % 2 == 0,
                     .fraction = tireRingFraction(wear),
                     .ringColor = menuTireWearColor(wear),
                     .wear = wearPercentText(wear),
                     .temperature =
                         formatTireTemp(state.gameId, live::convertTireTemp(state.gameId, unit, temperature)),
                     .rawTemperature = temperature,
                     .averageWear = averageWearText(state.avgWear[i]),
                     .tireLife = tireLifeText(getTireLifeForOneTire(state, kKeys[i]))};
    }
    return blocks;
}

const char* tempUnitLabel(model::TempUnit unit) {
    return unit == model::TempUnit::fahrenheit ? "°F" : "°C";
}

} // namespace halvex::overlay
