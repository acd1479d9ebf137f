#pragma once

// A settings store of a test's (or benchmark's) own: its box in the given
// folder, opened for this store alone, reporting to the given client.
//
//     model::SharedPreferences prefs{test_support::settingsInFolder(folder.path(), reporter)};

#include "model/box.h"
#include "model/crash_reporter.h"
#include "model/shared_preferences.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

namespace halvex::test_support {

inline model::SharedPreferences::Options settingsInFolder(const std::filesystem::path& folder,
                                                          std::shared_ptr<model::CrashReporter> reporter) {
    auto box = model::Box::open(folder, std::string(model::SharedPreferences::kBoxName), reporter);
    return {.dataFolder = folder,
            .box = std::move(box),
            .crashReporter = std::move(reporter),
            .deviceLocales = {}};
}

} // namespace halvex::test_support
