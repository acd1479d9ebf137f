/*
 * Checks how window style bits are turned into those of an overlay, when the result needs repair,
 * and how both events are worded in the log. The golden table gives exact values for normal and
 * editing mode, built from window flags with no real window. The other tests tie the functions
 * together: styles just applied must count as healthy, and applying them again must change
 * nothing.
 */
#include "shell/overlay_window_style.h"

#include <cstdint>
#include <ostream>

#include <gtest/gtest.h>

namespace halvex::shell {
namespace {

using namespace win32;

struct StyleCase {
    WindowStyles current;
    bool editing;
    WindowStyles expected;

    // Prints the input bits in hex on a failure, since the decimal values would be hard to compare
    // with the table.
    friend void PrintTo(const StyleCase& c, std::ostream* os) {
        *os << std::hex << "0x" << c.current.style << " 0x" << c.current.exStyle
            << (c.editing ? " editing" : "");
    }
};

class OverlayWindowStyleTest : public testing::TestWithParam<StyleCase> {};

TEST_P(OverlayWindowStyleTest, GivesTheOverlayStyles) {
    // For 0x16CF0000 the caption and sizing bits 0x00C40000 go, leaving 0x160B0000, and popup
    // 0x80000000 is added: 0x960B0000. In the extended style 0x100 goes and 0x08080028 is set, or
    // 0x00080008 while editing, when the window must take clicks and focus. The bit 0x00040000
    // stays as it was.
    EXPECT_EQ(overlayWindowStyles(GetParam().current, GetParam().editing), GetParam().expected);
}

// A captioned, resizable window as it is created (0x16CF0000) with an edge
// (0x100), and with a thick frame in the extended style as well.
INSTANTIATE_TEST_SUITE_P(Golden, OverlayWindowStyleTest,
                         testing::Values(StyleCase{{0x16CF0000, 0x00000100}, false, {0x960B0000, 0x08080028}},
                                         StyleCase{{0x16CF0000, 0x00000100}, true, {0x960B0000, 0x00080008}},
                                         StyleCase{{0x16CF0000, 0x00040100}, false, {0x960B0000, 0x080C0028}},
                                         StyleCase{{0x16CF0000, 0x00040100}, true, {0x960B0000, 0x000C0008}},
                                         // Editing clears click-through that a normal overlay had set.
                                         StyleCase{{0x960B0000, 0x08080028}, true, {0x960B0000, 0x00080008}},
                                         // Every edge and frame bit goes, unrelated bits stay.
                                         StyleCase{{0xFFFFFFFF, 0xFFFFFFFF}, false, {0xFF3BFFFF, 0xFFFDFCFE}},
                                         StyleCase{{0, 0}, true, {kWsPopup, kWsExLayered | kWsExTopmost}}));

TEST(OverlayWindowStyle, AppliedStylesNeedNoRepairAndAreStable) {
    const auto applied = overlayWindowStyles({0x16CF0000, 0x00000100}, false);
    EXPECT_FALSE(overlayStylesNeedRepair(applied.exStyle));
    // Applying the rule twice must give the same value, so a repair can run on a window that is
    // partly right.
    EXPECT_EQ(overlayWindowStyles(applied, false), applied);
}

TEST(OverlayWindowStyle, RepairsWhenAnyClickThroughBitIsLost) {
    // This is NoActivate 0x08000000, Layered 0x00080000, Transparent 0x20 and Topmost 0x8
    // together. The checks below take away one bit at a time.
    const std::uint32_t healthy = 0x08080028;
    EXPECT_FALSE(overlayStylesNeedRepair(healthy));
    EXPECT_TRUE(overlayStylesNeedRepair(healthy & ~kWsExLayered));
    EXPECT_TRUE(overlayStylesNeedRepair(healthy & ~kWsExNoActivate));
    EXPECT_TRUE(overlayStylesNeedRepair(healthy & ~kWsExTransparent));
    EXPECT_FALSE(overlayStylesNeedRepair(healthy & ~kWsExTopmost)); // always-on-top is the monitor's decision
}

TEST(OverlayWindowStyle, LogLinesUseLowerCaseHexWithoutLeadingZeros) {
    // The handle is printed in decimal and the styles in hex, so 0x08080028 appears as 0x8080028.
    EXPECT_EQ(overlayStyleInitLine(1234, {0x960B0000, 0x08080028}),
              "overlay-style init applied hwnd=1234 style=0x960b0000 ex=0x8080028");
    EXPECT_EQ(overlayStyleRepairLine(1234, 0x00080000, 0x08080028),
              "overlay-style repaired hwnd=1234 oldEx=0x80000 newEx=0x8080028");
    // The handle 0x7FFFFFFFFFFF does not fit 32 bits and must come out whole, while a style of
    // zero still prints one digit, 0x0.
    EXPECT_EQ(overlayStyleRepairLine(0x7FFFFFFFFFFF, 0, 0xFFFFFFFF),
              "overlay-style repaired hwnd=140737488355327 oldEx=0x0 newEx=0xffffffff");
}

} // namespace
} // namespace halvex::shell
