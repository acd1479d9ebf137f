import QtQuick
import Halvex.Widgets

// Track labels: a Forza track (translated key), F1 25, Le Mans Ultimate, an
// unknown ordinal with the USA's flag, and a track not known yet (Forza
// Horizon 5's free roam, -1) with no flag.
Rectangle {
    width: 560
    height: 360
    color: "#121212"

    Column {
        x: 16; y: 16
        spacing: 16
        width: 528
        TrackName { width: parent.width; gameId: GameId.ForzaMotorsport; trackOrdinal: 540 }
        TrackName { width: parent.width; gameId: GameId.F125; trackOrdinal: 4 }
        TrackName { width: parent.width; gameId: GameId.Lmu; trackOrdinal: 1 }
        TrackName { width: parent.width; gameId: GameId.ForzaMotorsport; trackOrdinal: 77777 }
        TrackName { width: parent.width; gameId: GameId.ForzaHorizon5; trackOrdinal: -1 }
    }
}
