pragma Singleton
import QtQuick
import Halvex.Navigation

// The one way to open a page and the one way to present a page modally.
//
//     Navigation.pushWithSlide(this, detailsPage, { sessionId: id })
//     Navigation.showModal(this, editor, { widthFactor: 0.5 }).then(() => reload())
//
// A page is a Component (made for the occasion, with `properties` when
// given, and destroyed when closed) or an Item.
QtObject {
    // Made at the first use: the presenters import this module, whose
    // singleton this is, so naming their types here would be a cycle.
    property Component dialogPresenter: null
    property Component sheetPresenter: null

    function presenterFor(dialog) {
        if (dialog && !dialogPresenter)
            dialogPresenter = Qt.createComponent("ModalDialog.qml")
        if (!dialog && !sheetPresenter)
            sheetPresenter = Qt.createComponent("BottomSheet.qml")
        return dialog ? dialogPresenter : sheetPresenter
    }

    // Opens `page` on the navigator nearest to `context`, sliding in from the
    // right. The caller does not wait for it. A Component is made by the
    // navigator with `properties` and destroyed when it is closed, so that
    // what its page started goes with it; an Item stays its owner's.
    function pushWithSlide(context, page, properties) {
        const navigator = NavigationSupport.nearestNavigator(context)
        if (!navigator) {
            console.warn("[Navigation] pushWithSlide: no navigator above", context)
            return
        }
        navigator.push(page, properties || {})
    }

    // The presenters open now, newest last.
    property var openPresenters: []

    // Presents `page` as a centred dialog on a large window and as a bottom
    // sheet otherwise. The promise settles once it has been closed: by a tap on
    // the barrier, by Escape, by dragging a sheet down, or from inside with
    // closeModal.
    function showModal(context, page, options) {
        const widthFactor = options && options.widthFactor !== undefined ? options.widthFactor : 1.0
        const heightFactor = options ? options.heightFactor : undefined
        const place = NavigationSupport.placement(context, widthFactor, heightFactor)
        const host = place.dialog ? NavigationSupport.windowItem(context)
                                  : (NavigationSupport.nearestNavigator(context)
                                     || NavigationSupport.windowItem(context))
        return new Promise((resolve, reject) => {
            if (!host) {
                console.warn("[Navigation] showModal: the context is in no window", context)
                resolve()
                return
            }
            const presenter = presenterFor(place.dialog).createObject(host, {
                placement: place
            })
            presenter.present(page, options ? options.properties : undefined)
            openPresenters = openPresenters.concat([presenter])
            presenter.closed.connect(() => {
                openPresenters = openPresenters.filter(p => p !== presenter)
                presenter.dismantle()
                resolve()
            })
            presenter.open()
        })
    }

    // Closes the modal opened last; false when none is open.
    function closeTopmost() {
        if (openPresenters.length === 0)
            return false
        openPresenters[openPresenters.length - 1].close()
        return true
    }

    // Closes the modal that shows `item` (the page or anything inside it).
    function closeModal(item) {
        for (let i = openPresenters.length - 1; i >= 0; --i) {
            if (openPresenters[i].shows(item)) {
                openPresenters[i].close()
                return true
            }
        }
        return false
    }
}
