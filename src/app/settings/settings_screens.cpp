// The settings feature's screens, which the settings hub and other pages
// ask for by route and the shell shows as modals: the connection settings,
// the forwarding targets and the target editor, all over one screen object
// (ConnectionDestination). The Le Mans Ultimate plug-in is not checked yet
// (NotCheckedLmuPluginSetup): its warning and fixes never show.

#include "app/controllers/data_controller.h"
#include "app/screens/screen_context.h"
#include "app/screens/screen_registry.h"
#include "app/settings/connection_destination.h"

namespace halvex::app {
namespace {

ScreenParts makeConnection(const ScreenContext& context) {
    auto destination = std::make_unique<ConnectionDestination>(ConnectionDestination::Dependencies{
        .data = context.data,
        .settings = context.preferences,
        .services = context.services,
        .udpTargets =
            context.udpTargets ? context.udpTargets : [] { return static_cast<UdpTargetEdits*>(nullptr); },
        .deviceAddresses = context.deviceAddresses,
        .clock = context.clock,
        .reporter = context.reporter,
        .snackbars = context.snackbars,
        .websiteUrl = context.serviceSettings.websiteUrl,
        .openUrl = context.openUrl,
        .plugin = nullptr,
    });
    auto* pages = destination.get();
    return {.keep = {}, .object = std::move(destination), .close = [pages] { pages->close(); }};
}

const ScreenRegistrar registrar{{
    {.route = "ConnectionSettings",
     .titleKey = "connectionSettingsTitle",
     .entry = ScreenEntry::modal,
     .page = "qrc:/halvex/qml/Halvex/Settings/ConnectionSettingsScreen.qml",
     .make = makeConnection,
     .modalWidthFactor = 0.5,
     .openedFrom = "settings",
     .openWith = {"settingsEntry_settingsMenuConnection"}},
    {.route = "UdpTargetsMenu",
     .titleKey = "udpTargetsMenuTitle",
     .entry = ScreenEntry::modal,
     .page = "qrc:/halvex/qml/Halvex/Settings/UdpTargetsMenuScreen.qml",
     .screenOf = "ConnectionSettings",
     .modalWidthFactor = 0.5,
     .openedFrom = "ConnectionSettings",
     // The row opens the list only while forwarding is on.
     .openWith = {"udpForwardingSwitch", "udpTargetsRow"}},
    {.route = "EditUdpTarget",
     .titleKey = "udpTargetsMenuTitle",
     .entry = ScreenEntry::modal,
     .page = "qrc:/halvex/qml/Halvex/Settings/EditUdpTargetScreen.qml",
     .screenOf = "ConnectionSettings",
     .modalWidthFactor = 0.5,
     .modalHeight = 400,
     .openedFrom = "UdpTargetsMenu",
     .openWith = {"addUdpTargetButton"}},
}};

} // namespace
} // namespace halvex::app
