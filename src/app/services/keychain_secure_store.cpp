/*
 * Keeps the entries in memory and mirrors them to one keychain item through asynchronous jobs.
 * Opening loads the item and merges it with the changes made meanwhile; from then on each change
 * marks the store dirty and starts a write unless one is running. A finished write looks again for
 * newer changes, so a burst ends in the latest state. If the load or a write fails, the store
 * gives up the keychain for good and goes on in memory.
 */
#include "app/services/keychain_secure_store.h"

#include "app/services/cloud_logging.h"

#include <stdexcept>

#include <qt6keychain/keychain.h>

#include <nlohmann/json.hpp>

namespace halvex::app {
namespace {

SecretVault::Status statusOf(const QKeychain::Job& job) {
    switch (job.error()) {
    case QKeychain::NoError:
        return SecretVault::Status::ok;
    case QKeychain::EntryNotFound:
        return SecretVault::Status::notFound;
    // These three mean that there is no keychain to talk to, while the denials below come from one
    // that exists. Both end in memory-only mode, with a different reason in the log.
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
    case QKeychain::OtherError: // what the Secret Service path answers when no session bus runs
        return SecretVault::Status::unavailable;
    case QKeychain::AccessDeniedByUser:
    case QKeychain::AccessDenied:
    case QKeychain::CouldNotDeleteEntry:
        break;
    }
    return SecretVault::Status::failed;
}

class QtKeychainVault final : public SecretVault {
public:
    QtKeychainVault(QString service, QString key)
        : service_(std::move(service))
        , key_(std::move(key)) {}

    void load(std::function<void(Status, QByteArray)> done) override {
        auto* job = new QKeychain::ReadPasswordJob(service_);
        prepare(*job);
        // The job is its own connection context, so the answer arrives even if the vault is gone
        // by then; whoever passes `done` has to guard its own lifetime.
        QObject::connect(job, &QKeychain::Job::finished, job, [done = std::move(done)](QKeychain::Job* j) {
            const Status status = statusOf(*j);
            done(status, status == Status::ok ? static_cast<QKeychain::ReadPasswordJob*>(j)->binaryData()
                                              : QByteArray{});
        });
        job->start();
    }

    void save(QByteArray data, std::function<void(Status)> done) override {
        auto* job = new QKeychain::WritePasswordJob(service_);
        prepare(*job);
        job->setBinaryData(data);
        QObject::connect(job, &QKeychain::Job::finished, job,
                         [done = std::move(done)](QKeychain::Job* j) { done(statusOf(*j)); });
        job->start();
    }

    void erase(std::function<void(Status)> done) override {
        auto* job = new QKeychain::DeletePasswordJob(service_);
        prepare(*job);
        QObject::connect(job, &QKeychain::Job::finished, job, [done = std::move(done)](QKeychain::Job* j) {
            const Status status = statusOf(*j);
            // An entry that was never there is as good as deleted, so clearing an empty keychain
            // counts as a success.
            done(status == Status::notFound ? Status::ok : status);
        });
        job->start();
    }

private:
    // Shared by the three jobs and needed before start(): the key selects the entry, and
    // auto-delete frees the job after it finishes, since nothing here keeps its pointer.
    void prepare(QKeychain::Job& job) const {
        job.setKey(key_);
        job.setAutoDelete(true);
        job.setInsecureFallback(false);
    }

