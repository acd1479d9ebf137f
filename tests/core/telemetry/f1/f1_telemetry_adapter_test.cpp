/*
 * Builds telemetry datagrams byte by byte and checks what the adapter makes of them: a frame, an
 * overlay snapshot and the state kept between calls. The builder functions turn a small struct of
 * defaults into the packet of one id, writing the record of the car that the header names as the
 * player. Tests feed these packets to an adapter in order, and since the adapter remembers earlier
 * packets, that order is the scenario itself. The header carries session uid, frame and overall
 * identifiers, which decide whether a later packet continues, rewinds or starts a new session.
 * Distances go in as metres and times as milliseconds, while frames report kilometres and seconds.
 */
#include "support/f1_datagram.h"
#include "telemetry/f1/f1_telemetry_adapter.h"

#include <array>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace halvex::telemetry {
namespace {

using test::F1Datagram;
using test::F1Header;
using test::recordAt;

// Tests override single members with designated initialisers, which must follow the declaration
// order, so moving a member here breaks the calls that name it. The defaults describe a car on its
// first lap, 100 m in, with no last lap and no sector times yet.
struct Lap {
    std::uint32_t lastMs = 0;
    std::uint32_t currentMs = 10000;
    // A sector time is split into whole minutes and a remainder in milliseconds: 4 minutes and
    // 59999 ms stand for 299.999 s.
    std::uint16_t sector1Ms = 0;
    std::uint8_t sector1Minutes = 0;
    std::uint16_t sector2Ms = 0;
    std::uint8_t sector2Minutes = 0;
    float lapDistance = 100.0f;
    float totalDistance = 100.0f;
    std::uint8_t position = 3;
    std::uint8_t lap = 1;
    // Counted from zero on the wire, while the snapshot counts from one: 2 here is shown as sector
    // 3.
    std::uint8_t sector = 0;
    std::uint8_t driverStatus = 4;
    std::uint8_t resultStatus = 2;
};

// The header is taken by value, so setting the packet id here overrides whatever the caller put
// there and leaves the caller's copy alone.
std::vector<std::uint8_t> lapData(const Lap& l, F1Header h = {}) {
    h.packetId = 2;
    F1Datagram d = F1Datagram::perCar(h, test::kLapStride, 2);
    // The record is found through the header's player index, so a test that changes the player
    // moves the data with it.
    const std::size_t o = recordAt(test::kLapStride, h.player);
    d.put<std::uint32_t>(o, l.lastMs).put<std::uint32_t>(o + 4, l.currentMs);
    d.put<std::uint16_t>(o + 8, l.sector1Ms).put<std::uint8_t>(o + 10, l.sector1Minutes);
    // The record is packed: sector 2 begins at the odd offset 11, right behind the minutes byte at
    // 10. Offsets therefore can't be derived from the layout of Lap, whose members the compiler
    // may pad.
    d.put<std::uint16_t>(o + 11, l.sector2Ms).put<std::uint8_t>(o + 13, l.sector2Minutes);
    d.put<float>(o + 20, l.lapDistance).put<float>(o + 24, l.totalDistance);
    d.put<std::uint8_t>(o + 32, l.position)
        .put<std::uint8_t>(o + 33, l.lap)
        .put<std::uint8_t>(o + 36, l.sector);
    d.put<std::uint8_t>(o + 44, l.driverStatus).put<std::uint8_t>(o + 45, l.resultStatus);
    return d.bytes();
}

// Pedals and steering are fractions here and percentages in the frame, so a brake of 0.25 is
// expected back as 25. Values beyond the range are allowed, as tests use them to check the
// clamping.
struct Telemetry {
    std::uint16_t speedKmh = 100;
    float throttle = 0.5f;
    float steer = -0.25f;
    float brake = 0.0f;
    std::int8_t gear = 4;
    std::uint16_t rpm = 9000;
    std::uint8_t revPercent = 0;
    std::uint16_t revBits = 0;
    // Rear wheels come first, as in the packet. The four defaults differ so that a mixed-up wheel
    // shows in the result.
    std::array<std::uint8_t, 4> innerRlRrFlFr{90, 91, 92, 93};
};

std::vector<std::uint8_t> carTelemetry(const Telemetry& t, F1Header h = {}) {
    h.packetId = 6;
    F1Datagram d = F1Datagram::perCar(h, test::kTelemetryStride, 3);
    const std::size_t o = recordAt(test::kTelemetryStride, h.player);
    d.put<std::uint16_t>(o, t.speedKmh).put<float>(o + 2, t.throttle).put<float>(o + 6, t.steer);
    // The brake float fills bytes 10 to 13 and the gear sits at 15, so byte 14 is skipped on
    // purpose of the layout and keeps what the datagram builder put there.
    d.put<float>(o + 10, t.brake).put<std::int8_t>(o + 15, t.gear).put<std::uint16_t>(o + 16, t.rpm);
    d.put<std::uint8_t>(o + 19, t.revPercent).put<std::uint16_t>(o + 20, t.revBits);
    for (std::size_t w = 0; w < 4; ++w) {
        // One byte per wheel, hence a step of w; the wear values in carDamage are floats and step
        // by 4 * w.
        d.put<std::uint8_t>(o + 34 + w, t.innerRlRrFlFr[w]);
    }
    return d.bytes();
}

// Fuel and capacity share one unit, as the frame reports their quotient. A capacity or maxRpm of
// zero is a legal input here and stands for a value the adapter should not take over.
std::vector<std::uint8_t> carStatus(float fuel, float capacity, std::uint16_t maxRpm, std::uint8_t visual,
                                    F1Header h = {}) {
    h.packetId = 7;
    F1Datagram d = F1Datagram::perCar(h, test::kStatusStride);
    const std::size_t o = recordAt(test::kStatusStride, h.player);
    d.put<float>(o + 5, fuel).put<float>(o + 9, capacity).put<std::uint16_t>(o + 17, maxRpm);
    d.put<std::uint8_t>(o + 26, visual);
    return d.bytes();
}

// The array is in wire order, rear left, rear right, front left, front right, so the first value
// passed ends up as the rear left wear.
std::vector<std::uint8_t> carDamage(std::array<float, 4> wearRlRrFlFr, F1Header h = {}) {
    h.packetId = 10;
    F1Datagram d = F1Datagram::perCar(h, test::kDamageStride2025);
    for (std::size_t w = 0; w < 4; ++w) {
        d.put<float>(recordAt(test::kDamageStride2025, h.player) + 4 * w, wearRlRrFlFr[w]);
    }
    return d.bytes();
}

struct Session {
    std::uint8_t totalLaps = 57;
    std::uint16_t trackLength = 5412;
    std::uint8_t sessionType = 15;
    std::int8_t trackId = 3;
    std::uint8_t formula = 0;
    std::uint8_t pitLimit = 80;
    std::uint8_t spectating = 0;
    // The start of sector 2 is also the end of sector 1, so 1800 m here is expected as a
    // sector1Distance of 1.8 km, and the start of sector 3 as sector2Distance.
    float sector2Start = 1800.0f;
    float sector3Start = 3600.0f;
};

// This packet has a single body instead of one record per car, so offsets count straight from the
// end of the header and the player index plays no part.
std::vector<std::uint8_t> session(const Session& s, F1Header h = {}) {
    h.packetId = 1;
    F1Datagram d(h, test::kSessionBody);
    const std::size_t b = test::kHeader;
    d.put<std::uint8_t>(b + 3, s.totalLaps).put<std::uint16_t>(b + 4, s.trackLength);
    d.put<std::uint8_t>(b + 6, s.sessionType)
        .put<std::int8_t>(b + 7, s.trackId)
        .put<std::uint8_t>(b + 8, s.formula);
    d.put<std::uint8_t>(b + 13, s.pitLimit).put<std::uint8_t>(b + 15, s.spectating);
    // The two sector starts are the last eight bytes of the body and are addressed from its end. A
    // change to kSessionBody moves them, while the fields above stay where they are.
    d.put<float>(b + test::kSessionBody - 8, s.sector2Start)
        .put<float>(b + test::kSessionBody - 4, s.sector3Start);
    return d.bytes();
}

// An id of 255 in team means that the game gives no team, which sends the adapter on to the other
// clues: the my-team flag, the race number and the driver id.
struct Participant {
    std::uint8_t driverId = 255;
    std::uint8_t team = 255;
    bool myTeam = false;
    std::uint8_t raceNumber = 0;
    std::string name{};
};

std::vector<std::uint8_t> participants(const Participant& p, F1Header h = {}) {
    h.packetId = 4;
    F1Datagram d = F1Datagram::perCar(h, test::kParticipantStride2025, 1);
    // A count byte precedes the records, so they begin at kHeader + 1. Leaving out that extra byte
    // in recordAt would shift every field by one.
    d.put<std::uint8_t>(test::kHeader, 20);
    const std::size_t o = recordAt(test::kParticipantStride2025, h.player, test::kHeader + 1);
    d.put<std::uint8_t>(o + 1, p.driverId).put<std::uint8_t>(o + 3, p.team);
    d.put<std::uint8_t>(o + 4, p.myTeam ? 1 : 0).put<std::uint8_t>(o + 5, p.raceNumber);
    // Only the characters are copied, with no terminator and no limit, so a caller must keep the
    // name within the 32 bytes of the field or it runs into the bytes behind it.
    std::copy(p.name.begin(), p.name.end(), d.mutableBytes().begin() + static_cast<std::ptrdiff_t>(o + 7));
    return d.bytes();
}

// The event packet the game sends when the player uses a flashback: the code
// "FLBK", the frame identifier and the session time it went back to.
std::vector<std::uint8_t> flashbackEvent(std::uint32_t toFrame, float toSessionTime, F1Header h = {}) {
    h.packetId = 3;
    // Twelve of the 16 body bytes are written: four for the code, four for the frame and four for
    // the time.
    F1Datagram d(h, 16);
    const std::size_t b = test::kHeader;
    d.put<std::uint8_t>(b, 'F').put<std::uint8_t>(b + 1, 'L').put<std::uint8_t>(b + 2, 'B');
    d.put<std::uint8_t>(b + 3, 'K').put<std::uint32_t>(b + 4, toFrame).put<float>(b + 8, toSessionTime);
    return d.bytes();
}

// A final classification of `cars` cars where car i finished with result
// status 10 + i, so that each row tells whose it is.
std::vector<std::uint8_t> finalClassification(std::uint8_t cars, F1Header h = {}) {
    h.packetId = 8;
    F1Datagram d = F1Datagram::perCar(h, test::kClassificationStride2025, 1);
    d.put<std::uint8_t>(test::kHeader, cars);
    // All 22 rows are filled whatever count the packet announces. A reader that ignores the count
    // would thus find a believable status instead of zero: with 20 cars, row 20 still holds 30.
    for (std::size_t car = 0; car < 22; ++car) {
        d.put<std::uint8_t>(recordAt(test::kClassificationStride2025, car, test::kHeader + 1) + 5,
                            static_cast<std::uint8_t>(10 + car));
    }
    return d.bytes();
}

// The engine's one pass over a datagram.
TelemetryFrame engineIngest(F1TelemetryAdapter& adapter, const std::vector<std::uint8_t>& datagram) {
    // The snapshot from the same call is dropped; tests that need both views call buildViews
    // themselves or go through twoPasses.
    return adapter.buildViews(datagram).frame;
}

// Both views from a single pass, as the snapshot and the frame of it.
TelemetryFrame twoPasses(F1TelemetryAdapter& adapter, const std::vector<std::uint8_t>& datagram) {
    // The snapshot is discarded because only its side effect matters: the datagram is taken in
    // here and once more by buildFrame. The returned frame is right only if the second intake
    // changes nothing.
    adapter.buildOverlaySnapshot(datagram);
    return adapter.buildFrame(datagram);
}

// The two identifiers are set apart because their relation tells a rewind from a late packet: the
// frame alone going back is a flashback, both going back is not. Passing another uid is how a test
// starts a new session.
F1Header frameNo(std::uint32_t frame, std::uint32_t overall, std::uint64_t uid = 0x1122334455667788ull) {
    return F1Header{.sessionUid = uid, .frame = frame, .overallFrame = overall};
}

// ------------------------------------------------------------------ supports

TEST(F1TelemetryAdapter, SupportsFormatsTwentyFourAndFiveWithIdsUpToThirteen) {
    const F1TelemetryAdapter adapter = F1TelemetryAdapter::f125();
    for (const std::uint16_t format : {2024, 2025}) {
        // The bound is inclusive, so 13 is the last id accepted and 14 below is the first one
        // refused, for both formats.
        for (std::uint8_t id = 0; id <= 13; ++id) {
            EXPECT_TRUE(adapter.supports(F1Datagram({.format = format, .packetId = id}, 10).bytes()))
                << format << " " << int(id);
        }
        EXPECT_FALSE(adapter.supports(F1Datagram({.format = format, .packetId = 14}, 10).bytes()));
    }
    EXPECT_FALSE(adapter.supports(F1Datagram({.format = 2023, .packetId = 2}, 10).bytes()));
    // Twenty-three bytes are one too few for even the 24-byte layout, and their format reads as
    // zero as well.
    EXPECT_FALSE(adapter.supports(std::vector<std::uint8_t>(23, 0)));

    // 28 bytes of format 2025 use the 24-byte layout: the id is byte 5.
    std::vector<std::uint8_t> shortDatagram(28, 0);
    // The format is little-endian: 0xE9 followed by 0x07 is 0x07E9, which is 2025.
    shortDatagram[0] = 0xE9;
    shortDatagram[1] = 0x07;
    shortDatagram[5] = 20;
    // Byte 6 holds an acceptable id while byte 5 holds 20. Were the id read from byte 6, the first
    // check would pass the datagram; the refusal shows that byte 5 decides.
    shortDatagram[6] = 2;
    EXPECT_FALSE(adapter.supports(shortDatagram));
    shortDatagram[5] = 2;
    EXPECT_TRUE(adapter.supports(shortDatagram));
}

// ------------------------------------------------------------------ state

TEST(F1TelemetryAdapter, FreshAdaptersStartFromTheDefaultsAndShareNothing) {
    F1TelemetryAdapter a = F1TelemetryAdapter::f125();
    const F1TelemetryAdapter b = F1TelemetryAdapter::f125();
    EXPECT_EQ(a.state().player().maxRpm, 15000.0);
    EXPECT_EQ(a.state().player().fuelCapacity, 110.0);
    EXPECT_EQ(a.lastCompletedSectors(), (std::array{0.0, 0.0, 0.0}));
    // All fifteen rev lights are lit, which could tempt an adapter to take the current 9000 rpm
    // for the maximum. The default of 15000 must stay.
    EXPECT_EQ(a.buildOverlaySnapshot(carTelemetry({.revBits = 0x7FFF})).maxRpm, 15000.0);
    EXPECT_EQ(a.buildFrame(carTelemetry({.revBits = 0x7FFF})).rpm, 9000.0);
    // Only a is changed. If the adapters shared any state, b would now differ from a newly made
    // one.
    engineIngest(a, carDamage({10.0f, 10.0f, 10.0f, 10.0f}));
    EXPECT_EQ(b.state(), F1TelemetryAdapter::f125().state());
    EXPECT_NE(a.state(), b.state());
}

// Overlay and frame may each take in the same datagram, so a repeat must be harmless. One adapter
// gets every datagram twice, the other once, and frame and state are compared after each step,
// which pins a difference to the datagram that caused it.
TEST(F1TelemetryAdapter, IngestingEachDatagramTwiceGivesTheStateOfOnce) {
    // The sequence holds the steps where a repeat could count double: the lap timer falling from
    // 95200 to 400 ms while the lap still reads 1, then a flashback and a change of session. Later
    // entries depend on the state left by earlier ones, so their order matters.
    const std::vector<std::vector<std::uint8_t>> datagrams{
        session({}), participants({.team = 255, .raceNumber = 44, .name = "HAMILTON"}),
        carTelemetry({}, frameNo(101, 1001)), carStatus(55.0f, 110.0f, 13000, 16, frameNo(101, 1001)),
        lapData({.currentMs = 95200, .lapDistance = 5300.0f, .totalDistance = 5300.0f, .lap = 1},
                frameNo(102, 1002)),
        carDamage({5.0f, 5.0f, 6.0f, 6.0f}, frameNo(103, 1003)),
        lapData({.lastMs = 95300, .currentMs = 400, .lapDistance = 5.0f, .totalDistance = 5305.0f, .lap = 1},
                frameNo(103, 1003)),
        // A flashback: the frame goes back, the overall frame does not.
        lapData({.currentMs = 300, .lapDistance = 2.0f, .totalDistance = 5302.0f, .lap = 2},
                frameNo(90, 1004)),
        lapData({.currentMs = 900, .lapDistance = 10.0f, .totalDistance = 5310.0f, .lap = 2},
                frameNo(91, 1005, 0x99)), // a new session
    };
    F1TelemetryAdapter twice = F1TelemetryAdapter::f125();
    F1TelemetryAdapter once = F1TelemetryAdapter::f125();
    for (std::size_t i = 0; i < datagrams.size(); ++i) {
        SCOPED_TRACE("datagram " + std::to_string(i));
        const TelemetryFrame fromTwice = twoPasses(twice, datagrams[i]);
        const auto views = once.buildViews(datagrams[i]);
        EXPECT_EQ(fromTwice, views.frame);
        // The snapshot returned must be the one the state yields after the intake, not one taken
        // before it.
        EXPECT_EQ(views.snapshot, once.state().buildOverlaySnapshot());
        EXPECT_EQ(twice.state(), once.state());
    }
}

TEST(F1TelemetryAdapter, ShortLapRecordsChangeNothing) {
    F1TelemetryAdapter adapter = F1TelemetryAdapter::f125();
    // Plain auto makes a copy, so before keeps the old values even though the adapter changes
    // afterwards.
    const auto before = adapter.state();
    // The records are 56 bytes long instead of kLapStride. The pattern fills them with data that
    // would show up in the state if the adapter read them anyway.
    F1Datagram d = F1Datagram::perCar({.packetId = 2}, 56);
    d.fillPattern();
    const TelemetryFrame frame = adapter.buildFrame(d.bytes());
    EXPECT_FALSE(frame.includesLapData);
    // Only the header-level session UID, frame identifiers and session time moved.
    EXPECT_EQ(adapter.state().player().lapNumber, before.player().lapNumber);
    EXPECT_EQ(adapter.state().player().currentLapTime, 0.0);
    EXPECT_FALSE(adapter.state().player().lapDistance);
}

// A time with all bits set is a marker, not a duration. Taken literally, 0xFFFFFFFF ms would be
// 4294967.295 s.
TEST(F1TelemetryAdapter, AllBitsLapTimeReadsZero) {
    F1TelemetryAdapter adapter = F1TelemetryAdapter::f125();
    const TelemetryFrame frame =
        adapter.buildFrame(lapData({.lastMs = 0xFFFFFFFFu, .currentMs = 0xFFFFFFFFu}));
    EXPECT_EQ(frame.currentLap, 0.0);
    EXPECT_EQ(frame.lastLap, 0.0);
}

// The timer can restart before the game raises its lap number. Here it falls from 95200 to 400 ms
// while the game still says lap 3, so the adapter counts lap 4 itself. It must do so once for a
// repeated packet, and must not add another when the game reports 4.
TEST(F1TelemetryAdapter, LapTimerRestartRaisesTheLapOnce) {
    F1TelemetryAdapter adapter = F1TelemetryAdapter::f125();
    engineIngest(adapter,
                 lapData({.currentMs = 95200, .lapDistance = 5300, .totalDistance = 5300, .lap = 3}));
    const auto restart =
        lapData({.lastMs = 95300, .currentMs = 400, .lapDistance = 3, .totalDistance = 5303, .lap = 3},
                frameNo(101, 1001));
    EXPECT_EQ(engineIngest(adapter, restart).lapNumber, 4);
    EXPECT_EQ(engineIngest(adapter, restart).lapNumber, 4);
    // The game catches up with its own lap number.
    EXPECT_EQ(
        engineIngest(adapter, lapData({.currentMs = 500, .lapDistance = 4, .totalDistance = 5304, .lap = 4},
                                      frameNo(102, 1002)))
            .lapNumber,
        4);
}

TEST(F1TelemetryAdapter, LapDistanceFallsBackOnlyAfterAFlashback) {
    F1TelemetryAdapter adapter = F1TelemetryAdapter::f125();
    engineIngest(adapter, lapData({.currentMs = 30000, .lapDistance = 1000, .totalDistance = 6000, .lap = 2},
                                  frameNo(200, 2000)));
    // Both identifiers move on, so the drop from 1000 to 995 m is no rewind. The adapter holds the
    // larger distance and still reports 1.0 km.
    TelemetryFrame frame = engineIngest(
        adapter, lapData({.currentMs = 30100, .lapDistance = 995, .totalDistance = 5995, .lap = 2},
                         frameNo(201, 2001)));
    EXPECT_DOUBLE_EQ(*frame.lapDistance, 1.0);
    EXPECT_DOUBLE_EQ(*frame.totalDistance, 6.0);
    EXPECT_FALSE(frame.flashbackApplied);

    // Flashback: frame identifier back, overall identifier onward.
    frame = engineIngest(adapter,
                         lapData({.currentMs = 25000, .lapDistance = 800, .totalDistance = 5800, .lap = 2},
                                 frameNo(150, 2002)));
    EXPECT_DOUBLE_EQ(*frame.lapDistance, 0.8);
    EXPECT_DOUBLE_EQ(*frame.totalDistance, 5.8);
    EXPECT_TRUE(frame.flashbackApplied);
    frame = engineIngest(adapter,
                         lapData({.currentMs = 25100, .lapDistance = 805, .totalDistance = 5805, .lap = 2},
                                 frameNo(151, 2003)));
    EXPECT_FALSE(frame.flashbackApplied);

    // Packets out of order move both identifiers back: no flashback.
    frame = engineIngest(adapter,
                         lapData({.currentMs = 25050, .lapDistance = 803, .totalDistance = 5803, .lap = 2},
                                 frameNo(149, 2001)));
    EXPECT_FALSE(frame.flashbackApplied);
    // The late packet says 803 m, but the 805 m already reached is kept, just as with the small
    // drop above.
    EXPECT_DOUBLE_EQ(*frame.lapDistance, 0.805);
}

TEST(F1TelemetryAdapter, AFlashbackAsTheGameSendsItRewindsTheLapOnce) {
    // The game's order: the event in the frame where the player rewinds, then
    // the first packet of the rewound frame with the overall identifier of
    // the packet before it; from there both count on.
    F1TelemetryAdapter adapter = F1TelemetryAdapter::f125();
    engineIngest(adapter, lapData({.currentMs = 40000, .lapDistance = 2000, .totalDistance = 7400, .lap = 2},
                                  frameNo(800, 9000)));
    engineIngest(adapter, carTelemetry({}, frameNo(801, 9001)));
    // The event alone does not set the flag; it belongs to the lap data that carries the rewound
    // position.
    EXPECT_FALSE(engineIngest(adapter, flashbackEvent(640, 30.5f, frameNo(801, 9001))).flashbackApplied);

    // This telemetry packet is the first to show the rewind: the frame falls from 801 to 640 while
    // the overall identifier stays at 9001. An equal overall identifier must therefore count as a
    // flashback too, not only a higher one.
    engineIngest(adapter, carTelemetry({}, frameNo(640, 9001)));
    // Compared with the telemetry packet just before, neither identifier changes here. The adapter
    // must have remembered the flashback from that packet, or the distance would stay held at 2.0
    // km.
    TelemetryFrame frame = engineIngest(
        adapter, lapData({.currentMs = 33000, .lapDistance = 1400, .totalDistance = 6800, .lap = 2},
                         frameNo(640, 9001)));
    EXPECT_TRUE(frame.flashbackApplied);
    EXPECT_DOUBLE_EQ(*frame.lapDistance, 1.4);
    EXPECT_DOUBLE_EQ(*frame.totalDistance, 6.8);

    frame = engineIngest(adapter,
                         lapData({.currentMs = 33100, .lapDistance = 1405, .totalDistance = 6805, .lap = 2},
                                 frameNo(641, 9002)));
    // The lap data before has used up the flashback, so the flag is gone and distances are again
    // held against falling.
    EXPECT_FALSE(frame.flashbackApplied);
    EXPECT_DOUBLE_EQ(*frame.lapDistance, 1.405);
}

// Across the line the lap distance rises, from 50 to 5300 m, and so does the timer; only the lap
// number and the total distance fall. Both must follow the game back instead of being held at lap
// 3 and 5.45 km.
TEST(F1TelemetryAdapter, AFlashbackIntoThePreviousLapLowersTheLapNumber) {
    F1TelemetryAdapter adapter = F1TelemetryAdapter::f125();
    engineIngest(adapter, lapData({.currentMs = 2000, .lapDistance = 50, .totalDistance = 5450, .lap = 3},
                                  frameNo(300, 3000)));
    const TelemetryFrame frame = engineIngest(
        adapter, lapData({.currentMs = 90000, .lapDistance = 5300, .totalDistance = 5300, .lap = 2},
                         frameNo(250, 3001)));
    EXPECT_EQ(frame.lapNumber, 2);
    EXPECT_TRUE(frame.flashbackApplied);
    EXPECT_DOUBLE_EQ(*frame.totalDistance, 5.3);
}

TEST(F1TelemetryAdapter, SectorTimesOutsideTheGamesRangeAreNotStored) {
    F1TelemetryAdapter adapter = F1TelemetryAdapter::f125();
    adapter.buildFrame(lapData({.sector1Ms = 31234, .sector2Ms = 29500, .sector = 2}));
    EXPECT_EQ(adapter.currentSectorTimes(), (std::array{31.234, 29.5}));
    // Five minutes make 300 s, which is out of range, and a sector 2 of zero means no time.
    // Neither may overwrite the stored pair.
    adapter.buildFrame(lapData({.sector1Minutes = 5, .sector2Ms = 0, .sector = 2}, frameNo(101, 1001)));
    EXPECT_EQ(adapter.currentSectorTimes(), (std::array{31.234, 29.5}));
    // The largest time that still fits: 4 * 60 + 59.999 = 299.999 s, one millisecond below the
    // value refused above.
    adapter.buildFrame(lapData({.sector1Ms = 59999, .sector1Minutes = 4}, frameNo(102, 1002)));
    EXPECT_DOUBLE_EQ(adapter.currentSectorTimes()[0], 299.999);
}

// The game sends no third sector, so it is worked out when the lap ends: the last lap of 92.0 s
// less 30.1 and 31.2 leaves 30.7. The last timer value seen, 91.0 s, is not used, as the lap ran
// on after that packet.
TEST(F1TelemetryAdapter, ACompletedLapKeepsItsSectors) {
    F1TelemetryAdapter adapter = F1TelemetryAdapter::f125();
    engineIngest(adapter, lapData({.lastMs = 0,
                                   .currentMs = 91000,
                                   .sector1Ms = 30100,
                                   .sector2Ms = 31200,
                                   .lapDistance = 5300,
                                   .totalDistance = 5300,
                                   .lap = 1,
                                   .sector = 2}));
    const auto sectors = adapter.lastCompletedSectors();
    EXPECT_EQ(sectors, (std::array{0.0, 0.0, 0.0}));
    engineIngest(
        adapter,
        lapData({.lastMs = 92000, .currentMs = 200, .lapDistance = 2, .totalDistance = 5302, .lap = 2},
                frameNo(101, 1001)));
    const auto completed = adapter.lastCompletedSectors();
    EXPECT_DOUBLE_EQ(completed[0], 30.1);
    EXPECT_DOUBLE_EQ(completed[1], 31.2);
    // The third sector comes from subtractions in floating point, so it is compared with a
    // tolerance.
    EXPECT_NEAR(completed[2], 30.7, 1e-9);
    EXPECT_EQ(sectors, (std::array{0.0, 0.0, 0.0})); // an earlier copy stays as it was
    const TelemetryOverlaySnapshot snapshot = adapter.buildOverlaySnapshot(
        lapData({.lastMs = 92000, .currentMs = 300, .lapDistance = 3, .totalDistance = 5303, .lap = 2},
                frameNo(102, 1002)));
    // The third sector of the lap just finished stays visible while the next lap runs, unlike the
    // first.
    EXPECT_NEAR(snapshot.completedSectorTimes[2], 30.7, 1e-9);
    // Sector 1 of the previous lap is not a completed sector of this one.
    EXPECT_EQ(snapshot.completedSectorTimes[0], 0.0);
}

// A last lap in the packet is not enough to complete a lap. Without sectors seen by the adapter
// itself, a third sector worked out from 90.1 s would be made up, so all three must stay zero
// until a lap's end is witnessed.
TEST(F1TelemetryAdapter, JoiningASessionMidRaceCompletesNoLap) {
    // Lap 15 with the game's last lap and this lap's sector 1: the adapter
    // saw neither that lap nor its sectors.
    const Lap lap15{.lastMs = 90100,
                    .currentMs = 31000,
                    .sector1Ms = 30200,
                    .lapDistance = 1500,
                    .totalDistance = 77000,
                    .lap = 15,
                    .sector = 1};
    // The same datagram is taken in twice, by the snapshot and by the frame, so the second call
    // also checks that a repeat does not complete a lap after all.
    const auto expectNoCompletedLap = [](F1TelemetryAdapter& adapter, const std::vector<std::uint8_t>& d) {
        const TelemetryOverlaySnapshot snapshot = adapter.buildOverlaySnapshot(d);
        EXPECT_EQ(adapter.buildFrame(d).lapNumber, 15);
        EXPECT_EQ(adapter.lastCompletedSectors(), (std::array{0.0, 0.0, 0.0}));
        EXPECT_EQ(snapshot.completedSectorTimes[2], 0.0);
    };
    {
        SCOPED_TRACE("a fresh adapter");
        F1TelemetryAdapter adapter = F1TelemetryAdapter::f125();
        expectNoCompletedLap(adapter, lapData(lap15));
    }
    {
        SCOPED_TRACE("a new session");
        F1TelemetryAdapter adapter = F1TelemetryAdapter::f125();
        // The old session leaves both sectors of its lap behind. The jump from lap 2 to lap 15
        // comes with a new uid, so these 31.0 and 32.0 s must not be combined with the new
        // session's last lap.
        engineIngest(adapter, lapData({.lastMs = 95000,
                                       .currentMs = 300,
                                       .sector1Ms = 31000,
                                       .sector2Ms = 32000,
                                       .lapDistance = 3,
                                       .totalDistance = 5303,
                                       .lap = 2}));
        expectNoCompletedLap(adapter, lapData(lap15, frameNo(10, 10, 0x77)));
    }

    // The lap it then sees end is completed.
    F1TelemetryAdapter adapter = F1TelemetryAdapter::f125();
    engineIngest(adapter, lapData(lap15));
    engineIngest(adapter, lapData({.lastMs = 90100,
                                   .currentMs = 62000,
                                   .sector1Ms = 30200,
                                   .sector2Ms = 31300,
                                   .lapDistance = 3600,
                                   .totalDistance = 79100,
                                   .lap = 15,
                                   .sector = 2},
                                  frameNo(101, 1001)));
    // The first packet of lap 16 still repeats the sectors of lap 15, and its last lap has changed
    // to 91000 ms. The completed lap must use that new time: 91.0 - 30.2 - 31.3 = 29.5 s.
    engineIngest(adapter, lapData({.lastMs = 91000,
                                   .currentMs = 200,
                                   .sector1Ms = 30200,
                                   .sector2Ms = 31300,
                                   .lapDistance = 2,
                                   .totalDistance = 80502,
                                   .lap = 16},
                                  frameNo(102, 1002)));
    const auto completed = adapter.lastCompletedSectors();
    EXPECT_DOUBLE_EQ(completed[0], 30.2);
    EXPECT_DOUBLE_EQ(completed[1], 31.3);
    EXPECT_NEAR(completed[2], 29.5, 1e-9);
}

TEST(F1TelemetryAdapter, FinalClassificationReadsOnlyThePlayersOwnRow) {
    // The expected status is 10 plus the player's index, as finalClassification writes it: player
    // 19 gives 29. A player index at or above the count has no result, even though its row holds
    // one.
    const struct {
        std::uint8_t cars;
        std::uint8_t player;
        std::optional<std::int64_t> resultStatus;
    } cases[] = {
        {20, 0, 10},
        {20, 19, 29},
        {20, 20, std::nullopt}, // beyond the cars classified: not the last car's result
        {1, 5, std::nullopt},
        {0, 0, std::nullopt},
        {200, 21, 31}, // a count beyond the 22 rows reads no further than them
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cars) + " cars, player " + std::to_string(c.player));
        // Each case gets its own adapter, so a status from an earlier case can't stand in for a
        // missing one.
        F1TelemetryAdapter adapter = F1TelemetryAdapter::f125();
        EXPECT_EQ(adapter.buildFrame(finalClassification(c.cars, {.player = c.player})).f1ResultStatus,
                  c.resultStatus);
    }
}

