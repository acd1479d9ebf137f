import QtQuick
import QtQuick.Controls

// The comparison in a window narrower than 900 px: one vertical list of the
// lap card, the track card, the telemetry column and the race insights
// card. The lap and insights cards are the screen's own (`lapCard`,
// `insightsCard`; none leaves them out).
Flickable {
    id: root

    property QtObject presenter: null
    property Component lapCard: null
    property Component insightsCard: null
    property bool animate: true

    contentWidth: width
    contentHeight: list.implicitHeight + 32
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    Column {
        id: list
        x: 16
        y: 16
        width: root.width - 32
        spacing: 16

        Loader {
            width: parent.width
            active: root.lapCard !== null
            sourceComponent: root.lapCard
        }
        ComparisonTrackMapCard {
            width: parent.width
            map: root.presenter ? root.presenter.trackMap : null
        }
        ComparisonTelemetryCharts {
            width: parent.width
            presenter: root.presenter
            animate: root.animate
        }
        Loader {
            width: parent.width
            active: root.insightsCard !== null
            sourceComponent: root.insightsCard
        }
    }
}
