import QtQuick
import Halvex.Theme

// A panel whose content is not built yet: a dark box at the panel's design
// size with the panel's title.
Rectangle {
    id: placeholder

    // The panel's OverlayPanelContent.
    property QtObject panel: null

    anchors.fill: parent
    radius: 8
    color: "#D91A1A1A"
    border.color: "#73FFFFFF"
    border.width: 1

    Text {
        anchors.fill: parent
        anchors.margins: 6
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        fontSizeMode: Text.Fit
        minimumPixelSize: 8
        textFormat: Text.PlainText
        text: placeholder.panel ? qsTrId(placeholder.panel.titleKey) : ""
        color: "white"
        font.family: Theme.faceNotoSans
        font.pixelSize: 16
        font.bold: true
    }
}
