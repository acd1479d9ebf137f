// The spreadsheet export as the laps screen runs it, over the program's
// composition: the real database face (its workbooks written on its worker,
// answered through the event loop), the window's pickers and share sheet as
// fakes and its snackbars on the live manual clock. Every workbook written
// is read back with unzip -t, libzip's reader and an XML parser.

#include "app/controllers/session_store_face.h"
#include "app/navigation/snackbar_host.h"
#include "app/sessions/laps_export_actions.h"
#include "core/library/library_test_support.h"
#include "fake_file_pickers.h"
#include "manual_clock.h"
#include "support/forza_datagram.h"
#include "support/recording_crash_reporter.h"
#include "support/temp_folder.h"
#include "support/workbook_reader.h"

#include <QTest>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

namespace fs = std::filesystem;
using library::testing::kDay;
using library::testing::makeLap;
using library::testing::makeSession;
using library::testing::ManualStoreClock;
using library::testing::signedIn;
using library::testing::storeSession;

// Upper bound in milliseconds for each wait on the event loop. QTest::qWaitFor returns as soon as
// its condition holds, so a passing run does not spend the ten seconds.
constexpr int kWaitMs = 10'000;

// A test calls open() first and, where it needs stored data, storeForzaSession() next, which also
// fills `session`. Members are destroyed in reverse order, so the declaration order matters:
// `actions` goes before the face, the pickers and the snackbars it points at, and the folder
// holding their files goes last.
class CsvExportTest : public ::testing::Test {
protected:
    // Signs in, waits until the store has answered and only then builds the export actions.
    // `mobileUi` chooses the way out: false asks the folder picker for a target, true hands the
    // file to the share sheet.
    void open(bool mobileUi = false) {
        settings = model::Box::open(folder.path() / "settings", "SharedPreferences", reporter);
        store::FixedFolders folders;
        folders.applicationSupportFolder = folder.path() / "support";
        folders.documentsFolder = folder.path() / "documents";
        fs::create_directories(*folders.documentsFolder);
        face = std::make_unique<SessionStoreFace>(
            SessionStoreFace::Dependencies{reporter, settings, storeClock, folders});
        // Two levels of "nothing": an empty optional means the face has not answered yet, while a
        // held null exception_ptr means it opened without an error. That is why the wait asks for
        // has_value() and the next check compares with nullptr.
        std::optional<std::exception_ptr> answer;
        face->open(signedIn("rider-1"), [&](std::exception_ptr error) { answer = error; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, kWaitMs));
        ASSERT_EQ(*answer, nullptr);
        ASSERT_NE(face->spreadsheets(), nullptr);
        // The face and the recording flag go in as callables, so they are asked at the time of
        // use. A test can therefore set `recording` or close the face after open() and the actions
        // see the change.
        actions = std::make_unique<LapsExportActions>(
            LapsExportActions::Dependencies{.service = {.exports = [this] { return face->spreadsheets(); },
                                                        .folders = &folderPicker,
                                                        .share = &share,
                                                        .mobileUi = mobileUi},
                                            .services = [this] { return face->services(); },
                                            .recordingActive = [this] { return recording; },
                                            .snackbars = &snackbars,
                                            .reporter = reporter});
        actions->service().setProgressObserver(
            [this](std::optional<double> done) { progress.push_back(done); });
    }

    // Valid only between a successful open() and the closing of the face, because services() is
    // dereferenced unchecked.
    store::Database& db() { return face->services()->handle().database(); }

