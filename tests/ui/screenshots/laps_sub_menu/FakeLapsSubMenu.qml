import QtQuick
import Halvex.Widgets

// What the laps list binds to of its presenter
// (app/sessions/laps_sub_menu_presenter.h): a Forza Motorsport race of eight
// laps with a pit lap (5) and its out lap (6), the fastest lap 3 and the
// best sectors spread over laps 2 to 4.
QtObject {
    property bool valid: true
    property bool loaded: true
    property string sessionId: "65a1f0c2e4b0a1b2c3d4e5f6"
    property string title: "MAPLE VALLEY ENDURANCE"
    property var titleValidator: null
    property var car: ({ game: 0, carOrdinal: 2352, carClass: "A", carPerformanceIndex: "700" })
    property int sessionType: 0
    property bool imported: true
    property string dateText: "05 January 2025 - 03:04 PM"
    property string notes: "Wet start, slicks from lap 6. Brake bias 54% felt right."
    property bool showMenu: true
    property bool showAnalyze: true
    property string lapsHeading: qsTrId("lapsSubMenuTitle") + " (8)"
    property bool hasLapTypes: true
    property real shortestSide: 800
    property bool showSectors: shortestSide > 600
    property bool exporting: false
    property bool working: false
    property real workProgress: 0
    property var sessionMenu: []

    function row(number, time, delta, deltaColor, s1, s2, s3, best, type, amber) {
        return { id: "l" + number, number: number, best: best,
                 badge: type >= 0 ? TypeChoices.lapTypes[type] : ({}),
                 time: time, timeColor: amber ? "#F5A40D" : "white", delta: delta, deltaColor: deltaColor,
                 sectors: [{ text: s1[0], best: s1[1] }, { text: s2[0], best: s2[1] }, { text: s3[0], best: s3[1] }] }
    }
    property var rows: [
        row(1, "01:52:118", "+0.000", "#C4C4C4", ["35.912", false], ["41.022", false], ["35.184", false], false, -1, false),
        row(2, "01:50:406", "-1.712", "#00FF15", ["35.101", true], ["40.517", false], ["34.788", false], false, -1, false),
        row(3, "01:50:201", "-0.205", "#00FF15", ["35.244", false], ["40.212", true], ["34.745", false], true, -1, false),
        row(4, "01:50:262", "+0.061", "#F5A40D", ["35.320", false], ["40.320", false], ["34.622", true], false, -1, false),
        row(5, "02:21:877", "+31.615", "#F9172B", ["35.650", false], ["40.911", false], ["65.316", false], false, 7, true),
        row(6, "02:04:930", "-16.947", "#00FF15", ["49.130", false], ["40.800", false], ["35.000", false], false, 8, true),
        row(7, "01:50:455", "-14.475", "#00FF15", ["35.301", false], ["40.400", false], ["34.754", false], false, -1, false),
        row(8, "01:51:980", "+1.525", "#F9172B", ["35.800", false], ["41.100", false], ["35.080", false], false, 4, false)
    ]
    signal sessionChanged()
    signal dialogRequested(string route, string id)
    signal screenRequested(string route, string id)
    signal focusTitleRequested()
    signal closeRequested()
    function lapMenu(row) { return [] }
    function rename(text) {}
    function sessionAction(action) {}
    function lapAction(row, action) {}
    function openLap(row) {}
    function analyze() {}
    function mergeWith(id) {}
}
