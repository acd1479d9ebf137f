/*
 * Keeps a JSON object of named values in memory and saves it to a file with a backup copy. A put
 * or remove updates memory at once, queues the key in a pending batch and returns a future; one
 * writer thread takes the batch, merges it into the file under a file lock and fulfils that
 * future. The mutex guards the values, both batches and the flags, and is released during disk
 * work and listener calls. Reads come from memory alone. A failed write goes to the crash reporter
 * and to whoever waits on the future.
 */
#include "model/box.h"

#include "model/file_io.h"
#include "model/required.h"

#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

namespace halvex::model {

namespace {

using Json = Box::Json;

// Words for error messages with their article: 5 gives "an integer", 5.0 "a floating-point
// number", [] "an array" and null "a null".
std::string typeOf(const Json& value) {
    if (value.is_number_integer()) {
        return "an integer";
    }
    if (value.is_number_float()) {
        return "a floating-point number";
    }
    const std::string name = value.type_name();
    return (name == "object" || name == "array" ? "an " : "a ") + name;
}

// A JSON object read from a file: nothing when the file does not exist, the
// error when it cannot be read or holds no JSON object.
struct ReadResult {
    std::optional<Json> object;
    std::exception_ptr error;
};

// No exception leaves this function, so each caller picks its own answer to a damaged file: load()
// reports it, while persist() just moves on to the next source.
ReadResult readObject(const std::filesystem::path& path) {
    try {
        auto text = readWholeFile(path);
        if (!text) {
            return {};
        }
        Json parsed = Json::parse(*text);
        if (!parsed.is_object()) {
            throw std::runtime_error(path.string() + " holds " + typeOf(parsed) + ", not a JSON object");
        }
        return {std::move(parsed), nullptr};
    } catch (...) {
        return {std::nullopt, std::current_exception()};
    }
}

// Records a change of `key`; an earlier change of the key is replaced only
// when `replace` is set.
void setChange(std::vector<std::pair<std::string, std::optional<Json>>>& changes, std::string_view key,
               std::optional<Json> value, bool replace) {
    for (auto& [changedKey, changedValue] : changes) {
        if (changedKey == key) {
            if (replace) {
                changedValue = std::move(value);
            }
            return;
        }
    }
    // A value of nullopt stands for a removal. Since the search above found no entry, each key
    // appears at most once in the list, and the order of the entries carries no meaning.
    changes.emplace_back(std::string(key), std::move(value));
}

// Descends through nested arrays and objects, so an infinity deep inside a list is found too.
// Integers, texts and empty containers pass.
bool allNumbersFinite(const Json& value) {
    if (value.is_number_float()) {
        return std::isfinite(value.get<double>());
    }
    if (value.is_structured()) {
        for (const auto& item : value) {
            if (!allNumbersFinite(item)) {
                return false;
            }
        }
    }
    return true;
}

// Runs on the caller's thread before anything is changed, so a bad value fails the put itself and
// not a later write that also carries other keys. The finite check is needed on its own because
// dump() would silently write NaN or infinity as null.
void checkStorable(std::string_view key, const Json& value) {
    if (!allNumbersFinite(value)) {
        throw std::invalid_argument("the value for \"" + std::string(key) +
                                    "\" holds a number that is not finite");
    }
    // The trial dump() finds text that is not valid UTF-8, which the library rejects with a
    // type_error.
    try {
        (void)Json(key).dump();
        (void)value.dump();
    } catch (const Json::type_error& e) {
        throw std::invalid_argument("the value for \"" + std::string(key) +
                                    "\" cannot be stored: " + e.what());
    }
}

} // namespace

// Shared by the box and, through weak pointers, its subscriptions, so a subscription may outlive
// the box. Ids start at 1, which leaves 0 for a subscription that holds nothing.
struct Box::Subscription::Registry {
    struct Entry {
        std::string key;
        std::shared_ptr<Listener> listener;
    };
    std::mutex mutex;
    std::uint64_t nextId = 1;
    std::unordered_map<std::uint64_t, Entry> entries;
};

Box::Subscription::Subscription(std::weak_ptr<Registry> registry, std::uint64_t id)
    : registry_(std::move(registry))
    , id_(id) {}

Box::Subscription::Subscription(Subscription&& other) noexcept
    : registry_(std::move(other.registry_))
    , id_(std::exchange(other.id_, 0)) {}

Box::Subscription& Box::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // The old listener must be removed before its registry and id are overwritten, or nothing
        // could cancel it any more.
        cancel();
        registry_ = std::move(other.registry_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

Box::Subscription::~Subscription() {
    cancel();
}

// Can be called repeatedly, and on a moved-from subscription or after the box is gone: the weak
// pointer then yields no registry and nothing is erased.
void Box::Subscription::cancel() {
    if (auto registry = registry_.lock()) {
        std::lock_guard lock(registry->mutex);
        registry->entries.erase(id_);
    }
    registry_.reset();
    id_ = 0;
}

std::shared_ptr<Box> Box::open(const std::filesystem::path& folder, std::string name,
                               std::shared_ptr<CrashReporter> reporter) {
    // The folder must exist before the constructor runs, which takes the lock file in it and lists
    // its entries.
    std::filesystem::create_directories(folder);
    return std::make_shared<Box>(Passkey{}, folder, std::move(name), std::move(reporter));
}

// For the name "settings" the files are settings.json, settings.bak and settings.lock. The writer
// thread starts last, because it uses the members and the loaded data from its first moment.
Box::Box(Passkey, std::filesystem::path folder, std::string name, std::shared_ptr<CrashReporter> reporter)
    : folder_(std::move(folder))
    , name_(std::move(name))
    , filePath_(folder_ / (name_ + ".json"))
    , backupPath_(folder_ / (name_ + ".bak"))
    , lockPath_(folder_ / (name_ + ".lock"))
    , reporter_(required(std::move(reporter), "Box", "a crash reporter"))
    , listeners_(std::make_shared<Subscription::Registry>()) {
    removeLeftoverTemporaries();
    load();
    writer_ = std::thread([this] { writerLoop(); });
}

Box::~Box() {
    {
        // Setting the flag under the mutex keeps the writer from missing it between testing its
        // condition and going to sleep. The join then waits until the remaining changes have had
        // their last write attempt.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    writer_.join();
}

// writeFileAtomically names its temporary files "." + file name + ".tmp-"
// and a random suffix. Under the box's lock no write is under way, so any
// such file left is what a crash during a write left behind.
void Box::removeLeftoverTemporaries() {
    try {
        const FileLock lock(lockPath_);
        const std::string prefixes[] = {"." + filePath_.filename().string() + ".tmp-",
                                        "." + backupPath_.filename().string() + ".tmp-"};
        // Paths are gathered first and deleted afterwards, so the folder does not change while it
        // is being iterated.
        std::vector<std::filesystem::path> leftovers;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            const std::string name = entry.path().filename().string();
            for (const auto& prefix : prefixes) {
                if (name.starts_with(prefix) && entry.is_regular_file()) {
                    leftovers.push_back(entry.path());
                }
            }
        }
        for (const auto& leftover : leftovers) {
            std::filesystem::remove(leftover);
        }
    } catch (...) {
        // Only clutter: the box opens all the same.
        report(std::current_exception(), folder_.string());
    }
}

void Box::load() {
    // Start-up reads the box before anything else runs, so no lock is taken:
    // the atomic rename means the file is always one complete version.
    ReadResult main = readObject(filePath_);
    if (main.error) {
        report(main.error, filePath_.string());
    }
    // A missing main file carries no error, so a first start is silent. A damaged one has been
    // reported above, and the backup takes its place.
    if (main.object) {
        data_ = std::move(*main.object);
        return;
    }
    ReadResult backup = readObject(backupPath_);
    if (backup.error) {
        report(backup.error, backupPath_.string());
    }
    if (backup.object) {
        data_ = std::move(*backup.object);
    }
}

bool Box::contains(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return data_.contains(key);
}

// A stored null counts as absent here, although contains() returns true for it. The result is a
// copy, so it stays valid once the mutex is released.
std::optional<Json> Box::get(std::string_view key) const {
    std::lock_guard lock(mutex_);
    const auto it = data_.find(key);
    if (it == data_.end() || it->is_null()) {
        return std::nullopt;
    }
    return *it;
}

// Nullopt means that no change of the key is waiting or being written. A removal comes back as a
// JSON null, so the two cases can be told apart.
std::optional<Json> Box::unwrittenChange(std::string_view key) const {
    std::lock_guard lock(mutex_);
    // The waiting change is newer than the one being written.
    for (const Changes* changes : {&pending_.changes, &inFlightChanges_}) {
        for (const auto& [changedKey, value] : *changes) {
            if (changedKey == key) {
                return value ? *value : Json(nullptr);
            }
        }
    }
    return std::nullopt;
}

namespace {

// Lets a missing value through and throws BoxTypeError only for a present value of the wrong type.
template <typename Test>
std::optional<Json> typed(const std::optional<Json>& value, std::string_view box, std::string_view key,
                          std::string_view wanted, Test isWanted) {
    if (value && !isWanted(*value)) {
        throw BoxTypeError("box \"" + std::string(box) + "\": \"" + std::string(key) + "\" holds " +
                           typeOf(*value) + ", not " + std::string(wanted));
    }
    return value;
}

} // namespace

std::optional<bool> Box::getBool(std::string_view key) const {
    auto value = typed(get(key), name_, key, "a boolean", [](const Json& v) { return v.is_boolean(); });
    return value ? std::optional<bool>(value->get<bool>()) : std::nullopt;
}

std::optional<std::string> Box::getString(std::string_view key) const {
    auto value = typed(get(key), name_, key, "a text", [](const Json& v) { return v.is_string(); });
    return value ? std::optional<std::string>(value->get<std::string>()) : std::nullopt;
}

// Accepts no integers: a value stored as 5 throws, while 5.0 is returned.
std::optional<double> Box::getDouble(std::string_view key) const {
    auto value = typed(get(key), name_, key, "a floating-point number",
                       [](const Json& v) { return v.is_number_float(); });
    return value ? std::optional<double>(value->get<double>()) : std::nullopt;
}

std::optional<Json> Box::getObject(std::string_view key) const {
    return typed(get(key), name_, key, "an object", [](const Json& v) { return v.is_object(); });
}

std::optional<Json> Box::getList(std::string_view key) const {
    return typed(get(key), name_, key, "a list", [](const Json& v) { return v.is_array(); });
}

std::shared_future<void> Box::put(std::string_view key, Json value) {
    checkStorable(key, value);
    return change(key, std::move(value));
}

std::shared_future<void> Box::remove(std::string_view key) {
    return change(key, std::nullopt);
}

std::shared_future<void> Box::change(std::string_view key, std::optional<Json> value) {
    std::shared_future<void> done;
    {
        std::lock_guard lock(mutex_);
        if (value) {
            data_[std::string(key)] = *value;
        } else {
            data_.erase(std::string(key));
        }
        // Later changes of a key replace earlier ones in the same batch: putting 1 and then 2
        // before the writer wakes leads to one write of 2, and both callers hold the same future.
        setChange(pending_.changes, key, value, true);
        writeRequested_ = true;
        done = pendingFuture();
    }
    wake_.notify_one();
    // Called after mutex_ is released, so a listener may use the box itself. A null is passed on
    // as nullopt, matching what get() returns.
    notify(key, value && !value->is_null() ? value : std::nullopt);
    return done;
}

// The future of the pending batch; mutex_ must be held.
std::shared_future<void> Box::pendingFuture() {
    if (!pending_.done) {
        pending_.done = std::make_shared<std::promise<void>>();
        pending_.future = pending_.done->get_future().share();
    }
    return pending_.future;
}

// Waits without limit and rethrows the error if the awaited write failed.
void Box::flush() {
    if (const auto target = requestFlush(); target.valid()) {
        target.get();
    }
}

bool Box::flush(std::chrono::milliseconds limit) {
    const auto target = requestFlush();
    if (!target.valid()) {
        return true;
    }
    if (target.wait_for(limit) != std::future_status::ready) {
        // Running out of time cancels nothing: the write goes on in the background.
        return false;
    }
    target.get();
    return true;
}

std::shared_future<void> Box::requestFlush() {
    std::shared_future<void> target;
    {
        std::lock_guard lock(mutex_);
        // A waiting batch is written after the one in flight, so its future covers both. This
        // branch also retries keys kept from a failed write. With nothing waiting or being
        // written, the returned future is invalid, which both flush() overloads take as success.
        if (!pending_.changes.empty()) {
            writeRequested_ = true;
            target = pendingFuture();
        } else if (writing_) {
            target = inFlight_;
        }
    }
    wake_.notify_one();
    return target;
}

void Box::writerLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || (writeRequested_ && !pending_.changes.empty()); });
        if (pending_.changes.empty()) {
            // The loop ends only once nothing is pending, so a stop request still lets queued
            // changes be written first.
            if (stopping_) {
                return;
            }
            writeRequested_ = false;
            continue;
        }
        // On stopping, keys left pending by a failed write get one more try,
        // so a passing fault does not lose them.
        Batch batch = std::exchange(pending_, Batch{});
        // Keys carried over from a failed write have no promise until a new change or a flush asks
        // for one, so a stop can find a batch without it.
        if (!batch.done) {
            batch.done = std::make_shared<std::promise<void>>();
            batch.future = batch.done->get_future().share();
        }
        writeRequested_ = false;
        writing_ = true;
        inFlight_ = batch.future;
        // This copy keeps the changes visible to unwrittenChange() while persist() works on the
        // batch without the mutex.
        inFlightChanges_ = batch.changes;
        // Readers and callers of put() must not wait for the disk, and persist() may lock mutex_
        // itself, which would deadlock if it were still held here.
        lock.unlock();

        std::exception_ptr error;
        try {
            persist(batch.changes);
        } catch (...) {
            error = std::current_exception();
        }

        lock.lock();
        writing_ = false;
        inFlightChanges_.clear();
        if (error) {
            // Keep the failed keys for the next write, unless a newer value
            // of the same key is already waiting. The last try on stopping
            // keeps nothing, so a lasting fault cannot hold the loop.
            if (!stopping_) {
                // If writing a=1 failed while a=2 was already queued, 2 stays. writeRequested_ is
                // not set here, so the kept keys wait for the next change, flush or stop and a
                // broken disk does not cause a busy loop.
                for (auto& [key, value] : batch.changes) {
                    setChange(pending_.changes, key, std::move(value), false);
                }
            }
            lock.unlock();
            report(error, filePath_.string());
            batch.done->set_exception(error);
            lock.lock();
        } else {
            batch.done->set_value();
        }
    }
}

