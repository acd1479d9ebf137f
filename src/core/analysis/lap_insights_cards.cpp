/*
 * Turns a lap's figures and facts into what the insights screen shows: which charts and cards
 * appear in what order, and the texts, letters and colours on them. The functions keep no state
 * between calls; they share constant compound entries and a few small helpers. Numbers pass
 * through fixedText, worded texts through lookup, and a missing or unusable value mostly becomes
 * kNoValue, which f1ConditionChips also uses as the sign to leave a chip out. Values must arrive
 * in the unit they are to be shown in, as the temperature and speed formatters convert nothing.
 */
#include "analysis/lap_insights_cards.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace halvex::analysis {

namespace {

// Without a lookup the key itself is returned, so a card still carries readable text; the params
// are then unused.
std::string lookup(const model::TextLookup& texts, std::string_view key,
                   std::initializer_list<model::TextParam> params = {}) {
    return texts ? texts(key, params) : std::string(key);
}

// Zero-pads to at least the given width: 7 at width 3 gives "007". A longer number is not cut.
std::string padded(long long value, int width) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0*lld", width, value);
    return buffer;
}

// The letter and colour are shown as they stand, while nameKey is a text key that still has to go
// through a lookup.
struct Compound {
    const char* letter;
    Argb color;
    std::string_view nameKey;
};

constexpr Compound kSoft{"S", 0xFFEA1D2C, model::textKey("lapInsightsF1CompoundSoft")};
constexpr Compound kMedium{"M", 0xFFF7D447, model::textKey("lapInsightsF1CompoundMedium")};
constexpr Compound kHard{"H", 0xFFE6E7EA, model::textKey("lapInsightsF1CompoundHard")};
constexpr Compound kWet{"W", 0xFF0C6DDC, model::textKey("lapInsightsF1CompoundWet")};
constexpr Compound kIntermediate{"I", 0xFF2DB86B, model::textKey("lapInsightsF1CompoundIntermediate")};
constexpr Compound kUnknown{"?", kUnknownCompoundColor, model::textKey("Unknown")};

// Several codes share one compound, so the number cannot be recovered from the result. An unlisted
// code gives nullptr rather than kUnknown, which lets the caller put the code into its label. The
// pointers refer to constants and stay valid.
const Compound* f1Compound(std::int64_t code) {
    switch (code) {
    case 7:
        return &kIntermediate;
    case 8:
    case 15:
        return &kWet;
    case 16:
    case 19:
    case 20:
        return &kSoft;
    case 17:
    case 21:
        return &kMedium;
    case 18:
    case 22:
        return &kHard;
    default:
        return nullptr;
    }
}

LmuCompoundVisual visualOf(const Compound& compound) {
    return {.letter = compound.letter, .color = compound.color, .labelKey = compound.nameKey};
}

// Keeps the number visible for a code the tables do not list: 9 reads "Unknown (9)" when the
// lookup gives that word.
std::string unknownWithCode(std::int64_t code, const model::TextLookup& texts) {
    return lookup(texts, "Unknown") + " (" + std::to_string(code) + ")";
}

std::string wholeText(double value) {
    return fixedText(value, 0);
}

} // namespace

// Not finite gives kNoValue, so callers may pass a raw figure. With 0 decimals the value is
// rounded first, since printf commonly rounds an exact half to the even neighbour: 2.5 reads "3"
// here, not "2".
std::string fixedText(double value, int decimals) {
    if (!std::isfinite(value)) {
        return std::string(kNoValue);
    }
    char buffer[64];
    // Whole numbers round halves away from zero.
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, decimals == 0 ? std::round(value) : value);
    std::string text = buffer;
    // A value that rounds to zero reads without its sign.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) {
        // At two decimals -0.004 prints as "-0.00" and becomes "0.00", while -0.05 holds a digit
        // other than 0 and keeps its sign.
        text.erase(0, 1);
    }
    return text;
}

// --- Layout

