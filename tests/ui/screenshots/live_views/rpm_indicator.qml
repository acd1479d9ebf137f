import QtQuick
import Halvex.LiveViews

// The dashboard's strip at 0, 50, 90 and 100 % of max rpm (12,000), redline
// at 95 % (11,400), shift point 9,600: the bar, then the F1 lights.
Rectangle {
    width: 680
    height: 450
    color: "#1D1D1D"

    Column {
        x: 20
        y: 16
        spacing: 14
        Repeater {
            model: [
                {f1: false, share: 0.0}, {f1: false, share: 0.5}, {f1: false, share: 0.9}, {f1: false, share: 1.0},
                {f1: true, share: 0.0}, {f1: true, share: 0.5}, {f1: true, share: 0.9}, {f1: true, share: 1.0}
            ]
            Column {
                spacing: 4
                Text {
                    text: (modelData.f1 ? "F1 lights " : "bar ") + Math.round(modelData.share * 100) + " %"
                    color: "#A0FFFFFF"
                    font.pixelSize: 11
                }
                RpmIndicator {
                    width: 640
                    rpm: modelData.share * 12000
                    maxRpm: 12000
                    redlineRatio: 0.95
                    shiftRpm: 9600
                    f1Style: modelData.f1
                }
            }
        }
    }
}
