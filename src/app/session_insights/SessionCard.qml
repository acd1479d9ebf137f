import QtQuick
import Halvex.Theme
import Halvex.Widgets
import Halvex.LiveViews

// One card of the session grid, as SessionCardsPresenter describes it
// (session_cards_presenter.h): a headline value, a figure with its unit,
// four tyres, the speeds, the best sectors or the track data. Values are
// selectable when the card says so; a card for the share picture holds no
// selectable text.
GradientCard {
    id: card

    // The card's map.
    property var values: ({})
    // The track data card's check mark fades in and out.
    property bool animate: true

    signal copyRequested()

    readonly property bool selectable: values.selectable === true
    readonly property string kind: values.kind || ""

    objectName: "sessionCard_" + (values.card || "")
    padding: 14

    component Glyph: Text {
        property string glyph
        textFormat: Text.PlainText
        color: Theme.accent
        font.pixelSize: 16
        text: {
            switch (glyph) {
            case "flag": return "\u2691"
            case "laps": return "\u21BB"
            case "timer": return "\u25D4"
            case "timeline": return "\u2261"
            case "trophy": return "\u2605"
            case "bolt": return "\u03DF"
            case "warning": return "\u25B2"
            case "data": return "\u2637"
            }
            return "\u25CF"
        }
    }

    // A value that can be selected or not (LabelText) at the width of its
    // one line.
    component Value: LabelText {
        id: value
        width: Math.ceil(metrics.advanceWidth) + 2
        TextMetrics {
            id: metrics
            font: value.font
            text: value.text
        }
    }

    // The card's label on one line, scaled down to fit.
    component CardLabel: Text {
        textFormat: Text.PlainText
        color: "#C4C4C4"
        font.family: Theme.faceNotoSans
        font.pixelSize: 14
        font.weight: Font.DemiBold
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
        maximumLineCount: 1
        elide: Text.ElideNone
    }

    component Subtitle: Text {
        property int lines: 2
        visible: text.length > 0
        width: parent.width
        textFormat: Text.PlainText
        color: "#9E9E9E"
        font.family: Theme.faceNotoSans
        font.pixelSize: 12
        wrapMode: Text.Wrap
        maximumLineCount: lines
        elide: Text.ElideRight
    }

    // A figure in large white type and its unit smaller in the accent, on one
    // line: rich text, selectable or plain.
    component Figure: Loader {
        id: fig
        property string figure
        property string unit
        property int pixelSize: 26
        readonly property string html: {
            const esc = s => String(s).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                                      .replace(/ /g, "&nbsp;")
            return "<span style=\"font-size:" + pixelSize + "px; font-weight:700; color:#FFFFFF\">"
                    + esc(fig.figure) + "</span><span style=\"font-size:" + Math.max(11, Math.round(pixelSize * 0.55))
                    + "px; font-weight:600; color:" + Theme.accent + "\">" + esc(fig.unit) + "</span>"
        }
        sourceComponent: card.selectable ? selectableFigure : plainFigure
        Component {
            id: plainFigure
            Text {
                textFormat: Text.RichText
                text: fig.html
                font.family: Theme.faceReadexPro
                maximumLineCount: 1
            }
        }
        Component {
            id: selectableFigure
            TextEdit {
                textFormat: TextEdit.RichText
                text: fig.html
                font.family: Theme.faceReadexPro
                readOnly: true
                selectByMouse: true
                selectionColor: "#66FF4500"
            }
        }
    }

    // A label at the start and a value at the end, at most `maxWidth` wide.
    component ValueRow: Item {
        id: valueRow
        property string label
        property string value
        property string unit
        property real maxWidth: 300
        width: Math.min(maxWidth, parent.width)
        implicitHeight: Math.max(rowLabel.implicitHeight, rowValue.implicitHeight)
        Text {
            id: rowLabel
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: valueRow.label
            color: "#C4C4C4"
            font.family: Theme.faceNotoSans
            font.pixelSize: 13
        }
        Loader {
            id: rowValue
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: valueRow.unit.length > 0 ? rowFigure : rowText
        }
        Component {
            id: rowText
            Value {
                text: valueRow.value
                selectable: card.selectable
                color: "white"
                font.family: Theme.faceNotoSans
                font.pixelSize: 13
                font.weight: Font.DemiBold
            }
        }
        Component {
            id: rowFigure
            Figure {
                figure: valueRow.value
                unit: " " + valueRow.unit
                pixelSize: 15
            }
        }
    }

    contentData: Column {
        id: body
        width: card.availableWidth
        spacing: 6

        // Headline cards: icon and label, the value, the subtitle.
        Row {
            visible: card.kind === "headline" || card.kind === "trackData"
            width: parent.width
            spacing: 6
            Glyph {
                id: headIcon
                anchors.verticalCenter: parent.verticalCenter
                glyph: card.values.icon || ""
                color: card.kind === "headline" ? card.values.iconColor || Theme.accent : Theme.accent
            }
            CardLabel {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - headIcon.width - 6 - (copyButton.visible ? copyButton.width + 6 : 0)
                text: card.values.label || ""
                color: card.kind === "trackData" ? "white" : "#C4C4C4"
            }
            Item {
                id: copyButton
                objectName: "copyTrackDataButton"
                visible: card.kind === "trackData"
                anchors.verticalCenter: parent.verticalCenter
                width: 26
                height: 26
                // The copy icon: two overlapping sheets.
                Item {
                    anchors.fill: parent
                    opacity: card.values.copied ? 0 : 1
                    Behavior on opacity { enabled: card.animate; NumberAnimation { duration: 300 } }
                    Rectangle {
                        x: 9; y: 5; width: 11; height: 13; radius: 2
                        color: "transparent"; border.color: "white"; border.width: 1.5
                    }
                    Rectangle {
                        x: 5; y: 9; width: 11; height: 13; radius: 2
                        color: "#1E1E1E"; border.color: "white"; border.width: 1.5
                    }
                }
                Text {
                    anchors.centerIn: parent
                    opacity: card.values.copied ? 1 : 0
                    Behavior on opacity { enabled: card.animate; NumberAnimation { duration: 300 } }
                    textFormat: Text.PlainText
                    text: "\u2713"
                    color: "#33D17A"
                    font.pixelSize: 18
                    font.weight: Font.Bold
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: card.copyRequested()
                }
            }
        }
        Row {
            visible: card.kind === "headline"
            spacing: 8
            Value {
                id: headValue
                anchors.verticalCenter: parent.verticalCenter
                text: card.values.value || ""
                selectable: card.selectable
                color: "white"
                font.family: Theme.faceReadexPro
                font.pixelSize: 26
                font.weight: Font.Bold
            }
            Text {
                visible: (card.values.change || "") !== ""
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: card.values.change === "up" ? "\u2191" : "\u2193"
                color: card.values.changeColor || "white"
                font.pixelSize: 20
                font.weight: Font.Bold
            }
            Value {
                visible: (card.values.change || "") !== ""
                anchors.verticalCenter: parent.verticalCenter
                text: card.values.changeText || ""
                selectable: card.selectable
                color: card.values.changeColor || "white"
                font.family: Theme.faceReadexPro
                font.pixelSize: 18
                font.weight: Font.Bold
            }
        }

        // Cards of a content builder: the label first.
        CardLabel {
            visible: card.kind !== "headline" && card.kind !== "trackData"
            width: parent.width
            text: card.values.label || ""
        }
        Item {
            visible: card.kind === "tyres" || card.kind === "sectors"
            width: 1
            height: Math.max(0, (card.values.gap || 0) - body.spacing)
        }
        Figure {
            visible: card.kind === "figure" || card.kind === "speed"
            active: visible
            figure: card.values.figure || ""
            unit: card.values.unit || ""
        }

        // Four tyres: front pair above the rear pair, each under its pill.
        Grid {
            visible: card.kind === "tyres"
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 2
            columnSpacing: 18
            rowSpacing: 8
            Repeater {
                model: card.kind === "tyres" ? card.values.tyres : []
                Column {
                    spacing: 4
                    TyreWidget {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: implicitWidth
                        height: implicitHeight
                        tyreScale: 0.8
                        tireWear: modelData.tireWear
                        tireTemp: modelData.tireTemp
                        suspensionTravel: modelData.suspensionTravel
                        isLeft: modelData.isLeft
                        isCelsius: modelData.isCelsius
                    }
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: pill.implicitWidth + 16
                        height: pill.implicitHeight + 6
                        radius: height / 2
                        color: "#2E2A2A"
                        Value {
                            id: pill
                            anchors.centerIn: parent
                            text: modelData.pill
                            selectable: card.selectable
                            color: "white"
                            font.family: Theme.faceNotoSans
                            font.pixelSize: 12
                            font.weight: Font.DemiBold
                        }
                    }
                }
            }
        }

        // Rows: Max. and Min. of the tyres and the speeds, the track data.
        Repeater {
            model: card.kind === "tyres" || card.kind === "speed" || card.kind === "trackData"
                   ? card.values.rows : []
            ValueRow {
                label: modelData.label
                value: modelData.value
                unit: modelData.unit || ""
                maxWidth: card.kind === "trackData" ? body.width : 300
            }
        }

        // The best sectors, each in a purple pill.
        Repeater {
            model: card.kind === "sectors" ? card.values.rows : []
            Item {
                width: body.width
                height: 28
                Text {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: modelData.label
                    color: "#C4C4C4"
                    font.family: Theme.faceNotoSans
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                }
                Rectangle {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(120, Math.min(300, body.width - 36))
                    height: 24
                    radius: 12
                    color: "#AB47BC"
                    Value {
                        anchors.centerIn: parent
                        text: modelData.value
                        selectable: card.selectable
                        color: "white"
                        font.family: Theme.faceNotoSans
                        font.pixelSize: 13
                        font.weight: Font.Bold
                    }
                }
            }
        }

        Subtitle {
            text: card.kind === "speed" || card.kind === "sectors" || card.kind === "trackData"
                  ? "" : (card.values.subtitle || "")
            lines: card.values.subtitleLines || 2
        }
    }
}
