import QtQuick
import Halvex.Navigation

// The rail's "My Stats": the page over a presenter of its own from the
// screen object (StatsDestination) each time the page is made, released
// when it goes. Its "Track Stats" row pushes the track list on the
// destination's navigator; a track chosen there pushes its statistics over
// the list, with the Le Mans Ultimate classes chosen here. Going back from
// the statistics returns to the list, and from the list to this page.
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
        onTrackStatsRequested: Navigation.pushWithSlide(host, selectTrackPage,
                                                        { screen: host.screen, animate: host.animate })
    }

    Component {
        id: selectTrackPage
        SelectTrackScreen {
            id: picker
            onTrackSelected: (trackOrdinal, gameId) => Navigation.pushWithSlide(picker, trackStatsPage, {
                screen: picker.screen,
                animate: picker.animate,
                trackOrdinal: trackOrdinal,
                gameId: gameId,
                lmuCarClasses: host.presenter ? host.presenter.chosenLmuClasses() : []
            })
        }
    }
    Component {
        id: trackStatsPage
        TrackStatsScreen {}
    }
}
