/*
 * Runs one user-id request at a time and reports its outcome through finished(). Once connected it
 * sends the token, gathers the reply in pieces and judges it when the connection closes or time
 * runs out. One timer serves the connect budget first and the read budget after it. A non-null
 * socket_ marks a running request; readAvailable(), ended() and fail() return early without it, so
 * late calls cannot finish a request twice.
 */
#include "app/overlay/overlay_user_id_client.h"

#include "model/required.h"
#include "overlay/overlay_link_rules.h"

#include <string_view>

#include <QTcpSocket>

namespace halvex::app {

OverlayUserIdClient::OverlayUserIdClient(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies)) {
    model::required(deps_.clock, "OverlayUserIdClient", "a clock");
    model::required(deps_.reporter, "OverlayUserIdClient", "a crash reporter");
    timeout_ = deps_.clock->createTimer();
}

OverlayUserIdClient::~OverlayUserIdClient() {
    timeout_->stop();
    dropSocket();
}

QByteArray OverlayUserIdClient::tokenFromEnvironment() {
    return qgetenv("HX_OVERLAY_TOKEN");
}

// abort() can emit disconnected at once, so the signals are cut first; otherwise ended() would run
// for a request being dropped.
void OverlayUserIdClient::dropSocket() {
    if (socket_) {
        socket_->disconnect(this);
        socket_->abort();
        socket_.reset();
    }
}

void OverlayUserIdClient::fetchMainAppUserId() {
    timeout_->stop();
    dropSocket();
    reply_.clear();
    overflow_ = false;
    socket_ = std::make_unique<QTcpSocket>();
    connect(socket_.get(), &QTcpSocket::connected, this, &OverlayUserIdClient::connected);
    connect(socket_.get(), &QTcpSocket::readyRead, this, &OverlayUserIdClient::readAvailable);
    connect(socket_.get(), &QTcpSocket::disconnected, this, &OverlayUserIdClient::ended);
    // The main window's close is the normal end of a reply, though Qt reports it as an error.
    connect(socket_.get(), &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError) {
            ended();
            return;
        }
        fail("Error fetching the user id from the main window: " + socket_->errorString().toStdString(),
             model::CrashLevel::error);
    });
    // Started before connectToHost, so that a failure reported at once can still stop it through
    // finish().
    timeout_->start(std::chrono::duration_cast<std::chrono::milliseconds>(kConnectTimeout), [this] {
        fail("Error fetching the user id from the main window: no connection within 5 s",
             model::CrashLevel::error);
    });
    socket_->connectToHost(deps_.address, deps_.port);
}

void OverlayUserIdClient::connected() {
    socket_->write(deps_.token + '\n');
    // One budget for the whole reply: arriving pieces do not extend it.
    timeout_->start(std::chrono::duration_cast<std::chrono::milliseconds>(kReadTimeout), [this] {
        // What came within the budget is all there is.
        ended();
    });
}

void OverlayUserIdClient::readAvailable() {
    if (!socket_) {
        return;
    }
    const QByteArray chunk = socket_->readAll();
    // With a 4 KiB limit, 4000 bytes kept plus a 200-byte piece is refused; the flag then holds
    // until the next request.
    if (reply_.size() + chunk.size() > static_cast<qsizetype>(overlay::kMaxUserIdReply)) {
        overflow_ = true;
        return;
    }
    reply_ += chunk;
}

void OverlayUserIdClient::ended() {
    if (!socket_) {
        return;
    }
    // Takes bytes that readyRead has not announced yet.
    readAvailable();
    timeout_->stop();
    // Tested before the empty reply, since an oversized first piece leaves reply_ empty.
    if (overflow_) {
        fail("Error fetching the user id from the main window: the reply is too long",
             model::CrashLevel::error);
        return;
    }
    if (reply_.isEmpty()) {
        fail("No data received from DataController TCP connection", model::CrashLevel::warning);
        return;
    }
    std::string error;
    auto id = overlay::parseUserIdReply(
        std::string_view(reply_.constData(), static_cast<std::size_t>(reply_.size())), error);
    if (!id) {
        fail("Error fetching the user id from the main window: " + error, model::CrashLevel::error);
        return;
    }
    finish(std::move(id));
}

void OverlayUserIdClient::fail(const std::string& message, model::CrashLevel level) {
    if (!socket_) {
        return;
    }
    deps_.reporter->captureMessage(message, level);
    finish(std::nullopt);
}

void OverlayUserIdClient::finish(std::optional<std::string> id) {
    timeout_->stop();
    // Closing from inside the socket's own signal: hand it to the event loop.
    if (socket_) {
        socket_->disconnect(this);
        socket_->abort();
        socket_.release()->deleteLater();
    }
    // A failure clears an earlier id too. socket_ is already null here, so a slot of finished()
    // may start a new request.
    userId_ = id;
    emit finished(userId_);
}

} // namespace halvex::app
