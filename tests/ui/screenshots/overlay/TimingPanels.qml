import QtQuick
import Halvex.Overlay
import Halvex.Test.Overlay

// The timing panels and the race notification at their design sizes over
// the game-like still, worked out from the fixture's fixed live state.
Item {
    id: sheet

    property string liveState: ""
    property bool editing: false

    width: 1100
    height: 470

    OverlayBackdrop {
        anchors.fill: parent
    }
    OverlayFixture {
        id: fixture

        editing: sheet.editing
        liveState: sheet.liveState
    }
    DeltaPanel {
        x: 20
        y: 20
        width: 250
        height: 230
        overlay: fixture.overlay
    }
    LapTimesPanel {
        x: 290
        y: 20
        width: 140
        height: 330
        overlay: fixture.overlay
    }
    RaceNotificationsPanel {
        x: 450
        y: 20
        width: 170
        height: 95
        overlay: fixture.overlay
    }
    StartingRaceInputsPanel {
        x: 640
        y: 20
        width: 250
        height: 105
        overlay: fixture.overlay
    }
    DeltaBarPanel {
        x: 450
        y: 150
        width: 500
        height: 40
        overlay: fixture.overlay
    }
    MiniDashboardPanel {
        x: 450
        y: 220
        width: 500
        height: 100
        overlay: fixture.overlay
    }
}
