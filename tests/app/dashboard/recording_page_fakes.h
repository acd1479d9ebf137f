/*
 * Lets a test drive the recording page without an engine. The source's getters answer straight
 * from public members, and the insights fake keeps the page's callback until finish() runs it.
 * Neither fake announces a change, so a page sees new values only when it next reads them.
 */
#pragma once

// Stand-ins for the recording page's ports: live values and saved laps the
// test sets, and an insights hand-off whose preparation finishes when the
// test says.

#include "app/dashboard/recording_page_ports.h"
#include "model/object_id.h"

#include <functional>
#include <string>
#include <vector>

namespace halvex::app::testing {

class FakeRecordingPageSource final : public RecordingPageSource {
public:
    bool raceOn() const override { return raceOnNow; }
    bool telemetryReceiving() const override { return raceOnNow || receivingNow; }
    model::GameId activeConnectionGame() const override { return activeGame; }
    int activeConnectionPort() const override { return port; }
    bool horizonRefused() const override { return refused; }
    bool lapsSaving() const override { return savingNow; }
    live::AutoStartHold autoStartHold() const override { return hold; }
    RecordingPageValues values() const override { return live; }
    const std::vector<model::FMLap>& recordedLaps() const override { return laps; }

    // A lap as lap saving hands it to the recording's list.
    model::FMLap& saveLap(double lapTime, std::vector<double> sectors, double fuel = 0.02,
                          double wear = 1.0) {
        model::FMLap lap = model::FMLap::empty();
        lap.id = model::ObjectId::generate();
        // Numbered from the list's size, so the first lap is 1 and a cleared list starts at 1
        // again.
        lap.lapNumber = static_cast<std::int64_t>(laps.size()) + 1;
        lap.lapTime = lapTime;
        lap.sectors = std::move(sectors);
        lap.fuelConsumption = fuel;
        lap.avgTireWearFrontLeft = wear;
        lap.avgTireWearFrontRight = wear;
        lap.avgTireWearRearLeft = wear;
        lap.avgTireWearRearRight = wear;
        laps.push_back(std::move(lap));
        // The reference points into the vector and may dangle after the next saveLap().
        return laps.back();
    }

    bool raceOnNow = false;
    bool receivingNow = false; // telemetry arrives while the race is off
    live::AutoStartHold hold = live::AutoStartHold::none;
    model::GameId activeGame = model::GameId::forzaMotorsport;
    int port = 5300;
    RecordingPageValues live;
    bool refused = false;
    bool savingNow = false;
    std::vector<model::FMLap> laps;
};

class FakeLapInsights final : public RecordingLapInsights {
public:
    void prepare(const model::FMLap& lap, std::function<void(const LapInsightsRequest&)> done) override {
        preparing.push_back(lap.id.toHex());
        // The lap is captured by value, so the list may change or be cleared before finish(). A
        // second prepare() replaces the pending callback, and the first one then never runs.
        pending = [lap, done] {
            done({.sessionId = "5e55105e55105e55105e5510",
                  .lapId = lap.id.toHex(),
                  .lapNumber = lap.lapNumber,
                  .recording = false});
        };
    }
    void open(const LapInsightsRequest& request) override { opened.push_back(request); }
    // The preparation ends.
    void finish() {
        // Taken out and cleared before it runs, so a callback that prepares another lap keeps its
        // new pending entry, and a second finish() does nothing.
        auto run = std::move(pending);
        pending = {};
        if (run) {
            run();
        }
    }

    std::vector<std::string> preparing;
    std::vector<LapInsightsRequest> opened;
    std::function<void()> pending;
};

} // namespace halvex::app::testing