// Telemetry and damage arrive in packets of their own, between lap data. Their flags are kept
// until a lap data frame has reported them, then cleared, so a consumer that only looks at lap
// data frames misses no change and sees none twice.
TEST(F1TelemetryAdapter, ChangeFlagsReachTheNextLapDataFrame) {
    F1TelemetryAdapter adapter = F1TelemetryAdapter::f125();
    EXPECT_TRUE(engineIngest(adapter, carTelemetry({})).includesCarTelemetry);
    engineIngest(adapter, carDamage({1.0f, 1.0f, 1.0f, 1.0f}));
    TelemetryFrame frame = engineIngest(adapter, lapData({}));
    EXPECT_TRUE(frame.includesLapData);
    EXPECT_TRUE(frame.includesCarTelemetry);
    // No car status packet was sent: the damage packet alone raises this flag, so it covers both
    // kinds.
    EXPECT_TRUE(frame.includesCarStatus);
    frame = engineIngest(adapter, lapData({}, frameNo(101, 1001)));
    EXPECT_FALSE(frame.includesCarTelemetry);
    EXPECT_FALSE(frame.includesCarStatus);
}

struct TeamCase {
    const char* name;
    Participant participant;
    std::int64_t previousTeam; // -1: none before
    std::int64_t expected;
};

