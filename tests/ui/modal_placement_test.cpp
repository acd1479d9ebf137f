/*
 * Checks how placeModal turns a window size and optional width and height factors into either a
 * centred dialog rectangle or a sheet with an empty one.
 */
#include "app/navigation/modal_placement.h"

#include <limits>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

TEST(ModalPlacement, WideWindowGetsADialogInsetByATenthOfItsShorterSide) {
    const auto whole = placeModal({1024, 768});
    ASSERT_TRUE(whole.dialog);
    // A tenth of 768 is 76.8, taken off on all four sides: 1024 - 153.6 = 870.4 and 768 - 153.6 =
    // 614.4.
    EXPECT_DOUBLE_EQ(whole.inset, 76.8);
    EXPECT_DOUBLE_EQ(whole.available.width(), 870.4);
    EXPECT_DOUBLE_EQ(whole.available.height(), 614.4);
    EXPECT_EQ(whole.page, QRectF(76.8, 76.8, 870.4, 614.4));

    const auto half = placeModal({1024, 768}, 0.5);
    EXPECT_DOUBLE_EQ(half.page.width(), 435.2);
    EXPECT_DOUBLE_EQ(half.page.height(), 614.4) << "no height factor: the whole height left";
    // The page is centred in the space left: (870.4 - 435.2) / 2 = 217.6 beyond the inset.
    EXPECT_DOUBLE_EQ(half.page.x(), 76.8 + 217.6);

    const auto small = placeModal({1024, 768}, 0.5, 0.75);
    EXPECT_DOUBLE_EQ(small.page.width(), 435.2);
    EXPECT_DOUBLE_EQ(small.page.height(), 460.8);
    EXPECT_DOUBLE_EQ(small.page.y(), 76.8 + 76.8);
}

TEST(ModalPlacement, ShorterSideDecidesBetweenDialogAndSheet) {
    EXPECT_TRUE(placeModal({600, 2000}).dialog);
    EXPECT_TRUE(placeModal({2000, 600}).dialog);
    // 600 still counts as a dialog and 599 does not, however long the other side is.
    const auto sheet = placeModal({1920, 599}, 0.5, 0.75);
    EXPECT_FALSE(sheet.dialog);
    EXPECT_TRUE(sheet.page.isEmpty()) << "the factors do not apply to a sheet";
}

TEST(ModalPlacement, UnknownWindowSizeGivesADialog) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(placeModal({nan, 768}).dialog);
    EXPECT_TRUE(placeModal({1024, nan}).dialog);
}

} // namespace
} // namespace halvex::app
