/*
 * Gives two starts of the program a common meeting point and carries one link from the second to
 * the first. The names are derived from the data folder, so both processes compute the same ones
 * without talking to each other. The second start picks a link from its arguments and writes it as
 * one prefixed line; the server reads that line, checks the link again with the same test and
 * emits a signal. Sender and receiver share the prefix and the length limit, which must stay in
 * agreement.
 */
#include "runner/instance_channel.h"

#include "app/logging.h"
#include "shell/shared_folder.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <thread>

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

namespace halvex::runner {

namespace {

constexpr QByteArrayView kPrefix = "HALVEX1 ";
// Allows for the eight-byte prefix and the line end beside a link of 4096 bytes: 4105 of 4112.
constexpr qsizetype kMaxLine = kMaxLinkLength + 16;
constexpr int kReadTimeoutMs = 2000;

// FNV-1a: the same key in every build, unlike std::hash.
std::string keyOf(const std::filesystem::path& folder) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : folder.generic_string()) {
        // Without the cast a byte above 0x7F could be sign-extended and change the upper bits of
        // the hash as well.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    // Sixteen hexadecimal digits and the terminating zero.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

bool isHxLink(const QUrl& url) {
    return url.isValid() && url.scheme().compare(QLatin1String("hx"), Qt::CaseInsensitive) == 0 &&
           url.toString().size() <= kMaxLinkLength;
}

} // namespace

InstanceNames instanceNamesFor(const std::filesystem::path& dataFolder,
                               const std::optional<std::filesystem::path>& runtimeFolder) {
    std::error_code error;
    // Resolves symbolic links and ".." even when the last parts do not exist yet, so that
    // different spellings of one folder give the same key.
    std::filesystem::path absolute =
        std::filesystem::weakly_canonical(std::filesystem::absolute(dataFolder), error);
    if (error) {
        absolute = std::filesystem::absolute(dataFolder);
    }
    const std::string key = keyOf(absolute);
    // A relative runtime folder counts as none, since it would depend on the working directory of
    // each process.
    const std::filesystem::path folder =
        runtimeFolder && runtimeFolder->is_absolute() ? *runtimeFolder / "halvex" : absolute / "instance";
#ifdef _WIN32
    (void)folder;
    return {absolute / ("halvex-" + key + ".lock"), QString::fromStdString("halvex-instance-" + key)};
#else
    const shell::SharedFolder owned = shell::SharedFolder::open(folder);
    return {owned.file("halvex-" + key + ".lock"),
            QString::fromStdString(owned.file("halvex-" + key + ".sock").string())};
#endif
}

QUrl linkToForward(const std::vector<std::string>& arguments) {
    for (const auto& argument : arguments) {
        // Counts bytes, before any parsing; an argument that is too long is passed over and the
        // search goes on.
        if (argument.size() > static_cast<std::size_t>(kMaxLinkLength)) {
            continue;
        }
        const QUrl url(QString::fromStdString(argument), QUrl::StrictMode);
        if (isHxLink(url)) {
            return url;
        }
    }
    return {};
}

bool forwardToRunningInstance(const QString& socketName, const QUrl& link,
                              std::chrono::milliseconds timeout) {
    // One deadline covers all attempts and waits together.
    const QDeadlineTimer deadline(timeout);
    QByteArray line = kPrefix.toByteArray();
    if (!link.isEmpty()) {
        line += link.toEncoded();
    }
    line += '\n';
    // The running window may still be setting up its socket: try until the deadline.
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(socketName);
        // The time may run out after the loop's test; the lower bound of 1 still gives the wait a
        // positive timeout.
        if (socket.waitForConnected(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())))) {
            socket.write(line);
            // write() only fills the buffer; this wait sends it without needing an event loop.
            const bool written =
                socket.waitForBytesWritten(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
            socket.disconnectFromServer();
            if (socket.state() != QLocalSocket::UnconnectedState) {
                socket.waitForDisconnected(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
            }
            // True means that the line was written; the server sends no reply.
            return written;
        }
        // Only a missing or refusing server can be one that is still starting; any other error
        // ends the attempt at once.
        if (socket.error() != QLocalSocket::ServerNotFoundError &&
            socket.error() != QLocalSocket::ConnectionRefusedError) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

InstanceServer::InstanceServer(QObject* parent)
    : QObject(parent) {
    // Limits the socket to the same user and has to be set before listen().
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        // One signal can stand for several waiting connections, so the queue is emptied.
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            socket->setParent(this);
            socket->setReadBufferSize(kMaxLine);
            QPointer<QLocalSocket> guarded(socket);
            // Runs from the moment of acceptance, so a peer that sends slowly still gets 2000 ms
            // in all. With the socket as context, the timer lapses when the socket is deleted
            // earlier.
            QTimer::singleShot(kReadTimeoutMs, socket, [guarded] {
                if (guarded) {
                    guarded->abort();
                    guarded->deleteLater();
                }
            });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                // Waits for a full line or a full buffer. The buffer stops growing at kMaxLine, so
                // without the second test an endless line would sit here until the timer fires.
                if (!socket->canReadLine() && socket->bytesAvailable() < kMaxLine) {
                    return;
                }
                // Has to be read before abort(), which discards what is buffered.
                QByteArray line = socket->readLine(kMaxLine);
                socket->abort();
                socket->deleteLater();
                while (line.endsWith('\n') || line.endsWith('\r')) {
                    line.chop(1);
                }
                if (!line.startsWith(kPrefix)) {
                    qCWarning(lcShell) << "[Shell] an unknown message on the instance socket was ignored";
                    return;
                }
                const QByteArray rest = line.mid(kPrefix.size());
                QUrl link;
                if (!rest.isEmpty()) {
                    const QUrl candidate = QUrl::fromEncoded(rest, QUrl::StrictMode);
                    if (isHxLink(candidate)) {
                        link = candidate;
                    } else {
                        qCWarning(lcShell) << "[Shell] a second start forwarded something that is no hx link";
                    }
                }
                // A refused link still asks for the window, with an empty URL; a line with the
                // wrong prefix never gets this far.
                emit forwarded(link);
            });
        }
    });
}

InstanceServer::~InstanceServer() {
    close();
}

bool InstanceServer::listen(const QString& socketName) {
    QLocalServer::removeServer(socketName);
    if (!server_.listen(socketName)) {
        qCWarning(lcShell).noquote() << "[Shell] a second start cannot reach this window:"
                                     << server_.errorString();
        return false;
    }
    return true;
}

void InstanceServer::close() {
    // Stops new connections only; sockets already accepted end by their own line or timer.
    server_.close();
}

} // namespace halvex::runner
