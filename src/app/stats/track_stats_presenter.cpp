/*
 * Loads the statistics of one track in one game and shapes them into cards, tiles and table rows
 * for the page. The constructor settles the game and ordinal first, then loads; a change of game
 * or a store signal loads again. Each load carries a number, and only the latest may replace the
 * figures, so overlapping reads cannot show an older game's result. The row methods just format
 * what the last accepted load left.
 */
#include "app/stats/track_stats_presenter.h"

#include "app/stats/select_track_presenter.h"
#include "catalog/display_helpers.h"
#include "library/user_stats_choices.h"
#include "model/required.h"

#include <algorithm>

#include <QDateTime>
#include <QVariantMap>

namespace halvex::app {

using library::TrackStatsFigure;
using model::GameId;

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// The widest card that still lays the tables out in a scroller.
constexpr double kNarrowCard = 750;

} // namespace

TrackStatsPresenter::TrackStatsPresenter(Dependencies dependencies, Track track, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies))
    , given_(std::move(track)) {
    // An empty std::function would throw only when called, so its address or null is passed to
    // have it checked here.
    model::required(deps_.services ? &deps_.services : nullptr, "TrackStatsPresenter", "the store services");
    model::required(deps_.texts ? &deps_.texts : nullptr, "TrackStatsPresenter", "the texts");
    if (deps_.storeSignals != nullptr) {
        connect(deps_.storeSignals, &StoreSignals::sessionsChanged, this, &TrackStatsPresenter::loadData);
        connect(deps_.storeSignals, &StoreSignals::deletionsChanged, this, &TrackStatsPresenter::loadData);
    }
    // Must come before the load, whose query uses the game and ordinal chosen here.
    hydrateTrackContext();
    loadData();
}

TrackStatsPresenter::~TrackStatsPresenter() {
    close();
}

void TrackStatsPresenter::close() {
    closed_ = true;
    // Answers still under way hold a weak reference to this flag; once it is gone they return
    // before touching the presenter.
    alive_.reset();
}

library::SessionStoreServices* TrackStatsPresenter::usable() const {
    return closed_ ? nullptr : deps_.services();
}

void TrackStatsPresenter::hydrateTrackContext() {
    // The result may be null for a track the registry doesn't know; the page then works with the
    // given game and ordinal alone.
    track_ = catalog::UnifiedTrackRegistry::findByGameOrdinal(given_.gameId, given_.trackOrdinal);
    availableGames_.clear();
    if (track_ != nullptr) {
        for (const auto& [game, ordinal] : track_->gameOrdinals) {
            if (ordinal >= 0) {
                availableGames_.push_back(game);
            }
        }
    }
    // Keeps the list from being empty. With this single entry segments() offers no choice of game.
    if (availableGames_.empty()) {
        availableGames_.push_back(given_.gameId);
    }
    selectedGame_ = given_.gameId;
    selectedTrackOrdinal_ = given_.trackOrdinal;
    if (track_ != nullptr) {
        // The registry's ordinal wins over the one passed in, unless it is missing or negative.
        if (const auto at = track_->gameOrdinals.find(given_.gameId);
            at != track_->gameOrdinals.end() && at->second >= 0) {
            selectedTrackOrdinal_ = at->second;
        }
    }
}

void TrackStatsPresenter::setBusy(bool busy) {
    if (busy_ != busy) {
        busy_ = busy;
        emit busyChanged();
    }
}

