import QtQuick

// The tables on a narrow window, the by-class one scrolled sideways to its end:
// the overall one has followed it.
ScrolledToTables {
    width: 700
    height: 800
    sideways: 96
}
