import QtQuick

// One track's statistics, pushed from the track list with the stats
// screen's object (StatsDestination), which makes its presenter for the
// track's ordinal and game and the user statistics' Le Mans Ultimate
// classes; released when the page is popped.
Item {
    id: host
    objectName: "pushedPage_TrackStats"

    property QtObject screen: null
    property bool animate: true
    property var trackOrdinal: 0
    property int gameId: 0
    property var lmuCarClasses: []
    property QtObject presenter: null
    // A read is on its way (the smoke tour waits for it).
    readonly property bool busy: presenter !== null && presenter.busy

    signal routeRequested(string route)

    Component.onCompleted: {
        if (screen)
            presenter = screen.newTrackStats(host, trackOrdinal, gameId, lmuCarClasses)
    }

    TrackStatsPage {
        anchors.fill: parent
        presenter: host.presenter
        animate: host.animate
    }
}
