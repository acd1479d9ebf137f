import QtQuick
// Editing mode: the sample laps, the final-lap banner with a green -1.125,
// zeros elsewhere.
TimingPanels {
    editing: true
}