void TrackStatsPresenter::loadData() {
    auto* services = usable();
    if (services == nullptr) {
        return;
    }
    // Numbers this load. If loads 4 and 5 overlap, the counter stands at 5: answer 4 is dropped
    // and leaves the busy state alone, and answer 5 clears it.
    const auto ask = ++asked_;
    // Shared by the read, which fills it, and the callback, which takes it over, so it lives as
    // long as either needs it.
    auto answer = std::make_shared<library::TrackStats>();
    const auto apply = [this, ask, answer, alive = std::weak_ptr<bool>(alive_)] {
        // The flag is tested first: the second test reads a member, which may no longer exist once
        // the flag has gone.
        if (!alive.lock() || ask != asked_) {
            return;
        }
        setBusy(false);
        // Equal figures send no signal, so a reload that changes nothing doesn't make the page
        // rebuild its tables.
        if (data_ != *answer) {
            data_ = std::move(*answer);
            emit figuresChanged();
        }
    };
    auto& handle = services->handle();
    // An unusable store shows empty figures instead of keeping the previous ones. Having taken a
    // new number, this load also shuts out reads still under way.
    if (!handle.initialized() || !handle.canUseNow()) {
        apply(); // the empty result
        return;
    }
    library::TrackStatsQuery query;
    // Pending deletions go into the query by id, because sessions and laps within their undo
    // window are still to be left out of the figures. A failure while gathering all this is
    // reported and shown as an empty result.
    try {
        query = library::trackStatsQuery(selectedTrackOrdinal_, selectedGame_, given_.lmuCarClasses,
                                         handle.currentUser().userId, deps_.miles && deps_.miles(),
                                         services->deletions().pendingSessionIds(),
                                         services->deletions().pendingLapIds());
    } catch (...) {
        handle.report(std::current_exception());
        apply();
        return;
    }
    // Raised before the read is asked for, since the callback is what lowers it again.
    setBusy(true);
    const bool asked = services->reads().read(
        [answer, query = std::move(query)](const store::Database& database) {
            // A failed read leaves the empty result (reported by the reads).
            *answer = library::computeTrackStats(database, query);
        },
        apply);
    // A read that was not taken on has to be finished here, or the page would stay busy.
    if (!asked) {
        apply();
    }
}

void TrackStatsPresenter::onGameChanged(GameId game) {
    if (game == selectedGame_) {
        return;
    }
    // Game and ordinal change together before the load, as an ordinal means something only within
    // its game. The offered games were picked for their non-negative ordinals, so the lookup finds
    // one for them.
    selectedGame_ = game;
    if (track_ != nullptr) {
        if (const auto at = track_->gameOrdinals.find(game);
            at != track_->gameOrdinals.end() && at->second >= 0) {
            selectedTrackOrdinal_ = at->second;
        }
    }
    emit gameChanged();
    loadData();
}

void TrackStatsPresenter::chooseSegment(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= availableGames_.size()) {
        return; // no segment
    }
    onGameChanged(availableGames_[static_cast<std::size_t>(index)]);
}

bool TrackStatsPresenter::tablesScroll(double cardWidth) const {
    // The limit itself counts as narrow: a card 750 wide scrolls, one 751 wide does not.
    return cardWidth <= kNarrowCard;
}

void TrackStatsPresenter::tableScrolled(int table, double offset) {
    if (table != 0 && table != 1) {
        return;
    }
    const auto self = static_cast<std::size_t>(table);
    const auto other = 1 - self;
    if (following_[other]) {
        return; // this scroll follows the other table
    }
    // Keeps the two tables level without an endless echo. Table 0 scrolled to 120 sets its flag
    // and asks table 1 to move to 120; table 1 then reports its own scroll, finds flag 0 set and
    // stops. This relies on the page moving the table during the emit, before the flag is lowered.
    following_[self] = true;
    emit scrollTableTo(static_cast<int>(other), offset);
    following_[self] = false;
}

QVariantList TrackStatsPresenter::segments() const {
    QVariantList list;
    // With a single game there is nothing to switch between, so the page gets no segments.
    if (availableGames_.size() < 2) {
        return list;
    }
    for (const auto game : availableGames_) {
        list.append(QVariantMap{{QStringLiteral("label"), SelectTrackPresenter::gameShortLabel(game)},
                                {QStringLiteral("icon"), SelectTrackPresenter::gameIcon(game)},
                                {QStringLiteral("selected"), game == selectedGame_}});
    }
    return list;
}

QVariantList TrackStatsPresenter::containers() const {
    // Only the label is chosen here; the figures are not converted, and the same preference goes
    // into the query when they are loaded.
    const std::string unit = deps_.miles && deps_.miles() ? "mi" : "km";
    const std::string language = deps_.displayLanguage ? deps_.displayLanguage() : std::string("en");
    const auto figure = [this](TrackStatsFigure f) { return data_.figure(f); };
    const struct {
        const char* key;
        std::string value;
    } cards[] = {
        {"trackStatsTrackLength", library::fixedText(figure(TrackStatsFigure::trackLength), 2) + " " + unit},
        {"trackStatsDistanceTraveled",
         library::fixedText(figure(TrackStatsFigure::totalDistance), 0) + " " + unit},
        {"userStatsLapsDriven", library::fixedText(figure(TrackStatsFigure::lapsDriven), 0)},
        {"userStatsTimeOnTrack", library::durationText(figure(TrackStatsFigure::timeOnTrack), language)},
    };
    QVariantList list;
    for (const auto& card : cards) {
        list.append(QVariantMap{{QStringLiteral("labelKey"), QString::fromLatin1(card.key)},
                                {QStringLiteral("value"), qs(card.value)}});
    }
    return list;
}

