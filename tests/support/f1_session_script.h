#pragma once

// A scripted F1 25 race as the game sends it: the session packet, then per
// moment a car-telemetry and a lap-data packet of the player's car, with
// penalty events and flashbacks where the script asks for them. The lap-data
// and car-telemetry packets are the real captured payloads of
// tests/fixtures/f1 (SOURCE.md there) with the player's record rewritten;
// the session packet and the event packets are built by the published
// layout, since no capture of them fits.
//
// The header's frame identifier counts up with every moment and goes back at
// a flashback, while the overall frame identifier keeps counting, as the game
// does.

#include "support/f1_datagram.h"
#include "support/f1_fixtures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace halvex::telemetry::test {

// The player's car at one moment.
struct F1Moment {
    double sessionTime = 0.0; // s since the session start (the header's)
    std::uint8_t lap = 1;
    double lapTime = 0.0;      // s
    double lapDistanceM = 0.0; // m into the lap
    double totalDistanceM = 0.0;
    double lastLapTime = 0.0; // s, 0 before the first lap is complete
    double sector1Time = 0.0; // s, 0 until sector 1 is complete
    double sector2Time = 0.0;
    std::uint8_t sector = 0; // from 0
    std::uint8_t driverStatus = 4;
    std::uint8_t resultStatus = 2;
    std::uint8_t totalWarnings = 0;
    std::uint8_t cornerCuttingWarnings = 0;
    std::uint16_t speedKmh = 216;
};

// The lap-data packet of the player at `m`, over the real 2025 payload.
inline std::vector<std::uint8_t> f1LapData(const F1Moment& m, F1Header h) {
    h.packetId = 2;
    h.sessionTime = static_cast<float>(m.sessionTime);
    F1Datagram d(h, 0);
    auto bytes = realF1Datagram("f1_2025_id02_actual", h);
    d.mutableBytes() = std::move(bytes);
    const std::size_t o = recordAt(kLapStride, h.player);
    const auto ms = [](double s) { return static_cast<std::uint32_t>(std::lround(s * 1000.0)); };
    const auto sectorMs = [&](double s) { return static_cast<std::uint16_t>(ms(std::fmod(s, 60.0))); };
    const auto sectorMin = [](double s) { return static_cast<std::uint8_t>(s / 60.0); };
    d.put<std::uint32_t>(o, ms(m.lastLapTime)).put<std::uint32_t>(o + 4, ms(m.lapTime));
    d.put<std::uint16_t>(o + 8, sectorMs(m.sector1Time)).put<std::uint8_t>(o + 10, sectorMin(m.sector1Time));
    d.put<std::uint16_t>(o + 11, sectorMs(m.sector2Time)).put<std::uint8_t>(o + 13, sectorMin(m.sector2Time));
    d.put<float>(o + 20, static_cast<float>(m.lapDistanceM))
        .put<float>(o + 24, static_cast<float>(m.totalDistanceM));
    d.put<std::uint8_t>(o + 32, 3).put<std::uint8_t>(o + 33, m.lap).put<std::uint8_t>(o + 34, 0);
    d.put<std::uint8_t>(o + 36, m.sector).put<std::uint8_t>(o + 37, 0);
    d.put<std::uint8_t>(o + 39, m.totalWarnings).put<std::uint8_t>(o + 40, m.cornerCuttingWarnings);
    d.put<std::uint8_t>(o + 44, m.driverStatus).put<std::uint8_t>(o + 45, m.resultStatus);
    d.put<std::uint8_t>(o + 46, 0);
    return d.bytes();
}

// The car-telemetry packet of the player, over the real 2025 payload.
inline std::vector<std::uint8_t> f1CarTelemetry(const F1Moment& m, F1Header h) {
    h.packetId = 6;
    h.sessionTime = static_cast<float>(m.sessionTime);
    F1Datagram d(h, 0);
    d.mutableBytes() = realF1Datagram("f1_2025_id06_actual", h);
    const std::size_t o = recordAt(kTelemetryStride, h.player);
    d.put<std::uint16_t>(o, m.speedKmh).put<float>(o + 2, 1.0f).put<float>(o + 10, 0.0f);
    d.put<std::int8_t>(o + 15, 7).put<std::uint16_t>(o + 16, 11000);
    return d.bytes();
}

// The session packet: track, its length (m), the session code and the race length.
inline std::vector<std::uint8_t> f1SessionPacket(std::int8_t trackId, std::uint16_t trackLengthM,
                                                 std::uint8_t sessionType, std::uint8_t totalLaps,
                                                 F1Header h) {
    h.packetId = 1;
    F1Datagram d(h, kSessionBody);
    const std::size_t b = kHeader;
    d.put<std::uint8_t>(b + 3, totalLaps).put<std::uint16_t>(b + 4, trackLengthM);
    d.put<std::uint8_t>(b + 6, sessionType).put<std::int8_t>(b + 7, trackId).put<std::uint8_t>(b + 8, 0);
    d.put<std::uint8_t>(b + 13, 80).put<std::uint8_t>(b + 15, 0);
    return d.bytes();
}

// A penalty event ("PENA"): the infringement type and the car it is for.
// `bodyBytes` is the event's length after the header; the game sends 16.
inline std::vector<std::uint8_t> f1PenaltyEvent(std::uint8_t infringement, std::uint8_t vehicle, F1Header h,
                                                std::size_t bodyBytes = 16) {
    h.packetId = 3;
    F1Datagram d(h, bodyBytes);
    const std::uint8_t code[4] = {'P', 'E', 'N', 'A'};
    const std::uint8_t fields[7] = {4 /* warning */, infringement, vehicle, 255, 0, 1, 0};
    for (std::size_t i = 0; i < 4 && i < bodyBytes; ++i) {
        d.put<std::uint8_t>(kHeader + i, code[i]);
    }
    for (std::size_t i = 0; i < 7 && 4 + i < bodyBytes; ++i) {
        d.put<std::uint8_t>(kHeader + 4 + i, fields[i]);
    }
    return d.bytes();
}

