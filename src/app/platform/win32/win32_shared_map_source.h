#pragma once

// Named shared memory through Windows file mappings, as the game-side plug-in
// publishes them: OpenFileMappingW with FILE_MAP_READ and no inheritance,
// MapViewOfFile from offset 0, UnmapViewOfFile, CloseHandle.

#ifdef _WIN32

#include "telemetry/lmu/shared_map_source.h"

namespace halvex::platform {

class Win32SharedMapSource : public telemetry::SharedMapSource {
public:
    Handle openMapping(std::string_view name) override;
    // Null also when the mapped region is shorter than `length`.
    const std::uint8_t* mapView(Handle mapping, std::size_t length) override;
    void unmapView(const std::uint8_t* view, std::size_t length) override;
    void closeMapping(Handle mapping) override;
};

} // namespace halvex::platform

#endif
