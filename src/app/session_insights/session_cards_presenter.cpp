/*
 * Turns the session's analysis into lists of maps that QML draws as cards, one list for the screen
 * and one for sharing. A new state, a change of units and the copy mark all ask for a publish, and
 * a single timer gathers such requests into one rebuild of both lists. The builders read the
 * units, language and texts at that moment, so no finished text is kept from one build to the
 * next. They use the state without checking it, so the check belongs to whoever calls them.
 * Closing stops the timers and the unit watches, after which nothing is published.
 */
#include "app/session_insights/session_cards_presenter.h"

#include "catalog/display_helpers.h"
#include "model/required.h"
#include "series/display_units.h"
#include "shell/duration_text.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QColor>
#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

namespace halvex::app {

namespace {

using analysis::SessionCard;

// Colours are 0xAARRGGBB; the leading FF makes them opaque.
constexpr quint32 kAccent = 0xFFFF4500;
constexpr quint32 kGreen = 0xFF33D17A;
constexpr quint32 kPurple = 0xFFAB47BC;
constexpr quint32 kBlue = 0xFF1E90FF;
constexpr quint32 kRed = 0xFFF9172B;
constexpr double kMilesPerKm = 0.621371;

// The track data card's title goes through the lookup like the others; the
// table has no such key, so it shows as it stands.
constexpr const char* kTrackDataTitle = "Track Data";

// "#AARRGGBB", as QML takes a colour.
QString colorText(quint32 argb) {
    // fromRgba() takes the alpha from the top byte. kAccent becomes "#ffff4500".
    return QColor::fromRgba(argb).name(QColor::HexArgb);
}

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

QVariantMap row(const QString& label, const QString& value) {
    return {{QStringLiteral("label"), label}, {QStringLiteral("value"), value}};
}

// A value TyreWidget reads as "not given".
QVariant none() {
    // An invalid QVariant rather than 0.0, because zero would pass for a real reading.
    return {};
}

} // namespace

SessionCardsPresenter::SessionCardsPresenter(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies)) {
    // The settings and the clock are used further down in this constructor, so the checks come
    // first.
    model::required(deps_.settings, "SessionCardsPresenter", "the settings");
    model::required(deps_.clipboard, "SessionCardsPresenter", "the clipboard");
    model::required(deps_.clock.get(), "SessionCardsPresenter", "the clock");
    // text() calls this function without testing it, so an empty one is replaced here.
    if (!deps_.texts) {
        deps_.texts = model::keyAsText();
    }
    publishTimer_ = deps_.clock->createTimer();

    // The units are read at every build; a change builds the cards again.
    // The store may write from another thread: the change is taken on this
    // one.
    const QPointer<SessionCardsPresenter> self(this);
    // The listener holds a guarded pointer instead of `this`. It posts to the application object,
    // which does not depend on the presenter's life, and the pointer is tested only when the
    // posted call runs, because the presenter may be destroyed in between. The presenter has to
    // live on the application's thread for that test to hold.
    const auto unitsChanged = [self](const std::optional<model::Box::Json>&) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self] {
                if (self) {
                    self->schedulePublish();
                }
            },
            Qt::QueuedConnection);
    };
    auto& box = deps_.settings->storage();
    // Both watches are kept as members so that close() can cancel them.
    speedUnitsWatch_ = box.listen("speedUnits", unitsChanged);
    tempUnitsWatch_ = box.listen("tempUnits", unitsChanged);
}

SessionCardsPresenter::~SessionCardsPresenter() {
    close();
}

// May be called early and more than once; the destructor calls it too. The flag is set before
// anything is stopped, so a unit change already queued finds the presenter closed and does
// nothing. The copy waits must stop as well, as their callbacks use `this`.
void SessionCardsPresenter::close() {
    if (closed_) {
        return;
    }
    closed_ = true;
    speedUnitsWatch_.cancel();
    tempUnitsWatch_.cancel();
    publishTimer_->stop();
    for (auto& wait : copyWaits_) {
        wait->stop();
    }
}

