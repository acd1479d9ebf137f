#pragma once

namespace halvex::analysis {} // namespace halvex::analysis
