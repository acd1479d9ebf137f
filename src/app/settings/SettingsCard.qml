import QtQuick

// A rounded card that stacks settings rows.
Rectangle {
    id: card

    default property alias rows: column.data

    implicitHeight: column.implicitHeight
    radius: 12
    color: "#2E2A2A"
    clip: true

    Column {
        id: column
        width: parent.width
    }
}
