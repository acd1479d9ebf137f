/*
 * Writes a session's workbook in two stages: each sheet's XML goes to its own file in the work
 * folder, then those files are packed into the target. The sample sheets are written first, lap by
 * lap, leaving behind a packet count and a position per lap that the Session and Laps sheets need.
 * SheetOutput joins a WorksheetWriter to a SheetFile, and its finish() has to run before the file
 * is packed. Errors and cancellation travel as exceptions, and WorkFiles removes the sheet files
 * on every way out.
 */
#include "export/session_workbook.h"

#include "export/workbook_names.h"
#include "export/xlsx_package.h"
#include "series/stored_lap_decoder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace halvex::xlsx {

namespace fs = std::filesystem;

namespace {

// The rows written between two asks whether to stop.
constexpr std::size_t kRowsBetweenChecks = 256;
// The share of the progress that the sheets take; the package the rest.
constexpr double kSheetsShare = 0.5;

// A sheet's file, made new (never an existing one) and written in pieces.
class SheetFile {
public:
    // The "x" in the mode makes fopen fail if the file exists. The initialiser of file_ reads
    // path_, so path_ must stay declared first.
    explicit SheetFile(fs::path path)
        : path_(std::move(path))
        , file_(std::fopen(path_.string().c_str(), "wbx")) {
        if (file_ == nullptr) {
            fail("cannot create");
        }
    }
    // Closes only a file that close() never reached, as when an exception unwinds. A failure is
    // ignored because a destructor has no way to report it.
    ~SheetFile() {
        if (file_ != nullptr) {
            std::fclose(file_);
        }
    }
    SheetFile(const SheetFile&) = delete;
    SheetFile& operator=(const SheetFile&) = delete;

    void write(std::string_view bytes) {
        if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
            fail("cannot write");
        }
    }
    // The pointer is cleared before fclose, so the destructor can't close the file a second time
    // when this throws. Buffered bytes are flushed here, so a full disk may show up only now.
    void close() {
        std::FILE* file = std::exchange(file_, nullptr);
        if (std::fclose(file) != 0) {
            fail("cannot write");
        }
    }
    const fs::path& path() const { return path_; }

private:
    // Reads errno, so call it straight after the call that failed.
    [[noreturn]] void fail(const char* what) const {
        throw WorkbookError(std::string(what) + " " + path_.string() + ": " + std::strerror(errno));
    }

    fs::path path_;
    std::FILE* file_;
};

// One sheet being written: its file and its writer.
class SheetOutput {
public:
    // The sink captures this, so the object must stay where it was built. SheetFile's deleted copy
    // operations keep it from being copied or moved, which is why the sample sheet is held by
    // unique_ptr.
    SheetOutput(fs::path path, std::size_t maxRows)
        : file_(std::move(path))
        , writer_([this](std::string_view piece) { file_.write(piece); }, maxRows) {
        writer_.begin();
    }
    WorksheetWriter& writer() { return writer_; }
    // A row past the sheet's limit is dropped whole. Columns count from 1, the vector from 0.
    void writeRow(const Row& row) {
        if (writer_.beginRow()) {
            for (std::size_t c = 0; c < row.size(); ++c) {
                writer_.cell(c + 1, row[c]);
            }
            writer_.endRow();
        }
    }
    // Finishes the sheet; its file's path.
    fs::path finish() {
        // The writer still holds buffered text and hands it to the file here, so the file must be
        // closed second.
        writer_.finish();
        file_.close();
        return file_.path();
    }

private:
    // Declared before writer_, so the file exists before the sink can use it and outlives the
    // writer.
    SheetFile file_;
    WorksheetWriter writer_;
};

// The job's files, removed at its end however it ends.
struct WorkFiles {
    std::vector<fs::path> paths;
    ~WorkFiles() {
        for (const auto& path : paths) {
            // The error_code overload doesn't throw for a failed removal, which matters in a
            // destructor that may run during unwinding.
            std::error_code ignored;
            fs::remove(path, ignored);
        }
    }
    // The path is noted before the file is made, so a sheet that fails halfway is removed as well.
    fs::path add(fs::path path) {
        paths.push_back(path);
        return path;
    }
};

} // namespace