    QString service_;
    QString key_;
};

} // namespace

std::unique_ptr<SecretVault> makeKeychainVault(QString service, QString key) {
    return std::make_unique<QtKeychainVault>(std::move(service), std::move(key));
}

KeychainSecureStore::KeychainSecureStore(std::unique_ptr<SecretVault> vault,
                                         std::shared_ptr<model::CrashReporter> reporter, QObject* parent)
    : QObject(parent)
    , vault_(std::move(vault))
    , reporter_(std::move(reporter)) {
    if (!reporter_) {
        throw std::invalid_argument("KeychainSecureStore needs a crash reporter");
    }
}

KeychainSecureStore::~KeychainSecureStore() {
    *alive_ = false;
}

void KeychainSecureStore::open() {
    // Only the first call starts a load; no path leads back to `closed`, so the store opens once
    // in its life.
    if (state_ != State::closed) {
        return;
    }
    state_ = State::opening;
    // A keychain job can outlast the store. The weak pointer expires together with alive_, and a
    // late answer is dropped before `this` is touched.
    std::weak_ptr<bool> alive = alive_;
    vault_->load([this, alive](SecretVault::Status status, QByteArray data) {
        if (alive.lock()) {
            loaded(status, data);
        }
    });
}

void KeychainSecureStore::loaded(SecretVault::Status status, const QByteArray& data) {
    if (status == SecretVault::Status::unavailable || status == SecretVault::Status::failed) {
        // Entries written while opening are already in memory and stay readable; only their saving
        // is given up.
        fallBackToMemory(status == SecretVault::Status::unavailable ? "no keychain on this machine"
                                                                    : "the keychain refused to be read");
        emit opened(false);
        return;
    }
    std::map<std::string, std::string, std::less<>> merged;
    // After a removeAll() during opening the stored entries must not come back, so the item is not
    // even parsed.
    if (status == SecretVault::Status::ok && !clearedWhileOpening_) {
        // With exceptions turned off, text that is not JSON gives a discarded value, which fails
        // the is_object() test below. Members that are not strings are skipped, and the next write
        // leaves them out of the item.
        const nlohmann::json stored = nlohmann::json::parse(data.begin(), data.end(), nullptr, false);
        if (stored.is_object()) {
            for (const auto& [key, value] : stored.items()) {
                if (value.is_string()) {
                    merged.emplace(key, value.get<std::string>());
                }
            }
        } else {
            // Nothing to recover; the next change writes a good item over it.
            reporter_->captureException(std::make_exception_ptr(
                std::runtime_error("the secure store's keychain item does not read")));
        }
    }
    // Removals go before the overlay of live entries. With {a:1, b:2} stored, removing a and
    // writing b=3 while opening leaves {b:3}.
    for (const auto& key : removedWhileOpening_) {
        merged.erase(key);
    }
    for (const auto& [key, value] : entries()) {
        merged.insert_or_assign(key, value);
    }
    // Read before `opened` is emitted, because a slot may write and start a flush that clears
    // dirty_. The flush below then finds a job running and returns.
    const bool changedWhileOpening = dirty_;
    replaceEntries(std::move(merged));
    removedWhileOpening_.clear();
    state_ = State::persistent;
    emit opened(true);
    if (changedWhileOpening) {
        flush();
    }
}

// Clearing both flags makes isSettled() true, so nobody waits for a write that will not come. The
// entries themselves are kept.
void KeychainSecureStore::fallBackToMemory(const char* why) {
    state_ = State::memoryOnly;
    saving_ = false;
    dirty_ = false;
    qCWarning(lcCloud).noquote() << "[SecureStore] keeping the sign-in for this run only:" << why;
}

void KeychainSecureStore::write(std::string_view key, std::string value) {
    MemorySecureStore::write(key, std::move(value));
    // A key written again after its removal is no longer a removal.
    if (state_ == State::opening) {
        std::erase(removedWhileOpening_, std::string(key));
    }
    changed();
}

void KeychainSecureStore::remove(std::string_view key) {
    MemorySecureStore::remove(key);
    if (state_ == State::opening) {
        removedWhileOpening_.emplace_back(key);
    }
    changed();
}

void KeychainSecureStore::removeAll() {
    MemorySecureStore::removeAll();
    // Earlier single removals are covered by the clear, so their list is emptied.
    if (state_ == State::opening || state_ == State::closed) {
        clearedWhileOpening_ = true;
        removedWhileOpening_.clear();
    }
    changed();
}

// Before the load has finished this only sets the mark; loaded() does the writing once the stored
// entries are merged in. Writing sooner would replace the item with an incomplete set.
void KeychainSecureStore::changed() {
    if (state_ == State::memoryOnly) {
        return;
    }
    dirty_ = true;
    if (state_ == State::persistent) {
        flush();
    }
}

void KeychainSecureStore::flush() {
    // A change during a running job just leaves dirty_ set, and the job's callback comes back
    // here. Three writes during one job therefore cost one further job. `settled` is emitted only
    // when nothing runs and nothing waits.
    if (saving_ || !dirty_ || state_ != State::persistent) {
        if (!saving_ && !dirty_) {
            emit settled();
        }
        return;
    }
    saving_ = true;
    // Cleared before the job starts, so that a change made while it runs sets it again and is not
    // lost.
    dirty_ = false;
    std::weak_ptr<bool> alive = alive_;
    const auto done = [this, alive](SecretVault::Status status) {
        if (!alive.lock()) {
            return;
        }
        saving_ = false;
        if (status != SecretVault::Status::ok) {
            reporter_->captureException(std::make_exception_ptr(
                std::runtime_error("the secure store could not write to the keychain")));
            fallBackToMemory("the keychain refused a write");
            emit settled();
            return;
        }
        flush();
    };
    // An empty store is stored as no item at all, which the next load reads as notFound.
    if (entries().empty()) {
        vault_->erase(done);
        return;
    }
    nlohmann::json item = nlohmann::json::object();
    for (const auto& [key, value] : entries()) {
        item[key] = value;
    }
    const std::string text = item.dump();
    vault_->save(QByteArray(text.data(), static_cast<qsizetype>(text.size())), done);
}

} // namespace halvex::app
