#pragma once

// Placeholders in a text: "@" followed by a name of letters, digits and
// underscores that begins with a letter ("@lapNumber").

#include "model/text_lookup.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace halvex::text {

using model::TextParam;

// The text with each placeholder whose name a parameter carries replaced by
// that parameter's value, in one pass over the text. A placeholder's name is
// read as far as its characters go, so "@lapNumber" is never taken for "@lap"
// followed by "Number", whichever parameters are given. Inserted values are
// never scanned again: a value holding "@name" shows as it is. A placeholder
// without a parameter stays as written; a parameter without a placeholder
// changes nothing. When two parameters share a name the first one counts.
std::string fillPlaceholders(std::string_view text, std::span<const TextParam> params);

// The placeholder names of a text, in order of appearance, without the "@";
// repeated names appear each time.
std::vector<std::string_view> placeholderNames(std::string_view text);

} // namespace halvex::text
