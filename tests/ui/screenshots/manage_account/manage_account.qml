import QtQuick
import Halvex.Account
import "../account"

// The account page at the dialog's width: the five rows with the usage
// statistics shared, and the same page with them off.
Row {
    width: 1000
    height: 460
    spacing: 40

    ManageAccountPage {
        width: 480
        height: parent.height
        animate: false
        presenter: FakeManageAccount {}
    }
    ManageAccountPage {
        width: 480
        height: parent.height
        animate: false
        presenter: FakeManageAccount { optInTracking: false }
    }
}
