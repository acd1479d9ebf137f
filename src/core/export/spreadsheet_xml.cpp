/*
 * Builds the XML of a worksheet from cell values: numbers become short decimal text, strings are
 * cleaned of what XML can't hold and then escaped. WorksheetWriter collects this in a buffer and
 * passes it to its sink in large pieces, so a sheet need not fit in memory. Its calls go begin(),
 * then beginRow(), cells and endRow() for each row, then finish(); cells outside a row are
 * ignored. buildWorksheetXml drives the same writer into a string, and buildCellXml makes a single
 * cell.
 */
#include "export/spreadsheet_xml.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace halvex::xlsx {

namespace {

// A piece goes to the sink once the buffer holds 1 MiB, which keeps the number of sink calls low.
constexpr std::size_t kFlushBytes = std::size_t{1} << 20;
// The columns whose letters are kept ready (the widest sheet has 65).
constexpr std::size_t kKeptLetters = 256;

const std::string& keptLetters(std::size_t column) {
    // Built once, on the first call; the language makes that initialisation thread-safe. Entry 0
    // stays empty so that the index is the column number, and callers must not pass more than
    // kKeptLetters.
    static const auto table = [] {
        std::array<std::string, kKeptLetters + 1> letters;
        for (std::size_t c = 1; c <= kKeptLetters; ++c) {
            letters[c] = columnLetters(c);
        }
        return letters;
    }();
    return table[column];
}

// The number text of a finite value into `out` (at least 400 bytes: the
// fixed-point digits of the largest double), its length.
std::size_t formatNumber(char* out, std::size_t capacity, double value) {
    char* const end = out + capacity;
    const double rounded = std::round(value);
    if (value == rounded) {
        // Whole: its digits; -0 is whole and written "0".
        if (std::abs(rounded) < 9.0e18) {
            // The limit of 9.0e18 lies below the largest 64-bit integer, about 9.22e18, so this
            // cast can't overflow.
            return static_cast<std::size_t>(std::to_chars(out, end, static_cast<std::int64_t>(rounded)).ptr -
                                            out);
        }
        // Too large for the integer path: 1e300 is written as 301 digits, without an exponent.
        return static_cast<std::size_t>(std::to_chars(out, end, rounded, std::chars_format::fixed, 0).ptr -
                                        out);
    }
    char* last = std::to_chars(out, end, value, std::chars_format::fixed, 8).ptr;
    // There is always a decimal point here, so the loop can't eat zeros of the whole part.
    // 9.999999999 rounds to "10.00000000", loses its zeros and then its point, and ends as "10".
    while (last > out && last[-1] == '0') {
        --last;
    }
    if (last > out && last[-1] == '.') {
        --last;
    }
    return static_cast<std::size_t>(last - out);
}

// The number text of a float: the shortest decimal that reads back as that
// float, under the same rule as a double's (whole: its digits; at most 8
// decimals, else the double's text of it).
std::size_t formatFloat(char* out, std::size_t capacity, float value) {
    // Catches -0.0f too, which to_chars would write as "-0".
    if (value == 0.0f) {
        out[0] = '0';
        return 1;
    }
    // Working on the float itself keeps its short form: 21.3f gives "21.3", while widened to
    // double it would give "21.29999924".
    char* const last = std::to_chars(out, out + capacity, value, std::chars_format::fixed).ptr;
    const std::string_view text(out, static_cast<std::size_t>(last - out));
    const std::size_t point = text.find('.');
    if (point != std::string_view::npos && text.size() - point - 1 > 8) {
        // Starts again from the value and overwrites the same buffer. 1.5e-9f needs ten decimals,
        // so it comes here and becomes "0".
        return formatNumber(out, capacity, static_cast<double>(value));
    }
    return text.size();
}

// Quotes are left alone, as they need no escape in element text; xmlEscapeAttribute adds them.
// Working byte by byte is fine for UTF-8, whose multi-byte sequences contain no ASCII bytes.
void appendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
}

