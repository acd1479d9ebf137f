import QtQuick

// The shift flash: while `flashing`, a box in the shift-point colour (the
// redline colour `atRedline`) at 65 % whose opacity rises from 0 to 1 every
// 250 ms and starts again; transparent otherwise. Square corners over the
// whole page (`fullScreen`), rounded over a face's gear box.
Item {
    id: flash

    property bool flashing: false
    property bool atRedline: false
    property bool fullScreen: false

    Rectangle {
        id: box
        anchors.fill: parent
        radius: flash.fullScreen ? 0 : 10
        color: flash.atRedline ? Qt.rgba(0xF9 / 255, 0x17 / 255, 0x2B / 255, 0.65)
                               : Qt.rgba(0xF5 / 255, 0xA4 / 255, 0x0D / 255, 0.65)
        visible: flash.flashing
        opacity: 0

        NumberAnimation on opacity {
            id: pulse
            from: 0
            to: 1
            duration: 250
            loops: Animation.Infinite
            running: flash.flashing
            onRunningChanged: if (!running) box.opacity = 0
        }
    }
}
