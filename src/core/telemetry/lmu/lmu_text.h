#pragma once

// The fixed text fields of Le Mans Ultimate data: the shared-memory maps and
// the HXLMU1 packet hold names as zero-padded 8-bit character codes (0-255,
// the first 256 code points), not UTF-8. They are turned into UTF-8 once,
// where they are read, so that everything downstream (name folding in the
// catalogue, the screens) sees ordinary text: "Portim\xE3o" in a map reads as
// "Portimão".

#include "telemetry/byte_reader.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace halvex::telemetry::lmu {

// Width of the name fields of the maps and of the HXLMU1 header.
inline constexpr std::size_t kFixedTextSize = 64;

// The text at `offset`: the bytes up to the first zero, at most `maxLength`
// and never past the end of `bytes`, each taken as the character of that code,
// as UTF-8 with white space trimmed at both ends.
std::string readFixedText(const ByteReader& bytes, std::size_t offset, std::size_t maxLength);

// Fills `field` with zeros, then stores the first field.size() UTF-16 code
// units of `utf8`, one byte each (the low 8 bits of the unit). A text that
// fills the field has no terminating zero; characters above code 255 keep only
// their low 8 bits, as the field cannot hold more. Malformed UTF-8 counts as
// U+FFFD.
void writeFixedText(std::span<std::uint8_t> field, std::string_view utf8);

} // namespace halvex::telemetry::lmu
