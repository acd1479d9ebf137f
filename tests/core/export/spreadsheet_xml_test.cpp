/*
 * Checks how spreadsheet XML is built up, from column letters and number text through cleaning and
 * escaping to single cells and whole worksheets. Most tests are tables of inputs with the exact
 * text expected, since a small change in spelling can alter what a reader makes of a cell. Sheets
 * are made in two ways: buildWorksheetXml takes all rows at once, while WorksheetWriter hands its
 * text to a callback in pieces. With the writer, cells go between beginRow and endRow, and the
 * text is complete only after finish.
 */
#include "export/spreadsheet_xml.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::xlsx {
namespace {

// There is no digit for zero, so Z is followed by AA and not by a letter standing for 0. The cases
// sit on those borders: 52 is 1 * 26 + 26, AZ, and 703 is 676 + 26 + 1, AAA. XFD is 24 * 676 + 6 *
// 26 + 4 = 16384, the last column Excel allows.
TEST(SpreadsheetXml, ColumnLettersAreBijectiveBase26) {
    const struct {
        std::size_t column;
        const char* letters;
    } cases[] = {{1, "A"},   {26, "Z"},   {27, "AA"},   {52, "AZ"},
                 {65, "BM"}, {702, "ZZ"}, {703, "AAA"}, {16384, "XFD"}};
    for (const auto& c : cases) {
        EXPECT_EQ(columnLetters(c.column), c.letters) << c.column;
    }
}

// Values are rounded to eight decimals, then trailing zeros and a bare point are dropped:
// 0.999999999 rounds up to 1. There is no exponent even for 1e20. A small negative value keeps its
// sign when it rounds to zero and gives -0, whereas a true negative zero gives 0.
TEST(SpreadsheetXml, NumbersAsLocaleFreeText) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {3.0, "3"},
        {2.5, "2.5"},
        {1e-9, "0"},
        {-1e-9, "-0"},
        {1.0 / 3.0, "0.33333333"},
        {-1.0, "-1"},
        {42.0, "42"},
        {-0.0, "0"},
        {0.1 + 0.2, "0.3"},
        {123456.125, "123456.125"},
        {0.999999999, "1"},
        {1e20, "100000000000000000000"},
        {-2.000000004, "-2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(normalizeNumber(c.value), c.text) << c.value;
    }
}

// A float is written with the fewest digits that identify it, not with those of its value as a
// double: 0.42f widened would read 0.41999999. The limit of eight decimals still applies, so
// 0.000012345f loses its last digit.
TEST(SpreadsheetXml, FloatsAsTheirShortestDecimal) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.42f, "0.42"}, {-50.0f, "-50"}, {203395.34375f, "203395.34"}, {1e-9f, "0"},
        {-1e-9f, "-0"},  {-0.0f, "0"},    {1.0f / 3.0f, "0.33333334"},  {0.000012345f, "0.00001234"},
    };
    for (const auto& c : cases) {
        // A new text for each case, since an earlier case's number left in it could satisfy the
        // search.
        std::string text;
        WorksheetWriter writer([&](std::string_view piece) { text += piece; });
        writer.beginRow();
        writer.floatNumber(1, c.value);
        writer.endRow();
        writer.finish();
        // Searching with both tags makes the match cover the whole number; a bare 0 would also be
        // found inside 0.42.
        EXPECT_NE(text.find(std::string("<v>") + c.text + "</v>"), std::string::npos)
            << c.value << ": " << text;
    }
}

TEST(SpreadsheetXml, CellsOfEveryKind) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        Cell value;
        // No value means that no cell is written at all, which differs from the cell with an empty
        // text. NaN and the infinities go this way because a numeric cell has no spelling for
        // them.
        std::optional<std::string> xml;
    } cases[] = {
        {"real", 2.5, R"(<c r="B7"><v>2.5</v></c>)"},
        {"whole", std::int64_t{-12}, R"(<c r="B7"><v>-12</v></c>)"},
        {"text", std::string("a<b & c"),
         R"(<c r="B7" t="inlineStr"><is><t xml:space="preserve">a&lt;b &amp; c</t></is></c>)"},
        {"quotes stay in text", std::string("\"it's\""),
         R"(<c r="B7" t="inlineStr"><is><t xml:space="preserve">"it's"</t></is></c>)"},
        {"empty text", std::string(), R"(<c r="B7" t="inlineStr"><is><t></t></is></c>)"},
        {"text of nothing but a control character", std::string("\x01"),
         R"(<c r="B7" t="inlineStr"><is><t></t></is></c>)"},
        {"bool", true, R"(<c r="B7" t="inlineStr"><is><t xml:space="preserve">true</t></is></c>)"},
        {"nothing", std::monostate{}, std::nullopt},
        {"NaN", nan, std::nullopt},
        {"infinity", inf, std::nullopt},
        {"minus infinity", -inf, std::nullopt},
    };
    // Text is judged empty after cleaning, so a lone control character gives the same cell as an
    // empty string. Booleans are written as the words true and false in text cells.
    for (const auto& c : cases) {
        EXPECT_EQ(buildCellXml("B7", c.value), c.xml) << c.name;
    }
}