    // A Forza session of two stored laps of 3 and 2 datagrams; the laps as
    // a list shows them, without their packets.
    std::vector<model::FMLap> storeForzaSession() {
        std::vector<model::FMLap> laps{makeLap("rider-1", 1, kDay, 0), makeLap("rider-1", 2, kDay, 0)};
        // p runs over 0, 1, 2 with speeds 30, 31 and 32. The first lap takes all three datagrams
        // and the second those with p < 2, so the session holds 3 + 2 = 5 samples, the number the
        // workbook checks rely on.
        for (int p = 0; p < 3; ++p) {
            halvex::testing::ForzaDatagram d;
            d.speed = 30.0f + static_cast<float>(p);
            laps[0].data.append(halvex::testing::forzaMotorsportDatagram(d));
            if (p < 2) {
                laps[1].data.append(halvex::testing::forzaMotorsportDatagram(d));
            }
        }
        // The stored session is kept because its id becomes part of the file names. The laps are
        // read back without packets, so an export that used only what it was handed would have no
        // samples to write.
        session = storeSession(db(), makeSession("rider-1", kDay, model::GameId::forzaMotorsport), laps);
        return db().lapsOfSession(session.id, store::Packets::skip);
    }

    // Runs the event loop, which brings the worker's answers, until the export is over. It returns
    // at once when no export is running, so it also suits calls that are turned down early.
    void waitForTheEnd() {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !actions->exporting(); }, kWaitMs));
    }

    // A missing folder gives an empty list instead of an exception. The order of
    // directory_iterator is unspecified, so compare the result with no more than one file unless
    // it is sorted first.
    std::vector<fs::path> filesIn(const fs::path& dir) const {
        std::vector<fs::path> files;
        if (fs::exists(dir)) {
            for (const auto& entry : fs::directory_iterator(dir)) {
                files.push_back(entry.path());
            }
        }
        return files;
    }

    // Needs storeForzaSession() to have run, since the last part is the first eight hex digits of
    // the stored session's id. A single lap's file adds a suffix such as "_lap_02".
    std::string baseName() const { return "hx_Monza_sprint_" + session.id.toHex().substr(0, 8); }

    test_support::TempFolder folder;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    std::shared_ptr<model::Box> settings;
    std::shared_ptr<ManualStoreClock> storeClock = std::make_shared<ManualStoreClock>();
    std::shared_ptr<testing::ManualClock> liveClock = std::make_shared<testing::ManualClock>();
    // No test here moves the manual clock, so whether a snackbar is still showing does not depend
    // on how long the export took. Texts come back as their keys, which is why the tests compare
    // with names such as "csvExportSavedTo".
    SnackbarHost snackbars{liveClock, model::keyAsText()};
    testing::FakeFolderPicker folderPicker;
    testing::FakeShareSheet share;
    std::unique_ptr<SessionStoreFace> face;
    std::unique_ptr<LapsExportActions> actions;
    model::FMSession session = model::FMSession::empty();
    bool recording = false;
    std::vector<std::optional<double>> progress;
};

TEST_F(CsvExportTest, ASessionGoesToThePickedFolderWithThePacketsOfTheStore) {
    open();
    const auto laps = storeForzaSession();
    folderPicker.choice = folder.path() / "usb";
    fs::create_directories(*folderPicker.choice);
    std::vector<bool> busy;
    actions->setExportingObserver([&](bool exporting) { busy.push_back(exporting); });

    actions->exportSessionCsv(session, laps);
    // The second call must leave no trace: one picker title and a single true/false pair in `busy`
    // show that it neither opened a picker nor started another run.
    actions->exportSessionCsv(session, laps); // a second press while the first runs
    waitForTheEnd();
    EXPECT_EQ(folderPicker.titles, std::vector<QString>{QStringLiteral("csvExportSelectFolderDialog")});
    EXPECT_EQ(busy, (std::vector<bool>{true, false}));
    ASSERT_TRUE(snackbars.showing());
    EXPECT_EQ(snackbars.title(), "csvExportTitle");
    EXPECT_EQ(snackbars.message(), "csvExportSavedTo");
    const fs::path file = *folderPicker.choice / (baseName() + ".xlsx");
    // Comparing the whole folder also shows that no temporary or second file is left beside the
    // workbook.
    EXPECT_EQ(filesIn(*folderPicker.choice), std::vector<fs::path>{file});
    const auto book = test_support::readWorkbook(file);
    EXPECT_EQ(book.sheetNames, (std::vector<std::string>{"Session", "Laps", "Samples_1"}));
    EXPECT_EQ(book.sheet(1).number("V2"), 5); // total samples, read from the store
    // Row 2 is the first lap, which was stored with three datagrams.
    EXPECT_EQ(book.sheet(2).number("AJ2"), 3);
    // Both laps share one samples sheet: 3 + 2 samples and one row more make six.
    EXPECT_EQ(book.sheet(3).rows, 6u);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.front(), 0.0);
    // An empty value comes last and tells the observer that there is no progress left to show.
    EXPECT_EQ(progress.back(), std::nullopt);
    EXPECT_TRUE(reporter->exceptions().empty());
}