bool isDesktopLayout(double availableWidth) {
    // The limit itself counts as desktop: 900 is wide enough, 899.9 is not.
    return availableWidth >= 900.0;
}

bool isForza(model::GameId game) {
    return game == model::GameId::forzaMotorsport || game == model::GameId::forzaHorizon5;
}

// The switch has no default, so a compiler can warn when an element is added without a name. The
// views point at string literals and outlive the call.
std::string_view elementName(InsightsElement element) {
    switch (element) {
    case InsightsElement::telemetryChart:
        return "telemetryChart";
    case InsightsElement::suspensionTravelChart:
        return "suspensionTravelChart";
    case InsightsElement::lateralGChart:
        return "lateralGChart";
    case InsightsElement::rpmAndSteeringCharts:
        return "rpmAndSteeringCharts";
    case InsightsElement::tireWearChart:
        return "tireWearChart";
    case InsightsElement::tireTempChart:
        return "tireTempChart";
    case InsightsElement::f1BrakeTempChart:
        return "f1BrakeTempChart";
    case InsightsElement::suspensionCard:
        return "suspensionCard";
    case InsightsElement::trackMapCard:
        return "trackMapCard";
    case InsightsElement::lapInfoCard:
        return "lapInfoCard";
    case InsightsElement::buttonSection:
        return "buttonSection";
    case InsightsElement::sectorsCard:
        return "sectorsCard";
    case InsightsElement::metricsGrid:
        return "metricsGrid";
    case InsightsElement::percentagesGrid:
        return "percentagesGrid";
    case InsightsElement::fuelCard:
        return "fuelCard";
    case InsightsElement::tireTempSummaryCard:
        return "tireTempSummaryCard";
    case InsightsElement::tireWearSummaryCard:
        return "tireWearSummaryCard";
    case InsightsElement::ersCard:
        return "ersCard";
    case InsightsElement::gForceCard:
        return "gForceCard";
    case InsightsElement::powerTorqueCard:
        return "powerTorqueCard";
    case InsightsElement::gripCard:
        return "gripCard";
    case InsightsElement::slipRatioGripCard:
        return "slipRatioGripCard";
    }
    // Reached only by a value outside the enumeration.
    return "";
}

namespace {

// The cards both arrangements end with, after the tyre summaries.
void appendLowerCards(std::vector<InsightsElement>& list, const LayoutFacts& facts) {
    using E = InsightsElement;
    // The order of these tests is the order on screen. The first three cards depend on what the
    // lap holds, the last two on the game alone, so a Forza lap gets them even without grip data.
    if (facts.showErsCard) {
        list.push_back(E::ersCard);
    }
    if (facts.hasGForceData) {
        list.push_back(E::gForceCard);
    }
    if (facts.hasPowerOrTorque) {
        list.push_back(E::powerTorqueCard);
    }
    if (isForza(facts.game)) {
        list.push_back(E::gripCard);
        list.push_back(E::slipRatioGripCard);
    }
}

} // namespace

// Fills two separate lists, charts and cards, each in display order. Project Motor Racing loses
// both tyre wear elements, the chart here and the summary further down, so the two tests must
// change together.
DesktopElements desktopElements(const LayoutFacts& facts) {
    using E = InsightsElement;
    const bool pmr = facts.game == model::GameId::projectMotorRacing;
    DesktopElements out;
    auto& charts = out.charts;
    charts.push_back(E::telemetryChart);
    charts.push_back(E::suspensionTravelChart);
    if (facts.hasLateralG) {
        charts.push_back(E::lateralGChart);
    }
    charts.push_back(E::rpmAndSteeringCharts);
    if (!pmr) {
        charts.push_back(E::tireWearChart);
    }
    charts.push_back(E::tireTempChart);
    if (facts.game == model::GameId::f125) {
        charts.push_back(E::f1BrakeTempChart);
    }
    // On desktop the suspension card is for Forza alone, while the travel chart above is there for
    // all games. The mobile list has it the other way round.
    if (isForza(facts.game)) {
        charts.push_back(E::suspensionCard);
    }

    auto& cards = out.cards;
    // The assignment sets the fixed head of the list; the optional cards are appended after it, so
    // anything pushed before this line would be lost.
    cards = {E::trackMapCard, E::lapInfoCard,     E::buttonSection, E::sectorsCard,
             E::metricsGrid,  E::percentagesGrid, E::fuelCard,      E::tireTempSummaryCard};
    if (!pmr) {
        cards.push_back(E::tireWearSummaryCard);
    }
    appendLowerCards(cards, facts);
    return out;
}

