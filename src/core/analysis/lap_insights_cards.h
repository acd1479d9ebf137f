#pragma once

// What the lap insights screen's cards, chips and tiles print, and which
// of them each arrangement of the screen holds: plain functions over the
// values a load made (lap_figures.h) and the lap and session records. Texts
// go through a model::TextLookup (an empty one stands for the keys
// themselves); numbers are printed with '.' as the decimal mark in every
// language. A missing or non-finite value prints "--".

#include "analysis/lap_figures.h"
#include "model/enums.h"
#include "model/text_lookup.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace halvex::analysis {

using Argb = std::uint32_t;

inline constexpr std::string_view kNoValue = "--";

// `value` with `decimals` decimals, never "-0.0"; "--" when not finite.
std::string fixedText(double value, int decimals);

// --- Layout

// At least 900 logical pixels of available width: the desktop arrangement.
bool isDesktopLayout(double availableWidth);

// The elements of the body. The chart elements are the chart cards'; the
// button section holds the Dyno and the car-setup buttons.
enum class InsightsElement {
    telemetryChart,
    suspensionTravelChart,
    lateralGChart,
    rpmAndSteeringCharts,
    tireWearChart,
    tireTempChart,
    f1BrakeTempChart,
    suspensionCard,
    trackMapCard,
    lapInfoCard,
    buttonSection,
    sectorsCard,
    metricsGrid,
    percentagesGrid,
    fuelCard,
    tireTempSummaryCard,
    tireWearSummaryCard,
    ersCard,
    gForceCard,
    powerTorqueCard,
    gripCard,
    slipRatioGripCard,
};

// The name QML picks an element's view by ("lapInfoCard").
std::string_view elementName(InsightsElement element);

// What decides the elements besides the game.
struct LayoutFacts {
    model::GameId game = model::GameId::forzaMotorsport;
    bool hasLateralG = false;
    bool showErsCard = false;
    bool hasGForceData = false;
    // avgHorsePower or avgTorque known.
    bool hasPowerOrTorque = false;
};

struct DesktopElements {
    std::vector<InsightsElement> charts; // the left column
    std::vector<InsightsElement> cards;  // the right column, 20 % of the window
};

DesktopElements desktopElements(const LayoutFacts& facts);
std::vector<InsightsElement> mobileElements(const LayoutFacts& facts);

bool isForza(model::GameId game);

// --- Lap info card

// The gap of a lap to the session best: "+1.456", "-2.500", "+1:10.500",
// split from one rounding to whole milliseconds; "--" without a best or
// with a gap that is not finite.
std::string formatGapToBest(double lapTime, std::optional<double> sessionBest);

struct LapTypeBadge {
    std::string_view nameKey;
    Argb color = 0;
};
LapTypeBadge lapTypeBadge(model::LapType type);

// --- Sectors card

struct SectorPill {
    std::string label; // "S1"
    std::string text;  // seconds, three decimals; "--" where the lap has none
    bool best = false; // equal to the session's best sector of its place
};
inline constexpr Argb kSectorBestColor = 0xFFAB47BC;
inline constexpr Argb kSectorColor = 0xFF2E2A2A;

// Three pills. A place the lap or a non-empty best list lacks is never read:
// a missing lap sector shows "--" and is not best.
std::vector<SectorPill> sectorPills(std::span<const double> sectors, std::span<const double> bestSectors);

// --- Metrics and percentages

// x with no decimals when finite and above 0, else "--".
std::string formatSpeedValue(double x);
// The mean of the finite entries; none without one.
std::optional<double> averageFinite(std::span<const double> values);
// "#3"; "--" below 1.
std::string formatRacePosition(std::int64_t position);
// A whole number; "--" below 1.
std::string formatGearChanges(int count);
// The tile's value: clamped to 0..100 when finite, else 0.
double percentTileValue(double percent);

// --- Fuel card

struct FuelFigure {
    std::string number;
    std::string unit; // " kg", " L", " %"
};
// `consumption` is the lap's stored fuel figure; `measuredF1Kg` the fuel the
// F1 packets say the lap used (the load's figure).
FuelFigure fuelFigure(model::GameId game, double consumption, bool hasF1Telemetry, bool hasPmrTelemetry,
                      std::optional<double> measuredF1Kg);

// --- Condition and tyre chips

// "°C" or "°F".
std::string_view temperatureUnitLabel(model::TempUnit unit);
bool shouldShowF1ConditionChips(model::GameId game, std::optional<double> trackTemp,
                                std::optional<double> airTemp, std::optional<std::int64_t> weatherCode);
std::string describeF1Weather(std::optional<std::int64_t> code, const model::TextLookup& texts);
std::string describeF1TrackCondition(std::optional<std::int64_t> code, const model::TextLookup& texts);
// One decimal, a space and the unit label.
std::string formatF1TempValue(std::optional<double> value, model::TempUnit unit);
// The condition chips' texts in their order, without the "--" ones.
std::vector<std::string> f1ConditionChips(std::optional<std::int64_t> weatherCode,
                                          std::optional<double> trackTemp, std::optional<double> airTemp,
                                          model::TempUnit unit, const model::TextLookup& texts);

inline constexpr Argb kUnknownCompoundColor = 0xFFFF4500;

struct F1TyreChipData {
    std::string label;
    Argb color = 0;
    std::string letter;
    std::string ageText;
};
// "--", "1 lap", "n laps".
std::string formatTyreAge(std::optional<std::int64_t> laps, const model::TextLookup& texts);
// The visual compound, else the actual one; none without either.
std::optional<F1TyreChipData> resolveF1TyreChipData(std::optional<std::int64_t> visual,
                                                    std::optional<std::int64_t> actual,
                                                    std::optional<std::int64_t> ageLaps,
                                                    const model::TextLookup& texts);

struct LmuCompoundVisual {
    std::string letter;
    Argb color = 0;
    std::string_view labelKey;

    bool operator==(const LmuCompoundVisual&) const = default;
};
std::optional<LmuCompoundVisual> mapLmuCompound(const std::optional<std::string>& name,
                                                std::optional<std::int64_t> index);
struct LmuTyreChipData {
    LmuCompoundVisual front;
    LmuCompoundVisual rear;
};
std::optional<LmuTyreChipData> resolveLmuTyreChipData(const std::optional<std::string>& frontName,
                                                      std::optional<std::int64_t> frontIndex,
                                                      const std::optional<std::string>& rearName,
                                                      std::optional<std::int64_t> rearIndex);

// --- Energy, forces, power, grip

// kJ with one decimal; from 1000 kJ on (unrounded) MJ with two.
std::string formatEnergy(std::optional<double> joules);
// The energy and, with a fraction, " (86%)".
std::string formatErsStoreWithPercent(std::optional<double> joules, std::optional<double> fraction);
std::string describeErsMode(std::optional<std::int64_t> mode, const model::TextLookup& texts);
std::string formatGForceWithUnit(double g);
// The G-force card's figures: the F1 ones when the lap has F1 packets, else
// the Forza ones (also made from PMR1 records); none, and so no card, when
// the chosen six values are all unknown. An F1 lap never falls back to the
// Forza figures.
std::optional<GForceFigures> resolveGForceCardData(const LapFigures& figures);
// No decimals and " HP" / " Nm"; "--" unless above 0.
std::string formatHorsePower(std::optional<double> hp);
std::string formatTorque(std::optional<double> nm);
// The grip left: 100 − the stored slip percentage clamped to 0..100, two
// decimals and " %"; "--" when not finite.
std::string formatGripLeft(double slipPercent);

} // namespace halvex::analysis
