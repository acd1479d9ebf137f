import QtQuick
import Halvex.Theme
import Halvex.Widgets

// A modal promotion from the content service: title, subtitle, body and the
// button. Every text is shown as plain text; the button opens its link only
// when the presenter kept it (http or https), else it only closes.
Rectangle {
    id: promo

    property var promotion: ({})
    signal linkRequested(string url)
    signal closeRequested()

    implicitWidth: 420
    implicitHeight: body.implicitHeight + 48
    radius: 16
    color: "#221F1F"
    border.color: Qt.rgba(1, 1, 1, 0.08)

    Column {
        id: body
        x: 24
        y: 24
        width: parent.width - 48
        spacing: 10

        Text {
            width: parent.width
            textFormat: Text.PlainText
            text: promo.promotion.title || ""
            color: "white"
            font.family: Theme.faceReadexPro
            font.pixelSize: 22
            font.weight: Font.DemiBold
            wrapMode: Text.WordWrap
        }
        Text {
            width: parent.width
            visible: text !== ""
            textFormat: Text.PlainText
            text: promo.promotion.subtitle || ""
            color: Theme.accent
            font.family: Theme.faceNotoSans
            font.pixelSize: 14
            wrapMode: Text.WordWrap
        }
        Text {
            width: parent.width
            textFormat: Text.PlainText
            text: promo.promotion.description || ""
            color: "#D0D0D0"
            font.family: Theme.faceNotoSans
            font.pixelSize: 13
            wrapMode: Text.WordWrap
        }
        Item { width: 1; height: 6 }
        Rectangle {
            width: parent.width
            height: 40
            radius: 20
            color: promo.promotion.buttonColor ? promo.promotion.buttonColor : Theme.accent
            Text {
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: promo.promotion.buttonText || ""
                color: "white"
                font.family: Theme.faceNotoSans
                font.pixelSize: 14
                font.bold: true
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    if (promo.promotion.url)
                        promo.linkRequested(promo.promotion.url)
                    promo.closeRequested()
                }
            }
        }
    }
}
