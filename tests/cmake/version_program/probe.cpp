// Prints the version text it was built with and checks it: "0.1.0" without
// a build number, "0.1.0+<number>" with one, which buildNumberOf reads back.

#include "shell/update_rule.h"

#include <cstdio>
#include <string>
#include <string_view>

int main() {
    const std::string_view version = HALVEX_VERSION;
    const std::string expected = EXPECTED_BUILD;
    const auto build = halvex::shell::buildNumberOf(version);
    std::printf("version %s, build number %s\n", HALVEX_VERSION,
                build ? std::to_string(*build).c_str() : "none");
    if (expected.empty()) {
        return version == "0.1.0" && !build ? 0 : 1;
    }
    const std::string suffix = "+" + expected;
    const bool endsWithBuild =
        version.size() > suffix.size() && version.substr(version.size() - suffix.size()) == suffix;
    return endsWithBuild && build && std::to_string(*build) == expected ? 0 : 1;
}