// The reference is written as its two parts, the letters and the row.
void appendNumberCell(std::string& out, std::string_view letters, std::string_view row,
                      std::string_view digits) {
    // Letters "C" and row "12" give the reference C12. buildCellXml passes a whole reference as
    // the letters and an empty row.
    out += "<c r=\"";
    out += letters;
    out += row;
    out += "\"><v>";
    out += digits;
    out += "</v></c>";
}

void appendTextCell(std::string& out, std::string_view letters, std::string_view row,
                    std::string_view escaped) {
    out += "<c r=\"";
    out += letters;
    out += row;
    if (escaped.empty()) {
        out += "\" t=\"inlineStr\"><is><t></t></is></c>";
        return;
    }
    // Without xml:space a reader may drop leading and trailing blanks. The text is added as it is,
    // so the caller must have escaped it.
    out += "\" t=\"inlineStr\"><is><t xml:space=\"preserve\">";
    out += escaped;
    out += "</t></is></c>";
}

// Appends the cell of `value`; false when it gives none.
bool appendCell(std::string& out, std::string_view letters, std::string_view row, const Cell& value) {
    return std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return false;
            } else if constexpr (std::is_same_v<T, std::string>) {
                appendTextCell(out, letters, row, PreparedText(v).escaped());
                return true;
            } else if constexpr (std::is_same_v<T, bool>) {
                // bool needs its own branch ahead of the numeric one, which would turn true into
                // 1.
                appendTextCell(out, letters, row, v ? "true" : "false");
                return true;
            } else {
                const auto number = static_cast<double>(v);
                if (!std::isfinite(number)) {
                    // NaN and infinity have no number text in a sheet, so the cell is left out.
                    return false;
                }
                // The largest double has 309 digits before the point, so 400 bytes hold any result
                // with its sign.
                char digits[400];
                appendNumberCell(out, letters, row, {digits, formatNumber(digits, sizeof digits, number)});
                return true;
            }
        },
        value);
}

struct Decoded {
    char32_t codePoint = 0;
    std::size_t length = 0; // 0: no character starts here
};

// Continuation bytes have the top bits 10, that is 0x80 to 0xBF.
bool isContinuation(unsigned char byte) {
    return (byte & 0xC0U) == 0x80U;
}

// The UTF-8 sequence at `i`, surrogates included (three-byte ED A0..BF).
Decoded decodeAt(std::string_view text, std::size_t i) {
    // byte(0) is read without a check, so i must lie inside the text.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const std::size_t left = text.size() - i;
    const unsigned char b0 = byte(0);
    if (b0 < 0x80U) {
        return {b0, 1};
    }
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
    if (b0 >= 0xC2U && b0 <= 0xDFU) {
        if (left < 2 || !isContinuation(byte(1))) {
            return {};
        }
        return {static_cast<char32_t>(((b0 & 0x1FU) << 6U) | (byte(1) & 0x3FU)), 2};
    }
    if (b0 >= 0xE0U && b0 <= 0xEFU) {
        // The length is tested first, so the short circuit stops reads past the end. After 0xE0 a
        // second byte below 0xA0 would be an overlong form.
        if (left < 3 || !isContinuation(byte(1)) || !isContinuation(byte(2)) ||
            (b0 == 0xE0U && byte(1) < 0xA0U)) {
            return {};
        }
        return {static_cast<char32_t>(((b0 & 0x0FU) << 12U) | ((byte(1) & 0x3FU) << 6U) | (byte(2) & 0x3FU)),
                3};
    }
    if (b0 >= 0xF0U && b0 <= 0xF4U) {
        // 0xF0 followed by less than 0x90 would be overlong; 0xF4 followed by more than 0x8F would
        // pass U+10FFFF.
        if (left < 4 || !isContinuation(byte(1)) || !isContinuation(byte(2)) || !isContinuation(byte(3)) ||
            (b0 == 0xF0U && byte(1) < 0x90U) || (b0 == 0xF4U && byte(1) > 0x8FU)) {
            return {};
        }
        return {static_cast<char32_t>(((b0 & 0x07U) << 18U) | ((byte(1) & 0x3FU) << 12U) |
                                      ((byte(2) & 0x3FU) << 6U) | (byte(3) & 0x3FU)),
                4};
    }
    // Reached by a stray continuation byte, 0xC0, 0xC1 and 0xF5 upwards.
    return {};
}

