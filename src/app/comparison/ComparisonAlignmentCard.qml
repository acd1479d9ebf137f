import QtQuick
import Halvex.Theme
import Halvex.Widgets
import Halvex.Settings

// "Telemetry alignment": which axis the charts share (the presenter's mode
// line: track position, or lap time when the laps cannot be aligned or the
// switch is off) and the switch, enabled only while both laps carry usable
// distances. The presenter is the ComparisonPresenter.
GradientCard {
    id: card

    property QtObject presenter: null
    readonly property bool possible: presenter !== null && presenter.canAlignByTrackDistance
    readonly property bool inUse: presenter !== null && presenter.useTrackDistanceAlignment

    padding: 16
    implicitHeight: row.implicitHeight + topPadding + bottomPadding

    Item {
        id: row
        width: parent.width
        implicitHeight: Math.max(texts.implicitHeight, toggle.implicitHeight)

        Column {
            id: texts
            anchors.left: parent.left
            anchors.right: toggle.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Text {
                width: parent.width
                elide: Text.ElideRight
                text: qsTrId("compareLapsTelemetryAlignment")
                color: "white"
                font.family: Theme.faceReadexPro
                font.pixelSize: 16
                font.weight: Font.Bold
            }
            Text {
                objectName: "alignmentMode"
                width: parent.width
                elide: Text.ElideRight
                text: card.presenter ? qsTrId(card.presenter.alignmentModeKey) : ""
                color: card.presenter ? card.presenter.alignmentModeColor : "#C4C4C4"
                font.family: Theme.faceNotoSans
                font.pixelSize: 13
            }
        }

        SettingsSwitch {
            id: toggle
            objectName: "alignmentSwitch"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            enabled: card.possible
            checked: card.inUse
            onToggled: on => card.presenter.trackDistanceAlignmentEnabled = on
        }
    }
}
