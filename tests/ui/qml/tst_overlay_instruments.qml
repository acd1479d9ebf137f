import QtQuick
import QtTest
import Halvex.Widgets
import Halvex.LiveViews
import Halvex.Overlay
import Halvex.Test.Overlay

// The compound badge of the menu's strategy page in both styles, and the
// menu panel paging through an overlay composed in normal mode: the third
// press hides the panel's content, the fourth shows the tyre page again.
Item {
    id: top

    width: 400
    height: 300

    GameTireBadge {
        id: f1Badge

        tire: TireType.OneStintMedium
        isF1: true
        size: 12
    }
    GameTireBadge {
        id: disc

        x: 40
        tire: TireType.OneStintMedium
        isF1: false
        size: 12
    }

    OverlayFixture {
        id: fixture
    }

    MenuPanel {
        id: menu

        y: 40
        overlay: fixture.overlay
    }

    function findByType(item, test) {
        if (test(item))
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = findByType(item.children[i], test);
            if (found)
                return found;
        }
        return null;
    }

    TestCase {
        name: "OverlayInstruments"
        when: windowShown

        function test_f1BadgeIsAYellowM() {
            compare(f1Badge.implicitWidth, 17);
            const badge = top.findByType(f1Badge, item => item.hasOwnProperty("ringColor") && item.hasOwnProperty("label"));
            verify(badge !== null);
            compare(badge.label, "M");
            compare(badge.size, 17);
            verify(Qt.colorEqual(badge.ringColor, "#F7D447"));
        }

        function test_discIsTheMediumCompound() {
            const compound = top.findByType(disc, item => item.hasOwnProperty("compoundColor"));
            verify(compound !== null);
            compare(compound.size, 12);
            verify(Qt.colorEqual(compound.compoundColor, TireColorHelper.compoundColor(TireType.OneStintMedium, true)));
        }

        function test_pagingSteps() {
            const presenter = fixture.overlay.panels.menu;
            compare(presenter.page, 0);
            fixture.navigateMenus();
            presenter.rebuild();
            compare(presenter.page, 1);
            fixture.navigateMenus();
            fixture.navigateMenus();
            presenter.rebuild();
            compare(presenter.page, 3);
            fixture.navigateMenus();
            presenter.rebuild();
            compare(presenter.page, 0);
        }
    }
}
