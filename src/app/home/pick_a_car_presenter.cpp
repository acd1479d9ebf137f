/*
 * Keeps the car picker's game and search and turns them into rows for QML. Every change ends in
 * rebuild, which recomputes the whole list and announces it with one signal. A pick is only passed
 * on as a signal and changes nothing here.
 */
#include "app/home/pick_a_car_presenter.h"

#include "shell/car_picker_rows.h"
#include "shell/connection_screen_rules.h"

#include <QVariantMap>

namespace halvex::app {
namespace {

QString gameName(model::GameId game) {
    const std::string_view name = shell::gameDisplayName(game);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace

PickACarPresenter::PickACarPresenter(qint64 currentCode, bool betaTester, QObject* parent)
    : QObject(parent)
    , current_(currentCode)
    , betaTester_(betaTester)
    , game_(shell::carPickerGameOf(currentCode)) {
    rebuild();
}

QVariantList PickACarPresenter::games() const {
    QVariantList list;
    for (const auto game : shell::carPickerGames(betaTester_)) {
        list.append(QVariantMap{{QStringLiteral("gameId"), static_cast<int>(game)},
                                {QStringLiteral("name"), gameName(game)}});
    }
    return list;
}

int PickACarPresenter::selectedGameIndex() const {
    const auto games = shell::carPickerGames(betaTester_);
    for (std::size_t i = 0; i < games.size(); ++i) {
        if (games[i] == game_) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void PickACarPresenter::selectGame(int gameId) {
    // The id arrives from QML as a plain int, so its range is checked before the cast. Whether the
    // game is among the offered ones is not checked; for one that is not, selectedGameIndex gives
    // -1.
    if (gameId < 0 || gameId > static_cast<int>(model::GameId::lmu)) {
        return; // no value
    }
    game_ = static_cast<model::GameId>(gameId);
    search_.clear();
    rebuild();
}

void PickACarPresenter::setSearchText(const QString& text) {
    // An unchanged text emits nothing, so a field bound both ways to searchText cannot loop.
    if (text != search_) {
        search_ = text;
        rebuild();
    }
}

void PickACarPresenter::pick(qint64 code) {
    emit picked(code);
}

void PickACarPresenter::rebuild() {
    rows_.clear();
    for (const auto& row : shell::carPickerRows(game_, search_.toStdString())) {
        rows_.append(QVariantMap{{QStringLiteral("code"), static_cast<qint64>(row.code)},
                                 {QStringLiteral("label"), QString::fromStdString(row.label)},
                                 {QStringLiteral("general"), row.general},
                                 {QStringLiteral("checked"), row.code == current_}});
    }
    // Sent last, when game, search and rows agree with each other.
    emit listChanged();
}

} // namespace halvex::app
