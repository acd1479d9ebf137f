import QtQuick
import QtQuick.Templates as T
import Halvex.Theme
import Halvex.Navigation

// A modal page as a centred dialog over the whole window: a black barrier at
// 54 % that closes it on a tap, corners rounded to 30, fading in and out over
// 300 ms.
T.Popup {
    id: dialog

    property var placement

    function present(page, properties) {
        holder.make(page, frame, properties)
        holder.round(30, 30, 30, 30)
        if (holder.item)
            holder.item.anchors.fill = frame
    }
    function shows(item) { return holder.contains(item) }
    function dismantle() {
        holder.release()
        destroy()
    }

    x: placement.x
    y: placement.y
    width: placement.width
    height: placement.height
    padding: 0
    modal: true
    dim: true
    closePolicy: T.Popup.CloseOnPressOutside | T.Popup.CloseOnEscape
    background: null

    contentItem: Item {
        id: frame
        clip: true
    }

    T.Overlay.modal: Rectangle {
        color: Theme.withOpacity("black", 0.54)
    }

    enter: NavigationSupport.animate ? fadeIn : null
    exit: NavigationSupport.animate ? fadeOut : null

    readonly property Transition fadeIn: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 300; easing.type: Easing.InOutQuad }
    }
    readonly property Transition fadeOut: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 300; easing.type: Easing.InOutQuad }
    }

    property ModalPage holder: ModalPage {}
}