// GoogleTest finds this overload by its argument type and uses it to describe a failing parameter,
// which otherwise would be printed as raw bytes.
void PrintTo(const TeamCase& c, std::ostream* os) {
    *os << c.name;
}

class F1TeamResolution : public testing::TestWithParam<TeamCase> {};

TEST_P(F1TeamResolution, ResolvesTheTeam) {
    const TeamCase c = GetParam();
    F1TelemetryAdapter adapter = F1TelemetryAdapter::f125();
    // The first packet plants a known team in the state, so that the second can show whether it is
    // kept. With -1 the adapter meets the tested participant with nothing stored.
    if (c.previousTeam >= 0) {
        adapter.buildFrame(participants({.team = static_cast<std::uint8_t>(c.previousTeam)}));
    }
    const TelemetryFrame frame = adapter.buildFrame(participants(c.participant, frameNo(101, 1001)));
    EXPECT_EQ(frame.f1TeamId, c.expected);
    // The team doubles as the car's ordinal in the frame, so the two must agree in every case.
    EXPECT_EQ(frame.carOrdinal, c.expected);
}

// The cases show which clue wins. A team from the game is taken as it is; the my-team flag gives
// 104 even with race number 44, which alone would give team 0; driver 54 gives team 2 when the
// number tells nothing. With no clue the previous team stays, and with none stored 104 is the
// fallback.
INSTANTIATE_TEST_SUITE_P(
    Cases, F1TeamResolution,
    testing::Values(TeamCase{"GameTeam", {.team = 7, .raceNumber = 44}, -1, 7},
                    TeamCase{"MyTeam", {.team = 255, .myTeam = true, .raceNumber = 44}, -1, 104},
                    TeamCase{"RaceNumber44", {.team = 255, .raceNumber = 44}, -1, 0},
                    TeamCase{"DriverId54", {.driverId = 54, .team = 255, .raceNumber = 200}, -1, 2},
                    TeamCase{"NothingKeepsThePrevious",
                             {.driverId = 200, .team = 255, .raceNumber = 200, .name = "X"},
                             3,
                             3},
                    TeamCase{"NothingAtAll", {.driverId = 200, .team = 255, .raceNumber = 200}, -1, 104}));

