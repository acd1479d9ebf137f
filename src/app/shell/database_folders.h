#pragma once

// The standard folders the database's location depends on
// (store/database_path_resolver.h), taken from the platform's standard paths
// on the UI thread, so that the open off that thread reads fixed values.
//
// The application-support folder is the one named by HALVEX_DATA_DIR when it
// is set and not empty, the same override as the settings boxes' folder, so
// that tests and a second installation never touch a real user's database;
// otherwise the platform's application-data folder of this program.

#include "store/folder_provider.h"

namespace halvex::app {

// Call it once the application object exists.
store::FixedFolders databaseFolders();

} // namespace halvex::app
