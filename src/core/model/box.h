#pragma once

// A persistent key-value box: one JSON object of keys in a UTF-8 file
// "<name>.json" in its folder, with a backup copy "<name>.bak" beside it that
// holds the same object, and an in-memory copy that answers every read.
//
// Writes are visible to reads of this process at once and reach the disk on
// the box's writer thread, so a caller never waits for the disk. Each disk
// write holds the lock file "<name>.lock" beside the box, re-reads the box
// file, applies only the keys this box object changed since its last write,
// and replaces the file atomically (temporary file, flush, rename); then the
// backup is refreshed with the same bytes. Leftover temporary files of a
// write cut short by a crash are removed when the box opens. Box files get
// the user's normal file mode. Two processes (or two Box objects
// of one process) sharing a box therefore never undo each other's keys. The
// in-memory copy is not refreshed from the file: a key another process writes
// is seen by a reader of this process only through the file itself.
//
// A box file that cannot be read or is not a JSON object is replaced by the
// backup, and that failure is reported. A failed disk write is reported to the
// crash-report client, fails the futures of the writes it carried, and keeps
// its keys pending: the next write of the box carries them again.
//
// Reads and writes may come from any thread; listeners run on the writing
// thread after the in-memory copy has changed.

#include "model/crash_reporter.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace halvex::model {

// A stored value is not of the type a read asked for.
class BoxTypeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Box {
    struct Passkey {};

public:
    using Json = nlohmann::ordered_json;
    // Called with the key's new value, nullopt when the key was removed or set
    // to null.
    using Listener = std::function<void(const std::optional<Json>& value)>;

    // Creates the folder when missing (with its parents) and loads the box;
    // failed writes go to `reporter` (required).
    // Throws std::filesystem::filesystem_error when the folder cannot be
    // created; a missing box file gives an empty box.
    static std::shared_ptr<Box> open(const std::filesystem::path& folder, std::string name,
                                     std::shared_ptr<CrashReporter> reporter);

    Box(Passkey, std::filesystem::path folder, std::string name, std::shared_ptr<CrashReporter> reporter);
    // Writes what is still pending, then stops the writer thread.
    ~Box();
    Box(const Box&) = delete;
    Box& operator=(const Box&) = delete;

    const std::string& name() const { return name_; }
    const std::filesystem::path& filePath() const { return filePath_; }
    const std::filesystem::path& backupPath() const { return backupPath_; }

    bool contains(std::string_view key) const;

    // The stored value of any type; nullopt when the key is absent or null.
    std::optional<Json> get(std::string_view key) const;

    // Typed reads: nullopt when the key is absent or null; BoxTypeError when
    // the stored value is of another JSON type. A double must be stored as a
    // floating-point number (1024 is an integer, not a double).
    std::optional<bool> getBool(std::string_view key) const;
    std::optional<std::string> getString(std::string_view key) const;
    std::optional<double> getDouble(std::string_view key) const;
    std::optional<Json> getObject(std::string_view key) const;
    std::optional<Json> getList(std::string_view key) const;

    // This box's own change of `key` that is not on the disk yet (waiting or
    // being written): nullopt when there is none, a null Json for a removal.
    // A reader of the file itself takes it over the file's value, so that it
    // sees what this process wrote last.
    std::optional<Json> unwrittenChange(std::string_view key) const;

    // Stores a value (null included). The future completes when the value is
    // on the disk, or holds the write's error. Throws std::invalid_argument,
    // storing nothing, for a value JSON cannot hold (a text or key that is not
    // UTF-8, a number that is not finite).
    std::shared_future<void> put(std::string_view key, Json value);
    std::shared_future<void> remove(std::string_view key);

    // Waits until every write made so far is on the disk; rethrows the error
    // of the write that failed.
    void flush();
    // The same, waiting at most `limit`: false when the writes are not on the
    // disk by then (they still go on in the background).
    bool flush(std::chrono::milliseconds limit);

    // Keeps its listener registered until it is destroyed.
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription&& other) noexcept;
        Subscription& operator=(Subscription&& other) noexcept;
        ~Subscription();
        void cancel();

    private:
        friend class Box;
        struct Registry;
        Subscription(std::weak_ptr<Registry> registry, std::uint64_t id);
        std::weak_ptr<Registry> registry_;
        std::uint64_t id_ = 0;
    };

    [[nodiscard]] Subscription listen(std::string key, Listener listener);

private:
    // The keys changed since the last write, in the order of their first
    // change, so that new keys reach the file in the order they were written.
    // nullopt marks a removed key.
    using Changes = std::vector<std::pair<std::string, std::optional<Json>>>;
    struct Batch {
        Changes changes;
        std::shared_ptr<std::promise<void>> done;
        std::shared_future<void> future;
    };

    void removeLeftoverTemporaries();
    void load();
    std::shared_future<void> change(std::string_view key, std::optional<Json> value);
    std::shared_future<void> pendingFuture();
    // Asks the writer for what is pending; the future of the last write, or
    // none when everything is on the disk.
    std::shared_future<void> requestFlush();
    void writerLoop();
    void persist(const Changes& changes);
    void report(std::exception_ptr error, std::string_view file) const;
    void notify(std::string_view key, const std::optional<Json>& value) const;

    const std::filesystem::path folder_;
    const std::string name_;
    const std::filesystem::path filePath_;
    const std::filesystem::path backupPath_;
    const std::filesystem::path lockPath_;
    const std::shared_ptr<CrashReporter> reporter_;
    const std::shared_ptr<Subscription::Registry> listeners_;

    mutable std::mutex mutex_;
    Json data_ = Json::object();
    Batch pending_;
    bool writeRequested_ = false;
    bool writing_ = false;
    std::shared_future<void> inFlight_;
    // The changes of the write under way, for unwrittenChange().
    Changes inFlightChanges_;
    bool stopping_ = false;
    std::condition_variable wake_;
    std::thread writer_;
};

// The box of that folder and name already open in this process, else a newly
// opened one; start-up and the settings store share their boxes this way.
std::shared_ptr<Box> openSharedBox(const std::filesystem::path& folder, std::string_view name,
                                   std::shared_ptr<CrashReporter> reporter);

} // namespace halvex::model
