import QtQuick
import Halvex.Theme
import Halvex.LiveViews

// The lap insights' track map: the enhanced map (the track's outline with the
// lap's line over it; the pointer over it marks the sample under it), the
// simple map of the lap's own lines, or the placeholder when the lap has no
// line. `map` is the load's LapInsightsTrackMap; null shows the placeholder.
Item {
    id: root

    property QtObject map: null

    readonly property bool enhanced: map !== null && map.enhanced
    readonly property bool simple: map !== null && map.simple

    implicitWidth: 320
    implicitHeight: 200

    Rectangle {
        objectName: "trackMapPlaceholder"
        anchors.fill: parent
        visible: !root.enhanced && !root.simple
        radius: 10
        color: Qt.rgba(0, 0, 0, 0.35)
        border.color: Qt.rgba(1, 1, 1, 0.12)
        border.width: 1
        Text {
            anchors.centerIn: parent
            width: parent.width - 24
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: qsTrId("lapInsightsTelemetryUnavailable")
            color: "#9E9E9E"
            font.family: Theme.faceNotoSans
            font.pixelSize: 12
        }
    }

    // The drawing, centred, with the map's aspect ratio.
    Item {
        id: drawing
        objectName: "trackMapDrawing"
        readonly property real ratio: root.map ? root.map.aspectRatio : 1
        anchors.centerIn: parent
        width: Math.min(root.width, root.height * ratio)
        height: ratio > 0 ? width / ratio : root.height
        visible: root.enhanced || root.simple

        TrackMapPainter {
            objectName: "simpleTrackMap"
            anchors.fill: parent
            visible: root.simple
            Binding on paths {
                when: root.simple
                value: root.map ? root.map.paths : []
            }
            Binding on segments {
                when: root.simple
                value: root.map ? root.map.segments : []
            }
            Binding on highlightIndex {
                when: root.simple
                value: root.map ? root.map.highlightIndex : undefined
            }
        }

        EnhancedTrackMapPainter {
            id: enhancedMap
            objectName: "enhancedTrackMap"
            anchors.fill: parent
            visible: root.enhanced
            clip: true
            Binding on trackPoints {
                when: root.enhanced
                value: root.map ? root.map.outline : undefined
            }
            Binding on lapPaths {
                when: root.enhanced
                value: root.map ? root.map.lapPaths : []
            }
            Binding on lapColors {
                when: root.enhanced
                value: root.map ? root.map.lapColors : []
            }
            Binding on highlightPath {
                when: root.enhanced
                value: root.map ? root.map.lapLine : undefined
            }
            Binding on highlightIndex {
                when: root.enhanced
                value: root.map ? root.map.highlightIndex : undefined
            }
            Binding on trackDefinition {
                when: root.enhanced
                value: root.map ? root.map.trackDefinition : undefined
            }
            Binding on zoomFocus {
                when: root.enhanced
                value: root.map ? root.map.focus : Qt.point(0.5, 0.5)
            }

            HoverHandler {
                enabled: root.enhanced
                onPointChanged: {
                    if (hovered)
                        root.map.hover(point.position, Qt.size(enhancedMap.width, enhancedMap.height))
                }
                onHoveredChanged: {
                    if (!hovered)
                        root.map.leave()
                }
            }
            TapHandler {
                enabled: root.enhanced
                onTapped: eventPoint => root.map.hover(eventPoint.position,
                                                       Qt.size(enhancedMap.width, enhancedMap.height))
            }
        }
    }
}