TEST(SpreadsheetXml, TextKeepsOnlyWhatXmlAllows) {
    // Several literals are split in two because a hex escape takes in every hex digit after it:
    // written in one piece, the b would become part of the escape.
    const struct {
        const char* name;
        std::string text;
        std::string cleaned;
    } cases[] = {
        {"an emoji", "fast \xF0\x9F\x8F\x8E lap", "fast \xF0\x9F\x8F\x8E lap"},
        {"a control character",
         "a\x01"
         "b",
         "ab"},
        {"tab, line feed and carriage return", "a\tb\nc\rd", "a\tb\nc\rd"},
        {"a lone high surrogate",
         "a\xED\xA0\x80"
         "b",
         "ab"},
        {"a lone low surrogate",
         "a\xED\xBF\xBF"
         "b",
         "ab"},
        {"a surrogate pair in two sequences", "\xED\xA0\xBD\xED\xB8\x80", "\xF0\x9F\x98\x80"},
        {"U+FFFE and U+FFFF",
         "a\xEF\xBF\xBE\xEF\xBF\xBF"
         "b",
         "ab"},
        {"bytes that are not UTF-8",
         "a\xFF\xC3"
         "b\x80",
         "ab"},
        {"an overlong sequence",
         "a\xC0\xAF"
         "b",
         "ab"},
        {"accents", "N\xC3\xBCrburgring", "N\xC3\xBCrburgring"},
    };
    // Forbidden characters and broken bytes are dropped without a replacement, and the valid
    // character after them stays: the b following a cut-off lead byte survives. Two surrogate
    // halves in a row are joined into one four-byte character, while a lone half is dropped.
    for (const auto& c : cases) {
        EXPECT_EQ(sanitizeForXmlText(c.text), c.cleaned) << c.name;
    }
}

TEST(SpreadsheetXml, EscapingOfTextAndOfAttributes) {
    EXPECT_EQ(xmlEscapeText("a<b & c>d"), "a&lt;b &amp; c&gt;d");
    // Text that already looks escaped is escaped again, so it is read back just as it was given.
    // Callers must therefore escape once only.
    EXPECT_EQ(xmlEscapeText("&lt;"), "&amp;lt;");
    EXPECT_EQ(xmlEscapeText(R"("it's")"), R"("it's")");
    EXPECT_EQ(xmlEscapeAttribute(R"(Joe's "best" <lap>)"), "Joe&apos;s &quot;best&quot; &lt;lap&gt;");
}

// Columns and rows are counted by position, not by what is written. The empty second value leaves
// out B1 and the 3 still lands in C1, the empty row keeps number 2, and the 7 after a NaN stays in
// column B.
TEST(SpreadsheetXml, AWorksheetKeepsEachValueInItsColumn) {
    const std::vector<Row> rows{
        {std::string("a"), std::monostate{}, 3.0},
        {},
        {std::numeric_limits<double>::quiet_NaN(), std::int64_t{7}},
    };
    EXPECT_EQ(buildWorksheetXml(rows),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
              "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">\n"
              "<sheetData>\n"
              "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t xml:space=\"preserve\">a</t></is></c>"
              "<c r=\"C1\"><v>3</v></c></row>\n"
              "<row r=\"2\"></row>\n"
              "<row r=\"3\"><c r=\"B3\"><v>7</v></c></row>\n"
              "</sheetData>\n"
              "</worksheet>\n");
}

TEST(SpreadsheetXml, AStreamedSheetStopsAtItsRowCapAndArrivesWhole) {
    std::string streamed;
    std::size_t pieces = 0;
    WorksheetWriter writer(
        [&](std::string_view piece) {
            streamed += piece;
            ++pieces;
        },
        3);
    writer.begin();
    for (int r = 0; r < 5; ++r) {
        // beginRow answers false once the cap of 3 is reached, and then no cells or endRow may
        // follow. The count stays at 3 however often it is asked again.
        if (writer.beginRow()) {
            writer.number(1, r);
            writer.text(2, PreparedText("x&y"));
            writer.endRow();
        }
    }
    EXPECT_FALSE(writer.beginRow());
    writer.finish();
    EXPECT_EQ(writer.rows(), 3u);
    EXPECT_EQ(pieces, 1u); // small sheets arrive at finish()
    EXPECT_NE(streamed.find("<row r=\"3\"><c r=\"A3\"><v>2</v></c>"), std::string::npos);
    EXPECT_EQ(streamed.find("<row r=\"4\""), std::string::npos);
    EXPECT_NE(streamed.find("x&amp;y"), std::string::npos);
    EXPECT_TRUE(streamed.ends_with("</sheetData>\n</worksheet>\n"));
}

TEST(SpreadsheetXml, ALargeSheetIsStreamedInPieces) {
    std::string streamed;
    std::size_t pieces = 0;
    WorksheetWriter writer([&](std::string_view piece) {
        streamed += piece;
        ++pieces;
    });
    writer.begin();
    // The 300,000 cells of around 30 characters make about nine million characters, too many for
    // the writer to hold back until finish().
    for (int r = 0; r < 30'000; ++r) {
        writer.beginRow();
        for (std::size_t c = 1; c <= 10; ++c) {
            writer.number(c, 0.125 * r);
        }
        writer.endRow();
    }
    writer.finish();
    EXPECT_GT(pieces, 1u);
    // The first 100 characters end inside the opening worksheet tag, before any row, so both ways
    // of making a sheet must begin alike.
    EXPECT_EQ(buildWorksheetXml({}).substr(0, 100), streamed.substr(0, 100));
    // The last row has r = 29,999, and 0.125 * 29,999 is 3749.875, so nothing was lost between the
    // pieces up to the end.
    EXPECT_NE(streamed.find("<row r=\"30000\"><c r=\"A30000\"><v>3749.875</v></c>"), std::string::npos);
}

} // namespace
} // namespace halvex::xlsx
