import QtQuick
import Halvex.Theme

// A full-width separator line of height 1, without margin.
Rectangle {
    width: parent ? parent.width : 0
    implicitHeight: 1
    height: 1
    color: Theme.thinDivider
}
