import QtQuick
import Halvex.Theme
import Halvex.Widgets

// A session's car: its class badge, then its display name (white, bold, at
// most two lines). The name comes from the game's car tables; the performance
// index text doubles as the name the game reported.
Item {
    id: carName

    property int carOrdinal
    property string carClass
    property string carPerformanceIndex
    property int gameId: GameId.ForzaMotorsport
    property real sizeScale: 1
    property bool ignoreScreenSize: false
    property bool selectable: false

    readonly property string name: Labels.carName(carOrdinal, carPerformanceIndex, gameId)
    readonly property var metrics: Labels.carLabelMetrics(sizeScale)

    implicitWidth: badge.width + metrics.gap + nameText.implicitWidth
    implicitHeight: Math.max(badge.height, nameText.implicitHeight)

    CarPI {
        id: badge
        anchors.verticalCenter: parent.verticalCenter
        sizeScale: carName.sizeScale
        ignoreScreenSize: carName.ignoreScreenSize
        classColor: Labels.classColor(carName.carClass)
        carClass: carName.carClass
        performanceIndex: carName.carPerformanceIndex
        showPerformanceIndex: Labels.showsPerformanceIndex(carName.gameId)
    }
    LabelText {
        id: nameText
        anchors.verticalCenter: parent.verticalCenter
        x: badge.width + carName.metrics.gap
        width: Math.max(0, carName.width - x)
        text: carName.name
        selectable: carName.selectable
        maximumLineCount: 2
        font.family: Theme.faceReadexPro
        font.pixelSize: carName.metrics.nameFontSize
        font.weight: 700
        font.wordSpacing: -1
    }
}
