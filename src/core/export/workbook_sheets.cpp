/*
 * Turns a session, its laps and their decoded series into the rows of the workbook's sheets. The
 * Session and Laps rows are built whole as a Row whose values match a header table by position
 * alone. Sample rows are streamed instead: SampleRowWriter takes a lap through startLap, then
 * writes one row per packet straight into a WorksheetWriter, reading each channel as
 * kSampleColumns describes it. That table also yields the sample header and the set of channels to
 * decode, so the three cannot drift apart. SampleSheetSplitter counts the same rows to tell where
 * the next sheet starts.
 */
#include "export/workbook_sheets.h"

#include "catalog/display_helpers.h"
#include "model/enums.h"
#include "model/iso8601.h"
#include "series/display_units.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace halvex::xlsx {

namespace {

using series::Channel;

// sessionRow lists its values in exactly this order and nothing checks the two against each other,
// so a column added, moved or removed here needs the same change there. With a name too few the
// array still compiles and ends in an empty header.
constexpr std::array<std::string_view, 22> kSessionHeader{
    "session_name",      "track_ordinal",   "track_name",        "track_country", "car_ordinal", "car_name",
    "car_class",         "car_pi",          "drivetrain",        "session_type",  "date_utc",    "date_local",
    "last_modified_utc", "start_position",  "finished_position", "merged",        "notes",       "laps_count",
    "best_sector_1_s",   "best_sector_2_s", "best_sector_3_s",   "total_samples"};

// Paired by position with the values in lapRow, under the same rule as kSessionHeader.
constexpr std::array<std::string_view, 36> kLapsHeader{
    "session_name",      "track_ordinal",    "track_name",       "car_ordinal",      "car_name",
    "car_class",         "car_pi",           "session_type",     "session_date_utc", "lap_last_modified_utc",
    "lap_number",        "lap_type",         "lap_time_s",       "sector_1_s",       "sector_2_s",
    "sector_3_s",        "avg_speed_mph",    "max_speed_mph",    "min_speed_mph",    "avg_grip",
    "full_throttle_pct", "full_brake_pct",   "fuel_consumption", "distance_km",      "race_position",
    "tire_wear_fl",      "tire_wear_fr",     "tire_wear_rl",     "tire_wear_rr",     "avg_tire_wear_fl",
    "avg_tire_wear_fr",  "avg_tire_wear_rl", "avg_tire_wear_rr", "avg_shift_rpm",    "peak_engine_rpm",
    "sample_count"};

// How a sample column reads its channel: scaled, as a whole number, as the
// gear's text; power in the horsepower of the row's kind; fuel as the tank's
// share, else (Le Mans Ultimate) the volume.
enum class Reading { scaled, whole, gear, horsepower, fuel };

// One entry of the sample table. The scale is multiplied into scaled and whole readings, before
// the rounding for the latter; horsepower and fuel ignore it, and writeRow handles gear without
// it.
struct SampleColumn {
    std::string_view header;
    Channel channel;
    Reading reading = Reading::scaled;
    double scale = 1.0;
};

constexpr double kPercent = 100.0;
// Inverted because a column's scale is multiplied, not divided by.
constexpr double kMphPerMetrePerSecond = 1.0 / series::kMetresPerSecondPerMph;
// Forza's steering and driving-line bytes run -127..127; the channels hold them ÷ 127.
constexpr double kSignedByte = 127.0;

// Columns 10 to 65.
constexpr std::array<SampleColumn, 56> kSampleColumns{{
    {"packet_timestamp_s", Channel::timestamp},
    {"race_time_s", Channel::sessionTime},
    {"best_lap_s", Channel::bestLapTime},
    {"last_lap_s", Channel::lastLapTime},
    {"current_lap_s", Channel::lapTime},
    {"distance_km", Channel::distance, Reading::scaled, 0.001},
    {"speed_mph", Channel::speed, Reading::scaled, kMphPerMetrePerSecond},
    {"throttle_pct", Channel::throttle, Reading::scaled, kPercent},
    {"brake_pct", Channel::brake, Reading::scaled, kPercent},
    {"clutch_pct", Channel::clutch, Reading::scaled, kPercent},
    {"steering_raw", Channel::steering, Reading::scaled, kSignedByte},
    {"gear", Channel::gear, Reading::gear},
    {"raw_gear", Channel::rawGear, Reading::whole},
    {"race_position", Channel::racePosition, Reading::whole},
    {"normalized_driving_line", Channel::drivingLine, Reading::whole, kSignedByte},
    {"rpm_current", Channel::engineRpm},
    {"rpm_max", Channel::engineMaxRpm},
    {"power_hp", Channel::power, Reading::horsepower},
    {"torque_nm", Channel::torque},
    {"fuel", Channel::fuelLevel, Reading::fuel},
    {"boost", Channel::boost},
    {"position_x", Channel::positionX},
    {"position_y", Channel::positionY},
    {"position_z", Channel::positionZ},
    {"velocity_x", Channel::velocityX},
    {"velocity_z", Channel::velocityZ},
    {"accel_x", Channel::accelerationLateral},
    {"accel_y", Channel::accelerationVertical},
    {"accel_z", Channel::accelerationLongitudinal},
    {"yaw", Channel::yaw},
    {"pitch", Channel::pitch},
    {"roll", Channel::roll},
    {"tire_wear_fl", Channel::tyreWearFL, Reading::scaled, kPercent},
    {"tire_wear_fr", Channel::tyreWearFR, Reading::scaled, kPercent},
    {"tire_wear_rl", Channel::tyreWearRL, Reading::scaled, kPercent},
    {"tire_wear_rr", Channel::tyreWearRR, Reading::scaled, kPercent},
    {"tire_temp_fl", Channel::tyreTempFL},
    {"tire_temp_fr", Channel::tyreTempFR},
    {"tire_temp_rl", Channel::tyreTempRL},
    {"tire_temp_rr", Channel::tyreTempRR},
    {"suspension_fl", Channel::suspensionNormalizedFL},
    {"suspension_fr", Channel::suspensionNormalizedFR},
    {"suspension_rl", Channel::suspensionNormalizedRL},
    {"suspension_rr", Channel::suspensionNormalizedRR},
    {"slip_ratio_fl", Channel::slipRatioFL},
    {"slip_ratio_fr", Channel::slipRatioFR},
    {"slip_ratio_rl", Channel::slipRatioRL},
    {"slip_ratio_rr", Channel::slipRatioRR},
    {"combined_slip_fl", Channel::combinedSlipFL},
    {"combined_slip_fr", Channel::combinedSlipFR},
    {"combined_slip_rl", Channel::combinedSlipRL},
    {"combined_slip_rr", Channel::combinedSlipRR},
    {"wheel_rot_speed_fl", Channel::wheelSpeedFL},
    {"wheel_rot_speed_fr", Channel::wheelSpeedFR},
    {"wheel_rot_speed_rl", Channel::wheelSpeedRL},
    {"wheel_rot_speed_rr", Channel::wheelSpeedRR},
}};

// The session and lap cells in front of the channels. writeRow writes them by hand as columns 1 to
// 9, so this number, the names in samplesHeaderTable and those calls change together.
constexpr std::size_t kSampleLeadColumns = 9;

// Built on the first call and kept for the life of the program, so the span samplesHeader returns
// stays valid. The initializer names the nine lead columns and leaves the other 56 empty until the
// loop copies them from kSampleColumns.
const std::array<std::string_view, kSampleLeadColumns + kSampleColumns.size()>& samplesHeaderTable() {
    static const auto header = [] {
        std::array<std::string_view, kSampleLeadColumns + kSampleColumns.size()> h{
            "session_name", "track_ordinal",    "track_name", "car_ordinal", "car_name",
            "session_type", "session_date_utc", "lap_number", "sample_index"};
        for (std::size_t i = 0; i < kSampleColumns.size(); ++i) {
            h[kSampleLeadColumns + i] = kSampleColumns[i].header;
        }
        return h;
    }();
    return header;
}

model::TimePoint timeOf(model::Timestamp stamp) {
    return std::chrono::time_point_cast<model::TimePoint::duration>(stamp);
}

Cell utc(model::Timestamp stamp) {
    return model::formatIso8601Utc(timeOf(stamp));
}

// A missing value becomes an empty cell rather than being left out, so the values after it stay
// under their own headers.
template <typename E>
Cell nameOf(const std::optional<E>& value) {
    if (!value) {
        return std::monostate{};
    }
    return std::string(model::enumName(*value));
}

// The entry `index` of a list; nothing when the list is too short.
Cell entry(const std::vector<double>& values, std::size_t index) {
    return index < values.size() ? Cell(values[index]) : Cell(std::monostate{});
}

// Cell has no unsigned alternative, and a std::uint64_t does not convert to one of its number
// types without narrowing, hence the cast.
Cell count(std::uint64_t n) {
    return static_cast<std::int64_t>(n);
}

// The value of a sample column in `row`; NaN where it has none.
double sampleValue(const series::LapSeries& lap, const SampleColumn& column, std::size_t row) {
    // NaN, the mark of a missing value, passes through the scaling and the rounding unchanged.
    switch (column.reading) {
    case Reading::horsepower:
        return series::horsepower(lap.value(column.channel, row), lap.sources()[row]);
    case Reading::fuel: {
        const double share = lap.value(Channel::fuelLevel, row);
        // The volume stands in only where the row has no finite share. When both are missing the
        // result is NaN and the cell stays empty.
        return std::isfinite(share) ? share : lap.value(Channel::fuelVolume, row);
    }
    case Reading::whole:
        // Rounding removes the error of the scaled float: a driving-line byte of -50, held as -50
        // / 127, comes back near -49.999999 and is written as -50.
        return std::round(lap.value(column.channel, row) * column.scale);
    case Reading::scaled:
    case Reading::gear:
        break;
    }
    return lap.value(column.channel, row) * column.scale;
}

// "R", "N" or the gear's number; none past the gears a car has.
const PreparedText* gearText(double gear) {
    // Cleaned and escaped once, on first use, because the same few texts recur in row after row.
    // Slot 0 of the forward gears stays empty; gear 0 has returned as neutral before the table is
    // read.
    static const PreparedText reverse("R");
    static const PreparedText neutral("N");
    static const auto forward = [] {
        std::array<std::optional<PreparedText>, 32> texts;
        for (std::size_t g = 1; g < texts.size(); ++g) {
            texts[g].emplace(std::to_string(g));
        }
        return texts;
    }();
    if (gear < 0.0) {
        return &reverse;
    }
    if (gear == 0.0) {
        return &neutral;
    }
    // The caller must pass a finite, whole number: NaN would fail both tests above and reach this
    // cast, and 0.4 would pick the empty slot 0. Gear 31 is the last with a text; 32 gives null
    // and so no cell.
    const auto g = static_cast<std::size_t>(gear);
    return g < forward.size() ? &*forward[g] : nullptr;
}

} // namespace

