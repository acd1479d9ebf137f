import QtQuick
import Halvex.Stats

// The statistics scrolled down to their two tables, and, on a narrow card,
// the by-class table scrolled sideways (the overall table follows it).
TrackStatsPage {
    id: page

    property real sideways: 0

    animate: false
    presenter: FakeTrackStats {}

    function named(item, name) {
        if (item.objectName === name)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = named(item.children[i], name)
            if (found)
                return found
        }
        return null
    }
    Component.onCompleted: {
        // The list's height is known once its column has been laid out.
        const list = named(page, "trackStatsList")
        const toEnd = () => { list.contentY = Math.max(0, list.contentHeight - list.height) }
        list.contentHeightChanged.connect(toEnd)
        toEnd()
        if (sideways > 0)
            named(page, "trackStatsTable0").contentX = sideways
    }
}
