import QtQuick

// The overlay process's root item: transparent over the whole screen. The
// overlay screen is laid out in it over `overlay`, the screen's frame
// (MainOverlayPresenter: its controller, editing mode, simulated viewport,
// displayData, blink and the panels' visibility), with
// `overlay.simulatedViewport` in place of the screen's size when the
// developer switch gives one.
Item {
    id: root

    property QtObject overlay: null
}