void writeSessionWorkbook(const model::FMSession& session, const WorkbookNames& names,
                          const WorkbookLaps& laps, const WorkbookJob& job) {
    // Both callbacks may be empty; an empty std::function would throw if called.
    const auto stopIfAsked = [&job] {
        if (job.cancelled && job.cancelled()) {
            throw WorkbookCancelled();
        }
    };
    const auto tell = [&job](double share) {
        if (job.progress) {
            job.progress(share);
        }
    };
    // Declared ahead of every SheetOutput, so on an exception the sheets close their files first
    // and the removal follows. Some platforms refuse to remove an open file.
    WorkFiles files;
    const auto sheetFile = [&](std::string_view stem) {
        return files.add(job.workFolder / (std::string(stem) + ".xml"));
    };

    // The samples first: they give the packet counts and the positions the
    // Session and Laps sheets show.
    const std::size_t lapCount = laps.laps.size();
    std::vector<std::uint64_t> packetCounts(lapCount, 0);
    std::vector<std::optional<std::int64_t>> packetPositions(lapCount);
    std::vector<PackagedSheet> sampleSheets;
    const Row samplesHeaderRow = headerRow(samplesHeader());
    SampleSheetSplitter splitter(job.maxSheetRows);
    SampleRowWriter rows(session, names);
    // Opened before the loop, so a session with no laps still gets one sample sheet holding just
    // the header.
    auto samples = std::make_unique<SheetOutput>(sheetFile(samplesSheetName(1)), job.maxSheetRows);
    samples->writeRow(samplesHeaderRow);
    const series::DecodeOptions decode{.channels = sampleChannels()};
    tell(0.0);
    for (std::size_t i = 0; i < lapCount; ++i) {
        stopIfAsked();
        const model::FMLap& lap = laps.laps[i];
        std::shared_ptr<const series::LapSeries> series;
        std::size_t packetTotal = 0;
        {
            // This inner block releases the packet list before the rows are written; only its size
            // and the decoded series go on.
            const model::PacketList packets = laps.packets(i);
            packetTotal = packets.size();
            series = series::decodeStoredLap(session.gameId(), packets, decode);
        }
        packetCounts[i] = packetTotal;
        packetPositions[i] = series ? newestRacePosition(*series) : std::nullopt;
        rows.startLap(lap, std::move(series));
        for (std::size_t p = 0; p < packetTotal; ++p) {
            // p > 0 skips the first row, as the stop was asked just before the lap. With 4 laps,
            // the second lap at row 256 of 1024 reports 0.5 x (1 + 0.25) / 4 = 0.156.
            if (p % kRowsBetweenChecks == 0 && p > 0) {
                stopIfAsked();
                tell(kSheetsShare *
                     (static_cast<double>(i) + static_cast<double>(p) / static_cast<double>(packetTotal)) /
                     static_cast<double>(lapCount));
            }
            if (splitter.nextRowOpensSheet()) {
                // The push comes before the next name is made, so the number moves on by itself:
                // the first split files sheet 1, the list then has one entry, and the new sheet is
                // number 2.
                sampleSheets.push_back({samplesSheetName(sampleSheets.size() + 1), samples->finish()});
                samples = std::make_unique<SheetOutput>(sheetFile(samplesSheetName(sampleSheets.size() + 1)),
                                                        job.maxSheetRows);
                samples->writeRow(samplesHeaderRow);
            }
            auto& writer = samples->writer();
            if (writer.beginRow()) {
                rows.writeRow(writer, p);
                writer.endRow();
            }
        }
        // Passes a null series in place of this lap's before the next lap is decoded, so that two
        // laps' series need not be held together.
        rows.startLap(lap, nullptr);
        tell(kSheetsShare * static_cast<double>(i + 1) / static_cast<double>(lapCount));
    }
    // The loop finishes a sheet only when another opens, so the last one is finished here.
    sampleSheets.push_back({samplesSheetName(sampleSheets.size() + 1), samples->finish()});
    samples.reset();
    stopIfAsked();

    std::vector<PackagedSheet> sheets;
    {
        SheetOutput out(sheetFile("session"), job.maxSheetRows);
        out.writeRow(headerRow(sessionHeader()));
        std::uint64_t total = 0;
        // Summed in 64 bits from the counts gathered above, so no lap is read again.
        for (const auto n : packetCounts) {
            total += n;
        }
        out.writeRow(sessionRow(session, names, lapCount, total,
                                deriveFinishedPosition(session, laps.laps, packetPositions)));
        sheets.push_back({safeSheetName(kSessionSheet), out.finish()});
    }
    {
        SheetOutput out(sheetFile("laps"), job.maxSheetRows);
        out.writeRow(headerRow(lapsHeader()));
        for (std::size_t i = 0; i < lapCount; ++i) {
            out.writeRow(lapRow(session, names, laps.laps[i], packetCounts[i]));
        }
        sheets.push_back({safeSheetName(kLapsSheet), out.finish()});
    }
    // Added last to put the sample sheets behind Session and Laps although they were written
    // first. Only the shown name changes; the file path was fixed earlier.
    for (auto& sheet : sampleSheets) {
        sheet.name = safeSheetName(sheet.name);
        sheets.push_back(std::move(sheet));
    }
    // The package's own 0 to 1 is mapped onto the second half: a share of 0.5 is told as 0.75. The
    // sheet files are still there, since files lives until the function returns.
    writeXlsxPackage(
        job.target, sheets,
        {.progress = [&tell](double share) { tell(kSheetsShare + (1.0 - kSheetsShare) * share); },
         .cancelled = job.cancelled});
    tell(1.0);
}

} // namespace halvex::xlsx
