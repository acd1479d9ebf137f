import QtQuick
import Halvex.Theme
import Halvex.Widgets

// The session's header on the insights page and in its picture: the track,
// the car, then a row with the type chip (when the session has a type), the
// imported chip (on screen only) and the date.
Column {
    id: header

    property QtObject presenter
    property bool selectable: true
    property bool showImported: true

    readonly property bool ready: !!(presenter && presenter.ready)

    spacing: 8

    TrackName {
        width: header.width
        visible: header.ready
        trackOrdinal: header.ready ? header.presenter.trackOrdinal : 0
        gameId: header.ready ? header.presenter.gameId : 0
        selectable: header.selectable
    }
    CarName {
        width: header.width
        visible: header.ready
        sizeScale: 1
        ignoreScreenSize: !header.selectable
        gameId: header.ready ? header.presenter.car.game : 0
        carOrdinal: header.ready ? header.presenter.car.carOrdinal : 0
        carClass: header.ready ? header.presenter.car.carClass : ""
        carPerformanceIndex: header.ready ? header.presenter.car.carPerformanceIndex : ""
        selectable: header.selectable
    }
    Row {
        spacing: 10
        height: 24
        SessionTypeChip {
            objectName: "sessionTypeChip"
            visible: header.ready && header.presenter.sessionType >= 0
            anchors.verticalCenter: parent.verticalCenter
            sessionType: visible ? header.presenter.sessionType : 0
            verticalPadding: 3
        }
        Rectangle {
            objectName: "importedChip"
            visible: header.showImported && header.ready && header.presenter.imported
            anchors.verticalCenter: parent.verticalCenter
            width: importedText.implicitWidth + 14
            height: 22
            radius: 6
            color: Qt.rgba(1, 1, 1, 0.12)
            Text {
                id: importedText
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: qsTrId("importedChipLabel")
                color: "white"
                font.family: Theme.faceNotoSans
                font.pixelSize: 11
                font.weight: Font.DemiBold
            }
        }
        Loader {
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: header.selectable ? selectableDate : plainDate
        }
    }

    Component {
        id: selectableDate
        TextEdit {
            objectName: "sessionDate"
            readOnly: true
            selectByMouse: true
            textFormat: TextEdit.PlainText
            text: header.ready ? header.presenter.dateText : ""
            color: "#BDBDBD"
            font.family: Theme.faceNotoSans
            font.pixelSize: 13
        }
    }
    Component {
        id: plainDate
        Text {
            objectName: "sessionDate"
            textFormat: Text.PlainText
            text: header.ready ? header.presenter.dateText : ""
            color: "#BDBDBD"
            font.family: Theme.faceNotoSans
            font.pixelSize: 13
        }
    }
}
