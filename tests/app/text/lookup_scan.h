#pragma once

// Finds the keys that source code looks up with a literal: the C++ lookups
// (translate, translateParams, translatePlural, a model::TextLookup called
// `text`, keys kept in tables and marked with textKey, qtTrId, QT_TRID_NOOP)
// and the QML ones (qsTrId, QT_TRID_NOOP, Texts.translate...). A literal may be
// wrapped in QStringLiteral or QLatin1String, and in QML quoted either way.
// Keys composed at run time are not literals; their families are checked on
// their own.

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

namespace halvex::app::text::test {

struct Lookup {
    std::string key;
    int line = 0;
};

// The source with its comments blanked out (line breaks kept, so that lines
// still count), so that an example in a comment is no lookup. Knows quoted
// literals with escapes and C++ raw strings.
inline std::string withoutComments(const std::string& source) {
    std::string out = source;
    std::size_t i = 0;
    const auto blank = [&](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to && k < out.size(); ++k) {
            if (out[k] != '\n') {
                out[k] = ' ';
            }
        }
    };
    while (i < source.size()) {
        const char c = source[i];
        if (c == 'R' && i + 1 < source.size() && source[i + 1] == '"') {
            const auto open = source.find('(', i + 2);
            if (open == std::string::npos) {
                break;
            }
            const auto close = source.find(")" + source.substr(i + 2, open - i - 2) + "\"", open);
            i = close == std::string::npos ? source.size() : close + open - i;
        } else if (c == '"' || c == '\'' || c == '`') {
            std::size_t k = i + 1;
            while (k < source.size() && source[k] != c && source[k] != '\n') {
                k += source[k] == '\\' ? 2 : 1;
            }
            i = k + 1;
        } else if (c == '/' && i + 1 < source.size() && source[i + 1] == '/') {
            const auto end = source.find('\n', i);
            blank(i, end);
            i = end == std::string::npos ? source.size() : end;
        } else if (c == '/' && i + 1 < source.size() && source[i + 1] == '*') {
            const auto end = source.find("*/", i + 2);
            const auto stop = end == std::string::npos ? source.size() : end + 2;
            blank(i, stop);
            i = stop;
        } else {
            ++i;
        }
    }
    return out;
}

inline std::vector<Lookup> findLookups(const std::string& original) {
    const std::string source = withoutComments(original);
    // A quoted literal, optionally wrapped: group 1 or 2 holds its text.
    static const std::string literal =
        R"re((?:(?:QStringLiteral|QLatin1String|QString|QByteArrayLiteral)\s*\(\s*)?(?:u8?)?)re"
        R"re((?:"([^"\\\n]*)"|'([^'\\\n]*)'))re";
    // A literal that is only part of the key ("prefix" + name) is no key.
    static const std::string whole = R"re((?=\s*(?:\)\s*)?[,)]))re";
    static const std::regex single(
        R"re(\b(?:translate|translateParams|text|textKey|qtTrId|qsTrId|QT_TRID_NOOP)\s*\(\s*)re" + literal +
        whole);
    static const std::regex plural(R"re(\btranslatePlural\s*\(\s*)re" + literal + R"re(\s*\)?\s*,\s*)re" +
                                   literal + whole);

    std::vector<Lookup> found;
    const auto lineOf = [&](std::ptrdiff_t offset) {
        return 1 + static_cast<int>(std::count(source.begin(), source.begin() + offset, '\n'));
    };
    const auto add = [&](const std::smatch& m, int first, std::ptrdiff_t offset) {
        found.push_back({m[first].matched ? m[first].str() : m[first + 1].str(), lineOf(offset)});
    };
    for (auto it = std::sregex_iterator(source.begin(), source.end(), single); it != std::sregex_iterator();
         ++it) {
        add(*it, 1, it->position());
    }
    for (auto it = std::sregex_iterator(source.begin(), source.end(), plural); it != std::sregex_iterator();
         ++it) {
        add(*it, 1, it->position());
        add(*it, 3, it->position());
    }
    return found;
}

} // namespace halvex::app::text::test
