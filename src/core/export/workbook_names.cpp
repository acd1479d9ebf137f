/*
 * Builds the file, lap and sheet names of an export by cleaning text byte by byte. Both cleaners
 * replace forbidden characters first and cut to length last, so the limit counts the characters
 * that end up in the name, and each has a fallback word for an empty result.
 */
#include "export/workbook_names.h"

#include "model/name_text.h"

#include <string_view>

namespace halvex::xlsx {

namespace {

using model::firstCharacters;
using model::isBlank;
using model::trimBlanks;

std::string replacing(std::string_view text, std::string_view characters) {
    std::string out(text);
    for (char& c : out) {
        if (characters.find(c) != std::string_view::npos) {
            c = '_';
        }
    }
    return out;
}

} // namespace

std::string sanitizeFileName(std::string_view name) {
    const std::string replaced = replacing(trimBlanks(name), "\\/:*?\"<>|");
    std::string out;
    out.reserve(replaced.size());
    bool blankRun = false;
    for (const char c : replaced) {
        if (isBlank(c)) {
            if (!blankRun) {
                out += '_';
            }
            blankRun = true;
            continue;
        }
        // A dropped control character still ends the run, so blank, U+0001, blank gives two
        // underscores.
        blankRun = false;
        // Without the cast, the bytes of a multi-byte UTF-8 sequence would be negative where char
        // is signed and be dropped as controls.
        if (static_cast<unsigned char>(c) >= 0x20U) {
            out += c;
        }
    }
    if (out.empty()) {
        return "session";
    }
    return firstCharacters(std::move(out), 60);
}

std::string sessionBaseName(const model::FMSession& session) {
    return "hx_" + sanitizeFileName(session.name) + "_" + session.id.toHex().substr(0, 8);
}

std::string lapFileSuffix(std::int64_t lapNumber) {
    std::string digits = std::to_string(lapNumber);
    if (digits.size() < 2) {
        digits.insert(0, 2 - digits.size(), '0');
    }
    return "_lap_" + digits;
}

std::string safeSheetName(std::string_view name) {
    const std::string replaced = replacing(name, "\\/?*[]:");
    const std::string_view trimmedName = trimBlanks(replaced);
    if (trimmedName.empty()) {
        return "Sheet";
    }
    return firstCharacters(std::string(trimmedName), 31);
}

} // namespace halvex::xlsx
