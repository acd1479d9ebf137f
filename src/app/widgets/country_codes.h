#pragma once

// The ISO 3166-1 country codes that choose a flag. A code matches a country
// when it equals that country's alpha-2 or alpha-3 code, ignoring case.

#include <optional>
#include <span>
#include <string_view>

namespace halvex::app {

struct CountryCode {
    std::string_view alpha2;
    std::string_view alpha3;
};

std::span<const CountryCode> countryCodes();

// The one country the code matches; nothing when it matches none (or, were
// the table ever to hold a code twice, more than one).
std::optional<CountryCode> matchCountry(std::string_view code);

} // namespace halvex::app
