import QtQuick
import Halvex.Settings
import "../settings"

// The backups at the dialog's width: the three rows of the first group
// with the automatic backup on, then three backups, the automatic one
// first; and the same page with no backup.
Row {
    width: 1000
    height: 640
    spacing: 40

    BackupMenuPage {
        width: 480
        height: parent.height
        animate: false
        presenter: FakeBackupMenu {}
    }
    BackupMenuPage {
        width: 480
        height: parent.height
        animate: false
        presenter: FakeBackupMenu { autoBackup: false; backups: [] }
    }
}
