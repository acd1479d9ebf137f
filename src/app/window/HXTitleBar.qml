import QtQuick
import Halvex.Theme
import Halvex.Widgets
import Halvex.Window

// The main window's own title bar, as high as the system's: the program's
// icon and name on a strip that moves the window when dragged (a double
// click maximises or restores), and the window buttons at the right.
Item {
    id: bar

    property QtObject controls: null

    implicitHeight: controls ? controls.titleBarHeight : 31
    height: implicitHeight

    GradientBox {
        anchors.fill: parent
        stops: Theme.pageGradient
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 0.33
        color: Theme.withOpacity("#FFFFFF", 0.2)
    }

    Item {
        id: dragArea
        anchors.left: parent.left
        anchors.right: buttons.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom

        Row {
            anchors.left: parent.left
            anchors.leftMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            SvgBox {
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                crop: false
                source: "qrc:/halvex/qml/Halvex/Window/icons/halvex.svg"
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "Halvex"
                color: "white"
                font.family: Theme.faceReadexPro
                font.pixelSize: 14
                font.weight: Font.Medium
            }
        }

        DragHandler {
            target: null
            onActiveChanged: if (active && bar.controls) bar.controls.startMove()
        }
        TapHandler {
            onDoubleTapped: if (bar.controls) bar.controls.toggleMaximizeWithoutSaving()
        }
    }

    WindowButtons {
        id: buttons
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        controls: bar.controls
    }
}
