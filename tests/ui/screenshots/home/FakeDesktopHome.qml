import QtQuick

// The home page's presenter (app/home/desktop_home_presenter.h) as it stands
// after loading a store of three sessions, the last an unmerged Forza
// Motorsport race of five laps (lap 2 a pit stop, lap 3 its out lap).
QtObject {
    property bool loaded: true
    property bool hasLastSession: true
    property string userName: "apex_ayla"
    property string lastSessionTitle: "Last Session - 1 week, 1 day ago"
    property int trackOrdinal: 110
    property int carOrdinal: 2352
    property string carClass: "A"
    property string carPerformanceIndex: "700"
    property int gameId: 0
    property int sessionType: 0
    property string dateText: "03 December 2026 - 07:45 PM"
    property string fastestLapText: "01:27.500"
    property string optimalLapText: "01:27.000"
    property string timeToFindText: "+0.500"
    property bool recordingActive: false
    property var weekTiles: [
        { labelKey: "userStatsRaceStarts", icon: "flag", value: "4", changeShown: true, rise: true, changeText: "100.0%" },
        { labelKey: "userStatsWins", icon: "trophy", value: "1", changeShown: false, rise: false, changeText: "" },
        { labelKey: "userStatsPodiums", icon: "podium", value: "2", changeShown: true, rise: false, changeText: "50.0%" },
        { labelKey: "userStatsPoles", icon: "pole", value: "0", changeShown: true, rise: false, changeText: "100.0%" }
    ]
    function analyze() {}
}
