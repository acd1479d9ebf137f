// The overlay's reading of the overlay datagram and its live model on any
// bytes: the bytes as they come, and again cut or padded to each length the
// main process writes, so that the fuzzer reaches the F1 25 tail, the radar
// and the lap tracking. One model lives across inputs, so that runs of inputs
// drive it through laps, holds and resets. Nothing may throw or read outside
// the input; a radar never holds more than 10 cars.

#include "fuzz_support.h"
#include "model/crash_reporter.h"
#include "overlay/overlay_datagram_reader.h"
#include "overlay/overlay_tracker.h"

#include <chrono>
#include <memory>
#include <vector>

namespace {

halvex::overlay::OverlayTracker& tracker() {
    static halvex::overlay::OverlayTracker model(
        {.reporter = std::make_shared<halvex::model::NullCrashReporter>(),
         .requestPlan = {},
         .raceStarted = {},
         .preRaceInputs = {}});
    return model;
}

halvex::overlay::OverlayTime now = halvex::overlay::OverlayTime{} + std::chrono::hours(1);

void feed(halvex::fuzz::Bytes bytes) {
    const auto decoded = halvex::overlay::decodeOverlayDatagram(bytes);
    if (decoded && decoded->radarCount > halvex::overlay::kOverlayRadarCapacity) {
        halvex::fuzz::fail();
    }
    now += std::chrono::milliseconds(bytes.empty() ? 16 : 1 + bytes[0] * 40);
    auto& model = tracker();
    model.runDue(now);
    model.setRaceOn(model.processDataPacket(bytes, now));
    if (model.state().laps.size() > halvex::overlay::OverlayState::kMaxLaps ||
        model.state().radarVehicles.size() > halvex::overlay::kOverlayRadarCapacity) {
        halvex::fuzz::fail();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const halvex::fuzz::Bytes bytes(data, size);
    feed(bytes);
    for (const std::size_t length : {std::size_t{290}, std::size_t{314}, std::size_t{521}}) {
        std::vector<std::uint8_t> shaped(bytes.begin(),
                                         bytes.begin() + static_cast<std::ptrdiff_t>(std::min(size, length)));
        shaped.resize(length, 0);
        feed(shaped);
    }
    return 0;
}
