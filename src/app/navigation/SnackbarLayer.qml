import QtQuick
import QtQuick.Templates as T
import Halvex.Theme
import Halvex.Widgets
import Halvex.Navigation

// The window's snackbar as its host (app/navigation/snackbar_host.h) holds
// it: at the top or the bottom centre, as wide as its text needs up to the
// host's maximum, the title in extra-bold white over the message, an icon
// before them and the action's button after. Only the snackbar itself takes
// taps; the rest of the layer lets them through. It shows above the modal
// pages too (a popup stacked over theirs), since an undo offer may come of a
// deletion made inside one, and a tap on it leaves them open. The host's
// request to close the topmost dialog goes to Navigation.
Item {
    id: layer

    property QtObject host: null
    readonly property bool showing: host ? host.showing : false
    readonly property real margin: 16

    Connections {
        target: layer.host
        function onCloseTopmostModalRequested() {
            Navigation.closeTopmost()
        }
    }

    T.Popup {
        id: popup
        parent: layer
        z: 1000
        visible: layer.showing
        modal: false
        focus: false
        closePolicy: T.Popup.NoAutoClose
        padding: 0
        background: null
        x: (layer.width - width) / 2
        y: layer.host && layer.host.atTop ? layer.margin : layer.height - height - layer.margin
        implicitWidth: implicitContentWidth
        implicitHeight: implicitContentHeight

        contentItem: Rectangle {
            id: bar
            readonly property bool error: layer.host ? layer.host.tone === "error" : false
            readonly property string tone: layer.host ? layer.host.tone : ""
            // The bar at the left that marks the kind; none for plain and error.
            readonly property color markColor: tone === "success" ? "#2E7D32"
                                               : tone === "accent" ? Theme.accent
                                               : tone === "notice" ? "#8A8A8A"
                                               : tone === "warning" ? "#FFB300" : "transparent"
            readonly property real padding: 14
            readonly property real spacing: 12
            // What sits beside the texts in the row.
            readonly property real besides: (icon.visible ? icon.width + spacing : 0)
                                            + (action.visible ? action.width + spacing : 0)
            readonly property real naturalWidth: 2 * padding + besides
                                                 + Math.max(title.implicitWidth, message.implicitWidth,
                                                            status.visible ? Math.max(status.implicitWidth, 320) : 0)
            implicitWidth: Math.min(layer.width - 2 * layer.margin, layer.host ? layer.host.maxWidth : 0,
                                    naturalWidth)
            implicitHeight: Math.max(48, texts.implicitHeight + 2 * padding)
            radius: 12
            color: error ? Theme.colorScheme.error : Theme.withOpacity("#121212", 0.9)
            // A near-black bar over the dark pages keeps a visible edge.
            border.width: error ? 0 : 1
            border.color: Theme.withOpacity("white", 0.14)
            clip: true

            // Taps on the snackbar stay in it; a dismissible one closes.
            MouseArea {
                anchors.fill: parent
                onClicked: if (layer.host && layer.host.dismissible) layer.host.dismiss()
            }

            Rectangle {
                visible: bar.markColor.a > 0
                width: 5
                height: parent.height
                color: bar.markColor
            }

            Row {
                anchors.verticalCenter: parent.verticalCenter
                x: bar.padding
                spacing: bar.spacing

                SvgBox {
                    id: icon
                    visible: layer.host !== null && layer.host.icon !== ""
                    anchors.verticalCenter: parent.verticalCenter
                    width: 22
                    height: 22
                    source: visible ? "qrc:/halvex/qml/Halvex/Navigation/icons/" + layer.host.icon + ".svg" : ""
                }

                Column {
                    id: texts
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(0, bar.width - 2 * bar.padding - bar.besides)
                    spacing: 2

                    Text {
                        id: title
                        width: parent.width
                        wrapMode: Text.WordWrap
                        textFormat: Text.PlainText
                        text: layer.host ? layer.host.title : ""
                        color: "white"
                        font.family: Theme.faceNotoSans
                        font.weight: Font.ExtraBold
                        font.pixelSize: 14
                    }
                    // A live progress: its status above its bar.
                    Text {
                        id: status
                        objectName: "snackbarProgressStatus"
                        readonly property QtObject progress: layer.host && layer.host.progress ? layer.host.progress : null
                        visible: progress !== null
                        width: parent.width
                        wrapMode: Text.WordWrap
                        textFormat: Text.PlainText
                        text: progress && progress.statusKey !== "" ? qsTrId(progress.statusKey) : ""
                        color: Theme.withOpacity("white", 0.85)
                        font.family: Theme.faceNotoSans
                        font.pixelSize: 13
                    }
                    Rectangle {
                        objectName: "snackbarProgressBar"
                        visible: status.progress !== null
                        width: parent.width
                        height: 4
                        radius: 2
                        color: Theme.withOpacity("white", 0.15)
                        Rectangle {
                            width: parent.width * (status.progress ? status.progress.value : 0)
                            height: parent.height
                            radius: 2
                            color: Theme.accent
                        }
                    }
                    Text {
                        id: message
                        visible: text !== ""
                        width: parent.width
                        wrapMode: Text.WordWrap
                        textFormat: Text.PlainText
                        text: layer.host ? layer.host.message : ""
                        color: Theme.withOpacity("white", 0.85)
                        font.family: Theme.faceNotoSans
                        font.pixelSize: 13
                    }
                }

                Rectangle {
                    id: action
                    objectName: "snackbarAction"
                    visible: layer.host !== null && layer.host.actionText !== ""
                    anchors.verticalCenter: parent.verticalCenter
                    width: actionLabel.implicitWidth + 20
                    height: 34
                    radius: 8
                    color: press.pressed ? Theme.withOpacity("white", 0.16) : "transparent"

                    Text {
                        id: actionLabel
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: layer.host ? layer.host.actionText : ""
                        color: bar.error ? "white" : Theme.accent
                        font.family: Theme.faceNotoSans
                        font.bold: true
                        font.pixelSize: 14
                    }
                    MouseArea {
                        id: press
                        anchors.fill: parent
                        onClicked: layer.host.triggerAction()
                    }
                }
            }
        }
    }
}
