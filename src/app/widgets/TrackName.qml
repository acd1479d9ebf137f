import QtQuick
import Halvex.Theme
import Halvex.Widgets

// A session's track: the country's flag, then the track's display name
// (white, extra bold, at most three lines). A track not known yet has no
// country and shows its name alone.
Item {
    id: trackName

    property int trackOrdinal
    property int gameId: GameId.ForzaMotorsport
    property bool selectable: false
    // The name's size against its usual 28 px (a narrow card's smaller).
    property real sizeScale: 1

    readonly property string name: Labels.trackName(trackOrdinal, gameId)
    readonly property string countryCode: Labels.trackCountryCode(trackOrdinal, gameId)

    readonly property real nameX: flag.visible ? flag.width + 8 : 0

    implicitWidth: nameX + nameText.implicitWidth
    implicitHeight: Math.max(flag.visible ? flag.height : 0, nameText.implicitHeight)

    CountryFlag {
        id: flag
        anchors.verticalCenter: parent.verticalCenter
        visible: trackName.countryCode !== ""
        code: trackName.countryCode
    }
    LabelText {
        id: nameText
        anchors.verticalCenter: parent.verticalCenter
        x: trackName.nameX
        width: Math.max(0, trackName.width - x)
        text: trackName.name
        selectable: trackName.selectable
        maximumLineCount: 3
        lineHeight: 1.2
        font.family: Theme.faceReadexPro
        font.pixelSize: Math.round(28 * trackName.sizeScale)
        font.weight: 800
        font.wordSpacing: -0.5
    }
}
