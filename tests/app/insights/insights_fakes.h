#pragma once

// Stand-ins for the lap insights presenter's tests: loads that wait until the
// test releases them, and a lap store whose changes and re-reads the test
// gives.

#include "analysis/lap_insights_load.h"
#include "app/insights/lap_insights_ports.h"
#include "app/insights/lap_insights_presenter.h"
#include "support/gated_loads.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace halvex::app::testing {

// Loads gated by the test, giving the real lap insights once released.
class GatedLoads : public test_support::GatedLoads<analysis::LapInsightsInput, analysis::LapInsights> {
public:
    GatedLoads()
        : test_support::GatedLoads<analysis::LapInsightsInput, analysis::LapInsights>(
              [](const analysis::LapInsightsInput& input) {
                  return analysis::loadLapInsights(input, nullptr, {});
              },
              "the lap could not be decoded") {}
};

// The test tells the stored lap's changes and answers its re-reads.
class FakeLapStore final : public LapRecordStore {
public:
    std::shared_ptr<void> watch(const model::ObjectId& id,
                                std::function<void(bool deleted)> changed) override {
        watched.push_back(id);
        auto token = std::make_shared<std::function<void(bool)>>(std::move(changed));
        watch_ = token;
        return token;
    }
    void reread(const model::ObjectId& id, std::function<void(std::optional<model::FMLap>)> done) override {
        rereads.push_back(id);
        pending.push_back(std::move(done));
    }

    // The watched lap changed (or went); false when nobody watches.
    bool change(bool deleted = false) {
        const auto watch = watch_.lock();
        if (!watch) {
            return false;
        }
        (*watch)(deleted);
        return true;
    }
    // Answers the oldest re-read still open.
    void answer(std::optional<model::FMLap> lap) {
        auto done = std::move(pending.front());
        pending.erase(pending.begin());
        done(std::move(lap));
    }

    std::vector<model::ObjectId> watched;
    std::vector<model::ObjectId> rereads;
    std::vector<std::function<void(std::optional<model::FMLap>)>> pending;

private:
    std::weak_ptr<std::function<void(bool)>> watch_;
};

} // namespace halvex::app::testing
