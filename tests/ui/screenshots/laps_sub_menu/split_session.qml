import QtQuick
import Halvex.Sessions

// The split dialog of a twelve-lap session with laps 5 to 9 chosen.
SplitSessionModal {
    width: 560
    height: 360
    animate: false
    presenter: QtObject {
        property int minLap: 1
        property int maxLap: 12
        property bool sliderEnabled: true
        property real rangeStart: 5
        property real rangeEnd: 9
        property int startLap: 5
        property int endLap: 9
        property int selectedCount: 5
        property string rangeLabel: qsTrId("splitSessionsRangeLabel").replace("@start", "5").replace("@end", "9")
                                                                     .replace("@count", "5")
        property bool busy: false
        signal closeRequested()
        function setRange(a, b) {}
        function confirm() {}
    }
}
