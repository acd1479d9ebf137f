import QtQuick
import QtTest
import Halvex.Navigation
import Halvex.SessionInsights
import Halvex.Test.SessionInsights

// The session insights page over races driven round Spa, each analysed by
// its own page: the sections by lap count, the charts' width, the laps table
// scrolling in a narrow card, the chips, and the two actions disabled while
// loading and while either runs, with the picture saved through a fake save
// dialog, a cancel and a failed capture each enabling both again.
Item {
    id: window
    width: 1280
    height: 900

    Component {
        id: fixtureComponent
        SessionInsightsScreenFixture {}
    }
    Component {
        id: pageComponent
        SessionInsightsScreen {
            animate: false
        }
    }

    TestCase {
        name: "SessionInsightsScreen"
        when: windowShown

        function init() {
            NavigationSupport.animate = false
        }

        // A page (pushed, unless `modal`) of a race of the given shape, `width`
        // wide, once its analysis has answered unless `loading`.
        function open(race, options) {
            // Kept to the end: a page goes before the screen object it binds to.
            const fixture = fixtureComponent.createObject(window, { race: race })
            const modal = !!(options && options.modal)
            const properties = { screen: fixture.screen, width: options && options.width ? options.width : window.width,
                                 height: window.height }
            if (!modal)
                properties.sessionId = fixture.sessionId
            const page = createTemporaryObject(pageComponent, window, properties)
            verify(page !== null)
            if (!(options && options.loading))
                tryVerify(() => page.shown, 40000)
            return { fixture: fixture, page: page }
        }

        function named(item, name) {
            if (item.objectName === name)
                return item
            const kids = item.children
            for (let i = 0; i < kids.length; ++i) {
                const found = named(kids[i], name)
                if (found)
                    return found
            }
            return null
        }

        function test_sectionsByLapCount_data() {
            return [
                { tag: "1 lap", race: { laps: 1, pitLap: 0 }, pace: false, positions: false },
                { tag: "2 laps", race: { laps: 2, pitLap: 0 }, pace: false, positions: false },
                { tag: "3 laps without positions", race: { laps: 3, pitLap: 0, positions: false },
                  pace: true, positions: false },
                { tag: "3 laps with positions", race: { laps: 3, pitLap: 0 }, pace: true, positions: true },
            ]
        }
        function test_sectionsByLapCount(data) {
            const opened = open(data.race)
            compare(!!named(opened.page, "racePaceCard"), data.pace)
            compare(!!named(opened.page, "positionsCard"), data.positions)
            verify(named(opened.page, "lapsTableCard") !== null)
        }

        function test_theChartsWidth_data() {
            return [
                { tag: "40 laps scroll in a 1280 px window", laps: 40, width: 1380, scrolls: true },
                { tag: "10 laps fill their cards", laps: 10, width: 420, scrolls: false },
            ]
        }
        function test_theChartsWidth(data) {
            const opened = open({ laps: data.laps, pitLap: 0 })
            compare(opened.page.insights.chartWidth, data.width)
            const card = named(opened.page, "racePaceCard")
            verify(card !== null)
            compare(card.width < data.width, data.scrolls)
        }

        function test_theLapsTableScrollsInANarrowCard_data() {
            return [
                { tag: "750 px card", width: 790, scrolls: true },
                { tag: "wide card", width: 1280, scrolls: false },
            ]
        }
        function test_theLapsTableScrollsInANarrowCard(data) {
            const opened = open({ laps: 3, pitLap: 0 }, { width: data.width })
            const card = named(opened.page, "lapsTableCard")
            compare(card.scrolls, data.scrolls)
            const table = named(opened.page, "lapsTable")
            compare(named(opened.page, "lapsTableScroll").interactive, data.scrolls)
            if (data.scrolls)
                verify(table.width > card.availableWidth)
            else
                compare(table.width, card.availableWidth)
        }

        function test_theChips() {
            const imported = open({ laps: 3, pitLap: 0, imported: true, sessionType: false })
            verify(named(imported.page, "importedChip").visible)
            verify(!named(imported.page, "sessionTypeChip").visible)
            const typed = open({ laps: 3, pitLap: 0 })
            verify(!named(typed.page, "importedChip").visible)
            verify(named(typed.page, "sessionTypeChip").visible)
            compare(named(typed.page, "sessionDate").text, typed.page.presenter.dateText)
        }

        function test_theCloseBadgeOverTheWindowAndTheBackArrowWhenPushed() {
            const modal = open({ laps: 3, pitLap: 0 }, { modal: true })
            verify(named(modal.page, "sessionInsightsClose") !== null)
            const pushed = open({ laps: 3, pitLap: 0 })
            verify(named(pushed.page, "sessionInsightsBack") !== null)
        }

        function test_theActionsWaitForTheAnalysisAndForEachOther() {
            const opened = open({ laps: 12 }, { loading: true })
            const page = opened.page
            verify(page.busy)
            verify(!named(page, "sessionInsightsExport").usable)
            verify(!named(page, "sessionInsightsShare").usable)
            tryVerify(() => page.shown, 40000)
            verify(named(page, "sessionInsightsExport").usable)
            verify(named(page, "sessionInsightsShare").usable)

            // A picture saved through the dialog: non-empty PNG bytes.
            const target = opened.fixture.pathFor("spa.png")
            opened.fixture.savePath = target
            page.capture()
            verify(page.actions.capturing)
            verify(!named(page, "sessionInsightsExport").usable)
            tryVerify(() => !page.actions.capturing, 10000)
            compare(opened.fixture.saveRequests, 1)
            verify(opened.fixture.fileSize(target) > 0)
            verify(named(page, "sessionInsightsExport").usable)

            // Cancelled: nothing written, both usable again.
            opened.fixture.savePath = ""
            page.capture()
            tryVerify(() => !page.actions.capturing, 10000)
            compare(opened.fixture.saveRequests, 2)
            verify(named(page, "sessionInsightsShare").usable)

            // A capture that gives no picture: told, both usable again.
            verify(page.actions.beginCapture())
            verify(!named(page, "sessionInsightsShare").usable)
            page.actions.saveCapture(null)
            verify(!page.actions.capturing)
            verify(named(page, "sessionInsightsShare").usable)
            tryCompare(opened.fixture, "snackbarTitle", "sessionInsightsScreenshotFailed")

            // While an export runs (the fixture's never answers) the share
            // action is disabled.
            page.actions.exportSessionCsv()
            verify(page.actions.exporting)
            verify(!named(page, "sessionInsightsShare").usable)
            verify(!page.actions.beginCapture())
        }
    }
}
