import QtQuick
import Halvex.Theme
import Halvex.Widgets

// One destination of the rail: the icon over its label (up to two lines,
// fading out when longer); the selected one has the accent indicator and a
// bold accent label.
Item {
    id: destination

    property string icon
    property string titleKey
    property bool selected: false
    signal activated()

    implicitWidth: 256
    implicitHeight: 56

    Rectangle {
        id: indicator
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6
        width: 56
        height: 30
        radius: 15
        color: destination.selected ? Theme.accent : "transparent"
    }
    SvgBox {
        anchors.centerIn: indicator
        width: 22
        height: 22
        opacity: destination.selected ? 1 : 0.6
        source: "qrc:/halvex/qml/Halvex/Home/icons/" + destination.icon + ".svg"
    }
    Text {
        id: label
        anchors.top: indicator.bottom
        anchors.topMargin: 3
        anchors.horizontalCenter: parent.horizontalCenter
        width: 200
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        text: qsTrId(destination.titleKey)
        color: destination.selected ? Theme.accent : "white"
        font.family: Theme.faceNotoSans
        font.pixelSize: 12
        font.bold: destination.selected
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: destination.activated()
    }
}
