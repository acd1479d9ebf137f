import QtQuick

// What a feedback form binds to of its presenter
// (app/account/feedback_form_presenter.h); the report form's keys unless
// the case gives the suggestion's.
QtObject {
    property string text: ""
    property string errorKey: ""
    property bool thanksShown: false
    property string titleKey: "reportBugTitle"
    property string hintKey: "reportBugHint"
    property string sendKey: "reportBugSend"
    property string thanksTitleKey: "reportBugThanksTitle"
    property string thanksTextKey: "reportBugThanksSubtitle"
    signal closeRequested()
    function send() { return false }
    function closeThanks() { thanksShown = false }
}
