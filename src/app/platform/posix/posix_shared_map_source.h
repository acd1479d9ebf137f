#pragma once

// Named shared memory through POSIX shm_open, opened read-only. A mapping
// named N is the shared-memory object "/N" (with `namePrefix` put in front of
// N), so a producer publishes the Le Mans Ultimate maps with
// shm_open("/$rFactor2SMMP_Scoring$", ...). Tests give a prefix of their own,
// so that parallel test runs on one machine never see each other's maps.

#include "telemetry/lmu/shared_map_source.h"

#include <string>

namespace halvex::platform {

class PosixSharedMapSource : public telemetry::SharedMapSource {
public:
    explicit PosixSharedMapSource(std::string namePrefix = {});

    // The shared-memory object name of a mapping name.
    std::string objectName(std::string_view name) const;

    Handle openMapping(std::string_view name) override;
    // Null also when the object is shorter than `length`: reading a mapped
    // page past the end of the object would end the process with SIGBUS.
    const std::uint8_t* mapView(Handle mapping, std::size_t length) override;
    void unmapView(const std::uint8_t* view, std::size_t length) override;
    void closeMapping(Handle mapping) override;

private:
    std::string namePrefix_;
};

} // namespace halvex::platform
