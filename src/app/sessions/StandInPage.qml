import QtQuick
import Halvex.Theme
import Halvex.Widgets
import Halvex.Navigation

// What a session's tap opens until that screen's own feature lands: its
// title on the page frame, and a way back.
GradientScaffold {
    id: page

    property string titleKey
    property string route

    implicitWidth: 480
    implicitHeight: 320

    Text {
        anchors.centerIn: parent
        textFormat: Text.PlainText
        text: qsTrId(page.titleKey)
        color: "white"
        font.family: Theme.faceReadexPro
        font.pixelSize: 22
    }
    function back() {
        if (Navigation.closeModal(page))
            return
        const navigator = NavigationSupport.nearestNavigator(page)
        if (navigator)
            navigator.pop()
    }

    Rectangle {
        objectName: "standInBack"
        x: 16
        y: 16
        width: 40
        height: 40
        radius: 20
        color: Qt.rgba(1, 1, 1, 0.12)
        SvgBox {
            anchors.centerIn: parent
            width: 20
            height: 20
            rotation: 180
            source: "qrc:/halvex/qml/Halvex/Settings/icons/chevron.svg"
        }
        MouseArea {
            anchors.fill: parent
            onClicked: page.back()
        }
    }
    Keys.onEscapePressed: page.back()
}
