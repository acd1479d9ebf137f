#pragma once

// The recording page's hand-off of a tapped lap to its insights over the
// session store: the lap is prepared by the store's lap preparation (a
// detached copy of the lap and its session), the prepared copy is kept, and
// opening it hands the copy to the insights screen the composition gives
// (the lap insights screen; none: nothing opens). A failed preparation goes to the crash
// reporter; a lap tapped before the store has opened is not prepared.

#include "app/dashboard/recording_page_ports.h"
#include "library/lap_preparation.h"
#include "model/crash_reporter.h"

#include <functional>
#include <memory>
#include <optional>

namespace halvex::library {
class SessionStoreServices;
}

namespace halvex::app {

class StoreLapInsights final : public RecordingLapInsights {
public:
    using Services = std::function<library::SessionStoreServices*()>;
    using Screen = std::function<void(const library::LapInsightsPayload& payload, bool recording)>;

    // `services`: the open store's services, null before it has opened
    // (required). `reporter` required. `screen`: none: nothing opens.
    StoreLapInsights(Services services, std::shared_ptr<model::CrashReporter> reporter, Screen screen = {});
    ~StoreLapInsights() override;

    void prepare(const model::FMLap& lap, std::function<void(const LapInsightsRequest&)> prepared) override;
    void open(const LapInsightsRequest& request) override;

    // The copy last prepared; none before.
    const std::optional<library::LapInsightsPayload>& prepared() const { return prepared_; }

private:
    Services services_;
    std::shared_ptr<model::CrashReporter> reporter_;
    Screen screen_;
    std::optional<library::LapInsightsPayload> prepared_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace halvex::app
