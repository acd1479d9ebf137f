#pragma once

// The comparison's store port over the signed-in user's session store, and
// the lap picker's read of the laps' first packets. Both reads run on the
// analysis runner's thread, over a read-only connection of their own to the
// database file that was open when they were made (the handle's connection
// stays the UI thread's); the deletions are the store's pending deletions
// and the records gone, asked on the UI thread.

#include "app/comparison/comparison_ports.h"
#include "app/comparison/laps_to_compare_presenter.h"
#include "model/crash_reporter.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace halvex::library {
class SessionStoreServices;
}

namespace halvex::app {

class StoreComparisonLaps final : public ComparisonLapStore {
public:
    // `services`: the open store's services, null before it has opened and
    // after it closed (required). Made on the UI thread.
    using Services = std::function<library::SessionStoreServices*()>;
    explicit StoreComparisonLaps(Services services);

    // Throws when no store was open when this was made.
    std::optional<model::FMLap> readLapWithPackets(const model::ObjectId& id) override;
    bool isLapDeleted(const model::ObjectId& id) override;
    std::shared_ptr<void> watchDeletions(std::function<void()> changed) override;

    // The first-packet read of the store open now (UI thread); its reads
    // throw when none is.
    static LapsToComparePresenter::FirstPackets firstPackets(const Services& services);

private:
    Services services_;
    std::optional<std::filesystem::path> file_;
    std::shared_ptr<model::CrashReporter> reporter_;
};

} // namespace halvex::app
