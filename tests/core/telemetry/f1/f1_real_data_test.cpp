// The player's values decoded from packets the game sent, against another
// decoder's reading of the same bytes (compared at single precision), for
// every car index as the player's.

#include "support/f1_fixtures.h"
#include "telemetry/f1/f1_car_setup.h"
#include "telemetry/f1/f1_packet_header.h"
#include "telemetry/f1/f1_packet_readers.h"
#include "telemetry/f1/f1_recording_packet.h"
#include "telemetry/f1/f1_telemetry_adapter.h"

#include <array>
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace halvex::telemetry {
namespace {

using test::F1Header;
using test::readF1Expected;
using test::realF1Datagram;
using Json = nlohmann::json;

// Each test below runs once per format unless it names one, so a missing fixture for either year
// fails it.
constexpr std::array<std::uint16_t, 2> kFormats{2024, 2025};

// Pads the id to two digits to match the fixture names: format 2024 with id 2 gives
// "f1_2024_id02_actual".
std::string stem(std::uint16_t format, int id) {
    return "f1_" + std::to_string(format) + "_id" + (id < 10 ? "0" : "") + std::to_string(id) + "_actual";
}

// Narrows both sides of a comparison to float, because the expected decimals and the decoder's
// widened doubles would differ in the last digits. A Json argument matches this overload exactly,
// so it is not converted to double first.
float f(const Json& v) {
    return v.get<float>();
}
float f(double v) {
    return static_cast<float>(v);
}

// The enumerations the expected JSON writes by name, as the game's codes.
const std::map<std::string, std::int64_t> kDriverStatus{
    {"IN_GARAGE", 0}, {"FLYING_LAP", 1}, {"IN_LAP", 2}, {"OUT_LAP", 3}, {"ON_TRACK", 4}};
// These tables are read with at(), so a name that is not listed throws and fails the test instead
// of passing as code 0.
const std::map<std::string, std::int64_t> kResultStatus{
    {"INVALID", 0}, {"INACTIVE", 1}, {"ACTIVE", 2}, {"FINISHED", 3}, {"DID_NOT_FINISH", 4}};
const std::map<std::string, std::int64_t> kPitStatus{{"NONE", 0}, {"PITTING", 1}, {"IN_PIT_AREA", 2}};
const std::map<std::string, std::int64_t> kActualCompound{{"Unknown", 0}, {"C5", 16}, {"C4", 17}, {"C3", 18}};
// Visual codes are a separate numbering from the actual compounds: 16 is Soft here but C5 above.
// The two tables must not be swapped.
const std::map<std::string, std::int64_t> kVisualCompound{{"Unknown", 0}, {"Soft", 16}, {"Medium", 17}};
const std::map<std::string, std::int64_t> kDeployMode{
    {"None", 0}, {"Medium", 1}, {"Hotlap", 2}, {"Overtake", 3}};
// Several names map to one code because the expected files spell some teams in more than one way,
// such as VCARB and RB for 6.
const std::map<std::string, std::int64_t> kTeam{{"Mercedes", 0}, {"Ferrari", 1},      {"Red Bull Racing", 2},
                                                {"Williams", 3}, {"Aston Martin", 4}, {"Alpine", 5},
                                                {"VCARB", 6},    {"RB", 6},           {"Haas", 7},
                                                {"McLaren", 8},  {"Mclaren", 8},      {"Sauber", 9}};

// Sends the same captured body once per listed car, with a fresh header that names that car as the
// player, so every record gets decoded through the player path. The check receives the raw packet,
// its stored form and that car's expected values.
template <typename Check>
void forEveryPlayer(std::uint16_t format, int id, const char* listKey, Check check) {
    const Json expected = readF1Expected(stem(format, id));
    const Json& cars = expected.at(listKey);
    for (std::size_t i = 0; i < cars.size(); ++i) {
        SCOPED_TRACE(stem(format, id) + " car " + std::to_string(i));
        const auto datagram =
            realF1Datagram(stem(format, id), F1Header{.format = format,
                                                      .packetId = static_cast<std::uint8_t>(id),
                                                      .player = static_cast<std::uint8_t>(i)});
        const auto hxf1 = buildF1RecordingPacketHxf1V1(datagram);
        // Fits only kinds that the writer stores; lobby info would stop here. A failure returns
        // from this function and so skips the remaining cars.
        ASSERT_TRUE(hxf1);
        // An ASSERT that fails inside the check leaves only the lambda, so the loop goes on to the
        // next car.
        check(datagram, *hxf1, cars[i]);
    }
}

TEST(F1RealData, LapData) {
    for (const auto format : kFormats) {
        forEveryPlayer(format, 2, "lap-data", [](const auto& raw, const auto& hxf1, const Json& e) {
            for (const auto& packet : {raw, hxf1}) {
                const auto lap = parseF1LapDataPacket(packet);
                ASSERT_TRUE(lap);
                // The file holds whole milliseconds and the sample seconds. Dividing as double and
                // narrowing afterwards rounds once, as the decoded side does.
                EXPECT_EQ(f(lap->currentLapTime), f(e["current-lap-time-in-ms"].get<double>() / 1000.0));
                EXPECT_EQ(f(lap->lapDistance), f(e["lap-distance"]));
                EXPECT_EQ(lap->carPosition, e["car-position"].get<int>());
                EXPECT_EQ(lap->pitStatus, kPitStatus.at(e["pit-status"]));
                const auto pit = parseF1PitLaneTiming(packet);
                ASSERT_TRUE(pit);
                EXPECT_EQ(f(pit->pitLaneTime), f(e["pit-lane-time-in-lane-in-ms"].get<double>() / 1000.0));
                EXPECT_EQ(f(pit->pitStopTime), f(e["pit-stop-timer-in-ms"].get<double>() / 1000.0));
            }
            // Warnings are compared on the raw packet only, since the stored form does not carry
            // them and reads 0.
            const auto lap = parseF1LapDataPacket(raw);
            EXPECT_EQ(lap->totalWarnings, e["total-warnings"].get<int>());
            EXPECT_EQ(lap->cornerCuttingWarnings, e["corner-cutting-warnings"].get<int>());

            // A new adapter for each car keeps state from the previous one, such as sector times,
            // out of these checks.
            F1TelemetryAdapter adapter = F1TelemetryAdapter::f125();
            const TelemetryFrame frame = adapter.buildFrame(raw);
            EXPECT_TRUE(frame.includesLapData);
            EXPECT_EQ(frame.lapNumber, e["current-lap-num"].get<int>());
            EXPECT_EQ(f(frame.currentLap), f(e["current-lap-time-in-ms"].get<double>() / 1000.0));
            EXPECT_EQ(f(frame.lastLap), f(e["last-lap-time-in-ms"].get<double>() / 1000.0));
            EXPECT_EQ(frame.racePosition, e["car-position"].get<int>());
            // The file writes the sector as text, so it is converted before the comparison.
            EXPECT_EQ(frame.f1CurrentSector, std::stoi(e["sector"].get<std::string>()));
            EXPECT_EQ(frame.f1DriverStatus, kDriverStatus.at(e["driver-status"]));
            EXPECT_EQ(frame.f1ResultStatus, kResultStatus.at(e["result-status"]));
            EXPECT_EQ(frame.f1PitLaneTimerActive, e["pit-lane-timer-active"].get<bool>());
            EXPECT_EQ(frame.currentLapInvalid, e["current-lap-invalid"].get<bool>());
            // The frame holds distances in thousandths of the packet's unit, unlike the sample
            // checked above: 1234.5 becomes 1.2345.
            EXPECT_EQ(f(*frame.lapDistance), f(e["lap-distance"].get<double>() / 1000.0));
            EXPECT_EQ(f(*frame.totalDistance), f(e["total-distance"].get<double>() / 1000.0));
            // The packet splits a sector time into whole minutes and the remaining milliseconds: 1
            // minute and 5250 ms would be 60 + 5.25 = 65.25 s.
            const double sector1 = e["sector-1-time-minutes"].get<int>() * 60.0 +
                                   e["sector-1-time-in-ms"].get<double>() / 1000.0;
            EXPECT_EQ(f(adapter.currentSectorTimes()[0]), f(sector1));
            // The first packet the adapter sees (the 2025 capture joins at
            // lap 5) completes no lap of its own.
            EXPECT_EQ(adapter.lastCompletedSectors(), (std::array{0.0, 0.0, 0.0}));
            // The snapshot is built from a packet that the adapter has already seen, and the
            // repeat must not complete a lap either.
            EXPECT_EQ(adapter.buildOverlaySnapshot(raw).completedSectorTimes[2], 0.0);
        });
    }
}

TEST(F1RealData, CarTelemetry) {
    for (const auto format : kFormats) {
        forEveryPlayer(format, 6, "car-telemetry-data", [](const auto& raw, const auto& hxf1, const Json& e) {
            for (const auto& packet : {raw, hxf1}) {
                const auto t = parseF1CarTelemetryPacket(packet);
                ASSERT_TRUE(t);
                EXPECT_EQ(t->speed, e["speed"].get<int>());
                EXPECT_EQ(f(t->throttle), f(e["throttle"]));
                EXPECT_EQ(f(t->steer), f(e["steer"]));
                EXPECT_EQ(f(t->brake), f(e["brake"]));
                EXPECT_EQ(t->gear, e["gear"].get<int>());
                EXPECT_EQ(t->engineRpm, e["engine-rpm"].get<int>());
                // The sample keeps DRS as a number while the file has a boolean.
                EXPECT_EQ(t->drs, e["drs"].get<bool>() ? 1 : 0);
                EXPECT_EQ(t->engineTemperature, e["engine-temperature"].get<int>());
                // The expected arrays use the packet's own wheel order, so the indexes match
                // without any mapping.
                for (std::size_t w = 0; w < 4; ++w) {
                    EXPECT_EQ(t->brakesTemperatureRlRrFlFr[w], e["brakes-temperature"][w].get<int>());
                    EXPECT_EQ(t->tyresSurfaceTemperatureRlRrFlFr[w],
                              e["tyres-surface-temperature"][w].get<int>());
                    EXPECT_EQ(t->tyresInnerTemperatureRlRrFlFr[w],
                              e["tyres-inner-temperature"][w].get<int>());
                    EXPECT_EQ(f(t->tyresPressureRlRrFlFr[w]), f(e["tyres-pressure"][w]));
                }
            }
            F1TelemetryAdapter adapter = F1TelemetryAdapter::f125();
            // The snapshot and the frame come from one adapter and one packet, so building the
            // first must not spoil the second.
            EXPECT_EQ(adapter.buildOverlaySnapshot(raw).rpm, e["engine-rpm"].get<int>());
            const TelemetryFrame frame = adapter.buildFrame(raw);
            EXPECT_TRUE(frame.includesCarTelemetry);
            EXPECT_EQ(frame.rpm, e["engine-rpm"].get<int>());
            // The frame's speed is scaled while the sample's is not: 300 in the packet becomes 300
            // * 0.621371 = 186.4113.
            EXPECT_EQ(f(frame.speed), f(e["speed"].get<double>() * 0.621371));
            // Throttle goes from a fraction to a percentage, so 0.75 becomes 75, and the clamp
            // keeps values outside the range at 0 or 100.
            EXPECT_EQ(f(frame.accel), f(std::clamp(e["throttle"].get<double>() * 100.0, 0.0, 100.0)));
            EXPECT_EQ(frame.rawGear, e["gear"].get<int>());
            EXPECT_EQ(adapter.state().player().revLightsPercent, e["rev-lights-percent"].get<int>());
            // The game's wheel order is rear left, rear right, front left, front right.
            EXPECT_EQ(frame.tireTempFrontLeft, e["tyres-inner-temperature"][2].get<int>());
            EXPECT_EQ(frame.tireTempRearRight, e["tyres-inner-temperature"][1].get<int>());
        });
    }
}

TEST(F1RealData, Motion) {
    for (const auto format : kFormats) {
        forEveryPlayer(format, 0, "car-motion-data", [](const auto& raw, const auto& hxf1, const Json& e) {
            // Positions and forces must match in both forms, which shows that the reduction copies
            // these floats unchanged.
            for (const auto& packet : {raw, hxf1}) {
                const auto m = parseF1MotionPacket(packet);
                ASSERT_TRUE(m);
                EXPECT_EQ(f(m->worldPositionX), f(e["world-position"]["x"]));
                EXPECT_EQ(f(m->worldPositionY), f(e["world-position"]["y"]));
                EXPECT_EQ(f(m->worldPositionZ), f(e["world-position"]["z"]));
                EXPECT_EQ(f(m->gForceLateral), f(e["g-force"]["lateral"]));
                EXPECT_EQ(f(m->gForceLongitudinal), f(e["g-force"]["longitudinal"]));
                EXPECT_EQ(f(m->gForceVertical), f(e["g-force"]["vertical"]));
            }
        });
    }
}

TEST(F1RealData, CarStatus) {
    for (const auto format : kFormats) {
        forEveryPlayer(format, 7, "car-status-data", [](const auto& raw, const auto& hxf1, const Json& e) {
            for (const auto& packet : {raw, hxf1}) {
                const auto s = parseF1CarStatusPacket(packet);
                ASSERT_TRUE(s);
                // The compound names are looked up in two different tables, one for the actual and
                // one for the visual tyre.
                EXPECT_EQ(s->actualTyreCompound, kActualCompound.at(e["actual-tyre-compound"]));
                EXPECT_EQ(s->visualTyreCompound, kVisualCompound.at(e["visual-tyre-compound"]));
                EXPECT_EQ(s->tyresAgeLaps, e["tyres-age-laps"].get<int>());
                EXPECT_EQ(f(s->enginePowerIce), f(e["engine-power-ice"]));
                EXPECT_EQ(f(s->enginePowerMguk), f(e["engine-power-mguk"]));
                EXPECT_EQ(f(s->ersStoreEnergy), f(e["ers-store-energy"]));
                EXPECT_EQ(s->ersDeployMode, kDeployMode.at(e["ers-deploy-mode"]));
                EXPECT_EQ(f(s->ersHarvestedThisLapMguk), f(e["ers-harvested-this-lap-mguk"]));
                EXPECT_EQ(f(s->ersHarvestedThisLapMguh), f(e["ers-harvested-this-lap-mguh"]));
                EXPECT_EQ(f(s->ersDeployedThisLap), f(e["ers-deployed-this-lap"]));
                const auto fuel = parseF1FuelStatusPacket(packet);
                // A car without a fuel capacity yields no fuel sample at all, although the rest of
                // its status record is still read above.
                if (e["fuel-capacity"].get<double>() > 0.0) {
                    ASSERT_TRUE(fuel);
                    EXPECT_EQ(f(fuel->fuelInTank), f(e["fuel-in-tank"]));
                    EXPECT_EQ(f(fuel->fuelCapacity), f(e["fuel-capacity"]));
                } else {
                    EXPECT_FALSE(fuel);
                }
            }
            F1TelemetryAdapter adapter = F1TelemetryAdapter::f125();
            EXPECT_TRUE(adapter.buildFrame(raw).includesCarStatus);
            const int maxRpm = e["max-rpm"].get<int>();
            // A maximum of 0 means that the packet has no figure, and the adapter then falls back
            // to 15000.
            EXPECT_EQ(adapter.state().player().maxRpm, maxRpm == 0 ? 15000 : maxRpm);
            EXPECT_EQ(adapter.visualTyreCompound(), kVisualCompound.at(e["visual-tyre-compound"]));
        });
    }
}

TEST(F1RealData, CarDamageOfBothRecordSizes) {
    for (const auto format : kFormats) {
        // The records are 42 bytes in the 2024 format and 46 in the 2025 one, with the tyre wear
        // at the same place in both. One check therefore serves both formats.
        forEveryPlayer(format, 10, "car-damage-data", [](const auto& raw, const auto& hxf1, const Json& e) {
            for (const auto& packet : {raw, hxf1}) {
                const auto d = parseF1CarDamagePacket(packet);
                ASSERT_TRUE(d);
                for (std::size_t w = 0; w < 4; ++w) {
                    EXPECT_EQ(f(d->tyresWearRlRrFlFr[w]), f(e["tyres-wear"][w]));
                }
            }
            F1TelemetryAdapter adapter = F1TelemetryAdapter::f125();
            const TelemetryFrame frame = adapter.buildFrame(raw);
            // Checks one wheel of each axle against the rear-first order: index 2 is front left
            // and index 0 rear left.
            EXPECT_EQ(f(frame.tireWearFrontLeft), f(e["tyres-wear"][2]));
            EXPECT_EQ(f(frame.tireWearRearLeft), f(e["tyres-wear"][0]));
        });
    }
}

TEST(F1RealData, CarSetups) {
    for (const auto format : kFormats) {
        forEveryPlayer(format, 5, "car-setups", [](const auto& raw, const auto& hxf1, const Json& e) {
            for (const auto& packet : {raw, hxf1}) {
                // Works on both forms because the stored packet keeps the full 50-byte setup
                // record, ballast and fuel load included.
                const auto s = F1CarSetupSnapshot::fromPacket(packet);
                ASSERT_TRUE(s);
                EXPECT_EQ(s->frontWing, e["front-wing"].get<int>());
                EXPECT_EQ(s->rearWing, e["rear-wing"].get<int>());
                EXPECT_EQ(s->onThrottle, e["on-throttle"].get<int>());
                EXPECT_EQ(s->offThrottle, e["off-throttle"].get<int>());
                EXPECT_EQ(f(s->frontCamber), f(e["front-camber"]));
                EXPECT_EQ(f(s->rearCamber), f(e["rear-camber"]));
                EXPECT_EQ(f(s->frontToe), f(e["front-toe"]));
                EXPECT_EQ(f(s->rearToe), f(e["rear-toe"]));
                EXPECT_EQ(s->frontSuspension, e["front-suspension"].get<int>());
                EXPECT_EQ(s->rearSuspension, e["rear-suspension"].get<int>());
                EXPECT_EQ(s->frontAntiRollBar, e["front-anti-roll-bar"].get<int>());
                EXPECT_EQ(s->rearAntiRollBar, e["rear-anti-roll-bar"].get<int>());
                // The file calls the ride height a suspension height. The key "front-suspension"
                // above is another field, so the two are easy to mix up.
                EXPECT_EQ(s->frontRideHeight, e["front-suspension-height"].get<int>());
                EXPECT_EQ(s->rearRideHeight, e["rear-suspension-height"].get<int>());
                EXPECT_EQ(s->brakePressure, e["brake-pressure"].get<int>());
                EXPECT_EQ(s->brakeBias, e["brake-bias"].get<int>());
                EXPECT_EQ(s->engineBraking, e["engine-braking"].get<int>());
                EXPECT_EQ(f(s->rearLeftTyrePressure), f(e["rear-left-tyre-pressure"]));
                EXPECT_EQ(f(s->rearRightTyrePressure), f(e["rear-right-tyre-pressure"]));
                EXPECT_EQ(f(s->frontLeftTyrePressure), f(e["front-left-tyre-pressure"]));
                EXPECT_EQ(f(s->frontRightTyrePressure), f(e["front-right-tyre-pressure"]));
                EXPECT_EQ(s->ballast, e["ballast"].get<int>());
                EXPECT_EQ(f(s->fuelLoad), f(e["fuel-load"]));
            }
        });
    }
}

TEST(F1RealData, ParticipantsWithNameFieldsOfBothFormats) {
    for (const auto format : kFormats) {
        // The stored form goes unnamed because participants packets are kept as received, so it
        // would repeat the raw one.
        forEveryPlayer(format, 4, "participants", [](const auto& raw, const auto&, const Json& e) {
            // The name callback writes the id it was given into its result, so the team name check
            // below also shows which id the adapter passed on.
            F1TelemetryAdapter adapter = F1TelemetryAdapter::f125(
                {.teamName = [](std::int64_t team) { return "team " + std::to_string(team); }});
            // Called for its effect on the adapter's state; the frame itself is not used.
            adapter.buildFrame(raw);
            const F1PlayerSnapshot& p = adapter.state().player();
            const std::string name = e["name"];
            const std::string team = e["team-id"];
            EXPECT_EQ(p.raceNumber, e["race-number"].get<int>());
            if (name.empty()) {
                // An empty slot: team 255, no name, race number 0, driver id 255.
                EXPECT_FALSE(p.driverName);
                // The adapter maps the empty slot's team to 104 instead of passing 255 on.
                EXPECT_EQ(p.resolvedTeamId, 104);
            } else {
                // The driver name is optional, and comparing it with a plain string also requires
                // that it is set.
                EXPECT_EQ(p.driverName, name);
                EXPECT_EQ(p.resolvedTeamId, kTeam.at(team));
                EXPECT_EQ(p.teamName, "team " + std::to_string(kTeam.at(team)));
            }
        });
    }
}

TEST(F1RealData, FinalClassificationResultStatus) {
    // Uses the 2025 capture only, and like the participants test ignores the stored form, which
    // equals the raw packet.
    forEveryPlayer(2025, 8, "classification-data", [](const auto& raw, const auto&, const Json& e) {
        F1TelemetryAdapter adapter = F1TelemetryAdapter::f125();
        EXPECT_EQ(adapter.buildFrame(raw).f1ResultStatus, kResultStatus.at(e["result-status"]));
    });
    // The capture classifies 20 cars: the two rows after them are no one's.
    const std::string stem = "f1_2025_id08_actual";
    ASSERT_EQ(readF1Expected(stem).at("num-cars").get<int>(), 20);
    // With 20 cars classified, valid rows are 0 to 19. Indexes 20 and 21 still lie inside the
    // packet, so the adapter has to compare with the car count, not just the packet's length.
    for (const std::uint8_t player : {20, 21}) {
        F1TelemetryAdapter adapter = F1TelemetryAdapter::f125();
        const auto raw = realF1Datagram(stem, F1Header{.format = 2025, .packetId = 8, .player = player});
        EXPECT_EQ(adapter.buildFrame(raw).f1ResultStatus, std::nullopt) << int(player);
    }
}

TEST(F1RealData, EveryPayloadIsAcceptedAndNothingIsReducedWrongly) {
    for (const auto& file : test::allF1Fixtures()) {
        SCOPED_TRACE(file.stem);
        const auto datagram = realF1Datagram(file.stem, F1Header{.format = file.format, .packetId = file.id});
        F1TelemetryAdapter adapter = F1TelemetryAdapter::f125();
        // Ids 0 to 13 are supported. The calls below run for the others too, and must cope with
        // them without throwing.
        EXPECT_EQ(adapter.supports(datagram), file.id <= 13);
        // Both results are dropped: the point is that no captured packet makes the adapter throw.
        adapter.buildOverlaySnapshot(datagram);
        adapter.buildFrame(datagram);
        const auto stored = buildF1RecordingPacketHxf1V1(datagram);
        if (file.id == 9) {
            EXPECT_FALSE(stored);
        } else if (file.id == 3 || file.id == 4 || file.id == 8 || file.id == 11 || file.id >= 12) {
            // The game's tyre-sets and extended-motion packets are shorter
            // than the reduction needs, so they are stored as received too.
            EXPECT_EQ(stored, datagram);
        } else {
            // What remains are ids 0, 1, 2, 5, 6, 7 and 10, the kinds whose captured packets are
            // long enough to be reduced.
            ASSERT_TRUE(stored);
            EXPECT_TRUE(F1PacketHeader::tryParse(*stored)->isHxf1);
        }
    }
}

} // namespace
} // namespace halvex::telemetry