// Only swaps the state and asks for a publish; the old cards stay readable until the timer fires.
// A null state is allowed and gives empty lists.
void SessionCardsPresenter::setState(std::shared_ptr<const analysis::SessionInsightsState> state) {
    state_ = std::move(state);
    schedulePublish();
}

void SessionCardsPresenter::schedulePublish() {
    // A publish already waiting will read whatever is current when it fires, so a further request
    // adds nothing. Three states set within one kFrame give one `changed`, carrying the third. The
    // timer is not restarted, so steady updates cannot put the publish off.
    if (closed_ || publishTimer_->isActive()) {
        return;
    }
    publishTimer_->start(kFrame, [this] { publish(); });
}

void SessionCardsPresenter::publish() {
    // Guards the rebuild itself, in addition to the timer being stopped on close.
    if (closed_) {
        return;
    }
    cards_ = staggeredGrid(false);
    sharingCards_ = staggeredGrid(true);
    // Taken together with the cards, so the published mark agrees with the `copied` value inside
    // them. All three are set before `changed`, and a slot that reads them sees one consistent
    // build.
    publishedCopied_ = copied_;
    emit changed();
}

// The analysis decides which cards appear and in what order; this only builds them. The shared
// list has the same cards but none can be selected. The null check here is what lets card() and
// the builders below dereference state_.
QVariantList SessionCardsPresenter::staggeredGrid(bool isSharing) const {
    QVariantList list;
    if (!state_) {
        return list;
    }
    const bool selectable = !isSharing;
    for (const SessionCard which : analysis::sessionCards(*state_, betaTester())) {
        list.append(card(which, selectable));
    }
    return list;
}

void SessionCardsPresenter::copyTrackData() {
    if (closed_ || !state_) {
        return;
    }
    const auto shown = analysis::sessionCards(*state_, betaTester());
    // Copies only what the user can see: when the card is not among those shown for this state and
    // this user, the call does nothing and sets no mark.
    if (std::find(shown.begin(), shown.end(), SessionCard::trackData) == shown.end()) {
        return;
    }
    // The text is made from the current state, which may be newer than the published cards by up
    // to one kFrame.
    deps_.clipboard->setText(qs(analysis::trackDataText(*state_)));
    // Cards already published do not change; the mark shows with the next publish.
    copied_ = true;
    schedulePublish();
    // Each copy waits on its own; the first to end clears the mark.
    auto wait = deps_.clock->createTimer();
    wait->start(kCopiedFor, [this] {
        copied_ = false;
        schedulePublish();
    });
    // The list owns the running waits, so that close() can stop them. Ended ones stay until the
    // next copy sweeps them out; the wait just started is active and survives the sweep.
    copyWaits_.push_back(std::move(wait));
    std::erase_if(copyWaits_, [](const auto& w) { return !w->isActive(); });
}

// Without a callback the user counts as no beta tester. It is asked at every build, so a change
// shows at the next publish but does not cause one.
bool SessionCardsPresenter::betaTester() const {
    return deps_.betaTester && deps_.betaTester();
}

QString SessionCardsPresenter::text(const char* key) const {
    return qs(deps_.texts(key, {}));
}

