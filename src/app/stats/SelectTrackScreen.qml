import QtQuick

// The track list, pushed from "My Stats" with the stats screen's object
// (StatsDestination), which makes its presenter; released when the page is
// popped. A row's tap reports the track's ordinal and game.
Item {
    id: host
    objectName: "pushedPage_SelectTrack"

    property QtObject screen: null
    property bool animate: true
    property QtObject presenter: null

    signal routeRequested(string route)
    signal trackSelected(var trackOrdinal, int gameId)

    Component.onCompleted: {
        if (screen)
            presenter = screen.newSelectTrack(host)
    }

    Connections {
        target: host.presenter
        function onTrackSelected(trackOrdinal, gameId) { host.trackSelected(trackOrdinal, gameId) }
    }

    SelectTrackPage {
        anchors.fill: parent
        presenter: host.presenter
    }
}
