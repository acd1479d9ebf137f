import QtQuick
import Halvex.Theme
import Halvex.Widgets

// The frame of a page: a transparent page whose body area is painted with the
// gradient, the body on top of it, and the optional app bar above. With
// extendBodyBehindAppBar the body area (and its gradient) starts under the
// app bar. showModal rounds the corners through the radius properties.
Item {
    id: scaffold

    property var gradientStops: Theme.pageGradient
    property Item appBar: null
    property bool extendBodyBehindAppBar: false
    property real topLeftRadius: 0
    property real topRightRadius: 0
    property real bottomLeftRadius: 0
    property real bottomRightRadius: 0
    default property alias body: bodyContent.data

    readonly property real appBarHeight: appBar ? appBar.implicitHeight : 0

    onAppBarChanged: {
        if (appBar) {
            appBar.parent = appBarSlot
            appBar.anchors.fill = appBarSlot
        }
    }
    Component.onCompleted: appBarChanged()

    Item {
        id: bodyArea
        anchors.fill: parent
        anchors.topMargin: scaffold.extendBodyBehindAppBar ? 0 : scaffold.appBarHeight

        GradientBox {
            anchors.fill: parent
            stops: scaffold.gradientStops
            topLeftRadius: scaffold.topLeftRadius
            topRightRadius: scaffold.topRightRadius
            bottomLeftRadius: scaffold.bottomLeftRadius
            bottomRightRadius: scaffold.bottomRightRadius
        }
        Item {
            id: bodyContent
            anchors.fill: parent
        }
    }

    Item {
        id: appBarSlot
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: scaffold.appBarHeight
    }
}
