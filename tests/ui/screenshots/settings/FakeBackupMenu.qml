import QtQuick

// What the backup page binds to of its presenter
// (app/settings/backup_menu_presenter.h): three backups, the automatic one
// among them, and no dialog unless the case asks for one.
QtObject {
    property bool autoBackup: true
    property var backups: [
        { path: "/Halvex Backups/Halvex_Auto_Backup.hxb", title: "Jan 6, 2025 - 08:00 am",
          subtitle: "Auto Backup 1.5 MB" },
        { path: "/Halvex Backups/Halvex_Backup_20250105_150400.hxb", title: "Jan 5, 2025 - 03:04 pm",
          subtitle: qsTrId("backupMenuBackupSize").replace("@size", "1.5 MB") },
        { path: "/Halvex Backups/Halvex_Backup_20241224_180000.hxb", title: "Dec 24, 2024 - 06:00 pm",
          subtitle: qsTrId("backupMenuBackupSize").replace("@size", "942.1 kB") }
    ]
    property bool progressVisible: false
    property bool confirmVisible: false
    property string resultTitleKey: ""
    property string resultContentKey: ""
    function createBackup() {}
    function restoreFromFile() {}
    function setAutoBackup(on) {}
    function askRestore(path) {}
    function exportBackup(path) {}
    function deleteBackup(path) {}
    function confirmRestore() {}
    function cancelRestore() {}
    function closeResult() {}
}
