#pragma once

// The names a workbook export gives: its file and its sheets.

#include "model/fm_session.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace halvex::xlsx {

inline constexpr std::string_view kWorkbookExtension = ".xlsx";
inline constexpr std::string_view kWorkbookMimeType =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";

// A session's name as part of a file name, in this order: trimmed; each of
// \ / : * ? " < > | as "_"; each run of white space as one "_"; the other
// control characters (U+0000..U+001F) dropped; "session" when nothing is
// left; cut to its first 60 characters (never inside a UTF-8 sequence).
std::string sanitizeFileName(std::string_view name);

// "hx_" + the cleaned name + "_" + the first 8 hex digits of the session's
// id. Starting with "hx_" and ending with the id, it is never a device name
// of Windows (CON, NUL, COM1, ...) and never ends in a dot or a blank.
std::string sessionBaseName(const model::FMSession& session);

// "_lap_" + the lap number, at least two digits: "_lap_03", "_lap_123".
std::string lapFileSuffix(std::int64_t lapNumber);

// A sheet name a spreadsheet program takes, in this order: each of
// \ / ? * [ ] : as "_"; trimmed; "Sheet" when empty; cut to its first 31
// characters.
std::string safeSheetName(std::string_view name);

} // namespace halvex::xlsx