// Holds the file lock over reading, merging and writing, so that no other holder of the lock can
// write in between and lose its change. Only the batch's keys are touched: if the file has come to
// hold a=1, b=3 and the batch sets a=5, the result is a=5, b=3.
void Box::persist(const Changes& changes) {
    FileLock lock(lockPath_);
    ReadResult current = readObject(filePath_);
    if (!current.object) {
        current = readObject(backupPath_);
    }
    Json merged;
    if (current.object) {
        merged = std::move(*current.object);
    } else {
        // Neither file holds a box: this process's copy is the best there is.
        std::lock_guard data(mutex_);
        merged = data_;
    }
    for (const auto& [key, value] : changes) {
        if (value) {
            merged[key] = *value;
        } else {
            merged.erase(key);
        }
    }
    const std::string text = merged.dump();
    // The main file goes first. If this throws, the backup has not been touched and the whole
    // batch counts as failed.
    writeFileAtomically(filePath_, text);
    try {
        writeFileAtomically(backupPath_, text);
    } catch (...) {
        // The box file itself is written; a stale backup is reported but does
        // not fail the write.
        report(std::current_exception(), backupPath_.string());
    }
}

// Reached from the thread that opens the box as well as from the writer thread.
void Box::report(std::exception_ptr error, std::string_view file) const {
    reporter_->captureException(std::move(error),
                                CrashContext{"box", Json{{"name", name_}, {"file", std::string(file)}}});
}

