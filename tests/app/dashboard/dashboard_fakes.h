/*
 * The fakes answer the ports' queries straight from fields, and pass changes on through the
 * callbacks the ports hold, on the caller's own stack. Writing a field directly is silent, so a
 * page learns of it when it next reads; the setters store first and then notify, so a listener
 * that reads back finds the new value. The race and the incoming telemetry share one flag, so the
 * two never disagree here.
 */
#pragma once

// Stand-ins for the dashboard page's ports: live values the test sets, a
// recording whose start and stop finish when the test says, layouts in
// memory, and sounds that count their calls.

#include "app/dashboard/dashboard_ports.h"
#include "fake_sound.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace halvex::app::testing {

class FakeDashboardSource final : public DashboardSource {
public:
    bool raceOn() const override { return raceOn_; }
    bool telemetryReceiving() const override { return raceOn_; }
    model::GameId activeConnectionGame() const override { return model::GameId::forzaMotorsport; }
    int activeConnectionPort() const override { return 5300; }
    bool horizonRefused() const override { return refused; }
    DashboardLiveValues values() const override { return live; }
    std::span<const std::uint8_t> lastRawPacket() const override { return packet; }
    std::optional<model::ShiftProfile> shiftProfile(std::int64_t, model::GameId) const override {
        return profile;
    }
    void requestLiveDelta() override { ++deltaRequests; }

    void setRaceOn(bool on) {
        raceOn_ = on;
        // Tests may switch the race on before any page listens, so the callback can still be
        // empty.
        if (raceOnChanged) {
            raceOnChanged(on);
        }
    }

    DashboardLiveValues live;
    bool refused = false;
    std::vector<std::uint8_t> packet;
    std::optional<model::ShiftProfile> profile;
    int deltaRequests = 0;

private:
    bool raceOn_ = false;
};

class FakeDashboardRecording final : public DashboardRecording {
public:
    bool recordingActive() const override { return active; }
    void startRecording(std::function<void()> done) override {
        ++starts;
        // One request is held at a time: another one before finish() replaces it, and the replaced
        // done never runs. The state changes before done, so done already finds the recording
        // active.
        pending = [this, done] {
            setActive(true);
            done();
        };
    }
    void stopRecording(std::function<void()> done) override {
        ++stops;
        pending = [this, done] {
            setActive(false);
            done();
        };
    }
    void finish() {
        // Taken out and cleared before it runs, so a request made from within done is kept for the
        // next finish(), and finishing twice does nothing.
        auto run = std::move(pending);
        pending = {};
        if (run) {
            run();
        }
    }
    void setActive(bool on) {
        active = on;
        if (recordingActiveChanged) {
            recordingActiveChanged();
        }
    }

    bool active = false;
    int starts = 0;
    int stops = 0;
    std::function<void()> pending;
};

class FakeDashboardLayouts final : public DashboardLayouts {
public:
    std::vector<DashboardLayoutItem> layouts() const override { return items; }
    std::optional<std::string> activeLayoutId() const override { return active; }
    void setActiveLayout(const std::string& id) override {
        active = id;
        notifyChanged();
    }
    void createLayout(const std::string& name) override {
        // Numbered by a running count, not by the list's size, so an id is not reused after a
        // deletion.
        items.push_back({"layout-" + std::to_string(++created), name});
        notifyChanged();
    }
    void deleteLayout(const std::string& id) override {
        std::erase_if(items, [&](const auto& item) { return item.id == id; });
        if (active == id) {
            // The item is already gone from the list, so front() is a remaining layout.
            active = items.empty() ? std::nullopt : std::optional<std::string>(items.front().id);
        }
        notifyChanged();
    }

    std::vector<DashboardLayoutItem> items;
    std::optional<std::string> active;
    int created = 0;
};

} // namespace halvex::app::testing
