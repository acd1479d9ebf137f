// The transfer files as the program composes them: the database face over a
// temporary folder, its transfers on their own worker (answered through the
// event loop), the window's pickers and share sheet as fakes and its
// snackbars on the live manual clock. A session goes out through the folder
// picker and comes back in through the file picker; the phone-style UI
// shares the file from an owner-only folder that goes with the face.

#include "app/controllers/session_store_face.h"
#include "app/files/transfer_dialogs.h"
#include "app/navigation/snackbar_host.h"
#include "core/library/library_test_support.h"
#include "fake_file_pickers.h"
#include "manual_clock.h"
#include "support/recording_crash_reporter.h"
#include "support/temp_folder.h"

#include <QTest>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

namespace fs = std::filesystem;
using library::testing::kDay;
using library::testing::makeSession;
using library::testing::ManualStoreClock;
using library::testing::signedIn;
using library::testing::storeSession;

// An upper limit in real milliseconds for answers from the worker; the manual clocks have no
// effect on it.
constexpr int kWaitMs = 10'000;

class StoreFaceTransfersTest : public ::testing::Test {
protected:
    // Builds the face here and not in a constructor, because mobileUi has to be known when the
    // face is made. It then opens the store and waits for the answer, where a null exception
    // pointer means success.
    void open(bool mobileUi = false) {
        settings = model::Box::open(folder.path() / "settings", "SharedPreferences", reporter);
        store::FixedFolders folders;
        folders.applicationSupportFolder = folder.path() / "support";
        folders.documentsFolder = folder.path() / "documents";
        fs::create_directories(*folders.documentsFolder);
        SessionStoreFace::Dependencies d{reporter, settings, storeClock, folders};
        // The dialogs keep pointers to the fixture's fakes. These are declared before the face and
        // so outlive it.
        d.transferScreens = std::make_shared<TransferDialogs>(TransferDialogs::Dependencies{
            .folders = &folderPicker, .files = &filePicker, .share = &share, .snackbars = &snackbars});
        d.mobileUi = mobileUi;
        face = std::make_unique<SessionStoreFace>(std::move(d));
        std::optional<std::exception_ptr> answer;
        face->open(signedIn("rider-1"), [&](std::exception_ptr error) { answer = error; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, kWaitMs));
        ASSERT_EQ(*answer, nullptr);
        // Fetched after the open has succeeded, since a closed face answers null. The pointer is
        // borrowed and must not be used once the face is closed or reset.
        transfers = face->transfers();
        ASSERT_NE(transfers, nullptr);
        transfers->setProgressObserver([this](std::optional<double> done) { progress.push_back(done); });
    }

    // Looked up on each call and not stored, so it follows whatever database the face has open.
    store::Database& db() { return face->services()->handle().database(); }

    // Runs `start`, then waits for its `done`.
    void runToEnd(const std::function<void(std::function<void()>)>& start) {
        // The flag covers both ways a transfer can end: within the call to start, or later through
        // the event loop.
        bool ended = false;
        start([&] { ended = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return ended; }, kWaitMs));
    }

    // Declared first so that it is destroyed last, when the face has already let go of its files
    // in here.
    test_support::TempFolder folder;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    std::shared_ptr<model::Box> settings;
    std::shared_ptr<ManualStoreClock> storeClock = std::make_shared<ManualStoreClock>();
    std::shared_ptr<testing::ManualClock> liveClock = std::make_shared<testing::ManualClock>();
    // Shows each text as its key, so the expected titles and messages below are keys.
    SnackbarHost snackbars{liveClock, model::keyAsText()};
    testing::FakeFolderPicker folderPicker;
    testing::FakeFilePicker filePicker;
    testing::FakeShareSheet share;
    std::unique_ptr<SessionStoreFace> face;
    library::SessionTransfers* transfers = nullptr;
    std::vector<std::optional<double>> progress;
};

