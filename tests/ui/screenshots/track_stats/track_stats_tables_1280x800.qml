import QtQuick

// The best lap of each class and the ten best laps on a large window: the
// tables take the card's width.
ScrolledToTables {
    width: 1280
    height: 800
}
