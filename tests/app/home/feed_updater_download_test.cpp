// The update's download over the stand-in: the feed asked for by the user's
// beta flag, its signature beside it, the archive fetched into a private
// folder and handed to the installer only when its SHA-256 is the one the
// signed feed names; every failure is refused, told, and leaves no file.

#include "updater_standin.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using UpdaterDownload = testing::UpdaterOverStandin;

// The callers compare the result with a list or with its last entry, so both the set of requests
// and their order count.
std::vector<std::string> pathsAsked(const standin::Backend& backend) {
    std::vector<std::string> paths;
    for (const auto& r : backend.requestsTo("/updates/")) {
        paths.push_back(r.path);
    }
    return paths;
}

// Opened in binary so that the bytes compare one to one with the seeded archive where text mode
// would translate line ends. A file that can't be opened gives an empty string, which then fails
// the comparison.
std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The error_code overload turns a missing folder into an empty list instead of an exception, so a
// refusal that came before any folder was made also counts as leaving nothing behind. File names
// alone are returned.
std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        files.push_back(entry.path().filename());
    }
    return files;
}

// The stand-in's answer to the next request under `path`.
standin::Fault fault(std::string path, int status, std::string body = R"({"message":"injected fault"})") {
    standin::Fault f;
    f.pathPrefix = std::move(path);
    f.status = status;
    f.body = std::move(body);
    return f;
}

TEST_F(UpdaterDownload, ABetaTesterAsksForTheBetaFeedAndOthersForTheRegularOne) {
    for (const bool beta : {false, true}) {
        SCOPED_TRACE(beta ? "beta tester" : "regular user");
        // Without this the second pass would also list the first pass's two requests and the
        // comparison below would fail.
        server.backend().reset();
        const std::string feed = beta ? "beta-app-archive.json" : "app-archive.json";
        seedRelease(feed);
        auto updater = make({}, beta);
        const std::optional<shell::UpdateItem> item = check(*updater);
        ASSERT_TRUE(item.has_value());
        EXPECT_EQ(item->version, "2.4.0");
        // The whole list is compared, which also shows that a check asks for no archive.
        EXPECT_EQ(pathsAsked(server.backend()),
                  (std::vector<std::string>{"/updates/" + feed, "/updates/" + feed + ".sig"}));
    }
}

TEST_F(UpdaterDownload, AnArchiveMatchingTheSignedFeedIsKeptPrivateAndHandedToTheInstaller) {
    std::vector<std::pair<std::int64_t, std::int64_t>> progress;
    // The hook answers at once and without an error, so one turn of the event loop is enough to
    // reach the installer.
    auto updater = make([](std::function<void(std::exception_ptr)> done) { done(nullptr); });
    updater->setEvents(UpdaterEvents{
        .progress = [&](std::int64_t received,
                        std::int64_t total) { progress.emplace_back(received, total); },
        .downloaded = [this] { ++downloaded; },
        .refused = [this](const std::string& why) { told.push_back(why); },
    });
    downloadVerified(*updater);
    EXPECT_TRUE(told.empty());
    ASSERT_FALSE(progress.empty());
    // How many reports come and how large their steps are is left open; the last one has to show
    // the full archive size as both received and total.
    EXPECT_EQ(progress.back(), (std::pair<std::int64_t, std::int64_t>(archive.size(), archive.size())));

    const std::filesystem::path kept = downloads() / kArchiveName;
    EXPECT_EQ(contents(kept), archive);
    // Exactly one entry: no partial or temporary file may stay beside the archive.
    EXPECT_EQ(filesIn(downloads()), std::vector<std::filesystem::path>{kArchiveName});
    using std::filesystem::perms;
    // Masking with perms::all (0777) drops the set-id and sticky bits, so the comparison is with
    // plain 0700 for the folder and 0600 for the file.
    EXPECT_EQ(std::filesystem::status(downloads()).permissions() & perms::all, perms::owner_all);
    EXPECT_EQ(std::filesystem::status(kept).permissions() & perms::all,
              perms::owner_read | perms::owner_write);

    // restartApp() leaves its work to the event loop, so nothing can be expected of the installer
    // until the events are processed.
    updater->restartApp();
    QCoreApplication::processEvents();
    EXPECT_EQ(installer->handed, std::vector<std::filesystem::path>{kept});
    // The archive is still the last request after the restart, which therefore fetches nothing
    // again.
    EXPECT_EQ(pathsAsked(server.backend()).back(), std::string("/updates/archives/") + kArchiveName);
}

