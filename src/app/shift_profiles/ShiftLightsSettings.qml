import QtQuick
import Halvex.Theme
import Halvex.Widgets
import Halvex.Settings

// The shift-lights settings page: the title "Customize RPM Indicator" with
// the close button, and ShiftLightsBody under it in a scrolling area.
GradientScaffold {
    id: page

    property QtObject screen: null
    // Given by a screenshot; otherwise the body makes its own from `screen`.
    property QtObject presenter: null
    property bool animate: true

    signal closeRequested()
    signal routeRequested(string route)

    Item {
        id: header
        x: 20
        width: parent.width - 40
        height: 72
        Text {
            anchors.left: parent.left
            anchors.right: close.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: qsTrId("shiftLightsSettingsTitle")
            color: "white"
            font.family: Theme.faceReadexPro
            font.pixelSize: 20
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        CloseButton {
            id: close
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            onClicked: page.closeRequested()
        }
    }

    Flickable {
        x: 20
        y: header.height
        width: parent.width - 40
        height: parent.height - y
        contentHeight: shiftLights.implicitHeight + 160
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ShiftLightsBody {
            id: shiftLights
            width: parent.width
            screen: page.screen
            presenter: page.presenter
            animate: page.animate
            onRouteRequested: (route) => page.routeRequested(route)
        }
    }
}
