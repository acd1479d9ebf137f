#pragma once

// How core code asks for a user-visible text without depending on the
// translation table: the caller passes a lookup that gives the text of a key
// in the current display language, replacing each placeholder "@" + name in
// it by the value of the parameter of that name.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace halvex::model {

struct TextParam {
    std::string_view name; // without the "@"
    std::string_view value;
};

using TextLookup = std::function<std::string(std::string_view key, std::initializer_list<TextParam> params)>;

// Marks a literal as a key of the translation table where code keeps it for a
// later lookup (in a table of keys, say), so that the check of the sources
// for keys missing from the table finds it.
constexpr std::string_view textKey(std::string_view key) {
    return key;
}

// The lookup used until a translation table is given: the key itself.
inline const TextLookup& keyAsText() {
    static const TextLookup lookup = [](std::string_view key, std::initializer_list<TextParam>) {
        return std::string(key);
    };
    return lookup;
}

} // namespace halvex::model