// Merges charts and cards into a single list, with the lap's main facts and the track map ahead of
// the first chart.
std::vector<InsightsElement> mobileElements(const LayoutFacts& facts) {
    using E = InsightsElement;
    const bool pmr = facts.game == model::GameId::projectMotorRacing;
    std::vector<InsightsElement> list{E::lapInfoCard, E::buttonSection, E::sectorsCard,
                                      E::metricsGrid, E::trackMapCard,  E::telemetryChart};
    // The travel chart is limited to Forza here, while the suspension card further down is added
    // for every game.
    if (isForza(facts.game)) {
        list.push_back(E::suspensionTravelChart);
    }
    if (facts.hasLateralG) {
        list.push_back(E::lateralGChart);
    }
    list.push_back(E::rpmAndSteeringCharts);
    if (!pmr) {
        list.push_back(E::tireWearChart);
    }
    list.push_back(E::tireTempChart);
    if (facts.game == model::GameId::f125) {
        list.push_back(E::f1BrakeTempChart);
    }
    list.push_back(E::suspensionCard);
    list.push_back(E::percentagesGrid);
    list.push_back(E::fuelCard);
    // The wear summary comes before the temperature summary, the reverse of the desktop order.
    if (!pmr) {
        list.push_back(E::tireWearSummaryCard);
    }
    list.push_back(E::tireTempSummaryCard);
    appendLowerCards(list, facts);
    return list;
}

// --- Lap info card

std::string formatGapToBest(double lapTime, std::optional<double> sessionBest) {
    if (!sessionBest) {
        return std::string(kNoValue);
    }
    const double d = lapTime - *sessionBest;
    // Also catches a NaN or infinite lap time. The bound keeps the milliseconds well inside the
    // range of long long, beyond which llround has no defined result.
    if (!std::isfinite(d) || std::fabs(d) * 1000.0 > 9.0e15) {
        return std::string(kNoValue);
    }
    // Rounds to whole milliseconds before splitting, so that a carry reaches the minutes: 59.9996
    // s becomes 60000 ms and reads "+1:00.000", where rounding the seconds alone would give
    // "60.000".
    const auto totalMs = static_cast<long long>(std::llround(std::fabs(d) * 1000.0));
    const long long minutes = totalMs / 60000;
    const long long seconds = (totalMs / 1000) % 60;
    const long long millis = totalMs % 1000;
    // A lap equal to the best reads "+0.000".
    std::string text = d >= 0.0 ? "+" : "-";
    if (minutes == 0) {
        text += std::to_string(seconds);
    } else {
        // Seconds are padded only behind minutes: a gap of 65.25 s reads "+1:05.250", one of 5.25
        // s "+5.250".
        text += std::to_string(minutes) + ":" + padded(seconds, 2);
    }
    return text + "." + padded(millis, 3);
}

