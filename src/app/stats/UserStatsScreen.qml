import QtQuick

// The rail's "My Stats": the page over a presenter of its own from the
// screen object (StatsDestination) each time the page is made, released
// when it goes.
Item {
    id: host

    property QtObject screen: null
    property bool animate: true
    property QtObject presenter: null

    signal routeRequested(string route)

    Component.onCompleted: {
        if (screen)
            presenter = screen.newUserStats(host)
    }

    UserStatsPage {
        anchors.fill: parent
        presenter: host.presenter
        animate: host.animate
        // The track picker of the track statistics, by its route.
        onTrackStatsRequested: host.routeRequested("selectTrack")
    }
}
