/*
 * Runs the command line parser over a table of argument lists and compares the whole result at
 * once. Each row becomes a test of its own, with a readable name taken from the row. The table
 * covers how the overlay and editing flags combine, and which texts are accepted as a parent
 * process id.
 */
#include "shell/launch_options.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::shell {
namespace {

struct LaunchCase {
    // Also becomes the name of the generated test, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    std::vector<std::string> arguments;
    LaunchOptions expected;

    // gtest finds this overload by argument lookup and prints the case's name on a failure instead
    // of its raw bytes.
    friend void PrintTo(const LaunchCase& c, std::ostream* os) { *os << c.name; }
};

class LaunchOptionsTest : public testing::TestWithParam<LaunchCase> {};

TEST_P(LaunchOptionsTest, DecidesModeAndParent) {
    EXPECT_EQ(parseLaunchOptions(GetParam().arguments), GetParam().expected);
}

// The expected values stand for overlay mode, editing and parent id. Editing implies overlay, and
// a bad id drops the id alone, not the mode. Ids must fit 32 bits: 4294967295 is the largest
// accepted and 4294967296 is refused. Only the first --parent-pid counts, so after "x" the later
// "9" is not used.
INSTANTIATE_TEST_SUITE_P(
    Table, LaunchOptionsTest,
    testing::Values(
        LaunchCase{"NoArguments", {}, {false, false, std::nullopt}},
        LaunchCase{"Overlay", {"--overlay"}, {true, false, std::nullopt}},
        LaunchCase{"EditingAloneIsOverlay", {"--overlay-editing"}, {true, true, std::nullopt}},
        LaunchCase{"CaseMatters", {"--Overlay", "--OVERLAY-EDITING"}, {false, false, std::nullopt}},
        LaunchCase{"WholeArgumentOnly", {"hx://x--overlay", "--overlay=1"}, {false, false, std::nullopt}},
        LaunchCase{
            "SimViewportAloneIsMain", {"--overlay-sim-viewport=800x600"}, {false, false, std::nullopt}},
        LaunchCase{"SimViewportWithOverlay",
                   {"--overlay", "--overlay-sim-viewport=800x600"},
                   {true, false, std::nullopt}},
        LaunchCase{"ParentPid", {"--overlay", "--parent-pid", "4242"}, {true, false, 4242u}},
        LaunchCase{"ParentPidBeforeMode", {"--parent-pid", "7", "--overlay-editing"}, {true, true, 7u}},
        LaunchCase{"ParentPidLast", {"--overlay", "--parent-pid"}, {true, false, std::nullopt}},
        LaunchCase{"ParentPidLetters", {"--overlay", "--parent-pid", "abc"}, {true, false, std::nullopt}},
        LaunchCase{"ParentPidSigned", {"--overlay", "--parent-pid", "-5"}, {true, false, std::nullopt}},
        LaunchCase{"ParentPidTrailing", {"--overlay", "--parent-pid", "12x"}, {true, false, std::nullopt}},
        LaunchCase{
            "ParentPidTooLarge", {"--overlay", "--parent-pid", "4294967296"}, {true, false, std::nullopt}},
        LaunchCase{"LargestPid", {"--overlay", "--parent-pid", "4294967295"}, {true, false, 4294967295u}},
        LaunchCase{"FirstParentPidCounts",
                   {"--overlay", "--parent-pid", "x", "--parent-pid", "9"},
                   {true, false, std::nullopt}}),
    [](const testing::TestParamInfo<LaunchCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace halvex::shell
