#pragma once

// One stored lap decoded into numbers, the same for every analysis screen.
//
// A row is one sample: a stored packet that carries the car's inputs (a
// Forza datagram, an F1 car-telemetry packet, an HXLMU1 packet, a PMR1
// record, a Project Motor Racing vehicle-telemetry datagram), in stored
// order. Every row has a time (s) and a distance (m) on the lap's two axes,
// shared by every channel, and the kind of packet it came from. Each channel
// of the table (channel_table.h) is a column of one value per row in the
// table's unit, NaN where the row's packet has none; a channel the decode was
// asked to skip has no column at all.
//
// Each row also knows its packet: the position of the packet it came from
// among the lap's stored packets (a lap's other packets give no row).
//
// Beside the rows, the records that come from packets without inputs (or
// once in a while), each stamped with the row count, the time and the
// distance at which it came: F1 motion, lap data, session, car status and
// car damage; Le Mans Ultimate tyre compounds; and the lap's flags.
//
// A series is never changed once built: screens share it as
// std::shared_ptr<const LapSeries>, and a screen that opens another hands its
// lap on. Views that trim, re-time or smooth make their own copies.
//
// Time axis, by the row's kind:
//   Forza       the current lap's time the datagram carries
//   F1          the current lap time of the latest lap-data packet; before
//               the first one, the session time since the first car-telemetry
//               or motion packet of the lap (never below 0)
//   HXLMU1      the current lap time, raised to 0 when negative
//   PMR1        the record's current lap time
//   PMR datagram  the adapter frame's race time
// Distance axis: the game's distance (the distance channel; F1: the latest
// lap-data packet's) when it is finite and above 0 (a PMR1 record without one
// gives the path its positions have run); otherwise the previous row's
// distance plus |speed| in m/s × the time since the previous estimated row
// (a time going back gives 0; no earlier estimate, a time or a speed that is
// not finite keep the previous distance).

#include "model/enums.h"
#include "series/channel_table.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace halvex::series {

// The kind of packet a row came from.
enum class SampleSource : std::uint8_t { forzaMotorsport, forzaHorizon, f1, hxlmu1, pmr1, pmrDatagram };

// Where a record beside the rows came: the number of rows before it, and the
// two axes at that point (F1: the lap's F1 time and the latest lap-data
// distance, else the last row's distance).
struct SeriesStamp {
    std::size_t row = 0;
    double time = 0.0;     // s
    double distance = 0.0; // m

    bool operator==(const SeriesStamp&) const = default;
};

// An F1 motion packet (id 0).
struct F1MotionRecord {
    SeriesStamp at;
    double positionX = 0.0, positionY = 0.0, positionZ = 0.0; // m
    double accelerationLateral = 0.0;                         // m/s², the game's g × 9.80665
    double accelerationLongitudinal = 0.0;
    double accelerationVertical = 0.0;
    bool validPosition = false;

    bool operator==(const F1MotionRecord&) const = default;
};

// An F1 lap-data packet (id 2) of the player.
struct F1LapDataRecord {
    SeriesStamp at;
    double currentLapTime = 0.0; // s
    double lapDistance = 0.0;    // m
    std::int64_t carPosition = 0;
    std::int64_t pitStatus = 0; // 0 none, 1 pitting, 2 in the pit area
    std::int64_t totalWarnings = 0;
    std::int64_t cornerCuttingWarnings = 0;
    std::optional<double> pitLaneTime{}; // s in the pit lane, when the packet holds it
    std::optional<double> pitStopTime{}; // s standing in the box

    bool operator==(const F1LapDataRecord&) const = default;
};

// An F1 session packet (id 1).
struct F1SessionRecord {
    SeriesStamp at;
    std::int64_t weather = 0;
    double trackTemperature = 0.0;          // °C
    std::optional<double> airTemperature{}; // °C; none where an HXF1 packet stored none

    bool operator==(const F1SessionRecord&) const = default;
};

// An F1 car-status packet (id 7) of the player.
struct F1CarStatusRecord {
    SeriesStamp at;
    std::int64_t actualTyreCompound = 0;
    std::int64_t visualTyreCompound = 0;
    std::int64_t tyresAgeLaps = 0;
    double enginePowerIce = 0.0;  // W
    double enginePowerMguk = 0.0; // W
    double ersStoreEnergy = 0.0;  // J
    std::int64_t ersDeployMode = 0;
    double ersHarvestedThisLapMguk = 0.0; // J
    double ersHarvestedThisLapMguh = 0.0; // J
    double ersDeployedThisLap = 0.0;      // J
    std::optional<double> fuelInTank{};   // kg, when the packet gives a usable fuel sample
    std::optional<double> fuelCapacity{}; // kg

    bool operator==(const F1CarStatusRecord&) const = default;
};

// An F1 car-damage packet (id 10) of the player.
struct F1CarDamageRecord {
    SeriesStamp at;
    std::array<double, 4> tyreWear{}; // FL, FR, RL, RR; 0 new .. 1 worn

    bool operator==(const F1CarDamageRecord&) const = default;
};

// The tyre compounds of a run of Le Mans Ultimate rows: a record starts at the
// first row whose compounds differ from the last record's and counts the rows
// that carried them. Names come only with extended version-3 packets (as the
// game writes them); the stored version-4 and version-5 records give the
// indexes alone. Version-3 packets without their raw records give none.
struct LmuCompoundRecord {
    SeriesStamp at;
    std::string frontName;
    std::string rearName;
    std::int64_t frontIndex = 0;
    std::int64_t rearIndex = 0;
    std::size_t rows = 0;

