import QtQuick
import Halvex.Sessions

// Three pickers: the tags (two checked), the date range (one choice), the
// tracks with their flags, and the Le Mans Ultimate cars with their class.
Row {
    width: 1720
    height: 520
    // Panels side by side, each at its own size: the all-languages runs keep
    // the case's size.
    readonly property bool panels: true
    spacing: 20
    FilterPickerPage {
        width: 410
        height: parent.height
        presenter: FakeSessionFilters {
            pickerTitle: qsTrId("chooseFiltersTitle")
            rows: [
                { label: qsTrId("selectSessionTypeRace"), detail: "", flag: "", checked: true },
                { label: qsTrId("selectSessionTypeSprint"), detail: "", flag: "", checked: false },
                { label: qsTrId("selectSessionTypePractice"), detail: "", flag: "", checked: false },
                { label: qsTrId("selectSessionTypeQualy"), detail: "", flag: "", checked: true },
                { label: qsTrId("selectSessionTypeTimeTrial"), detail: "", flag: "", checked: false },
                { label: qsTrId("selectSessionTypeAiRace"), detail: "", flag: "", checked: false }
            ]
        }
    }
    FilterPickerPage {
        width: 410
        height: parent.height
        presenter: FakeSessionFilters {
            pickerTitle: qsTrId("pickDateFilterTitle")
            single: true
            rows: [
                { label: qsTrId("pickDateFilterall"), detail: "", flag: "", checked: false },
                { label: qsTrId("pickDateFilterlast7days"), detail: "", flag: "", checked: false },
                { label: qsTrId("pickDateFilterlast30days"), detail: "", flag: "", checked: false },
                { label: qsTrId("pickDateFilterlast90days"), detail: "", flag: "", checked: true },
                { label: qsTrId("pickDateFilterlast180days"), detail: "", flag: "", checked: false },
                { label: qsTrId("pickDateFilterlast365days"), detail: "", flag: "", checked: false }
            ]
        }
    }
    FilterPickerPage {
        width: 410
        height: parent.height
        presenter: FakeSessionFilters {
            pickerTitle: qsTrId("chooseTracksFilterTitle")
            rows: [
                { label: "Autodromo Nazionale Monza", detail: "", flag: "ITA", checked: true },
                { label: "Circuit de Spa-Francorchamps", detail: "", flag: "BEL", checked: false },
                { label: "Silverstone Circuit", detail: "", flag: "GBR", checked: false },
                { label: "Suzuka Circuit", detail: "", flag: "JPN", checked: false }
            ]
        }
    }
    FilterPickerPage {
        width: 410
        height: parent.height
        presenter: FakeSessionFilters {
            pickerTitle: "LMU Cars"
            rows: [
                { label: "Cadillac V-Series.R", detail: "LMDh", flag: "", checked: false },
                { label: "Ferrari 499P", detail: "LMH", flag: "", checked: true },
                { label: "Porsche 911 GT3 R", detail: "LMGT3", flag: "", checked: false }
            ]
        }
    }
}
