#pragma once

// This machine's IPv4 addresses, which the connection settings page shows so
// that the user can point a game at this machine.

#include "model/crash_reporter.h"

#include <functional>

#include <QHostAddress>
#include <QList>
#include <QString>
#include <QStringList>

namespace halvex::app {

struct NetworkInterfaceAddresses {
    QString name;
    QList<QHostAddress> addresses;
};

// Lists the interfaces in the system's order; may throw.
using InterfaceLister = std::function<QList<NetworkInterfaceAddresses>()>;

// Every interface the system lists, loopback included, with its addresses.
QList<NetworkInterfaceAddresses> systemNetworkInterfaces();

// The IPv4 addresses as text, interfaces in the lister's order and each
// interface's addresses in theirs; link-local addresses (169.254.x.x) are left
// out, duplicates are kept, and the list is empty when there are none. A
// lister that fails is reported and gives ["127.0.0.1"]. Listing is a local
// call that does not wait on the network.
QStringList deviceIpv4Addresses(const InterfaceLister& lister, model::CrashReporter& reporter);

// The same over the system's interfaces.
QStringList getDeviceIpAddress(model::CrashReporter& reporter);

} // namespace halvex::app