void Box::notify(std::string_view key, const std::optional<Json>& value) const {
    // The shared pointers are copied so that listeners run without the registry's mutex and can
    // subscribe or cancel from inside the call. They also keep a listener alive when it is
    // cancelled meanwhile; it may then still receive this one call.
    std::vector<std::shared_ptr<Listener>> matching;
    {
        std::lock_guard lock(listeners_->mutex);
        for (const auto& [id, entry] : listeners_->entries) {
            if (entry.key == key) {
                matching.push_back(entry.listener);
            }
        }
    }
    for (const auto& listener : matching) {
        (*listener)(value);
    }
}

Box::Subscription Box::listen(std::string key, Listener listener) {
    std::lock_guard lock(listeners_->mutex);
    const std::uint64_t id = listeners_->nextId++;
    listeners_->entries.emplace(
        id, Subscription::Registry::Entry{std::move(key), std::make_shared<Listener>(std::move(listener))});
    return Subscription(listeners_, id);
}

// Hands out one Box per file within the process. The map holds weak pointers, so a box closes with
// its last user and the next call opens it anew. When the box is already open, the reporter passed
// in is not used.
std::shared_ptr<Box> openSharedBox(const std::filesystem::path& folder, std::string_view name,
                                   std::shared_ptr<CrashReporter> reporter) {
    static std::mutex mutex;
    static std::map<std::string, std::weak_ptr<Box>> open;
    // Held while the box is opened, so two threads asking for the same name cannot both create
    // one.
    std::lock_guard lock(mutex);
    std::filesystem::create_directories(folder);
    // Different spellings of one folder, such as "data" and "data/../data", must give the same id.
    // The folder is created first so that its path can be resolved fully, while the last part need
    // not exist.
    const std::string id = std::filesystem::weakly_canonical(folder / name).string();
    if (auto box = open[id].lock()) {
        return box;
    }
    auto box = Box::open(folder, std::string(name), std::move(reporter));
    open[id] = box;
    return box;
}

} // namespace halvex::model
