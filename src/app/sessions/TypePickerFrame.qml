import QtQuick
import Halvex.Theme
import Halvex.Widgets

// The frame both type pickers share: a header with the title (at most two
// lines) and a round close button, then one list of tappable rows, each a
// badge with its icon (none for a row without badge) and its label.
// `rows` are the type table's (app/widgets/type_choices.h).
GradientScaffold {
    id: frame

    property string titleKey
    property var rows: []
    // The row objectName's prefix, for the smoke tour and the tests.
    property string rowName: "typeChoice"

    signal chosen(int row)
    signal closeRequested()

    implicitWidth: 480
    implicitHeight: 84 + rows.length * 60 + 16

    Item {
        id: header
        width: parent.width
        height: 76

        Text {
            anchors.left: parent.left
            anchors.leftMargin: 24
            anchors.right: closeButton.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: qsTrId(frame.titleKey)
            color: "white"
            font.family: Theme.faceReadexPro
            font.pixelSize: 20
            font.weight: Font.DemiBold
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        Rectangle {
            id: closeButton
            objectName: "typePickerClose"
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            width: 36
            height: 36
            radius: 18
            color: Qt.rgba(1, 1, 1, 0.12)
            SvgBox {
                anchors.centerIn: parent
                width: 18
                height: 18
                source: "qrc:/halvex/qml/Halvex/Settings/icons/close.svg"
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: frame.closeRequested()
            }
        }
    }

    ListView {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: frame.rows
        delegate: Item {
            objectName: frame.rowName + "_" + (modelData.name !== "" ? modelData.name : "none")
            width: ListView.view.width
            height: 60

            Rectangle {
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                anchors.topMargin: 4
                anchors.bottomMargin: 4
                radius: 10
                color: rowArea.containsMouse ? Qt.rgba(1, 1, 1, 0.10) : Qt.rgba(1, 1, 1, 0.04)
            }
            Rectangle {
                id: badge
                x: 28
                anchors.verticalCenter: parent.verticalCenter
                width: 36
                height: 36
                radius: 8
                visible: modelData.icon !== ""
                color: modelData.badge
                SvgBox {
                    anchors.centerIn: parent
                    width: 22
                    height: 22
                    source: modelData.icon
                }
            }
            Text {
                anchors.left: parent.left
                anchors.leftMargin: 80
                anchors.right: parent.right
                anchors.rightMargin: 28
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: qsTrId(modelData.label)
                color: "white"
                font.family: Theme.faceNotoSans
                font.pixelSize: 16
                elide: Text.ElideRight
            }
            MouseArea {
                id: rowArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: frame.chosen(index)
            }
        }
    }
}
