import QtQuick
import Halvex.Theme
import Halvex.Widgets
import Halvex.Settings

// A feedback form under its top bar: the multi-line field with its hint
// (5 to 10 lines), the message under it, and the wide send button at the
// bottom; the thank-you dialog over the window once the text was handed
// over. The texts are the presenter's keys (feedback_form_presenter.h);
// this file lays out.
GradientScaffold {
    id: page

    property QtObject presenter: null

    signal closeRequested()

    readonly property bool ready: presenter !== null
    readonly property real lineHeight: fieldMetrics.height

    extendBodyBehindAppBar: true
    implicitHeight: 60 + field.height + 120
    appBar: SettingsTopBar {
        title: page.ready ? qsTrId(page.presenter.titleKey) : ""
        onCloseRequested: page.closeRequested()
    }

    Connections {
        target: page.presenter
        function onCloseRequested() { page.closeRequested() }
    }

    FontMetrics {
        id: fieldMetrics
        font: input.font
    }

    Rectangle {
        id: field
        x: 20
        y: 72
        width: parent.width - 40
        height: Math.min(Math.max(input.contentHeight, 5 * page.lineHeight), 10 * page.lineHeight) + 24
        radius: 10
        color: Qt.rgba(1, 1, 1, 0.06)
        border.width: errorText.visible ? 2 : 1
        border.color: errorText.visible ? "#E53935" : (input.activeFocus ? Theme.accent : Qt.rgba(1, 1, 1, 0.2))

        Flickable {
            id: scroller
            anchors.fill: parent
            anchors.margins: 12
            contentHeight: input.contentHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            TextEdit {
                id: input
                objectName: "feedbackField"
                width: scroller.width
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                color: "white"
                selectionColor: Theme.accent
                font.family: Theme.faceNotoSans
                font.pixelSize: 15
                text: page.ready ? page.presenter.text : ""
                onTextChanged: if (page.ready && page.presenter.text !== text) page.presenter.text = text
                onCursorRectangleChanged: {
                    if (cursorRectangle.y < scroller.contentY)
                        scroller.contentY = cursorRectangle.y
                    else if (cursorRectangle.y + cursorRectangle.height > scroller.contentY + scroller.height)
                        scroller.contentY = cursorRectangle.y + cursorRectangle.height - scroller.height
                }
            }
        }
        Text {
            visible: input.length === 0
            x: 12
            y: 12
            width: parent.width - 24
            textFormat: Text.PlainText
            text: page.ready ? qsTrId(page.presenter.hintKey) : ""
            color: "#8A8A8A"
            font: input.font
            wrapMode: Text.Wrap
        }
    }
    Text {
        id: errorText
        objectName: "feedbackError"
        visible: page.ready && page.presenter.errorKey !== ""
        anchors.top: field.bottom
        anchors.topMargin: 6
        x: 24
        width: parent.width - 48
        textFormat: Text.PlainText
        text: visible ? qsTrId(page.presenter.errorKey) : ""
        color: "#FF5252"
        font.family: Theme.faceNotoSans
        font.pixelSize: 12
        wrapMode: Text.Wrap
    }

    SettingsButton {
        objectName: "feedbackSendButton"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        text: page.ready ? qsTrId(page.presenter.sendKey) : ""
        onClicked: page.presenter.send()
    }

    SettingsDialog {
        objectName: "feedbackThanks"
        shown: page.ready && page.presenter.thanksShown
        title: page.ready ? qsTrId(page.presenter.thanksTitleKey) : ""
        text: page.ready ? qsTrId(page.presenter.thanksTextKey) : ""
        // "OK" in every language.
        buttons: [{ text: "OK", objectName: "feedbackThanksOk" }]
        onButtonClicked: page.presenter.closeThanks()
    }
}
