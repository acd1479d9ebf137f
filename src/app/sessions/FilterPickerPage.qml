import QtQuick
import Halvex.Theme
import Halvex.Widgets
import Halvex.Navigation

// The open filter picker: its title, then its rows in a list that scrolls
// when the picker is too short; a row shows a check box (a radio mark for
// the date range), a flag for a track, and a grey second line for a Le Mans
// Ultimate car. Every tap takes effect at once; there is no confirm.
GradientScaffold {
    id: page

    property QtObject presenter: null

    implicitWidth: 420
    implicitHeight: 72 + (presenter ? presenter.rows.length : 0) * 52 + 16

    Connections {
        target: page.presenter
        function onPickerCloseRequested() { Navigation.closeModal(page) }
    }

    Text {
        id: title
        x: 24
        y: 22
        width: parent.width - 48
        textFormat: Text.PlainText
        text: page.presenter ? page.presenter.pickerTitle : ""
        color: "white"
        font.family: Theme.faceReadexPro
        font.pixelSize: 20
        font.weight: Font.DemiBold
        elide: Text.ElideRight
    }

    ListView {
        anchors.top: title.bottom
        anchors.topMargin: 16
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: page.presenter ? page.presenter.rows : []
        delegate: Item {
            objectName: "filterRow_" + index
            width: ListView.view.width
            height: modelData.detail !== "" ? 60 : 52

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
            CountryFlag {
                id: flag
                visible: modelData.flag !== ""
                anchors.left: mark.right
                anchors.leftMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                width: visible ? 32 : 0
                height: 20
                code: modelData.flag
            }
            Column {
                anchors.left: flag.visible ? flag.right : mark.right
                anchors.leftMargin: 14
                anchors.right: parent.right
                anchors.rightMargin: 24
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    width: parent.width
                    textFormat: Text.PlainText
                    text: modelData.label
                    color: "white"
                    font.family: Theme.faceNotoSans
                    font.pixelSize: 15
                    elide: Text.ElideRight
                }
                Text {
                    visible: modelData.detail !== ""
                    width: parent.width
                    textFormat: Text.PlainText
                    text: modelData.detail
                    color: "#9E9E9E"
                    font.family: Theme.faceNotoSans
                    font.pixelSize: 12
                }
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: page.presenter.toggle(index)
            }
        }
    }
}
