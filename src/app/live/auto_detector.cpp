/*
 * Finds out which game is sending telemetry by listening on the games' UDP ports until an adapter
 * recognises a datagram. startListening() binds one socket per distinct port, and each read passes
 * its datagrams to the adapters in a fixed order. The first game that passes the beta gate and
 * doesn't conflict with a running recording becomes the active one; the sockets are then closed
 * and its telemetry started. handleAutoDetectGame() is a second way in, for a game already
 * identified by the caller, and switches without touching the sockets. Both ways record the game
 * in `lastAutoDetected_`.
 */
#include "app/live/auto_detector.h"

#include "model/required.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include <QUdpSocket>
#include <QVariant>

namespace halvex::app {

using model::GameId;

namespace {

constexpr const char* kOwner = "AutoDetector";
// Larger than any UDP payload over IPv4 (65507 bytes), so a datagram is never cut short.
constexpr std::size_t kMaxDatagram = 65536;
// Datagrams read per read event at most, as the game socket does.
constexpr std::size_t kMaxDatagramsPerRead = 256;
// Where two games share a port, the earlier one here makes the socket and is its `madeFor`, which
// adapterFor() looks at.
constexpr std::array<GameId, 5> kListenOrder{GameId::forzaMotorsport, GameId::forzaHorizon5, GameId::f125,
                                             GameId::projectMotorRacing, GameId::lmu};

std::string name(GameId game) {
    return std::string(model::enumName(game));
}

// The type behind an exception_ptr can only be reached by throwing it again.
std::string errorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

} // namespace

AutoDetector::AutoDetector(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies))
    , buffer_(kMaxDatagram) {
    model::required(deps_.connection, kOwner, "the connection settings");
    model::required(deps_.beta, kOwner, "the beta gates");
    model::required(deps_.recorder, kOwner, "the recorder");
    model::required(deps_.reporter, kOwner, "a crash reporter");
    if (!deps_.setActiveConnectionGame || !deps_.startTelemetryForActiveGame) {
        throw std::invalid_argument("AutoDetector needs the game switch and the active game's start");
    }
    // The adapters are asked in kTelemetryAdapterOrder, whatever order they were passed in. Null
    // entries, and adapters of a game outside that order, are dropped here, so later loops needn't
    // check for null.
    for (const GameId game : telemetry::kTelemetryAdapterOrder) {
        for (auto* adapter : deps_.adapters) {
            if (adapter != nullptr && adapter->gameId() == game) {
                ordered_.push_back(adapter);
            }
        }
    }
}

AutoDetector::~AutoDetector() {
    closeSockets();
}

