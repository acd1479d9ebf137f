#include "export/workbook_names.h"

#include <string_view>

namespace halvex::xlsx {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The first `count` characters of UTF-8 text.
std::string firstCharacters(std::string text, std::size_t count) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A character starts at every byte that does not continue one.
        if ((static_cast<unsigned char>(text[i]) & 0xC0U) != 0x80U && characters++ == count) {
            text.resize(i);
            break;
        }
    }
    return text;
}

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
    const std::string replaced = replacing(trimmed(name), "\\/:*?\"<>|");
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
        blankRun = false;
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
    const std::string_view trimmedName = trimmed(replaced);
    if (trimmedName.empty()) {
        return "Sheet";
    }
    return firstCharacters(std::string(trimmedName), 31);
}

} // namespace halvex::xlsx
