import QtQuick
import Halvex.Theme
import Halvex.Widgets
import Halvex.LiveViews

// A strategy compound as a round disc: a black disc of diameter `size`, a
// ring of outer diameter `size` + 5 and width `size` / 6 in the compound's
// colour, and its letter. Inactive: ring and letter at half alpha.
Item {
    id: compound

    property int tire: TireType.Soft
    property real size: 30
    property bool isActive: true

    readonly property color compoundColor: TireColorHelper.compoundColor(tire, isActive)

    implicitWidth: size + 5
    implicitHeight: size + 5

    Rectangle {
        anchors.centerIn: parent
        width: compound.size
        height: compound.size
        radius: width / 2
        color: "black"
    }
    Rectangle {
        anchors.centerIn: parent
        width: compound.size + 5
        height: compound.size + 5
        radius: width / 2
        color: "transparent"
        border.width: compound.size / 6
        border.color: compound.compoundColor
    }
    Text {
        anchors.centerIn: parent
        text: TireColorHelper.compoundLetter(compound.tire)
        color: compound.compoundColor
        font.family: Theme.faceNotoSans
        font.pixelSize: Math.max(1, compound.size / 1.6)
        font.weight: 900
    }
}
