/*
 * Checks the overlay's text log: the form of a line, the file chosen for each mode, moving a full
 * file aside, and the session object that opens with a header. The free functions write one line
 * per call, and the session object puts its lines in the same files once it has been opened. Times
 * are passed in or come from a fixed clock, so file contents can be compared byte for byte.
 * Failing to write must never throw, and this is tested with a plain file placed where the folder
 * should be.
 */
#include "model/file_io.h"
#include "model/fixed_decimals.h"
#include "model/iso8601.h"
#include "shell/overlay_process_log.h"
#include "support/temp_folder.h"

#include <chrono>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace halvex::shell {
namespace {

using namespace std::chrono_literals;

// The texts carry no zone offset and the log prints local time too, so expected lines can repeat
// the same text. A text that does not parse is reported by its content and the test goes on with a
// default time.
model::TimePoint localTime(const char* text) {
    const auto time = model::parseIso8601(text);
    EXPECT_TRUE(time.has_value()) << text;
    return time.value_or(model::TimePoint{});
}

std::string contents(const std::filesystem::path& file) {
    return model::readWholeFile(file).value_or("<none>");
}

TEST(OverlayLogLine, IsLocalIsoTimeBarAndMessage) {
    // The fraction has three digits, filled with zeros when there is none, and six when the time
    // holds microseconds, as in .250125.
    EXPECT_EQ(overlayLogLine(localTime("2025-03-09T15:05:07.250"), "overlay-style init applied"),
              "2025-03-09T15:05:07.250 | overlay-style init applied\n");
    EXPECT_EQ(overlayLogLine(localTime("2025-03-09T15:05:07"), "x"), "2025-03-09T15:05:07.000 | x\n");
    EXPECT_EQ(overlayLogLine(localTime("2025-12-31T23:59:59.250125"), "x"),
              "2025-12-31T23:59:59.250125 | x\n");
}

// The logs folder does not exist at first, so the first call has to create it. The second line
// goes after the first, one second later at 08.250, and the editing line must not end up in the
// runtime file.
TEST(OverlayProcessLog, AppendsToTheFileOfEachModeCreatingTheFolder) {
    test_support::TempFolder data;
    const auto at = localTime("2025-03-09T15:05:07.250");
    appendOverlayProcessLog(data.path(), false, "first", at);
    appendOverlayProcessLog(data.path(), false, "second", at + 1s);
    appendOverlayProcessLog(data.path(), true, "editing", at);

    EXPECT_EQ(overlayLogFile(data.path(), false), data.path() / "logs" / "overlay_runtime.log");
    EXPECT_EQ(overlayLogFile(data.path(), true), data.path() / "logs" / "overlay_editing.log");
    EXPECT_EQ(contents(data.path() / "logs" / "overlay_runtime.log"),
              "2025-03-09T15:05:07.250 | first\n2025-03-09T15:05:08.250 | second\n");
    EXPECT_EQ(contents(data.path() / "logs" / "overlay_editing.log"), "2025-03-09T15:05:07.250 | editing\n");
}

TEST(OverlayProcessLog, NeverThrowsWhenTheLogCannotBeWritten) {
    test_support::TempFolder data;
    // A file where the data folder should be: no folder can be made under it,
    // whatever rights the test runs with.
    std::ofstream(data / "blocked") << "not a folder";
    EXPECT_NO_THROW(appendOverlayProcessLog(data / "blocked", false, "lost", model::TimePoint{}));
    // The file in the way must be left as it was, not replaced by a folder.
    EXPECT_EQ(contents(data / "blocked"), "not a folder");
}

TEST(OverlayProcessLog, MovesAFullFileAsideBeforeTheNextLine) {
    test_support::TempFolder data;
    const auto file = overlayLogFile(data.path(), false);
    const auto at = localTime("2025-03-09T15:05:07.250");
    appendOverlayProcessLog(data.path(), false, "old", at);
    // Fills up to exactly kMaxLogBytes. The first line takes 30 bytes, so the filler is 30 bytes
    // shorter than the limit.
    const std::string full(kMaxLogBytes - contents(file).size(), 'x');
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the next append looks at its size.
    std::ofstream(file, std::ios::app) << full;
    // An older file set aside earlier; it has to give way, so the total stays at one old file and
    // the current one.
    std::ofstream(file.string() + ".1") << "older";

    appendOverlayProcessLog(data.path(), false, "new", at);

    // The line that found the file full starts the new file, and the full one is kept whole under
    // ".1".
    EXPECT_EQ(contents(file), "2025-03-09T15:05:07.250 | new\n");
    EXPECT_EQ(contents(file.string() + ".1"), "2025-03-09T15:05:07.250 | old\n" + full);
}

TEST(OverlayLogSize, HasOneDecimalEachOrNull) {
    EXPECT_EQ(formatLogSize(SimViewport{1920, 1080}), "1920.0x1080.0");
    // Values are rounded, not cut: 1280.04 gives 1280.0 and 719.96 gives 720.0.
    EXPECT_EQ(formatLogSize(SimViewport{1280.04, 719.96}), "1280.0x720.0");
    EXPECT_EQ(formatLogSize(std::nullopt), "null");
    // The layout's ratios and scales, whatever the locale's decimal point.
    EXPECT_EQ(model::fixedDecimals(4.0 / 3.0, 4), "1.3333");
    EXPECT_EQ(model::fixedDecimals(1.5, 3), "1.500");
}

TEST(OverlayLog, OpensTheSessionWithTheModeViewportAndPlatform) {
    test_support::TempFolder data;
    const auto at = localTime("2025-03-09T15:05:07.250");
    // The fixed clock gives every line the same time, header included.
    OverlayLog editing(data.path(), true, [at] { return at; });
    // Until open is called, append drops the line. It does not come up later either: the file
    // below starts with the session header.
    editing.append("before the start: not logged");
    editing.open(std::nullopt, "windows");
    editing.append("window line");
    // Logging is on only after an open that succeeded, as the last test shows from the other side.
    EXPECT_TRUE(editing.enabled());
    EXPECT_EQ(editing.file(), data.path() / "logs" / "overlay_editing.log");
    EXPECT_EQ(contents(editing.file()),
              "2025-03-09T15:05:07.250 | --- session start ---\n"
              "2025-03-09T15:05:07.250 | mode=editing simViewport=null platform=windows\n"
              "2025-03-09T15:05:07.250 | window line\n");

    // The same data folder with the other mode gives a second file, so the two sessions do not
    // mix.
    OverlayLog runtime(data.path(), false, [at] { return at; });
    runtime.open(SimViewport{7680, 2160}, "linux");
    EXPECT_EQ(contents(runtime.file()),
              "2025-03-09T15:05:07.250 | --- session start ---\n"
              "2025-03-09T15:05:07.250 | mode=runtime simViewport=7680.0x2160.0 platform=linux\n");
}

TEST(OverlayLog, AFolderThatCannotBeMadeLeavesTheLogOffSilently) {
    test_support::TempFolder data;
    std::ofstream(data / "blocked") << "not a folder";
    OverlayLog log(data / "blocked", false);
    EXPECT_NO_THROW(log.open(std::nullopt, "windows"));
    // The failure is remembered as a state instead of being thrown, and the append after it then
    // does nothing.
    EXPECT_FALSE(log.enabled());
    EXPECT_NO_THROW(log.append("lost"));
    EXPECT_EQ(contents(data / "blocked"), "not a folder");
}

} // namespace
} // namespace halvex::shell
