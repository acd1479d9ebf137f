import QtQuick

// What the chips and the open picker bind to
// (app/sessions/session_filters_presenter.h): two tags and a game chosen.
QtObject {
    property var chips: [
        { id: "tags", label: qsTrId("sessionFiltersTagsSelectedPlural").replace("@qty", "2"), active: true },
        { id: "date", label: qsTrId("pickDateFilterlast90days"), active: true },
        { id: "games", label: qsTrId("sessionFiltersGamesSelected"), active: true },
        { id: "tracks", label: qsTrId("sessionFiltersTracksTitle"), active: false },
        { id: "carClass", label: qsTrId("sessionFiltersClassTitle"), active: false },
        { id: "division", label: qsTrId("sessionFiltersDivisionTitle"), active: false }
    ]
    property string picker: ""
    property string pickerTitle: ""
    property bool single: false
    property var rows: []
    signal pickerCloseRequested()
    function openPicker(name) {}
    function toggle(row) {}
    function closePicker() {}
}
