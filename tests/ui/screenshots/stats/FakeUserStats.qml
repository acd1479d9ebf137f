import QtQuick

// What the page binds to (app/stats/user_stats_presenter.h): a month of
// Forza Motorsport races against the month before.
QtObject {
    property var chips: [
        { id: "date", label: qsTrId("userStatsFilterDate") + ": " + qsTrId("userStatsFilterDateMonth"), selected: true },
        { id: "game:forzaMotorsport", label: "Forza Motorsport", selected: true },
        { id: "game:f125", label: "F1 25", selected: false },
        { id: "game:projectMotorRacing", label: "Project Motor Racing", selected: false },
        { id: "class", label: qsTrId("userStatsFilterClass") + ": A, S", selected: true },
        { id: "division", label: qsTrId("userStatsFilterDivision") + ": " + qsTrId("userStatsFilterAll"), selected: false }
    ]
    property var containers: [
        { labelKey: "userStatsCarsDriven", value: "4", changeShown: true, rise: true, changeText: "33.3%" },
        { labelKey: "userStatsTracksDriven", value: "3", changeShown: false, rise: false, changeText: "" },
        { labelKey: "userStatsLapsDriven", value: "86", changeShown: true, rise: false, changeText: "14.0%" },
        { labelKey: "userStatsTimeOnTrack", value: "2h 30min", changeShown: true, rise: false, changeText: "9.8%" }
    ]
    property var tiles: [
        { labelKey: "userStatsRaceStarts", icon: "flag", value: "9", changeShown: true, rise: true, changeText: "12.5%" },
        { labelKey: "userStatsWins", icon: "trophy", value: "2", changeShown: true, rise: true, changeText: "100.0%" },
        { labelKey: "userStatsPodiums", icon: "podium", value: "5", changeShown: false, rise: false, changeText: "" },
        { labelKey: "userStatsPoles", icon: "timer", value: "1", changeShown: true, rise: false, changeText: "50.0%" },
        { labelKey: "userStatsAvgStart", icon: "flag", value: "6.3", changeShown: true, rise: false, changeText: "4.5%" },
        { labelKey: "userStatsAvgFinish", icon: "flag", value: "4.1", changeShown: true, rise: false, changeText: "18.0%" },
        { labelKey: "userStatsPositionsGained", icon: "list", value: "2.2", changeShown: true, rise: true, changeText: "46.7%" },
        { labelKey: "userStatsTotalLaps", icon: "list", value: "86", changeShown: true, rise: false, changeText: "14.0%" },
        { labelKey: "userStatsLapsLead", icon: "star", value: "17", changeShown: true, rise: true, changeText: "70.0%" },
        { labelKey: "userStatsWinRate", icon: "percent", value: "22.2%", changeShown: true, rise: true, changeText: "77.8%" },
        { labelKey: "userStatsPodiumRate", icon: "percent", value: "55.6%", changeShown: true, rise: false, changeText: "11.1%" },
        { labelKey: "userStatsPoleRate", icon: "percent", value: "11.1%", changeShown: true, rise: false, changeText: "55.6%" },
        { labelKey: "userStatsLapsLeadRate", icon: "percent", value: "19.8%", changeShown: true, rise: true, changeText: "97.7%" },
        { labelKey: "userStatsDistanceTraveled", icon: "distance", value: "412.8km", changeShown: true, rise: false, changeText: "14.2%" }
    ]
    property string picker: ""
    property string pickerTitle: ""
    property bool single: false
    property var rows: []
    property bool capturing: false
    signal pickerCloseRequested()
    function tapChip(id) { return false }
    function toggleRow(index) {}
    function closePicker() {}
    function beginCapture() { return false }
    function saveCapture(result) {}
    function screenshotWidth(w, h) { return w > h ? h : w }
}
