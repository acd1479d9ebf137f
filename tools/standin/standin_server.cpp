/*
 * Puts an HTTP front on Backend: a request is flattened into a plain Request, Backend::handle
 * answers it, and the answer is written back through QtHttpServer. No routing is done here, so
 * paths, keys and faults are left to the backend. SignInBrowser plays the user's side of a sign-in
 * with two chained requests and reports the outcome through a callback. Both classes are driven by
 * the Qt event loop, and Server::start has to come before url gives a usable address.
 */
#include "standin_server.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpSocket>
#include <QUrlQuery>
#include <QtHttpServer/QHttpServerRequest>
#include <QtHttpServer/QHttpServerResponder>
#include <QtHttpServer/QHttpServerResponse>

namespace halvex::standin {
namespace {

std::string methodName(QHttpServerRequest::Method method) {
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return "GET";
    case QHttpServerRequest::Method::Put:
        return "PUT";
    case QHttpServerRequest::Method::Delete:
        return "DELETE";
    case QHttpServerRequest::Method::Post:
        return "POST";
    case QHttpServerRequest::Method::Head:
        return "HEAD";
    case QHttpServerRequest::Method::Options:
        return "OPTIONS";
    case QHttpServerRequest::Method::Patch:
        return "PATCH";
    default:
        return "OTHER";
    }
}

// The explicit length keeps zero bytes in a body; building from the bare pointer would stop at the
// first one.
std::string text(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

QByteArray bytes(const std::string& text) {
    return {text.data(), static_cast<qsizetype>(text.size())};
}

} // namespace

Server::Server(BackendSettings settings, QObject* parent)
    : QAbstractHttpServer(parent)
    , backend_(std::move(settings)) {}

quint16 Server::start(quint16 port) {
    // Port 0 lets the system choose, so the port really bound is kept for url and for the fallback
    // host in handleRequest.
    port_ = listen(QHostAddress::LocalHost, port);
    return port_;
}

QUrl Server::url() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port_));
}

bool Server::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    Request r;
    r.method = methodName(request.method());
    r.path = request.url().path(QUrl::FullyEncoded).toStdString();
    // The query is split while still encoded and decoded item by item. In "a=x%26y" the "%26"
    // becomes an "&" inside the value; decoding first would turn it into a separator.
    const QUrlQuery query(request.url().query(QUrl::FullyEncoded));
    for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded)) {
        r.query.emplace_back(key.toStdString(), value.toStdString());
    }
    // Lookups such as the one for "host" below use lower-case names, while clients may send any
    // case.
    for (const auto& [name, value] : request.headers()) {
        r.headers.emplace_back(text(name.toLower()), text(value));
    }
    r.body = text(request.body());
    r.host = r.header("host").value_or("127.0.0.1:" + std::to_string(port_));

    const Response answer = backend_.handle(r);
    // Returning true claims the request, so the base class does not fall back to missingHandler
    // and nothing is written to the socket.
    if (answer.hang) {
        return true; // the client waits until it gives up
    }
    QHttpServerResponse response(bytes(answer.contentType), bytes(answer.body),
                                 static_cast<QHttpServerResponse::StatusCode>(answer.status));
    for (const auto& [name, value] : answer.headers) {
        response.addHeader(bytes(name), bytes(value));
    }
    response.write(makeResponder(request, socket));
    return true;
}

void Server::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    // The base class turns here when handleRequest declines a request by returning false.
    QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound).write(makeResponder(request, socket));
}

SignInBrowser::SignInBrowser(QObject* parent)
    : QObject(parent) {}

void SignInBrowser::open(const QUrl& authorizationUrl, const QString& email, Done done, bool cancel) {
    QNetworkRequest first(authorizationUrl);
    // Redirects stay manual because the Location of this 302 is itself the result: it carries the
    // flow value needed below.
    first.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* authorize = network_.get(first);
    // The lambda copies its arguments because open has returned by the time it runs. With this as
    // context, destroying the browser first drops the callback, and done is then not called.
    connect(authorize, &QNetworkReply::finished, this, [this, authorize, email, cancel, done] {
        authorize->deleteLater();
        const QUrl page =
            authorize->url().resolved(authorize->header(QNetworkRequest::LocationHeader).toUrl());
        if (authorize->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 302 || page.isEmpty()) {
            done({}, "the authorisation address did not lead to a sign-in page: " +
                         QString::fromUtf8(authorize->readAll()));
            return;
        }
        const QString flow = QUrlQuery(page).queryItemValue("flow");
        QUrlQuery form;
        form.addQueryItem("flow", flow);
        form.addQueryItem("email", email);
        if (cancel) {
            form.addQueryItem("deny", "1");
        }
        // The page is not fetched; its address is enough. The query is cut off because flow
        // travels in the form body instead.
        QNetworkRequest submit(page.adjusted(QUrl::RemoveQuery));
        submit.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        // The next redirect leads to the callback link, whose scheme is not HTTP, so it has to be
        // read from the header and not followed.
        submit.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        QNetworkReply* signIn = network_.post(submit, form.toString(QUrl::FullyEncoded).toUtf8());
        connect(signIn, &QNetworkReply::finished, this, [signIn, done] {
            signIn->deleteLater();
            const QByteArray location = signIn->rawHeader("Location");
            if (signIn->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 302 ||
                location.isEmpty()) {
                done({},
                     "the sign-in page did not send the browser on: " + QString::fromUtf8(signIn->readAll()));
                return;
            }
            done(QUrl::fromEncoded(location), {});
        });
    });
}

} // namespace halvex::standin