TEST_F(UpdaterDownload, AFolderOpenToOthersIsClosedBeforeTheDownload) {
    std::filesystem::create_directories(downloads());
    // The folder exists with mode 0777 before the updater sees it, so giving a mode at creation
    // isn't enough: the updater has to narrow an existing folder to 0700.
    std::filesystem::permissions(downloads(), std::filesystem::perms::all);
    auto updater = make();
    downloadVerified(*updater);
    EXPECT_EQ(std::filesystem::status(downloads()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
}

TEST_F(UpdaterDownload, AnyFailureRefusesTheUpdateSaysSoAndAppliesNothing) {
    // Sixty-four hex digits are the length of a SHA-256, so this digest fails for its value and
    // not for its form.
    const std::string wrongDigest(64, 'a');
    const struct {
        const char* name;
        std::string digest;                  // empty: the archive's own
        std::optional<standin::Fault> fault; // what the stand-in breaks
        // The last row's 4096 has to stay below the size of the seeded archive, or nothing would
        // exceed the bound.
        std::int64_t maxBytes;
        // A bad or missing signature is found while the feed is checked, so no item comes back;
        // trouble with the archive shows up after the offer, when it is fetched.
        bool offered;
        const char* told;
    } cases[] = {
        {"a bad digest", wrongDigest, std::nullopt, FeedUpdater::kMaxArchiveBytes, true,
         "The update was refused: its archive does not match the signed feed."},
        {"a bad signature",
         {},
         fault("/updates/app-archive.json.sig", 200, std::string(64, '\x5a')),
         FeedUpdater::kMaxArchiveBytes,
         false,
         "The update was refused: its feed is not signed by the publisher."},
        {"a missing signature",
         {},
         fault("/updates/app-archive.json.sig", 404),
         FeedUpdater::kMaxArchiveBytes,
         false,
         "The update was refused: its feed carries no signature that could be fetched."},
        {"the archive not found",
         {},
         fault("/updates/archives/", 404),
         FeedUpdater::kMaxArchiveBytes,
         true,
         "The update could not be downloaded: the server answered 404."},
        {"the archive broken in transit",
         {},
         fault("/updates/archives/", 200, "not the archive"),
         FeedUpdater::kMaxArchiveBytes,
         true,
         "The update was refused: its archive does not match the signed feed."},
        {"an archive above the bound",
         {},
         std::nullopt,
         4096,
         true,
         "The update was refused: its archive is larger than an update can be."},
    };
    // All rows share one fixture, so the messages and the download count are cleared for each, and
    // each gets a newly made updater.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.backend().reset();
        told.clear();
        downloaded = 0;
        maxArchiveBytes = c.maxBytes;
        seedRelease("app-archive.json", c.digest);
        if (c.fault) {
            server.backend().addFault(*c.fault);
        }
        auto updater = make([](std::function<void(std::exception_ptr)> done) { done(nullptr); });
        const std::optional<shell::UpdateItem> item = check(*updater);
        EXPECT_EQ(item.has_value(), c.offered);
        if (item) {
            fetchArchive(*updater, *item);
        }
        EXPECT_EQ(downloaded, 0);
        // One failure gives one message. The assertion also guards the index on the next line.
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0], c.told);
        // Nothing is left of the download, and the restart hands nothing on.
        EXPECT_TRUE(filesIn(downloads()).empty());
        // A restart without a checked archive tells a message of its own, so `told` has to be
        // compared before this call.
        updater->restartApp();
        QCoreApplication::processEvents();
        EXPECT_TRUE(installer->handed.empty());
    }
}

} // namespace
} // namespace halvex::app
