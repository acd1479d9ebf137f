/*
 * Checks how the device's IPv4 addresses are picked from a list of network interfaces. Three tests
 * pass in a lister of their own, which fixes the input or makes it fail; the last one reads the
 * real system's interfaces.
 */
#include "app/shell/device_addresses.h"
#include "support/failing_crash_reporter.h"
#include "support/recording_crash_reporter.h"

#include <stdexcept>

#include <QNetworkInterface>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

TEST(DeviceIpv4Addresses, ListsIpv4AddressesInTheSystemsOrder) {
    test_support::RecordingCrashReporter reporter;
    const auto lister = [] {
        return QList<NetworkInterfaceAddresses>{
            {"lo", {QHostAddress("127.0.0.1"), QHostAddress("::1")}},
            {"eth0", {QHostAddress("fe80::1"), QHostAddress("192.168.1.20"), QHostAddress("169.254.3.4")}},
            {"wlan0", {QHostAddress("10.0.0.5"), QHostAddress("192.168.1.20")}},
            {"down0", {}},
        };
    };
    EXPECT_EQ(deviceIpv4Addresses(lister, reporter),
              QStringList({"127.0.0.1", "192.168.1.20", "10.0.0.5", "192.168.1.20"}));
    EXPECT_TRUE(reporter.exceptions().empty());
}

TEST(DeviceIpv4Addresses, IsEmptyWithoutIpv4Addresses) {
    test_support::RecordingCrashReporter reporter;
    const auto lister = [] {
        return QList<NetworkInterfaceAddresses>{
            {"eth0", {QHostAddress("2001:db8::1"), QHostAddress("169.254.0.1")}}};
    };
    // An empty result stays empty: loopback is the answer to a failed listing, not to one without
    // usable addresses.
    EXPECT_TRUE(deviceIpv4Addresses(lister, reporter).isEmpty());
}

TEST(DeviceIpv4Addresses, ReportsAListingFailureAndGivesLoopback) {
    test_support::RecordingCrashReporter reporter;
    // The return type is spelled out because a body that only throws would be deduced as void.
    const InterfaceLister failing = []() -> QList<NetworkInterfaceAddresses> {
        throw std::runtime_error("getifaddrs failed");
    };
    EXPECT_EQ(deviceIpv4Addresses(failing, reporter), QStringList({"127.0.0.1"}));
    ASSERT_EQ(reporter.exceptions().size(), 1u);
    EXPECT_EQ(reporter.exceptions()[0].what, "getifaddrs failed");
}

TEST(DeviceIpv4Addresses, IncludesTheSystemsLoopbackAddress) {
    bool loopbackListed = false;
    for (const auto& interface : QNetworkInterface::allInterfaces()) {
        for (const auto& entry : interface.addressEntries()) {
            loopbackListed = loopbackListed || entry.ip() == QHostAddress(QHostAddress::LocalHost);
        }
    }
    if (!loopbackListed) {
        GTEST_SKIP() << "this machine lists no loopback interface with 127.0.0.1";
    }
    EXPECT_TRUE(getDeviceIpAddress(test_support::failOnReport()).contains("127.0.0.1"));
}

} // namespace
} // namespace halvex::app
