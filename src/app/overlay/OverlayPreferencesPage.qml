import QtQuick
import Halvex.Theme
import Halvex.Widgets
import Halvex.Settings
import Halvex.Dashboard

// The two choices that change what the overlay shows while driving, under
// the top bar in a scrolling column: the reference lap of the live delta
// (the dashboard sheet's ReferenceLapBody over the page's own choice) and
// the shift-light profiles. The profiles' body plugs in through
// `shiftLightsBody`; until it is given only its heading shows.
GradientScaffold {
    id: page

    // ReferenceLapChoice: referenceLap, chooseReferenceLap.
    property QtObject referenceLap: null
    // The shift-light profiles' list and selection; none: heading only.
    property Component shiftLightsBody: null

    signal closeRequested()

    component Heading: Text {
        width: parent.width
        color: "white"
        font.family: Theme.faceReadexPro
        font.pixelSize: 20
        font.bold: true
        maximumLineCount: 1
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }

    extendBodyBehindAppBar: true
    implicitHeight: 60 + column.implicitHeight + 32
    appBar: SettingsTopBar {
        title: qsTrId("overlayPreferences")
        onCloseRequested: page.closeRequested()
    }

    Flickable {
        anchors.fill: parent
        anchors.topMargin: 60
        contentHeight: column.implicitHeight + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column

            x: 16
            y: 16
            width: parent.width - 32
            spacing: 12

            Heading {
                objectName: "referenceLapTitle"
                text: qsTrId("referenceLapTitle")
            }
            ReferenceLapBody {
                objectName: "referenceLapBody"
                width: parent.width
                presenter: page.referenceLap
            }
            Item {
                width: 1
                height: 32 - 2 * column.spacing
            }
            Heading {
                objectName: "shiftLightsSettingsTitle"
                text: qsTrId("shiftLightsSettingsTitle")
            }
            Loader {
                objectName: "shiftLightsBody"
                width: parent.width
                active: page.shiftLightsBody !== null
                sourceComponent: page.shiftLightsBody
            }
        }
    }
}