// The first member is a text key for the caller to look up, not finished text. Some types share a
// colour, such as red flag and wreck, so the colour alone does not tell the type.
LapTypeBadge lapTypeBadge(model::LapType type) {
    using model::LapType;
    switch (type) {
    case LapType::green:
        return {model::textKey("lapInsightsGreenFlag"), 0xFF4CAF50};
    case LapType::pace:
        return {model::textKey("lapInsightsPaceLap"), 0xFF2E2A2A};
    case LapType::caution:
        return {model::textKey("lapInsightsCautionLap"), 0xFFF5A40D};
    case LapType::red:
        return {model::textKey("lapInsightsRedFlag"), 0xFFF9172B};
    case LapType::wreck:
        return {model::textKey("lapInsightsWreckLap"), 0xFFF9172B};
    case LapType::dirty:
        // The toolkit's standard brown.
        return {model::textKey("lapInsightsDirtyLap"), 0xFF795548};
    case LapType::pitstop:
        return {model::textKey("lapInsightsPitstop"), 0xFFF5A40D};
    case LapType::outlap:
        return {model::textKey("lapInsightsOutlap"), 0xFF2E2A2A};
    }
    // A value outside the enumeration gets an empty key and the neutral colour of pace laps and
    // outlaps.
    return {"", 0xFF2E2A2A};
}

// --- Sectors card

std::vector<SectorPill> sectorPills(std::span<const double> sectors, std::span<const double> bestSectors) {
    std::vector<SectorPill> pills;
    // Three pills come out however many sectors were given: missing ones show kNoValue, and a
    // fourth or later sector is ignored.
    for (std::size_t i = 0; i < 3; ++i) {
        SectorPill pill;
        pill.label = "S" + std::to_string(i + 1);
        if (i < sectors.size()) {
            pill.text = fixedText(sectors[i], 3);
            // The comparison is exact, so the best times must be the same unrounded numbers as the
            // lap's; two times that both print as 31.204 may still differ. A NaN sector never
            // matches, and a shorter list of bests is allowed.
            pill.best = !bestSectors.empty() && i < bestSectors.size() && sectors[i] == bestSectors[i];
        } else {
            pill.text = std::string(kNoValue);
        }
        pills.push_back(std::move(pill));
    }
    return pills;
}

// --- Metrics and percentages

std::string formatSpeedValue(double x) {
    // A speed of 0 counts as missing, which fits computeLapFigures giving 0 where it has no finite
    // speed.
    if (!std::isfinite(x) || x <= 0.0) {
        return std::string(kNoValue);
    }
    return wholeText(x);
}

// Non-finite values leave both the sum and the count, so they do not pull the mean down. None is
// returned when nothing is left, which avoids 0 / 0.
std::optional<double> averageFinite(std::span<const double> values) {
    double sum = 0.0;
    std::size_t count = 0;
    for (double v : values) {
        if (std::isfinite(v)) {
            sum += v;
            ++count;
        }
    }
    if (count == 0) {
        return std::nullopt;
    }
    return sum / static_cast<double>(count);
}

std::string formatRacePosition(std::int64_t position) {
    // Positions count from 1, so 0 and negative numbers are taken as unknown.
    return position < 1 ? std::string(kNoValue) : "#" + std::to_string(position);
}

std::string formatGearChanges(int count) {
    return count < 1 ? std::string(kNoValue) : std::to_string(count);
}

// Gives a tile a drawable number in any case: NaN and infinity become 0 and 130 becomes 100.
// Adding 0.0 turns a negative zero into a plain one.
double percentTileValue(double percent) {
    if (!std::isfinite(percent)) {
        return 0.0;
    }
    return std::clamp(percent, 0.0, 100.0) + 0.0;
}

// --- Fuel card