QVariantList TrackStatsPresenter::tiles() const {
    using F = TrackStatsFigure;
    // Rates carry one decimal and counts none. The unit is joined without a space, so a win rate
    // of 12.5 reads "12.5%".
    const struct {
        const char* key;
        F figure;
        int decimals;
        const char* unit;
        const char* icon;
    } rows[] = {
        {"userStatsRaceStarts", F::raceStarts, 0, "", "flag"},
        {"userStatsWins", F::wins, 0, "", "trophy"},
        {"userStatsWinRate", F::winRate, 1, "%", "percent"},
        {"userStatsPodiums", F::podiums, 0, "", "podium"},
        {"userStatsPodiumRate", F::podiumRate, 1, "%", "percent"},
        {"userStatsPoles", F::poles, 0, "", "timer"},
        {"userStatsPoleRate", F::poleRate, 1, "%", "percent"},
        {"userStatsTotalLaps", F::totalLaps, 0, "", "list"},
        {"userStatsLapsLead", F::lapsLed, 0, "", "star"},
        {"userStatsLapsLeadRate", F::lapsLedRate, 1, "%", "percent"},
    };
    QVariantList list;
    for (const auto& r : rows) {
        list.append(QVariantMap{
            {QStringLiteral("labelKey"), QString::fromLatin1(r.key)},
            {QStringLiteral("icon"), QString::fromLatin1(r.icon)},
            {QStringLiteral("value"), qs(library::fixedText(data_.figure(r.figure), r.decimals) + r.unit)}});
    }
    return list;
}

QVariantMap TrackStatsPresenter::row(const model::FMLap& lap) const {
    const model::FMSession* session =
        lap.session && lap.session->session ? lap.session->session.get() : nullptr;
    const GameId game = session != nullptr ? session->gameId() : GameId::forzaMotorsport;
    const std::string index = session != nullptr ? session->carPerformanceIndex : std::string();
    const auto type = session != nullptr ? session->sessionType().value_or(model::SessionType::practice)
                                         : model::SessionType::practice;
    QString date = QStringLiteral("---");
    if (session != nullptr) {
        // The bare count is taken as milliseconds, so the session's date has to keep that
        // resolution.
        const auto ms = static_cast<qint64>(session->date.time_since_epoch().count());
        // "AP" switches hh to the twelve-hour clock: 15:05 becomes 03:05 with the locale's
        // afternoon mark.
        date = deps_.dateLocale.toString(QDateTime::fromMSecsSinceEpoch(ms).toLocalTime(),
                                         QStringLiteral("dd MMMM yyyy - hh:mm AP"));
    }
    return {{QStringLiteral("carClass"), session != nullptr ? qs(session->carClass) : QStringLiteral("E")},
            {QStringLiteral("performanceIndex"), index.empty() ? QStringLiteral("???") : qs(index)},
            {QStringLiteral("showPerformanceIndex"), game == GameId::forzaMotorsport},
            {QStringLiteral("carName"),
             qs(catalog::getCarNameByGame(session != nullptr ? session->carOrdinal : 0, index, game))},
            {QStringLiteral("lapTime"), qs(catalog::getLapTimeFormat(lap.lapTime))},
            {QStringLiteral("sessionType"), static_cast<int>(type)},
            {QStringLiteral("date"), date}};
}

QVariantList TrackStatsPresenter::classRows() const {
    QVariantList list;
    for (const auto& lap : data_.classBestLaps) {
        // Classes without a best lap are skipped, so a row's position need not match its place in
        // the loaded list.
        if (lap) {
            list.append(row(*lap));
        }
    }
    return list;
}

QVariantList TrackStatsPresenter::bestRows() const {
    QVariantList list;
    for (const auto& lap : data_.bestLaps) {
        list.append(row(lap));
    }
    return list;
}

} // namespace halvex::app
