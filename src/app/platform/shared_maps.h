#pragma once

// The platform's named shared memory for the Le Mans Ultimate reader: Windows
// file mappings on Windows, POSIX shared memory under the same names
// elsewhere (so that a test, or a stand-in producer, can publish the maps).

#include "telemetry/lmu/shared_map_source.h"

#include <memory>

namespace halvex::platform {

std::unique_ptr<telemetry::SharedMapSource> makeSystemSharedMapSource();

} // namespace halvex::platform
