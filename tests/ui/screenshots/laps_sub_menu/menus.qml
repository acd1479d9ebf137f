import QtQuick
import Halvex.Sessions

// The session menu's nine entries and a lap's menu, drawn side by side.
Row {
    width: 560
    height: 420
    spacing: 20
    PopupMenu {
        visible: true
        entries: [
            { action: "notes", label: "lapsSubMenuEditSessionNotes", enabled: true, destructive: false },
            { action: "category", label: "lapsSubMenuCategory", enabled: true, destructive: false },
            { action: "positions", label: "lapsSubMenuUpdatePositions", enabled: true, destructive: false },
            { action: "rename", label: "lapsSubMenuRename", enabled: true, destructive: false },
            { action: "exportHxb", label: "menuExportSession", enabled: true, destructive: false },
            { action: "exportExcel", label: "menuExportExcel", enabled: true, destructive: false },
            { action: "split", label: "splitSessionsFeature", enabled: true, destructive: false },
            { action: "merge", label: "mergeSessionsFeature", enabled: true, destructive: false },
            { action: "delete", label: "sessionsMenuDelete", enabled: true, destructive: true }
        ]
    }
    PopupMenu {
        visible: true
        entries: [
            { action: "share", label: "lapInsightsShareToCommunity", enabled: true, destructive: false },
            { action: "compare", label: "lapInsightsCompareWithCommunity", enabled: true, destructive: false },
            { action: "exportHxb", label: "menuExportLap", enabled: true, destructive: false },
            { action: "exportExcel", label: "menuExportExcel", enabled: false, destructive: false },
            { action: "tag", label: "lapInsightsEditTag", enabled: true, destructive: false },
            { action: "delete", label: "sessionsMenuDelete", enabled: true, destructive: true }
        ]
    }
}
