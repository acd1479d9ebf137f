import QtQuick

// What the overlay shows while there is nothing to draw: one box of 0.1 x 0.1
// in black at alpha 1/255, which no pointer reaches.
Item {
    enabled: false

    Rectangle {
        width: 0.1
        height: 0.1
        color: "#01000000"
    }
}
