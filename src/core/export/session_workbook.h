#pragma once

// A session's workbook, written as it goes: the laps' packets are read one
// lap at a time and decoded into their series (series/stored_lap_decoder.h,
// only the channels the sample sheets read); each sheet is streamed into a
// file of its own in the caller's private work folder, then the files are
// packed (xlsx_package.h). No lap's packets, series or sheet text are held
// longer than that lap takes, so memory stays the same for a session of any
// length; the disk holds the sheets' text until the package is written.
//
// The sheets, in order: "Session", "Laps", "Samples_1" and onwards
// (workbook_sheets.h).

#include "export/spreadsheet_xml.h"
#include "export/workbook_sheets.h"
#include "model/fm_lap.h"
#include "model/fm_session.h"
#include "model/packet_list.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <span>

namespace halvex::xlsx {

struct WorkbookLaps {
    // Their figures, in export order; their own packets are not looked at.
    std::span<const model::FMLap> laps;
    // The stored packets of lap `index`, asked for once per lap, in order.
    std::function<model::PacketList(std::size_t index)> packets;
};

struct WorkbookJob {
    std::filesystem::path target;
    // Owner-only and the job's own: the sheets' files go here and are
    // removed however the job ends.
    std::filesystem::path workFolder;
    // The share done, 0..1, rising; on the writing thread.
    std::function<void(double)> progress{};
    // Asked between laps, every 256 rows and while packing; true stops the
    // job, which then throws WorkbookCancelled.
    std::function<bool()> cancelled{};
    // A sheet's rows with its header; smaller only in tests.
    std::size_t maxSheetRows = kMaxSheetRows;
};

// Writes the workbook to `job.target`, replacing a file of that name only
// when the whole workbook is written. Throws WorkbookCancelled, and
// WorkbookError for a file that cannot be written (a full disk's error
// text included); the target is then as it was.
void writeSessionWorkbook(const model::FMSession& session, const WorkbookNames& names,
                          const WorkbookLaps& laps, const WorkbookJob& job);

} // namespace halvex::xlsx
