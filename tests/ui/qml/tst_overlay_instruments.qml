import QtQuick
import QtTest
import Halvex.Widgets
import Halvex.LiveViews
import Halvex.Overlay
import Halvex.Test.Overlay

// The compound badge of the menu's strategy page in both styles, and the
// menu panel paging through an overlay composed in normal mode: the third
// press hides the panel's content, the fourth shows the tyre page again; the
// strategy page's chips read in the plan's order when they wrap.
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

    OverlayFixture {
        id: planFixture
    }
    MenuPanel {
        id: planMenu

        y: 300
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

        function chipsOf(panel) {
            const flow = top.findByType(panel, item => item.objectName === "strategyChips");
            verify(flow !== null);
            const chips = [];
            for (let i = 0; i < flow.children.length; ++i) {
                if (flow.children[i].hasOwnProperty("modelData"))
                    chips.push(flow.children[i]);
            }
            return {flow: flow, chips: chips};
        }

        function showPlan(strategy, currentStint) {
            planFixture.applyState({game: 0, startingTire: 2, totalLaps: 80, lapNumber: 31,
                                    strategy: strategy, currentStint: currentStint});
            if (planFixture.overlay.panels.menu.page !== 1) {
                planFixture.navigateMenus();
            }
            planMenu.overlay = planFixture.overlay;
            planFixture.overlay.panels.menu.rebuild();
        }

        function test_planChipsReadInThePlansOrder() {
            const stints = [];
            for (let i = 0; i < 7; ++i)
                stints.push({tire: i % 2 === 0 ? 2 : 4, laps: 10, pitLap: 10 * (i + 1)});
            stints.push({tire: 0, laps: 10});
            showPlan(stints, 3);
            let found = null;
            tryVerify(() => {
                found = chipsOf(planMenu);
                return found.chips.length === 5 && found.chips[4].y > found.chips[0].y;
            }, 5000, "five chips over two lines");
            const chips = found.chips;
            for (let i = 0; i + 1 < chips.length; ++i) {
                const a = chips[i];
                const b = chips[i + 1];
                verify(b.y > a.y || (b.y === a.y && b.x > a.x),
                       "chip " + (i + 1) + " before chip " + i);
            }
            compare(chips[0].modelData.end, planFixture.overlay.panels.menu.chips[0].end);
        }

        function test_aShortPlanIsRightAligned() {
            showPlan([{tire: 2, laps: 80}], 0);
            let found = null;
            tryVerify(() => {
                found = chipsOf(planMenu);
                return found.chips.length === 1 && found.chips[0].width > 0;
            }, 5000, "one chip");
            const last = found.chips[0];
            const right = found.flow.mapToItem(planMenu, found.flow.width, 0).x;
            compare(Math.round(last.x + last.width), Math.round(found.flow.width));
            verify(right > planMenu.width - 20, "the plan ends at the panel's right, not at " + right);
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
