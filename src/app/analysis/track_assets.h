#pragma once

// The program's track map assets for catalog::TrackLoader: the files under
// the resource folder qrc:/halvex/assets ("assets/tracks/track_<ordinal>.json"
// is read as ":/halvex/assets/tracks/track_<ordinal>.json"). A path that
// leaves that folder, and a missing file, read as none. Safe on any thread.

#include "catalog/track_loader.h"

namespace halvex::app {

catalog::TrackAssetReader resourceTrackAssets();

} // namespace halvex::app
