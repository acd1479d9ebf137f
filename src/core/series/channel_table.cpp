/*
 * Builds the run-time rows from the HALVEX_CHANNELS list and answers lookups by channel or stored
 * name. The table is constant and made at compile time, so lookups share no changing state. Access
 * by channel relies on each row standing at its enumerator's index, which is checked during
 * compilation.
 */
#include "series/channel_table.h"

#include <array>

namespace halvex::series {

namespace {

#define HALVEX_CHANNEL_SPEC(id, name, unit, family, label)                                                   \
    ChannelSpec{Channel::id, name, Unit::unit, DisplayFamily::family, label},
constexpr std::array<ChannelSpec, kChannelCount> kSpecs{{HALVEX_CHANNELS(HALVEX_CHANNEL_SPEC)}};
#undef HALVEX_CHANNEL_SPEC

// Compares each row's id with its position, so that channelSpec can index directly instead of
// searching; a mismatch stops the build.
constexpr bool specsFollowTheEnumeration() {
    for (std::size_t i = 0; i < kSpecs.size(); ++i) {
        if (channelIndex(kSpecs[i].id) != i) {
            return false;
        }
    }
    return true;
}
static_assert(specsFollowTheEnumeration());

} // namespace

std::span<const ChannelSpec> channelSpecs() {
    return kSpecs;
}

// There is no range check, so the value must be a real enumerator of Channel.
const ChannelSpec& channelSpec(Channel channel) {
    return kSpecs[channelIndex(channel)];
}

// Searches the rows in order for an exact, case-sensitive match.
std::optional<Channel> findChannel(std::string_view name) {
    for (const auto& spec : kSpecs) {
        if (spec.name == name) {
            return spec.id;
        }
    }
    return std::nullopt;
}

std::string_view unitSymbol(Unit unit) {
    switch (unit) {
    case Unit::none:
        return "";
    case Unit::fraction:
        return "1";
    case Unit::metrePerSecond:
        return "m/s";
    case Unit::metre:
        return "m";
    case Unit::second:
        return "s";
    case Unit::celsius:
        return "°C";
    case Unit::watt:
        return "W";
    case Unit::newtonMetre:
        return "N·m";
    case Unit::metrePerSecondSquared:
        return "m/s²";
    case Unit::revolutionsPerMinute:
        return "rpm";
    case Unit::pascal:
        return "Pa";
    case Unit::litre:
        return "l";
    case Unit::radian:
        return "rad";
    case Unit::radianPerSecond:
        return "rad/s";
    }
    // Reached only by a value outside the enumeration, which gets the same empty symbol as
    // Unit::none.
    return "";
}

} // namespace halvex::series
