/*
 * Test fixture that runs a real FeedUpdater against a local server and records its outcomes. A
 * test seeds a release, builds an updater with make, then passes it through check and
 * fetchArchive, which turn the updater's callbacks into return values and counters by spinning the
 * Qt event loop. The archive bytes and the size limit are read when the release is seeded or the
 * updater is made, so a test changes them before those calls. Debug lines and installer calls
 * share one log, so their relative order can be asserted.
 */
#pragma once

// What the updater's tests share: the stand-in on an ephemeral loopback
// port serving a signed feed of one release (2.4.0, build 130) beside its
// archive, an installer that records what it is handed, and an updater
// over both with its download folder in a temporary folder.

#include "app/home/feed_updater.h"
#include "app/services/build_settings.h"
#include "standin_server.h"
#include "support/recording_crash_reporter.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <QCryptographicHash>
#include <QNetworkAccessManager>
#include <QTest>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace halvex::app::testing {

inline constexpr int kUpdaterWaitMs = 30'000;

struct RecordingInstaller final : platform::UpdateInstaller {
    explicit RecordingInstaller(std::vector<std::string>& log)
        : log_(log) {}
    // Mirrors refuses, so one flag switches both the advance answer and the throw in
    // applyAndRestart.
    bool canInstall() const override { return !refuses; }
    void applyAndRestart(const std::filesystem::path& archive) override {
        // Recorded before the refusal is tested, so a refused attempt still shows in both the log
        // and handed.
        log_.push_back("applyAndRestart");
        handed.push_back(archive);
        if (refuses) {
            throw std::runtime_error("no installer here");
        }
    }
    bool refuses = false;
    std::vector<std::filesystem::path> handed;

private:
    std::vector<std::string>& log_;
};

// Gives 64 lower-case hex digits, since toHex writes two per byte of the 32-byte digest.
inline std::string sha256Hex(const std::string& bytes) {
    return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

class UpdaterOverStandin : public ::testing::Test {
protected:
    using Hook = std::function<void(std::function<void(std::exception_ptr)>)>;

    static constexpr char kArchiveName[] = "halvex-2.4.0.zip";

    // A fatal failure here makes GoogleTest skip the test body, so no test runs without a port.
    void SetUp() override { ASSERT_NE(server.start(), 0) << "the stand-in cannot listen"; }

    // Seeds the release under `feedName`, its archive being `archive` and
    // the feed naming `digest` (the archive's own when empty).
    void seedRelease(const std::string& feedName = "app-archive.json", std::string digest = {}) {
        // Hashes the archive as it is now; a test that wants a mismatch passes some other digest.
        if (digest.empty()) {
            digest = sha256Hex(archive);
        }
        const nlohmann::json feed{
            {"appName", "Halvex"},
            {"description", ""},
            {"items", nlohmann::json::array({{{"version", "2.4.0"},
                                              {"shortVersion", 130},
                                              {"changes", nlohmann::json::array()},
                                              {"date", "2026-12-01"},
                                              {"mandatory", false},
                                              {"url", archiveUrl().toString().toStdString()},
                                              {"sha256", digest},
                                              {"platform", "windows"}}})}};
        standin::Request seed;
        seed.method = "POST";
        seed.path = "/standin/updates/" + feedName;
        seed.body = feed.dump();
        // The request goes straight to the backend without the network, so the seed is in place
        // before any updater asks for it.
        ASSERT_EQ(server.backend().handle(seed).status, 200);
        server.backend().seedArchive(kArchiveName, archive);
    }

    // The leading slash replaces the whole path of the server's URL, keeping its host and port.
    // The last segment must be the name given to seedArchive.
    QUrl archiveUrl() const {
        return server.url().resolved(QUrl(QString("/updates/archives/") + kArchiveName));
    }

    // Each call replaces installer, so a test sets installer->refuses after this call, not before.
    // The updater gets a raw pointer to network and callbacks that capture the fixture, so it must
    // not outlive the test.
    std::unique_ptr<FeedUpdater> make(Hook hook = {}, bool betaTester = false) {
        installer = std::make_shared<RecordingInstaller>(log);
        auto updater = std::make_unique<FeedUpdater>(FeedUpdater::Dependencies{
            .network = &network,
            .reporter = reporter,
            .updateHost = server.url().resolved(QUrl("/updates/")),
            .feedPublicKey = build::kUpdatePublicKey,
            .betaTester = betaTester,
            .onBeforeRestart = std::move(hook),
            .installer = installer,
            .debugLine = [this](const std::string& line) { log.push_back(line); },
            .downloadFolder = downloads(),
            .maxArchiveBytes = maxArchiveBytes,
        });
        updater->setEvents(UpdaterEvents{
            .downloaded = [this] { ++downloaded; },
            .refused = [this](const std::string& why) { told.push_back(why); },
        });
        return updater;
    }

    std::filesystem::path downloads() const { return folder.path() / "cache" / "updates"; }

    // The feed's release as the shell would offer it; none when the feed
    // was refused.
    std::optional<shell::UpdateItem> check(FeedUpdater& updater) {
        // The outer optional tells whether the callback has run, the inner one whether it brought
        // a text; a refused feed is thus an answer and ends the wait at once.
        std::optional<std::optional<std::string>> answer;
        updater.fetchFeed([&](std::optional<std::string> text) { answer = std::move(text); });
        if (!QTest::qWaitFor([&] { return answer.has_value(); }, kUpdaterWaitMs)) {
            ADD_FAILURE() << "no feed in time";
            return std::nullopt;
        }
        if (!*answer) {
            return std::nullopt;
        }
        return shell::updateToOffer(shell::parseUpdateFeed(**answer), "2.3.0+120");
    }

    // Downloads `item` and waits for the updater's outcome.
    void fetchArchive(FeedUpdater& updater, const shell::UpdateItem& item) {
        // Both counts are taken before the download starts, so an outcome reported during the call
        // itself is also noticed. Comparing with them lets a test fetch several times: with one
        // earlier refusal, told going from 1 to 2 ends the wait.
        const int before = downloaded;
        const std::size_t refusals = told.size();
        updater.download(item);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return downloaded != before || told.size() != refusals; }, kUpdaterWaitMs))
            << "no outcome of the download in time";
    }

    // A release downloaded and checked, ready for a restart.
    void downloadVerified(FeedUpdater& updater) {
        seedRelease();
        const std::optional<shell::UpdateItem> item = check(updater);
        ASSERT_TRUE(item.has_value());
        fetchArchive(updater, *item);
        // Compares with the fixture's total, not a difference, so this helper suits only a test
        // with no earlier successful download. On failure it prints the last refusal, if there is
        // one.
        ASSERT_EQ(downloaded, 1) << (told.empty() ? std::string() : told.back());
    }

    standin::Server server{standin::BackendSettings{}};
    test_support::TempFolder folder;
    QNetworkAccessManager network;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    std::shared_ptr<RecordingInstaller> installer;
    std::vector<std::string> log;
    std::vector<std::string> told;
    int downloaded = 0;
    // The length 23 counts the literal exactly and must change with it: 4 leading bytes plus 19
    // characters of text, spaces included. With the filler the archive is 70,023 bytes.
    std::string archive = std::string("PK\x03\x04 the 2.4.0 release ", 23) + std::string(70'000, 'x');
    std::int64_t maxArchiveBytes = FeedUpdater::kMaxArchiveBytes;
};

} // namespace halvex::app::testing
