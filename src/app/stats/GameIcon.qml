import QtQuick
import Halvex.Widgets

// A game's icon, 28 × 28 with rounded corners, by its asset's name
// ("F1_Icon", SelectTrackPresenter::gameIcon).
SvgBox {
    property string icon

    implicitWidth: 28
    implicitHeight: 28
    radius: 6
    source: icon !== "" ? "qrc:/halvex/qml/Halvex/Stats/icons/" + icon + ".svg" : ""
}
