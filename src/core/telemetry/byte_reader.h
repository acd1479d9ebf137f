#pragma once

// The decoders' name for the model's bounds-checked little-endian reader and
// writer (model/byte_reader.h), which every binary format goes through.

#include "model/byte_reader.h"

namespace halvex::telemetry {

using model::ByteReader;
using model::ByteWriter;
using model::LittleEndianScalar;

} // namespace halvex::telemetry