bool isHighSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool isLowSurrogate(char32_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// Leaves out the other control characters below 0x20, the surrogates, U+FFFE and U+FFFF, none of
// which XML 1.0 accepts even as an escape.
bool allowedInXml(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

void appendUtf8(std::string& out, char32_t c) {
    const auto put = [&](unsigned value) { out += static_cast<char>(value); };
    if (c < 0x80) {
        put(static_cast<unsigned>(c));
    } else if (c < 0x800) {
        put(0xC0U | static_cast<unsigned>(c >> 6U));
        put(0x80U | (static_cast<unsigned>(c) & 0x3FU));
    } else if (c < 0x10000) {
        put(0xE0U | static_cast<unsigned>(c >> 12U));
        put(0x80U | ((static_cast<unsigned>(c) >> 6U) & 0x3FU));
        put(0x80U | (static_cast<unsigned>(c) & 0x3FU));
    } else {
        put(0xF0U | static_cast<unsigned>(c >> 18U));
        put(0x80U | ((static_cast<unsigned>(c) >> 12U) & 0x3FU));
        put(0x80U | ((static_cast<unsigned>(c) >> 6U) & 0x3FU));
        put(0x80U | (static_cast<unsigned>(c) & 0x3FU));
    }
}

} // namespace

std::string columnLetters(std::size_t column) {
    std::string letters;
    while (column > 0) {
        // Letters have no zero digit, so the column is lowered by one before each division. 28
        // becomes 27, giving 'B' and 1; 1 becomes 0, giving 'A': "AB". Column 0 gives an empty
        // text.
        --column;
        letters.insert(letters.begin(), static_cast<char>('A' + column % 26));
        column /= 26;
    }
    return letters;
}

std::string normalizeNumber(double value) {
    if (!std::isfinite(value)) {
        // Unlike the cell functions, which leave such a cell out, this has no way to return
        // nothing, so it throws.
        throw std::invalid_argument("a cell number must be finite");
    }
    char digits[400];
    return {digits, formatNumber(digits, sizeof digits, value)};
}

std::string sanitizeForXmlText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const Decoded d = decodeAt(text, i);
        if (d.length == 0) {
            // Moving by one byte lets decoding pick up again at the next character: "A", 0xFF, "B"
            // gives "AB".
            ++i; // not UTF-8: the byte goes
            continue;
        }
        // Joins a pair stored as two three-byte sequences. ED A0 BD and ED B8 80 decode to D83D
        // and DE00, which make 0x10000 + 0xF400 + 0x200 = U+1F600, written as four bytes.
        if (isHighSurrogate(d.codePoint) && i + d.length < text.size()) {
            const Decoded low = decodeAt(text, i + d.length);
            if (low.length != 0 && isLowSurrogate(low.codePoint)) {
                appendUtf8(out, 0x10000 + ((d.codePoint - 0xD800) << 10U) + (low.codePoint - 0xDC00));
                i += d.length + low.length;
                continue;
            }
        }
        // A surrogate without its partner arrives here and is dropped, as allowedInXml refuses
        // that range.
        if (allowedInXml(d.codePoint)) {
            out.append(text.substr(i, d.length));
        }
        i += d.length;
    }
    return out;
}

// Escapes only; text that may hold characters XML refuses has to pass sanitizeForXmlText first.
std::string xmlEscapeText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    appendEscaped(out, text);
    return out;
}

