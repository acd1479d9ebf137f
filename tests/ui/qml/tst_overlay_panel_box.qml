import QtQuick
import QtTest
import Halvex.Overlay
import Halvex.Test.Overlay

// The overlay screen in editing mode as the overlay process composes it, on
// a 1920 x 1080 screen with an empty layout store, driven by the mouse: a
// resize from the bottom-right corner keeps the aspect and stops at half the
// default size; a drag past the left edge stores a negative left and a zero
// fraction, and the next hydration puts the box back at 0; the eye button
// switches the panel off in place; restore and exit.
Item {
    id: top

    width: 1920
    height: 1080

    OverlayFixture {
        id: fixture

        editing: true
    }

    MainOverlay {
        id: overlayScreen

        width: 1920
        height: 1080
        overlay: fixture.overlay
    }

    SignalSpy {
        id: exits

        target: fixture
        signalName: "exited"
    }

    TestCase {
        name: "OverlayPanelBox"
        when: windowShown

        function menuBox() {
            return findChild(overlayScreen, "menuWidgetPosition-" + fixture.overlay.screen.layoutRevision);
        }

        function stored(suffix) {
            return fixture.stored("menuWidgetPosition" + suffix);
        }

        // A mouse drag in the window's coordinates, in small steps.
        function drag(fromX, fromY, toX, toY) {
            mousePress(top, fromX, fromY);
            for (let step = 1; step <= 10; ++step)
                mouseMove(top, fromX + (toX - fromX) * step / 10, fromY + (toY - fromY) * step / 10, 10,
                          Qt.LeftButton);
            mouseRelease(top, toX, toY);
        }

        function test_a_resizeFromTheBottomRightKeepsTheAspectAndStopsAtHalfTheDefault() {
            let box = menuBox();
            verify(box);
            tryCompare(box, "width", 360);
            compare(box.height, 240);
            const handle = findChild(box, "bottomRight");
            verify(handle);

            drag(box.x + box.width, box.y + box.height, box.x + box.width + 60, box.y + box.height + 10);
            fuzzyCompare(box.width / box.height, 1.5, 1e-9);
            verify(box.width > 360);
            compare(box.x, 41);
            compare(box.y, 760);
            fuzzyCompare(stored("_width"), box.width, 1e-9);

            drag(box.x + box.width, box.y + box.height, box.x + 10, box.y + 10);
            compare(box.width, 180);
            compare(box.height, 120);
            compare(stored("_width"), 180);
            compare(stored("_height"), 120);
            fuzzyCompare(stored("_width_norm"), 180 / 1920, 1e-9);
        }

        function test_b_aDragPastTheLeftEdgeIsStoredAndHydratedBackToZero() {
            let box = menuBox();
            verify(box);
            const startX = box.x + box.width / 2;
            const startY = box.y + box.height / 2;
            drag(startX, startY, 5, startY - 20);
            verify(box.x < 0, "left " + box.x);
            compare(stored("_x"), box.x);
            compare(stored("_x_norm"), 0);
            fuzzyCompare(stored("_y"), 740, 1e-9);

            // The screen grows by 2 px: the box hydrates, and after the frame
            // the layout sync makes the boxes anew from the store.
            overlayScreen.width = 1922;
            tryVerify(() => menuBox() && menuBox().x === 0);
            compare(stored("_x"), 0);
            overlayScreen.width = 1920;
        }

        function test_c_theEyeButtonSwitchesThePanelOffInPlace() {
            const box = findChild(overlayScreen, "deltaWidgetPosition-" + fixture.overlay.screen.layoutRevision);
            const eye = findChild(box, "eyeButton");
            verify(eye);
            verify(fixture.panelSetting("deltaWidgetOverlay"));
            mouseClick(eye);
            verify(!fixture.panelSetting("deltaWidgetOverlay"));
            verify(box.visible);
            compare(box.opacity, 1);
            compare(findChild(box, "content").opacity, 0.3);
            compare(box, findChild(overlayScreen, "deltaWidgetPosition-" + fixture.overlay.screen.layoutRevision));
            mouseClick(eye);
            verify(fixture.panelSetting("deltaWidgetOverlay"));
        }

        function test_d_restoreAndExit() {
            let box = menuBox();
            drag(box.x + box.width / 2, box.y + box.height / 2, 600, 300);
            verify(menuBox().x !== 41);
            mouseClick(findChild(overlayScreen, "restoreButton"));
            tryVerify(() => menuBox() && menuBox().x === 41 && menuBox().y === 760);
            compare(menuBox().width, 360);
            fuzzyCompare(stored("_x_norm"), 41 / 1920, 1e-9);

            mouseClick(findChild(overlayScreen, "exitButton"));
            tryCompare(exits, "count", 1);
            compare(fixture.exitCode, 0);
        }
    }
}
