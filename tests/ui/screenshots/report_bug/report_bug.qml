import QtQuick
import Halvex.Account
import "../account"

// The problem report at the dialog's width: empty with its hint, sent
// empty (the validator's text), and a text the channel did not take.
Row {
    width: 1520
    height: 460
    spacing: 40

    FeedbackFormPage {
        width: 480
        height: parent.height
        presenter: FakeFeedbackForm {}
    }
    FeedbackFormPage {
        width: 480
        height: parent.height
        presenter: FakeFeedbackForm { errorKey: "reportBugValidator" }
    }
    FeedbackFormPage {
        width: 480
        height: parent.height
        presenter: FakeFeedbackForm {
            text: "The lap list stays empty after I restored yesterday's backup.\nIt happened twice."
            errorKey: "feedbackSendFailed"
        }
    }
}
