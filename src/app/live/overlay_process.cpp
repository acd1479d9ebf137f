/*
 * Starts, watches and ends the overlay child processes, gives the current child the user's id over
 * TCP, and polls the back-channel. initOverlay closes the old hand-off, ends both children,
 * listens, and only then starts a child, because listenHandoff makes the token that startChild
 * puts in the child's environment. runtime_ and editing_ say which child is current; a process
 * dropped from them may live a little longer as a child object of this one. A runtime overlay's
 * end arrives as a signal, an editing overlay's end is found by a timer.
 */
#include "app/live/overlay_process.h"

#include "model/required.h"

#include <array>
#include <stdexcept>
#include <utility>

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>

namespace halvex::app {

namespace {

// 32 random bytes from the system's source, as hex text.
QByteArray makeToken() {
    std::array<quint32, 8> words{};
    QRandomGenerator::system()->fillRange(words.data(), static_cast<qsizetype>(words.size()));
    return QByteArray(reinterpret_cast<const char*>(words.data()), sizeof words).toHex();
}

// Compares every byte, so that the time taken tells nothing about the token.
bool sameToken(const QByteArray& a, const QByteArray& b) {
    // Two empty values do not match: closeHandoff empties token_, and a bare line end must not
    // then pass as the token.
    if (a.size() != b.size() || a.isEmpty()) {
        return false;
    }
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    }
    return diff == 0;
}

} // namespace

QStringList OverlayProcess::childArguments(bool editing, qint64 parentPid) {
    QStringList args{QStringLiteral("--overlay")};
    if (editing) {
        args << QStringLiteral("--overlay-editing");
    }
    args << QStringLiteral("--parent-pid") << QString::number(parentPid);
    return args;
}

// clock_ is declared before the timers, since they are made from it. A missing userId or an empty
// program is refused here with an exception, so the methods below use both unchecked.
OverlayProcess::OverlayProcess(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , settings_(model::required(dependencies.settings, "OverlayProcess", "the settings store"))
    , reporter_(model::required(dependencies.reporter, "OverlayProcess", "a crash reporter"))
    , clock_(model::required(std::move(dependencies.clock), "OverlayProcess", "a clock"))
    , userId_(std::move(dependencies.userId))
    , program_(std::move(dependencies.program))
    , parentPid_(dependencies.parentPid)
    , useMobileUi_(dependencies.useMobileUi)
    , handoffAddress_(dependencies.handoffAddress)
    , handoffPortSetting_(dependencies.handoffPort)
    , backChannel_(std::move(dependencies.backChannel))
    , editingWatch_(clock_->createTimer())
    , backChannelTimer_(clock_->createTimer()) {
    if (!userId_) {
        throw std::invalid_argument("OverlayProcess needs the signed-in user's id");
    }
    if (program_.isEmpty()) {
        throw std::invalid_argument("OverlayProcess needs the program to start");
    }
}

OverlayProcess::~OverlayProcess() {
    cancelBackChannel();
    editingWatch_->stop();
    closeHandoff();
    // No event loop runs after this: the children, also those killed and
    // not yet gone, are ended here and now.
    for (QProcess* process : findChildren<QProcess*>()) {
        // waitForFinished below can emit finished; without this the handler from initOverlay would
        // run on an object that is being destroyed.
        process->disconnect(this);
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(1000);
        }
    }
}

void OverlayProcess::report(std::exception_ptr error, const char* operation) const {
    reporter_->captureException(
        std::move(error),
        model::CrashContext{"overlayProcess", nlohmann::ordered_json{{"operation", operation}}});
}

// Forgets the child first and then kills it, so a runtime overlay no longer counts as running at
// once. With this object's connections cut, a child ended here emits no childEnded. The process
// object deletes itself on finished; one that had already stopped would send no such signal, so it
// goes to deleteLater directly.
void OverlayProcess::endChild(QPointer<QProcess>& child) {
    QProcess* process = child.data();
    child.clear();
    if (process == nullptr) {
        return;
    }
    // Not waited for: the process object goes once the child has ended.
    process->disconnect(this);
    if (process->state() == QProcess::NotRunning) {
        process->deleteLater();
        return;
    }
    connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->kill();
}

