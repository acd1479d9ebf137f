#pragma once

// The secure key-value store: the account's profile cache, the backend
// session and the pending sign-in's code verifier. Reads and writes are
// immediate for the caller; a store backed by the platform's keychain
// persists each change in the background.
//
// MemorySecureStore keeps everything for the life of the object only; tests
// use it, and the keychain store falls back to it when the platform has no
// keychain (see keychain_secure_store.h).

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halvex::app {

class SecureStore {
public:
    virtual ~SecureStore() = default;

    virtual std::optional<std::string> read(std::string_view key) const = 0;
    virtual void write(std::string_view key, std::string value) = 0;
    // An absent key is ignored.
    virtual void remove(std::string_view key) = 0;
    virtual void removeAll() = 0;
    virtual std::vector<std::string> keys() const = 0;
};

class MemorySecureStore : public SecureStore {
public:
    std::optional<std::string> read(std::string_view key) const override;
    void write(std::string_view key, std::string value) override;
    void remove(std::string_view key) override;
    void removeAll() override;
    std::vector<std::string> keys() const override;

    // How many writes and removals have been made, for tests that check a
    // path writes nothing.
    int changes() const { return changes_; }

protected:
    const std::map<std::string, std::string, std::less<>>& entries() const { return entries_; }
    void replaceEntries(std::map<std::string, std::string, std::less<>> entries) {
        entries_ = std::move(entries);
    }

private:
    std::map<std::string, std::string, std::less<>> entries_;
    int changes_ = 0;
};

} // namespace halvex::app
