// The statistics feature's screens: the rail's "My Stats", the user's racing
// record over a date range against the period before; the track list its
// "Track Stats" row pushes in the destination's navigator, and the track
// statistics that the list's rows push over it, both over the same object.

#include "app/controllers/data_controller.h"
#include "app/navigation/snackbar_host.h"
#include "app/screens/screen_context.h"
#include "app/screens/screen_registry.h"
#include "app/stats/stats_destination.h"
#include "model/shared_preferences.h"

namespace halvex::app {
namespace {

ScreenParts makeStats(const ScreenContext& context) {
    model::SharedPreferences* preferences = context.preferences;
    SnackbarHost* snackbars = context.snackbars;
    auto destination = std::make_unique<StatsDestination>(UserStatsPresenter::Dependencies{
        .services = context.services,
        .storeSignals = context.storeSignals,
        .texts = context.texts,
        .miles =
            [preferences] {
                return preferences != nullptr && preferences->speedUnits() == model::SpeedUnit::miles;
            },
        .displayLanguage = context.displayLanguage,
        .cars = nullptr,
        .saveFilePicker = context.saveFilePicker,
        .shareSheet = context.shareSheet,
        .mobileUi = context.mobileUi,
        .temporaryFolder = {},
        .failed =
            [snackbars] {
                if (snackbars != nullptr) {
                    snackbars->show(
                        Snackbar{.titleKey = "userStatsScreenshotFailed", .tone = Snackbar::Tone::error});
                }
            },
    });
    auto* pages = destination.get();
    return {.keep = {}, .object = std::move(destination), .close = [pages] { pages->close(); }};
}

const ScreenRegistrar registrar{{
    {.route = "stats",
     .titleKey = "homeMenuDesktopStats",
     .entry = ScreenEntry::rail,
     .railOrder = 6,
     .icon = "stats",
     .nested = true,
     .page = "qrc:/halvex/qml/Halvex/Stats/UserStatsScreen.qml",
     .make = makeStats},
    {.route = "SelectTrack",
     .titleKey = "selectTrackTitle",
     .entry = ScreenEntry::none,
     .page = "qrc:/halvex/qml/Halvex/Stats/SelectTrackScreen.qml",
     .screenOf = "stats",
     .openedFrom = "stats",
     .openWith = {"trackStatsLink"}},
    {.route = "TrackStats",
     .titleKey = "trackStatsTitle",
     .entry = ScreenEntry::none,
     .page = "qrc:/halvex/qml/Halvex/Stats/TrackStatsScreen.qml",
     .screenOf = "stats",
     .openedFrom = "SelectTrack",
     .openWith = {"selectTrackRow"}},
}};

} // namespace
} // namespace halvex::app
