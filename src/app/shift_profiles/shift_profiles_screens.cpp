// The shift-profile screens: the shift-lights settings (the active profile,
// the stored profiles with their undoable deletion), which the live
// dashboard's shift-light button and the settings hub open as a sheet of the
// full height, and the profile editor it opens for a new or a stored profile,
// both over one screen object (ShiftProfilesDestination).

#include "app/controllers/data_controller.h"
#include "app/controllers/shift_profile_holder.h"
#include "app/screens/screen_context.h"
#include "app/screens/screen_registry.h"
#include "app/shift_profiles/shift_profiles_destination.h"
#include "app/shift_profiles/store_shift_profiles_port.h"

namespace halvex::app {
namespace {

ScreenParts makeShiftProfiles(const ScreenContext& context) {
    ScreenParts parts;
    std::shared_ptr<ShiftProfileHolder> own;
    ShiftProfileHolder* holder = context.shiftProfiles;
    if (holder == nullptr) {
        // No selection is shared with the store: the screens keep one of
        // their own.
        own = std::make_shared<ShiftProfileHolder>(context.preferences);
        holder = own.get();
        parts.keep.push_back(own);
    }
    DataController* data = context.data;
    auto port = std::make_unique<StoreShiftProfilesPort>(StoreShiftProfilesPort::Dependencies{
        .holder = holder,
        .services = context.services,
        .openEnded = [data] { return data->dbOpenEnded(); },
        .userId = [data] { return data->user().userId; },
    });
    QObject::connect(data, &DataController::databaseOpenEnded, port.get(),
                     &StoreShiftProfilesPort::databaseOpenEnded);
    auto destination = std::make_unique<ShiftProfilesDestination>(ShiftProfilesDestination::Dependencies{
        .port = std::move(port),
        .snackbars = context.snackbars,
        .betaTester = [data] { return data->user().betaTester; },
    });
    auto* pages = destination.get();
    parts.object = std::move(destination);
    parts.close = [pages] { pages->close(); };
    return parts;
}

const ScreenRegistrar registrar{{
    {.route = "ShiftLightsSettings",
     .titleKey = "shiftLightsSettingsTitle",
     .entry = ScreenEntry::modal,
     .page = "qrc:/halvex/qml/Halvex/ShiftProfiles/ShiftLightsSettingsScreen.qml",
     .make = makeShiftProfiles,
     .modalWidthFactor = 0.5,
     .openedFrom = "settings",
     .openWith = {"settingsEntry_shiftLightsSettingsTitle"}},
    {.route = "EditShiftProfile",
     .titleKey = "shiftLightsSettingsTitle",
     .entry = ScreenEntry::modal,
     .page = "qrc:/halvex/qml/Halvex/ShiftProfiles/EditShiftProfileScreen.qml",
     .screenOf = "ShiftLightsSettings",
     .modalWidthFactor = 0.5,
     .openedFrom = "ShiftLightsSettings",
     .openWith = {"addShiftProfileButton"}},
}};

} // namespace
} // namespace halvex::app