TEST(F1TelemetryAdapter, CarNameComesFromTheTeamTableElseTheDriver) {
    // The lookup knows only team 1, and an empty optional means no name, which is what lets the
    // adapter fall back to the driver.
    F1TelemetryAdapter named =
        F1TelemetryAdapter::f125({.teamName = [](std::int64_t team) -> std::optional<std::string> {
            return team == 1 ? std::optional<std::string>("Ferrari") : std::nullopt;
        }});
    EXPECT_EQ(named.buildFrame(participants({.team = 1, .raceNumber = 16, .name = "  LECLERC "})).carName,
              "Ferrari");
    // The team name wins for the car, but the driver's name is stored as well, with the spaces
    // around it removed.
    EXPECT_EQ(named.state().player().driverName, "LECLERC");

    F1TelemetryAdapter unnamed = F1TelemetryAdapter::f125();
    EXPECT_EQ(unnamed.buildFrame(participants({.team = 5, .name = "GASLY"})).carName, "GASLY");
    F1TelemetryAdapter anonymous = F1TelemetryAdapter::f125();
    // With neither a team name nor a driver name, the team id makes up the label.
    EXPECT_EQ(anonymous.buildFrame(participants({.team = 5})).carName, "Team #5");
    // Malformed UTF-8 from the wire is replaced, never passed on.
    F1TelemetryAdapter odd = F1TelemetryAdapter::f125();
    // The byte 0xC9 opens a two-byte sequence in UTF-8, but the R behind it can't continue one.
    // Only that byte is replaced, by U+FFFD (EF BF BD), and the R survives.
    EXPECT_EQ(odd.buildFrame(participants({.team = 5, .name = "P\xC9REZ"})).carName, "P\xEF\xBF\xBDREZ");
}

