#pragma once

// The sheets of a session's workbook:
//   "Session"    one row of the session (22 columns);
//   "Laps"       one row per exported lap with its stored figures, as stored
//                (36 columns);
//   "Samples_1"  one row per stored packet of every exported lap, in order,
//   onwards      with its position in the lap (sample_index) and the values
//                of the lap's series (series/): columns 10 to 65 are each a
//                channel of the channel table, in the unit the header names
//                (speed_mph, distance_km, throttle_pct, power_hp, ...) and
//                otherwise in the table's own (°C, Pa, rad, m/s); "fuel" is
//                the tank's share, or the litres where a game sends those
//                (Le Mans Ultimate); a packet
//                that gave the series no row, and a channel its game does not
//                carry, leave the cell empty. A sheet holds at most
//                kMaxSheetRows rows with its header; the rows go on in
//                "Samples_2" and so on.
// Track and car names are looked up once per export, on the caller's thread.

#include "export/spreadsheet_xml.h"
#include "model/fm_lap.h"
#include "model/fm_session.h"
#include "model/text_lookup.h"
#include "series/channel_table.h"
#include "series/lap_series.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace halvex::xlsx {

inline constexpr std::string_view kSessionSheet = "Session";
inline constexpr std::string_view kLapsSheet = "Laps";
// "Samples_" + the sheet's number from 1.
std::string samplesSheetName(std::size_t number);

struct WorkbookNames {
    std::string trackName;
    std::string trackCountry;
    std::string carName;
};
WorkbookNames workbookNames(const model::FMSession& session, const model::TextLookup& translate);

std::span<const std::string_view> sessionHeader();
std::span<const std::string_view> lapsHeader();
std::span<const std::string_view> samplesHeader();
Row headerRow(std::span<const std::string_view> header);

// The Session sheet's row for `lapCount` exported laps holding `totalSamples`
// packets.
Row sessionRow(const model::FMSession& session, const WorkbookNames& names, std::size_t lapCount,
               std::uint64_t totalSamples, std::int64_t finishedPosition);
// A Laps sheet row; `sampleCount`: the lap's stored packets.
Row lapRow(const model::FMSession& session, const WorkbookNames& names, const model::FMLap& lap,
           std::uint64_t sampleCount);

// The newest race position of at least 1 the lap's packets hold: the rows'
// racePosition channel and F1's lap-data records, newest first; none
// without one.
std::optional<std::int64_t> newestRacePosition(const series::LapSeries& lap);
// The session's finishing position when it is at least 1; otherwise, from
// the last exported lap to the first, the lap's racePosition when above 0,
// else the newest position its packets hold (`packetPositions`, one per
// lap); 0 when none gives one.
std::int64_t deriveFinishedPosition(const model::FMSession& session, std::span<const model::FMLap> laps,
                                    std::span<const std::optional<std::int64_t>> packetPositions);

// The channels the sample sheets read: the only ones to decode.
series::ChannelSet sampleChannels();

// Where the sample rows spill into the next sheet.
class SampleSheetSplitter {
public:
    // `maxRows`: a sheet's rows with its header, at least 2.
    explicit SampleSheetSplitter(std::size_t maxRows = kMaxSheetRows);
    // Counts the next packet's row; true when it opens a new sheet (whose
    // header comes first). The first sheet is there from the start.
    bool nextRowOpensSheet();
    std::size_t sheets() const { return sheets_; }

private:
    std::size_t maxRows_;
    std::size_t sheets_ = 1;
    std::size_t rows_ = 1; // of the current sheet, its header included
};

// The packet rows of each sample sheet for laps of these packet counts.
std::vector<std::size_t> sampleSheetRows(std::span<const std::size_t> packetsPerLap,
                                         std::size_t maxRows = kMaxSheetRows);

// Writes sample rows: the session's cells made once, a lap's once per lap.
class SampleRowWriter {
public:
    SampleRowWriter(const model::FMSession& session, const WorkbookNames& names);

    // The lap whose rows follow and its decoded series.
    void startLap(const model::FMLap& lap, std::shared_ptr<const series::LapSeries> series);
    // The row of the lap's packet `packet` (from 0): its series row when it
    // gave one. Rows come in packet order.
    void writeRow(WorksheetWriter& sheet, std::size_t packet);

private:
    PreparedText sessionName_;
    std::int64_t trackOrdinal_;
    PreparedText trackName_;
    std::int64_t carOrdinal_;
    PreparedText carName_;
    std::optional<PreparedText> sessionType_;
    PreparedText sessionDate_;
    std::int64_t lapNumber_ = 0;
    std::shared_ptr<const series::LapSeries> series_;
    std::size_t nextRow_ = 0; // the series row not yet written
};

} // namespace halvex::xlsx