std::string samplesSheetName(std::size_t number) {
    return "Samples_" + std::to_string(number);
}

WorkbookNames workbookNames(const model::FMSession& session, const model::TextLookup& translate) {
    const model::GameId game = session.gameId();
    return {.trackName = catalog::getTrackName(session.trackOrdinal, game, translate),
            .trackCountry = std::string(catalog::getTrackCountryCode(session.trackOrdinal, game)),
            .carName = catalog::getCarNameByGame(session.carOrdinal, session.carPerformanceIndex, game)};
}

std::span<const std::string_view> sessionHeader() {
    return kSessionHeader;
}

std::span<const std::string_view> lapsHeader() {
    return kLapsHeader;
}

std::span<const std::string_view> samplesHeader() {
    return samplesHeaderTable();
}

Row headerRow(std::span<const std::string_view> header) {
    Row row;
    row.reserve(header.size());
    for (const auto name : header) {
        // A string_view does not turn into a std::string implicitly, so the text is built
        // explicitly to become the string alternative of Cell.
        row.emplace_back(std::string(name));
    }
    return row;
}

// The values follow kSessionHeader one for one. The finishing position is the argument, not the
// session's stored field, so that a position worked out by deriveFinishedPosition can be shown.
Row sessionRow(const model::FMSession& s, const WorkbookNames& names, std::size_t lapCount,
               std::uint64_t totalSamples, std::int64_t finishedPosition) {
    return {s.name,
            s.trackOrdinal,
            names.trackName,
            names.trackCountry,
            s.carOrdinal,
            names.carName,
            s.carClass,
            s.carPerformanceIndex,
            s.carDriveTrainType,
            nameOf(s.sessionType()),
            utc(s.date),
            model::formatIso8601Local(timeOf(s.date), 3),
            utc(s.lastModified),
            s.startPosition,
            finishedPosition,
            s.merged,
            s.notes,
            count(lapCount),
            entry(s.bestSectors, 0),
            entry(s.bestSectors, 1),
            entry(s.bestSectors, 2),
            count(totalSamples)};
}

