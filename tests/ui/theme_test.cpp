/*
 * Pins the theme's numbers: how an opacity becomes an alpha byte, which colours the theme gives
 * for chips, dividers, cards and named roles, and which font face draws each part of a mixed Latin
 * and Chinese text. The theme tests read one shared ThemeProvider and set nothing on it, so they
 * can run in any order. Colours are compared as 0xAARRGGBB, with the alpha in the first byte.
 */
#include "app/theme/bundled_fonts.h"
#include "app/theme/color_math.h"
#include "app/theme/theme_provider.h"

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

struct OpacityCase {
    double opacity;
    int alpha;
};

class OpacityToAlpha : public ::testing::TestWithParam<OpacityCase> {};

TEST_P(OpacityToAlpha, RoundsTheFractionOf255) {
    EXPECT_EQ(opacityToAlpha(GetParam().opacity), GetParam().alpha);
    const QColor tinted = withOpacity(QColor::fromRgba(0xFF2E2A2A), GetParam().opacity);
    EXPECT_EQ(tinted.alpha(), GetParam().alpha);
    // rgb() sets the top byte to 0xFF whatever the alpha, so it is masked off and only red, green
    // and blue are compared.
    EXPECT_EQ(tinted.rgb() & 0xFFFFFF, 0x2E2A2Au) << "the colour itself is kept";
}

INSTANTIATE_TEST_SUITE_P(Table, OpacityToAlpha,
                         ::testing::Values(OpacityCase{0.1, 26}, OpacityCase{0.12, 31}, OpacityCase{0.2, 51},
                                           OpacityCase{0.55, 140}, OpacityCase{0.6, 153},
                                           OpacityCase{0.92, 235}, OpacityCase{0.0, 0}, OpacityCase{1.0, 255},
                                           // Out of range and not a number never give a bad alpha.
                                           OpacityCase{1.7, 255}, OpacityCase{-0.3, 0},
                                           OpacityCase{std::numeric_limits<double>::quiet_NaN(), 0}));

// The first argument picks the alpha over one base colour: 0x99 is 153, or 0.6 of 255, and 0x33 is
// 51, or 0.2. Flipping the second argument must change nothing.
TEST(Theme, ChipFillDependsOnSelectionAloneAndSelectedWins) {
    auto* theme = ThemeProvider::instance();
    EXPECT_EQ(theme->chipColor(true, false).rgba(), 0x992E2A2Au);
    EXPECT_EQ(theme->chipColor(true, true).rgba(), 0x992E2A2Au);
    EXPECT_EQ(theme->chipColor(false, false).rgba(), 0x332E2A2Au);
    EXPECT_EQ(theme->chipColor(false, true).rgba(), 0x332E2A2Au);
}

// The tables are looked up by string. A missing key reads as an empty map or an invalid colour,
// whose rgba() is opaque black, so a renamed key fails a comparison here.
TEST(Theme, ExposesTheTablesAsData) {
    auto* theme = ThemeProvider::instance();
    const auto scheme = theme->colorScheme();
    EXPECT_EQ(scheme.value("primary").value<QColor>().rgba(), 0xFFFF4500u);
    EXPECT_EQ(scheme.value("secondary").value<QColor>().rgba(), 0xFF008B8Bu);
    EXPECT_EQ(scheme.value("surfaceContainerHighest").value<QColor>().rgba(), 0xFFE7E0ECu);
    // Adding or dropping a role fails here even when the three checked above are untouched.
    EXPECT_EQ(scheme.size(), 17);

    const auto checkbox = theme->components().value("checkbox").toMap();
    EXPECT_EQ(checkbox.value("fill").value<QColor>().rgba(), 0xFF008B8Bu);
    EXPECT_EQ(checkbox.value("mark").value<QColor>().rgba(), 0xFFF5F5F5u);

    const auto divider = theme->components().value("divider").toMap();
    EXPECT_EQ(divider.value("color").value<QColor>().rgba(), 0x1AEAF4FAu);
    EXPECT_DOUBLE_EQ(divider.value("thickness").toDouble(), 0.5);

    const auto focused = theme->components().value("inputDecoration").toMap().value("focusedBorder").toMap();
    EXPECT_EQ(focused.value("color").value<QColor>().rgba(), 0xFFE0E0E0u);
    EXPECT_DOUBLE_EQ(focused.value("width").toDouble(), 1.2);
}

TEST(Theme, WidgetLooks) {
    auto* theme = ThemeProvider::instance();
    EXPECT_EQ(theme->thinDivider().rgba(), 0x1AE0E0E0u);
    EXPECT_EQ(theme->cardShadow().rgba(), 0x1FFF4500u);
    EXPECT_EQ(theme->cardBorder().rgba(), 0x33EAF4FAu);

    // Stops are checked by their place in the list, so the size is asserted before indexing.
    // Alphas 0xEB and 0x8C are 235 and 140, which is what 0.92 and 0.55 of 255 round to.
    const auto card = theme->cardGradient();
    ASSERT_EQ(card.size(), 2);
    EXPECT_EQ(card[0].toMap().value("color").value<QColor>().rgba(), 0xEB080808u);
    EXPECT_EQ(card[1].toMap().value("color").value<QColor>().rgba(), 0x8C080808u);

    const auto page = theme->pageGradient();
    ASSERT_EQ(page.size(), 3);
    EXPECT_DOUBLE_EQ(page[1].toMap().value("position").toDouble(), 0.55);
    EXPECT_EQ(page[2].toMap().value("color").value<QColor>().rgba(), 0xFF1C1412u);
}

// Chinese texts in the bundled faces: the CJK glyphs come from the fallback
// face (a real glyph, not the empty box), the Latin ones stay in the face.
TEST(Theme, ChineseTextInTheBundledFacesDrawsRealGlyphs) {
    // Qt finds an application font by family name only once it is registered, so this comes before
    // any QFont is made.
    registerBundledFonts();
    const auto cjk = cjkFallbackFace();
    ASSERT_FALSE(cjk.isEmpty()) << "no font with Chinese glyphs (tools/install-deps installs fonts-noto-cjk)";
    for (const auto& face : {bundledFaceNotoSans(), bundledFaceReadexPro()}) {
        QFont font(face);
        font.setPixelSize(20);
        font.setWeight(QFont::ExtraBold);
        QTextLayout layout(QStringLiteral("设置 Lap 圈速"), font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QStringList families;
        for (const auto& run : layout.glyphRuns()) {
            families << run.rawFont().familyName();
            for (const auto glyph : run.glyphIndexes()) {
                // Glyph index 0 is the box a font draws for a character it does not have.
                EXPECT_NE(glyph, 0U) << face.toStdString() << ": a missing glyph in "
                                     << run.rawFont().familyName().toStdString();
            }
        }
        // Both families must appear: the fallback for the Chinese characters, and the requested
        // face, which shows that the fallback did not take the Latin word as well.
        EXPECT_TRUE(families.contains(cjk))
            << face.toStdString() << ": " << families.join(", ").toStdString();
        EXPECT_TRUE(families.contains(face))
            << face.toStdString() << ": " << families.join(", ").toStdString();
    }
}

} // namespace
} // namespace halvex::app
