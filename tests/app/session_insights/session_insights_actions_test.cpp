// The session insights screen's export and picture actions over a fake
// export, the program's snackbar host on the manual clock, a crash reporter
// that records (or throws) and a fake save dialog: the outcomes' messages,
// the guards between the two actions, and the flags cleared on every path.

#include "app/navigation/snackbar_host.h"
#include "app/session_insights/session_insights_actions.h"
#include "core/library/library_test_support.h"
#include "fake_file_pickers.h"
#include "manual_clock.h"
#include "support/recording_crash_reporter.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <QImage>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

namespace fs = std::filesystem;
using library::testing::kDay;
using library::testing::makeLap;
using library::testing::makeSession;

// Holds each export's answer until the test gives it.
struct FakeExport {
    // Keeps the laps and the session's id for later checks and parks the callback, so the export
    // stays running until answer() is called. A second call before that would replace the parked
    // callback, which is why the tests count calls as well as looking at pending.
    void operator()(std::vector<model::FMLap> laps, const model::FMSession& session,
                    CsvExportService::Done done) {
        calls.push_back({std::move(laps), session.id});
        pending = std::move(done);
    }
    // Takes the callback out and empties pending before calling it, so pending is set again only
    // if a new export starts. Needs an export waiting, since nothing here checks for an empty
    // callback. The callback runs inside this call, so its effects can be checked on the next
    // line.
    void answer(CsvExportResult result, std::exception_ptr error = nullptr) {
        auto done = std::move(pending);
        pending = nullptr;
        done(std::move(result), error);
    }
    struct Call {
        std::vector<model::FMLap> laps;
        model::ObjectId session;
    };
    std::vector<Call> calls;
    CsvExportService::Done pending;
};

// Throws from captureException and does nothing in the other calls, so a test can make the report
// fail while the actions are already handling a failed export.
class ThrowingReporter final : public model::CrashReporter {
public:
    model::CrashEventId captureException(std::exception_ptr, std::optional<model::CrashContext>) override {
        throw std::runtime_error("the report could not be sent");
    }
    model::CrashEventId captureMessage(std::string, model::CrashLevel) override { return {}; }
    void addBreadcrumb(model::Breadcrumb) override {}
    void setUser(std::optional<model::CrashUser>) override {}
};

class SessionInsightsActionsTest : public ::testing::Test {
protected:
    // Wires the actions to the fixture through this and raw pointers, so the returned object must
    // go before the fixture does; the tests hold it in a local. With no reporter passed in, the
    // recording one is used.
    std::unique_ptr<SessionInsightsActions> make(std::shared_ptr<model::CrashReporter> crashes = nullptr) {
        auto made = std::make_unique<SessionInsightsActions>(SessionInsightsActions::Dependencies{
            .exportSession =
                [this](std::vector<model::FMLap> given, const model::FMSession& s,
                       CsvExportService::Done done) { exports(std::move(given), s, std::move(done)); },
            .canExport = [this](const model::FMSession&) { return exportable; },
            .snackbars = &snackbars,
            .reporter = crashes ? crashes : reporter,
            .saveFilePicker = &saveDialog});
        return made;
    }

    // Hands over the session and its laps, as happens once the analysis has answered. Until this
    // is called enabled() stays false and both actions refuse.
    void answered(SessionInsightsActions& actions) { actions.setSession(session, laps); }

    // A picture that is not null, since a null QImage stands for a failed capture in these tests.
    // The odd 40 by 30 size is what the written file is compared with.
    static QImage picture() {
        QImage image(40, 30, QImage::Format_ARGB32);
        image.fill(Qt::darkBlue);
        return image;
    }

    test_support::TempFolder folder;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    // Declared before the snackbar host because members are initialised in order of declaration
    // and the host is given this clock.
    std::shared_ptr<testing::ManualClock> clock = std::make_shared<testing::ManualClock>();
    // The texts come out as their own keys, so the tests compare messages with keys and do not
    // depend on any translation.
    SnackbarHost snackbars{clock, model::keyAsText()};
    testing::FakeSaveFilePicker saveDialog;
    FakeExport exports;
    // Read through the canExport callback at the time of the press, so a test may change it before
    // or after make().
    bool exportable = true;
    model::FMSession session = makeSession("rider-1", kDay, model::GameId::forzaMotorsport);
    std::vector<model::FMLap> laps{makeLap("rider-1", 1), makeLap("rider-1", 2)};
};