// Needs a state; staggeredGrid() has checked it. `kind` tells QML which layout to use and `card`
// which card it is, so both strings must match what the QML side expects. Each case returns its
// own map, and the switch has no default, which lets a compiler warn when a new card is left out.
QVariantMap SessionCardsPresenter::card(SessionCard which, bool selectable) const {
    const auto& s = *state_;
    switch (which) {
    case SessionCard::finalPosition: {
        const auto figure = analysis::positionFigure(s);
        auto map = headline("finalPosition", text("sessionInsightsPosition"), QStringLiteral("flag"), kAccent,
                            qs(figure.position), selectable);
        using Change = analysis::PositionFigure::Change;
        const bool up = figure.change == Change::gained;
        // insert() replaces the blank values headline() put under the same keys. A place gained
        // gives "up" in green, a place lost "down" in red, and an unchanged position an empty
        // `change`.
        map.insert(QStringLiteral("change"), figure.change == Change::none ? QString()
                                             : up                          ? QStringLiteral("up")
                                                                           : QStringLiteral("down"));
        map.insert(QStringLiteral("changeText"), qs(figure.places));
        map.insert(QStringLiteral("changeColor"), colorText(up ? kGreen : kRed));
        map.insert(QStringLiteral("subtitle"), text("sessionInsightsPositionSubtitle"));
        map.insert(QStringLiteral("subtitleLines"), 2);
        return map;
    }
    case SessionCard::laps: {
        // The figure is the number of laps held in the state, not the number of the last lap.
        auto map = headline("laps", text("sessionInsightsLaps"), QStringLiteral("laps"), kAccent,
                            QString::number(s.laps.size()), selectable);
        map.insert(QStringLiteral("subtitle"), text("sessionInsightsLapsSubtitle"));
        map.insert(QStringLiteral("subtitleLines"), 2);
        return map;
    }
    case SessionCard::duration: {
        // The duration is worded for a language, so it needs the code as well as the texts;
        // English is used when no callback is given.
        const std::string language = deps_.language ? deps_.language() : std::string("en");
        return headline("duration", text("sessionInsightsDuration"), QStringLiteral("timer"), kAccent,
                        qs(shell::compactDurationText(s.totalTime, language)), selectable);
    }
    case SessionCard::averageLap:
        // Average and worst lap are worked out from the lap times at every build, while the best
        // and the theoretical best are stored in the state ready to show.
        return headline(
            "averageLap", text("sessionInsightsAverageLap"), QStringLiteral("timeline"), kGreen,
            qs(analysis::lapTimeFigure(analysis::SessionInsightsAnalysis::averageLap(s.lapTimes))),
            selectable);
    case SessionCard::bestLap:
        return headline("bestLap", text("sessionInsightsBestLap"), QStringLiteral("trophy"), kPurple,
                        qs(analysis::lapTimeFigure(s.bestLapTime)), selectable);
    case SessionCard::bestTheoreticalLap:
        return headline("bestTheoreticalLap", text("sessionInsightsBestTheoreticalLap"),
                        QStringLiteral("bolt"), kBlue, qs(analysis::lapTimeFigure(s.theoreticalBest)),
                        selectable);
    case SessionCard::worstLap:
        return headline("worstLap", text("sessionInsightsWorstLap"), QStringLiteral("warning"), kRed,
                        qs(analysis::lapTimeFigure(analysis::SessionInsightsAnalysis::worstLap(s.lapTimes))),
                        selectable);
    case SessionCard::bestSectors:
        return bestSectorTimesWidget(selectable);
    case SessionCard::averageSpeed:
        return avgSpeedWidget(selectable);
    case SessionCard::trackTimeLoss: {
        // An unknown pit loss is shown as that of 0.0. The unit carries its own leading space and
        // is put in lower case, so a text of "Sec" becomes " sec" after the figure.
        const analysis::CardFigure figure{
            analysis::pitLossFigure(s.pitTimeLoss.value_or(0.0)),
            " " + text("sessionInsightsTrackTimeLossSec").toLower().toStdString()};
        return figureCard("trackTimeLoss", text("sessionInsightsTrackTimeLoss"), figure,
                          "sessionInsightsTrackTimeLossSub", 2, selectable);
    }
    case SessionCard::fullThrottle:
        return figureCard("fullThrottle", text("sessionInsightsThrottle"),
                          analysis::shareFigure(analysis::averageFullThrottle(s.fullThrottleShares)),
                          "sessionInsightsThrottleSubtitle", 2, selectable);
    case SessionCard::fuel:
        // The figure depends on the game as well as on the fuel per lap, so the session's game id
        // goes along.
        return figureCard("fuel", text("sessionInsightsFuel"),
                          analysis::fuelFigure(s.session.gameId(), s.fuelPerLap),
                          "sessionInsightsFuelSubtitle", 3, selectable);
    case SessionCard::brake:
        return figureCard("brake", text("sessionInsightsBrake"),
                          analysis::shareFigure(analysis::averageFullBrake(s.fullBrakeShares)),
                          "sessionInsightsBrakeSubtitle", 2, selectable);
    case SessionCard::peakEngineRpm:
        // Engine speeds are shown without decimals, and their unit is fixed text that does not go
        // through the lookup.
        return figureCard("peakEngineRpm", text("sessionInsightsPeakRPM"),
                          {analysis::cardFixed(s.maxPeakEngineRpm, 0), "RPM"}, "sessionInsightsPeakRPMSub", 3,
                          selectable);
    case SessionCard::averageShiftRpm:
        return figureCard("averageShiftRpm", text("sessionInsightsShiftRPM"),
                          {analysis::cardFixed(s.topLapsAvgShiftRpm, 0), "RPM"}, "sessionInsightsShiftRPMSub",
                          3, selectable);
    case SessionCard::distance:
        return distanceWidget(selectable);
    case SessionCard::tireWear:
        return tireWearWidget(selectable);
    case SessionCard::tireTemp:
        return tireTempWidget(selectable);
    case SessionCard::trackData:
        return trackDataCard(selectable);
    }
    // Reached only by a value that matches no case; the list would then hold an empty map.
    return {};
}

