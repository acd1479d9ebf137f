import QtQuick
import Halvex.Navigation

// What both presenters share: the page they show, made from a Component for
// the occasion (and destroyed with the presenter) or given as an Item, with
// the corners of a page frame rounded where the presenter asks.
QtObject {
    id: holder

    property Item item: null
    property bool owned: false

    function make(page, parentItem, properties) {
        if (page && page.createObject !== undefined) {
            item = page.createObject(parentItem, properties || {})
            owned = true
        } else {
            item = page
            owned = false
            if (item)
                item.parent = parentItem
        }
        return item
    }

    function round(topLeft, topRight, bottomLeft, bottomRight) {
        if (!item || item.topLeftRadius === undefined)
            return
        item.topLeftRadius = topLeft
        item.topRightRadius = topRight
        item.bottomLeftRadius = bottomLeft
        item.bottomRightRadius = bottomRight
    }

    function contains(other) {
        for (let p = other; p; p = p.parent) {
            if (p === item)
                return true
        }
        return false
    }

    function release() {
        if (item && owned)
            item.destroy()
        item = null
    }
}
