import QtQuick
import Halvex.Widgets
import Halvex.LiveViews

// Compound discs (S, M, H; active, then inactive at half alpha; one-stint
// compounds show the same letters) and F1 badges at sizes 24, 32 and 4 (the
// smallest ring width, 1 px), one with an inner background of its own.
Rectangle {
    width: 460
    height: 180
    color: "#1D1D1D"

    Column {
        anchors.centerIn: parent
        spacing: 18
        Row {
            spacing: 16
            Repeater {
                model: [TireType.Soft, TireType.Medium, TireType.Hard, TireType.OneStintMedium]
                TireCompoundWidget { tire: modelData; size: 30 }
            }
            Item { width: 14; height: 1 }
            Repeater {
                model: [TireType.Soft, TireType.Medium, TireType.Hard]
                TireCompoundWidget { tire: modelData; size: 30; isActive: false }
            }
        }
        Row {
            spacing: 16
            F1TyreBadge { size: 24; ringColor: "#F9172B"; label: "S" }
            F1TyreBadge { size: 24; ringColor: "#FFD12E"; label: "M" }
            F1TyreBadge { size: 24; ringColor: "#FFFFFF"; label: "H" }
            F1TyreBadge { size: 24; ringColor: "#43B02A"; label: "I" }
            F1TyreBadge { size: 24; ringColor: "#0067AD"; label: "W" }
            F1TyreBadge { size: 32; ringColor: "#F9172B"; label: "S"; innerBackground: "#333333" }
            F1TyreBadge { anchors.verticalCenter: parent.verticalCenter; size: 4; ringColor: "#F9172B"; label: "" }
        }
    }
}
