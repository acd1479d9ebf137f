import QtQuick

// The recording page presenter's properties with a Forza Motorsport race
// being recorded: three laps saved (the second the fastest, with a refuel;
// the third a pit-stop lap), the fourth lap two fifths of the way round with
// sector 1 the session's best. pageLayout and positionDotLeft follow the
// presenter's rules.
QtObject {
    property bool displayData: true
    property bool raceOn: true
    property bool recording: true
    property bool recordBusy: false
    property bool telemetryReceiving: true
    property int waitingPort: 5300
    property string waitingNotice: ""
    property string autoStartNotice: ""
    property bool saving: true
    property int waitingGame: 0
    property int sessionGame: 0
    property bool showTrack: true
    property int trackOrdinal: 540
    property bool f1: false
    property string carTitle: ""
    property string carSubtitle: ""
    property int carOrdinal: 3112
    property string carClass: "A"
    property string carPerformanceIndex: "700"
    property var laps: [
        { position: "1", time: "01:24.500", fuel: "1.2%", tires: "1.50%",
          sectors: ["28.400", "27.900", "28.200"], sectorColors: ["#FFFFFF", "#FFFFFF", "#FFFFFF"], sectorBest: [false, false, false],
          highlighted: false },
        { position: "2", time: "01:23.250", fuel: "REFUEL", tires: "1.25%",
          sectors: ["28.000", "27.800", "27.450"], sectorColors: ["#AB47BC", "#FFFFFF", "#FFFFFF"], sectorBest: [true, false, false],
          highlighted: true },
        { position: "3", time: "01:23.900", fuel: "1.1%", tires: "PITSTOP",
          sectors: ["28.100", "27.500", "28.300"], sectorColors: ["#FFFFFF", "#AB47BC", "#FFFFFF"], sectorBest: [false, true, false],
          highlighted: false }
    ]
    property bool progressShown: true
    property real progress: 0.4
    property var segmentShares: [300, 380, 320]
    property var segmentColors: ["#613BBF", "#555555", "#555555"]
    property var sectorMarks: [0.3, 0.68]
    property string sectorChip: "S2"
    property string positionText: "2.00 km"
    property string lengthText: "5.00 km"

    function pageLayout(w, h) {
        const wide = Math.min(w, h) > 600
        return { scaleFactor: wide ? w / 900 : 1.2, sectorColumns: wide }
    }
    function positionDotLeft(w) {
        return Math.max(0, Math.min(w - 14, progress * w - 7))
    }
    function tapRecord() {}
    function openLap(row) {}
}