QVariantMap SessionCardsPresenter::headline(const char* name, const QString& label, const QString& icon,
                                            quint32 iconColor, const QString& value, bool selectable) const {
    // Every key of a headline card is present even when unused, so QML does not meet an undefined
    // value. Cards with a subtitle or a position change overwrite the blanks afterwards.
    return {
        {QStringLiteral("card"), QString::fromLatin1(name)},
        {QStringLiteral("kind"), QStringLiteral("headline")},
        {QStringLiteral("label"), label},
        {QStringLiteral("selectable"), selectable},
        {QStringLiteral("icon"), icon},
        {QStringLiteral("iconColor"), colorText(iconColor)},
        {QStringLiteral("value"), value},
        {QStringLiteral("change"), QString()},
        {QStringLiteral("changeText"), QString()},
        {QStringLiteral("changeColor"), colorText(kGreen)},
        {QStringLiteral("subtitle"), QString()},
        {QStringLiteral("subtitleLines"), 0},
    };
}

// `label` arrives already looked up, but `subtitleKey` is a key and is looked up here; passing
// finished text for it would send that text through the lookup. `lines` is handed on as the
// subtitle's line count.
QVariantMap SessionCardsPresenter::figureCard(const char* name, const QString& label,
                                              const analysis::CardFigure& figure, const char* subtitleKey,
                                              int lines, bool selectable) const {
    return {
        {QStringLiteral("card"), QString::fromLatin1(name)},
        {QStringLiteral("kind"), QStringLiteral("figure")},
        {QStringLiteral("label"), label},
        {QStringLiteral("selectable"), selectable},
        {QStringLiteral("figure"), qs(figure.figure)},
        {QStringLiteral("unit"), qs(figure.unit)},
        {QStringLiteral("subtitle"), text(subtitleKey)},
        {QStringLiteral("subtitleLines"), lines},
    };
}