    bool operator==(const LmuCompoundRecord&) const = default;
};

// What the lap held.
struct LapFlags {
    bool f1 = false;     // a packet with an F1 header of the formats 2018..2025
    bool pmr = false;    // a PMR1 record (read or not) or a vehicle-telemetry datagram
    bool hxlmu1 = false; // a valid HXLMU1 packet of version 3 or later

    bool operator==(const LapFlags&) const = default;
};

class LapSeries {
public:
    class Builder;

    model::GameId game() const { return game_; }
    // The channels decoded: a skipped channel has no column.
    const ChannelSet& channels() const { return channels_; }

    std::size_t size() const { return time_.size(); }
    bool empty() const { return time_.empty(); }
    std::span<const double> time() const { return time_; }         // s
    std::span<const double> distance() const { return distance_; } // m
    std::span<const SampleSource> sources() const { return sources_; }
    // Each row's packet, from 0, rising.
    std::span<const std::uint32_t> packets() const { return packets_; }

    // The column of a channel that is no clock: one value per row; empty
    // when the channel was skipped or is a clock.
    std::span<const float> column(Channel channel) const { return floats_[channelIndex(channel)]; }
    // The column of a clock channel; empty otherwise.
    std::span<const double> clockColumn(Channel channel) const { return clocks_[channelIndex(channel)]; }
    // One value of either kind of column; NaN for a skipped channel or a row
    // past the end.
    double value(Channel channel, std::size_t row) const;

    std::span<const F1MotionRecord> f1Motion() const { return f1Motion_; }
    std::span<const F1LapDataRecord> f1LapData() const { return f1LapData_; }
    std::span<const F1SessionRecord> f1Sessions() const { return f1Sessions_; }
    std::span<const F1CarStatusRecord> f1CarStatus() const { return f1CarStatus_; }
    std::span<const F1CarDamageRecord> f1CarDamage() const { return f1CarDamage_; }
    std::span<const LmuCompoundRecord> lmuCompounds() const { return lmuCompounds_; }
    const LapFlags& flags() const { return flags_; }

private:
    LapSeries(model::GameId game, ChannelSet channels)
        : game_(game)
        , channels_(channels) {}

    model::GameId game_;
    ChannelSet channels_;
    std::vector<double> time_;
    std::vector<double> distance_;
    std::vector<SampleSource> sources_;
    std::vector<std::uint32_t> packets_;
    std::array<std::vector<float>, kChannelCount> floats_;
    std::array<std::vector<double>, kChannelCount> clocks_;
    std::vector<F1MotionRecord> f1Motion_;
    std::vector<F1LapDataRecord> f1LapData_;
    std::vector<F1SessionRecord> f1Sessions_;
    std::vector<F1CarStatusRecord> f1CarStatus_;
    std::vector<F1CarDamageRecord> f1CarDamage_;
    std::vector<LmuCompoundRecord> lmuCompounds_;
    LapFlags flags_;
};

// Builds a series row by row: the decoder's way, and the tests' for series
// made by hand.
class LapSeries::Builder {
public:
    // `expectedRows` reserves room in every column of `channels`.
    Builder(model::GameId game, ChannelSet channels, std::size_t expectedRows = 0);

    // True when the series keeps this channel.
    bool wants(Channel channel) const { return series_->channels_.contains(channel); }

    // The packet the rows added next come from; until it is called, each
    // row is a packet of its own (row i of packet i).
    void atPacket(std::size_t index) { packet_ = static_cast<std::uint32_t>(index); }
    // Starts a row: every kept channel NaN until set.
    void addRow(SampleSource source, double time, double distance);
    // A value of the last row; ignored for a skipped channel and before the
    // first row.
    void set(Channel channel, double value) {
        const std::size_t i = channelIndex(channel);
        auto& floats = series_->floats_[i];
        if (!floats.empty()) {
            floats.back() = static_cast<float>(value);
            return;
        }
        auto& clocks = series_->clocks_[i];
        if (!clocks.empty()) {
            clocks.back() = value;
        }
    }

    std::size_t rows() const { return series_->time_.size(); }
    // The last row's time and distance; 0 before the first row.
    double lastTime() const { return rows() == 0 ? 0.0 : series_->time_.back(); }
    double lastDistance() const { return rows() == 0 ? 0.0 : series_->distance_.back(); }

    void addF1Motion(const F1MotionRecord& record) { series_->f1Motion_.push_back(record); }
    void addF1LapData(const F1LapDataRecord& record) { series_->f1LapData_.push_back(record); }
    void addF1Session(const F1SessionRecord& record) { series_->f1Sessions_.push_back(record); }
    void addF1CarStatus(const F1CarStatusRecord& record) { series_->f1CarStatus_.push_back(record); }
    void addF1CarDamage(const F1CarDamageRecord& record) { series_->f1CarDamage_.push_back(record); }
    // Counts the last row as one of `compounds`: a new record when they differ
    // from the last record's, else one more row of it.
    void countLmuCompounds(std::string frontName, std::string rearName, std::int64_t frontIndex,
                           std::int64_t rearIndex);
    LapFlags& flags() { return series_->flags_; }

    // The series; the builder is spent afterwards.
    std::shared_ptr<const LapSeries> finish() &&;

private:
    std::shared_ptr<LapSeries> series_;
    // Indexes of the kept float columns and clock columns, for addRow.
    std::vector<std::uint8_t> floatColumns_;
    std::vector<std::uint8_t> clockColumns_;
    std::optional<std::uint32_t> packet_;
};

} // namespace halvex::series
