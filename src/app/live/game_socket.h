#pragma once

// The game's UDP socket on the main thread: the platform socket and the Qt
// notifier that says when it has datagrams. readable() fires on the event
// loop while any datagram waits, so the reader may stop after its bound and
// hear about the rest on the next turn of the loop. close() releases the
// port at once; the object itself goes later, since it may be closed from
// inside its own readable().

#include "app/platform/udp_socket.h"

#include <cstdint>
#include <memory>

#include <QObject>

class QSocketNotifier;

namespace halvex::app {

class GameSocket : public QObject {
    Q_OBJECT

public:
    // Binds to `port` on every IPv4 interface (see platform::bindUdpSocket);
    // throws std::system_error when it cannot.
    explicit GameSocket(std::uint16_t port, QObject* parent = nullptr);
    ~GameSocket() override;

    // The open socket; null once closed.
    platform::UdpSocket* socket() const { return socket_.get(); }
    std::uint16_t localPort() const;
    // Stops the notices, closes the socket and deletes this object once the
    // event loop runs again.
    void close();

signals:
    void readable();

private:
    std::unique_ptr<platform::UdpSocket> socket_;
    QSocketNotifier* notifier_ = nullptr; // a child
};

} // namespace halvex::app