void OverlayProcess::closeHandoff() {
    // The time-outs hold plain client pointers, so they must go before the server, which owns the
    // client sockets. A client without an entry here is also ignored by answer.
    waiting_.clear();
    if (handoff_ != nullptr) {
        handoff_->close();
        handoff_->deleteLater();
        handoff_ = nullptr;
    }
    token_.clear();
}

// Asks the server rather than the setting, since a setting of 0 lets the system choose the port.
std::optional<std::uint16_t> OverlayProcess::handoffPort() const {
    if (handoff_ == nullptr || !handoff_->isListening()) {
        return std::nullopt;
    }
    return handoff_->serverPort();
}

bool OverlayProcess::listenHandoff() {
    auto* server = new QTcpServer(this);
    // Qt listens without address reuse for others: a second listener on the
    // port fails while this one is open.
    if (!server->listen(handoffAddress_, handoffPortSetting_)) {
        const std::string why = server->errorString().toStdString();
        delete server;
        report(std::make_exception_ptr(std::runtime_error("The overlay hand-off cannot listen on " +
                                                          handoffAddress_.toString().toStdString() + ":" +
                                                          std::to_string(handoffPortSetting_) + ": " + why)),
               "initOverlay");
        return false;
    }
    handoff_ = server;
    token_ = makeToken();
    connect(server, &QTcpServer::newConnection, this, [this, server] {
        while (QTcpSocket* client = server->nextPendingConnection()) {
            connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
            connect(client, &QObject::destroyed, this, [this, client] { waiting_.erase(client); });
            connect(client, &QTcpSocket::readyRead, this, [this, client] { answer(client); });
            auto timer = clock_->createTimer();
            timer->start(std::chrono::duration_cast<std::chrono::milliseconds>(kHandoffReadTimeout),
                         [client] {
                             // Its destruction takes it off the waiting list.
                             client->abort();
                             client->deleteLater();
                         });
            // The entry must exist before answer runs, as answer ignores clients without one. The
            // direct call serves data that arrived before readyRead was connected.
            waiting_[client] = std::move(timer);
            answer(client);
        }
    });
    return true;
}

void OverlayProcess::answer(QTcpSocket* client) {
    if (waiting_.find(client) == waiting_.end()) {
        return;
    }
    // The token is 64 hex characters, so need is 65 with the line end. A client is left waiting
    // until 65 bytes or a whole line are there: "abc" waits, "abc" with a line end is read and
    // fails on its length, and 65 bytes that do not finish with a line end fail too.
    const qsizetype need = token_.size() + 1;
    if (client->bytesAvailable() < need && !client->canReadLine()) {
        return;
    }
    const QByteArray line = client->read(need);
    // The time-out goes with the entry, and a later readyRead finds no entry, so a client is
    // judged once.
    waiting_.erase(client);
    QByteArray sent = line;
    if (sent.endsWith('\n')) {
        sent.chop(1);
    }
    if (!line.endsWith('\n') || !sameToken(sent, token_)) {
        // Not the child: nothing is written.
        client->abort();
        client->deleteLater();
        return;
    }
    const QJsonObject object{{QStringLiteral("userId"), QString::fromStdString(userId_())}};
    client->write(QJsonDocument(object).toJson(QJsonDocument::Compact));
    // Closes after the written bytes have been sent, where abort would drop them; the disconnected
    // signal then deletes the client.
    client->disconnectFromHost();
}

// Needs the token_ that listenHandoff made. Blocks until the process has started or failed; a
// failure deletes the object and throws, and initOverlay reports it. childStarted is emitted
// before the caller stores the pointer, so during that signal runtimeRunning and editingRunning do
// not yet show the new child.
QProcess* OverlayProcess::startChild(bool editing) {
    auto* process = new QProcess(this);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HX_OVERLAY"), QStringLiteral("1"));
    env.insert(QStringLiteral("HX_OVERLAY_EDITING"), editing ? QStringLiteral("1") : QStringLiteral("0"));
    env.insert(QStringLiteral("HX_PARENT_PID"), QString::number(parentPid_));
    env.insert(QStringLiteral("HX_OVERLAY_TOKEN"), QString::fromLatin1(token_));
    process->setProcessEnvironment(env);
    process->setProgram(program_);
    process->setArguments(childArguments(editing, parentPid_));
    process->setWorkingDirectory(QFileInfo(program_).absolutePath());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start();
    if (!process->waitForStarted()) {
        const std::string why = process->errorString().toStdString();
        delete process;
        throw std::runtime_error("The overlay process did not start: " + why);
    }
    emit childStarted(process->processId());
    return process;
}

