import QtQuick

// What the sessions list binds to of its presenter
// (app/sessions/sessions_menu_presenter.h): four sessions of four games,
// one of them imported and one with an open-world run type.
QtObject {
    property int count: 95
    property bool selectionMode: false
    property bool tuning: false
    property var selected: []
    property bool empty: false

    property string title: qsTrId("sessionsMenuTitle") + " (" + count + ")"
    property var rows: empty ? [] : [
        { id: "a1", title: "MONZA SPRINT", hasLaps: true, game: 0, carOrdinal: 2352, carClass: "A",
          carPerformanceIndex: "700", sessionType: 2, runType: "", imported: false,
          date: "05 January 2025 - 03:04 PM", size: "12.4 MB", selected: selected.indexOf(0) >= 0 },
        { id: "a2", title: "SPA 100% RUN", hasLaps: true, game: 2, carOrdinal: 3, carClass: "F1 Modern",
          carPerformanceIndex: "44", sessionType: 0, runType: "", imported: true,
          date: "04 January 2025 - 09:12 PM", size: "48.0 MB", selected: selected.indexOf(1) >= 0 },
        { id: "a3", title: "NIGHT RACE AT LE MANS", hasLaps: true, game: 4, carOrdinal: 3, carClass: "LMDh",
          carPerformanceIndex: "", sessionType: 3, runType: "", imported: false,
          date: "02 January 2025 - 11:45 AM", size: "-- MB", selected: selected.indexOf(2) >= 0 },
        { id: "a4", title: "MEXICO TOUR", hasLaps: false, game: 1, carOrdinal: 0, carClass: "",
          carPerformanceIndex: "", sessionType: -1, runType: "Drag", imported: false,
          date: "30 December 2024 - 06:00 PM", size: "0.0 MB", selected: selected.indexOf(3) >= 0 }
    ]
    property int rowCount: rows.length
    property bool loading: false
    property string searchText: ""
    property int selectedCount: selected.length
    property bool showChips: true
    property bool showImportAndDelete: !selectionMode && !tuning
    property bool showDebug: selectionMode
    property bool importing: false
    property bool exporting: false
    property bool working: false
    property real workProgress: 0
    property bool contextMenuEnabled: true
    property var contextMenu: [
        { action: "importHxb", label: "menuImportHxb" }, { action: "exportHxb", label: "menuExportHxb" },
        { action: "exportExcel", label: "menuExportExcel" }, { action: "editCategory", label: "lapsSubMenuCategory" },
        { action: "delete", label: "sessionsMenuDelete" }
    ]
    property string emptyTitle: qsTrId(count > 0 ? "sessionsMenuNoSessionsFilterTitle" : "sessionsMenuNoRaces")
    property string emptySubtitle: count > 0 ? qsTrId("sessionsMenuNoSessionsFilterMsg").replace("@days", "90")
                                             : qsTrId("sessionsMenuNoRacesSubtitle")
    signal sessionPicked(string sessionId)
    signal openRequested(string route, string sessionId, bool slide)
    signal editCategoryRequested(string sessionId)
    signal closeRequested()
    function setSearchText(text) {}
    function scrolled(offset, extent) {}
    function tap(row, side) { return 0 }
    function enterSelectionMode() {}
    function toggleSelected(row) {}
    function deleteSelected() {}
    function deleteSession(row) {}
    function contextAction(row, action) {}
    function importTransferFile() {}
    function dumpDebugSnapshot() {}
}
