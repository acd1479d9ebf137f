import QtQuick
// The notification after sector 2 on the lap the plan pits: the pit call
// (blink on) over sector 2's time and its delta to the best sector.
TimingPanels {
    liveState: "pitCall"
}
