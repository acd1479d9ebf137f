/*
 * Stores JSON values under text keys, either in memory alone or in memory with an append-only log
 * file behind it. Reads are answered from the entries map in both cases. FileCacheBox::open checks
 * the name, makes the folder and replays the log into the map before handing the box out; after
 * that a change is appended to the log first and reaches the map only once that succeeded. Neither
 * class locks, so threads sharing a box must serialize their calls.
 */
#include "model/cache_box.h"

#include <sstream>
#include <system_error>
#include <utility>

namespace halvex::model {

namespace {

constexpr std::string_view kBoxFileExtension = ".cachebox";

// The name becomes one path component below the folder, so separators are refused, and so is the
// colon, which has a meaning in Windows paths.
bool isPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\:") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

using Entries = std::map<std::string, nlohmann::ordered_json, std::less<>>;

// A stored null comes back as a JSON null, distinct from nullopt for an absent key.
std::optional<nlohmann::ordered_json> lookUp(const Entries& entries, std::string_view key) {
    const auto it = entries.find(key);
    if (it == entries.end()) {
        return std::nullopt;
    }
    return it->second;
}

} // namespace

std::optional<nlohmann::ordered_json> MemoryCacheBox::get(std::string_view key) const {
    return lookUp(entries_, key);
}

void MemoryCacheBox::put(std::string_view key, nlohmann::ordered_json value) {
    entries_.insert_or_assign(std::string(key), std::move(value));
}

void MemoryCacheBox::remove(std::string_view key) {
    const auto it = entries_.find(key);
    if (it != entries_.end()) {
        entries_.erase(it);
    }
}

std::unique_ptr<FileCacheBox> FileCacheBox::open(const std::filesystem::path& folder, std::string_view name) {
    if (!isPlainName(name)) {
        throw std::invalid_argument("cache box name must be a plain file name: \"" + std::string(name) +
                                    "\"");
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw CacheBoxError("cannot create the cache folder " + folder.string() + ": " + error.message());
    }
    std::unique_ptr<FileCacheBox> box(
        new FileCacheBox(folder / (std::string(name) + std::string(kBoxFileExtension))));
    box->load();
    return box;
}

FileCacheBox::FileCacheBox(std::filesystem::path path)
    : path_(std::move(path)) {}

void FileCacheBox::load() {
    std::size_t lines = 0;
    bool damaged = false;
    {
        std::ifstream in(path_, std::ios::binary);
        // A missing file is an empty box, but a file that exists and does not open must not pass
        // for one.
        if (!in && std::filesystem::exists(path_)) {
            throw CacheBoxError("cannot read the cache box " + path_.string());
        }
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A last line without its newline was cut short; appending after it would spoil the next line too.
        damaged = !text.empty() && text.back() != '\n';
        std::istringstream stream(text);
        std::string line;
        while (std::getline(stream, line)) {
            ++lines;
            const auto parsed = nlohmann::ordered_json::parse(line, nullptr, false);
            if (!parsed.is_object() || !parsed.contains("key") || !parsed["key"].is_string()) {
                damaged = true;
                continue;
            }
            auto key = parsed["key"].get<std::string>();
            if (parsed.contains("value")) {
                // Lines replay in the order they were written, so the last one for a key wins.
                entries_.insert_or_assign(std::move(key), parsed["value"]);
            } else if (parsed.value("removed", false)) {
                entries_.erase(key);
            } else {
                damaged = true;
            }
        }
    }
    // With 10 live entries the log may hold 52 lines; a 53rd makes the next open rewrite it. The
    // added 32 keeps small boxes from being rewritten often.
    if (damaged || lines > 2 * entries_.size() + 32) {
        rewriteCompactly();
    }
    // Opened only after a possible rewrite: the rename puts a new file at this path, and a stream
    // opened earlier could go on writing to the old one.
    log_.open(path_, std::ios::binary | std::ios::app);
    if (!log_) {
        throw CacheBoxError("cannot open the cache box " + path_.string() + " for writing");
    }
}

// Writes beside the box and then renames, so a failure while writing leaves the old log in place.
void FileCacheBox::rewriteCompactly() {
    auto temporary = path_;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        for (const auto& [key, value] : entries_) {
            out << nlohmann::ordered_json{{"key", key}, {"value", value}}.dump() << '\n';
        }
        out.flush();
        if (!out) {
            throw CacheBoxError("cannot write the cache box " + temporary.string());
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path_, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        throw CacheBoxError("cannot replace the cache box " + path_.string());
    }
}

void FileCacheBox::append(const nlohmann::ordered_json& line) {
    log_ << line.dump() << '\n';
    log_.flush();
    if (!log_) {
        // Without this the stream would stay failed and each later append would throw too.
        log_.clear();
        throw CacheBoxError("cannot write the cache box " + path_.string());
    }
}

std::optional<nlohmann::ordered_json> FileCacheBox::get(std::string_view key) const {
    return lookUp(entries_, key);
}

void FileCacheBox::put(std::string_view key, nlohmann::ordered_json value) {
    // Appended first, so that a throwing write leaves the map unchanged. The line takes a copy of
    // the value, which can then be moved below.
    append(nlohmann::ordered_json{{"key", key}, {"value", value}});
    entries_.insert_or_assign(std::string(key), std::move(value));
}

void FileCacheBox::remove(std::string_view key) {
    const auto it = entries_.find(key);
    if (it == entries_.end()) {
        return;
    }
    append(nlohmann::ordered_json{{"key", key}, {"removed", true}});
    entries_.erase(it);
}

} // namespace halvex::model
