import QtQuick
import Halvex.Theme

// The page of a destination whose screen is not built yet: its title only.
Item {
    id: page

    property string titleKey

    Text {
        x: 20
        y: 20
        textFormat: Text.PlainText
        text: qsTrId(page.titleKey)
        color: "white"
        font.family: Theme.faceReadexPro
        font.pixelSize: 26
        font.weight: Font.DemiBold
    }
}
