import QtQuick

// The dashboard presenter's properties with the values of a replayed Forza
// Motorsport lap (lap 3 at Spa, fourth gear past the shift point, a quarter
// second up on the best lap), for the screenshot cases. faceLayout follows
// the presenter's face scale for the normal and the wide layout.
QtObject {
    property bool displayData: true
    property bool fullScreen: false
    property bool recordButtonVisible: true
    property bool recording: true
    property bool recordBusy: false
    property string title: "Default Dashboard"
    property bool showChevrons: true
    property bool customFace: false
    property bool fullPageFlash: false
    property bool faceFlash: true
    property bool rpmLights: true
    property int waitingPort: 5300
    property string waitingNotice: ""
    property string speedUnit: "KM/H"
    property int waitingGame: 0
    property bool waitingWhite: false
    property bool flashing: false
    property bool atRedline: false
    property real rpm: 7420
    property real maxRpm: 8500
    property real shiftRpm: 7310
    property real redlineRatio: 0.876
    property bool f1Lights: false
    property real throttleFraction: 0.78
    property real brakeFraction: 0.0
    property string gearText: "4"
    property color gearColor: "#333333"
    property string rpmText: "7420"
    property string speedText: "187"
    property string deltaText: "-0.250"
    property color deltaCard: "#00FF15"
    property color deltaTextColor: "#1D1D1D"
    property var sectorColors: ["#613BBF", "#F9172B", "#333333"]
    property var tireWear: [12.5, 18.75, 25.0, 31.25]
    property var tireTemps: [83, 84, 84, 85]
    property var tireWearTexts: ["12.5%", "18.8%", "25.0%", "31.3%"]
    property var tireTempTexts: ["83°C", "84°C", "84°C", "85°C"]
    property var suspensionTravel: [0.41, 0.42, 0.43, 0.44]
    property bool celsius: true
    property string pitKind: "laps"
    property int pitLaps: 7
    property string fuelAmount: "81.2%"
    property string fuelLapsText: "14"
    property bool fuelAlarm: false
    property color fuelIconColor: "#00FF15"
    property string lapText: "3"
    property string positionText: "3"
    property string pitLossText: "38s"
    property string currentLapTime: "00:45.625"
    property string theoreticalBest: "02:18.904"
    property string lastLapTime: "02:20.012"
    property string bestLapTime: "02:19.377"

    function faceLayout(w, h) {
        const wide = w / (h > 0 ? h : 1) > 1.85
        const sx = w > 0 ? w / (wide ? 926 : 1280) : 1
        const sy = h > 0 ? h / (wide ? 428 : 720) : 1
        let base = Math.min(sx, sy)
        if (wide) base = Math.min(Math.max(base * 1.06, 0), 1.2)
        const shorter = Math.min(w, h)
        const boost = shorter > 600 ? Math.min(Math.max(shorter / 500, 1), 2.5) : 1
        const lower = wide ? 0.95 : (h >= 560 ? 0.7 : 0.58)
        const upper = wide ? 1.22 : boost
        const scale = Math.min(Math.max(boost * base, lower), Math.max(lower, upper))
        return { wide: wide, scale: scale, padding: (wide ? 6 : 10) * scale, inset: (wide ? 3.5 : 5) * scale }
    }
    function toggleFullScreen() {}
    function nextFace() {}
    function previousFace() {}
    function tapRecord() {}
    function reloadStyle() {}
}
