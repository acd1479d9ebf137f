// The comparison feature's screens: the two-lap comparison, opened over the
// whole shell with two laps the lap picker or the community laps page hands
// it, and the lap picker, a modal screen that the lap insights menu and the
// sessions list in its compare mode offer a session's laps to.

#include "app/analysis/analysis_runner.h"
#include "app/analysis/comparison_opener.h"
#include "app/comparison/comparison_destination.h"
#include "app/comparison/laps_to_compare_destination.h"
#include "app/comparison/store_comparison_laps.h"
#include "app/screens/screen_context.h"
#include "app/screens/screen_registry.h"
#include "library/lap_preparation.h"
#include "model/required.h"

namespace halvex::app {
namespace {

constexpr const char* kComparisonRoute = "compareLaps";

ScreenParts makeCompareLaps(const ScreenContext& context) {
    auto destination = std::make_unique<ComparisonDestination>(ComparisonDestination::Dependencies{
        .runner = &model::required(context.analysis, "the comparison screen", "the analysis runner"),
        .settings = context.preferences,
        .clock = context.clock,
        .reporter = context.reporter,
        .store = [services = context.services]() -> std::unique_ptr<ComparisonLapStore> {
            return std::make_unique<StoreComparisonLaps>(services);
        },
        .load = {},
    });
    auto* open = destination.get();
    return {.keep = {}, .object = std::move(destination), .close = [open] { open->shutdown(); }};
}

ScreenParts makeLapsToCompare(const ScreenContext& context) {
    auto destination = std::make_unique<LapsToCompareDestination>(LapsToCompareDestination::Dependencies{
        .runner = &model::required(context.analysis, "the lap picker", "the analysis runner"),
        .reporter = context.reporter,
        .firstPackets = [services = context.services] { return StoreComparisonLaps::firstPackets(services); },
        // The picker tests Forza Motorsport sessions only.
        .refuel =
            [](const model::FMLap& lap, const model::FMLap& next,
               const std::optional<std::string>& sessionType) {
                return library::isPitStopFuel(lap.data[0], next.data[0], "forzaMotorsport", sessionType);
            },
        .openComparison =
            [screenOf = context.screenOf](const model::FMLap& lap1, const model::FMLap& lap2) {
                // Looked up when asked: the comparison is registered beside
                // the picker, in this folder.
                auto* opener =
                    screenOf ? dynamic_cast<ComparisonOpener*>(screenOf(kComparisonRoute)) : nullptr;
                if (opener != nullptr) {
                    opener->openComparison(lap1, lap2, std::nullopt);
                }
            },
    });
    auto* open = destination.get();
    return {.keep = {}, .object = std::move(destination), .close = [open] { open->close(); }};
}

const ScreenRegistrar registrar{{
    {.route = kComparisonRoute,
     .titleKey = "compareLapsTitle",
     .entry = ScreenEntry::none,
     .coversShell = true,
     .page = "qrc:/halvex/qml/Halvex/Comparison/CompareLapsScreen.qml",
     .make = makeCompareLaps,
     // A row of the lap picker other than the lap it was opened with.
     .openedFrom = "lapsToCompare",
     .openWith = {"lapsToCompareRow_0"}},
    {.route = "lapsToCompare",
     .titleKey = "lapsToCompareTitle",
     .entry = ScreenEntry::modal,
     .page = "qrc:/halvex/qml/Halvex/Comparison/LapsToCompareScreen.qml",
     .make = makeLapsToCompare,
     .modalWidthFactor = 0.5,
     .modalHeight = 600,
     // Right after a recording: once a second lap is recorded, its insights
     // opened and closed again, the recording is stopped; the session's
     // laps list, its second lap's insights and their menu's "Compare lap".
     .openedFrom = "recording",
     .openWith = {"recordedLapRow_1", "lapInsightsBack", "stopRecordingButton", "railDestination_sessions",
                  "sessionRow_0", "lapRow_1", "lapInsightsMenuButton", "lapInsightsMenu_compareLap"}},
}};

} // namespace
} // namespace halvex::app
