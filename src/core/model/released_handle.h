#pragma once

// The error of an access to a database object whose handle was closed, as
// happens when the database is closed or restored under a running operation.
// Such an operation ends quietly: it is not reported as a fault.

#include "model/crash_reporter.h"

#include <exception>
#include <string>
#include <string_view>

namespace halvex::model {

inline constexpr std::string_view kReleasedHandleText = "Trying to access a released handle";

// True for an error whose text holds kReleasedHandleText.
inline bool isReleasedHandleError(const std::exception_ptr& error) {
    return error && describeError(error).find(kReleasedHandleText) != std::string::npos;
}

} // namespace halvex::model
