import QtQuick

// The overlay process's root item: transparent over the whole screen. The
// overlay screen is laid out in it, with `simulatedViewport` in place of the
// screen's size when the developer switch gives one.
Item {
    property bool editing: false
    property size simulatedViewport: Qt.size(0, 0)
}
