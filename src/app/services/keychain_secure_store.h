#pragma once

// The secure store over the platform's keychain (qtkeychain: Windows
// Credential Manager, the Secret Service or KWallet on Linux).
//
// All entries travel as one keychain item, a JSON object of text values, so
// the whole store is read once when it opens and clearing it is one delete.
// Changes are written behind the caller, one keychain job at a time, always
// the latest state.
//
// When the platform has no keychain (a Linux machine without a Secret Service
// running, for one), the store stays in memory for the life of the process:
// the user signs in again at the next start. Tokens are never written to a
// plain file; qtkeychain's "insecure fallback" to its settings file is off.

#include "app/services/secure_store.h"
#include "model/crash_reporter.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QByteArray>
#include <QObject>
#include <QString>

namespace halvex::app {

// Where the store's one item lives. Calls complete asynchronously.
class SecretVault {
public:
    enum class Status {
        ok,
        notFound,    // nothing stored yet
        unavailable, // no keychain on this machine
        failed,      // the keychain refused or failed
    };
    virtual ~SecretVault() = default;
    virtual void load(std::function<void(Status, QByteArray)> done) = 0;
    virtual void save(QByteArray data, std::function<void(Status)> done) = 0;
    virtual void erase(std::function<void(Status)> done) = 0;
};

// The platform keychain through qtkeychain, under service `service` and key `key`.
std::unique_ptr<SecretVault> makeKeychainVault(QString service, QString key);

class KeychainSecureStore final : public QObject, public MemorySecureStore {
    Q_OBJECT

public:
    KeychainSecureStore(std::unique_ptr<SecretVault> vault, std::shared_ptr<model::CrashReporter> reporter,
                        QObject* parent = nullptr);
    ~KeychainSecureStore() override;

    // Reads the stored item; `opened` follows. Open the store before using
    // it; changes made while it opens are laid over what it reads.
    void open();
    bool isOpen() const { return state_ == State::persistent || state_ == State::memoryOnly; }
    // False once the keychain proved unavailable: nothing survives the process.
    bool isPersistent() const { return state_ == State::persistent; }
    // No write is waiting for the keychain.
    bool isSettled() const { return !saving_ && !dirty_; }

    void write(std::string_view key, std::string value) override;
    void remove(std::string_view key) override;
    void removeAll() override;

signals:
    void opened(bool persistent);
    // Every change so far has reached the keychain (or the store is memory only).
    void settled();

private:
    enum class State { closed, opening, persistent, memoryOnly };

    void loaded(SecretVault::Status status, const QByteArray& data);
    void changed();
    void flush();
    void fallBackToMemory(const char* why);

    std::unique_ptr<SecretVault> vault_;
    std::shared_ptr<model::CrashReporter> reporter_;
    State state_ = State::closed;
    bool saving_ = false;
    bool dirty_ = false;
    // Changes made while opening, laid over the stored entries.
    bool clearedWhileOpening_ = false;
    std::vector<std::string> removedWhileOpening_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace halvex::app
