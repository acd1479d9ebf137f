import QtQuick

// The borders of the frameless main window: dragging one resizes the window
// through the window system.
Item {
    id: edges

    property real thickness: 5

    component Edge: Item {
        id: edge
        required property int edgesToMove
        property int cursor: Qt.ArrowCursor
        HoverHandler {
            cursorShape: edge.cursor
        }
        DragHandler {
            target: null
            onActiveChanged: if (active && edges.Window.window) edges.Window.window.startSystemResize(edge.edgesToMove)
        }
    }

    Edge {
        edgesToMove: Qt.LeftEdge
        cursor: Qt.SizeHorCursor
        x: 0; y: edges.thickness; width: edges.thickness; height: parent.height - 2 * edges.thickness
    }
    Edge {
        edgesToMove: Qt.RightEdge
        cursor: Qt.SizeHorCursor
        x: parent.width - edges.thickness; y: edges.thickness
        width: edges.thickness; height: parent.height - 2 * edges.thickness
    }
    Edge {
        edgesToMove: Qt.TopEdge
        cursor: Qt.SizeVerCursor
        x: edges.thickness; y: 0; width: parent.width - 2 * edges.thickness; height: edges.thickness
    }
    Edge {
        edgesToMove: Qt.BottomEdge
        cursor: Qt.SizeVerCursor
        x: edges.thickness; y: parent.height - edges.thickness
        width: parent.width - 2 * edges.thickness; height: edges.thickness
    }
    Edge {
        edgesToMove: Qt.TopEdge | Qt.LeftEdge
        cursor: Qt.SizeFDiagCursor
        x: 0; y: 0; width: edges.thickness; height: edges.thickness
    }
    Edge {
        edgesToMove: Qt.TopEdge | Qt.RightEdge
        cursor: Qt.SizeBDiagCursor
        x: parent.width - edges.thickness; y: 0; width: edges.thickness; height: edges.thickness
    }
    Edge {
        edgesToMove: Qt.BottomEdge | Qt.LeftEdge
        cursor: Qt.SizeBDiagCursor
        x: 0; y: parent.height - edges.thickness; width: edges.thickness; height: edges.thickness
    }
    Edge {
        edgesToMove: Qt.BottomEdge | Qt.RightEdge
        cursor: Qt.SizeFDiagCursor
        x: parent.width - edges.thickness; y: parent.height - edges.thickness
        width: edges.thickness; height: edges.thickness
    }
}