// The values follow kLapsHeader one for one. Figures are copied without conversion, unlike those
// of the sample columns, so the units in the header must be the ones the lap is stored in.
Row lapRow(const model::FMSession& s, const WorkbookNames& names, const model::FMLap& lap,
           std::uint64_t sampleCount) {
    return {s.name,
            s.trackOrdinal,
            names.trackName,
            s.carOrdinal,
            names.carName,
            s.carClass,
            s.carPerformanceIndex,
            nameOf(s.sessionType()),
            utc(s.date),
            utc(lap.lastModified),
            lap.lapNumber,
            nameOf(lap.lapType()),
            lap.lapTime,
            entry(lap.sectors, 0),
            entry(lap.sectors, 1),
            entry(lap.sectors, 2),
            lap.averageSpeed,
            lap.maxSpeed,
            lap.minSpeed,
            lap.averageGrip,
            lap.fullThrottle,
            lap.fullBrake,
            lap.fuelConsumption,
            lap.distanceTraveled,
            lap.racePosition,
            lap.tireWearFrontLeft,
            lap.tireWearFrontRight,
            lap.tireWearRearLeft,
            lap.tireWearRearRight,
            lap.avgTireWearFrontLeft,
            lap.avgTireWearFrontRight,
            lap.avgTireWearRearLeft,
            lap.avgTireWearRearRight,
            lap.avgShiftRpm,
            lap.peakEngineRpm,
            count(sampleCount)};
}

