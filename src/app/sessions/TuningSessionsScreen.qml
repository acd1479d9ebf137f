import QtQuick

// The rail's tuning destination: the sessions list whose taps open setup
// advice (F1 25) or the dyno.
SessionsScreen {
    options: ({ tuningEntry: true })
}
