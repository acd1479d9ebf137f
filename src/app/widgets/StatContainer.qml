import QtQuick
import Halvex.Theme
import Halvex.Widgets

// A statistics card: rounded and dark, with the value in very large bold
// type (scaled down to fit), the change against the period before, and the
// label (at most two lines) centred one above the other.
Rectangle {
    id: card

    property string label
    property string value
    property bool changeShown: false
    property bool rise: false
    property string changeText
    // The label's box: half the window's width less 80 px, as the caller says.
    property real labelWidth: width - 24

    implicitWidth: 220
    implicitHeight: content.implicitHeight + 32
    radius: 20
    color: "#59000000"

    Column {
        id: content
        anchors.centerIn: parent
        width: parent.width - 24
        spacing: 4
        Text {
            width: parent.width
            height: 52
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            text: card.value
            color: "white"
            font.family: Theme.faceReadexPro
            font.pixelSize: 44
            font.weight: Font.Bold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 14
        }
        // The change's line is kept when there is none, so cards side by side match.
        Item {
            width: parent.width
            height: 20
            StatChange {
                anchors.centerIn: parent
                shown: card.changeShown
                rise: card.rise
                text: card.changeText
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.max(0, Math.min(parent.width, card.labelWidth))
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: card.label
            color: "#BDBDBD"
            font.family: Theme.faceNotoSans
            font.pixelSize: 14
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
}
