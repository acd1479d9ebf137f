#pragma once

#include <filesystem>

namespace halvex::model {

// The folder of the settings boxes and logs: the folder named by the
// environment variable HALVEX_DATA_DIR when it is set and not empty (tests and
// a second installation use it so that they never touch a real user's files),
// else the folder `data` beside the running executable. Not created here.
std::filesystem::path dataFolder();

} // namespace halvex::model
