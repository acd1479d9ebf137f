// The backup screen the settings hub opens as a modal (BackupMenuDestination),
// over the signed-in user's backups and the pickers' transfers.

#include "app/screens/screen_context.h"
#include "app/screens/screen_registry.h"
#include "app/settings/backup_menu_destination.h"
#include "app/settings/preferences_ports.h"

namespace halvex::app {
namespace {

// Builds the destination with a port of its own, made from the context's backups, services and
// transfers, and hands it over with a close callback. That callback uses a plain pointer, so it
// must run while the returned object lives.
ScreenParts makeBackupMenu(const ScreenContext& context) {
    auto destination = std::make_unique<BackupMenuDestination>(BackupMenuDestination::Dependencies{
        .settings = context.preferences,
        .port = std::make_unique<StoreBackupMenuPort>(StoreBackupMenuPort::Dependencies{
            .backups = context.backups, .services = context.services, .transfers = context.backupTransfers}),
        .clock = context.clock,
        .texts = context.texts,
        .snackbars = context.snackbars,
    });
    // Taken before the move: the braces are evaluated in order, so by the time .close is built,
    // destination is already empty.
    auto* pages = destination.get();
    return {.keep = {}, .object = std::move(destination), .close = [pages] { pages->close(); }};
}

// Being a namespace-scope object, it registers the route during static initialization;
// makeBackupMenu is only passed as a function, so no backup object is made at that point.
const ScreenRegistrar registrar{{
    {.route = "BackupMenu",
     .titleKey = "backupMenuTitle",
     .entry = ScreenEntry::modal,
     .page = "qrc:/halvex/qml/Halvex/Settings/BackupMenuScreen.qml",
     .make = makeBackupMenu,
     .modalWidthFactor = 0.5,
     .openedFrom = "settings",
     .openWith = {"settingsEntry_settingsMenuBackupRestore"}},
}};

} // namespace
} // namespace halvex::app
