import QtQuick
import Halvex.Stats

// The date range (one choice) and the Project Motor Racing classes (two ticked).
Row {
    width: 860
    height: 560
    spacing: 20
    StatsPickerPage {
        width: 420
        height: 400
        presenter: FakeUserStats {
            pickerTitle: qsTrId("userStatsFilterDateRange")
            single: true
            rows: [
                { label: "All", checked: false }, { label: "Week (7d)", checked: false },
                { label: "Month (30d)", checked: true }, { label: "3 Months (90d)", checked: false },
                { label: "6 Months (180d)", checked: false }, { label: "Year (365d)", checked: false }
            ]
        }
    }
    StatsPickerPage {
        width: 420
        height: parent.height
        presenter: FakeUserStats {
            pickerTitle: qsTrId("userStatsFilterPMRCarClass")
            rows: [
                { label: "LMDh", checked: false }, { label: "GT3", checked: true }, { label: "GT4", checked: false },
                { label: "GTE", checked: true }, { label: "GT4 F1", checked: false }, { label: "AUS V8", checked: false },
                { label: "MX-5", checked: false }, { label: "MX5 Plus", checked: false }, { label: "GT", checked: false },
                { label: "N-GT", checked: false }
            ]
        }
    }
}
