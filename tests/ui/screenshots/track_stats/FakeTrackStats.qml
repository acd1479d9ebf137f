import QtQuick

// What the track statistics bind to (app/stats/track_stats_presenter.h):
// Suzuka in Forza Motorsport, which has it in F1 25 too, over a season of
// races and practice in classes A, S and R.
QtObject {
    id: fake

    // Without laps: zeros and no tables.
    property bool empty: false

    property var trackOrdinal: 37
    property int gameId: 0
    property bool busy: false
    property var segments: [
        { label: "FM", icon: "FM_Icon", selected: true },
        { label: "F1", icon: "F1_Icon", selected: false }
    ]
    property var containers: [
        { labelKey: "trackStatsTrackLength", value: "5.81 km" },
        { labelKey: "trackStatsDistanceTraveled", value: empty ? "0 km" : "1243 km" },
        { labelKey: "userStatsLapsDriven", value: empty ? "0" : "214" },
        { labelKey: "userStatsTimeOnTrack", value: empty ? "0min" : "7h 48min" }
    ]
    property var tiles: [
        { labelKey: "userStatsRaceStarts", icon: "flag", value: empty ? "0" : "18" },
        { labelKey: "userStatsWins", icon: "trophy", value: empty ? "0" : "4" },
        { labelKey: "userStatsWinRate", icon: "percent", value: empty ? "0.0%" : "22.2%" },
        { labelKey: "userStatsPodiums", icon: "podium", value: empty ? "0" : "9" },
        { labelKey: "userStatsPodiumRate", icon: "percent", value: empty ? "0.0%" : "50.0%" },
        { labelKey: "userStatsPoles", icon: "timer", value: empty ? "0" : "3" },
        { labelKey: "userStatsPoleRate", icon: "percent", value: empty ? "0.0%" : "16.7%" },
        { labelKey: "userStatsTotalLaps", icon: "list", value: empty ? "0" : "214" },
        { labelKey: "userStatsLapsLead", icon: "star", value: empty ? "0" : "61" },
        { labelKey: "userStatsLapsLeadRate", icon: "percent", value: empty ? "0.0%" : "28.5%" }
    ]
    function lap(carClass, index, car, time, type, date) {
        return { carClass: carClass, performanceIndex: index, showPerformanceIndex: true, carName: car,
                 lapTime: time, sessionType: type, date: date }
    }
    // SessionType: race 0, sprint 1, practice 2, qualy 3, timeTrial 4.
    property var classRows: empty ? [] : [
        lap("A", "700", "1997 Mazda RX-7", "02:28.412", 0, "02 June 2024 - 07:40 PM"),
        lap("S", "800", "2003 Porsche Carrera GT", "02:19.730", 2, "09 June 2024 - 08:05 PM"),
        lap("R", "900", "2019 McLaren #03 720S GT3", "02:05.118", 0, "14 June 2024 - 09:12 PM")
    ]
    property var bestRows: empty ? [] : [
        lap("R", "900", "2019 McLaren #03 720S GT3", "02:05.118", 0, "14 June 2024 - 09:12 PM"),
        lap("R", "900", "2023 Porsche 911 GT3 R", "02:05.604", 0, "12 June 2024 - 08:30 PM"),
        lap("R", "900", "2018 Audi #44 R8 LMS GT3", "02:06.221", 3, "12 June 2024 - 08:02 PM"),
        lap("R", "900", "2019 McLaren #03 720S GT3", "02:06.909", 1, "07 June 2024 - 09:45 PM"),
        lap("R", "900", "2018 Porsche #73 Park Place Motorsports 911 GT3 R", "02:07.450", 2, "05 June 2024 - 06:58 PM"),
        lap("R", "900", "2023 Porsche 911 GT3 R", "02:08.002", 0, "05 June 2024 - 07:31 PM"),
        lap("R", "900", "2018 Audi #44 R8 LMS GT3", "02:08.377", 4, "03 June 2024 - 10:14 PM"),
        lap("S", "800", "2003 Porsche Carrera GT", "02:19.730", 2, "09 June 2024 - 08:05 PM"),
        lap("S", "800", "2003 Porsche Carrera GT", "02:20.496", 0, "08 June 2024 - 09:20 PM"),
        lap("A", "700", "1997 Mazda RX-7", "02:28.412", 0, "02 June 2024 - 07:40 PM")
    ]

    signal scrollTableTo(int table, real offset)
    function chooseSegment(index) {}
    function tablesScroll(width) { return width <= 750 }
    // As the presenter: a table's scroll moves the other one.
    property var following: [false, false]
    function tableScrolled(table, offset) {
        if (following[1 - table])
            return
        following[table] = true
        scrollTableTo(1 - table, offset)
        following[table] = false
    }
}
