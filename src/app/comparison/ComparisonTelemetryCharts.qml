import QtQuick
import Halvex.Widgets

// The comparison's telemetry column: the alignment card, the throttle,
// brake, speed, steering and gear charts of both laps, and the delta card,
// 16 px apart. `presenter` is the ComparisonPresenter (its charts, frame and
// delta).
Column {
    id: root

    property QtObject presenter: null
    property bool animate: true

    readonly property QtObject charts: presenter ? presenter.charts : null

    spacing: 16

    ComparisonAlignmentCard {
        width: root.width
        presenter: root.presenter
    }

    Repeater {
        model: ["throttle", "brake", "speed", "steering", "gear"]
        ComparisonChartCard {
            required property string modelData
            objectName: modelData + "Card"
            width: root.width
            card: root.charts ? root.charts[modelData] : null
            frame: root.presenter ? root.presenter.frame : null
            messageKey: root.charts ? root.charts.messageKey(modelData) : ""
            animate: root.animate
        }
    }

    DeltaChartCard {
        width: root.width
        presenter: root.presenter
    }
}
