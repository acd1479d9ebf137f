import QtQuick
import Halvex.Settings
import "../settings"

// A 1024 × 768 window with the backups open and the restore of a backup
// confirmed: the confirmation beneath, the progress dialog over it, both
// over the whole window.
Item {
    width: 1024
    height: 768

    BackupMenuPage {
        x: 272
        y: 77
        width: 480
        height: 614
        animate: false
        presenter: FakeBackupMenu { confirmVisible: true; progressVisible: true }
    }
}
