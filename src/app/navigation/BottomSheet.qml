import QtQuick
import QtQuick.Templates as T
import Halvex.Theme
import Halvex.Navigation

// A modal page as a sheet at the bottom of its navigator's area: as tall as
// the page wants (never taller than the area), top corners rounded to 30, a
// black barrier at 12 %, closed by a tap on the barrier or by dragging it
// down; it slides in and out over 400 ms.
T.Popup {
    id: sheet

    property var placement
    readonly property real area: parent ? parent.height : 0
    readonly property real sheetHeight: Math.min(holder.item ? holder.item.implicitHeight : 0, area)

    function present(page, properties) {
        holder.make(page, frame, properties)
        holder.round(30, 30, 0, 0)
        if (holder.item) {
            holder.item.width = Qt.binding(() => frame.width)
            holder.item.height = Qt.binding(() => frame.height)
        }
    }
    function shows(item) { return holder.contains(item) }
    function dismantle() {
        holder.release()
        destroy()
    }

    x: 0
    y: area - sheetHeight + drag.offset + slide
    width: parent ? parent.width : 0
    height: sheetHeight
    padding: 0
    modal: true
    dim: true
    closePolicy: T.Popup.CloseOnPressOutside | T.Popup.CloseOnEscape
    background: null

    contentItem: Item {
        id: frame
        clip: true

        DragHandler {
            id: dragHandler
            target: null
            xAxis.enabled: false
            onActiveChanged: {
                if (active)
                    return
                // A drag past a quarter of the sheet closes it; a shorter one
                // lets it spring back.
                if (drag.offset > sheet.sheetHeight / 4)
                    sheet.close()
                else
                    drag.offset = 0
            }
            onTranslationChanged: drag.offset = Math.max(0, translation.y)
        }
    }

    T.Overlay.modal: Rectangle {
        color: Theme.withOpacity("black", 0.12)
    }

    enter: NavigationSupport.animate ? slideIn : null
    exit: NavigationSupport.animate ? slideOut : null

    // The transitions move `slide` rather than y, whose binding follows the
    // page's height and the drag.
    property real slide: 0
    readonly property Transition slideIn: Transition {
        NumberAnimation { property: "slide"; from: sheet.sheetHeight; to: 0; duration: 400; easing.type: Easing.OutCubic }
    }
    readonly property Transition slideOut: Transition {
        NumberAnimation { property: "slide"; from: 0; to: sheet.sheetHeight; duration: 400; easing.type: Easing.InCubic }
    }

    property QtObject drag: QtObject { property real offset: 0 }
    property ModalPage holder: ModalPage {}
}
