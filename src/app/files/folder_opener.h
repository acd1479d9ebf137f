#pragma once

// Shows a folder in the desktop's file manager: Explorer on Windows, started
// with the folder as its one argument (no command line a shell would read),
// the desktop's handler of local folders elsewhere. Returns at once; false
// when the file manager could not be started.

#include <filesystem>

namespace halvex::app {

bool openFolderInFileManager(const std::filesystem::path& folder);

} // namespace halvex::app
