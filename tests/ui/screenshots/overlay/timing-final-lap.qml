import QtQuick
// The notification as the final lap begins (the hold after lap 29): the
// final-lap banner over sector 3's time and its delta.
TimingPanels {
    liveState: "finalLap"
}
