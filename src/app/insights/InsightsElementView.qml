import QtQuick
import Halvex.Theme
import Halvex.Widgets
import Halvex.LiveViews

// One element of the lap insights body by its name (the presenter's
// element lists): a chart card of `presenter.charts`, the track map or a
// card of `presenter.cards`. An element without values takes no room. The
// values come ready to show; texts can be selected and copied.
Item {
    id: root

    property QtObject presenter: null
    property string name
    property bool animate: true

    readonly property var card: presenter && presenter.cards ? presenter.cards[name] : undefined
    readonly property QtObject charts: presenter ? presenter.charts : null

    // Whether the element has anything to show, from its values alone.
    readonly property bool present: {
        switch (name) {
        case "rpmAndSteeringCharts": return charts !== null && (charts.rpm !== null || charts.steering !== null)
        case "trackMapCard": return card !== undefined
        case "buttonSection": return card !== undefined && (card.dyno || card.carSetup)
        }
        return chartOf(name) !== null || card !== undefined
    }

    objectName: "insights_" + name
    implicitHeight: present && loader.item ? loader.item.implicitHeight : 0
    visible: present

    function chartOf(key) {
        if (!charts)
            return null
        switch (key) {
        case "telemetryChart": return charts.telemetry
        case "suspensionTravelChart": return charts.suspension
        case "lateralGChart": return charts.lateralG
        case "tireWearChart": return charts.tireWear
        case "tireTempChart": return charts.tireTemp
        case "f1BrakeTempChart": return charts.f1BrakeTemp
        }
        return null
    }

    Loader {
        id: loader
        width: root.width
        active: root.present
        sourceComponent: {
            switch (root.name) {
            case "rpmAndSteeringCharts": return rpmAndSteering
            case "trackMapCard": return trackMapCard
            case "lapInfoCard": return lapInfoCard
            case "buttonSection": return buttonSection
            case "sectorsCard": return sectorsCard
            case "metricsGrid": return metricsGrid
            case "percentagesGrid": return percentagesGrid
            case "fuelCard": return fuelCard
            case "suspensionCard": return suspensionCard
            }
            if (root.chartOf(root.name) !== null)
                return chartCard
            return root.card !== undefined ? rowsCard : null
        }
    }

    // --- Parts

    component Selectable: TextEdit {
        readOnly: true
        selectByMouse: true
        textFormat: TextEdit.PlainText
        color: "white"
        font.family: Theme.faceNotoSans
        font.pixelSize: 13
        selectedTextColor: "white"
        selectionColor: "#66FF4500"
    }

    component Icon: Text {
        property string glyph
        textFormat: Text.PlainText
        color: Theme.accent
        font.pixelSize: 16
        text: {
            switch (glyph) {
            case "timeline": return "\u2261"
            case "trophy": return "\u2605"
            case "speed": return "\u25D4"
            case "gear": return "\u2699"
            case "tyre": return "\u25CE"
            case "thermometer": return "\u00B0"
            case "fuel": return "\u25AE"
            case "ring": return "\u25D1"
            case "bolt": return "\u03DF"
            case "chart": return "\u223F"
            case "helmet": return "\u25D2"
            case "arrows": return "\u2194"
            case "tune": return "\u2630"
            case "tag": return "\u25B8"
            case "info": return "\u24D8"
            }
            return "\u25CF"
        }
    }

    component SectionTitle: Row {
        property string glyph
        property string title
        spacing: 8
        Icon { glyph: parent.glyph; anchors.verticalCenter: parent.verticalCenter }
        Selectable {
            text: parent.title
            font.family: Theme.faceReadexPro
            font.pixelSize: 16
            font.weight: Font.Bold
        }
    }

    component Pill: Rectangle {
        property alias text: label.text
        property alias textColor: label.color
        implicitWidth: label.implicitWidth + 16
        implicitHeight: 24
        radius: 12
        Text {
            id: label
            anchors.centerIn: parent
            textFormat: Text.PlainText
            color: "white"
            font.family: Theme.faceNotoSans
            font.pixelSize: 12
            font.weight: Font.DemiBold
        }
    }

    component MiniChip: Rectangle {
        property string label
        property string value
        implicitWidth: Math.max(chipColumn.implicitWidth + 20, 84)
        implicitHeight: chipColumn.implicitHeight + 14
        radius: 10
        color: "#1AFFFFFF"
        border.color: "#26FFFFFF"
        Column {
            id: chipColumn
            x: 10
            y: 7
            spacing: 2
            Text {
                textFormat: Text.PlainText
                text: parent.parent.label
                color: "#9E9E9E"
                font.family: Theme.faceNotoSans
                font.pixelSize: 10
                font.weight: Font.DemiBold
            }
            Selectable {
                text: parent.parent.value
                font.family: Theme.faceReadexPro
                font.pixelSize: 17
                font.weight: Font.Bold
            }
        }
    }

    component WideButton: Rectangle {
        id: button
        property string glyph
        property string label
        signal clicked()
        width: parent.width
        height: 44
        radius: 10
        color: area.containsMouse ? "#33FF4500" : "#1FFF4500"
        border.color: Theme.accent
        Row {
            anchors.centerIn: parent
            spacing: 8
            Icon { glyph: button.glyph }
            Text {
                textFormat: Text.PlainText
                text: button.label
                color: "white"
                font.family: Theme.faceReadexPro
                font.pixelSize: 14
                font.weight: Font.DemiBold
            }
        }
        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: button.clicked()
        }
    }

    component CardFrame: GradientCard {
        width: parent ? parent.width : 0
        padding: 16
    }

    // --- Elements

    Component {
        id: chartCard
        InsightsChartCardView {
            card: root.chartOf(root.name)
            frame: root.charts ? root.charts.frame : null
            animate: root.animate
        }
    }

    Component {
        id: rpmAndSteering
        Column {
            spacing: 16
            InsightsChartCardView {
                width: parent.width
                visible: card !== null
                card: root.charts ? root.charts.rpm : null
                frame: root.charts ? root.charts.frame : null
                animate: root.animate
            }
            InsightsChartCardView {
                width: parent.width
                visible: card !== null
                card: root.charts ? root.charts.steering : null
                frame: root.charts ? root.charts.frame : null
                animate: root.animate
            }
        }
    }

    Component {
        id: trackMapCard
        CardFrame {
            objectName: "lapInsightsTrackCard"
            Column {
                width: parent.width
                spacing: 10
                Selectable {
                    text: root.card ? root.card.title : ""
                    font.family: Theme.faceReadexPro
                    font.pixelSize: 16
                    font.weight: Font.Bold
                }
                LapInsightsTrackMapView {
                    width: parent.width
                    height: Math.min(260, Math.max(160, width * 0.7))
                    map: root.presenter && root.presenter.trackMap ? root.presenter.trackMap : null
                }
            }
        }
    }

    Component {
        id: lapInfoCard
        CardFrame {
            Column {
                width: parent.width
                spacing: 10
                TrackName {
                    width: parent.width
                    trackOrdinal: root.card.trackOrdinal
                    gameId: root.card.gameId
                }
                CarName {
                    width: parent.width
                    carOrdinal: root.card.carOrdinal
                    carClass: root.card.carClass
                    carPerformanceIndex: root.card.carPerformanceIndex
                    gameId: root.card.gameId
                    sizeScale: 0.9
                }
                Pill {
                    visible: root.card.imported
                    text: root.card.importedLabel
                    color: "#33FFFFFF"
                }
                Flow {
                    objectName: "lapInsightsConditionChips"
                    width: parent.width
                    spacing: 6
                    visible: root.card.conditionChips.length > 0
                    Repeater {
                        model: root.card.conditionChips
                        Pill {
                            required property string modelData
                            text: modelData
                            color: "#262B33"
                            border.color: "#3A4150"
                        }
                    }
                }
                Pill {
                    objectName: "lapInsightsLapType"
                    visible: root.card.lapType !== undefined
                    text: visible ? "\u25B8 " + root.card.lapType.name : ""
                    color: visible ? root.card.lapType.color : "transparent"
                }
                // The F1 tyre: badge, compound and age.
                Rectangle {
                    objectName: "lapInsightsF1Tyre"
                    readonly property var tyre: root.card.f1Tyre
                    visible: tyre !== undefined
                    width: parent.width
                    height: visible ? 54 : 0
                    radius: 12
                    color: visible ? Qt.alpha(tyre.color, 0.12) : "transparent"
                    border.color: visible ? Qt.alpha(tyre.color, 0.6) : "transparent"
                    Row {
                        visible: parent.visible
                        x: 8
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 10
                        F1TyreBadge {
                            size: 38
                            label: parent.parent.visible ? parent.parent.tyre.letter : ""
                            ringColor: parent.parent.visible ? parent.parent.tyre.color : "white"
                        }
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            Selectable {
                                text: parent.parent.parent.visible ? parent.parent.parent.tyre.label : ""
                                font.weight: Font.Bold
                                font.pixelSize: 14
                            }
                            Selectable {
                                text: parent.parent.parent.visible ? parent.parent.parent.tyre.ageText : ""
                                color: "#C4C4C4"
                                font.pixelSize: 12
                            }
                        }
                    }
                }
                // The LMU tyres: front and rear badges.
                Row {
                    objectName: "lapInsightsLmuTyre"
                    readonly property var tyre: root.card.lmuTyre
                    visible: tyre !== undefined
                    spacing: 8
                    F1TyreBadge {
                        size: 38
                        label: parent.visible ? parent.tyre.frontLetter : ""
                        ringColor: parent.visible ? parent.tyre.frontColor : "white"
                    }
                    F1TyreBadge {
                        size: 38
                        label: parent.visible ? parent.tyre.rearLetter : ""
                        ringColor: parent.visible ? parent.tyre.rearColor : "white"
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        Selectable {
                            text: "Tyres"
                            font.weight: Font.Bold
                            font.pixelSize: 14
                        }
                        Selectable {
                            text: parent.parent.visible ? parent.parent.tyre.line : ""
                            color: "#C4C4C4"
                            font.pixelSize: 12
                        }
                    }
                }
                Flow {
                    width: parent.width
                    spacing: 8
                    Repeater {
                        model: root.card.chips
                        MiniChip {
                            required property var modelData
                            label: modelData.label
                            value: modelData.value
                        }
                    }
                }
            }
        }
    }

    Component {
        id: buttonSection
        Column {
            spacing: 12
            WideButton {
                objectName: "lapInsightsDynoButton"
                visible: root.card.dyno
                glyph: "speed"
                label: qsTrId("lapInsightsAnalyzeLap")
                onClicked: root.presenter.openDyno()
            }
            WideButton {
                objectName: "lapInsightsCarSetupButton"
                visible: root.card.carSetup
                glyph: "tune"
                label: qsTrId("lapInsightsViewCarSetup")
                onClicked: root.presenter.openCarSetup()
            }
        }
    }

    Component {
        id: sectorsCard
        CardFrame {
            Column {
                width: parent.width
                spacing: 10
                SectionTitle { glyph: "timeline"; title: root.card.title }
                Repeater {
                    model: root.card.pills
                    Item {
                        required property var modelData
                        width: parent.width
                        height: 26
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            text: modelData.label
                            color: "#C4C4C4"
                            font.family: Theme.faceReadexPro
                            font.pixelSize: 14
                            font.weight: Font.Bold
                        }
                        Rectangle {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            height: 22
                            width: Math.max(120, Math.min(300, parent.width - 40))
                            radius: 11
                            color: modelData.color
                            Selectable {
                                anchors.centerIn: parent
                                text: modelData.text
                                font.family: Theme.faceReadexPro
                                font.weight: Font.DemiBold
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: metricsGrid
        Column {
            spacing: 10
            Repeater {
                model: root.card.tiles
                GradientCard {
                    required property var modelData
                    width: parent.width
                    padding: 12
                    Row {
                        width: parent.width
                        spacing: 12
                        Rectangle {
                            width: 36
                            height: 36
                            radius: 8
                            color: "#1FFF4500"
                            anchors.verticalCenter: parent.verticalCenter
                            Icon { anchors.centerIn: parent; glyph: modelData.icon }
                        }
                        Column {
                            width: parent.width - 48
                            spacing: 2
                            Text {
                                width: parent.width
                                textFormat: Text.PlainText
                                text: modelData.title
                                color: "#9E9E9E"
                                font.family: Theme.faceNotoSans
                                font.pixelSize: 12
                                elide: Text.ElideRight
                            }
                            Item {
                                width: parent.width
                                height: value.implicitHeight
                                Selectable {
                                    id: value
                                    text: modelData.value
                                    font.family: Theme.faceReadexPro
                                    font.pixelSize: 20
                                    font.weight: Font.Bold
                                }
                                Text {
                                    anchors.right: parent.right
                                    anchors.left: value.right
                                    anchors.leftMargin: 8
                                    anchors.verticalCenter: value.verticalCenter
                                    horizontalAlignment: Text.AlignRight
                                    textFormat: Text.PlainText
                                    text: modelData.unit
                                    color: "#9E9E9E"
                                    font.family: Theme.faceNotoSans
                                    font.pixelSize: 11
                                    wrapMode: Text.Wrap
                                    maximumLineCount: 2
                                    elide: Text.ElideRight
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: percentagesGrid
        Column {
            spacing: 10
            Repeater {
                model: root.card.tiles
                GradientCard {
                    required property var modelData
                    width: parent.width
                    padding: 14
                    Column {
                        width: parent.width
                        spacing: 8
                        Text {
                            textFormat: Text.PlainText
                            text: modelData.label
                            color: "white"
                            font.family: Theme.faceReadexPro
                            font.pixelSize: 14
                            font.weight: Font.DemiBold
                        }
                        Rectangle {
                            width: parent.width
                            height: 10
                            radius: 5
                            color: "#26FFFFFF"
                            Rectangle {
                                height: parent.height
                                radius: 5
                                width: parent.width * modelData.fraction
                                gradient: Gradient {
                                    orientation: Gradient.Horizontal
                                    GradientStop { position: 0; color: modelData.color }
                                    GradientStop { position: 1; color: Qt.alpha(modelData.color, 0.5) }
                                }
                            }
                        }
                        Item {
                            width: parent.width
                            height: Math.max(percent.implicitHeight, detail.implicitHeight)
                            Selectable {
                                id: percent
                                text: modelData.text
                                font.family: Theme.faceReadexPro
                                font.pixelSize: 22
                                font.weight: Font.Bold
                            }
                            Text {
                                id: detail
                                anchors.right: parent.right
                                anchors.left: percent.right
                                anchors.leftMargin: 12
                                anchors.verticalCenter: percent.verticalCenter
                                horizontalAlignment: Text.AlignRight
                                textFormat: Text.PlainText
                                text: modelData.detail
                                color: "#9E9E9E"
                                font.family: Theme.faceNotoSans
                                font.pixelSize: 11
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: fuelCard
        CardFrame {
            Column {
                width: parent.width
                spacing: 6
                SectionTitle { glyph: "fuel"; title: root.card.title }
                Text {
                    width: parent.width
                    textFormat: Text.PlainText
                    text: root.card.subtitle
                    color: "#9E9E9E"
                    font.family: Theme.faceNotoSans
                    font.pixelSize: 12
                    elide: Text.ElideRight
                }
                Item {
                    width: parent.width
                    height: fuelNumber.implicitHeight
                    clip: true
                    Row {
                        Selectable {
                            id: fuelNumber
                            objectName: "lapInsightsFuelFigure"
                            text: root.card.number
                            font.family: Theme.faceReadexPro
                            font.pixelSize: 34
                            font.weight: Font.Bold
                        }
                        Text {
                            anchors.baseline: fuelNumber.baseline
                            textFormat: Text.PlainText
                            text: root.card.unit
                            color: Theme.accent
                            font.family: Theme.faceReadexPro
                            font.pixelSize: 18
                            font.weight: Font.Bold
                        }
                    }
                }
                Text {
                    width: parent.width
                    textFormat: Text.PlainText
                    text: root.card.subtitle
                    color: "#C4C4C4"
                    font.family: Theme.faceNotoSans
                    font.pixelSize: 11
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }
        }
    }

    // The cards of label / value rows.
    Component {
        id: rowsCard
        CardFrame {
            Column {
                width: parent.width
                SectionTitle { glyph: root.card.icon; title: root.card.title }
                Item { width: 1; height: 12 }
                Repeater {
                    model: root.card.rows
                    Item {
                        required property var modelData
                        required property int index
                        width: parent.width
                        height: rowLabel.implicitHeight + (index > 0 ? modelData.gap : 0)
                        Text {
                            id: rowLabel
                            y: index > 0 ? modelData.gap : 0
                            width: parent.width - rowValue.width - (dot.visible ? 16 : 0) - 8
                            textFormat: Text.PlainText
                            text: modelData.label
                            color: "#9E9E9E"
                            font.family: Theme.faceNotoSans
                            font.pixelSize: 12
                            wrapMode: Text.Wrap
                        }
                        Rectangle {
                            id: dot
                            visible: modelData.dot !== ""
                            anchors.right: rowValue.left
                            anchors.rightMargin: 8
                            anchors.verticalCenter: rowValue.verticalCenter
                            width: 8
                            height: 8
                            radius: 4
                            color: visible ? modelData.dot : "transparent"
                        }
                        Selectable {
                            id: rowValue
                            anchors.right: parent.right
                            y: rowLabel.y
                            text: modelData.value
                            color: modelData.color
                            font.family: Theme.faceReadexPro
                            font.weight: Font.Bold
                        }
                    }
                }
                Text {
                    visible: root.card.note !== ""
                    topPadding: 10
                    width: parent.width
                    textFormat: Text.PlainText
                    text: root.card.note
                    color: "#C4C4C4"
                    font.family: Theme.faceNotoSans
                    font.pixelSize: 11
                    font.italic: true
                    wrapMode: Text.Wrap
                }
            }
        }
    }

    Component {
        id: suspensionCard
        CardFrame {
            Column {
                width: parent.width
                spacing: 12
                SectionTitle { glyph: "chart"; title: root.card.title }
                Row {
                    width: parent.width
                    spacing: 6
                    Icon { glyph: "info"; font.pixelSize: 13 }
                    Text {
                        width: parent.width - 20
                        textFormat: Text.PlainText
                        text: root.card.note
                        color: "#C4C4C4"
                        font.family: Theme.faceNotoSans
                        font.pixelSize: 12
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 8
                    }
                }
                Repeater {
                    model: root.card.bars
                    SuspensionTravelBar {
                        required property var modelData
                        width: parent.width
                        label: modelData.label
                        average: modelData.average
                        min: modelData.minimum
                        max: modelData.maximum
                    }
                }
            }
        }
    }
}
