/*
 * Turns one lap's figures into the maps of texts, colours and numbers that the lap insights cards
 * show. makeCardValues() runs a short-lived Builder: build() gathers a few facts about the lap,
 * has the analysis code lay out the elements from them, and then fills one map of cards under
 * fixed names. Temperatures and speeds are converted to the chosen units only here, just before
 * they are formatted. Cards with nothing to show are left out of the map. The layout facts say
 * nothing of tyre temperature or wear, so those two cards can be missing whatever the layouts
 * name.
 */
#include "app/insights/lap_insights_card_values.h"

#include "analysis/lap_insights_cards.h"
#include "app/live_views/tire_colors.h"
#include "catalog/display_helpers.h"
#include "series/display_units.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <QColor>
#include <QVariantList>

namespace halvex::app {

namespace {

using analysis::InsightsElement;
using model::textKey;

const QString kAccent = QStringLiteral("#FF4500");

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// The alpha comes first in the text, as in the number: 0xFF0074D4 becomes "#ff0074d4".
QString colorName(std::uint32_t argb) {
    return QColor::fromRgba(argb).name(QColor::HexArgb);
}

// Works on references into the inputs, so it must not outlive them. The insights, the session and
// the lap are dereferenced without a check and must be set; the texts may be missing.
class Builder {
public:
    explicit Builder(const CardInputs& in)
        : in_(in)
        , f_(in.insights->figures)
        , game_(in.session->gameId())
        , fahrenheit_(in.tempUnit == model::TempUnit::fahrenheit) {}

    CardValues build() {
        CardValues out;
        // Resolved once for two uses: whether it exists is a layout fact, and its figures fill the
        // card further down.
        const auto gForce = analysis::resolveGForceCardData(f_);
        const analysis::LayoutFacts facts{
            .game = game_,
            .hasLateralG = !in_.insights->series->lateralG().empty(),
            .showErsCard = showErsCard(),
            .hasGForceData = gForce.has_value(),
            .hasPowerOrTorque = f_.averageHorsepower.has_value() || f_.averageTorque.has_value(),
        };
        // Both layouts come from the same facts and are only lists of names. The values go into a
        // single map that the two share, so a card is built once however it is placed.
        const auto desktop = analysis::desktopElements(facts);
        out.desktopCharts = names(desktop.charts);
        out.desktopCards = names(desktop.cards);
        out.mobileElements = names(analysis::mobileElements(facts));

        auto& c = out.cards;
        c.insert(QStringLiteral("lapInfoCard"), lapInfo());
        // Each button needs both its flag from the inputs and a fitting game: with carSetupButton
        // set, carSetup is still false for any game but f125. The section itself is inserted even
        // when both are false.
        c.insert(
            QStringLiteral("buttonSection"),
            QVariantMap{{QStringLiteral("dyno"), in_.dynoButton && analysis::isForza(game_)},
                        {QStringLiteral("carSetup"), in_.carSetupButton && game_ == model::GameId::f125}});
        c.insert(QStringLiteral("sectorsCard"), sectors());
        c.insert(QStringLiteral("metricsGrid"), metrics());
        c.insert(QStringLiteral("percentagesGrid"), percentages());
        c.insert(QStringLiteral("fuelCard"), fuel());
        c.insert(QStringLiteral("trackMapCard"),
                 QVariantMap{{QStringLiteral("title"), text("lapInsightsTrack")}});
        // These builders return nothing when they have no data, and the key is then absent from
        // the map, not present with an empty card.
        insertIf(c, "tireTempSummaryCard", tyreTemperatures());
        insertIf(c, "tireWearSummaryCard", tyreWear());
        // Uses the fact handed to the layouts instead of asking again, so the layouts and the map
        // rest on the same answer.
        if (facts.showErsCard) {
            c.insert(QStringLiteral("ersCard"), ers());
        }
        if (gForce) {
            insertIf(c, "gForceCard", gForceCard(*gForce));
        }
        // The fact only says that a figure exists, while powerTorque() also wants one above zero.
        // A lap whose only figure is an average of 0 therefore passes this test and still gets no
        // card.
        if (facts.hasPowerOrTorque) {
            insertIf(c, "powerTorqueCard", powerTorque());
        }
        c.insert(QStringLiteral("gripCard"), grip());
        c.insert(QStringLiteral("slipRatioGripCard"), slipRatioGrip());
        c.insert(QStringLiteral("suspensionCard"), suspension());
        return out;
    }

private:
    // Falls back to the key itself when there is no lookup, whether the pointer is null or the
    // function it points to is empty. The length is passed along because a string_view need not
    // end in a null character.
    QString text(std::string_view key, std::initializer_list<model::TextParam> params = {}) const {
        return in_.texts && *in_.texts ? qs((*in_.texts)(key, params))
                                       : QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
    }