// Returns false when no game could be listened for, or on an unexpected error; the sockets are
// closed again in the second case. A repeated call drops the earlier sockets and starts afresh.
bool AutoDetector::startListening() {
    try {
        closeSockets();
        detected_ = false;
        line("[AutoDetect] Starting auto-detect listening on all game ports");
        std::map<std::int64_t, QUdpSocket*> byPort;
        for (const GameId game : kListenOrder) {
            // This game gets no socket; the LMU probe started below stands in for one.
            if (game == GameId::lmu) {
                continue;
            }
            if (game == GameId::forzaHorizon5 && !deps_.beta->fh5BetaEnabled()) {
                deps_.beta->logFh5Gate("startAutoDetectListening");
                continue;
            }
            // A failure here costs only this game: it is logged and the loop goes on with the
            // next.
            try {
                const auto settings = deps_.connection->settingsFor(game);
                const auto found = byPort.find(settings.port);
                // If two games are both set to port 5300, the first binds it and the second only
                // gets an entry to the same socket, so `entries_` can be longer than `sockets_`.
                if (found != byPort.end()) {
                    entries_[game] = found->second;
                    line("[AutoDetect] Reusing port " + std::to_string(settings.port) + " socket for " +
                         name(game));
                    continue;
                }
                // Checked before the cast to 16 bits, where 65536 would wrap to 0 and bind would
                // pick a port of its own.
                if (settings.port < 1 || settings.port > 65535) {
                    throw std::runtime_error("port " + std::to_string(settings.port));
                }
                auto* socket = new QUdpSocket(this);
                if (!socket->bind(QHostAddress(QHostAddress::AnyIPv4), static_cast<quint16>(settings.port),
                                  QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint)) {
                    // The error text belongs to the socket, so it is copied before the delete.
                    const std::string why = socket->errorString().toStdString();
                    delete socket;
                    throw std::runtime_error(why);
                }
                // Has to follow the bind: before it, Qt has no underlying socket to set the option
                // on.
                socket->setSocketOption(QAbstractSocket::MulticastTtlOption, QVariant(1));
                Socket entry{.socket = socket, .madeFor = game, .joinedGroup = std::nullopt};
                if (settings.useMulticast && settings.multicastAddress &&
                    !settings.multicastAddress->empty()) {
                    QHostAddress group;
                    const bool joined =
                        group.setAddress(QString::fromStdString(*settings.multicastAddress)) &&
                        group.isMulticast() &&
                        (deps_.multicastInterface
                             ? socket->joinMulticastGroup(group, *deps_.multicastInterface)
                             : socket->joinMulticastGroup(group));
                    // A failed join is only logged, and the socket still receives what is sent
                    // straight to its port. The group is kept only on success, so closeSockets()
                    // leaves only groups that were joined.
                    if (joined) {
                        entry.joinedGroup = group;
                    } else {
                        line("[AutoDetect] Failed to join multicast for " + name(game) + ": " +
                             socket->errorString().toStdString());
                    }
                }
                connect(socket, &QUdpSocket::readyRead, this, [this, socket] { readPending(socket); });
                sockets_.push_back(entry);
                byPort[settings.port] = socket;
                entries_[game] = socket;
            } catch (...) {
                line("[AutoDetect] Failed to create socket for " + name(game) + ": " +
                     errorText(std::current_exception()));
            }
        }
        // The LMU probe isn't started in this case, so it never runs as the only means of
        // detection.
        if (entries_.empty()) {
            line("[AutoDetect] No sockets created, falling back to active game");
            return false;
        }
        if (deps_.startLmuProbe) {
            deps_.startLmuProbe();
        }
        return true;
    } catch (...) {
        line("[AutoDetect] Error starting auto-detect: " + errorText(std::current_exception()));
        deps_.reporter->captureException(std::current_exception());
        closeSockets();
        return false;
    }
}

void AutoDetector::closeSockets() {
    // Lets the destructor and startListening() call this at any time. The probe is started only
    // once there are entries, so returning here leaves none of ours running.
    if (entries_.empty() && sockets_.empty()) {
        return;
    }
    if (deps_.stopLmuProbe) {
        deps_.stopLmuProbe();
    }
    line("[AutoDetect] Closing " + std::to_string(sockets_.size()) + " auto-detect sockets");
    for (auto& entry : sockets_) {
        try {
            // Cut off first, so that closing the socket can't call back into this object.
            disconnect(entry.socket, nullptr, this, nullptr);
            if (entry.joinedGroup) {
                // A failure to leave changes nothing: the socket closes anyway.
                if (deps_.multicastInterface) {
                    entry.socket->leaveMulticastGroup(*entry.joinedGroup, *deps_.multicastInterface);
                } else {
                    entry.socket->leaveMulticastGroup(*entry.joinedGroup);
                }
            }
            entry.socket->close();
            // Later: this may run inside the socket's own read event.
            entry.socket->deleteLater();
        } catch (...) {
            line("[AutoDetect] Error closing auto-detect socket: " + errorText(std::current_exception()));
        }
    }
    // Both hold plain pointers to the same sockets and must be emptied together. An empty
    // `sockets_` is also what ends a readPending() loop still on the stack.
    sockets_.clear();
    entries_.clear();
}

// Games sharing a socket report the same port.
std::map<GameId, quint16> AutoDetector::listenedPorts() const {
    std::map<GameId, quint16> ports;
    for (const auto& [game, socket] : entries_) {
        ports[game] = socket->localPort();
    }
    return ports;
}

