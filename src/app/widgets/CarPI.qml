import QtQuick
import Halvex.Theme
import Halvex.Widgets

// The car's class badge: the class text on the class colour, and, when asked,
// the performance index in a near-black inset at its right end. It keeps its
// natural width. sizeScale multiplies every length (Item's own `scale` is a
// transform, so the factor has its own name).
Rectangle {
    id: badge

    property real sizeScale: 1
    property bool ignoreScreenSize: false
    property color classColor: Labels.classColor("")
    property string carClass
    property string performanceIndex
    property bool showPerformanceIndex: false

    readonly property var metrics: Labels.carLabelMetrics(sizeScale)
    readonly property real textLineHeight: Labels.badgeLineHeight(ignoreScreenSize,
                                                                  Math.min(Screen.width, Screen.height))

    implicitWidth: row.implicitWidth + 2 * metrics.badgeBorder
    implicitHeight: metrics.badgeHeight
    width: implicitWidth
    height: implicitHeight
    radius: 4
    color: classColor
    border.color: classColor
    border.width: metrics.badgeBorder

    Row {
        id: row
        x: badge.metrics.badgeBorder
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height - 2 * badge.metrics.badgeBorder

        Text {
            anchors.verticalCenter: parent.verticalCenter
            leftPadding: badge.metrics.classLeftPadding
            rightPadding: badge.metrics.classRightPadding
            text: badge.carClass
            color: "white"
            font.family: Theme.faceReadexPro
            font.pixelSize: badge.metrics.classFontSize
            font.weight: 700
            lineHeight: badge.textLineHeight
        }
        Rectangle {
            visible: badge.showPerformanceIndex
            height: parent.height
            width: indexText.implicitWidth
            color: "#FF191919"
            radius: 2

            // Only the right corners are rounded.
            Rectangle {
                width: parent.radius
                height: parent.height
                color: parent.color
            }
            Text {
                id: indexText
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: badge.metrics.indexLeftPadding
                rightPadding: badge.metrics.indexRightPadding
                text: badge.performanceIndex
                color: "white"
                font.family: Theme.faceReadexPro
                font.pixelSize: badge.metrics.indexFontSize
                font.weight: 500
                font.letterSpacing: -0.5
                lineHeight: badge.textLineHeight
            }
        }
    }
}