FuelFigure fuelFigure(model::GameId game, double consumption, bool hasF1Telemetry, bool hasPmrTelemetry,
                      std::optional<double> measuredF1Kg) {
    // A missing, negative or non-finite consumption becomes 0 here, so the card shows a zero with
    // its unit and not kNoValue.
    double c = std::isfinite(consumption) && consumption > 0.0 ? consumption : 0.0;
    // This test comes first, so a lap with F1 packets reads in kilograms whatever its game id
    // says.
    if (game == model::GameId::f125 || hasF1Telemetry) {
        double figure = c;
        // A figure between 0 and 0.5 is not shown as it stands: the measured kilograms replace it
        // if they are usable, else it is multiplied by 110. So 0.02 without a measurement reads
        // "2.20", while 1.8 stays "1.80" even with one.
        if (c > 0.0 && c < 0.5) {
            figure = measuredF1Kg && std::isfinite(*measuredF1Kg) && *measuredF1Kg > 0.0 ? *measuredF1Kg
                                                                                         : c * 110.0;
        }
        return {fixedText(figure, 2), " kg"};
    }
    if (game == model::GameId::projectMotorRacing || hasPmrTelemetry || game == model::GameId::lmu) {
        // Small amounts get a third decimal: 2.5 reads "2.500" and 12.5 reads "12.50".
        return {fixedText(c, c < 10.0 ? 3 : 2), " L"};
    }
    // The remaining games store a fraction of the tank: 0.034 reads "3.4" percent.
    return {fixedText(c * 100.0, 1), " %"};
}

// --- Condition and tyre chips

std::string_view temperatureUnitLabel(model::TempUnit unit) {
    return unit == model::TempUnit::celsius ? "°C" : "°F";
}

bool shouldShowF1ConditionChips(model::GameId game, std::optional<double> trackTemp,
                                std::optional<double> airTemp, std::optional<std::int64_t> weatherCode) {
    // Tests whether the values are present, not what they are, so weather code 0 or a temperature
    // of 0 is enough to show the chips.
    return game == model::GameId::f125 && (trackTemp || airTemp || weatherCode);
}

std::string describeF1Weather(std::optional<std::int64_t> code, const model::TextLookup& texts) {
    if (!code) {
        return std::string(kNoValue);
    }
    switch (*code) {
    case 0:
        return lookup(texts, "lapInsightsF1WeatherClear");
    case 1:
        return lookup(texts, "lapInsightsF1WeatherLightCloud");
    case 2:
        return lookup(texts, "lapInsightsF1WeatherOvercast");
    case 3:
        return lookup(texts, "lapInsightsF1WeatherLightRain");
    case 4:
        return lookup(texts, "lapInsightsF1WeatherHeavyRain");
    case 5:
        return lookup(texts, "lapInsightsF1WeatherStorm");
    default: {
        // The packet's code is unsigned: any other number is a code the
        // table does not know.
        const std::string number = std::to_string(*code);
        return lookup(texts, "lapInsightsF1WeatherCode", {{"code", number}});
    }
    }
}

// Takes the weather code, not a reading of the track: f1ConditionChips passes the same code here
// and to describeF1Weather. Code 2 thus gives both overcast and damp. An unlisted code still
// yields a text, so its chip is not dropped.
std::string describeF1TrackCondition(std::optional<std::int64_t> code, const model::TextLookup& texts) {
    if (!code) {
        return std::string(kNoValue);
    }
    switch (*code) {
    case 0:
    case 1:
        return lookup(texts, "lapInsightsF1TrackConditionDry");
    case 2:
        return lookup(texts, "lapInsightsF1TrackConditionDamp");
    case 3:
    case 4:
    case 5:
        return lookup(texts, "lapInsightsF1TrackConditionWet");
    default:
        return lookup(texts, "lapInsightsF1TrackConditionUnknown");
    }
}

// Adds the unit's label without converting, so the value must already be in that unit.
std::string formatF1TempValue(std::optional<double> value, model::TempUnit unit) {
    if (!value || !std::isfinite(*value)) {
        return std::string(kNoValue);
    }
    return fixedText(*value, 1) + " " + std::string(temperatureUnitLabel(unit));
}