TEST_F(StoreFaceTransfersTest, ASessionGoesOutThroughTheFolderPickerAndComesBackThroughTheFilePicker) {
    open();
    const auto session = storeSession(db(), makeSession("rider-1", kDay), 3);
    folderPicker.choice = folder.path() / "usb";
    fs::create_directories(*folderPicker.choice);

    runToEnd([&](auto done) { transfers->exportSessionHxb(session, done); });
    ASSERT_EQ(folderPicker.titles.size(), 1u);
    EXPECT_EQ(folderPicker.titles.front(), "hxbExportSelectFolderDialog");
    ASSERT_TRUE(snackbars.showing());
    EXPECT_EQ(snackbars.title(), "hxbExportTitle");
    EXPECT_EQ(snackbars.message(), "hxbExportSessionSuccess");
    EXPECT_EQ(snackbars.tone(), "success");
    // Progress starts at 0.0 and ends with an empty value, which tells the observer that no
    // transfer is running any more.
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.front(), 0.0);
    EXPECT_EQ(progress.back(), std::nullopt);
    // The test does not know the exported file's name, so it lists the folder; exactly one entry
    // also shows that no partial file was left beside it.
    std::vector<fs::path> written;
    for (const auto& entry : fs::directory_iterator(*folderPicker.choice)) {
        written.push_back(entry.path());
    }
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written.front().extension(), ".hxb");

    // Deleted directly, without the undo window, so the session is gone before the import starts
    // and only the file can bring it back.
    db().write([&](store::Writer& writer) { library::edits::deleteSession(db(), writer, session.id); });
    ASSERT_FALSE(db().session(session.id).has_value());
    // Removes the export's success message; the snackbar checked below must come from the import.
    snackbars.clear();
    filePicker.choice = PickedFile{written.front().filename().string(), written.front(), 0, nullptr};
    runToEnd([&](auto done) { transfers->importSessionOrLapFromFile(done); });
    // One entry, false: the picker was opened once and asked for a path, not a stream.
    EXPECT_EQ(filePicker.streamsAsked, std::vector<bool>{false});
    ASSERT_TRUE(snackbars.showing());
    EXPECT_EQ(snackbars.title(), "hxbImportTitle");
    EXPECT_EQ(snackbars.message(), "hxbImportSummary");
    // The merge went through a connection of its own: the face's sees it.
    ASSERT_TRUE(db().session(session.id).has_value());
    // All three laps stored at the start have made the round trip.
    EXPECT_EQ(db().lapsOfSession(session.id).size(), 3u);
    EXPECT_TRUE(reporter->exceptions().empty());
}

TEST_F(StoreFaceTransfersTest, ThePhoneStyleUiSharesFromAnOwnerOnlyFolderThatGoesWithTheFace) {
    open(true);
    const auto session = storeSession(db(), makeSession("rider-1", kDay), 1);
    runToEnd([&](auto done) { transfers->exportSessionHxb(session, done); });
    ASSERT_EQ(share.shared.size(), 1u);
    // Kept as a copy, because the folder is looked at again after the face is gone.
    const auto shared = share.shared.front().first;
    EXPECT_EQ(share.shared.front().second, "application/octet-stream");
    EXPECT_TRUE(fs::exists(shared));
    const auto workFolder = shared.parent_path();
    // Only the permission bits are compared: the owner may do everything, group and others
    // nothing.
    EXPECT_EQ(fs::status(workFolder).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(snackbars.message(), "hxbExportSessionSuccess");

    // Destroying the face is what removes the folder. The file had to stay until then, since
    // sharing may go on after the export has answered.
    face.reset();
    EXPECT_FALSE(fs::exists(workFolder));
}

TEST_F(StoreFaceTransfersTest, AClosedFaceOffersNoTransfers) {
    open();
    face->close();
    // The face object lives on after close(), and null is its sign that no transfers can be
    // started.
    EXPECT_EQ(face->transfers(), nullptr);
}

} // namespace
} // namespace halvex::app
