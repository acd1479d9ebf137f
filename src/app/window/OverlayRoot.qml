import QtQuick
import Halvex.Overlay

// The overlay process's root item: transparent over the whole screen, with
// the overlay screen over `overlay`, the screen's frame
// (MainOverlayPresenter: its controller, editing mode, simulated viewport,
// displayData, blink, the panels' visibility and the screen's layout).
Item {
    id: root

    property QtObject overlay: null

    MainOverlay {
        anchors.fill: parent
        overlay: root.overlay
    }
}
