import QtQuick
import Halvex.Theme
import Halvex.Widgets

// A session's track: the country's flag, then the track's display name
// (white, extra bold, at most three lines).
Item {
    id: trackName

    property int trackOrdinal
    property int gameId: GameId.ForzaMotorsport
    property bool selectable: false

    readonly property string name: Labels.trackName(trackOrdinal, gameId)
    readonly property string countryCode: Labels.trackCountryCode(trackOrdinal, gameId)

    implicitWidth: flag.width + 8 + nameText.implicitWidth
    implicitHeight: Math.max(flag.height, nameText.implicitHeight)

    CountryFlag {
        id: flag
        anchors.verticalCenter: parent.verticalCenter
        code: trackName.countryCode
    }
    LabelText {
        id: nameText
        anchors.verticalCenter: parent.verticalCenter
        x: flag.width + 8
        width: Math.max(0, trackName.width - x)
        text: trackName.name
        selectable: trackName.selectable
        maximumLineCount: 3
        lineHeight: 1.2
        font.family: Theme.faceReadexPro
        font.pixelSize: 28
        font.weight: 800
        font.wordSpacing: -0.5
    }
}
