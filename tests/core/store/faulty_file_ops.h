/*
 * Each override first goes through enter, which runs the test's hook, logs the call and throws if
 * a fault is set for that operation and path; only then does the real implementation run. An
 * injected fault therefore leaves the disk untouched, while a partial copy writes its half before
 * it throws. One mutex guards the log, the faults and the partial copies, and it is released
 * before the disk work starts. The hook is read without that mutex, so set it before other threads
 * use the object.
 */
#pragma once

// File operations on the real file system that fail on request and record
// every call, to prove the fallbacks of code that moves database files.

#include "store/file_ops.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace halvex::store::testing {

// Forms the first half of a fault's key, so a fault on rename leaves replace of the same path
// working.
enum class Op {
    status,
    list,
    createFolders,
    rename,
    replace,
    copyFile,
    remove,
    removeAll,
    readFile,
    appendToFile,
    syncFolder,
    syncFile,
    lock
};

class FaultyFileOps final : public FileOps {
public:
    struct Call {
        Op op;
        std::filesystem::path path; // the first path argument
    };

    // Every later call of `op` whose first path is `path` fails, with
    // `error` (a full disk: std::errc::no_space_on_device).
    void failOn(Op op, const std::filesystem::path& path, std::errc error = std::errc::permission_denied) {
        std::lock_guard guard(mutex_);
        // The key is tidied as text here and in enter, so "a/./b" and "a/x/../b" both match "a/b".
        // Links are not resolved, and a relative path does not match its absolute form. A second
        // fault for the same key replaces the first error.
        faults_[{op, path.lexically_normal().string()}] = error;
    }
    // Ends both kinds of fault but keeps the call log and the hook, so calls made afterwards add
    // to the earlier ones.
    void heal() {
        std::lock_guard guard(mutex_);
        faults_.clear();
        partialCopies_.clear();
    }
    // A copy from `from` writes half the bytes to its destination, then fails.
    void failCopyPartway(const std::filesystem::path& from) {
        std::lock_guard guard(mutex_);
        partialCopies_.insert(from.lexically_normal().string());
    }
    // Runs before every call, outside the double's own lock: a test can block in it.
    std::function<void(Op, const std::filesystem::path&)> beforeCall;

    std::vector<Call> calls() const {
        // The log is copied under the lock, so a test can walk the result while other threads go
        // on adding calls.
        std::lock_guard guard(mutex_);
        return calls_;
    }
    // Compares paths as they were passed, without the tidying used for faults: a call logged as
    // "a/./b" is not found by "a/b". The destination of a rename, replace or copy is not logged,
    // so it is not found either.
    bool touched(const std::filesystem::path& path) const {
        const auto all = calls();
        return std::any_of(all.begin(), all.end(), [&](const Call& c) { return c.path == path; });
    }

    FileStatus status(const std::filesystem::path& path) override {
        enter(Op::status, path);
        return real_.status(path);
    }
    std::vector<FolderEntry> list(const std::filesystem::path& folder) override {
        enter(Op::list, folder);
        return real_.list(folder);
    }
    void createFolders(const std::filesystem::path& folder) override {
        enter(Op::createFolders, folder);
        real_.createFolders(folder);
    }
    void rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        enter(Op::rename, from);
        real_.rename(from, to);
    }
    void replace(const std::filesystem::path& from, const std::filesystem::path& to) override {
        enter(Op::replace, from);
        real_.replace(from, to);
    }
    void copyFile(const std::filesystem::path& from, const std::filesystem::path& to) override {
        // A fault set with failOn wins over a partial copy, because enter throws before a byte is
        // written.
        enter(Op::copyFile, from);
        if (isPartialCopy(from)) {
            std::ifstream in(from, std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // Integer division rounds down: 5 bytes leave 2, and a 1-byte source leaves an empty
            // file. The temporary stream closes at the end of this statement, so the half is
            // written out before the throw.
            std::ofstream(to, std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() / 2);
            throw FileOpError("write", to, std::make_error_code(std::errc::no_space_on_device));
        }
        real_.copyFile(from, to);
    }
    void remove(const std::filesystem::path& path) override {
        enter(Op::remove, path);
        real_.remove(path);
    }
    void removeAll(const std::filesystem::path& path) override {
        enter(Op::removeAll, path);
        // Only the given folder is checked against the faults; one set on a file inside it does
        // not stop the removal.
        real_.removeAll(path);
    }
    std::string readFile(const std::filesystem::path& path) override {
        enter(Op::readFile, path);
        return real_.readFile(path);
    }
    void appendToFile(const std::filesystem::path& path, std::string_view text) override {
        enter(Op::appendToFile, path);
        real_.appendToFile(path, text);
    }
    void syncFolder(const std::filesystem::path& folder) override {
        enter(Op::syncFolder, folder);
        real_.syncFolder(folder);
    }
    void syncFile(const std::filesystem::path& file) override {
        enter(Op::syncFile, file);
        real_.syncFile(file);
    }
    std::unique_ptr<FileLock> lockExclusive(const std::filesystem::path& lockFile) override {
        enter(Op::lock, lockFile);
        return real_.lockExclusive(lockFile);
    }

private:
    void enter(Op op, const std::filesystem::path& path) {
        // Calling an empty std::function would throw. If the hook itself throws, the call is
        // neither logged nor carried out.
        if (beforeCall) {
            beforeCall(op, path);
        }
        std::lock_guard guard(mutex_);
        // Logged before the fault is looked up, so failed attempts also appear in calls().
        calls_.push_back({op, path});
        const auto fault = faults_.find({op, path.lexically_normal().string()});
        if (fault != faults_.end()) {
            throw FileOpError("injected failure", path, std::make_error_code(fault->second));
        }
    }
    // Takes the mutex itself, so it must not be called with the mutex held; copyFile calls it
    // after enter has let go.
    bool isPartialCopy(const std::filesystem::path& from) {
        std::lock_guard guard(mutex_);
        return partialCopies_.count(from.lexically_normal().string()) != 0;
    }

    SystemFileOps real_;
    mutable std::mutex mutex_;
    std::vector<Call> calls_;
    std::map<std::pair<Op, std::string>, std::errc> faults_;
    std::set<std::string> partialCopies_;
};

} // namespace halvex::store::testing
