import QtQuick
import Halvex.Widgets
import Halvex.LiveViews

// The waiting view: on the dark page without data, on the dark page with
// data arriving, in the light look, and with Forza Horizon 5's telemetry
// turned away for a user without beta access.
Row {
    width: 1440
    height: 360

    Rectangle {
        width: 360
        height: 360
        color: "#1D1D1D"
        WaitingForData {
            anchors.fill: parent
            running: false
            port: 5300
            game: GameId.ForzaHorizon5
        }
    }
    Rectangle {
        width: 360
        height: 360
        color: "#1D1D1D"
        WaitingForData {
            anchors.fill: parent
            running: false
            port: 20777
            game: GameId.F125
            telemetryReceiving: true
        }
    }
    Rectangle {
        width: 360
        height: 360
        color: "#F2F2F2"
        WaitingForData {
            anchors.fill: parent
            running: false
            port: 5300
            game: GameId.Lmu
            lightTheme: true
        }
    }
    Rectangle {
        width: 360
        height: 360
        color: "#1D1D1D"
        WaitingForData {
            anchors.fill: parent
            running: false
            port: 5300
            game: GameId.ForzaMotorsport
            noticeKey: "waitingForDataHorizonBetaOnly"
        }
    }
}
