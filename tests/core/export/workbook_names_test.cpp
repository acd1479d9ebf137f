/*
 * Checks the text that the naming functions return for workbook files and for the sheets inside
 * them. A file name is put together from sessionBaseName(), an optional lapFileSuffix() and the
 * extension, and the cleaned session name stands between "hx_" and the start of the id. File names
 * and sheet names differ in their reserved characters, length limits and fallback words, so each
 * has its own table of cases.
 */
#include "export/workbook_names.h"

#include <string>

#include <gtest/gtest.h>

namespace halvex::xlsx {
namespace {

model::FMSession sessionNamed(std::string name) {
    auto session = model::FMSession::empty();
    session.id = *model::ObjectId::fromHex("65f1a2b3c4d5e6f708192a3b");
    session.name = std::move(name);
    return session;
}

TEST(WorkbookNames, FileNamesOfSessionsAndLaps) {
    const auto spa = sessionNamed("  Spa: race/1  ");
    // The id gives only its first eight hex digits. The outer spaces go, while the colon and the
    // space after it each become an underscore, hence two in a row.
    EXPECT_EQ(sessionBaseName(spa) + std::string(kWorkbookExtension), "hx_Spa__race_1_65f1a2b3.xlsx");
    EXPECT_EQ(sessionBaseName(spa) + lapFileSuffix(7) + std::string(kWorkbookExtension),
              "hx_Spa__race_1_65f1a2b3_lap_07.xlsx");
    EXPECT_EQ(lapFileSuffix(12), "_lap_12");
    EXPECT_EQ(lapFileSuffix(123), "_lap_123");
    EXPECT_EQ(sessionBaseName(sessionNamed("")), "hx_session_65f1a2b3");
    EXPECT_EQ(sessionBaseName(sessionNamed(" \t ")), "hx_session_65f1a2b3");
}

TEST(WorkbookNames, TheNameIsCleaned) {
    // The limit counts characters, not bytes: 59 x and one ü are 60 characters in 61 bytes and
    // stay whole, and only the second ü is cut.
    const struct {
        const char* name;
        std::string text;
        std::string cleaned;
    } cases[] = {
        {"every reserved character", R"(a\b/c:d*e?f"g<h>i|j)", "a_b_c_d_e_f_g_h_i_j"},
        {"runs of white space", "Monza \t\n GP", "Monza_GP"},
        {"control characters", "Le\x01Mans\x1F", "LeMans"},
        {"only control characters", "\x02\x03", "session"},
        {"a dot at the end stays inside the name", "race.", "race."},
        {"100 characters cut to 60", std::string(100, 'x'), std::string(60, 'x')},
        {"60 characters, never inside one", std::string(59, 'x') + "\xC3\xBC\xC3\xBC",
         std::string(59, 'x') + "\xC3\xBC"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sanitizeFileName(c.text), c.cleaned) << c.name;
    }
    // Between "hx_" and the id, a device name or a trailing dot is harmless.
    EXPECT_EQ(sessionBaseName(sessionNamed("CON")), "hx_CON_65f1a2b3");
    EXPECT_EQ(sessionBaseName(sessionNamed("race.")), "hx_race._65f1a2b3");
}

TEST(WorkbookNames, SheetNames) {
    // Excel takes at most 31 characters in a sheet name, so 40 are cut to 31.
    const struct {
        std::string name;
        std::string safe;
    } cases[] = {
        {"Session", "Session"},
        {"Samples_12", "Samples_12"},
        {R"(a\b/c?d*e[f]g:h)", "a_b_c_d_e_f_g_h"},
        {"  padded  ", "padded"},
        {"   ", "Sheet"},
        {std::string(40, 's'), std::string(31, 's')},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(safeSheetName(c.name), c.safe) << c.name;
    }
}

} // namespace
} // namespace halvex::xlsx
