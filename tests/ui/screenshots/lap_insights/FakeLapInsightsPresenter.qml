import QtQuick

// The lap insights presenter's properties for lap 7 of a Forza Motorsport
// race in mph and °F; `body` picks what the page shows ("busy", "shown",
// "failed"). The figures are what the presenter makes of such a lap.
QtObject {
    property string body: "shown"
    readonly property bool busy: body === "busy"
    readonly property bool shown: body === "shown"
    readonly property bool failed: body === "failed"
    property int lapNumber: 7
    property bool recording: true
    property var figures: [
        { labelKey: "lapInsightsLapTime", value: "01:32.517", unit: "" },
        { labelKey: "lapInsightsSessionBest", value: "01:31.904", unit: "" },
        { labelKey: "lapInsightsSpeedTrap", value: "163", unit: "MPH" },
        { labelKey: "lapInsightsAverageSpeed", value: "98", unit: "MPH" },
        { labelKey: "lapInsightsThrottle", value: "61", unit: "%" },
        { labelKey: "lapInsightsBrake", value: "17", unit: "%" },
        { labelKey: "lapInsightsCornering", value: "34", unit: "%" },
        { labelKey: "lapInsightsGears", value: "28", unit: "" },
        { labelKey: "lapInsightsTireTemp", value: "182 / 184 / 176 / 179", unit: "°F" },
        { labelKey: "lapInsightsTireWear", value: "1.4 / 1.5 / 1.1 / 1.2", unit: "%" }
    ]
}
