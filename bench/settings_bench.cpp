// The live engine and the overlay read settings per telemetry datagram; after
// the first read a getter must be a cache lookup and nothing more.

#include "model/box.h"
#include "model/shared_preferences.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

namespace {

using halvex::model::Box;
using halvex::model::NullCrashReporter;
using halvex::model::SharedPreferences;

struct Store {
    halvex::test_support::TempFolder folder;
    std::unique_ptr<SharedPreferences> prefs;

    Store() {
        SharedPreferences::Options options;
        options.dataFolder = folder.path();
        options.crashReporter = std::make_shared<NullCrashReporter>();
        options.box = Box::open(folder.path(), "SharedPreferences", options.crashReporter);
        options.deviceLocales = [] { return std::vector<std::string>{"en_US"}; };
        prefs = std::make_unique<SharedPreferences>(std::move(options));
        prefs->setPlannedStrategyCompounds({"soft", "medium", "hard"});
        prefs->setReferenceLap(halvex::model::ReferenceLapType::lastLap);
        prefs->storage().flush();
    }
};

void BM_CachedBoolGetter(benchmark::State& state) {
    Store store;
    store.prefs->autoRecord();
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.prefs->autoRecord());
    }
}
BENCHMARK(BM_CachedBoolGetter);

void BM_CachedEnumGetter(benchmark::State& state) {
    Store store;
    store.prefs->referenceLap();
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.prefs->referenceLap());
    }
}
BENCHMARK(BM_CachedEnumGetter);

// Returns a copy of the list: three short texts.
void BM_CachedCompoundsGetter(benchmark::State& state) {
    Store store;
    store.prefs->plannedStrategyCompounds();
    for (auto _ : state) {
        auto compounds = store.prefs->plannedStrategyCompounds();
        benchmark::DoNotOptimize(compounds);
    }
}
BENCHMARK(BM_CachedCompoundsGetter);

// A setter as the caller sees it: cache, box memory, hand-over to the writer.
void BM_SetterCall(benchmark::State& state) {
    Store store;
    bool value = false;
    for (auto _ : state) {
        store.prefs->setRadarOverlay(value);
        value = !value;
    }
    store.prefs->storage().flush();
}
BENCHMARK(BM_SetterCall);

// One write all the way to the disk: lock, re-read, merge, two atomic file
// replacements with flushes. Runs on the writer thread, never the caller's.
void BM_WriteReachesTheDisk(benchmark::State& state) {
    Store store;
    bool value = false;
    for (auto _ : state) {
        store.prefs->storage().put("radarOverlay", value).get();
        value = !value;
    }
}
BENCHMARK(BM_WriteReachesTheDisk)->Unit(benchmark::kMicrosecond);

} // namespace
