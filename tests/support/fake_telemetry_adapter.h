#pragma once

// A stand-in adapter for tests of the telemetry source, for the games without
// a decoder in this build and to put any value through a game's path: it
// accepts the datagrams beginning with its marker and answers with the
// snapshot and frame the test gave it, plus the game's extras (F1 25 race
// facts, Project Motor Racing session control and radar). Link
// halvex::telemetry.
//
//     FakeTelemetryAdapter f1(GameId::f125);
//     f1.snapshot.speed = 180.0;
//     loop.handleDatagram(f1.datagram(), now);

#include "live/source_ports.h"
#include "model/byte_reader.h"
#include "telemetry/telemetry_adapter.h"

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace halvex::testing {

class FakeTelemetryAdapter : public telemetry::TelemetryAdapter,
                             public live::F1AdapterFacts,
                             public live::PmrAdapterControl {
public:
    enum class Failure { none, unsupported, other };

    explicit FakeTelemetryAdapter(model::GameId game)
        : game_(game) {
        frame.gameId = game;
        frame.gear = "3";
    }

    // A datagram this adapter accepts: its marker, then `extra` zero bytes.
    // The F1 25 marker is the packet format 2025 as the game sends it, so
    // that the datagram looks like one of the game's.
    std::vector<std::uint8_t> datagram(std::size_t extra = 40) const {
        model::ByteWriter w;
        if (game_ == model::GameId::f125) {
            w.put(std::uint16_t{2025});
        } else {
            w.putText(marker());
        }
        w.zeros(extra);
        return std::move(w).take();
    }

    model::GameId gameId() const override { return game_; }
    bool supports(telemetry::Datagram d) const override {
        ++supportsCalls;
        const model::ByteReader r(d);
        if (game_ == model::GameId::f125) {
            return r.u16(0) == std::uint16_t{2025};
        }
        return r.matches(0, marker());
    }
    telemetry::TelemetryOverlaySnapshot buildOverlaySnapshot(telemetry::Datagram) override {
        ++snapshotsBuilt;
        fail();
        return snapshot;
    }
    telemetry::TelemetryFrame buildFrame(telemetry::Datagram) override {
        ++framesBuilt;
        return frame;
    }
    // The one call the engine makes per datagram.
    telemetry::TelemetryViews buildViews(telemetry::Datagram d) override {
        ++viewsBuilt;
        return TelemetryAdapter::buildViews(d);
    }

    live::OverlayF1Values f1Values() const override { return f1; }
    std::array<double, 3> lastCompletedSectors() const override { return completedSectors; }

    bool consumeSessionReset() override { return std::exchange(sessionReset, false); }
    bool isPaused() const override { return paused; }
    std::optional<std::vector<std::uint8_t>> serializeCurrentState() override { return recordingPacket; }
    void reset() override { ++resets; }
    std::vector<live::OverlayRadarVehicle> radarVehicles() const override { return radar; }

    telemetry::TelemetryOverlaySnapshot snapshot{};
    telemetry::TelemetryFrame frame{};
    live::OverlayF1Values f1{};
    std::array<double, 3> completedSectors{0.0, 0.0, 0.0};
    Failure failure = Failure::none;
    bool sessionReset = false;
    bool paused = false;
    std::optional<std::vector<std::uint8_t>> recordingPacket{};
    std::vector<live::OverlayRadarVehicle> radar{};

    mutable int supportsCalls = 0;
    int snapshotsBuilt = 0;
    int framesBuilt = 0;
    int viewsBuilt = 0;
    int resets = 0;

private:
    std::string marker() const { return "FAKE-" + std::string(model::enumName(game_)); }
    void fail() const {
        if (failure == Failure::unsupported) {
            throw telemetry::UnsupportedAdapterOperation("not built");
        }
        if (failure == Failure::other) {
            throw std::runtime_error("adapter broke");
        }
    }

    model::GameId game_;
};

} // namespace halvex::testing
