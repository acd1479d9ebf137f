/*
 * Joins the analysis, the cards and the actions of one session and turns the result into values
 * that QML can bind. The presenter's changed signal drives take, which does its work once per new
 * result: it keeps the shared state, builds the lap rows, hands the state on and then emits
 * headerChanged. The header's getters read taken_ and give fixed fallbacks while it is null.
 */
#include "app/session_insights/session_insights_page.h"

#include "analysis/session_laps_table.h"

#include <chrono>
#include <utility>

#include <QColor>

namespace halvex::app {

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

QString colourName(std::uint32_t argb) {
    // The eight digits put alpha first, as QML reads them: 0xFF336699 gives #ff336699.
    return QColor::fromRgba(argb).name(QColor::HexArgb);
}

} // namespace

SessionInsightsPage::SessionInsightsPage(Dependencies dependencies, SessionInsightsEntry entry,
                                         QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies)) {
    cards_ = std::make_unique<SessionCardsPresenter>(deps_.cards);
    actions_ = std::make_unique<SessionInsightsActions>(deps_.actions);
    // Building this one starts the analysis, so the cards and the actions that receive its result
    // are made first.
    insights_ = std::make_unique<SessionInsightsPresenter>(deps_.insights, std::move(entry));
    connect(insights_.get(), &SessionInsightsPresenter::changed, this, &SessionInsightsPage::take);
}

SessionInsightsPage::~SessionInsightsPage() {
    close();
}

void SessionInsightsPage::close() {
    // Closed first, so that no later publish brings a result to cards and actions already closed.
    insights_->close();
    cards_->close();
    actions_->close();
}

void SessionInsightsPage::take() {
    auto state = insights_->sharedState();
    // changed also comes for progress steps and for a failure, where sharedState is null. A
    // pointer equal to taken_ means the rows are already built.
    if (!state || state == taken_) {
        return;
    }
    taken_ = state;
    imported_ = deps_.restrictedImport && deps_.restrictedImport(state->session);
    const auto texts = deps_.texts ? deps_.texts : model::keyAsText();
    lapRows_.clear();
    const auto rows = analysis::sessionLapsTable(state->laps, state->session.bestSectors,
                                                 state->bestLapTime.value_or(1.0), state->finishPosition);
    for (const auto& row : rows) {
        QVariantList sectors;
        // bestSectors is read with the index of sectors, so it must be at least as long.
        for (std::size_t i = 0; i < row.sectors.size(); ++i) {
            sectors.append(QVariantMap{{QStringLiteral("text"), qs(row.sectors[i])},
                                       {QStringLiteral("best"), row.bestSectors[i]}});
        }
        QVariantMap map{{QStringLiteral("lap"), qs(row.lap)},
                        {QStringLiteral("time"), qs(row.time)},
                        {QStringLiteral("bestTime"), row.bestTime},
                        {QStringLiteral("sectors"), sectors},
                        {QStringLiteral("position"), qs(row.position)}};
        if (row.type) {
            map.insert(QStringLiteral("badge"),
                       qs(analysis::SessionInsightsAnalysis::getLapTypeName(*row.type, texts)).toUpper());
            map.insert(QStringLiteral("badgeColor"), colourName(analysis::sessionLapTypeColor(*row.type)));
        } else {
            // Empty texts rather than absent keys, which QML would read as undefined.
            map.insert(QStringLiteral("badge"), QString());
            map.insert(QStringLiteral("badgeColor"), QString());
        }
        lapRows_.append(map);
    }
    cards_->setState(state);
    actions_->setSession(state->session, state->laps);
    // Emitted last, so that a handler finds the rows, the cards and the actions already filled.
    emit headerChanged();
}

int SessionInsightsPage::trackOrdinal() const {
    return taken_ ? static_cast<int>(taken_->session.trackOrdinal) : -1;
}

int SessionInsightsPage::gameId() const {
    return taken_ ? static_cast<int>(taken_->session.gameId()) : 0;
}

QVariantMap SessionInsightsPage::car() const {
    if (!taken_) {
        return {};
    }
    const auto& session = taken_->session;
    return {{QStringLiteral("game"), static_cast<int>(session.gameId())},
            {QStringLiteral("carOrdinal"), static_cast<qlonglong>(session.carOrdinal)},
            {QStringLiteral("carClass"), qs(session.carClass)},
            {QStringLiteral("carPerformanceIndex"), qs(session.carPerformanceIndex)}};
}

int SessionInsightsPage::sessionType() const {
    const auto type = taken_ ? taken_->session.sessionType() : std::nullopt;
    // -1 covers two cases: no result yet, and a session without a type.
    return type ? static_cast<int>(*type) : -1;
}

QString SessionInsightsPage::dateText() const {
    if (!taken_) {
        return {};
    }
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(taken_->session.date.time_since_epoch())
            .count();
    return dateText(QDateTime::fromMSecsSinceEpoch(ms).toLocalTime(), deps_.locale);
}

QString SessionInsightsPage::dateText(const QDateTime& local, const QLocale& locale) {
    // AP switches hh to the twelve-hour clock: in an English locale 14:07 comes out as 02:07 PM.
    return locale.toString(local, QStringLiteral("dd MMMM yyyy - hh:mm AP"));
}

} // namespace halvex::app
