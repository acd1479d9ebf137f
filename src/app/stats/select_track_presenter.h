#pragma once

// The track list of the track statistics: every cross-game track by name,
// each with the games it exists in as icons ordered by the games' display
// names ("F1 25" first). A row's tap hands on the ordinal and game of its
// first icon; a track in no game cannot be tapped. Holds no state; UI thread
// only.

#include "catalog/unified_track_registry.h"
#include "model/enums.h"

#include <cstdint>
#include <vector>

#include <QObject>
#include <QString>
#include <QVariantList>

namespace halvex::app {

class SelectTrackPresenter : public QObject {
    Q_OBJECT
    // One row per track: {name, countryCode, tappable, icons: [{gameId, ordinal,
    // icon (the asset's name, "F1_Icon"), label ("F1")}]}.
    Q_PROPERTY(QVariantList tracks READ tracks CONSTANT)

public:
    explicit SelectTrackPresenter(QObject* parent = nullptr);

    QVariantList tracks() const;

    // A row's tap: trackSelected with its first icon's ordinal and game; false
    // (and nothing) for a track in no game or an index out of range.
    Q_INVOKABLE bool select(int index);

    // `games` ordered by display name as text ("F1 25", "Forza Horizon 5",
    // "Forza Motorsport", "Le Mans Ultimate", "Project Motor Racing").
    static std::vector<model::GameId> gamesByDisplayName(std::vector<model::GameId> games);
    // The game's icon asset ("FM_Icon") and short label ("FM").
    static QString gameIcon(model::GameId game);
    static QString gameShortLabel(model::GameId game);

signals:
    void trackSelected(qint64 trackOrdinal, int gameId);

private:
    std::vector<const catalog::UnifiedTrack*> tracks_;
};

} // namespace halvex::app
