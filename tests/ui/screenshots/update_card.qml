import QtQuick
import Halvex.Home
import "home"

// The update card in the rail's trailing area through the updater's stages:
// an update on offer, preparing, downloading, ready to restart, and the
// texts alone when the rail is short; a download refused (with the
// download offered again) and a feed refused (the refusal alone).
Flow {
    width: 1300
    height: 400
    spacing: 20
    padding: 20

    Repeater {
        model: [
            { stage: "download", compact: false },
            { stage: "preparing", compact: false },
            { stage: "downloading", compact: false },
            { stage: "restart", compact: false },
            { stage: "download", compact: true },
            { stage: "download", compact: false,
              failure: "The update was refused: its archive does not match the signed feed." },
            { stage: "download", compact: false, offered: false,
              failure: "The update was refused: its feed is not signed by the publisher." }
        ]
        UpdateCard {
            width: 230
            compact: modelData.compact
            animate: false
            presenter: FakeHomeMenu {
                updateAvailable: modelData.offered !== false
                updateFailure: modelData.failure || ""
                updateStage: modelData.stage
                downloadText: "45% (10.00 MB / 50.00 MB)"
            }
        }
    }
}
