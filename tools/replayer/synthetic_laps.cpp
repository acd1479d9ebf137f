#include "synthetic_laps.h"

#include "support/f1_session_script.h"
#include "support/forza_datagram.h"
#include "support/pmr_datagram.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace halvex::replay {

namespace {

using model::GameId;

// Spa-Francorchamps in Forza Motorsport's track table.
constexpr std::int32_t kForzaTrackOrdinal = 530;
constexpr double kForzaTrackMetres = 7005.164;
// Melbourne in F1 25's track list.
constexpr std::int8_t kF1TrackId = 0;
constexpr double kF1TrackMetres = 5278.0;
constexpr std::uint8_t kF1RaceSession = 15;
constexpr double kPmrTrackMetres = 6019.0; // Sebring, the builder's track

// A race start: the car stands this long in its grid slot before the lights
// go out and the laps begin; for Forza and F1 25 this far behind the line.
// (Project Motor Racing's lap progress starts at the line.)
constexpr double kGridSeconds = 3.0;
constexpr double kGridSlotMetres = 15.0;

struct Moment {
    int lap = 0;          // from 0
    double lapTime = 0.0; // s
    double share = 0.0;   // of the lap, 0..1
    double raceTime = 0.0;
};

std::chrono::microseconds at(double seconds) {
    return std::chrono::microseconds(std::llround(seconds * 1e6));
}

// The seconds on the grid before the laps; none without a race start.
double gridSeconds(const SyntheticLapOptions& o) {
    return o.raceStart ? kGridSeconds : 0.0;
}

// Every moment of the grid, each at its time (s) since the stream's start.
template <typename Emit>
void forEachGridMoment(const SyntheticLapOptions& o, int rate, Emit emit) {
    const auto total = static_cast<int>(std::lround(gridSeconds(o) * rate));
    for (int n = 0; n < total; ++n) {
        const double time = static_cast<double>(n) / rate;
        emit(time, at(time));
    }
}

// Every moment of the laps plus one second of the next lap, after the grid.
template <typename Emit>
void forEachMoment(const SyntheticLapOptions& o, int rate, Emit emit) {
    const auto perLap = static_cast<int>(std::lround(o.lapSeconds * rate));
    const int total = o.laps * perLap + rate;
    const double grid = gridSeconds(o);
    for (int n = 0; n < total; ++n) {
        Moment m;
        m.lap = n / perLap;
        const int i = n % perLap;
        m.lapTime = static_cast<double>(i) / rate;
        m.share = static_cast<double>(i) / perLap;
        m.raceTime = static_cast<double>(n) / rate;
        emit(m, at(grid + m.raceTime));
    }
}

// The engine sweeps between 55 % and 97 % of its maximum three times a lap.
double engineShare(double lapShare) {
    return 0.76 + 0.21 * std::sin(lapShare * 6.0 * std::numbers::pi);
}

std::vector<TimedDatagram> forzaLaps(bool horizon, const SyntheticLapOptions& o, int rate) {
    std::vector<TimedDatagram> out;
    const auto encode = [horizon](const testing::ForzaDatagram& d) {
        return horizon ? testing::forzaHorizonDatagram(d) : testing::forzaMotorsportDatagram(d);
    };
    // On the grid the race is on, the race clock not yet running, and the
    // race distance negative until the car first crosses the line.
    testing::ForzaDatagram grid;
    grid.trackOrdinal = kForzaTrackOrdinal;
    grid.lapNumber = 0;
    grid.currentLap = 0.0f;
    grid.currentRaceTime = 0.0f;
    grid.lastLap = 0.0f;
    grid.bestLap = 0.0f;
    grid.distanceTraveled = static_cast<float>(-kGridSlotMetres);
    grid.speed = 0.0f;
    grid.velocity = {0.0f, 0.0f, 0.0f};
    grid.currentEngineRpm = grid.engineIdleRpm;
    grid.fuel = 1.0f;
    forEachGridMoment(o, rate, [&](double time, std::chrono::microseconds when) {
        grid.timestampMs = static_cast<std::uint32_t>(std::llround(time * 1000.0));
        out.push_back({when, encode(grid)});
    });

    testing::ForzaDatagram d;
    d.trackOrdinal = kForzaTrackOrdinal;
    d.bestLap = 0.0f;
    d.lastLap = 0.0f;
    d.speed = static_cast<float>(kForzaTrackMetres / o.lapSeconds);
    const double lapMetres = kForzaTrackMetres;
    forEachMoment(o, rate, [&](const Moment& m, std::chrono::microseconds when) {
        d.lapNumber = static_cast<std::uint16_t>(m.lap);
        d.currentLap = static_cast<float>(m.lapTime);
        d.currentRaceTime = static_cast<float>(m.raceTime);
        d.distanceTraveled = static_cast<float>((m.lap + m.share) * lapMetres);
        d.lastLap = m.lap > 0 ? static_cast<float>(o.lapSeconds) : 0.0f;
        d.bestLap = d.lastLap;
        d.timestampMs = static_cast<std::uint32_t>(std::llround((gridSeconds(o) + m.raceTime) * 1000.0));
        d.currentEngineRpm = static_cast<float>(engineShare(m.share) * d.engineMaxRpm);
        d.fuel = static_cast<float>(std::max(0.05, 1.0 - 0.02 * (m.lap + m.share)));
        out.push_back({when, encode(d)});
    });
    return out;
}

std::vector<TimedDatagram> f1Laps(const SyntheticLapOptions& o, int rate) {
    std::vector<TimedDatagram> out;
    telemetry::test::F1Header h;
    std::uint32_t frame = 0;
    const auto totalLaps = static_cast<std::uint8_t>(std::min(o.laps + 1, 255));
    // Each moment's header, after the session packet once a second.
    const auto next = [&](double sessionTime, std::chrono::microseconds when) {
        h.frame = frame;
        h.overallFrame = frame;
        h.sessionTime = static_cast<float>(sessionTime);
        if (frame % static_cast<std::uint32_t>(rate) == 0) {
            out.push_back({when, telemetry::test::f1SessionPacket(kF1TrackId,
                                                                  static_cast<std::uint16_t>(kF1TrackMetres),
                                                                  kF1RaceSession, totalLaps, h)});
        }
        ++frame;
    };
    // On the grid: lap 1 on track (the default driver and result states),
    // standing behind the line with the lap timer at 0 and the session
    // clock running.
    forEachGridMoment(o, rate, [&](double time, std::chrono::microseconds when) {
        next(time, when);
        telemetry::test::F1Moment f;
        f.sessionTime = time;
        f.lap = 1;
        f.lapDistanceM = -kGridSlotMetres;
        f.totalDistanceM = -kGridSlotMetres;
        f.speedKmh = 0;
        out.push_back({when, telemetry::test::f1CarTelemetry(f, h)});
        out.push_back({when, telemetry::test::f1LapData(f, h)});
    });
    forEachMoment(o, rate, [&](const Moment& m, std::chrono::microseconds when) {
        const double sessionTime = gridSeconds(o) + m.raceTime;
        next(sessionTime, when);
        telemetry::test::F1Moment f;
        f.sessionTime = sessionTime;
        f.lap = static_cast<std::uint8_t>(std::min(m.lap + 1, 255));
        f.lapTime = m.lapTime;
        f.lapDistanceM = m.share * kF1TrackMetres;
        f.totalDistanceM = (m.lap + m.share) * kF1TrackMetres;
        f.lastLapTime = m.lap > 0 ? o.lapSeconds : 0.0;
        f.sector = static_cast<std::uint8_t>(std::min(2, static_cast<int>(m.share * 3.0)));
        f.sector1Time = f.sector >= 1 ? o.lapSeconds / 3.0 : 0.0;
        f.sector2Time = f.sector >= 2 ? o.lapSeconds / 3.0 : 0.0;
        f.speedKmh = static_cast<std::uint16_t>(std::lround(kF1TrackMetres / o.lapSeconds * 3.6));
        out.push_back({when, telemetry::test::f1CarTelemetry(f, h)});
        out.push_back({when, telemetry::test::f1LapData(f, h)});
    });
    return out;
}

std::vector<TimedDatagram> pmrLaps(const SyntheticLapOptions& o, int rate) {
    std::vector<TimedDatagram> out;
    int moment = 0;
    // The race's state once a second, active from the grid on.
    const auto raceInfo = [&](std::chrono::microseconds when) {
        if (moment++ % rate == 0) {
            out.push_back({when, testing::pmrRaceInfo()});
        }
    };
    // On the grid the player's datagrams come as they do in the race (so
    // that the adapter trusts them before the lights go out), at the line,
    // standing, with the lap's clock at 0.
    forEachGridMoment(o, rate, [&](double /*time*/, std::chrono::microseconds when) {
        raceInfo(when);
        testing::PmrParticipantFields p;
        p.lapNumber = 1;
        p.currentLapTime = 0.0f;
        p.lapProgress = 0.0f;
        p.currentSector = 1;
        p.sectorTimes = {};
        p.sectorTimes2 = {};
        out.push_back({when, testing::pmrParticipant(p)});
        testing::PmrVehicleFields v;
        v.speed = 0.0f;
        v.velocity = {0.0f, 0.0f, 0.0f};
        v.rpm = v.engineRpmA / 4.0f;
        out.push_back({when, testing::pmrVehicleTelemetry(v)});
    });
    forEachMoment(o, rate, [&](const Moment& m, std::chrono::microseconds when) {
        raceInfo(when);
        testing::PmrParticipantFields p;
        p.lapNumber = m.lap + 1;
        p.currentLapTime = static_cast<float>(m.lapTime);
        p.lapProgress = static_cast<float>(m.share);
        p.currentSector = std::min(3, 1 + static_cast<int>(m.share * 3.0));
        const float sector = static_cast<float>(o.lapSeconds / 3.0);
        p.sectorTimes.assign(static_cast<std::size_t>(p.currentSector - 1), sector);
        p.sectorTimes2 = m.lap > 0 ? std::vector<float>{sector, sector, sector} : std::vector<float>{};
        out.push_back({when, testing::pmrParticipant(p)});
        testing::PmrVehicleFields v;
        v.speed = static_cast<float>(kPmrTrackMetres / o.lapSeconds);
        v.rpm = static_cast<float>(engineShare(m.share) * v.engineRpmC);
        out.push_back({when, testing::pmrVehicleTelemetry(v)});
    });
    return out;
}

} // namespace

std::vector<TimedDatagram> syntheticLaps(GameId game, const SyntheticLapOptions& options) {
    if (options.laps < 1 || options.laps > 500) {
        throw std::invalid_argument("laps must be 1..500");
    }
    if (!std::isfinite(options.lapSeconds) || options.lapSeconds < 5.0 || options.lapSeconds > 3600.0) {
        throw std::invalid_argument("a lap must take 5..3600 s");
    }
    if (options.rate < 0 || options.rate > 1000) {
        throw std::invalid_argument("the rate must be 1..1000 a second");
    }
    switch (game) {
    case GameId::forzaMotorsport:
    case GameId::forzaHorizon5:
        return forzaLaps(game == GameId::forzaHorizon5, options, options.rate > 0 ? options.rate : 60);
    case GameId::f125:
        return f1Laps(options, options.rate > 0 ? options.rate : 20);
    case GameId::projectMotorRacing:
        return pmrLaps(options, options.rate > 0 ? options.rate : 30);
    case GameId::lmu:
        break;
    }
    throw std::invalid_argument("Le Mans Ultimate is read from shared memory, not from datagrams");
}

} // namespace halvex::replay
