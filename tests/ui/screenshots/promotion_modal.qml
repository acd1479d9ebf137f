import QtQuick
import Halvex.Home

// A modal promotion over the home shell's dimmed page; the title carries
// markup that must show as plain text.
Rectangle {
    width: 900
    height: 560
    color: "#1E1E1E"

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.6)
    }
    ModalPromo {
        anchors.centerIn: parent
        width: 420
        promotion: ({
            id: "season-2",
            title: "Season 2 <b>is live</b>",
            subtitle: "New leagues every week",
            description: "Join a league, race your friends on the same car and track, and see where you stand after every round.",
            buttonText: "See the leagues",
            url: "https://example.com/leagues",
            buttonColor: ""
        })
    }
}