void OverlayProcess::initOverlay(bool editing) {
    if (useMobileUi_ || (!editing && runtime_ != nullptr)) {
        return;
    }
    // The old server holds the port, so it has to be closed before listenHandoff opens a new one.
    closeHandoff();
    try {
        endChild(editing_);
        endChild(runtime_);
    } catch (...) {
        // Kill failures are swallowed; the start goes on.
    }
    editingWatch_->stop();
    if (!listenHandoff()) {
        return;
    }
    try {
        QProcess* child = startChild(editing);
        if (editing) {
            editing_ = child;
            scheduleEditingWatch();
        } else {
            runtime_ = child;
            // An overlay that ends is forgotten, so that the next toggle starts one.
            connect(child, &QProcess::finished, this, [this, child](int exitCode, QProcess::ExitStatus) {
                if (runtime_ == child) {
                    runtime_.clear();
                    child->deleteLater();
                }
                // For the current child runtime_ is already empty here, so a listener sees no
                // runtime overlay.
                emit childEnded(exitCode);
            });
        }
    } catch (...) {
        report(std::current_exception(), "initOverlay");
    }
}

// Each firing looks once and starts the timer again while the editing child runs. If editing_ was
// cleared meanwhile, the chain ends.
void OverlayProcess::scheduleEditingWatch() {
    editingWatch_->start(std::chrono::duration_cast<std::chrono::milliseconds>(kEditingWatchPeriod), [this] {
        QProcess* child = editing_.data();
        if (child == nullptr) {
            return;
        }
        if (child->state() != QProcess::NotRunning) {
            scheduleEditingWatch();
            return;
        }
        // A crash or a non-zero exit code, such as 1, ends the watch without starting the runtime
        // overlay.
        const bool clean = child->exitStatus() == QProcess::NormalExit && child->exitCode() == 0;
        emit childEnded(child->exitCode());
        editing_.clear();
        child->deleteLater();
        if (clean && settings_.overlay()) {
            initOverlay(false);
        }
    });
}

// Looks only at runtime_: while an editing overlay runs, a toggle goes to initOverlay(false),
// which ends the editing overlay and starts the runtime one.
void OverlayProcess::toggleOverlay() {
    if (useMobileUi_) {
        return;
    }
    if (runtime_ == nullptr) {
        initOverlay(false);
        return;
    }
    try {
        endChild(runtime_);
        closeHandoff();
    } catch (...) {
        report(std::current_exception(), "toggleOverlay");
    }
}

void OverlayProcess::shutdownOverlayForUpdate() {
    closeHandoff();
    editingWatch_->stop();
    try {
        endChild(editing_);
        endChild(runtime_);
    } catch (...) {
        report(std::current_exception(), "shutdownOverlayForUpdate");
    }
}

bool OverlayProcess::overlayProcessRunning() const {
    return runtime_ != nullptr;
}

void OverlayProcess::startBackChannel() {
    // The stamp of the last applied file is kept: a request is applied once,
    // however often telemetry restarts.
    backChannelTimer_->stop();
    try {
        backChannel_.ensureFolder();
        backChannel_.read();
    } catch (...) {
        report(std::current_exception(), "startBackChannel");
    }
    // Outside the try, so the poll starts even when the folder or the first read failed.
    scheduleBackChannel();
}

void OverlayProcess::scheduleBackChannel() {
    backChannelTimer_->start(std::chrono::duration_cast<std::chrono::milliseconds>(kBackChannelPeriod),
                             [this] {
                                 backChannel_.read();
                                 scheduleBackChannel();
                             });
}

void OverlayProcess::cancelBackChannel() {
    backChannelTimer_->stop();
}

void OverlayProcess::raceOnChanged(bool raceOn) {
    // The active timer is the sign that a poll runs. When raceOn falls, nothing is stopped here.
    if (raceOn && !backChannelTimer_->isActive()) {
        startBackChannel();
    }
}

} // namespace halvex::app
