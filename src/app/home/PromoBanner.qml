import QtQuick
import Halvex.Theme

// The promotion banner at the top of the home page: the first of the
// content service's banner promotions ({id, title, subtitle,
// backgroundColor, buttonText, buttonUrl}; buttonUrl is empty unless it is
// http or https), or, without any, the invitation to the community chat.
// Every text is plain text; taps only ask the caller to open a link.
Rectangle {
    id: banner

    property var promotions: []
    signal linkRequested(string url)
    signal communityInviteRequested()

    readonly property var promotion: promotions && promotions.length > 0 ? promotions[0] : null

    implicitHeight: 84
    radius: 12
    color: promotion && promotion.backgroundColor ? promotion.backgroundColor : "#2A2424"
    border.color: Qt.rgba(1, 1, 1, 0.06)

    Column {
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.right: action.left
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        Text {
            width: parent.width
            textFormat: Text.PlainText
            text: banner.promotion ? (banner.promotion.title || "") : qsTrId("homeMenuCommunity")
            color: "white"
            font.family: Theme.faceReadexPro
            font.pixelSize: 18
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
        Text {
            width: parent.width
            textFormat: Text.PlainText
            text: banner.promotion ? (banner.promotion.subtitle || "") : qsTrId("homeMenuCommunitySub")
            color: "#D0D0D0"
            font.family: Theme.faceNotoSans
            font.pixelSize: 13
            elide: Text.ElideRight
        }
    }

    Rectangle {
        id: action
        readonly property string label: banner.promotion ? (banner.promotion.buttonText || "") : ""
        readonly property bool shown: banner.promotion ? (banner.promotion.buttonUrl || "") !== "" && label !== ""
                                                       : true
        visible: shown
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        width: shown ? Math.max(110, actionText.implicitWidth + 32) : 0
        height: 36
        radius: 18
        color: Theme.accent
        Text {
            id: actionText
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: banner.promotion ? action.label : "Discord"
            color: "white"
            font.family: Theme.faceNotoSans
            font.pixelSize: 13
            font.bold: true
        }
        MouseArea {
            anchors.fill: parent
            onClicked: {
                if (banner.promotion)
                    banner.linkRequested(banner.promotion.buttonUrl)
                else
                    banner.communityInviteRequested()
            }
        }
    }
}
