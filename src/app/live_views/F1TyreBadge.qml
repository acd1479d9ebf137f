import QtQuick
import Halvex.Theme
import Halvex.LiveViews

// A round badge in a square of side `size`: a disc in `backgroundColor`, a
// ring in `ringColor` along its edge, an inner disc of 0.71 × size in
// `innerBackground` (else the background) and the white label.
Item {
    id: badge

    property color ringColor: "white"
    property string label
    property real size: 24
    property color backgroundColor: "black"
    // A colour, or null for the background colour.
    property var innerBackground: null

    implicitWidth: size
    implicitHeight: size

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: badge.backgroundColor
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: TireColorHelper.badgeRingWidth(badge.size)
        border.color: badge.ringColor
    }
    Rectangle {
        anchors.centerIn: parent
        width: 0.71 * badge.size
        height: width
        radius: width / 2
        color: badge.innerBackground !== null && badge.innerBackground !== undefined ? badge.innerBackground
                                                                                      : badge.backgroundColor
    }
    Text {
        anchors.centerIn: parent
        text: badge.label
        color: "white"
        font.family: Theme.faceNotoSans
        font.pixelSize: Math.max(1, 0.42 * badge.size)
        font.weight: 900
        lineHeight: 1.0
    }
}
