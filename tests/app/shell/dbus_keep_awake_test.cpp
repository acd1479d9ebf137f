/*
 * Runs DBusKeepAwake against a fake screensaver on a session bus that the test starts itself. The
 * fixture opens two named connections to that bus: one exports the fake, the other belongs to the
 * object under test, so requests cross a real bus. Calls and replies are handled by the Qt event
 * loop, so a test has to spin it through a wait before it looks at what the fake recorded. The
 * last two tests start no daemon and cover the cases without a connection.
 */
#include "app/platform/posix/dbus_keep_awake.h"

#include <memory>
#include <vector>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QObject>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

namespace halvex::platform {
namespace {

constexpr int kWaitMs = 10000;

// The desktop's screensaver as the test's own bus shows it: it hands out
// cookies and records what it was asked.
class FakeScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    std::vector<QString> inhibitedBy;
    std::vector<uint> released;
    // A non-zero start tells the answered cookie from a default 0: released equals {7} only if the
    // value in the reply came back.
    uint nextCookie = 7;

public slots:
    uint Inhibit(const QString& application, const QString& reason) {
        inhibitedBy.push_back(application + ": " + reason);
        emit called();
        return nextCookie++;
    }
    void UnInhibit(uint cookie) {
        released.push_back(cookie);
        emit called();
    }

signals:
    void called();
};

// A private session bus for the test alone (dbus-daemon), never the user's.
class PrivateBus {
public:
    // Each early return leaves address_ empty, which SetUp takes as the sign that no bus is there.
    PrivateBus() {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty()) {
            return;
        }
        // With --nofork the daemon stays this process's own child, so the destructor's kill() ends
        // it. The address is printed to stdout, where the code below reads it.
        process_.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                QStringLiteral("--print-address=1")});
        if (!process_.waitForStarted(kWaitMs) ||
            !QTest::qWaitFor([this] { return process_.canReadLine(); }, kWaitMs)) {
            return;
        }
        // canReadLine() was true, so this is a whole line; trimming takes off its newline.
        address_ = QString::fromUtf8(process_.readLine()).trimmed();
    }
    ~PrivateBus() {
        // Qt keeps named connections in a table of its own. Without this, the next test's
        // connectToBus would get the old connection of the same name, to a daemon that is gone.
        QDBusConnection::disconnectFromBus(QStringLiteral("halvex-test-service"));
        QDBusConnection::disconnectFromBus(QStringLiteral("halvex-test-client"));
        process_.kill();
        process_.waitForFinished(kWaitMs);
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    const QString& address() const { return address_; }
    QDBusConnection connect(const QString& name) const {
        return QDBusConnection::connectToBus(address_, name);
    }

private:
    QProcess process_;
    QString address_;
};

class DBusKeepAwakeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon (tools/install-deps) did not start";
        service = bus.connect(QStringLiteral("halvex-test-service"));
        ASSERT_TRUE(service.isConnected());
        // The object is exported before the service name is taken, so whoever finds the name also
        // finds the object.
        ASSERT_TRUE(service.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &screenSaver,
                                           QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
        keepAwake = std::make_unique<DBusKeepAwake>(bus.connect(QStringLiteral("halvex-test-client")),
                                                    ScreenSaverTarget{});
    }

    // Counts both kinds of call together: 2 means one Inhibit and one UnInhibit.
    void waitForCalls(std::size_t count) {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return screenSaver.inhibitedBy.size() + screenSaver.released.size() >= count; }, kWaitMs));
    }

    // Declared first and so destroyed last: the daemon outlives the objects that use its
    // connections.
    PrivateBus bus;
    QDBusConnection service{QString()};
    FakeScreenSaver screenSaver;
    std::unique_ptr<DBusKeepAwake> keepAwake;
};

TEST_F(DBusKeepAwakeTest, InhibitsTheScreenSaverOnceAndWithdrawsIt) {
    QSignalSpy settled(keepAwake.get(), &DBusKeepAwake::settled);
    EXPECT_TRUE(keepAwake->hold());
    EXPECT_TRUE(keepAwake->hold()) << "already asked: no second request";
    ASSERT_TRUE(settled.wait(kWaitMs));
    EXPECT_TRUE(keepAwake->inhibited());
    ASSERT_EQ(screenSaver.inhibitedBy.size(), 1u);
    EXPECT_EQ(screenSaver.inhibitedBy[0], "Halvex: A local-network sync is running");

    EXPECT_TRUE(keepAwake->release());
    waitForCalls(2);
    EXPECT_EQ(screenSaver.released, (std::vector<uint>{7}));
    EXPECT_FALSE(keepAwake->inhibited());
}

TEST_F(DBusKeepAwakeTest, AReleaseBeforeTheAnswerWithdrawsTheInhibitionWhenItComes) {
    // No event loop runs between these two calls, so the cookie is still unknown at the release
    // and can only be sent back once the reply is handled.
    keepAwake->hold();
    keepAwake->release();
    waitForCalls(2);
    EXPECT_EQ(screenSaver.inhibitedBy.size(), 1u);
    EXPECT_EQ(screenSaver.released, (std::vector<uint>{7}));
    EXPECT_FALSE(keepAwake->inhibited());
}

TEST(DBusKeepAwake, WithoutABusNothingIsHeld) {
    DBusKeepAwake keepAwake(QDBusConnection(QStringLiteral("halvex-no-bus")), ScreenSaverTarget{});
    EXPECT_FALSE(keepAwake.hold());
    EXPECT_FALSE(keepAwake.release());
    EXPECT_FALSE(keepAwake.inhibited());
}

TEST(DBusKeepAwake, ARequestWithdrawnBeforeAnyWasMadeNeedsNoBus) {
    // The program's own: the session bus is reached at the first hold(), so a
    // start without a desktop session neither connects nor warns.
    DBusKeepAwake keepAwake;
    EXPECT_TRUE(keepAwake.release());
    EXPECT_FALSE(keepAwake.inhibited());
}

} // namespace
} // namespace halvex::platform

#include "dbus_keep_awake_test.moc"
