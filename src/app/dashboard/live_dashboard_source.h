#pragma once

// The dashboard's view of the data controller: the live state copied into
// one DashboardLiveValues when the page asks (at its refresh tick), the race
// flag with its change, the active game's port for the waiting view.
//
// The shift profile comes from the function the composition root gives
// (none: no profile). The live delta is the engine's own: the page's request
// changes nothing there.

#include "app/controllers/data_controller.h"
#include "app/dashboard/dashboard_ports.h"

#include <functional>

#include <QMetaObject>

namespace halvex::app {

class LiveDashboardSource final : public DashboardSource {
public:
    using ShiftProfileLookup =
        std::function<std::optional<model::ShiftProfile>(std::int64_t carOrdinal, model::GameId game)>;

    explicit LiveDashboardSource(DataController& controller, ShiftProfileLookup profiles = {});
    ~LiveDashboardSource() override;

    bool raceOn() const override { return controller_.raceOn(); }
    bool telemetryReceiving() const override { return controller_.telemetryReceiving(); }
    model::GameId activeConnectionGame() const override { return controller_.activeConnectionGame(); }
    int activeConnectionPort() const override;
    bool horizonRefused() const override { return controller_.engine().beta().fh5RefusedRecently(); }
    DashboardLiveValues values() const override;
    std::span<const std::uint8_t> lastRawPacket() const override { return controller_.lastRawPacket(); }
    std::optional<model::ShiftProfile> shiftProfile(std::int64_t carOrdinal,
                                                    model::GameId game) const override;
    void requestLiveDelta() override {}

private:
    DataController& controller_;
    ShiftProfileLookup profiles_;
    QMetaObject::Connection raceOnConnection_;
};

} // namespace halvex::app