TEST_F(SessionInsightsActionsTest, EachExportOutcomeSaysWhatHappened) {
    struct Case {
        const char* name;
        CsvExportResult result;
        std::exception_ptr error;
        std::string message; // empty: nothing shown
        std::string tone;
    };
    const fs::path chosen = fs::path("/home/rider/exports");
    // The result's fields tell the outcomes apart: cancelled is silent, no files without cancelled
    // means there was no lap data, shared and directoryPath pick between the two success messages,
    // and an exception gives the error tone even though its result is as empty as the one with no
    // workbook.
    const Case cases[] = {
        {"cancelled", {.cancelled = true}, nullptr, "", ""},
        {"no workbook", {}, nullptr, "csvExportNoLapData", "plain"},
        {"shared",
         {.files = {"/tmp/x/hx_a.xlsx"}, .shared = true},
         nullptr,
         "csvExportReadyToShare",
         "success"},
        {"saved",
         {.files = {chosen / "hx_a.xlsx"}, .directoryPath = chosen},
         nullptr,
         "csvExportSavedTo",
         "success"},
        {"failed",
         {},
         std::make_exception_ptr(std::runtime_error("Unable to generate XLSX file")),
         "csvExportFailed",
         "error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The host is shared by the cases, so a message left by the one before would make
        // showing() true for the wrong reason.
        snackbars.clear();
        // Each case gets new actions, while the fake export and the reporter go on collecting; the
        // totals after the loop rely on that.
        auto actions = make();
        answered(*actions);
        actions->exportSessionCsv();
        ASSERT_TRUE(exports.pending);
        EXPECT_TRUE(actions->exporting());
        // A running export blocks the picture too: the two actions share one enabled state, and
        // beginCapture() has to refuse by itself and not lean on a disabled button.
        EXPECT_FALSE(actions->enabled());
        EXPECT_FALSE(actions->beginCapture()) << "no picture while an export runs";
        exports.answer(c.result, c.error);
        EXPECT_FALSE(actions->exporting());
        EXPECT_TRUE(actions->enabled());
        EXPECT_EQ(snackbars.showing(), !c.message.empty());
        EXPECT_EQ(snackbars.message().toStdString(), c.message);
        if (!c.message.empty()) {
            EXPECT_EQ(snackbars.title(), "csvExportTitle");
            EXPECT_EQ(snackbars.tone().toStdString(), c.tone);
        }
    }
    // Five cases give five calls, so no press was swallowed by a flag left over from an earlier
    // outcome.
    ASSERT_EQ(exports.calls.size(), std::size(cases));
    EXPECT_EQ(exports.calls.back().laps.size(), laps.size());
    EXPECT_EQ(exports.calls.back().session, session.id);
    // Of the five cases just the failed one carries an exception; a cancel or an empty workbook
    // must not be reported as a crash.
    ASSERT_EQ(reporter->exceptions().size(), 1U);
}

TEST_F(SessionInsightsActionsTest, TheMessagesNameTheFolderAndTheErrorsMessageOnly) {
    // The English texts' shape: the parameters filled into the message.
    SnackbarHost texts{clock, [](std::string_view key, std::initializer_list<model::TextParam>) {
                           // Returns the text with its placeholder still in it and ignores the
                           // parameters. The filled messages expected below therefore show that
                           // the filling happens outside this function.
                           return key == "csvExportSavedTo"  ? std::string("Saved to @path")
                                  : key == "csvExportFailed" ? std::string("Failed to export: @error")
                                                             : std::string(key);
                       }};
    // canExport is left out here and the export must still run, so an unset check has to count as
    // no restriction.
    auto actions = std::make_unique<SessionInsightsActions>(SessionInsightsActions::Dependencies{
        .exportSession = [this](std::vector<model::FMLap> l, const model::FMSession& s,
                                CsvExportService::Done done) { exports(std::move(l), s, std::move(done)); },
        .snackbars = &texts,
        .reporter = reporter});
    answered(*actions);
    const fs::path chosen = folder.path() / "exports";
    actions->exportSessionCsv();
    exports.answer({.files = {chosen / "hx_Spa_race.xlsx"}, .directoryPath = chosen});
    // The message names the chosen folder, not the workbook inside it.
    EXPECT_EQ(texts.message().toStdString(), "Saved to " + chosen.string());
    texts.clear();
    actions->exportSessionCsv();
    exports.answer({}, std::make_exception_ptr(std::runtime_error("Unable to generate XLSX file")));
    // The text holds what() and nothing else, with no type name or prefix around it.
    EXPECT_EQ(texts.message().toStdString(), "Failed to export: Unable to generate XLSX file");
}

TEST_F(SessionInsightsActionsTest, ARestrictedSessionIsRefusedAndLeavesTheActionsEnabled) {
    exportable = false;
    auto actions = make();
    answered(*actions);
    actions->exportSessionCsv();
    // The refusal comes before the export is called, so no flag is raised that an answer would
    // have to clear.
    EXPECT_TRUE(exports.calls.empty());
    EXPECT_EQ(snackbars.message(), "csvExportRestrictedSession");
    EXPECT_FALSE(actions->exporting());
    EXPECT_TRUE(actions->enabled());
}

TEST_F(SessionInsightsActionsTest, ADoublePressGivesOneExport) {
    auto actions = make();
    answered(*actions);
    actions->exportSessionCsv();
    // The first export is still unanswered here, so the exporting flag is what turns the second
    // press away.
    actions->exportSessionCsv();
    EXPECT_EQ(exports.calls.size(), 1U);
    exports.answer({.cancelled = true});
    // Covers both presses: the cancelled export is silent, and the refused one left no message
    // either.
    EXPECT_FALSE(snackbars.showing());
}

TEST_F(SessionInsightsActionsTest, BothActionsWaitForTheAnalysis) {
    auto actions = make();
    EXPECT_FALSE(actions->enabled());
    actions->exportSessionCsv();
    EXPECT_FALSE(actions->beginCapture());
    EXPECT_TRUE(exports.calls.empty());
    answered(*actions);
    EXPECT_TRUE(actions->enabled());
    // Closing takes the actions back to the state before the analysis, and a later press must not
    // reach the export.
    actions->close();
    EXPECT_FALSE(actions->enabled());
    actions->exportSessionCsv();
    EXPECT_TRUE(exports.calls.empty());
}

TEST_F(SessionInsightsActionsTest, TheFlagIsClearedWhenTheReportItselfThrows) {
    auto actions = make(std::make_shared<ThrowingReporter>());
    answered(*actions);
    actions->exportSessionCsv();
    // The exception leaves the reporter, passes through the done callback and comes out of
    // answer(). The flag has to be cleared on that way out as well, or both actions would stay
    // disabled after one failed report.
    EXPECT_THROW(exports.answer({}, std::make_exception_ptr(std::runtime_error("disk full"))),
                 std::runtime_error);
    EXPECT_FALSE(actions->exporting());
    EXPECT_TRUE(actions->enabled());
}

TEST_F(SessionInsightsActionsTest, ThePictureGoesWhereTheUserChose) {
    auto actions = make();
    answered(*actions);
    const fs::path target = folder.path() / "spa.png";
    saveDialog.choice = target;
    // A picture takes two steps: beginCapture() raises the flag while the screen is drawn, and
    // saveImage() asks where to save, writes and lowers it.
    ASSERT_TRUE(actions->beginCapture());
    EXPECT_TRUE(actions->capturing());
    EXPECT_FALSE(actions->enabled());
    EXPECT_FALSE(actions->beginCapture()) << "one picture at a time";
    actions->exportSessionCsv();
    EXPECT_TRUE(exports.calls.empty()) << "no export while a picture is taken";
    actions->saveImage(picture());
    EXPECT_FALSE(actions->capturing());
    EXPECT_TRUE(actions->enabled());
    ASSERT_EQ(saveDialog.requests.size(), 1U);
    EXPECT_EQ(saveDialog.requests[0].title, "Select where to save the screenshot");
    EXPECT_EQ(saveDialog.requests[0].proposedName, "hx_session_insights.png");
    EXPECT_EQ(saveDialog.requests[0].extension, "png");
    ASSERT_TRUE(fs::exists(target));
    // Read back with the format named, so a file that merely carries the png extension would give
    // a null image and fail the size check.
    QImage written(QString::fromStdString(target.string()), "PNG");
    EXPECT_EQ(written.size(), picture().size());
    EXPECT_FALSE(snackbars.showing());
}

TEST_F(SessionInsightsActionsTest, ACancelledOrFailedPictureReEnablesBoth) {
    struct Case {
        const char* name;
        bool rendered;
        std::optional<fs::path> choice;
        bool told;
    };
    // The last case names a folder that does not exist, so the dialog succeeds and the write is
    // what fails. Cancelling is the user's choice and is neither shown nor reported.
    const Case cases[] = {
        {"cancelled", true, std::nullopt, false},
        {"the capture failed", false, std::nullopt, true},
        {"the write failed", true, fs::path("/nonexistent-folder/for/sure/spa.png"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        snackbars.clear();
        saveDialog.requests.clear();
        saveDialog.choice = c.choice;
        // The reporter collects over all the cases, so each one is measured against the count it
        // started with.
        const auto before = reporter->exceptions().size();
        auto actions = make();
        answered(*actions);
        ASSERT_TRUE(actions->beginCapture());
        // The null image stands for a capture that gave nothing. It must still end the capture,
        // and without opening the dialog, as there is nothing to save.
        actions->saveImage(c.rendered ? picture() : QImage());
        EXPECT_FALSE(actions->capturing());
        EXPECT_TRUE(actions->enabled());
        EXPECT_EQ(saveDialog.requests.size(), c.rendered ? 1U : 0U);
        EXPECT_EQ(snackbars.showing(), c.told);
        EXPECT_EQ(reporter->exceptions().size(), before + (c.told ? 1U : 0U));
        if (c.told) {
            EXPECT_EQ(snackbars.title(), "sessionInsightsScreenshotFailed");
            EXPECT_EQ(snackbars.tone(), "error");
        }
    }
}

TEST_F(SessionInsightsActionsTest, ThePicturesWidthIsTheWindowsShorterSide) {
    // A landscape window takes its height, 800 of 1280 by 800, and a portrait one its width, 390
    // of 390 by 844.
    EXPECT_EQ(SessionInsightsActions::pictureWidth(1280, 800), 800);
    EXPECT_EQ(SessionInsightsActions::pictureWidth(390, 844), 390);
}

} // namespace
} // namespace halvex::app
