import QtQuick
import Halvex.Theme
import Halvex.Widgets
import Halvex.Charts
import Halvex.Overlay

// The real-time graph panel at its design size (360 x 100): the last 4 s of
// throttle (green) and brake (red) as lines over 0..100, the throttle, brake
// and clutch bars, and the steering wheel turned by the steering input.
Item {
    id: graph

    property QtObject panel: null
    property QtObject overlay: null
    // OverlayGraphPresenter; the frame's unless given.
    property QtObject presenter: overlay && overlay.panels ? overlay.panels.graph : null

    width: 360
    height: 100

    onPresenterChanged: if (presenter) presenter.rebuild()
    Connections {
        target: graph.panel
        function onRefreshed() {
            if (graph.presenter)
                graph.presenter.rebuild();
        }
    }

    // Corners 4 on the left and 60 on the right: a rounded rectangle of 60
    // with its left part squared off by one of 4.
    Item {
        anchors.fill: parent
        clip: true

        Rectangle {
            x: 0
            width: parent.width
            height: parent.height
            radius: 60
            rotation: 0
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: "#F4000000" }
                GradientStop { position: 1.0; color: "#F4161616" }
            }
        }
        Rectangle {
            width: parent.width / 2
            height: parent.height
            radius: 4
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: "#F4000000" }
                GradientStop { position: 1.0; color: "#F40B0B0B" }
            }
        }
    }

    Row {
        anchors.fill: parent

        Item {
            width: 216
            height: 100

            Rectangle {
                x: 6
                y: 6
                width: 210
                height: 88
                radius: 2
                color: "transparent"
                clip: true

                LineChartItem {
                    id: chart

                    objectName: "graphChart"
                    anchors.fill: parent
                    xMin: 0
                    xMax: 4
                    yMin: 0
                    yMax: 100
                    clipToPlot: true
                    lines: [
                        ChartLine {
                            id: throttleLine

                            color: "#00FF15"
                            width: 3
                        },
                        ChartLine {
                            id: brakeLine

                            color: "#F9172B"
                            width: 3
                        }
                    ]
                }
                Binding {
                    target: chart
                    property: "grid"
                    value: graph.presenter ? graph.presenter.grid : undefined
                    when: graph.presenter !== null
                }
                Binding {
                    target: throttleLine
                    property: "series"
                    value: graph.presenter ? graph.presenter.throttleSeries : undefined
                    when: graph.presenter !== null
                }
                Binding {
                    target: brakeLine
                    property: "series"
                    value: graph.presenter ? graph.presenter.brakeSeries : undefined
                    when: graph.presenter !== null
                }
            }
        }

        Row {
            objectName: "bars"
            width: 60
            height: 100

            Repeater {
                model: [
                    {color: "#00FF15", value: graph.presenter ? graph.presenter.throttle : 0},
                    {color: "#F9172B", value: graph.presenter ? graph.presenter.brake : 0},
                    {color: "#1E90FF", value: graph.presenter ? graph.presenter.clutch : 0}
                ]

                delegate: Column {
                    required property var modelData

                    width: 20
                    height: 100
                    topPadding: 2
                    // The bar item keeps 4 of room for its glow above the track.
                    spacing: -3

                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 16
                        text: Math.round(parent.modelData.value)
                        color: "white"
                        horizontalAlignment: Text.AlignHCenter
                        font.family: Theme.faceNotoSans
                        font.pointSize: 6.375 // 8.5 px
                        font.bold: true
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 5
                        maximumLineCount: 1
                    }
                    TelemetryBar {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: implicitWidth
                        height: implicitHeight
                        value: parent.modelData.value
                        color: parent.modelData.color
                    }
                }
            }
        }

        Item {
            width: 69
            height: 100

            SvgBox {
                crop: false
                objectName: "steeringWheel"
                anchors.centerIn: parent
                width: 50
                height: 50
                source: "qrc:/halvex/qml/Halvex/Widgets/icons/steering-wheel.svg"
                rotation: graph.presenter ? graph.presenter.steeringDegrees : 0
            }
        }
    }
}
