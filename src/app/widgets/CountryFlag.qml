import QtQuick
import Halvex.Widgets

// A country's flag, 45 × 28 with rounded corners, chosen by its ISO 3166-1
// alpha-3 or alpha-2 code; a code that names no shipped flag shows a white box
// with a question mark.
Item {
    id: flag

    property string code

    readonly property url flagSource: Labels.flagSource(code)
    readonly property bool known: flagSource.toString() !== ""

    implicitWidth: 45
    implicitHeight: 28

    SvgBox {
        anchors.fill: parent
        radius: 4
        source: flag.known ? flag.flagSource : "qrc:/halvex/qml/Halvex/Widgets/icons/question_mark.svg"
        background: flag.known ? "transparent" : "white"
        crop: flag.known
        padding: flag.known ? 0 : 4
    }
}
