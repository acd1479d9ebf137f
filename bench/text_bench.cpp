// The translation table: building the process's table at start (loading the
// compiled tables from the resources, registering them, installing them for
// QML), and lookups with placeholders through the C++ table and through the
// Qt face that presenters and QML call. Aim: the build under 20 ms, a lookup
// under 1 µs.

#include "app/text/texts.h"
#include "model/crash_reporter.h"
#include "support/settings_in_folder.h"
#include "support/temp_folder.h"

#include <array>
#include <memory>
#include <string>

#include <QCoreApplication>
#include <QVariantMap>

#include <benchmark/benchmark.h>

namespace {

using halvex::app::text::Texts;

struct Fixture {
    halvex::test_support::TempFolder folder;
    std::unique_ptr<halvex::model::SharedPreferences> preferences;

    Fixture() {
        preferences =
            std::make_unique<halvex::model::SharedPreferences>(halvex::test_support::settingsInFolder(
                folder.path(), std::make_shared<halvex::model::NullCrashReporter>()));
        preferences->setDisplayLanguage("en");
    }
};

void BM_BuildTable(benchmark::State& state) {
    Fixture fixture;
    for (auto _ : state) {
        Texts texts({fixture.preferences.get()});
        benchmark::DoNotOptimize(texts.table().lookupOrder().size());
    }
}
BENCHMARK(BM_BuildTable)->Unit(benchmark::kMillisecond);

// A mix of screens' lookups: prefix names side by side, several
// placeholders, a missing key and a fallback to English.
struct LookupCase {
    const char* key;
    std::array<halvex::model::TextParam, 3> params;
};
const std::array<LookupCase, 4> kCases{{
    {"mainOverlayFullLapTitle", {{{"lap", "X"}, {"lapNumber", "7"}, {"totalLaps", "20"}}}},
    {"syncingProgress", {{{"syncedItems", "12"}, {"totalItems", "40"}, {"details", " (laps)"}}}},
    {"tuningRecommendationsgearRatioTooLongBetween",
     {{{"fromGear", "3"}, {"toGear", "4"}, {"idealDrop", "900"}}}},
    {"csvExportNoSuchKey", {{{"path", "/tmp"}, {"count", "1"}, {"laps", "2"}}}},
}};

void BM_ThousandLookupsWithPlaceholders(benchmark::State& state) {
    Fixture fixture;
    Texts texts({fixture.preferences.get()});
    const auto& table = texts.table();
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            const auto& c = kCases[static_cast<std::size_t>(i) % kCases.size()];
            auto text = table.translateParams(c.key, c.params);
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ThousandLookupsWithPlaceholders)->Unit(benchmark::kMicrosecond);

void BM_ThousandQtLookupsWithPlaceholders(benchmark::State& state) {
    Fixture fixture;
    Texts texts({fixture.preferences.get()});
    const QString key = QStringLiteral("mainOverlayFullLapTitle");
    const QVariantMap params{{QStringLiteral("lap"), QStringLiteral("X")},
                             {QStringLiteral("lapNumber"), 7},
                             {QStringLiteral("totalLaps"), 20}};
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            auto text = texts.translateParams(key, params);
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ThousandQtLookupsWithPlaceholders)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
