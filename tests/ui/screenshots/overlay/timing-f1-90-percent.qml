import QtQuick
// F1 25 at 90 % of its 12,000 rpm in seventh, lap 1 of 2, a delta of
// +0.123, sectors 1 and 2 timed against the best lap, a pit lap and two
// tied best laps in the list.
TimingPanels {
    liveState: "f1"
}
