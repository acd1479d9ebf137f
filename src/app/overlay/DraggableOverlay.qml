import QtQuick
import Halvex.Widgets

// One panel box at its OverlayPanelBox's rectangle: the panel's content laid
// out at the panel's design size and scaled to fit the box (centred, its
// proportions kept), dimmed while the panel is switched off. In editing mode
// any pointer drags the box, the three corner handles resize it (keeping its
// aspect, never below half its default size) and the eye button above its
// top-left corner switches the panel. A switched-off panel outside editing
// mode is an empty box.
//
// The content is a Component; its item fills the design size and gets
// `panel` (the panel's OverlayPanelContent) and `overlay` (the screen's
// frame) when it declares them.
Item {
    id: frame

    // The OverlayPanelBox.
    property QtObject box: null
    property QtObject overlay: null
    property bool editing: false
    property Component content: null

    readonly property bool shown: box !== null && (box.switchedOn || editing)

    objectName: box ? box.identity : ""
    x: box ? box.x : 0
    y: box ? box.y : 0
    width: shown ? box.width : 0
    height: shown ? box.height : 0
    visible: shown

    Item {
        id: laidOut

        objectName: "content"
        anchors.centerIn: parent
        width: frame.box ? frame.box.content.designWidth : 0
        height: frame.box ? frame.box.content.designHeight : 0
        scale: frame.box ? frame.box.contentScale : 1
        opacity: frame.box && frame.box.switchedOn ? 1.0 : 0.3

        Loader {
            anchors.fill: parent
            active: frame.shown && frame.box.content.built
            sourceComponent: frame.content
            onLoaded: {
                if (item.hasOwnProperty("panel"))
                    item.panel = Qt.binding(() => frame.box ? frame.box.content : null);
                if (item.hasOwnProperty("overlay"))
                    item.overlay = Qt.binding(() => frame.overlay);
            }
        }
    }

    // A drag anywhere on the box moves it; the travel is measured in the
    // stack's own pixels, so a scaled stack moves the box with the pointer.
    DragHandler {
        id: mover

        property point origin

        target: null
        enabled: frame.editing
        onActiveChanged: {
            if (active) {
                origin = frame.parent.mapFromItem(null, centroid.scenePressPosition);
                frame.box.beginStep();
            }
        }
        onCentroidChanged: {
            if (active) {
                const at = frame.parent.mapFromItem(null, centroid.scenePosition);
                frame.box.dragBy(at.x - origin.x, at.y - origin.y);
            }
        }
    }

    Repeater {
        model: frame.editing ? ["bottomLeft", "bottomRight", "topRight"] : []

        delegate: Item {
            id: handle

            required property string modelData

            objectName: modelData
            // A dot of 12 on the corner, reached within 24.
            x: (modelData === "bottomLeft" ? 0 : frame.width) - 12
            y: (modelData === "topRight" ? 0 : frame.height) - 12
            width: 24
            height: 24

            Rectangle {
                anchors.centerIn: parent
                width: 12
                height: 12
                radius: 6
                color: "#FF4500"
            }
            DragHandler {
                property point origin

                target: null
                onActiveChanged: {
                    if (active) {
                        origin = frame.parent.mapFromItem(null, centroid.scenePressPosition);
                        frame.box.beginStep();
                    }
                }
                onCentroidChanged: {
                    if (active) {
                        const at = frame.parent.mapFromItem(null, centroid.scenePosition);
                        frame.box.resizeBy(handle.modelData, at.x - origin.x, at.y - origin.y);
                    }
                }
            }
        }
    }

    SvgBox {
        objectName: "eyeButton"
        x: -20
        y: -20
        width: 20
        height: 20
        visible: frame.editing
        crop: false
        source: frame.box && frame.box.switchedOn ? "qrc:/halvex/qml/Halvex/Overlay/icons/eye.svg"
                                                   : "qrc:/halvex/qml/Halvex/Overlay/icons/eye_off.svg"

        TapHandler {
            onTapped: frame.box.toggleVisibility()
        }
    }
}
