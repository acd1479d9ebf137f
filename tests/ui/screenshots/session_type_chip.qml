import QtQuick
import Halvex.Widgets

// Every session type's chip at the usual paddings, then the track
// leaderboard's narrow form (0.92, 6 and 1.5).
Rectangle {
    width: 520
    height: 90
    color: "#121212"

    Column {
        anchors.centerIn: parent
        spacing: 12
        Row {
            spacing: 8
            Repeater {
                model: [SessionType.Race, SessionType.Sprint, SessionType.Practice, SessionType.Qualy,
                        SessionType.TimeTrial, SessionType.AiRace]
                SessionTypeChip { sessionType: modelData }
            }
        }
        Row {
            spacing: 8
            SessionTypeChip { sessionType: SessionType.Qualy; sizeScale: 0.92; horizontalPadding: 6; verticalPadding: 1.5 }
            SessionTypeChip { sessionType: SessionType.TimeTrial; sizeScale: 0.92; horizontalPadding: 6; verticalPadding: 1.5 }
        }
    }
}
