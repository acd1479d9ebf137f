// Every screen the program registers with a page of its own is drawn by a
// screenshot case: one in a folder named after the route
// ("screenshots/dashboard/..."), or whose file is named after it or starts
// with its name and "_" ("car_picker.qml", "settings_hub.qml"), the route
// written in snake case ("carPicker" is "car_picker", "EditUdpTarget"
// "edit_udp_target").

#include "app/screens/screen_registry.h"

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

std::string snakeCase(const std::string& route) {
    std::string snake;
    for (const char c : route) {
        if (std::isupper(static_cast<unsigned char>(c)) != 0) {
            if (!snake.empty()) {
                snake += '_';
            }
            snake += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else {
            snake += c;
        }
    }
    return snake;
}

// "screenshots/dashboard/face_1280x720.qml" → the folders under
// "screenshots" and the file's stem.
struct Case {
    std::vector<std::string> folders;
    std::string stem;
};

std::vector<Case> cases() {
    std::vector<Case> list;
    std::stringstream all(HALVEX_SCREENSHOT_CASES);
    for (std::string path; std::getline(all, path, ',');) {
        Case c;
        std::stringstream parts(path);
        std::vector<std::string> names;
        for (std::string part; std::getline(parts, part, '/');) {
            names.push_back(part);
        }
        if (names.empty()) {
            continue;
        }
        const std::string file = names.back();
        c.stem = file.substr(0, file.rfind('.'));
        c.folders.assign(names.begin() + (names.front() == "screenshots" ? 1 : 0), names.end() - 1);
        list.push_back(c);
    }
    return list;
}

bool covers(const Case& c, const std::string& name) {
    for (const auto& folder : c.folders) {
        if (folder == name) {
            return true;
        }
    }
    return c.stem == name || c.stem.rfind(name + "_", 0) == 0;
}

TEST(ScreenCases, EveryRegisteredPageHasAScreenshotCase) {
    const auto all = cases();
    ASSERT_FALSE(all.empty());
    for (const ScreenRegistration* screen : ScreenRegistry::program().screens()) {
        if (screen->page.empty()) {
            continue; // the empty page with the title, drawn by the home shell's cases
        }
        const std::string name = snakeCase(screen->route);
        bool found = false;
        for (const Case& c : all) {
            found = found || covers(c, name);
        }
        EXPECT_TRUE(found) << "the screen \"" << screen->route << "\" has no screenshot case: add "
                           << "tests/ui/screenshots/" << name << "/<case>.qml or " << name
                           << "_<case>.qml to halvex_add_screenshots";
    }
}

TEST(ScreenCases, TheMatchingRuleOfTheCaseNames) {
    const Case inFolder{{"dashboard"}, "face_1280x720"};
    const Case named{{}, "car_picker"};
    const Case prefixed{{}, "settings_hub"};
    EXPECT_TRUE(covers(inFolder, "dashboard"));
    EXPECT_TRUE(covers(named, "car_picker"));
    EXPECT_TRUE(covers(prefixed, "settings"));
    EXPECT_FALSE(covers(prefixed, "setting"));
    EXPECT_FALSE(covers(named, "picker"));
    EXPECT_EQ(snakeCase("carPicker"), "car_picker");
    EXPECT_EQ(snakeCase("ConnectionSettings"), "connection_settings");
}

} // namespace
} // namespace halvex::app