TEST(F1TelemetryAdapter, TheCatalogueNamesTeamsAndTracks) {
    F1TelemetryAdapter adapter = F1TelemetryAdapter::f125(catalogF1Catalogue());
    EXPECT_EQ(adapter.buildFrame(participants({.team = 1, .name = "LECLERC"})).carName, "Ferrari");
    // Team 0 is a real id and must not be mistaken for a missing one.
    EXPECT_EQ(adapter.buildFrame(participants({.team = 0, .name = "RUSSELL"})).carName, "Mercedes");
}

TEST(F1TelemetryAdapter, ParticipantNamesStayInsideTheirField) {
    // A 2025 record holds a 32-byte name followed by other fields.
    F1TelemetryAdapter adapter = F1TelemetryAdapter::f125();
    auto bytes = participants({.team = 5, .name = std::string(32, 'A')});
    // The index 5 has to equal the player that a default header names, since participants wrote
    // the name to that record. Otherwise the B would land in another car's record and the test
    // would prove nothing.
    const std::size_t o = recordAt(test::kParticipantStride2025, 5, test::kHeader + 1);
    // The name fills all 32 bytes, so there is no terminator to stop at. This is the first byte
    // after the field, and a reader that looks for a zero instead of counting would append the B.
    bytes[o + 7 + 32] = 'B';
    adapter.buildFrame(bytes);
    EXPECT_EQ(adapter.state().player().driverName, std::string(32, 'A'));
}

