#pragma once

// The track maps' point lists are the core's (series/track_geometry.h), the
// same for the live maps and the analysis screens; the live views use them
// under their own namespace.

#include "series/track_geometry.h"

namespace halvex::app {

using series::applyCatmullRomSpline;
using series::generateCenterLine;
using series::generateTrackMap;
using series::length;
using series::normalize;
using series::normalizeOffsets;
using series::Offset;

} // namespace halvex::app