// Writes a session as the game sends it: every moment is a car-telemetry
// packet and then a lap-data packet.
class F1SessionScript {
public:
    explicit F1SessionScript(F1Header header = {})
        : header_(header) {}

    const std::vector<std::vector<std::uint8_t>>& datagrams() const { return datagrams_; }
    std::uint8_t player() const { return header_.player; }

    F1SessionScript& session(std::int8_t trackId, std::uint16_t trackLengthM, std::uint8_t sessionType,
                             std::uint8_t totalLaps) {
        datagrams_.push_back(f1SessionPacket(trackId, trackLengthM, sessionType, totalLaps, next(0.0)));
        return *this;
    }
    F1SessionScript& moment(const F1Moment& m) {
        datagrams_.push_back(f1CarTelemetry(m, next(m.sessionTime)));
        datagrams_.push_back(f1LapData(m, next(m.sessionTime)));
        return *this;
    }
    F1SessionScript& penalty(std::uint8_t infringement, std::optional<std::uint8_t> vehicle = std::nullopt,
                             std::size_t bodyBytes = 16) {
        datagrams_.push_back(
            f1PenaltyEvent(infringement, vehicle.value_or(header_.player), next(lastTime_), bodyBytes));
        return *this;
    }
    // The game rewinds `frames` frames: the frame identifier goes back, the
    // overall identifier does not.
    F1SessionScript& flashback(std::uint32_t frames) {
        header_.frame -= frames;
        return *this;
    }

private:
    F1Header next(double sessionTime) {
        F1Header h = header_;
        h.sessionTime = static_cast<float>(sessionTime);
        lastTime_ = sessionTime;
        ++header_.frame;
        ++header_.overallFrame;
        return h;
    }

    F1Header header_;
    double lastTime_ = 0.0;
    std::vector<std::vector<std::uint8_t>> datagrams_;
};

} // namespace halvex::telemetry::test

namespace halvex::telemetry::test {

// The race both the recorder's and the engine's tests drive: Silverstone (7)
// as a 1.2 km test layout, a race (code 15) of 6 laps, 20 s a lap at 216 km/h
// with a moment every second. The player starts with one warning of each
// kind from before the recording.
//   lap 1  a penalty event for another car (nothing for the player)
//   lap 2  a corner-cutting penalty event for the player: dirty
//   lap 3  a 4 s flashback at 12.5 s back to 8.5 s, then the lap goes on
//   lap 4  the warning counters rise 1 -> 2: dirty
//   lap 5  clean; a 10-byte penalty event (too short to read)
//   lap 6  the first moment rolls lap 5 over, the second is classified (3)
struct ScriptedF1Race {
    static constexpr std::int8_t kTrack = 7;
    static constexpr double kTrackM = 1200.0;
    static constexpr double kLapSeconds = 20.0;
    static constexpr double kSpeedMs = 60.0;
    static constexpr double kStartTime = 10.0; // session time at the first lap's start
    static constexpr double kFlashbackAt = 12.5;
    static constexpr double kResumeAt = 8.5;

    static F1Moment at(std::uint8_t lap, double lapTime) {
        F1Moment m;
        m.lap = lap;
        m.lapTime = lapTime;
        m.sessionTime = kStartTime + (lap - 1) * kLapSeconds + lapTime;
        m.lapDistanceM = kSpeedMs * lapTime;
        m.totalDistanceM = (lap - 1) * kTrackM + m.lapDistanceM;
        m.lastLapTime = lap > 1 ? kLapSeconds : 0.0;
        const double sectorTime = kTrackM / 3.0 / kSpeedMs;
        m.sector = static_cast<std::uint8_t>(std::min(2.0, std::floor(lapTime / sectorTime)));
        m.sector1Time = m.sector >= 1 ? sectorTime : 0.0;
        m.sector2Time = m.sector >= 2 ? sectorTime : 0.0;
        m.totalWarnings = 1;
        m.cornerCuttingWarnings = 1;
        return m;
    }

    static F1SessionScript script() {
        F1SessionScript s;
        s.session(kTrack, static_cast<std::uint16_t>(kTrackM), 15, 6);
        for (std::uint8_t lap = 1; lap <= 5; ++lap) {
            for (int k = 0; k < 20; ++k) {
                const double t = k + 0.5;
                F1Moment m = at(lap, t);
                if (lap >= 4 && (lap > 4 || t > 10.0)) {
                    m.totalWarnings = 2;
                    m.cornerCuttingWarnings = 2;
                }
                s.moment(m);
                if (lap == 1 && k == 5) {
                    s.penalty(26, static_cast<std::uint8_t>(s.player() + 1));
                }
                if (lap == 2 && k == 10) {
                    s.penalty(27);
                }
                if (lap == 5 && k == 10) {
                    s.penalty(27, std::nullopt, 10);
                }
                if (lap == 3 && t == kFlashbackAt) {
                    // Back 4 s: the game resumes at 8.5 s and drives the lap again from there.
                    s.flashback(2 * 4 + 1);
                    for (int r = 8; r <= 12; ++r) {
                        s.moment(at(3, r + 0.5));
                    }
                }
            }
        }
        F1Moment first = at(6, 0.5);
        first.totalWarnings = first.cornerCuttingWarnings = 2;
        s.moment(first);
        F1Moment classified = at(6, 1.5);
        classified.totalWarnings = classified.cornerCuttingWarnings = 2;
        classified.resultStatus = 3;
        s.moment(classified);
        return s;
    }
};

} // namespace halvex::telemetry::test