std::vector<std::string> f1ConditionChips(std::optional<std::int64_t> weatherCode,
                                          std::optional<double> trackTemp, std::optional<double> airTemp,
                                          model::TempUnit unit, const model::TextLookup& texts) {
    std::vector<std::string> chips;
    // Drops a text equal to kNoValue, which is how a missing weather code leaves out both of the
    // chips below.
    auto add = [&chips](std::string text) {
        if (text != kNoValue) {
            chips.push_back(std::move(text));
        }
    };
    add(describeF1TrackCondition(weatherCode, texts));
    add(describeF1Weather(weatherCode, texts));
    const std::string track = formatF1TempValue(trackTemp, unit);
    // The bare temperature is tested before it goes into the chip's sentence; once wrapped, the
    // text would no longer equal kNoValue and an empty chip would get through.
    if (track != kNoValue) {
        chips.push_back(lookup(texts, "lapInsightsF1ChipTrackTemp", {{"temp", track}}));
    }
    const std::string air = formatF1TempValue(airTemp, unit);
    if (air != kNoValue) {
        chips.push_back(lookup(texts, "lapInsightsF1ChipAirTemp", {{"temp", air}}));
    }
    return chips;
}

std::string formatTyreAge(std::optional<std::int64_t> laps, const model::TextLookup& texts) {
    if (!laps) {
        return std::string(kNoValue);
    }
    // Only exactly one lap takes the singular text; 0 laps read with the plural.
    if (*laps == 1) {
        return "1 " + lookup(texts, "lapInsightsF1TyreAgeSingle");
    }
    return std::to_string(*laps) + " " + lookup(texts, "lapInsightsF1TyreAgePlural");
}

std::optional<F1TyreChipData> resolveF1TyreChipData(std::optional<std::int64_t> visual,
                                                    std::optional<std::int64_t> actual,
                                                    std::optional<std::int64_t> ageLaps,
                                                    const model::TextLookup& texts) {
    // The visual compound wins and the actual one merely fills in when it is missing: visual 17
    // with actual 19 gives "M", although 19 alone would give "S".
    const std::optional<std::int64_t> code = visual ? visual : actual;
    if (!code) {
        return std::nullopt;
    }
    F1TyreChipData data;
    if (const Compound* compound = f1Compound(*code)) {
        data.label = lookup(texts, compound->nameKey);
        data.color = compound->color;
        data.letter = compound->letter;
    } else {
        // An unlisted code still makes a chip, with its number in the label, so none is returned
        // only when both codes are missing.
        data.label = unknownWithCode(*code, texts);
        data.color = kUnknown.color;
        data.letter = kUnknown.letter;
    }
    data.ageText = lookup(texts, "lapInsightsF1TyreAge") + ": " + formatTyreAge(ageLaps, texts);
    return data;
}

std::optional<LmuCompoundVisual> mapLmuCompound(const std::optional<std::string>& name,
                                                std::optional<std::int64_t> index) {
    std::string lowered = name.value_or("");
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char may hold for letters beyond ASCII.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Leading blanks are cut so that a name made of nothing else becomes empty and counts as no
    // name in the last test.
    const auto first = lowered.find_first_not_of(" \t\r\n");
    lowered = first == std::string::npos ? std::string() : lowered.substr(first);
    auto has = [&lowered](std::string_view word) { return lowered.find(word) != std::string::npos; };
    // The word may stand anywhere in the name, and the first match in this order wins: a name
    // holding both "soft" and "wet" maps to soft.
    if (has("soft")) {
        return visualOf(kSoft);
    }
    if (has("medium")) {
        return visualOf(kMedium);
    }
    if (has("hard")) {
        return visualOf(kHard);
    }
    if (has("wet") || has("rain")) {
        return visualOf(kWet);
    }
    // The index only shows that some compound was recorded; its value is not mapped. Index 3
    // without a name therefore gives the unknown visual, not none.
    if (!lowered.empty() || index) {
        return visualOf(kUnknown);
    }
    return std::nullopt;
}

std::optional<LmuTyreChipData> resolveLmuTyreChipData(const std::optional<std::string>& frontName,
                                                      std::optional<std::int64_t> frontIndex,
                                                      const std::optional<std::string>& rearName,
                                                      std::optional<std::int64_t> rearIndex) {
    const auto front = mapLmuCompound(frontName, frontIndex);
    const auto rear = mapLmuCompound(rearName, rearIndex);
    if (!front && !rear) {
        return std::nullopt;
    }
    // With one axle known, the other is filled with the unknown visual, so the chip has both
    // halves.
    return LmuTyreChipData{front.value_or(visualOf(kUnknown)), rear.value_or(visualOf(kUnknown))};
}