QVariantMap SessionCardsPresenter::tireTempWidget(bool selectable) const {
    const auto& s = *state_;
    // Read once, so that the four tyres, the two rows and the flag for QML agree on the unit.
    const auto unit = deps_.settings->tempUnits();
    const bool celsius = unit == model::TempUnit::celsius;
    const auto shown = [unit](double c) { return series::temperatureInUnit(c, unit); };
    // Rounds after converting, so the pill starts from the same value as `tireTemp` and does not
    // carry a rounding step made in Celsius.
    const auto degrees = [&](double c) { return qs(analysis::cardFixed(shown(c), 0)) + QStringLiteral("°"); };
    QVariantList tyres;
    // The order is front left, front right, rear left, rear right. The even places 0 and 2 are
    // therefore the left side, which `isLeft` relies on below.
    const double averages[] = {s.avgTireTempFL, s.avgTireTempFR, s.avgTireTempRL, s.avgTireTempRR};
    for (std::size_t w = 0; w < 4; ++w) {
        // Wear is given as 0.0 and travel as not given, since this card is about temperature
        // alone.
        tyres.append(QVariantMap{
            {QStringLiteral("tireWear"), 0.0},
            {QStringLiteral("tireTemp"), shown(averages[w])},
            {QStringLiteral("suspensionTravel"), none()},
            {QStringLiteral("isLeft"), w % 2 == 0},
            {QStringLiteral("isCelsius"), celsius},
            {QStringLiteral("pill"), degrees(averages[w])},
        });
    }
    return {
        {QStringLiteral("card"), QStringLiteral("tireTemp")},
        {QStringLiteral("kind"), QStringLiteral("tyres")},
        {QStringLiteral("label"), text("lapInsightsTireTemp")},
        {QStringLiteral("selectable"), selectable},
        {QStringLiteral("gap"), 15},
        {QStringLiteral("tyres"), tyres},
        {QStringLiteral("rows"), QVariantList{row(QStringLiteral("Max."), degrees(s.maxTireTemp)),
                                              row(QStringLiteral("Min."), degrees(s.minTireTemp))}},
        {QStringLiteral("subtitle"), QString()},
        {QStringLiteral("subtitleLines"), 0},
    };
}

QVariantMap SessionCardsPresenter::tireWearWidget(bool selectable) const {
    const auto& s = *state_;
    // Both arrays must keep the same wheel order, because one index reads wear and travel and also
    // picks the side.
    const double wear[] = {s.avgTireWearFL, s.avgTireWearFR, s.avgTireWearRL, s.avgTireWearRR};
    const double travel[] = {s.avgSuspensionFL, s.avgSuspensionFR, s.avgSuspensionRL, s.avgSuspensionRR};
    QVariantList tyres;
    for (std::size_t w = 0; w < 4; ++w) {
        // Temperature is not given here, so `isCelsius` is only a filler. The pill adds "%" to the
        // wear without scaling it, so the state has to hold percent: 12.5 shows as "12.5%", not
        // 0.125.
        tyres.append(QVariantMap{
            {QStringLiteral("tireWear"), wear[w]},
            {QStringLiteral("tireTemp"), none()},
            {QStringLiteral("suspensionTravel"), travel[w]},
            {QStringLiteral("isLeft"), w % 2 == 0},
            {QStringLiteral("isCelsius"), false},
            {QStringLiteral("pill"), qs(analysis::cardFixed(wear[w], 1)) + QStringLiteral("%")},
        });
    }
    return {
        {QStringLiteral("card"), QStringLiteral("tireWear")},
        {QStringLiteral("kind"), QStringLiteral("tyres")},
        {QStringLiteral("label"), text("sessionInsightsTireWear")},
        {QStringLiteral("selectable"), selectable},
        {QStringLiteral("gap"), 20},
        {QStringLiteral("tyres"), tyres},
        {QStringLiteral("rows"), QVariantList{}},
        {QStringLiteral("subtitle"), text("sessionInsightsTireWearSub")},
        {QStringLiteral("subtitleLines"), 2},
    };
}

QVariantMap SessionCardsPresenter::distanceWidget(bool selectable) const {
    // Distance has no unit setting of its own and follows the one for speed. The state holds
    // kilometres: 10 stays "10.0" km or becomes 10 × 0.621371 = 6.21371, shown as "6.2" mi.
    const bool miles = deps_.settings->speedUnits() == model::SpeedUnit::miles;
    const double distance = state_->totalDistance * (miles ? kMilesPerKm : 1.0);
    return figureCard("distance", text("sessionInsightsDistance"),
                      {analysis::cardFixed(distance, 1), miles ? "mi" : "km"},
                      "sessionInsightsDistanceSubtitle", 3, selectable);
}

