import QtQuick
import Halvex.Theme
import Halvex.Widgets

// The settings pages' top bar: the title centred over a transparent bar and
// a round close button at the right.
Item {
    id: bar

    property string title: ""

    signal closeRequested()

    implicitHeight: 60

    Text {
        anchors.centerIn: parent
        width: parent.width - 2 * 64
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        text: bar.title
        color: "white"
        font.family: Theme.faceReadexPro
        font.pixelSize: 20
        font.weight: Font.DemiBold
        elide: Text.ElideRight
    }
    CloseButton {
        objectName: "settingsCloseButton"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        onClicked: bar.closeRequested()
    }
}
