import QtQuick
import Halvex.LiveViews

// The overlay mini dashboard's shift-light strip: the full width it is
// given, always 20 high. The glows of lit lights spill past its edges.
Item {
    id: indicator

    property real rpm
    property real shiftRpm
    property real maxRpm
    property real redlineRatio
    property bool f1Style

    implicitHeight: painter.stripHeight

    OverlayRpmIndicatorPainter {
        id: painter
        anchors.fill: parent
        anchors.margins: -bleed
        bleed: 9
        rpm: indicator.rpm
        shiftRpm: indicator.shiftRpm
        maxRpm: indicator.maxRpm
        redlineRatio: indicator.redlineRatio
        f1Style: indicator.f1Style
    }
}
