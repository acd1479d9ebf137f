/*
 * Turns the catalogue's cross-game tracks into rows for the page and a tapped row into a signal.
 * Listing and tapping both derive a track's games through the same helper, so the icon shown first
 * is the one a tap acts on. Row numbers are positions in the track list taken at construction.
 */
#include "app/stats/select_track_presenter.h"

#include "shell/connection_screen_rules.h"

#include <algorithm>

#include <QVariantMap>

namespace halvex::app {

using model::GameId;

namespace {

// The size is passed on because a string_view need not end in a null character.
QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The track's games with their ordinals, in icon order.
std::vector<std::pair<GameId, std::int64_t>> iconsOf(const catalog::UnifiedTrack& track) {
    // A negative ordinal marks a game without this track. With Forza Motorsport at 12, F1 25 at 3
    // and Forza Horizon 5 at -1, the result is F1 25 with 3, then Forza Motorsport with 12.
    std::vector<GameId> games;
    for (const auto& [game, ordinal] : track.gameOrdinals) {
        if (ordinal >= 0) {
            games.push_back(game);
        }
    }
    std::vector<std::pair<GameId, std::int64_t>> icons;
    // The games come from the map's own keys, so the lookup with at() cannot throw.
    for (const auto game : SelectTrackPresenter::gamesByDisplayName(games)) {
        icons.emplace_back(game, track.gameOrdinals.at(game));
    }
    return icons;
}

} // namespace

SelectTrackPresenter::SelectTrackPresenter(QObject* parent)
    : QObject(parent)
    , tracks_(catalog::UnifiedTrackRegistry::getAllTracks()) {}

std::vector<GameId> SelectTrackPresenter::gamesByDisplayName(std::vector<GameId> games) {
    std::stable_sort(games.begin(), games.end(), [](GameId a, GameId b) {
        return shell::gameDisplayName(a) < shell::gameDisplayName(b);
    });
    return games;
}

QString SelectTrackPresenter::gameIcon(GameId game) {
    // There is no default case; a value outside the listed games falls through to the empty
    // string.
    switch (game) {
    case GameId::forzaMotorsport:
        return QStringLiteral("FM_Icon");
    case GameId::forzaHorizon5:
        return QStringLiteral("FH5_Icon");
    case GameId::f125:
        return QStringLiteral("F1_Icon");
    case GameId::projectMotorRacing:
        return QStringLiteral("PMR_Icon");
    case GameId::lmu:
        return QStringLiteral("LMU_Icon");
    }
    return {};
}

QString SelectTrackPresenter::gameShortLabel(GameId game) {
    switch (game) {
    case GameId::forzaMotorsport:
        return QStringLiteral("FM");
    case GameId::forzaHorizon5:
        return QStringLiteral("FH5");
    case GameId::f125:
        return QStringLiteral("F1");
    case GameId::projectMotorRacing:
        return QStringLiteral("PMR");
    case GameId::lmu:
        return QStringLiteral("LMU");
    }
    return {};
}

QVariantList SelectTrackPresenter::tracks() const {
    QVariantList list;
    for (const auto* track : tracks_) {
        QVariantList icons;
        for (const auto& [game, ordinal] : iconsOf(*track)) {
            icons.append(QVariantMap{{QStringLiteral("gameId"), static_cast<int>(game)},
                                     {QStringLiteral("ordinal"), static_cast<qint64>(ordinal)},
                                     {QStringLiteral("icon"), gameIcon(game)},
                                     {QStringLiteral("label"), gameShortLabel(game)}});
        }
        list.append(QVariantMap{{QStringLiteral("name"), qs(track->name)},
                                {QStringLiteral("countryCode"), qs(track->country)},
                                {QStringLiteral("tappable"), !icons.isEmpty()},
                                {QStringLiteral("icons"), icons}});
    }
    return list;
}

bool SelectTrackPresenter::select(int index) {
    // The sign is tested before the cast, which would turn a negative index into a huge unsigned
    // one.
    if (index < 0 || static_cast<std::size_t>(index) >= tracks_.size()) {
        return false;
    }
    const auto icons = iconsOf(*tracks_[static_cast<std::size_t>(index)]);
    if (icons.empty()) {
        return false;
    }
    // The pair holds the game first, while the signal takes the ordinal first.
    emit trackSelected(static_cast<qint64>(icons.front().second), static_cast<int>(icons.front().first));
    return true;
}

} // namespace halvex::app
