import QtQuick
import Halvex.Home
import "home"

// The update card in the rail's trailing area through the updater's stages:
// an update on offer, preparing, downloading, ready to restart, and the
// texts alone when the rail is short.
Row {
    width: 1300
    height: 200
    spacing: 20
    padding: 20

    Repeater {
        model: [
            { stage: "download", compact: false },
            { stage: "preparing", compact: false },
            { stage: "downloading", compact: false },
            { stage: "restart", compact: false },
            { stage: "download", compact: true }
        ]
        UpdateCard {
            width: 230
            compact: modelData.compact
            animate: false
            presenter: FakeHomeMenu {
                updateAvailable: true
                updateStage: modelData.stage
                downloadText: "45% (10.00 MB / 50.00 MB)"
            }
        }
    }
}
