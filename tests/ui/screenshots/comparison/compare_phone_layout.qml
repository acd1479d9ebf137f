import QtQuick
import Halvex.Comparison
import Halvex.Test.Comparison
import Halvex.Widgets

// The comparison in a window 420 px wide: the phone layout's one list, the
// track card first, then the telemetry column.
GradientScaffold {
    id: page
    width: 420
    height: 1400

    ComparisonFixture {
        id: fixture
        hoverProgress: 0.4
    }

    ComparisonPhoneLayout {
        anchors.fill: parent
        presenter: fixture
        animate: false
    }

    Component.onCompleted: fixture.ready()
}
