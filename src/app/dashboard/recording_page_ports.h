#pragma once

// What the recording page reads and drives besides the recording's start and
// stop (DashboardRecording, shared with the dashboard so that both start a
// recording the same way): the live values and the laps saved so far, read
// at the page's refresh tick, and the hand-off of a tapped lap to its
// insights. Main thread only.

#include "live/game_rules.h"
#include "model/enums.h"
#include "model/fm_lap.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace halvex::app {

// The live values one refresh of the recording page shows. Distances km,
// times s.
struct RecordingPageValues {
    // The current session (the recording, or the live placeholder).
    model::GameId sessionGame = model::GameId::forzaMotorsport;
    std::int64_t sessionCarOrdinal = 0;
    std::string sessionCarClass{};
    std::string sessionCarPerformanceIndex{};
    // The latest frame's car; none before a frame.
    std::optional<std::int64_t> frameCarOrdinal{};
    std::string frameCarClass{};
    std::optional<std::string> frameCarPerformanceIndex{};
    std::string liveCarName{};
    std::string liveTrackName{};
    std::int64_t liveTrackOrdinal = -1;
    double trackLengthKm = 0.0;
    double frameDistanceKm = 0.0;
    std::int64_t lapNumber = 1; // the lap in progress as the live engine counts it, 1 for the first
    std::optional<double> currentLapLastSampleKm{};
    std::optional<double> lastLapLastSampleKm{};
    std::int64_t currentSector = 1;
    std::vector<double> sectorBoundariesKm{}; // the ends of sectors 1, 2 and 3
    bool sectorsFrozen = false;
    std::array<int, 3> frozenSectorColors{0, 0, 0};
    std::array<double, 3> currentLapSectors{0.0, 0.0, 0.0};
    std::array<double, 3> lastLapSectors{0.0, 0.0, 0.0};
    std::array<double, 3> bestLapSectors{0.0, 0.0, 0.0};
    std::array<double, 3> sessionBestSectors{0.0, 0.0, 0.0};
};

class RecordingPageSource {
public:
    virtual ~RecordingPageSource() = default;
    virtual bool raceOn() const = 0;
    virtual bool telemetryReceiving() const = 0;
    virtual model::GameId activeConnectionGame() const = 0;
    virtual int activeConnectionPort() const = 0;
    // Forza Horizon 5 was turned away lately (see DashboardSource).
    virtual bool horizonRefused() const { return false; }
    // Laps or session saves sent to the database and not answered yet.
    virtual bool lapsSaving() const { return false; }
    // What held back the automatic start at the game's last datagram.
    virtual live::AutoStartHold autoStartHold() const { return live::AutoStartHold::none; }
    virtual RecordingPageValues values() const = 0;
    // The laps saved so far in the running recording, oldest first; emptied
    // when the recording stops. Valid until the event loop runs again.
    virtual const std::vector<model::FMLap>& recordedLaps() const = 0;
};

// The lap a tapped row opens, as prepared for its insights.
struct LapInsightsRequest {
    std::string sessionId{}; // hexadecimal
    std::string lapId{};     // hexadecimal
    std::int64_t lapNumber = 0;
    bool recording = true; // opened from the running recording

    bool operator==(const LapInsightsRequest&) const = default;
};

class RecordingLapInsights {
public:
    virtual ~RecordingLapInsights() = default;
    // Prepares `lap` for its insights (a detached copy of the lap and its
    // session); `prepared` runs later on the main thread, never when the
    // preparation fails (the failure is reported where it happens).
    virtual void prepare(const model::FMLap& lap,
                         std::function<void(const LapInsightsRequest&)> prepared) = 0;
    // Opens the insights of a prepared lap over the page.
    virtual void open(const LapInsightsRequest& request) = 0;
};

// A page without insights (tests, a page given none): nothing is prepared or opened.
class NullRecordingLapInsights final : public RecordingLapInsights {
public:
    void prepare(const model::FMLap&, std::function<void(const LapInsightsRequest&)>) override {}
    void open(const LapInsightsRequest&) override {}
};

} // namespace halvex::app
