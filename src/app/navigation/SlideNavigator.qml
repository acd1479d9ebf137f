import QtQuick
import QtQuick.Templates as T
import Halvex.Navigation

// A navigator whose pages slide in from the right over 300 ms along the
// standard ease curve, cubic Bézier (0.25, 0.1), (0.25, 1), and slide back
// out along the same path when closed; the page underneath does not move.
T.StackView {
    id: navigator

    readonly property var easeCurve: [0.25, 0.1, 0.25, 1.0, 1.0, 1.0]
    // The same curve run backwards in time.
    readonly property var easeCurveReversed: [0.75, 0.0, 0.75, 0.9, 1.0, 1.0]

    clip: true

    pushEnter: Transition {
        NumberAnimation {
            property: "x"; from: navigator.width; to: 0; duration: 300
            easing.type: Easing.Bezier; easing.bezierCurve: navigator.easeCurve
        }
    }
    // Keeps the page underneath shown until the new one covers it.
    pushExit: Transition { PauseAnimation { duration: 300 } }
    popEnter: Transition { PauseAnimation { duration: 300 } }
    popExit: Transition {
        NumberAnimation {
            property: "x"; from: 0; to: navigator.width; duration: 300
            easing.type: Easing.Bezier; easing.bezierCurve: navigator.easeCurveReversed
        }
    }
}
