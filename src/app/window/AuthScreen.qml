import QtQuick
import Halvex.Theme
import Halvex.Widgets

// The sign-in screen: the icon, the slogan and one button per provider.
// A press starts the browser sign-in of the authentication controller
// (`auth.socialSignIn`), which shows the loading screen while it waits.
GradientScaffold {
    id: screen

    property QtObject auth: null
    property real topInset: 0

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: screen.topInset / 2
        width: Math.min(screen.width - 48, 380)
        spacing: 16

        SvgBox {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 100
            height: 100
            crop: false
            source: "qrc:/halvex/qml/Halvex/Window/icons/halvex.svg"
        }
        Text {
            width: screen.width - 48
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: qsTrId("authScreenSlogan")
            color: "white"
            font.family: Theme.faceNotoSans
            font.weight: Font.Black
            font.pixelSize: 46
        }
        Item {
            width: 1
            height: 12
        }
        SignInButton {
            objectName: "signInDiscord"
            width: parent.width
            color: "#5865F2"
            mark: "qrc:/halvex/qml/Halvex/Window/icons/discord.svg"
            label: qsTrId("authScreenDiscord")
            onClicked: if (screen.auth) screen.auth.socialSignIn("discord")
        }
        SignInButton {
            objectName: "signInGoogle"
            width: parent.width
            color: "white"
            labelColor: "#1F1F1F"
            mark: "qrc:/halvex/qml/Halvex/Window/icons/google.svg"
            label: qsTrId("authScreenGoogle")
            onClicked: if (screen.auth) screen.auth.socialSignIn("google")
        }
        SignInButton {
            objectName: "signInApple"
            width: parent.width
            color: "black"
            mark: "qrc:/halvex/qml/Halvex/Window/icons/apple.svg"
            label: qsTrId("authScreenApple")
            onClicked: if (screen.auth) screen.auth.socialSignIn("apple")
        }
    }
}
