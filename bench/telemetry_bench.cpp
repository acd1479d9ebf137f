/*
 * Times how long one Forza datagram takes to decode, through the adapters alone and through a
 * session that also detects sectors. Each benchmark encodes 1200 synthetic datagrams before timing
 * starts, then replays them in a circle, one per iteration, against a single decoder that lives
 * for the whole run. A shared template does this for the Motorsport and Horizon adapters, while
 * the session benchmark has its own loop because it calls parsing and sector detection instead.
 */
#include "support/forza_datagram.h"
#include "telemetry/forza/forza_horizon_telemetry_adapter.h"
#include "telemetry/forza/forza_session.h"
#include "telemetry/forza/forza_telemetry_adapter.h"

#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

using halvex::testing::ForzaDatagram;
using halvex::testing::ForzaFormat;
using namespace halvex::telemetry;

TrackLookup benchTracks() {
    return {.trackName =
                [](std::int64_t ordinal, halvex::model::GameId) {
                    return ordinal == 530 ? std::string("Spa-Francorchamps")
                                          : "Unknown #" + std::to_string(ordinal);
                },
            .trackDistanceKm = [](std::int64_t ordinal,
                                  halvex::model::GameId) { return ordinal == 530 ? 7.0051640625 : 0.0; }};
}

// Two laps of a 7 km track, 600 datagrams each, so that the sector and lap
// bookkeeping take their usual paths, a lap change included.
std::vector<std::vector<std::uint8_t>> lapsOfDatagrams(ForzaFormat format) {
    std::vector<std::vector<std::uint8_t>> laps;
    ForzaDatagram d;
    for (int i = 0; i < 1200; ++i) {
        // At 11.675 m per datagram, 600 of them make 7005 m, just under the 7.00516 km that
        // benchTracks() gives for ordinal 530. Distance keeps growing over the lap change while
        // the lap time restarts: datagram 599 is lap 0 at 89.85 s, datagram 600 is lap 1 at 0 s.
        d.distanceTraveled = 11.675f * static_cast<float>(i);
        d.currentLap = 0.15f * static_cast<float>(i % 600);
        d.lapNumber = static_cast<std::uint16_t>(i / 600);
        laps.push_back(d.encode(format));
    }
    return laps;
}

template <typename Adapter>
void decodeIntoFrameAndSnapshot(benchmark::State& state, ForzaFormat format,
                                TrackLookup tracks = benchTracks()) {
    Adapter adapter(std::move(tracks));
    const auto datagrams = lapsOfDatagrams(format);
    std::size_t i = 0;
    for (auto _ : state) {
        // After datagram 1199 the index wraps to 0 and the same adapter sees lap number and
        // distance fall back, so that jump is part of the measured average.
        const auto& datagram = datagrams[i++ % datagrams.size()];
        auto snapshot = adapter.buildOverlaySnapshot(datagram);
        auto frame = adapter.buildFrame(datagram);
        benchmark::DoNotOptimize(snapshot);
        benchmark::DoNotOptimize(frame);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}

void BM_ForzaMotorsportDatagram(benchmark::State& state) {
    decodeIntoFrameAndSnapshot<StatefulForzaTelemetryAdapter>(state, ForzaFormat::motorsport);
}
BENCHMARK(BM_ForzaMotorsportDatagram);

// The same over the catalogue's own track tables, as the live engine builds
// the adapters.
void BM_ForzaMotorsportDatagramCatalogue(benchmark::State& state) {
    decodeIntoFrameAndSnapshot<StatefulForzaTelemetryAdapter>(state, ForzaFormat::motorsport,
                                                              catalogTrackLookup());
}
BENCHMARK(BM_ForzaMotorsportDatagramCatalogue);

void BM_ForzaHorizonDatagram(benchmark::State& state) {
    decodeIntoFrameAndSnapshot<StatefulForzaHorizonTelemetryAdapter>(state, ForzaFormat::horizon);
}
BENCHMARK(BM_ForzaHorizonDatagram);

// The Forza live handler's per-datagram session work on top of the adapter.
void BM_ForzaSessionParseAndSectors(benchmark::State& state) {
    ForzaSession session(benchTracks(), {});
    const auto datagrams = lapsOfDatagrams(ForzaFormat::motorsport);
    std::size_t i = 0;
    for (auto _ : state) {
        const auto data = session.parsePacket(datagrams[i++ % datagrams.size()]);
        auto sectors = session.processSectorDetection(data);
        benchmark::DoNotOptimize(sectors);
    }
}
BENCHMARK(BM_ForzaSessionParseAndSectors);

} // namespace
