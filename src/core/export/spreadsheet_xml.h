#pragma once

// The SpreadsheetML text of a worksheet, written by hand: cells, numbers in
// locale-free text, text cleaned of what XML 1.0 cannot hold, cell
// references, and the worksheet itself, either built whole (small sheets,
// tests) or streamed row by row into a sink (WorksheetWriter), so that a
// sheet of a million rows is never held in memory.
//
// Every part is UTF-8, opens with the declaration on its own line, and every
// line ends with one line feed.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace halvex::xlsx {

// A worksheet holds at most this many rows, the header included.
inline constexpr std::size_t kMaxSheetRows = 1'048'576;

inline constexpr std::string_view kXmlDeclaration =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
inline constexpr std::string_view kSpreadsheetNamespace =
    "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

// A cell's value: nothing (no cell), a text, a whole or a real number, or a
// bool (written as the text "true" or "false").
using Cell = std::variant<std::monostate, std::string, std::int64_t, double, bool>;
using Row = std::vector<Cell>;

// The column letters of a column number from 1, bijective base 26: 1 "A",
// 26 "Z", 27 "AA", 702 "ZZ", 703 "AAA". "" for 0.
std::string columnLetters(std::size_t column);

// A real number as cell text, the same in every locale: a whole number as its
// decimal digits ("3", "-1"), otherwise fixed-point with 8 decimals less its
// trailing zeros ("2.5", "0.33333333"); a value that rounds to zero at 8
// decimals is "0", or "-0" when it is negative. Only for finite values.
std::string normalizeNumber(double value);

// The characters XML 1.0 allows of UTF-8 text: tab, line feed, carriage
// return, U+0020..U+D7FF, U+E000..U+FFFD and U+10000..U+10FFFF. A surrogate
// pair written as two three-byte sequences becomes its one character; a lone
// surrogate, every other character and every byte that is not UTF-8 go.
std::string sanitizeForXmlText(std::string_view text);

// "&" as "&amp;", then "<" as "&lt;" and ">" as "&gt;"; quotes stay.
std::string xmlEscapeText(std::string_view text);
// For an attribute in double quotes: xmlEscapeText, then '"' as "&quot;" and
// '\'' as "&apos;".
std::string xmlEscapeAttribute(std::string_view text);

// The cell element of `value` at `reference` ("B7"); none for nothing and
// for a number that is NaN or infinite. A number is `<c r=".."><v>..</v></c>`;
// any other value is an inline string of its text cleaned by
// sanitizeForXmlText and escaped, with xml:space="preserve" (an empty text
// holds an empty `t` without attributes).
std::optional<std::string> buildCellXml(std::string_view reference, const Cell& value);

// The whole worksheet of `rows`, numbered from 1; rows past kMaxSheetRows are
// left out.
std::string buildWorksheetXml(std::span<const Row> rows);

// Text made ready for inline-string cells once (cleaned and escaped), for a
// value written in many rows.
class PreparedText {
public:
    explicit PreparedText(std::string_view text);
    const std::string& escaped() const { return escaped_; }

private:
    std::string escaped_;
};

// A worksheet written into a sink as its rows come: begin(), then for each
// row beginRow(), its cells in column order, endRow(), then finish(). A row
// past `maxRows` is refused (beginRow gives false) and writes nothing. The
// sink gets the text in pieces of about 1 MiB, in order, and the rest at
// finish().
class WorksheetWriter {
public:
    using Sink = std::function<void(std::string_view)>;

    explicit WorksheetWriter(Sink sink, std::size_t maxRows = kMaxSheetRows);

    void begin();
    bool beginRow();
    // A cell in the current row; the row's cells in rising column order.
    // A number that is not finite writes no cell.
    void number(std::size_t column, double value);
    // A value that holds a float's precision only, written as the shortest
    // decimal of that float ("0.42", not the double's "0.41999999").
    void floatNumber(std::size_t column, float value);
    void text(std::size_t column, const PreparedText& text);
    void cell(std::size_t column, const Cell& value);
    void endRow();
    void finish();

    // The rows written so far.
    std::size_t rows() const { return rows_; }

private:
    std::string_view letters(std::size_t column);
    void flushIfFull();

    Sink sink_;
    std::size_t maxRows_;
    std::size_t rows_ = 0;
    bool inRow_ = false;
    std::string buffer_;
    std::string wideLetters_; // past the columns kept ready
    char rowText_[24]{};
    std::size_t rowTextSize_ = 0;
};

} // namespace halvex::xlsx
