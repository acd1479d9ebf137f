import QtQuick
import Halvex.Window

// The username screen with the presenter's states side by side: a free name
// with its check mark, a name being checked, a taken name with its message,
// and the submission under way.
Grid {
    width: 1280
    height: 1200
    // Panels side by side, each at its own size: the all-languages runs keep
    // the case's size.
    readonly property bool panels: true
    columns: 2

    component FakePresenter: QtObject {
        property string userName
        property bool submitting: false
        property bool checkingAvailability: false
        property bool showCheckMark: false
        property bool canSubmit: true
        property string validationMessage: ""
        function submit() {}
    }

    Repeater {
        model: [
            { name: "apex_ayla", checking: false, check: true, can: true, message: "", submitting: false },
            { name: "apex_ay", checking: true, check: false, can: false, message: "", submitting: false },
            { name: "ayla", checking: false, check: false, can: false, message: "userNameTaken", submitting: false },
            { name: "apex_ayla", checking: false, check: true, can: false, message: "", submitting: true }
        ]
        Item {
            width: 640
            height: 600
            OnboardingPage {
                anchors.fill: parent
                animate: false
                topInset: bar.height
                presenter: FakePresenter {
                    userName: modelData.name
                    checkingAvailability: modelData.checking
                    showCheckMark: modelData.check
                    canSubmit: modelData.can
                    validationMessage: modelData.message
                    submitting: modelData.submitting
                }
            }
            HXTitleBar {
                id: bar
                anchors.left: parent.left
                anchors.right: parent.right
            }
        }
    }
}
