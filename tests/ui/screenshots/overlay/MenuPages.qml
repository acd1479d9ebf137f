import QtQuick
import Halvex.Overlay
import Halvex.Test.Overlay

// The menu panel's three pages side by side (tyres, strategy, timing), each
// over an overlay composed with the same record and the user's unit.
Item {
    id: pages

    property var values: ({})
    property string tempUnits: "fahrenheit"

    width: 3 * 360 + 4 * 20
    height: 240 + 40

    OverlayBackdrop {
        anchors.fill: parent
    }

    Repeater {
        id: repeater

        model: 3

        delegate: Item {
            id: slot

            required property int index

            x: 20 + index * 380
            y: 20
            width: 360
            height: 240

            OverlayFixture {
                id: fixture

                tempUnits: pages.tempUnits
            }
            MenuPanel {
                id: menuPanel
            }
            Component.onCompleted: {
                fixture.applyState(pages.values);
                for (let i = 0; i < slot.index; ++i)
                    fixture.navigateMenus();
                menuPanel.overlay = fixture.overlay;
                fixture.overlay.panels.menu.rebuild();
            }
        }
    }
}