// A packet with zero wear on all four wheels is taken as no reading and leaves 12.5 in place.
// Other readings are brought into 0 to 100: NaN becomes 0 and 250 becomes 100.
TEST(F1TelemetryAdapter, DamageZerosKeepTheStoredWear) {
    F1TelemetryAdapter adapter = F1TelemetryAdapter::f125();
    engineIngest(adapter, carDamage({12.5f, 12.5f, 12.5f, 12.5f}));
    const TelemetryFrame frame =
        engineIngest(adapter, carDamage({0.0f, 0.0f, 0.0f, 0.0f}, frameNo(101, 1001)));
    EXPECT_EQ(frame.tireWearFrontLeft, 12.5);
    const TelemetryFrame clamped =
        engineIngest(adapter, carDamage({std::numeric_limits<float>::quiet_NaN(), 250.0f, 1.0f, 2.0f},
                                        frameNo(102, 1002)));
    EXPECT_EQ(clamped.tireWearRearLeft, 0.0);
    EXPECT_EQ(clamped.tireWearRearRight, 100.0);
}

TEST(F1TelemetryAdapter, FuelCapacityZeroKeepsTheOldCapacity) {
    F1TelemetryAdapter adapter = F1TelemetryAdapter::f125();
    // With a capacity of zero the default of 110 remains the divisor: 55 / 110 = 0.5. Dividing by
    // the value sent would give infinity.
    EXPECT_DOUBLE_EQ(adapter.buildFrame(carStatus(55.0f, 0.0f, 0, 16)).fuel, 0.5);
    EXPECT_EQ(adapter.state().player().fuelCapacity, 110.0);
    EXPECT_EQ(adapter.state().player().maxRpm, 15000.0);
    // A valid capacity replaces the default, so the same share now comes from 50 / 100.
    EXPECT_DOUBLE_EQ(adapter.buildFrame(carStatus(50.0f, 100.0f, 13000, 17)).fuel, 0.5);
    EXPECT_EQ(adapter.visualTyreCompound(), 17);
    EXPECT_EQ(adapter.state().player().maxRpm, 13000.0);
}

