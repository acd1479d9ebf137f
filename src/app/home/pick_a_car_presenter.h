#pragma once

// The car picker's logic: the games offered, the selected game (the current
// code's at first), the search, and the rows with their vehicle codes; a tap
// reports the row's code and leaves closing to the caller.

#include "model/enums.h"

#include <cstdint>

#include <QObject>
#include <QString>
#include <QVariantList>

namespace halvex::app {

class PickACarPresenter : public QObject {
    Q_OBJECT
    // {gameId, name}; the names are fixed texts.
    Q_PROPERTY(QVariantList games READ games CONSTANT)
    Q_PROPERTY(int selectedGame READ selectedGame NOTIFY listChanged)
    // The selector's index of the selected game; -1 when it is not offered (a
    // Le Mans Ultimate code for a user who is not a beta tester).
    Q_PROPERTY(int selectedGameIndex READ selectedGameIndex NOTIFY listChanged)
    Q_PROPERTY(QString searchText READ searchText NOTIFY listChanged)
    // {code, label, general, checked}: the general row first.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY listChanged)

public:
    PickACarPresenter(qint64 currentCode, bool betaTester, QObject* parent = nullptr);

    QVariantList games() const;
    int selectedGame() const { return static_cast<int>(game_); }
    int selectedGameIndex() const;
    QString searchText() const { return search_; }
    QVariantList rows() const { return rows_; }

    // A game chosen in the selector (the current one too): the search empties.
    Q_INVOKABLE void selectGame(int gameId);
    Q_INVOKABLE void setSearchText(const QString& text);
    Q_INVOKABLE void pick(qint64 code);

public slots:
    // The car table was replaced (a content-service list): the rows follow.
    void carsReplaced() { rebuild(); }

signals:
    void listChanged();
    void picked(qint64 code);

private:
    void rebuild();

    qint64 current_;
    bool betaTester_;
    model::GameId game_;
    QString search_;
    QVariantList rows_;
};

} // namespace halvex::app
