import QtQuick
import Halvex.LiveViews

// An app bar that can be hidden. Hiding removes it at once; showing slides
// it down into place over `duration` along the standard ease. It always
// reserves the height of the bar it holds. (`shown` rather than `visible`:
// a hidden item would give up its space in a layout.)
Item {
    id: sliding

    property bool shown: true
    property int duration: 400
    property bool animate: true
    // The animation's value: 0 in place, 1 slid up by its own height.
    property real value: 0
    default property alias appBar: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        width: sliding.width
        height: sliding.height
        y: LiveViews.slidingAppBarOffset(sliding.value) * height
        visible: sliding.shown
    }

    NumberAnimation {
        id: slide
        target: sliding
        property: "value"
        duration: sliding.duration
    }

    function drive() {
        slide.stop()
        const target = shown ? 0 : 1
        if (animate) {
            slide.to = target
            slide.start()
        } else {
            value = target
        }
    }

    onShownChanged: drive()
    // A bar that starts hidden starts slid up.
    Component.onCompleted: {
        if (!shown)
            value = 1
    }
}
