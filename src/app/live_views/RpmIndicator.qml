import QtQuick
import QtQuick.Window
import Halvex.LiveViews

// The dashboard's shift-light strip: the full width it is given, 20 high, or
// 15 × the device pixel ratio on a window whose shorter side exceeds 600.
// The glows of lit lights spill past its edges.
Item {
    id: indicator

    property real rpm
    property real shiftRpm
    property real maxRpm
    property real redlineRatio
    property bool f1Style

    implicitHeight: painter.stripHeight

    RpmIndicatorPainter {
        id: painter
        anchors.fill: parent
        anchors.margins: -bleed
        bleed: 9
        rpm: indicator.rpm
        shiftRpm: indicator.shiftRpm
        maxRpm: indicator.maxRpm
        redlineRatio: indicator.redlineRatio
        f1Style: indicator.f1Style
        windowShortSide: Math.min(indicator.Window.width, indicator.Window.height)
        devicePixelRatio: Screen.devicePixelRatio
    }
}
