#pragma once

// Le Mans Ultimate adapter: turns one HXLMU1 packet (hxlmu1_layout.h) into a
// frame and an overlay snapshot. It takes the extended version-3 packets of
// the shared-memory reader and the compact version-4 and version-5 records,
// also when they arrive by UDP from another installation. Every call reads
// its packet through a fresh Hxlmu1ExtendedView; the one thing kept from call
// to call is the last resolution of car and track (below) with the ordinals
// and text bytes it was made from, so that each call answers as a fresh
// adapter would and the engine's two calls per packet give the same answers.
//
// Cars and tracks resolve through the Le Mans Ultimate registries of the
// catalogue: by the ordinal a compact record stores, else by the names the
// game reports. One that neither resolves keeps ordinal -1 and the game's own
// texts. The registries are fixed tables, so a resolution is made again only
// when a packet brings other ordinals or other texts: once per change of car
// or track, not per packet.

#include "telemetry/telemetry_adapter.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace halvex::catalog {
struct LmuCarOrdinal;
struct LmuTrackOrdinal;
} // namespace halvex::catalog

namespace halvex::telemetry {

class Hxlmu1ExtendedView;

class LmuTelemetryAdapter : public TelemetryAdapter {
public:
    model::GameId gameId() const override;
    // A valid HXLMU1 packet: version 3 only with its raw records (3,550 bytes),
    // versions 4 and 5 whatever they hold.
    bool supports(Datagram datagram) const override;
    TelemetryOverlaySnapshot buildOverlaySnapshot(Datagram datagram) override;
    TelemetryFrame buildFrame(Datagram datagram) override;

    // The 748-byte version-5 record that a recorded lap stores, built from an
    // extended version-3 packet and the frame this adapter built from it. Any
    // other packet (a version-3 packet without its raw records, a compact
    // record, bytes that are not HXLMU1) comes back as it was given.
    std::vector<std::uint8_t> buildRecordingPacketV5(std::vector<std::uint8_t> packet,
                                                     const TelemetryFrame& frame) const;

    // "R" below 0, "N" for 0, else the number.
    static std::string formatGear(std::int64_t gear);
    // Horsepower from N·m and rpm: torque × rpm / 7127 when both are finite
    // and above 0, else 0.
    static double powerHpFromTorqueAndRpm(double torqueNm, double rpm);

private:
    // The car and track of a packet as the catalogue reads them, and what the
    // frame shows of them.
    struct Resolution {
        // Made from: the stored ordinals and the bytes of the four texts.
        std::int64_t storedCar = -1;
        std::int64_t storedTrack = -1;
        std::vector<std::uint8_t> texts;
        bool made = false;

        const catalog::LmuCarOrdinal* car = nullptr;
        const catalog::LmuTrackOrdinal* track = nullptr;
        std::int64_t carOrdinal = -1;
        std::int64_t trackOrdinal = -1;
        std::string trackName;
        double registryTrackKm = 0.0; // the registry's length; 0 without a track
        std::string carName;
        std::string carClass;
    };

    // The resolution of this packet: the kept one when the packet's ordinals
    // and text bytes are those it was made from, else a new one.
    const Resolution& resolve(const Hxlmu1ExtendedView& view);

    Resolution resolution_;
};

} // namespace halvex::telemetry