void AutoDetector::readPending(QUdpSocket* socket) {
    // Looked up afresh on each pass, because handling a packet can empty `sockets_`. The loop
    // tests it before it touches the socket.
    const auto owner = [&]() -> const Socket* {
        for (const auto& s : sockets_) {
            if (s.socket == socket) {
                return &s;
            }
        }
        return nullptr;
    };
    std::size_t read = 0;
    // A detected game closes every auto-detect socket, this one included.
    while (read < kMaxDatagramsPerRead && owner() != nullptr && socket->hasPendingDatagrams()) {
        const qint64 size = socket->readDatagram(buffer_.data(), static_cast<qint64>(buffer_.size()));
        ++read;
        // Empty datagrams and failed reads have already been counted, so a run of them still ends
        // at the limit.
        if (size <= 0) {
            continue;
        }
        // A copy, since handlePacket() may clear `sockets_` while it still uses the entry. The
        // datagram itself is a view into `buffer_`, valid until the next read.
        const Socket entry = *owner();
        handlePacket(entry, telemetry::Datagram(reinterpret_cast<const std::uint8_t*>(buffer_.data()),
                                                static_cast<std::size_t>(size)));
    }
}

telemetry::TelemetryAdapter* AutoDetector::adapterFor(const Socket& socket,
                                                      telemetry::Datagram datagram) const {
    for (auto* adapter : ordered_) {
        // On a socket made for Project Motor Racing only that game's adapter is asked, so no other
        // can claim its packets. On the remaining sockets the first adapter to support the
        // datagram wins, whichever game the port was set for.
        if (socket.madeFor == GameId::projectMotorRacing && adapter->gameId() != GameId::projectMotorRacing) {
            continue;
        }
        if (adapter->supports(datagram)) {
            return adapter;
        }
    }
    return nullptr;
}

// While an F1 25 recording runs, a Forza packet gives true and is ignored, but an F1 25 packet
// gives false and may be detected.
bool AutoDetector::keepsRecordingGame(GameId game) const {
    if (!deps_.recorder->recordingActive()) {
        return false;
    }
    // A recording started before any game sent takes the first game heard.
    const auto recording = deps_.recorder->recordingGameId();
    return recording && *recording != game;
}

void AutoDetector::handlePacket(const Socket& socket, telemetry::Datagram datagram) {
    try {
        if (detected_) {
            return;
        }
        auto* adapter = adapterFor(socket, datagram);
        if (adapter == nullptr) {
            return;
        }
        const GameId game = adapter->gameId();
        // A game held back here or by the recording leaves the sockets open, so a later packet of
        // another game can still be detected.
        if (!deps_.beta->isAllowed(game)) {
            if (game == GameId::forzaHorizon5) {
                deps_.beta->logFh5Gate("handleAutoDetectPacket");
            }
            return;
        }
        if (keepsRecordingGame(game)) {
            return;
        }
        // The port is read while the socket is still open; a closed one reports 0.
        line("[AutoDetect] Detected game: " + name(game) + " from port " +
             std::to_string(socket.socket->localPort()));
        // Set before the calls below, so a packet handled while they run is ignored. The sockets
        // are closed before telemetry starts, which frees the ports for it.
        detected_ = true;
        lastAutoDetected_ = game;
        // Stores the choice; an already active game stays as it is.
        deps_.connection->setActiveGame(game);
        closeSockets();
        deps_.startTelemetryForActiveGame();
    } catch (...) {
        // Runs from a socket's signal, and Qt doesn't support exceptions passing through its event
        // loop.
        line("[AutoDetect] Error handling packet: " + errorText(std::current_exception()));
        deps_.reporter->captureException(std::current_exception());
    }
}

void AutoDetector::handleAutoDetectGame(GameId game) {
    try {
        if (!deps_.connection->autoDetectEnabled() || keepsRecordingGame(game)) {
            return;
        }
        if (!deps_.beta->isAllowed(game)) {
            if (game == GameId::forzaHorizon5) {
                deps_.beta->logFh5Gate("handleAutoDetectGame");
            }
            return;
        }
        // Each detected game switches once. If f125 was the last detected and another game has
        // since been made active, hearing f125 again changes nothing while `lastAutoDetected_`
        // still holds it.
        if (game == deps_.connection->activeGame() || game == lastAutoDetected_) {
            return;
        }
        lastAutoDetected_ = game;
        line("[ConnectionSettings] Auto-detected game: " + name(game) + ", switching...");
        deps_.setActiveConnectionGame(game);
    } catch (...) {
        deps_.reporter->captureException(std::current_exception());
    }
}

} // namespace halvex::app
