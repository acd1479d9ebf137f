import QtQuick
import QtQuick.Controls
import Halvex.Theme
import Halvex.Widgets
import Halvex.Navigation

// The lap picker (LapsToComparePresenter): the title with the close button,
// the column heads ("#", time, delta and the icons' narrow column), then one
// row per lap in the session's order: its number, its time (amber for a
// typed, pit or out lap), its difference to the row above in its colour and
// a lock (the lap the comparison starts from) or an arrow. The best clean
// lap has a purple background, the current lap a dark grey one; a tap on
// any other row of the current lap's game closes the picker and opens the
// comparison.
GradientScaffold {
    id: page
    objectName: "lapsToCompare"

    property QtObject presenter: null
    property bool animate: true
    readonly property bool busy: false

    implicitWidth: 560
    implicitHeight: 600

    readonly property var rows: presenter ? presenter.rows : []

    Connections {
        target: page.presenter
        function onCloseRequested() { Navigation.closeModal(page) }
    }

    component Columns: Item {
        id: columns
        property string number
        property string time
        property color timeColor: "white"
        property string delta
        property color deltaColor: "white"
        property bool heading: false
        property string icon: ""
        readonly property real iconWidth: 40
        readonly property real cell: (width - iconWidth) / 3
        Text {
            x: 0
            width: columns.cell
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: columns.number
            color: columns.heading ? "#9E9E9E" : "white"
            font.family: Theme.faceReadexPro
            font.pixelSize: columns.heading ? 13 : 15
            font.weight: columns.heading ? Font.Normal : Font.DemiBold
        }
        Text {
            x: columns.cell
            width: columns.cell
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: columns.time
            color: columns.heading ? "#9E9E9E" : columns.timeColor
            font.family: Theme.faceReadexPro
            font.pixelSize: columns.heading ? 13 : 15
        }
        Text {
            x: 2 * columns.cell
            width: columns.cell
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: columns.delta
            color: columns.heading ? "#9E9E9E" : columns.deltaColor
            font.family: Theme.faceReadexPro
            font.pixelSize: columns.heading ? 13 : 15
        }
        SvgBox {
            visible: columns.icon !== ""
            x: 3 * columns.cell + (columns.iconWidth - width) / 2
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            source: columns.icon
        }
    }

    // Title bar: the centred title and the round close button.
    Item {
        id: titleBar
        width: parent.width
        height: 60
        Text {
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: qsTrId("lapsToCompareTitle")
            color: "white"
            font.family: Theme.faceReadexPro
            font.pixelSize: 20
            font.weight: Font.DemiBold
        }
        Rectangle {
            objectName: "lapsToCompareClose"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 34
            height: 34
            radius: 17
            color: closeArea.containsMouse ? "#444444" : "#333333"
            SvgBox {
                anchors.centerIn: parent
                width: 18
                height: 18
                source: "qrc:/halvex/qml/Halvex/Comparison/icons/close.svg"
            }
            MouseArea {
                id: closeArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: page.presenter ? page.presenter.dismiss() : Navigation.closeModal(page)
            }
        }
    }

    Columns {
        id: heads
        anchors.top: titleBar.bottom
        x: 16
        width: parent.width - 32
        height: 32
        heading: true
        number: "#"
        time: qsTrId("lapsSubMenuTime")
        delta: qsTrId("lapsSubMenuDelta")
    }

    ListView {
        id: list
        objectName: "lapsToCompareList"
        anchors.top: heads.bottom
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        x: 16
        width: parent.width - 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: page.rows
        ScrollBar.vertical: ScrollBar {}
        delegate: Item {
            id: row
            required property var modelData
            required property int index
            objectName: "lapsToCompareRow_" + index
            width: ListView.view.width
            height: 48
            readonly property bool last: index === page.rows.length - 1
            Rectangle {
                anchors.fill: parent
                anchors.bottomMargin: 1
                radius: row.last ? 10 : 0
                color: row.modelData.best ? "#7B1FA2"
                       : row.modelData.current ? "#3A3A3A"
                       : rowArea.containsMouse && row.modelData.tappable ? Qt.rgba(1, 1, 1, 0.05) : "transparent"
                // Only the last row's lower corners are round.
                Rectangle {
                    visible: row.last
                    width: parent.width
                    height: parent.radius
                    color: parent.color
                }
            }
            Columns {
                anchors.fill: parent
                number: String(row.modelData.lapNumber)
                time: row.modelData.time
                timeColor: row.modelData.timeColor
                delta: row.modelData.delta
                deltaColor: row.modelData.deltaColor
                icon: row.modelData.current ? "qrc:/halvex/qml/Halvex/Comparison/icons/lock.svg"
                                            : "qrc:/halvex/qml/Halvex/Comparison/icons/arrow_forward.svg"
                opacity: row.modelData.tappable || row.modelData.current ? 1 : 0.5
            }
            ThinDivider {
                visible: !row.last
                anchors.bottom: parent.bottom
                width: parent.width
            }
            MouseArea {
                id: rowArea
                anchors.fill: parent
                hoverEnabled: true
                enabled: row.modelData.tappable
                cursorShape: row.modelData.tappable ? Qt.PointingHandCursor : Qt.ArrowCursor
                onClicked: page.presenter.tap(row.index)
            }
        }
    }
}
