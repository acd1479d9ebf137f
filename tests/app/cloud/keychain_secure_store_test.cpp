#include "app/services/keychain_secure_store.h"
#include "cloud_test_support.h"
#include "support/recording_crash_reporter.h"

#include <deque>

namespace halvex::app {
namespace {

using Status = SecretVault::Status;
using testing::waitUntil;

// A vault whose calls wait until the test answers them.
class FakeVault final : public SecretVault {
public:
    struct Shared {
        std::function<void(Status, QByteArray)> pendingLoad;
        std::deque<std::pair<std::optional<QByteArray>, std::function<void(Status)>>>
            pendingWrites; // nullopt: erase
        std::optional<QByteArray> stored;
    };
    explicit FakeVault(std::shared_ptr<Shared> shared)
        : shared_(std::move(shared)) {}

    void load(std::function<void(Status, QByteArray)> done) override {
        shared_->pendingLoad = std::move(done);
    }
    void save(QByteArray data, std::function<void(Status)> done) override {
        shared_->pendingWrites.emplace_back(std::move(data), std::move(done));
    }
    void erase(std::function<void(Status)> done) override {
        shared_->pendingWrites.emplace_back(std::nullopt, std::move(done));
    }

private:
    std::shared_ptr<Shared> shared_;
};

class KeychainSecureStoreTest : public ::testing::Test {
protected:
    KeychainSecureStore& makeStore() {
        store = std::make_unique<KeychainSecureStore>(std::make_unique<FakeVault>(vault), reporter);
        QObject::connect(store.get(), &KeychainSecureStore::opened, [this](bool p) { openedWith = p; });
        return *store;
    }
    // Answers the oldest pending write; true when there was one.
    bool completeWrite(Status status = Status::ok) {
        if (vault->pendingWrites.empty()) {
            return false;
        }
        auto [data, done] = std::move(vault->pendingWrites.front());
        vault->pendingWrites.pop_front();
        if (status == Status::ok) {
            vault->stored = data;
        }
        done(status);
        return true;
    }
    nlohmann::json storedItem() const {
        return vault->stored ? nlohmann::json::parse(vault->stored->toStdString()) : nlohmann::json();
    }

    testing::WarningCapture warnings;
    std::shared_ptr<FakeVault::Shared> vault = std::make_shared<FakeVault::Shared>();
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    std::unique_ptr<KeychainSecureStore> store;
    std::optional<bool> openedWith;
};

TEST_F(KeychainSecureStoreTest, ReadsTheItemAndWritesTheLatestStateOneJobAtATime) {
    makeStore().open();
    vault->pendingLoad(Status::ok, R"({"hx_user_id":"u-1","hx_user_name":"bob"})");
    EXPECT_EQ(openedWith, true);
    EXPECT_EQ(store->read("hx_user_name"), "bob");

    store->write("hx_user_name", "bobby");
    store->write("hx_beta", "1");
    store->remove("hx_user_id");
    ASSERT_EQ(vault->pendingWrites.size(), 1u); // one job in flight
    ASSERT_TRUE(completeWrite());
    ASSERT_EQ(vault->pendingWrites.size(), 1u); // then one with everything since
    ASSERT_TRUE(completeWrite());
    EXPECT_FALSE(completeWrite());
    EXPECT_EQ(storedItem(), (nlohmann::json{{"hx_beta", "1"}, {"hx_user_name", "bobby"}}));
    EXPECT_TRUE(store->isSettled());

    store->removeAll();
    ASSERT_EQ(vault->pendingWrites.size(), 1u);
    EXPECT_FALSE(vault->pendingWrites.front().first.has_value()); // an empty store deletes the item
}

TEST_F(KeychainSecureStoreTest, NoKeychainKeepsEverythingInMemoryForThisRun) {
    warnings.allowed = 1;
    makeStore().open();
    vault->pendingLoad(Status::unavailable, {});
    EXPECT_EQ(openedWith, false);
    EXPECT_FALSE(store->isPersistent());
    store->write("hx_backend_session", "tokens");
    EXPECT_EQ(store->read("hx_backend_session"), "tokens");
    EXPECT_TRUE(vault->pendingWrites.empty());
    EXPECT_EQ(warnings.warnings.size(), 1u);
    EXPECT_TRUE(reporter->exceptions().empty());
}

TEST_F(KeychainSecureStoreTest, ChangesWhileOpeningAreLaidOverTheStoredItem) {
    makeStore().open();
    store->write("hx_user_name", "new");
    store->remove("hx_beta");
    vault->pendingLoad(Status::ok, R"({"hx_user_id":"u-1","hx_user_name":"old","hx_beta":"1"})");
    EXPECT_EQ(store->read("hx_user_id"), "u-1");
    EXPECT_EQ(store->read("hx_user_name"), "new");
    EXPECT_FALSE(store->read("hx_beta"));
    ASSERT_TRUE(completeWrite());
    EXPECT_EQ(storedItem(), (nlohmann::json{{"hx_user_id", "u-1"}, {"hx_user_name", "new"}}));
}

TEST_F(KeychainSecureStoreTest, AFailedWriteIsReportedAndTheStoreStaysInMemory) {
    warnings.allowed = 1;
    makeStore().open();
    vault->pendingLoad(Status::notFound, {});
    EXPECT_EQ(openedWith, true);
    store->write("k", "v");
    ASSERT_TRUE(completeWrite(Status::failed));
    EXPECT_FALSE(store->isPersistent());
    EXPECT_EQ(reporter->exceptions().size(), 1u);
    store->write("k2", "v2");
    EXPECT_TRUE(vault->pendingWrites.empty());
    EXPECT_EQ(store->read("k"), "v");
}

TEST_F(KeychainSecureStoreTest, AnItemThatDoesNotReadIsReportedAndReplaced) {
    makeStore().open();
    vault->pendingLoad(Status::ok, "garbage");
    EXPECT_EQ(openedWith, true);
    EXPECT_TRUE(store->keys().empty());
    EXPECT_EQ(reporter->exceptions().size(), 1u);
    store->write("k", "v");
    ASSERT_TRUE(completeWrite());
    EXPECT_EQ(storedItem(), (nlohmann::json{{"k", "v"}}));
}

TEST(KeychainWithoutASessionBus, FallsBackToMemoryWithoutHanging) {
    // Only where no keychain can be reached, so that no user's keychain is touched.
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        GTEST_SKIP() << "a session bus runs here";
    }
    testing::WarningCapture warnings;
    warnings.allowed = 1;
    auto reporter = std::make_shared<test_support::RecordingCrashReporter>();
    KeychainSecureStore store(makeKeychainVault("HalvexTests", "secure-store"), reporter);
    store.open();
    ASSERT_TRUE(waitUntil([&] { return store.isOpen(); }));
    EXPECT_FALSE(store.isPersistent());
    store.write("k", "v");
    EXPECT_EQ(store.read("k"), "v");
    EXPECT_TRUE(reporter->exceptions().empty());
}

} // namespace
} // namespace halvex::app
