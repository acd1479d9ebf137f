/*
 * Checks how a developer switch for a simulated overlay viewport is read from the argument list.
 * The parser returns an optional size and a message, and the table covers three outcomes: a size
 * with a message that confirms it, no size and no message when the switch is absent, blank or
 * zero, and no size with an error message when the value is malformed. Each table row runs as a
 * test of its own.
 */
#include "shell/sim_viewport.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::shell {
namespace {

// Rows with a capital X or surrounding blanks expect this same text, so the message has to be
// built from the parsed numbers and not from the argument.
constexpr const char* kEnabled7680 = "[Overlay Dev] Simulated viewport enabled: 7680x2160";

// The error repeats the rejected value, inner blanks included, so the user can see what was read.
std::string invalid(const std::string& value) {
    return "[Overlay Dev] Invalid --overlay-sim-viewport format: " + value +
           ". Use WIDTHxHEIGHT (e.g. 7680x2160).";
}

// The name also becomes the test's suffix, so it must be unique in the table and use only letters
// and digits. An empty message means that nothing is reported.
struct ViewportCase {
    const char* name;
    std::vector<std::string> arguments;
    std::optional<SimViewport> viewport;
    std::string message;

    // GoogleTest finds this by argument lookup and prints the short name; otherwise it would dump
    // the struct's raw bytes.
    friend void PrintTo(const ViewportCase& c, std::ostream* os) { *os << c.name; }
};

class SimViewportTest : public testing::TestWithParam<ViewportCase> {};

TEST_P(SimViewportTest, ParsesTheSwitch) {
    const auto choice = parseOverlaySimViewport(GetParam().arguments);
    EXPECT_EQ(choice.viewport, GetParam().viewport);
    EXPECT_EQ(choice.message, GetParam().message);
}

// The equals form wins over the split form wherever it stands, even when its value is blank, and
// the first of two equals forms counts. Blanks around the value are dropped, including the
// no-break and ideographic spaces, but a blank inside is an error. Leading zeros are harmless:
// 02560x01440 gives 2560x1440. A zero side turns the simulation off silently, whereas a 1 followed
// by 400 zeros has the right shape but fits no double, so it is reported as invalid.
INSTANTIATE_TEST_SUITE_P(
    Table, SimViewportTest,
    testing::Values(
        ViewportCase{"NoSwitch", {"--overlay"}, std::nullopt, ""},
        ViewportCase{
            "EqualsForm", {"--overlay-sim-viewport=7680x2160"}, SimViewport{7680, 2160}, kEnabled7680},
        ViewportCase{
            "SplitForm", {"--overlay-sim-viewport", "7680x2160"}, SimViewport{7680, 2160}, kEnabled7680},
        ViewportCase{
            "UpperCaseX", {"--overlay-sim-viewport=7680X2160"}, SimViewport{7680, 2160}, kEnabled7680},
        ViewportCase{
            "Trimmed", {"--overlay-sim-viewport= 7680x2160 "}, SimViewport{7680, 2160}, kEnabled7680},
        ViewportCase{"TrimmedUnicodeSpace",
                     {"--overlay-sim-viewport", "\u00a07680x2160\u3000"},
                     SimViewport{7680, 2160},
                     kEnabled7680},
        ViewportCase{"Common",
                     {"--overlay-sim-viewport=2560x1440"},
                     SimViewport{2560, 1440},
                     "[Overlay Dev] Simulated viewport enabled: 2560x1440"},
        ViewportCase{"LeadingZeros",
                     {"--overlay-sim-viewport=02560x01440"},
                     SimViewport{2560, 1440},
                     "[Overlay Dev] Simulated viewport enabled: 2560x1440"},
        ViewportCase{"BlankEqualsForm", {"--overlay-sim-viewport="}, std::nullopt, ""},
        ViewportCase{"OnlyBlanks", {"--overlay-sim-viewport=   "}, std::nullopt, ""},
        ViewportCase{"EqualsFormWinsEvenEmpty",
                     {"--overlay-sim-viewport", "7680x2160", "--overlay-sim-viewport="},
                     std::nullopt,
                     ""},
        ViewportCase{"FirstEqualsFormWins",
                     {"--overlay-sim-viewport=100x200", "--overlay-sim-viewport=300x400"},
                     SimViewport{100, 200},
                     "[Overlay Dev] Simulated viewport enabled: 100x200"},
        ViewportCase{"SplitFormWithoutValue", {"--overlay-sim-viewport"}, std::nullopt, ""},
        ViewportCase{"ZeroWidth", {"--overlay-sim-viewport=0x100"}, std::nullopt, ""},
        ViewportCase{"ZeroHeight", {"--overlay-sim-viewport=100x000"}, std::nullopt, ""},
        ViewportCase{"Letters", {"--overlay-sim-viewport=abc"}, std::nullopt, invalid("abc")},
        ViewportCase{"MissingHeight", {"--overlay-sim-viewport=7680x"}, std::nullopt, invalid("7680x")},
        ViewportCase{"Negative", {"--overlay-sim-viewport=-1x100"}, std::nullopt, invalid("-1x100")},
        ViewportCase{"Fraction", {"--overlay-sim-viewport=76.5x100"}, std::nullopt, invalid("76.5x100")},
        ViewportCase{"TwoCrosses", {"--overlay-sim-viewport=1x2x3"}, std::nullopt, invalid("1x2x3")},
        ViewportCase{
            "InnerBlank", {"--overlay-sim-viewport=7680 x2160"}, std::nullopt, invalid("7680 x2160")},
        ViewportCase{"BeyondAnyDouble",
                     {"--overlay-sim-viewport=1" + std::string(400, '0') + "x10"},
                     std::nullopt,
                     invalid("1" + std::string(400, '0') + "x10")},
        ViewportCase{"CaseMattersInTheSwitch", {"--Overlay-Sim-Viewport=7680x2160"}, std::nullopt, ""}),
    [](const testing::TestParamInfo<ViewportCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace halvex::shell
