import QtQuick

// The overlay screen over the whole overlay window. While nothing is to be
// shown (the driver hid the overlay, or no live data outside editing mode)
// it holds only the almost empty layer; otherwise the panel layer: the
// editing panel (editing mode only) beneath the ten panel boxes, stacked in
// the panel table's order. With a simulated viewport the layer is laid out
// at that size and drawn scaled to fit the window from its top-left corner.
//
// A panel's content comes from `contents`, by the panel's position key
// ("menuWidgetPosition", ...): a Component whose item fills the panel's
// design size (see DraggableOverlay). A panel without one shows its
// placeholder.
Item {
    id: root

    // The screen's frame (MainOverlayPresenter).
    property QtObject overlay: null
    // The panels built here, by position key; a caller may add others.
    property var contents: ({})
    readonly property var builtContents: Object.assign({
        "deltaWidgetPosition": deltaPanel,
        "deltaBarWidgetPosition": deltaBarPanel,
        "lapTimesWidgetPosition": lapTimesPanel,
        "miniDashboardPosition2": miniDashboardPanel,
        "startingRaceInputsPosition": startingRaceInputsPanel,
        "raceNotificationsWidgetPosition": raceNotificationsPanel
    }, contents)

    readonly property QtObject screen: overlay ? overlay.screen : null
    readonly property real devicePixelRatio: Screen.devicePixelRatio

    function reportMedia() {
        if (screen)
            screen.setMedia(width, height, devicePixelRatio, width * devicePixelRatio,
                            height * devicePixelRatio, devicePixelRatio);
    }

    onWidthChanged: reportMedia()
    onHeightChanged: reportMedia()
    onDevicePixelRatioChanged: reportMedia()
    onScreenChanged: reportMedia()
    Component.onCompleted: reportMedia()

    Loader {
        active: !root.screen || !root.screen.panelLayerShown
        sourceComponent: OptimizedTransparentLayer {}
    }

    Loader {
        active: root.screen !== null && root.screen.panelLayerShown
        sourceComponent: panelLayer
    }

    Component {
        id: panelLayer

        Item {
            objectName: "panelLayer"
            width: root.screen.stackWidth
            height: root.screen.stackHeight
            transform: Scale {
                xScale: root.screen.stackScale
                yScale: root.screen.stackScale
            }

            Loader {
                anchors.centerIn: parent
                active: root.screen.editing
                sourceComponent: OverlayEditingPanel {
                    screen: root.screen
                }
            }

            Repeater {
                model: root.screen.boxes

                delegate: DraggableOverlay {
                    required property QtObject modelData

                    box: modelData
                    overlay: root.overlay
                    editing: root.screen.editing
                    content: root.builtContents[modelData.content.positionKey] || placeholder
                }
            }
        }
    }

    Component {
        id: placeholder

        OverlayPanelPlaceholder {}
    }
    Component {
        id: deltaPanel

        DeltaPanel {}
    }
    Component {
        id: deltaBarPanel

        DeltaBarPanel {}
    }
    Component {
        id: lapTimesPanel

        LapTimesPanel {}
    }
    Component {
        id: miniDashboardPanel

        MiniDashboardPanel {}
    }
    Component {
        id: startingRaceInputsPanel

        StartingRaceInputsPanel {}
    }
    Component {
        id: raceNotificationsPanel

        RaceNotificationsPanel {}
    }
}