TEST(F1TelemetryAdapter, SessionPacketSetsTrackFormulaAndLimits) {
    // The lookup answers 4.0 km for whatever track it is asked, so a distance of 5.412 can only
    // come from the packet and one of 4.0 only from the catalogue.
    F1TelemetryAdapter adapter = F1TelemetryAdapter::f125(
        {.tracks = {.trackName = [](std::int64_t id, model::GameId) { return "Track " + std::to_string(id); },
                    .trackDistanceKm = [](std::int64_t, model::GameId) { return 4.0; }}});
    TelemetryFrame frame = adapter.buildFrame(session({.formula = 8}));
    EXPECT_EQ(frame.trackOrdinal, 3);
    EXPECT_EQ(frame.trackName, "Track 3");
    EXPECT_EQ(frame.trackDistanceKm, 5.412);
    // The third sector ends at the finish line, so its distance is the track length itself.
    EXPECT_EQ(frame.sector3Distance, 5.412);
    EXPECT_EQ(frame.sector1Distance, 1.8);
    EXPECT_EQ(frame.sector2Distance, 3.6);
    EXPECT_EQ(frame.carClass, "F1 World");
    EXPECT_EQ(frame.f1FormulaId, 8);
    EXPECT_EQ(frame.f1SessionType, 15);
    EXPECT_EQ(frame.f1PitSpeedLimit, 80);
    EXPECT_EQ(frame.f1IsSpectating, false);
    EXPECT_EQ(adapter.totalLaps(), 57);

    // Out-of-range laps and limits leave the old values; an unknown length
    // falls back to the catalogue.
    frame = adapter.buildFrame(session({.totalLaps = 0, .trackLength = 0, .trackId = -1, .pitLimit = 120}));
    EXPECT_EQ(adapter.totalLaps(), 57);
    EXPECT_EQ(frame.f1PitSpeedLimit, 80);
    EXPECT_EQ(frame.trackOrdinal, 3);
    EXPECT_EQ(frame.trackDistanceKm, 4.0);
    // Just past the upper end, 101 laps are refused like zero.
    adapter.buildFrame(session({.totalLaps = 101}));
    EXPECT_EQ(adapter.totalLaps(), 57);
    EXPECT_EQ(adapter.buildFrame(session({.formula = 5})).carClass, "Unknown #5");
}

TEST(F1TelemetryAdapter, ANewSessionMarksFiveFramesAndKeepsTheTyreAndLaps) {
    F1TelemetryAdapter adapter = F1TelemetryAdapter::f125();
    engineIngest(adapter, session({}));
    engineIngest(adapter, carStatus(50.0f, 110.0f, 12000, 16));
    engineIngest(adapter, lapData({.lapDistance = 1234, .totalDistance = 1234, .lap = 2}));

    const std::uint64_t next = 42;
    // Each datagram is taken in twice, ten times in all, yet exactly five frames must be marked.
    // The count has to go by frames and not by calls, or the mark would end after the third
    // datagram.
    for (std::uint32_t i = 0; i < 5; ++i) {
        const auto d =
            lapData({.lapDistance = 10.0f + i, .totalDistance = 10.0f + i, .lap = 1}, frameNo(i, i, next));
        EXPECT_EQ(adapter.buildOverlaySnapshot(d).distanceTraveled, -1.0) << i;
        EXPECT_EQ(adapter.buildFrame(d).distanceTraveled, -1.0) << i;
    }
    const TelemetryFrame sixth = engineIngest(
        adapter, lapData({.lapDistance = 20, .totalDistance = 20, .lap = 1}, frameNo(9, 9, next)));
    // The mark is over, and the distance is that of the new session, 20 m, without the 1234 m of
    // the old one.
    EXPECT_DOUBLE_EQ(sixth.distanceTraveled, 0.02);
    EXPECT_EQ(adapter.visualTyreCompound(), 16);
    EXPECT_EQ(adapter.totalLaps(), 57);
    // No session packet has arrived under the new uid, so the track is unknown again. The maximum
    // rpm falls back from 12000 to its default too, while tyre compound and lap count above
    // survive.
    EXPECT_EQ(sixth.trackOrdinal, -1);
    EXPECT_EQ(adapter.state().player().maxRpm, 15000.0);
}

// ------------------------------------------------------------------ records

TEST(F1TelemetryAdapter, RpmIsTheEnginesWhateverTheRevLightsShow) {
    // The rev lights are the game's shift display: their bits are positions
    // along the strip (0x0060 is two lights in the middle) and their percent
    // a share of it, neither a reading of the engine.
    const struct {
        std::uint16_t rpm;
        std::uint8_t revPercent;
        std::uint16_t revBits;
        std::int64_t keptPercent;
        std::int64_t keptBits;
    } cases[] = {
        {10926, 48, 0x0060, 48, 0x0060}, // 305 km/h in 8th gear
        {12000, 0, 0x01FF, 0, 0x01FF},
        {12000, 0, 0x81FF, 0, 0x01FF},
        {8123, 0, 0, 0, 0},
        {8123, 50, 0, 50, 0},
        {8123, 250, 0, 100, 0},
        {0, 90, 0x7FFF, 90, 0x7FFF},
    };
    // A known maximum of 13000 would make it possible to work out an rpm from the lights: 48
    // percent would give 6240 instead of 10926. Running the cases with and without it shows that
    // neither path does so.
    for (const bool carStatusFirst : {false, true}) {
        F1TelemetryAdapter adapter = F1TelemetryAdapter::f125();
        if (carStatusFirst) {
            engineIngest(adapter, carStatus(50.0f, 110.0f, 13000, 16));
        }
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.rpm) + (carStatusFirst ? " after car status" : ""));
            const auto d = carTelemetry(
                {.speedKmh = 305, .gear = 8, .rpm = c.rpm, .revPercent = c.revPercent, .revBits = c.revBits});
            EXPECT_EQ(adapter.buildOverlaySnapshot(d).rpm, c.rpm);
            EXPECT_EQ(adapter.buildFrame(d).rpm, c.rpm);
            EXPECT_EQ(adapter.state().player().revLightsPercent, c.keptPercent);
            EXPECT_EQ(adapter.state().player().revLightsBits, c.keptBits);
        }
    }
}

TEST(F1TelemetryAdapter, GearReadsInTheFramesAndTheOverlaysNumbering) {
    F1TelemetryAdapter adapter = F1TelemetryAdapter::f125();
    const struct {
        std::int8_t gear;
        const char* text;
        std::int64_t overlay;
    } cases[] = {{-1, "R", 0}, {0, "N", 11}, {1, "1", 1}, {8, "8", 8}};
    for (const auto& c : cases) {
        const auto d = carTelemetry({.gear = c.gear});
        EXPECT_EQ(adapter.buildOverlaySnapshot(d).gear, c.overlay) << int(c.gear);
        const TelemetryFrame frame = adapter.buildFrame(d);
        EXPECT_EQ(frame.gear, c.text);
        EXPECT_EQ(frame.rawGear, c.gear);
    }
}

