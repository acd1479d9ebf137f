#pragma once

// The stand-in's HTTP front on QtHttpServer, bound to the loopback address
// only, and the test "browser" that walks the sign-in pages the way a user's
// browser does and hands the final `hx` link to the program.

#include "standin_backend.h"

#include <functional>
#include <memory>

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtHttpServer/QAbstractHttpServer>

namespace halvex::standin {

class Server final : public QAbstractHttpServer {
    Q_OBJECT

public:
    explicit Server(BackendSettings settings, QObject* parent = nullptr);

    // Listens on 127.0.0.1:`port` (0: an ephemeral port). Answers the port,
    // or 0 when it cannot listen.
    quint16 start(quint16 port = 0);
    quint16 port() const { return port_; }
    QUrl url() const;

    Backend& backend() { return backend_; }

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    Backend backend_;
    quint16 port_ = 0;
};

// Follows an authorisation address: the redirect to the sign-in page, the
// form submitted with `email` (or cancelled), and the redirect to the
// callback link, which goes to `done`; on any other turn `done` gets an
// empty link and the reason.
class SignInBrowser final : public QObject {
    Q_OBJECT

public:
    using Done = std::function<void(const QUrl& link, const QString& error)>;

    explicit SignInBrowser(QObject* parent = nullptr);

    void open(const QUrl& authorizationUrl, const QString& email, Done done, bool cancel = false);

private:
    QNetworkAccessManager network_;
};

} // namespace halvex::standin