std::string xmlEscapeAttribute(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // The ampersands are escaped before the quotes are replaced, so the "&" of "&quot;" isn't
    // escaped again.
    for (const char c : xmlEscapeText(text)) {
        if (c == '"') {
            out += "&quot;";
        } else if (c == '\'') {
            out += "&apos;";
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<std::string> buildCellXml(std::string_view reference, const Cell& value) {
    std::string out;
    if (!appendCell(out, reference, {}, value)) {
        return std::nullopt;
    }
    return out;
}

std::string buildWorksheetXml(std::span<const Row> rows) {
    std::string out;
    WorksheetWriter writer([&out](std::string_view piece) { out += piece; });
    writer.begin();
    for (const Row& row : rows) {
        // At the row limit the remaining rows are left out, and the sheet is still closed
        // properly.
        if (!writer.beginRow()) {
            break;
        }
        for (std::size_t c = 0; c < row.size(); ++c) {
            writer.cell(c + 1, row[c]);
        }
        writer.endRow();
    }
    writer.finish();
    return out;
}

// Cleans first and escapes second. The result is kept, so a text repeated over many rows pays for
// this once.
PreparedText::PreparedText(std::string_view text)
    : escaped_(xmlEscapeText(sanitizeForXmlText(text))) {}

WorksheetWriter::WorksheetWriter(Sink sink, std::size_t maxRows)
    : sink_(std::move(sink))
    , maxRows_(maxRows) {
    // The 64 KiB on top leaves room for the row that crosses the flush limit, since the size is
    // only looked at when a row ends.
    buffer_.reserve(kFlushBytes + (std::size_t{64} << 10));
}

void WorksheetWriter::begin() {
    buffer_ += kXmlDeclaration;
    buffer_ += "<worksheet xmlns=\"";
    buffer_ += kSpreadsheetNamespace;
    buffer_ += "\">\n<sheetData>\n";
}

bool WorksheetWriter::beginRow() {
    // On false no row is opened, so after a finished row the cell calls and endRow() that follow
    // do nothing.
    if (rows_ >= maxRows_) {
        return false;
    }
    ++rows_;
    inRow_ = true;
    // The row number is turned into text once here and reused in the reference of each cell.
    rowTextSize_ =
        static_cast<std::size_t>(std::to_chars(rowText_, rowText_ + sizeof rowText_, rows_).ptr - rowText_);
    buffer_ += "<row r=\"";
    buffer_.append(rowText_, rowTextSize_);
    buffer_ += "\">";
    return true;
}

std::string_view WorksheetWriter::letters(std::size_t column) {
    if (column <= kKeptLetters) {
        return keptLetters(column);
    }
    // The view returned points into this member, so it holds only until the next call for a wide
    // column.
    wideLetters_ = columnLetters(column);
    return wideLetters_;
}

void WorksheetWriter::number(std::size_t column, double value) {
    // A value that isn't finite leaves a gap; the other cells keep their places because each
    // carries its own reference.
    if (inRow_ && std::isfinite(value)) {
        char digits[400];
        appendNumberCell(buffer_, letters(column), {rowText_, rowTextSize_},
                         {digits, formatNumber(digits, sizeof digits, value)});
    }
}

void WorksheetWriter::floatNumber(std::size_t column, float value) {
    if (inRow_ && std::isfinite(value)) {
        char digits[400];
        appendNumberCell(buffer_, letters(column), {rowText_, rowTextSize_},
                         {digits, formatFloat(digits, sizeof digits, value)});
    }
}

void WorksheetWriter::text(std::size_t column, const PreparedText& text) {
    if (inRow_) {
        appendTextCell(buffer_, letters(column), {rowText_, rowTextSize_}, text.escaped());
    }
}

void WorksheetWriter::cell(std::size_t column, const Cell& value) {
    if (inRow_) {
        // The result is ignored on purpose: an empty value simply adds no cell to the row.
        appendCell(buffer_, letters(column), {rowText_, rowTextSize_}, value);
    }
}

void WorksheetWriter::endRow() {
    if (!inRow_) {
        return;
    }
    inRow_ = false;
    buffer_ += "</row>\n";
    // Flushing only at a row's end means that no piece handed out here stops in the middle of a
    // row.
    flushIfFull();
}

void WorksheetWriter::finish() {
    buffer_ += "</sheetData>\n</worksheet>\n";
    // Hands over whatever is left, however little; without this call the tail of the sheet never
    // reaches the sink.
    sink_(buffer_);
    buffer_.clear();
}

void WorksheetWriter::flushIfFull() {
    if (buffer_.size() >= kFlushBytes) {
        sink_(buffer_);
        buffer_.clear();
    }
}

} // namespace halvex::xlsx