TEST(F1TelemetryAdapter, RaceOnFollowsTheDriverStatus) {
    F1TelemetryAdapter adapter = F1TelemetryAdapter::f125();
    // No lap data has come yet, so there is no driver status and the speed decides: 1 km/h is not
    // racing, 100 is.
    EXPECT_FALSE(engineIngest(adapter, carTelemetry({.speedKmh = 1})).isRaceOn);
    EXPECT_TRUE(engineIngest(adapter, carTelemetry({.speedKmh = 100})).isRaceOn);
    // In the garage: never, even when moving.
    EXPECT_FALSE(engineIngest(adapter, lapData({.driverStatus = 0})).isRaceOn);
    // On track: a running session clock suffices.
    engineIngest(adapter, carTelemetry({.speedKmh = 0}));
    EXPECT_TRUE(
        engineIngest(adapter, lapData({.lapDistance = 0, .totalDistance = 0, .driverStatus = 4})).isRaceOn);
}

TEST(F1TelemetryAdapter, FrameFieldsOfTheLapAndTheCar) {
    F1TelemetryAdapter adapter = F1TelemetryAdapter::f125();
    engineIngest(adapter, participants({.team = 3, .raceNumber = 7}));
    // Throttle and steering lie beyond their range on purpose, while the brake is valid, so
    // clamping and scaling are both checked: 1.5 becomes 100 and 0.25 becomes 25.
    engineIngest(adapter, carTelemetry({.throttle = 1.5f, .steer = -2.0f, .brake = 0.25f}));
    engineIngest(adapter, lapData({.lapDistance = 1000, .totalDistance = 1000, .lap = 1}));
    const TelemetryFrame frame =
        engineIngest(adapter, lapData({.lastMs = 0,
                                       .currentMs = 61500,
                                       .lapDistance = 1234,
                                       .totalDistance = std::numeric_limits<float>::quiet_NaN(),
                                       .position = 9,
                                       .lap = 1}));
    EXPECT_EQ(frame.gameId, model::GameId::f125);
    // The race number is padded to two digits. The last check of this test shows that number 0
    // gives no index at all rather than 00.
    EXPECT_EQ(frame.carPerformanceIndex, "07");
    EXPECT_EQ(frame.f1RaceNumber, 7);
    // No total distance from the game: the lap distance stands in.
    EXPECT_DOUBLE_EQ(frame.distanceTraveled, 1.234);
    EXPECT_DOUBLE_EQ(*frame.lapDistance, 1.234);
    EXPECT_EQ(frame.racePosition, 9);
    EXPECT_EQ(frame.currentLap, 61.5);
    EXPECT_EQ(frame.accel, 100.0);
    EXPECT_EQ(frame.brake, 25.0);
    EXPECT_EQ(frame.currentRaceTime, 12.5);
    EXPECT_EQ(frame.drivetrain, "RWD");
    EXPECT_EQ(frame.carClass, "Formula 1");
    // No session packet was sent, so the track ordinal is -1 and the track and formula fields are
    // empty, while the car class still has its default.
    EXPECT_EQ(frame.trackOrdinal, -1);
    EXPECT_FALSE(frame.trackName);
    EXPECT_FALSE(frame.trackDistanceKm);
    EXPECT_FALSE(frame.f1FormulaId);
    EXPECT_EQ(adapter.buildOverlaySnapshot(carTelemetry({.steer = -2.0f})).steering, -100.0);

    F1TelemetryAdapter noNumber = F1TelemetryAdapter::f125();
    EXPECT_FALSE(noNumber.buildFrame(participants({.team = 3, .raceNumber = 0})).carPerformanceIndex);
}

TEST(F1TelemetryAdapter, WheelsAreReorderedFromTheGamesOrder) {
    F1TelemetryAdapter adapter = F1TelemetryAdapter::f125();
    // Four different values in wire order make each wheel traceable: the third value, 3, must come
    // out at the front left and the first, 1, at the rear left.
    engineIngest(adapter, carDamage({1.0f, 2.0f, 3.0f, 4.0f}));
    const auto d = carTelemetry({.innerRlRrFlFr = {91, 92, 93, 94}});
    const TelemetryOverlaySnapshot s = adapter.buildOverlaySnapshot(d);
    const TelemetryFrame f = adapter.buildFrame(d);
    EXPECT_EQ(
        (std::array{f.tireWearFrontLeft, f.tireWearFrontRight, f.tireWearRearLeft, f.tireWearRearRight}),
        (std::array{3.0, 4.0, 1.0, 2.0}));
    EXPECT_EQ(
        (std::array{s.tireWearFrontLeft, s.tireWearFrontRight, s.tireWearRearLeft, s.tireWearRearRight}),
        (std::array{3.0, 4.0, 1.0, 2.0}));
    EXPECT_EQ(
        (std::array{f.tireTempFrontLeft, f.tireTempFrontRight, f.tireTempRearLeft, f.tireTempRearRight}),
        (std::array{93.0, 94.0, 91.0, 92.0}));
    EXPECT_EQ(
        (std::array{s.tireTempFrontLeft, s.tireTempFrontRight, s.tireTempRearLeft, s.tireTempRearRight}),
        (std::array{93.0, 94.0, 91.0, 92.0}));
}

// In lap 1 a last lap of 90 s can't belong to a lap driven in this run, so the snapshot hides it;
// the same value appears once the lap number is 2.
TEST(F1TelemetryAdapter, SnapshotLastLapWaitsForTheSecondLap) {
    F1TelemetryAdapter adapter = F1TelemetryAdapter::f125();
    EXPECT_EQ(adapter.buildOverlaySnapshot(lapData({.lastMs = 90000, .lap = 1})).lastLap, 0.0);
    const TelemetryOverlaySnapshot s = adapter.buildOverlaySnapshot(lapData({.lastMs = 90000, .lap = 2}));
    EXPECT_EQ(s.lastLap, 90.0);
    EXPECT_EQ(s.lapNumber, 2);
    EXPECT_EQ(s.currentSector, 1);
    EXPECT_EQ(s.tireLifeLaps, -1);
    EXPECT_TRUE(s.gameSectorTimes.empty());
}

TEST(F1TelemetryAdapter, SnapshotShowsSectorsCompletedInThisLap) {
    F1TelemetryAdapter adapter = F1TelemetryAdapter::f125();
    const TelemetryOverlaySnapshot s = adapter.buildOverlaySnapshot(
        lapData({.sector1Ms = 30100, .sector2Ms = 31200, .lap = 1, .sector = 2}));
    EXPECT_EQ(s.currentSector, 3);
    EXPECT_EQ(s.completedSectorTimes, (std::array{30.1, 31.2, 0.0}));
}

} // namespace
} // namespace halvex::telemetry
