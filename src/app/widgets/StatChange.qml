import QtQuick
import Halvex.Theme
import Halvex.Widgets

// The change of a figure against the period before: a rising arrow and the
// percentage in green, a falling one in red; nothing while not shown.
Row {
    id: change

    property bool shown: false
    property bool rise: false
    property string text
    property int pixelSize: 14

    visible: shown
    spacing: 2

    SvgBox {
        anchors.verticalCenter: parent.verticalCenter
        width: change.pixelSize + 4
        height: change.pixelSize + 4
        source: change.rise ? "qrc:/halvex/qml/Halvex/Widgets/icons/trend_up.svg"
                            : "qrc:/halvex/qml/Halvex/Widgets/icons/trend_down.svg"
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        text: change.text
        color: change.rise ? "#33D17A" : "#F9172B"
        font.family: Theme.faceNotoSans
        font.pixelSize: change.pixelSize
        font.weight: Font.DemiBold
    }
}