std::optional<std::int64_t> newestRacePosition(const series::LapSeries& lap) {
    std::optional<std::size_t> rowAt;
    double fromRow = 0.0;
    for (std::size_t r = lap.size(); r-- > 0;) {
        const double v = lap.value(Channel::racePosition, r);
        // The finite test matters for infinity, which would pass the comparison and then reach
        // llround below.
        if (std::isfinite(v) && v >= 1.0) {
            rowAt = r;
            fromRow = v;
            break;
        }
    }
    const auto records = lap.f1LapData();
    // The last record with a valid position decides, and earlier ones are not tried, which relies
    // on the records being in time order. If the newest valid row is 99 with position 4, a record
    // at row 100 with position 3 gives 3, while one at row 99 gives 4, since a tie goes to the
    // row.
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        if (it->carPosition >= 1) {
            // A record stamped after row r's packet is the newer one.
            if (!rowAt || it->at.row > *rowAt) {
                return it->carPosition;
            }
            break;
        }
    }
    if (rowAt) {
        return static_cast<std::int64_t>(std::llround(fromRow));
    }
    return std::nullopt;
}

std::int64_t deriveFinishedPosition(const model::FMSession& session, std::span<const model::FMLap> laps,
                                    std::span<const std::optional<std::int64_t>> packetPositions) {
    if (session.finishedPosition >= 1) {
        return session.finishedPosition;
    }
    // Both sources of a lap are tried before an earlier lap is looked at. With stored positions 3
    // and 0 and packet positions none and 5, the result is 5 from the last lap, not the 3 stored
    // for the first.
    for (std::size_t i = laps.size(); i-- > 0;) {
        if (laps[i].racePosition > 0) {
            return laps[i].racePosition;
        }
        // The list may be shorter than the laps; a lap without an entry then counts as having no
        // packet position.
        if (i < packetPositions.size() && packetPositions[i] && *packetPositions[i] >= 1) {
            return *packetPositions[i];
        }
    }
    return 0;
}

series::ChannelSet sampleChannels() {
    series::ChannelSet channels;
    for (const auto& column : kSampleColumns) {
        channels.add(column.channel);
    }
    // No column names this channel, but sampleValue falls back to it for fuel, so it has to be
    // added by hand to be decoded.
    return channels.add(Channel::fuelVolume);
}

SampleSheetSplitter::SampleSheetSplitter(std::size_t maxRows)
    : maxRows_(maxRows) {
    // With room for one row, the header alone would fill each sheet, and every packet row would
    // open a new sheet and still exceed the limit.
    if (maxRows_ < 2) {
        throw std::invalid_argument("a sample sheet needs room for its header and a row");
    }
}

// Call it exactly once per packet row, before writing that row, since each call counts. A sheet
// opens only when a row needs it, so a sheet filled to the brim leaves no empty one behind. With a
// maximum of 3, the first two calls give false and the third gives true, with the count back at 2:
// the new header and this row.
bool SampleSheetSplitter::nextRowOpensSheet() {
    bool opens = false;
    if (rows_ >= maxRows_) {
        ++sheets_;
        rows_ = 1;
        opens = true;
    }
    ++rows_;
    return opens;
}

