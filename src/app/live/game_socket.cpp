/*
 * Ties a bound UDP socket to a Qt read notifier, so that arriving datagrams surface as readable()
 * until the socket is closed.
 */
#include "app/live/game_socket.h"

#include <QSocketNotifier>

namespace halvex::app {

GameSocket::GameSocket(std::uint16_t port, QObject* parent)
    : QObject(parent)
    , socket_(platform::bindUdpSocket(port))
    , notifier_(
          new QSocketNotifier(static_cast<qintptr>(socket_->descriptor()), QSocketNotifier::Read, this)) {
    connect(notifier_, &QSocketNotifier::activated, this, &GameSocket::readable);
}

GameSocket::~GameSocket() = default;

std::uint16_t GameSocket::localPort() const {
    return socket_ ? socket_->localPort() : 0;
}

void GameSocket::close() {
    if (!socket_) {
        return;
    }
    // The notifier lets go of the descriptor before it closes.
    notifier_->setEnabled(false);
    // From here socket() is null and localPort() is 0, and a second close() returns early.
    socket_.reset();
    deleteLater();
}

} // namespace halvex::app
