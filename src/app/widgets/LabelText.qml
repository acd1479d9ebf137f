import QtQuick

// A label's text: plain, or, with `selectable`, a read-only text the pointer
// can select and copy from (Ctrl+C). A selectable text wraps but is not cut
// with an ellipsis.
Item {
    id: label

    property string text
    property bool selectable: false
    property int maximumLineCount: 1
    property font font
    property color color: "white"
    property real lineHeight: 1

    // The loader follows its item's implicit size itself; reading the item's
    // here would read a text whose layout a width change has just made
    // stale, which is a binding loop.
    implicitWidth: loader.implicitWidth
    implicitHeight: loader.implicitHeight

    Loader {
        id: loader
        width: parent.width
        sourceComponent: label.selectable ? selectableText : plainText
    }
    Component {
        id: plainText
        Text {
            width: label.width
            text: label.text
            color: label.color
            font: label.font
            lineHeight: label.lineHeight
            wrapMode: Text.Wrap
            maximumLineCount: label.maximumLineCount
            elide: Text.ElideRight
        }
    }
    Component {
        id: selectableText
        TextEdit {
            width: label.width
            text: label.text
            color: label.color
            font: label.font
            wrapMode: TextEdit.Wrap
            readOnly: true
            selectByMouse: true
            selectionColor: "#66FF4500"
        }
    }
}
