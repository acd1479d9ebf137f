import QtQuick
import Halvex.Theme
import Halvex.Widgets
import Halvex.Navigation

// The open picker of the statistics: its title and a close button, then one
// row per choice with a check box (a radio mark for the date range). Every
// tick takes effect at once; the date range closes the picker.
GradientScaffold {
    id: page

    property QtObject presenter: null

    implicitWidth: 420
    implicitHeight: 72 + (presenter ? presenter.rows.length : 0) * 48 + 16

    Connections {
        target: page.presenter
        function onPickerCloseRequested() { Navigation.closeModal(page) }
    }

    Text {
        id: title
        x: 24
        y: 22
        width: parent.width - 80
        textFormat: Text.PlainText
        text: page.presenter ? page.presenter.pickerTitle : ""
        color: "white"
        font.family: Theme.faceReadexPro
        font.pixelSize: 20
        font.weight: Font.DemiBold
        elide: Text.ElideRight
    }
    SvgBox {
        objectName: "statsPickerClose"
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: title.verticalCenter
        width: 24
        height: 24
        source: "qrc:/halvex/qml/Halvex/Stats/icons/close.svg"
        MouseArea {
            anchors.fill: parent
            anchors.margins: -8
            cursorShape: Qt.PointingHandCursor
            onClicked: Navigation.closeModal(page)
        }
    }

    ListView {
        anchors.top: title.bottom
        anchors.topMargin: 12
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: page.presenter ? page.presenter.rows : []
        delegate: Item {
            objectName: "statsRow_" + index
            width: ListView.view.width
            height: 48

            Rectangle {
                id: mark
                x: 24
                anchors.verticalCenter: parent.verticalCenter
                width: 22
                height: 22
                radius: page.presenter && page.presenter.single ? 11 : 4
                color: modelData.checked ? Theme.accent : "transparent"
                border.width: modelData.checked ? 0 : 2
                border.color: "#8A8A8A"
                SvgBox {
                    visible: modelData.checked
                    anchors.centerIn: parent
                    width: 14
                    height: 14
                    source: "qrc:/halvex/qml/Halvex/Settings/icons/check.svg"
                }
            }
            Text {
                anchors.left: mark.right
                anchors.leftMargin: 14
                anchors.right: parent.right
                anchors.rightMargin: 24
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: modelData.label
                color: "white"
                font.family: Theme.faceNotoSans
                font.pixelSize: 15
                elide: Text.ElideRight
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: page.presenter.toggleRow(index)
            }
        }
    }
}