// --- Energy, forces, power, grip

std::string formatEnergy(std::optional<double> joules) {
    if (!joules || !std::isfinite(*joules)) {
        return std::string(kNoValue);
    }
    const double kilo = *joules / 1000.0;
    // The size is tested without its sign, so negative energies switch unit at the same point:
    // 250,000 J reads "250.0 kJ" and 1,000,000 J reads "1.00 MJ".
    if (std::fabs(kilo) >= 1000.0) {
        return fixedText(*joules / 1'000'000.0, 2) + " MJ";
    }
    return fixedText(kilo, 1) + " kJ";
}

std::string formatErsStoreWithPercent(std::optional<double> joules, std::optional<double> fraction) {
    std::string text = formatEnergy(joules);
    // The fraction is 0..1, as f1ErsStorePercent gives it: 3,000,000 J with 0.75 reads "3.00 MJ
    // (75%)". Without a finite fraction the energy stands alone.
    if (fraction && std::isfinite(*fraction)) {
        text += " (" + fixedText(*fraction * 100.0, 0) + "%)";
    }
    return text;
}

std::string describeErsMode(std::optional<std::int64_t> mode, const model::TextLookup& texts) {
    if (!mode) {
        return std::string(kNoValue);
    }
    switch (*mode) {
    case 0:
        return lookup(texts, "lapInsightsF1ErsMode0");
    case 1:
        return lookup(texts, "lapInsightsF1ErsMode1");
    case 2:
        return lookup(texts, "lapInsightsF1ErsMode2");
    case 3:
        return lookup(texts, "lapInsightsF1ErsMode3");
    default:
        // An unlisted mode keeps its number in the text, unlike a missing one, which gives
        // kNoValue.
        return unknownWithCode(*mode, texts);
    }
}

std::string formatGForceWithUnit(double g) {
    return std::isfinite(g) ? fixedText(g, 2) + " g" : std::string(kNoValue);
}

std::optional<GForceFigures> resolveGForceCardData(const LapFigures& figures) {
    // The F1 flag alone picks the set: an F1 lap without motion readings gets no card, even if the
    // other set held values. One figure on any axis is enough for the card.
    const GForceFigures& g = figures.hasF1Telemetry ? figures.f1GForce : figures.forzaGForce;
    const bool any = g.lateral.average || g.lateral.peak || g.longitudinal.average || g.longitudinal.peak ||
                     g.vertical.average || g.vertical.peak;
    return any ? std::optional(g) : std::nullopt;
}

std::string formatHorsePower(std::optional<double> hp) {
    // Zero or negative power counts as no reading, so the card does not show "0 HP"; formatTorque
    // follows the same rule.
    if (!hp || !std::isfinite(*hp) || *hp <= 0.0) {
        return std::string(kNoValue);
    }
    return wholeText(*hp) + " HP";
}

std::string formatTorque(std::optional<double> nm) {
    if (!nm || !std::isfinite(*nm) || *nm <= 0.0) {
        return std::string(kNoValue);
    }
    return wholeText(*nm) + " Nm";
}

std::string formatGripLeft(double slipPercent) {
    // The slip ratios in LapFigures stay NaN when an axle has no readings, and that ends here as
    // kNoValue.
    if (!std::isfinite(slipPercent)) {
        return std::string(kNoValue);
    }
    // Grip left is what slip leaves of 100: 12.5 reads "87.50 %". The clamp holds slip above 100
    // at 0 and negative slip at 100.
    return fixedText(std::clamp(100.0 - slipPercent, 0.0, 100.0), 2) + " %";
}

} // namespace halvex::analysis
