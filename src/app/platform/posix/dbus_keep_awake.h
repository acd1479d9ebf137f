#pragma once

// Keep-awake on a freedesktop desktop: the screensaver's inhibition over the
// session bus (org.freedesktop.ScreenSaver Inhibit / UnInhibit), which keeps
// the screen on and the session from going idle. The desktop drops the
// inhibition by itself when this process's bus connection ends.
//
// Calls are asynchronous, so a slow or missing bus never stalls the window's
// thread: hold() sends Inhibit and keeps the cookie when it answers; a
// release() before that answer withdraws the inhibition as soon as it comes.
// Without a session bus both calls answer false and nothing happens.

#include "app/platform/keep_awake.h"

#include <cstdint>
#include <optional>

#include <QDBusConnection>
#include <QObject>
#include <QString>

namespace halvex::platform {

// Where the inhibition is asked for.
struct ScreenSaverTarget {
    QString service = QStringLiteral("org.freedesktop.ScreenSaver");
    QString path = QStringLiteral("/org/freedesktop/ScreenSaver");
    QString interface = QStringLiteral("org.freedesktop.ScreenSaver");
};

class DBusKeepAwake final : public QObject, public KeepAwake {
    Q_OBJECT

public:
    using Target = ScreenSaverTarget;

    // The session bus's screensaver; the bus is reached at the first hold().
    DBusKeepAwake();
    DBusKeepAwake(QDBusConnection bus, Target target, QObject* parent = nullptr);
    ~DBusKeepAwake() override;

    bool hold() override;
    bool release() override;

    // The inhibition is in force (the screensaver answered Inhibit).
    bool inhibited() const { return cookie_.has_value(); }

signals:
    // After every answer of the screensaver, for those who wait on it.
    void settled();

private:
    void inhibitAnswered(std::optional<std::uint32_t> cookie);
    void unInhibit(std::uint32_t cookie);

    QDBusConnection& bus();

    std::optional<QDBusConnection> bus_;
    Target target_;
    std::optional<std::uint32_t> cookie_;
    bool wanted_ = false;  // the last call was hold()
    bool pending_ = false; // an Inhibit has not been answered yet
};

} // namespace halvex::platform
