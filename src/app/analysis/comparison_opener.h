#pragma once

// How another screen opens the two-lap comparison: the comparison screen's
// object answers to it, and the screens that hand it two laps (the lap
// picker's tapped row, the community laps page's downloaded lap) find it by
// its route ("compareLaps") through ScreenContext::screenOf. On the UI
// thread.

#include "model/enums.h"
#include "model/fm_lap.h"

#include <cstdint>
#include <optional>
#include <string>

namespace halvex::app {

// What the comparison reads of a downloaded lap's shared metadata; the
// community laps page fills it.
struct CommunityLapMetadata {
    model::GameId game = model::GameId::forzaMotorsport;
    std::int64_t carOrdinal = 0;
    std::string carClass{};
    std::string carPerformanceIndex{};
};

class ComparisonOpener {
public:
    virtual ~ComparisonOpener() = default;

    // Lap 1 is the lap the comparison starts from (a stored lap), lap 2 the
    // one it is compared with: a stored lap (its packets may be left out: the
    // comparison reads them), or a downloaded community lap with its packets
    // and `metadata`.
    virtual void openComparison(const model::FMLap& lap1, const model::FMLap& lap2,
                                const std::optional<CommunityLapMetadata>& metadata) = 0;
};

} // namespace halvex::app
