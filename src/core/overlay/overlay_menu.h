#pragma once

// What the overlay's menu panel shows, from the overlay's record
// (overlay_state.h): the strategy page (the plan's chips, Pit In, Next Tire,
// the predicted pit stop, fuel per lap and the fuel to add), the timing page
// and the tyre page (wear rings in the overlay's own bands, temperatures in
// the user's unit, wear per lap and laps left). Texts are translation keys
// with at most one "@name" parameter; a key the table lacks ("-", "24s")
// shows as itself. Colours are ARGB. The temperature colour is the live
// views' rule; this file only says in which unit it reads the raw value.

#include "model/enums.h"
#include "overlay/overlay_state.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace halvex::overlay {

// A text of the menu: a key looked up in the translation table, with its
// parameter "@param" replaced by `value` when `param` is not empty.
struct MenuText {
    std::string key;
    std::string param;
    std::string value;

    static MenuText literal(std::string text) { return {std::move(text), {}, {}}; }
    bool operator==(const MenuText&) const = default;
};

// --- Strategy page.

inline constexpr std::size_t kMaxStrategyChips = 6;

// The stints of the plan row, [first, last): the whole plan of at most six
// stints, else six from the current stint on, cut at the plan's end.
std::pair<std::size_t, std::size_t> visibleStints(std::size_t planSize, int currentStint);

struct StrategyChip {
    model::TireType tire = model::TireType::Medium;
    // "End", or "Lap\n@lap" with the stint's pit lap.
    MenuText end;

    bool operator==(const StrategyChip&) const = default;
};

enum class PlanRowKind {
    startHint,   // no starting tyre or no race length yet
    rivalsHint,  // rivals mode: no strategy
    calculating, // the first plan is not there yet
    chips,
};

struct PlanRow {
    PlanRowKind kind = PlanRowKind::startHint;
    MenuText hint; // the hint or "Calculating..." (none for chips)
    std::vector<StrategyChip> chips;
};

PlanRow strategyPlanRow(const OverlayState& state);

// "No Stop" on the last stint; the smaller of the stint's and the fuel's laps
// while both are known and above 0; "This Lap" when either is 0; else "-".
MenuText pitInText(const OverlayState& state);

struct NextTire {
    enum class Kind { text, badge, nothing };
    Kind kind = Kind::text;
    MenuText text;
    model::TireType tire = model::TireType::Medium;

    bool operator==(const NextTire&) const = default;
};

// "-" without a starting tyre or a plan; the next stint's compound; "None" on
// the last stint.
NextTire nextTire(const OverlayState& state);

// "24s".
std::string predictedPitstopText(int pitStopTime);
// "2.35%" of a fraction of a tank; "-" for 0.
std::string fuelPerLapText(double fuelPerLap);

struct RefuelText {
    std::string text;
    bool warning = false; // orange-red: fuel must be added

    bool operator==(const RefuelText&) const = default;
};

// The fuel to add for the laps left beyond what the tank lasts, in percent of
// a tank; "-" when none is needed or it cannot be told.
RefuelText refuelText(const OverlayState& state);

// --- Timing page.

struct TimingPage {
    std::string bestLap;
    std::string fastestStintLap;
    std::string optimalLap;
    std::string averageLap;
    int positionsGained = 0; // start position - race position
};

TimingPage timingPage(const OverlayState& state);

// --- Tyre page.

// The overlay's wear bands: white below 50, yellow to 60, brown to 70, red
// from 70; NaN white.
std::uint32_t menuTireWearColor(double wear);
// The tread left as a share of the ring: clamp(100 - wear, 0, 100) / 100; 0
// for a value that is not a number.
double tireRingFraction(double wear);
// The wear with no decimals, "37" ("-5" below 0).
std::string wearPercentText(double wear);
// A converted temperature: whole numbers for F1 25, one decimal otherwise.
std::string formatTireTemp(model::GameId game, double converted);
// Whether the temperature colour takes the game's raw value as °F: the Forza
// titles; the Celsius games' values are tested as °C.
bool tireTempColorIsFahrenheit(model::GameId game);
// The wear per lap with one decimal, "2.4".
std::string averageWearText(double wearPerLap);
// Laps left, "-" below 1.
std::string tireLifeText(int laps);

struct TireBlock {
    bool left = true;
    double fraction = 0.0;
    std::uint32_t ringColor = 0;
    std::string wear;        // "37", shown with "%"
    std::string temperature; // "92.4", shown with the unit's label
    double rawTemperature = 0.0;
    std::string averageWear; // "2.4"
    std::string tireLife;    // "8" or "-"

    bool operator==(const TireBlock&) const = default;
};

// FL, FR, RL, RR.
std::array<TireBlock, 4> tirePage(const OverlayState& state, model::TempUnit unit);

// "°F" or "°C".
const char* tempUnitLabel(model::TempUnit unit);

} // namespace halvex::overlay