QVariantMap SessionCardsPresenter::avgSpeedWidget(bool selectable) const {
    const auto& s = *state_;
    const auto unit = deps_.settings->speedUnits();
    const QString unitName = qs(std::string(deps_.settings->speedUnitsName()));
    // The state's speeds go in as miles per hour and are converted to the chosen unit before
    // rounding to a whole number.
    const auto speed = [unit](double mph) {
        return qs(analysis::cardFixed(catalog::getSpeedFormatNum(unit, mph), 0));
    };
    // Adds the unit to the plain label and value, as each row of this card shows its own.
    const auto speedRow = [&](const QString& label, double mph) {
        auto map = row(label, speed(mph));
        map.insert(QStringLiteral("unit"), unitName);
        return map;
    };
    // Unlike the headline and figure cards, this map has no subtitle keys.
    return {
        {QStringLiteral("card"), QStringLiteral("averageSpeed")},
        {QStringLiteral("kind"), QStringLiteral("speed")},
        {QStringLiteral("label"), text("sessionInsightsAverageSpeed")},
        {QStringLiteral("selectable"), selectable},
        {QStringLiteral("figure"), speed(analysis::averageSpeed(s.averageSpeeds))},
        {QStringLiteral("unit"), unitName},
        {QStringLiteral("rows"),
         QVariantList{speedRow(QStringLiteral("Max."), analysis::maxSpeed(s.maxSpeeds)),
                      speedRow(QStringLiteral("Min."), analysis::minSpeed(s.minSpeeds))}},
    };
}

QVariantMap SessionCardsPresenter::bestSectorTimesWidget(bool selectable) const {
    QVariantList rows;
    for (std::size_t i = 0; i < 3; ++i) {
        // Sectors count from 0 in the data and from 1 on the card: index 0 is "S1" and index 2 is
        // "S3". There are always three rows.
        rows.append(row(QStringLiteral("S%1").arg(i + 1),
                        qs(analysis::bestSectorFigure(state_->session.bestSectors, i))));
    }
    return {
        {QStringLiteral("card"), QStringLiteral("bestSectors")},
        {QStringLiteral("kind"), QStringLiteral("sectors")},
        {QStringLiteral("label"), text("sessionInsightsBestSectors")},
        {QStringLiteral("selectable"), selectable},
        {QStringLiteral("gap"), 10},
        {QStringLiteral("rows"), rows},
    };
}

QVariantMap SessionCardsPresenter::trackDataCard(bool selectable) const {
    // The rows are formatted apart from the text that copyTrackData() puts on the clipboard, so a
    // new figure has to be added in both places to appear in both.
    const auto figures = analysis::trackDataFigures(*state_);
    // `copied` is read from the live flag at build time, so the screen's list and the shared one
    // carry the same mark.
    return {
        {QStringLiteral("card"), QStringLiteral("trackData")},
        {QStringLiteral("kind"), QStringLiteral("trackData")},
        {QStringLiteral("label"), qs(deps_.texts(kTrackDataTitle, {}))},
        {QStringLiteral("selectable"), selectable},
        {QStringLiteral("icon"), QStringLiteral("data")},
        {QStringLiteral("copied"), copied_},
        {QStringLiteral("rows"),
         QVariantList{row(QStringLiteral("Track distance"), qs(figures.trackDistance)),
                      row(QStringLiteral("Pit entry"), qs(figures.pitEntry)),
                      row(QStringLiteral("Pit exit"), qs(figures.pitExit)),
                      row(QStringLiteral("Pitstop time"), qs(figures.pitStopTime))}},
    };
}

} // namespace halvex::app
