import QtQuick
import Halvex.Theme
import Halvex.Widgets

// Stands in for a screen that failed to build: a dark page with the error
// sign and the message that asks the user to report it.
Rectangle {
    color: "#191919"

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 560)
        spacing: 16

        SvgBox {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 100
            height: 100
            crop: false
            source: "qrc:/halvex/qml/Halvex/Window/icons/error_outline.svg"
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: qsTrId("errorWidgetMessage")
            color: "white"
            font.family: Theme.faceReadexPro
            font.pixelSize: 14
        }
    }
}
