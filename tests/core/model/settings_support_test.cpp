// The small pieces the settings store stands on: ISO 8601 texts, the device
// language, the data folder and the process-wide crash-report client.

#include "model/crash_reporter.h"
#include "model/data_folder.h"
#include "model/device_language.h"
#include "model/iso8601.h"
#include "model/released_handle.h"
#include "support/recording_crash_reporter.h"

#include <cstdlib>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace halvex::model {
namespace {

// One text to parse, with the result given as text too, so that a failed row prints something
// readable.
struct IsoCase {
    std::string text;
    // Empty when the parser must refuse the text.
    std::optional<std::string> utc; // formatIso8601Utc of the parsed time
    friend void PrintTo(const IsoCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class Iso8601Parse : public testing::TestWithParam<IsoCase> {};

TEST_P(Iso8601Parse, ReadsZonedTimesAndRejectsTheRest) {
    const auto time = parseIso8601(GetParam().text);
    // Formats only a successful parse; a refused text stays an empty optional and is compared as
    // such.
    EXPECT_EQ(time ? std::optional(formatIso8601Utc(*time)) : std::nullopt, GetParam().utc);
}

// Offsets are taken off to reach UTC: 16:05:07+02:00 and 09:35:07-0430 are both 14:05:07Z. Digits
// past the microsecond are cut, not rounded, so .2501259 gives .250125. The output has three
// fraction digits, or six when the microseconds need them. Days, months, hours and minutes out of
// range are refused, not carried over: February 30 does not become March 2.
INSTANTIATE_TEST_SUITE_P(
    Texts, Iso8601Parse,
    testing::Values(IsoCase{"2025-03-09T14:05:07.250Z", "2025-03-09T14:05:07.250Z"},
                    IsoCase{"2025-03-09T14:05:07.250125Z", "2025-03-09T14:05:07.250125Z"},
                    IsoCase{"2025-03-09T14:05:07.2501259Z", "2025-03-09T14:05:07.250125Z"},
                    IsoCase{"2025-03-09 14:05:07,5z", "2025-03-09T14:05:07.500Z"},
                    IsoCase{"20250309T140507Z", "2025-03-09T14:05:07.000Z"},
                    IsoCase{"2025-03-09T14:05Z", "2025-03-09T14:05:00.000Z"},
                    IsoCase{"2025-03-09T16:05:07+02:00", "2025-03-09T14:05:07.000Z"},
                    IsoCase{"2025-03-09T09:35:07-0430", "2025-03-09T14:05:07.000Z"},
                    IsoCase{"2025-03-09T15:05:07+01", "2025-03-09T14:05:07.000Z"},
                    IsoCase{"2024-02-29T00:00:00Z", "2024-02-29T00:00:00.000Z"}, IsoCase{"", std::nullopt},
                    IsoCase{"yesterday", std::nullopt}, IsoCase{"2025-02-30T00:00:00Z", std::nullopt},
                    IsoCase{"2025-13-01T00:00:00Z", std::nullopt},
                    IsoCase{"2025-03-09T24:00:00Z", std::nullopt},
                    IsoCase{"2025-03-09T14:60:00Z", std::nullopt},
                    IsoCase{"2025-03-09T14:05:07.Z", std::nullopt},
                    IsoCase{"2025-03-09T14:05:07Z junk", std::nullopt}, IsoCase{"2025-0309", std::nullopt}));

// Builds the expected time with mktime, which uses the machine's zone as the parser should, so the
// test holds in any zone.
TEST(Iso8601, ATimeWithoutAZoneIsLocalTime) {
    const auto local = parseIso8601("2025-03-09T14:05:07");
    ASSERT_TRUE(local.has_value());
    std::tm fields{};
    // tm_year counts from 1900 and tm_mon from 0, so 125 and 2 stand for March 2025.
    fields.tm_year = 125;
    fields.tm_mon = 2;
    fields.tm_mday = 9;
    fields.tm_hour = 14;
    fields.tm_min = 5;
    fields.tm_sec = 7;
    // A negative value lets mktime work out whether daylight saving time applies on that date.
    fields.tm_isdst = -1;
    EXPECT_EQ(*local, std::chrono::system_clock::from_time_t(std::mktime(&fields)));
    EXPECT_TRUE(parseIso8601("2025-03-09").has_value());
}

TEST(Iso8601, LocalTextReadsBackAsTheSameTime) {
    // Local text without a zone round-trips through the parser whatever the
    // machine's zone; the fraction has the digits asked for, also before 1970.
    using namespace std::chrono;
    // The microseconds are not a whole number of milliseconds, so the two precisions below give
    // different texts.
    const auto time = sys_days{2025y / March / 9} + 14h + 5min + 7s + 250125us;
    const auto millis = formatIso8601Local(time, 3);
    const auto micros = formatIso8601Local(time, 6);
    // Nineteen characters for date and time, then the point and three digits.
    EXPECT_EQ(millis.size(), 23u);
    EXPECT_EQ(micros.substr(19), ".250125");
    EXPECT_EQ(parseIso8601(micros), time);
    // Three digits cut .250125 to .250, so the time read back is 125 microseconds earlier.
    EXPECT_EQ(parseIso8601(millis), time - 125us);
    // Half a second before the epoch, a negative count. The second has to be rounded down for the
    // fraction to count forward from 23:59:59.
    const auto early = sys_days{1969y / December / 31} + 23h + 59min + 59s + 500ms;
    EXPECT_EQ(formatIso8601Local(early, 3).substr(19), ".500");
}

struct LocaleCase {
    std::string locale;
    std::string language;
    friend void PrintTo(const LocaleCase& c, std::ostream* os) { *os << '"' << c.locale << '"'; }
};

class LanguageSubtag : public testing::TestWithParam<LocaleCase> {};

TEST_P(LanguageSubtag, IsLowerCasedAndUpToDate) {
    EXPECT_EQ(languageSubtag(GetParam().locale), GetParam().language);
}

// Anything after the first _, -, . or @ is dropped, and the old codes iw, in, ji, jw and mo become
// he, id, yi, jv and ro. A code that is already current stays as it is.
INSTANTIATE_TEST_SUITE_P(Locales, LanguageSubtag,
                         testing::Values(LocaleCase{"iw", "he"}, LocaleCase{"iw_IL.UTF-8", "he"},
                                         LocaleCase{"in-ID", "id"}, LocaleCase{"ji", "yi"},
                                         LocaleCase{"jw", "jv"}, LocaleCase{"mo_MD", "ro"},
                                         LocaleCase{"en_GB.UTF-8", "en"}, LocaleCase{"pt-BR", "pt"},
                                         LocaleCase{"ES", "es"}, LocaleCase{"sr@latin", "sr"},
                                         LocaleCase{"he", "he"}));

TEST(DeviceLanguage, IsTheFirstLocalesLanguageElseEnglish) {
    EXPECT_EQ(deviceLanguage({"iw_IL", "en_US"}), "he");
    // An empty entry is passed over, so the next locale decides.
    EXPECT_EQ(deviceLanguage({"", "de_DE"}), "de");
    EXPECT_EQ(deviceLanguage({}), "en");
}

TEST(DeviceLanguage, SystemLocalesSkipTheCLocale) {
    ::setenv("LANGUAGE", "iw_IL:en", 1);
    ::setenv("LC_ALL", "C", 1);
    ::setenv("LANG", "C.UTF-8", 1);
    ::unsetenv("LC_MESSAGES");
    // LANGUAGE is a list separated by colons and gives both entries; the C values of LC_ALL and
    // LANG add nothing.
    EXPECT_EQ(systemLocales(), (std::vector<std::string>{"iw_IL", "en"}));
    ::unsetenv("LANGUAGE");
    // Only the C locales are left now, and they count as no locale at all.
    EXPECT_TRUE(systemLocales().empty());
}

TEST(DataFolder, TheEnvironmentOverridesTheFolderBesideTheExecutable) {
    ::setenv("HALVEX_DATA_DIR", "/tmp/halvex-elsewhere", 1);
    EXPECT_EQ(dataFolder(), std::filesystem::path("/tmp/halvex-elsewhere"));
    ::setenv("HALVEX_DATA_DIR", "", 1);
    // A variable that is set but empty counts as unset, so the default folder applies.
    EXPECT_EQ(dataFolder().filename(), "data");
    // equivalent() asks whether both paths lead to the same directory, so a different spelling or
    // a symbolic link does not matter. /proc/self/exe is Linux's link to the running program.
    EXPECT_TRUE(std::filesystem::equivalent(dataFolder().parent_path(),
                                            std::filesystem::read_symlink("/proc/self/exe").parent_path()));
    ::unsetenv("HALVEX_DATA_DIR");
}

// The handle is fetched once, before a client is installed, and used throughout: it has to look up
// the current client at each call.
TEST(ProcessCrashReporter, ForwardsToTheInstalledClientAndDropsWithoutOne) {
    const auto process = processCrashReporter();
    // An empty id tells the caller that nothing was captured.
    EXPECT_EQ(process->captureMessage("nobody listens", CrashLevel::info), "");

    auto recording = std::make_shared<test_support::RecordingCrashReporter>();
    installProcessCrashReporter(recording);
    const auto id = process->captureException(std::make_exception_ptr(std::runtime_error("disk full")),
                                              CrashContext{"box", {{"name", "SharedPreferences"}}});
    process->captureMessage("Bug report", CrashLevel::info);
    process->addBreadcrumb({"migration", "owner ids repaired", CrashLevel::info, nullptr});
    process->setUser(CrashUser{"u1", "a@example.org", "Ana"});
    // Uninstalled before the checks, so that the message after it must be dropped; the count of
    // one message below proves it, and no later test reports into this recorder.
    installProcessCrashReporter(nullptr);
    process->captureMessage("dropped again", CrashLevel::info);

    EXPECT_FALSE(id.empty());
    ASSERT_EQ(recording->exceptions().size(), 1u);
    EXPECT_EQ(recording->exceptions()[0].what, "disk full");
    EXPECT_EQ(recording->reportsWith("box", "name", "SharedPreferences"), 1u);
    ASSERT_EQ(recording->messages().size(), 1u);
    EXPECT_EQ(recording->messages()[0].message, "Bug report");
    ASSERT_EQ(recording->breadcrumbs().size(), 1u);
    EXPECT_EQ(recording->breadcrumbs()[0].category, "migration");
    EXPECT_EQ(recording->user(), (CrashUser{"u1", "a@example.org", "Ana"}));
}

TEST(DescribeError, GivesTheTextOfAnyError) {
    EXPECT_EQ(describeError(std::make_exception_ptr(std::invalid_argument("bad"))), "bad");
    // An int can be thrown but carries no text. A null pointer holds no error at all and must not
    // be rethrown, yet it gets the same answer.
    EXPECT_EQ(describeError(std::make_exception_ptr(42)), "unknown error");
    EXPECT_EQ(describeError(nullptr), "unknown error");
}

// A closed or restored database under a running operation, told apart from
// a real fault by its text wherever it stands in the message.
TEST(ReleasedHandleError, IsKnownByItsTextAlone) {
    struct Case {
        std::exception_ptr error;
        bool released;
    };
    // The phrase may stand anywhere in the message and the exception's class does not matter, but
    // upper and lower case do. An error without a text, or no error, is never a released handle.
    const std::vector<Case> cases{
        {std::make_exception_ptr(std::runtime_error("Trying to access a released handle")), true},
        {std::make_exception_ptr(std::logic_error("query: Trying to access a released handle (laps)")), true},
        {std::make_exception_ptr(std::runtime_error("trying to access a released handle")), false},
        {std::make_exception_ptr(std::runtime_error("database is locked")), false},
        {std::make_exception_ptr(42), false},
        {nullptr, false},
    };
    // Counts by index because an exception_ptr has no readable form; the number names the failing
    // row.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(isReleasedHandleError(cases[i].error), cases[i].released) << "case " << i;
    }
}

} // namespace
} // namespace halvex::model
