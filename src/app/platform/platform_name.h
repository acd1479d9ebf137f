#pragma once

// The name of the platform the program was built for, as the overlay log
// writes it ("platform=windows").

#include <string_view>

namespace halvex::platform {

constexpr std::string_view platformName() {
#if defined(_WIN32)
    return "windows";
#elif defined(__APPLE__)
    return "macos";
#else
    return "linux";
#endif
}

} // namespace halvex::platform
