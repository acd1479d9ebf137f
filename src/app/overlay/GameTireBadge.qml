import QtQuick
import Halvex.Widgets
import Halvex.LiveViews

// A compound badge: with `isF1` the F1 25 style (an F1TyreBadge of side
// `size` + 5 with the compound's letter and ring, on black), else the
// compound disc of diameter `size`, drawn as active.
Item {
    id: badge

    property int tire: TireType.Medium
    property bool isF1: false
    property real size: 12

    // The F1 style's letter and ring per compound.
    readonly property var f1Looks: [
        {letter: "S", ring: "#EA1D2C"}, {letter: "S", ring: "#EA1D2C"},
        {letter: "M", ring: "#F7D447"}, {letter: "M", ring: "#F7D447"},
        {letter: "H", ring: "#E6E7EA"}, {letter: "H", ring: "#E6E7EA"}
    ]
    readonly property var f1Look: f1Looks[Math.max(0, Math.min(5, tire))]

    implicitWidth: size + 5
    implicitHeight: size + 5

    Loader {
        anchors.centerIn: parent
        sourceComponent: badge.isF1 ? f1Badge : compoundDisc
    }

    Component {
        id: f1Badge

        F1TyreBadge {
            size: badge.size + 5
            label: badge.f1Look.letter
            ringColor: badge.f1Look.ring
            backgroundColor: "black"
            innerBackground: null
        }
    }

    Component {
        id: compoundDisc

        TireCompoundWidget {
            tire: badge.tire
            size: badge.size
            isActive: true
        }
    }
}