TEST_F(CsvExportTest, OneLapGoesOutUnderItsOwnName) {
    open();
    const auto laps = storeForzaSession();
    folderPicker.choice = folder.path();
    // laps[1] is lap number 2, hence "_lap_02" in the file name. The totals must cover this lap
    // alone, so V2 is 2 and not the session's 5.
    actions->exportLapCsv(session, laps[1]);
    waitForTheEnd();
    EXPECT_EQ(snackbars.message(), "csvExportLapSavedTo");
    const auto book = test_support::readWorkbook(folder.path() / (baseName() + "_lap_02.xlsx"));
    EXPECT_EQ(book.sheet(1).number("R2"), 1); // one lap
    EXPECT_EQ(book.sheet(1).number("V2"), 2); // and its packets
}

TEST_F(CsvExportTest, ThePhoneStyleUiSharesFromAnOwnerOnlyFolder) {
    open(true);
    const auto laps = storeForzaSession();
    actions->exportSessionCsv(session, laps);
    waitForTheEnd();
    EXPECT_TRUE(folderPicker.titles.empty());
    ASSERT_EQ(share.shared.size(), 1u);
    const fs::path shared = share.shared.front().first;
    EXPECT_EQ(share.shared.front().second,
              QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"));
    EXPECT_EQ(shared.filename(), baseName() + ".xlsx");
    EXPECT_EQ(shared.parent_path().filename(), "xlsx_exports");
    // The mask leaves only the nine read, write and execute bits, so a set-group-id or sticky bit
    // on the folder cannot upset the comparison.
    EXPECT_EQ(fs::status(shared.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(snackbars.message(), "csvExportReadyToShare");
    test_support::readWorkbook(shared);
}

// A link put where the phone-style folder is (to a folder others may read)
// is neither followed nor made owner-only: the export is refused and told.
TEST_F(CsvExportTest, APhoneStyleFolderThatIsALinkIsRefused) {
    open(true);
    const auto laps = storeForzaSession();
    // The first export creates the folder, and the test learns its path from the shared file. The
    // folder is then removed, because a link cannot be made where something already exists.
    actions->exportSessionCsv(session, laps);
    waitForTheEnd();
    ASSERT_EQ(share.shared.size(), 1u);
    const fs::path exports = share.shared.front().first.parent_path();
    fs::remove_all(exports);
    const fs::path elsewhere = folder.path() / "elsewhere";
    fs::create_directories(elsewhere);
    // Group and others may read here, so a switch to owner-only through the link would show up
    // against `opened`.
    fs::permissions(elsewhere, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec);
    const auto opened = fs::status(elsewhere).permissions();
    fs::create_directory_symlink(elsewhere, exports);

    // Removes the first export's message, so the one checked below can only come from the second.
    snackbars.clear();
    actions->exportSessionCsv(session, laps);
    waitForTheEnd();
    EXPECT_EQ(snackbars.message(), "csvExportFailed");
    EXPECT_EQ(snackbars.tone(), "error");
    EXPECT_EQ(share.shared.size(), 1u);
    EXPECT_TRUE(filesIn(elsewhere).empty());
    EXPECT_EQ(fs::status(elsewhere).permissions(), opened);
    // is_symlink looks at the link itself and not its target, so this shows that the link was not
    // replaced by a real folder.
    EXPECT_TRUE(fs::is_symlink(exports));
}

TEST_F(CsvExportTest, NothingIsWrittenForACancelledPickerOrACancelledExport) {
    open();
    const auto laps = storeForzaSession();
    actions->exportSessionCsv(session, laps); // the picker gives no folder
    waitForTheEnd();
    EXPECT_FALSE(snackbars.showing());

    folderPicker.choice = folder.path() / "usb";
    fs::create_directories(*folderPicker.choice);
    // Takes the place of the fixture's observer. The first value to arrive cancels from inside the
    // callback, and the empty value at the end is passed over.
    actions->service().setProgressObserver([this](std::optional<double> done) {
        if (done) {
            actions->service().cancel(); // stopped as soon as it starts
        }
    });
    actions->exportSessionCsv(session, laps);
    waitForTheEnd();
    EXPECT_FALSE(snackbars.showing());
    EXPECT_TRUE(filesIn(*folderPicker.choice).empty());
    // Neither way of cancelling counts as an error, so nothing reaches the crash reporter.
    EXPECT_TRUE(reporter->exceptions().empty());
}

TEST_F(CsvExportTest, WhatIsRefusedOrFailsIsTold) {
    open();
    const auto laps = storeForzaSession();
    folderPicker.choice = folder.path();

    recording = true;
    actions->exportSessionCsv(session, laps);
    // The refusal comes before any work begins, so this holds straight after the call without a
    // wait.
    EXPECT_FALSE(actions->exporting());
    EXPECT_TRUE(folderPicker.titles.empty());
    recording = false;

    auto foreign = session;
    foreign.shared = true;
    foreign.ownerId = "rider-2";
    actions->exportSessionCsv(foreign, laps);
    EXPECT_EQ(snackbars.message(), "csvExportRestrictedSession");
    snackbars.clear();
    auto foreignLap = laps[0];
    foreignLap.ownerId = "rider-2";
    // The lap is tied to the foreign session as well as given the other owner, so lap and session
    // agree and the refusal rests on ownership.
    foreignLap.linkTo(foreign);
    actions->exportLapCsv(foreign, foreignLap);
    EXPECT_EQ(snackbars.message(), "csvExportRestrictedLap");
    EXPECT_TRUE(folderPicker.titles.empty());

    snackbars.clear();
    // An empty lap list is turned down before the picker opens, so the user is not asked for a
    // folder in vain.
    actions->exportSessionCsv(session, {});
    waitForTheEnd();
    EXPECT_EQ(snackbars.message(), "csvExportNoLapData");
    EXPECT_TRUE(folderPicker.titles.empty());

    snackbars.clear();
    // The picker names a folder that does not exist. The export fails and does not create it.
    folderPicker.choice = folder.path() / "not-there";
    actions->exportSessionCsv(session, laps);
    waitForTheEnd();
    EXPECT_EQ(snackbars.message(), "csvExportFailed");
    EXPECT_EQ(snackbars.tone(), "error");
    // The count covers the whole test, so the three refusals and the empty lap list above reported
    // nothing and only the failed write did.
    EXPECT_EQ(reporter->exceptions().size(), 1u);
    EXPECT_FALSE(fs::exists(folder.path() / "not-there"));
}

TEST_F(CsvExportTest, AClosedFaceOffersNoSpreadsheets) {
    open();
    face->close();
    EXPECT_EQ(face->spreadsheets(), nullptr);
    // Session and laps are built in memory because the store can no longer be reached once the
    // face is closed.
    const auto laps = std::vector<model::FMLap>{makeLap("rider-1", 1)};
    folderPicker.choice = folder.path();
    actions->exportSessionCsv(makeSession("rider-1", kDay), laps);
    waitForTheEnd();
    EXPECT_EQ(snackbars.message(), "csvExportFailed");
}

} // namespace
} // namespace halvex::app