    // Keeps the order of the elements, so the order chosen by the analysis code is the one handed
    // on.
    static QStringList names(const std::vector<InsightsElement>& elements) {
        QStringList list;
        for (auto element : elements) {
            const auto name = analysis::elementName(element);
            list.append(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        }
        return list;
    }

    static void insertIf(QVariantMap& cards, const char* name, std::optional<QVariantMap> card) {
        if (card) {
            cards.insert(QString::fromLatin1(name), *card);
        }
    }

    // An empty colour means white, so callers can pass {} to reach the later parameters. The
    // default gap of 12 is meant for rows that follow another; several cards pass 0 for their
    // first row.
    static QVariantMap row(const QString& label, const QString& value, const QString& color = {},
                           const QString& dot = {}, int gap = 12) {
        return {{QStringLiteral("label"), label},
                {QStringLiteral("value"), value},
                {QStringLiteral("color"), color.isEmpty() ? QStringLiteral("#FFFFFF") : color},
                {QStringLiteral("dot"), dot},
                {QStringLiteral("gap"), gap}};
    }

    static QVariantMap rowsCard(const QString& title, const QString& icon, QVariantList rows,
                                const QString& note = {}) {
        return {{QStringLiteral("title"), title},
                {QStringLiteral("icon"), icon},
                {QStringLiteral("rows"), rows},
                {QStringLiteral("note"), note}};
    }

    double temperature(double celsius) const { return series::temperatureInUnit(celsius, in_.tempUnit); }
    QString tempUnitLabel() const {
        const auto label = analysis::temperatureUnitLabel(in_.tempUnit);
        return QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
    }

    // --- Lap info

    QVariantMap lapInfo() const {
        const model::FMSession& s = *in_.session;
        const model::FMLap& lap = *in_.lap;
        // The ordinals and the game's enum go in as plain ints, which QML can read and compare as
        // numbers.
        QVariantMap info{{QStringLiteral("trackOrdinal"), static_cast<int>(s.trackOrdinal)},
                         {QStringLiteral("gameId"), static_cast<int>(game_)},
                         {QStringLiteral("carOrdinal"), static_cast<int>(s.carOrdinal)},
                         {QStringLiteral("carClass"), qs(s.carClass)},
                         {QStringLiteral("carPerformanceIndex"), qs(s.carPerformanceIndex)},
                         {QStringLiteral("imported"), in_.restrictedImport},
                         {QStringLiteral("importedLabel"), text("importedChipLabel")}};

        const auto& conditions = in_.insights->series->f1Conditions();
        // A missing reading stays missing through the conversion and doesn't turn into a zero. The
        // chip functions below get the converted values, together with the unit they are in.
        const auto track = convert(conditions.trackTemperature);
        const auto air = convert(conditions.airTemperature);
        QStringList conditionChips;
        if (analysis::shouldShowF1ConditionChips(game_, track, air, conditions.weather)) {
            const model::TextLookup lookup = lookupFn();
            for (const auto& chip :
                 analysis::f1ConditionChips(conditions.weather, track, air, in_.tempUnit, lookup)) {
                conditionChips.append(qs(chip));
            }
        }
        // Inserted even when empty, so the page can always read a list here. The lap type and the
        // tyre chips below are different: their keys exist only when there is something to show.
        info.insert(QStringLiteral("conditionChips"), conditionChips);

        if (const auto type = lap.lapType()) {
            const auto badge = analysis::lapTypeBadge(*type);
            // The text is looked up first and upper-cased afterwards, because the lookup needs the
            // key exactly as it is written.
            info.insert(QStringLiteral("lapType"),
                        QVariantMap{{QStringLiteral("name"), text(badge.nameKey).toUpper()},
                                    {QStringLiteral("color"), colorName(badge.color)}});
        }

        // A lap belongs to one game, so at most one of the two tyre chips is added. The resolver
        // may also return nothing, and then the key is left out.
        if (game_ == model::GameId::f125) {
            if (const auto chip = analysis::resolveF1TyreChipData(
                    f_.f1VisualTyreCompound, f_.f1ActualTyreCompound, f_.f1TyreAgeLaps, lookupFn())) {
                info.insert(QStringLiteral("f1Tyre"),
                            QVariantMap{{QStringLiteral("label"), qs(chip->label)},
                                        {QStringLiteral("letter"), qs(chip->letter)},
                                        {QStringLiteral("color"), colorName(chip->color)},
                                        {QStringLiteral("ageText"), qs(chip->ageText)}});
            }
        }
        if (game_ == model::GameId::lmu) {
            // Front and rear are resolved together: either both compounds are given, each with a
            // letter and a colour, or the whole chip is missing.
            if (const auto chip =
                    analysis::resolveLmuTyreChipData(f_.lmuFrontCompoundName, f_.lmuFrontCompoundIndex,
                                                     f_.lmuRearCompoundName, f_.lmuRearCompoundIndex)) {
                info.insert(QStringLiteral("lmuTyre"),
                            QVariantMap{{QStringLiteral("frontLetter"), qs(chip->front.letter)},
                                        {QStringLiteral("frontColor"), colorName(chip->front.color)},
                                        {QStringLiteral("rearLetter"), qs(chip->rear.letter)},
                                        {QStringLiteral("rearColor"), colorName(chip->rear.color)},
                                        {QStringLiteral("line"),
                                         QStringLiteral("Front: ") + text(chip->front.labelKey) +
                                             QStringLiteral(" · Rear: ") + text(chip->rear.labelKey)}});
            }
        }

        // Without a session best the chip for it is dropped, but the gap chip stays and
        // formatGapToBest() receives the empty optional. The list therefore holds two or three
        // chips, and a chip's position doesn't tell which one it is.
        const auto best = in_.insights->sessionBestLapTime;
        QVariantList chips;
        auto chip = [this, &chips](std::string_view labelKey, const std::string& value) {
            chips.append(QVariantMap{{QStringLiteral("label"), text(labelKey).toUpper()},
                                     {QStringLiteral("value"), qs(value)}});
        };
        chip("lapInsightsLapTime", catalog::getLapTimeFormat(lap.lapTime));
        if (best) {
            chip("lapInsightsChipBest", catalog::getLapTimeFormat(*best));
        }
        chip("lapInsightsChipGap", analysis::formatGapToBest(lap.lapTime, best));
        info.insert(QStringLiteral("chips"), chips);
        return info;
    }

    std::optional<double> convert(std::optional<double> celsius) const {
        if (!celsius) {
            return std::nullopt;
        }
        return temperature(*celsius);
    }

    // Returns a copy, or an empty function when no texts are set. Unlike text(), it has no
    // fallback to the key, so the functions it is handed to receive the empty lookup as it is.
    model::TextLookup lookupFn() const { return in_.texts ? *in_.texts : model::TextLookup{}; }

    // --- Sectors, metrics, percentages, fuel

    QVariantMap sectors() const {
        QVariantList pills;
        // The pill's own best flag picks the colour, so the highlight can't differ from what the
        // page reads in "best".
        for (const auto& pill : analysis::sectorPills(in_.lap->sectors, in_.session->bestSectors)) {
            pills.append(
                QVariantMap{{QStringLiteral("label"), qs(pill.label)},
                            {QStringLiteral("text"), qs(pill.text)},
                            {QStringLiteral("best"), pill.best},
                            {QStringLiteral("color"),
                             colorName(pill.best ? analysis::kSectorBestColor : analysis::kSectorColor)}});
        }
        return {{QStringLiteral("title"), text("lapInsightsSectorTimes")}, {QStringLiteral("pills"), pills}};
    }

    static QVariantMap tile(const QString& icon, const QString& title, const QString& value,
                            const QString& unit) {
        return {{QStringLiteral("icon"), icon},
                {QStringLiteral("title"), title},
                {QStringLiteral("value"), value},
                {QStringLiteral("unit"), unit}};
    }

    QVariantMap metrics() const {
        // NaN, infinite, zero and negative speeds all become 0 before formatting, and the
        // conversion only ever sees a finite positive value. The tile is shown in each case, so
        // the grid keeps its shape.
        const auto speed = [this](double metresPerSecond) {
            const double shown = std::isfinite(metresPerSecond) && metresPerSecond > 0.0
                                     ? series::speedInUnit(metresPerSecond, in_.speedUnit)
                                     : 0.0;
            return qs(analysis::formatSpeedValue(shown));
        };
        QVariantList tiles;
        // The subtitle goes into the unit field, where it has to fit on one line, so a line break
        // in the translation becomes a space.
        tiles.append(tile(QStringLiteral("trophy"), text("lapInsightsPosition"),
                          qs(analysis::formatRacePosition(in_.lap->racePosition)),
                          text("lapInsightsPositionSubtitle").replace(QLatin1Char('\n'), QLatin1Char(' '))));
        tiles.append(tile(QStringLiteral("speed"), text("lapInsightsAverageSpeed"), speed(f_.averageSpeed),
                          in_.speedUnitName));
        tiles.append(tile(QStringLiteral("speed"), text("lapInsightsSpeedTrap"), speed(f_.topSpeed),
                          in_.speedUnitName));
        tiles.append(tile(QStringLiteral("gear"), text("lapInsightsGears"),
                          qs(analysis::formatGearChanges(f_.gearChangeCount)), text("lapInsightsGearsSub")));
        if (game_ == model::GameId::f125) {
            // The samples of all wheels are pooled into one list and averaged together, so a wheel
            // with more samples has more weight than it would in an average of wheel averages.
            // Without a result the tile is left out.
            std::vector<double> pressures;
            for (const auto& wheel : in_.insights->series->samples().tyrePressure) {
                pressures.insert(pressures.end(), wheel.begin(), wheel.end());
            }
            if (const auto average = analysis::averageFinite(pressures)) {
                tiles.append(tile(QStringLiteral("tyre"), text("lapInsightsAvgTirePressure"),
                                  qs(analysis::fixedText(*average, 2)), text("lapInsightsPsiUnit")));
            }
            // Tests presence first and then the value, so neither a missing nor a non-finite
            // temperature produces a tile.
            if (f_.f1AverageEngineTemperature && std::isfinite(*f_.f1AverageEngineTemperature)) {
                tiles.append(tile(QStringLiteral("thermometer"), text("lapInsightsAvgEngineTemp"),
                                  qs(analysis::fixedText(temperature(*f_.f1AverageEngineTemperature), 1)),
                                  tempUnitLabel()));
            }
        }
        return {{QStringLiteral("tiles"), tiles}};
    }

    QVariantMap percentages() const {
        QVariantList tiles;
        auto add = [&](std::string_view label, QString detail, double value, std::uint32_t color) {
            // The bar and its text are both made from v, never from the raw value, so they can't
            // disagree: a v of 40 gives the fraction 0.4 and the text "40%".
            const double v = analysis::percentTileValue(value);
            tiles.append(
                QVariantMap{{QStringLiteral("label"), text(label)},
                            {QStringLiteral("detail"), detail},
                            {QStringLiteral("fraction"), v / 100.0},
                            {QStringLiteral("text"), qs(analysis::fixedText(v, 0)) + QLatin1Char('%')},
                            {QStringLiteral("color"), colorName(color)}});
        };
        add(textKey("lapInsightsThrottle"),
            text("lapInsightsThrottleSubtitle").replace(QLatin1Char('\n'), QLatin1Char(' ')),
            f_.fullThrottlePercent, 0xFF0074D4);
        add(textKey("lapInsightsBrake"), text("lapInsightsBrakeSubtitle"), f_.heavyBrakePercent, 0xFFF9172B);
        add(textKey("lapInsightsCornering"), text("lapInsightsCorneringSubtitle"), f_.corneringPercent,
            0xFF1E90FF);
        return {{QStringLiteral("tiles"), tiles}};
    }

    QVariantMap fuel() const {
        // The lap's own consumption and the F1 figure in kilograms both go in, and fuelFigure()
        // settles which applies. Number and unit come back together and must be shown as a pair.
        const auto figure = analysis::fuelFigure(game_, in_.lap->fuelConsumption, f_.hasF1Telemetry,
                                                 f_.hasPmrTelemetry, f_.f1FuelUsedKg);
        return {{QStringLiteral("title"), text("lapInsightsFuel")},
                {QStringLiteral("subtitle"), text("lapInsightsFuelSubtitle")},
                {QStringLiteral("number"), qs(figure.number)},
                {QStringLiteral("unit"), qs(figure.unit)}};
    }

    // --- Tyres

    std::optional<QVariantMap> tyreTemperatures() const {
        const auto& avg = f_.averageTyreTemperature;
        // Four exact zeros are taken as no data. One wheel that differs is enough for the card,
        // and then all four rows appear: {0, 0, 0, 85} gives three rows for 0 °C and one for 85
        // °C.
        if (avg[0] == 0.0 && avg[1] == 0.0 && avg[2] == 0.0 && avg[3] == 0.0) {
            return std::nullopt;
        }
        QVariantList rows;
        auto add = [&](std::string_view key, double celsius) {
            // The colour is chosen from the converted value, and fahrenheit_ tells tireTempColor()
            // which unit that is. Passing the Celsius figure with the flag set would pick the
            // colour for another temperature.
            const double shown = temperature(celsius);
            rows.append(row(text(key), qs(analysis::fixedText(shown, 1)) + QLatin1Char(' ') + tempUnitLabel(),
                            colorName(tireTempColor(game_, fahrenheit_, shown))));
        };
        add(textKey("lapInsightsFLTireTemp"), avg[0]);
        add(textKey("lapInsightsFRTireTemp"), avg[1]);
        add(textKey("lapInsightsRLTireTemp"), avg[2]);
        add(textKey("lapInsightsRRTireTemp"), avg[3]);
        // The averages above are added whatever their value, but a minimum or maximum only when
        // its converted value is above zero. The card therefore has between four and eight rows.
        auto addPositive = [&](std::string_view key, double celsius) {
            if (temperature(celsius) > 0.0) {
                add(key, celsius);
            }
        };
        addPositive(textKey("lapInsightsFrontMin"), f_.minFrontTyreTemperature);
        addPositive(textKey("lapInsightsFrontMax"), f_.maxFrontTyreTemperature);
        addPositive(textKey("lapInsightsRearMin"), f_.minRearTyreTemperature);
        addPositive(textKey("lapInsightsRearMax"), f_.maxRearTyreTemperature);
        return rowsCard(text("lapInsightsTireTempSummary"), QStringLiteral("thermometer"), rows);
    }

    std::optional<QVariantMap> tyreWear() const {
        const auto& wear = f_.tyreWearOverLap;
        // The same rule as for the temperatures: the card is dropped only when all four wheels are
        // exactly zero, so {0, 0, 1.5, 0} still gives four rows.
        if (wear[0] == 0.0 && wear[1] == 0.0 && wear[2] == 0.0 && wear[3] == 0.0) {
            return std::nullopt;
        }
        QVariantList rows;
        // The order has to match the wheel order of the wear figures, front left, front right,
        // rear left, rear right, since label and value are paired by index alone.
        const std::array<std::string_view, 4> keys{
            textKey("lapInsightsFLTireWear"), textKey("lapInsightsFRTireWear"),
            textKey("lapInsightsRLTireWear"), textKey("lapInsightsRRTireWear")};
        for (std::size_t i = 0; i < 4; ++i) {
            rows.append(row(text(keys[i]), qs(analysis::fixedText(wear[i], 1)) + QStringLiteral(" %")));
        }
        return rowsCard(text("lapInsightsTireWearSummary"), QStringLiteral("ring"), rows);
    }

    // --- Energy and forces

    bool showErsCard() const {
        // One of the six figures is enough for the card. ers() then writes all five of its rows,
        // so its formatters must cope with the figures that are missing.
        return game_ == model::GameId::f125 &&
               (f_.f1ErsStoreEnergy || f_.f1ErsStorePercent || f_.f1ErsDeployedThisLap ||
                f_.f1ErsHarvestedMguk || f_.f1ErsHarvestedMguh || f_.f1ErsDeployMode);
    }

    QVariantMap ers() const {
        QVariantList rows;
        rows.append(row(text("lapInsightsF1ErsStore"),
                        qs(analysis::formatErsStoreWithPercent(f_.f1ErsStoreEnergy, f_.f1ErsStorePercent))));
        rows.append(
            row(text("lapInsightsF1ErsDeployed"), qs(analysis::formatEnergy(f_.f1ErsDeployedThisLap))));
        rows.append(
            row(text("lapInsightsF1ErsHarvestMGUK"), qs(analysis::formatEnergy(f_.f1ErsHarvestedMguk))));
        rows.append(
            row(text("lapInsightsF1ErsHarvestMGUH"), qs(analysis::formatEnergy(f_.f1ErsHarvestedMguh))));
        rows.append(row(text("lapInsightsF1ErsDeployMode"),
                        qs(analysis::describeErsMode(f_.f1ErsDeployMode, lookupFn()))));
        return rowsCard(text("lapInsightsF1Ers"), QStringLiteral("bolt"), rows);
    }

    std::optional<QVariantMap> gForceCard(const analysis::GForceFigures& g) const {
        QVariantList rows;
        const QString avg = text("lapInsightsF1GForceAvg");
        const QString peak = text("lapInsightsF1GForcePeak");
        // Adds up to two rows for an axis and spaces them as a group: 0 for the first row of the
        // card, 12 where a new axis starts, 8 between an average and its peak. With both lateral
        // figures and only a longitudinal peak, the gaps are 0, 8 and 12.
        auto addAxisRows = [&](const QString& axis, const analysis::AxisG& values) {
            if (!values.average && !values.peak) {
                return;
            }
            int gap = rows.isEmpty() ? 0 : 12;
            if (values.average) {
                rows.append(row(axis + QStringLiteral(" • ") + avg,
                                qs(analysis::formatGForceWithUnit(*values.average)), {}, {}, gap));
                gap = 8;
            }
            if (values.peak) {
                rows.append(row(axis + QStringLiteral(" • ") + peak,
                                qs(analysis::formatGForceWithUnit(*values.peak)), {}, {}, gap));
            }
        };
        addAxisRows(text("lapInsightsF1GForceLat"), g.lateral);
        addAxisRows(text("lapInsightsF1GForceLong"), g.longitudinal);
        addAxisRows(text("lapInsightsF1GForceVert"), g.vertical);
        // Figures can exist as a whole while no axis has an average or a peak; the card is left
        // out then.
        if (rows.isEmpty()) {
            return std::nullopt;
        }
        return rowsCard(text("lapInsightsF1GForce"), QStringLiteral("chart"), rows);
    }

    std::optional<QVariantMap> powerTorque() const {
        // A figure counts only when it is present and above zero, and a NaN fails the comparison
        // too. Each one is judged alone, so the card can hold a single row.
        const bool power = f_.averageHorsepower && *f_.averageHorsepower > 0.0;
        const bool torque = f_.averageTorque && *f_.averageTorque > 0.0;
        if (!power && !torque) {
            return std::nullopt;
        }
        QVariantList rows;
        if (power) {
            rows.append(row(QStringLiteral("Avg Power"), qs(analysis::formatHorsePower(f_.averageHorsepower)),
                            {}, {}, 0));
        }
        if (torque) {
            // Torque may be the card's first row when there is no power, and it then takes the
            // first row's gap of 0.
            rows.append(row(QStringLiteral("Avg Torque"), qs(analysis::formatTorque(f_.averageTorque)), {},
                            {}, rows.isEmpty() ? 0 : 12));
        }
        return rowsCard(QStringLiteral("Power & Torque"), QStringLiteral("bolt"), rows);
    }

    // --- Grip and suspension

    QVariantMap grip() const {
        QVariantList rows;
        // The dot's colour tells front from rear, while the value keeps the default white. The
        // slip ratio card below is built the same way with its own two colours.
        rows.append(row(text("lapInsightsFrontGrip"), qs(analysis::formatGripLeft(f_.frontGripPercent)), {},
                        QStringLiteral("#FF1E90FF"), 0));
        rows.append(row(text("lapInsightsRearGrip"), qs(analysis::formatGripLeft(f_.rearGripPercent)), {},
                        QStringLiteral("#FF0074D4")));
        return rowsCard(text("lapInsightsGrip"), QStringLiteral("helmet"), rows);
    }

    QVariantMap slipRatioGrip() const {
        QVariantList rows;
        rows.append(row(text("lapInsightsFrontGrip"), qs(analysis::formatGripLeft(f_.frontSlipRatioPercent)),
                        {}, QStringLiteral("#FFC54E00"), 0));
        rows.append(row(text("lapInsightsRearGrip"), qs(analysis::formatGripLeft(f_.rearSlipRatioPercent)),
                        {}, QStringLiteral("#FF992800")));
        // One axle without a finite value is enough for the note. Both rows stay in place even
        // then, so the note explains a row and doesn't replace it.
        const bool unavailable =
            !std::isfinite(f_.frontSlipRatioPercent) || !std::isfinite(f_.rearSlipRatioPercent);
        return rowsCard(text("lapInsightsLongitudinalGrip"), QStringLiteral("arrows"), rows,
                        unavailable ? text("lapInsightsTelemetryUnavailable") : QString());
    }

    QVariantMap suspension() const {
        QVariantList bars;
        const std::array<std::string_view, 4> keys{
            textKey("lapInsightsFLSusTravel"), textKey("lapInsightsFRSusTravel"),
            textKey("lapInsightsRLSusTravel"), textKey("lapInsightsRRSusTravel")};
        // Average, minimum and maximum are read at the same index as the label, so all four arrays
        // must keep one wheel order. The values go out as numbers, not formatted texts, because
        // the bars are drawn from them.
        for (std::size_t i = 0; i < 4; ++i) {
            bars.append(QVariantMap{{QStringLiteral("label"), text(keys[i])},
                                    {QStringLiteral("average"), f_.suspensionAverage[i]},
                                    {QStringLiteral("minimum"), f_.suspensionMinimum[i]},
                                    {QStringLiteral("maximum"), f_.suspensionMaximum[i]}});
        }
        // The title is looked up as it stands: no table has it, so every
        // language shows it as written.
        return {{QStringLiteral("title"), text("Suspension Travel")},
                {QStringLiteral("note"), text("lapInsightsSusTravelInfo")},
                {QStringLiteral("bars"), bars}};
    }

    const CardInputs& in_;
    const analysis::LapFigures& f_;
    model::GameId game_;
    bool fahrenheit_;
};

} // namespace

// The Builder lives only for this call. The result holds its own Qt strings, lists and numbers and
// nothing that points into the inputs, so it can be kept after they are gone.
CardValues makeCardValues(const CardInputs& inputs) {
    return Builder(inputs).build();
}

} // namespace halvex::app
