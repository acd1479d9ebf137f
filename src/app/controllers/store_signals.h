#pragma once

// The session store's change notifications as Qt signals, so that any
// number of open screens follow them at once (two session lists, a laps
// list, the statistics). The services have one observer slot each
// (StoreRevisions::setObservers, LibraryFilters::setObserver); this object,
// owned by the store face, is their only caller and re-emits each change.
// It lives as long as the face and outlasts every services object it is
// attached to. Main thread only.

#include <QObject>

namespace halvex::library {
class SessionStoreServices;
}

namespace halvex::app {

class StoreSignals : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~StoreSignals() override;

    // Takes the services' observer slots; null (or the services' close)
    // lets go of those it held.
    void attach(library::SessionStoreServices* services);

signals:
    // The sessions revision rose: an edit landed (after its debounce) or a
    // filter changed.
    void sessionsChanged();
    // An undoable deletion hid or showed a record.
    void deletionsChanged();
    // One filter holder changed (a library::FilterHolder value), at once.
    void filterChanged(int holder);

private:
    library::SessionStoreServices* services_ = nullptr;
};

} // namespace halvex::app