// Replays the export's row count through the splitter. Laps follow one another without starting a
// new sheet: 3 and 2 packets with a maximum of 3 give 2, 2 and 1 rows. Without packets the result
// is one sheet of 0 rows.
std::vector<std::size_t> sampleSheetRows(std::span<const std::size_t> packetsPerLap, std::size_t maxRows) {
    SampleSheetSplitter splitter(maxRows);
    std::vector<std::size_t> rows{0};
    for (const std::size_t packets : packetsPerLap) {
        for (std::size_t p = 0; p < packets; ++p) {
            if (splitter.nextRowOpensSheet()) {
                rows.push_back(0);
            }
            ++rows.back();
        }
    }
    return rows;
}

SampleRowWriter::SampleRowWriter(const model::FMSession& session, const WorkbookNames& names)
    : sessionName_(session.name)
    , trackOrdinal_(session.trackOrdinal)
    , trackName_(names.trackName)
    , carOrdinal_(session.carOrdinal)
    , carName_(names.carName)
    , sessionDate_(model::formatIso8601Utc(timeOf(session.date))) {
    // Left unset for a session without a type; writeRow then skips column 6.
    if (const auto type = session.sessionType()) {
        sessionType_.emplace(model::enumName(*type));
    }
}

// Must come before the first writeRow of each lap. The cursor goes back to 0 because it indexes
// the rows of one series only. The series may be null, in which case the lap's rows hold just the
// lead columns.
void SampleRowWriter::startLap(const model::FMLap& lap, std::shared_ptr<const series::LapSeries> series) {
    lapNumber_ = lap.lapNumber;
    series_ = std::move(series);
    nextRow_ = 0;
}

// The caller opens the sheet's row before this and ends it afterwards. Cells go out in rising
// column order, as WorksheetWriter requires, so the order of the calls matters.
void SampleRowWriter::writeRow(WorksheetWriter& sheet, std::size_t packet) {
    sheet.text(1, sessionName_);
    sheet.number(2, static_cast<double>(trackOrdinal_));
    sheet.text(3, trackName_);
    sheet.number(4, static_cast<double>(carOrdinal_));
    sheet.text(5, carName_);
    if (sessionType_) {
        sheet.text(6, *sessionType_);
    }
    sheet.text(7, sessionDate_);
    sheet.number(8, static_cast<double>(lapNumber_));
    sheet.number(9, static_cast<double>(packet));
    if (!series_) {
        return;
    }
    const auto packets = series_->packets();
    // Walks the series alongside the packets, moving only forward, so a whole lap costs one pass.
    // With series rows for packets 0, 1 and 3, packet 2 finds 3 at the cursor and gets no channel
    // cells; the cursor stays, and packet 3 then takes that row. This is why packets must come in
    // rising order.
    while (nextRow_ < packets.size() && packets[nextRow_] < packet) {
        ++nextRow_;
    }
    if (nextRow_ >= packets.size() || packets[nextRow_] != packet) {
        return; // the packet gave the series no row
    }
    const std::size_t row = nextRow_++;
    for (std::size_t i = 0; i < kSampleColumns.size(); ++i) {
        const auto& column = kSampleColumns[i];
        // Sheet columns count from 1, so the first entry lands in column 10 and the last, index
        // 55, in column 65.
        const std::size_t at = kSampleLeadColumns + 1 + i;
        if (column.reading == Reading::gear) {
            const double gear = series_->value(column.channel, row);
            // Rounded first, so that gearText compares and indexes with a whole number.
            const PreparedText* text = std::isfinite(gear) ? gearText(std::round(gear)) : nullptr;
            if (text != nullptr) {
                sheet.text(at, *text);
            }
            continue;
        }
        // A column of floats holds about 7 digits, and so do its values in the
        // header's unit: a Forza steering byte of -50 (held as -50 / 127)
        // is written -50, not -49.99999906.
        const double value = sampleValue(*series_, column, row);
        // Clocks keep the full double because a float loses their fine digits as they grow: near
        // 100000 seconds neighbouring floats lie about 0.008 apart.
        if (series::channelSpec(column.channel).isClock()) {
            sheet.number(at, value);
        } else {
            sheet.floatNumber(at, static_cast<float>(value));
        }
    }
}

} // namespace halvex::xlsx
