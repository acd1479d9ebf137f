#include "f1_recording_rig.h"
#include "recording/f1_track_limit_warnings.h"
#include "recording/lap_packet_buffer.h"
#include "support/f1_session_script.h"
#include "telemetry/f1/f1_recording_packet.h"

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace halvex::recording {
namespace {

using model::LapType;
using telemetry::test::F1Header;
using telemetry::test::F1Moment;
using telemetry::test::ScriptedF1Race;

std::vector<double> lapTimesOf(const LapPacketBuffer& packets) {
    std::vector<double> times;
    for (const auto& s : packets.samples()) {
        times.push_back(s.lapTime);
    }
    return times;
}

TEST(F1Recording, AScriptedRaceKeepsEveryLapMarksTheWarnedOnesAndCutsTheFlashback) {
    testing::F1RecordingRig rig;
    rig.sendAll(ScriptedF1Race::script().datagrams());

    EXPECT_TRUE(rig.reporter->exceptions().empty());
    // The classified moment stopped the recording: the session it ended is
    // the one its laps went with; the recorder is idle again.
    EXPECT_FALSE(rig.recorder.recordingActive());
    ASSERT_EQ(rig.sink.finished.size(), 1u);
    const auto& session = rig.sink.finished.front();
    EXPECT_NE(rig.recorder.currentSession().id, session.id);
    EXPECT_EQ(session.gameId(), model::GameId::f125);
    EXPECT_EQ(session.sessionType(), model::SessionType::race);
    EXPECT_EQ(session.trackOrdinal, ScriptedF1Race::kTrack);

    ASSERT_EQ(rig.sink.laps.size(), 5u);
    const std::vector<std::optional<LapType>> types{std::nullopt, LapType::dirty, std::nullopt,
                                                    LapType::dirty, std::nullopt};
    for (std::size_t i = 0; i < rig.sink.laps.size(); ++i) {
        const FinishedLap& lap = rig.sink.laps[i];
        EXPECT_EQ(lap.lap.lapNumber, static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(lap.lap.lapType(), types[i]) << "lap " << i + 1;
        EXPECT_EQ(lap.session.id, session.id);
        EXPECT_DOUBLE_EQ(lap.lapTime, ScriptedF1Race::kLapSeconds);
    }

    // Lap 3 after its flashback: what was driven past 8.5 s before the
    // rewind is gone, so the lap times run forwards once through the lap.
    const auto times3 = lapTimesOf(rig.sink.laps[2].buffers.packets);

    EXPECT_TRUE(std::is_sorted(times3.begin(), times3.end()));
    // In the end the lap holds the packets of a lap driven once: those of
    // lap 4 a lap earlier. The resumed moment's car packet, which came
    // before the flashback frame with the old lap time, went with the cut;
    // the flashback frame itself is never stored, and the lap data of 8.5 s
    // from before the flashback stands for it.
    const auto& lap3 = rig.sink.laps[2].buffers.packets.samples();
    const auto& lap4 = rig.sink.laps[3].buffers.packets.samples();
    ASSERT_EQ(lap3.size(), lap4.size());
    for (std::size_t i = 0; i < lap3.size(); ++i) {
        EXPECT_NEAR(lap3[i].raceTime, lap4[i].raceTime - ScriptedF1Race::kLapSeconds, 1e-3) << i;
        EXPECT_NEAR(lap3[i].lapTime, lap4[i].lapTime, 1e-3) << i;
    }
}

TEST(F1Recording, ARewindCutsTrailingPacketsPastEitherTolerance) {
    struct Case {
        const char* name;
        std::vector<LapPacketSample> samples; // race time, lap time
        double raceTime;
        double lapTime;
        std::size_t kept;
    };
    const std::vector<Case> cases{
        {"0.03 s after the race time stays", {{100.0, 30.0}, {100.03, 30.0}}, 100.0, 30.0, 2},
        {"0.06 s after is cut", {{100.0, 30.0}, {100.06, 30.01}}, 100.0, 30.0, 1},
        {"a lap time past 0.02 s cuts with an earlier race time",
         {{96.0, 26.0}, {99.0, 30.5}, {99.5, 30.03}},
         100.0,
         30.0,
         1},
        {"the walk stops at the first packet that passes",
         {{101.0, 31.0}, {99.0, 29.0}, {101.0, 31.0}},
         100.0,
         30.0,
         2},
        {"an empty buffer stays empty", {}, 100.0, 30.0, 0},
        {"everything after a rewind to the lap start", {{95.0, 1.0}, {96.0, 2.0}}, 94.0, 0.0, 0},
    };
    for (const Case& c : cases) {
        LapPacketBuffer buffer;
        for (std::size_t i = 0; i < c.samples.size(); ++i) {
            const std::vector<std::uint8_t> packet(3 + i, static_cast<std::uint8_t>(i));
            buffer.append(packet, c.samples[i]);
        }
        buffer.rewindTo(c.raceTime, c.lapTime);
        EXPECT_EQ(buffer.size(), c.kept) << c.name;
        EXPECT_EQ(buffer.samples().size(), c.kept) << c.name;
        for (std::size_t i = 0; i < buffer.size(); ++i) {
            EXPECT_EQ(buffer.packetSize(i), 3 + i) << c.name;
        }
    }
}

// ---- Track-limit warnings ----

using telemetry::test::f1LapData;
using telemetry::test::f1PenaltyEvent;

std::vector<std::uint8_t> lapDataWithWarnings(std::uint8_t total, std::uint8_t cornerCutting) {
    F1Moment m = ScriptedF1Race::at(2, 5.5);
    m.totalWarnings = total;
    m.cornerCuttingWarnings = cornerCutting;
    return f1LapData(m, F1Header{});
}

TEST(F1TrackLimitWarnings, PenaltyEventsOfThePlayerForTrackLimitsMarkTheLap) {
    const F1Header player{};
    struct Case {
        const char* name;
        std::vector<std::uint8_t> datagram;
        bool marks;
    };
    const auto other = static_cast<std::uint8_t>(player.player + 1);
    std::vector<Case> cases{
        {"lap invalidated for running wide, another car", f1PenaltyEvent(26, other, player), false},
        {"the same for the player", f1PenaltyEvent(26, player.player, player), true},
        {"10 bytes after the header", f1PenaltyEvent(26, player.player, player, 10), false},
        {"exactly the 11 bytes of the event", f1PenaltyEvent(26, player.player, player, 11), true},
        {"a collision is no track-limits warning", f1PenaltyEvent(4, player.player, player), false},
    };
    auto wrongCode = f1PenaltyEvent(26, player.player, player);
    wrongCode[telemetry::test::kHeader] = 'S';
    cases.push_back({"another event code", wrongCode, false});
    for (const Case& c : cases) {
        F1TrackLimitWarnings warnings;
        warnings.ingestRawPacket(c.datagram);
        EXPECT_EQ(warnings.trackLimitsEventSeen(), c.marks) << c.name;
        EXPECT_EQ(warnings.lapReceivedTrackLimitsWarning(), c.marks) << c.name;
    }
}

TEST(F1TrackLimitWarnings, TheInfringementTypesOfTrackLimits) {
    for (std::int64_t type = 0; type <= 60; ++type) {
        const bool expected = (type >= 7 && type <= 9) || (type >= 25 && type <= 29);
        EXPECT_EQ(isF1TrackLimitsInfringement(type), expected) << type;
    }
}

TEST(F1TrackLimitWarnings, ACounterAboveItsBaselineIsAWarning) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::uint8_t, std::uint8_t>> counters; // total, corner cutting, in order
        bool warned;
    };
    const std::vector<Case> cases{
        {"corner cutting 2 then 3", {{2, 2}, {3, 3}}, true},
        {"3 and 3", {{3, 3}, {3, 3}}, false},
        {"only the total rises", {{2, 2}, {3, 2}}, true},
        {"only corner cutting rises", {{4, 1}, {4, 2}}, true},
        {"no lap data", {}, false},
        {"warnings counted before the recording", {{5, 5}}, false},
    };
    for (const Case& c : cases) {
        F1TrackLimitWarnings warnings;
        for (const auto& [total, corner] : c.counters) {
            warnings.ingestRawPacket(lapDataWithWarnings(total, corner));
        }
        EXPECT_EQ(warnings.lapReceivedTrackLimitsWarning(), c.warned) << c.name;
    }
}

TEST(F1TrackLimitWarnings, EachLapIsWatchedFromItsOwnStart) {
    F1TrackLimitWarnings warnings;
    warnings.ingestRawPacket(lapDataWithWarnings(1, 1));
    warnings.ingestRawPacket(f1PenaltyEvent(7, F1Header{}.player, F1Header{}));
    warnings.ingestRawPacket(lapDataWithWarnings(2, 2));
    EXPECT_TRUE(warnings.lapReceivedTrackLimitsWarning());

    // The next lap starts with the counters as they are and no event.
    warnings.takeBaselinesForNewLap();
    warnings.ingestRawPacket(lapDataWithWarnings(2, 2));
    EXPECT_FALSE(warnings.lapReceivedTrackLimitsWarning());

    // A stored lap-data record reads 0 for both: not a fall of the counters.
    const auto stored = telemetry::buildF1RecordingPacketHxf1V1(lapDataWithWarnings(2, 2));
    ASSERT_TRUE(stored.has_value());
    warnings.ingestRawPacket(*stored);
    EXPECT_EQ(warnings.totalWarnings(), 2);

    // A new session forgets the counters: the next lap data sets the baselines.
    warnings.reset();
    EXPECT_FALSE(warnings.countersSeen());
    warnings.ingestRawPacket(lapDataWithWarnings(6, 6));
    EXPECT_FALSE(warnings.lapReceivedTrackLimitsWarning());
}

} // namespace
} // namespace halvex::recording
