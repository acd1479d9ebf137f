#pragma once

// Where links from outside reach the running main window: the `hx` link a
// second start of the program forwards (and the one this process was started
// with). They are outside input: only the backend client's sign-in callback
// acts on one, and only on the code of a sign-in that is pending (see
// BackendClient::handleIncomingLink); nothing builds a path or a command
// from a link.

#include <QObject>
#include <QUrl>

namespace halvex::app {

class LinkInbox : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // A second start asked for the window; `link` is empty when it brought
    // none.
    void deliver(const QUrl& link) {
        emit raiseRequested();
        if (!link.isEmpty()) {
            emit linkReceived(link);
        }
    }

signals:
    void raiseRequested();
    void linkReceived(const QUrl& link);
};

} // namespace halvex::app
