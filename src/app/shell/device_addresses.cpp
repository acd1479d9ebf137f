/*
 * Flattens the network interfaces into a list of IPv4 texts. The lister is passed in, so the
 * filtering can run on made-up interfaces, and a failure while listing or filtering ends in the
 * loopback address.
 */
#include "app/shell/device_addresses.h"

#include <exception>

#include <QNetworkInterface>

namespace halvex::app {

QList<NetworkInterfaceAddresses> systemNetworkInterfaces() {
    QList<NetworkInterfaceAddresses> interfaces;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        NetworkInterfaceAddresses entry{interface.name(), {}};
        for (const QNetworkAddressEntry& address : interface.addressEntries()) {
            entry.addresses.append(address.ip());
        }
        interfaces.append(entry);
    }
    return interfaces;
}

QStringList deviceIpv4Addresses(const InterfaceLister& lister, model::CrashReporter& reporter) {
    try {
        QStringList addresses;
        for (const auto& interface : lister()) {
            for (const QHostAddress& address : interface.addresses) {
                if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLinkLocal()) {
                    addresses.append(address.toString());
                }
            }
        }
        return addresses;
    } catch (...) {
        reporter.captureException(std::current_exception());
        // Callers get a usable entry here, which keeps a failed listing distinct from an empty
        // one.
        return {QStringLiteral("127.0.0.1")};
    }
}

QStringList getDeviceIpAddress(model::CrashReporter& reporter) {
    return deviceIpv4Addresses(systemNetworkInterfaces, reporter);
}

} // namespace halvex::app
