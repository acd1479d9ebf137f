#pragma once

// One named box of the key-value cache store: JSON values under text keys.
// The cache is disposable by design: whatever a box loses is fetched again, so
// the file-backed box favours never getting stuck over keeping every byte.

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace halvex::model {

// A box cannot be opened or written.
class CacheBoxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CacheBox {
public:
    virtual ~CacheBox() = default;

    // The value under `key`, or nothing when the key is absent.
    virtual std::optional<nlohmann::ordered_json> get(std::string_view key) const = 0;
    // Replaces any earlier value under `key`. Throws CacheBoxError when it cannot be stored.
    virtual void put(std::string_view key, nlohmann::ordered_json value) = 0;
    // Absent keys are ignored. Throws CacheBoxError when it cannot be stored.
    virtual void remove(std::string_view key) = 0;
};

class MemoryCacheBox final : public CacheBox {
public:
    std::optional<nlohmann::ordered_json> get(std::string_view key) const override;
    void put(std::string_view key, nlohmann::ordered_json value) override;
    void remove(std::string_view key) override;

private:
    std::map<std::string, nlohmann::ordered_json, std::less<>> entries_;
};

// A box kept in the file <folder>/<name>.cachebox as a log of JSON lines, one
// per write ({"key": k, "value": v}) or removal ({"key": k, "removed": true}),
// so that a write appends one line instead of rewriting the box. Opening
// replays the log; a line that does not parse (a write cut short) is skipped.
// The log is rewritten compactly at open when most of its lines are outdated.
// All values are held in memory; the file is only appended to.
class FileCacheBox final : public CacheBox {
public:
    // Box names are the program's own fixed words ("carsData", "league"): a name
    // that is empty, "." or "..", or holds a path separator is refused with
    // std::invalid_argument. Throws CacheBoxError when the folder or file cannot
    // be created or read.
    static std::unique_ptr<FileCacheBox> open(const std::filesystem::path& folder, std::string_view name);

    std::optional<nlohmann::ordered_json> get(std::string_view key) const override;
    void put(std::string_view key, nlohmann::ordered_json value) override;
    void remove(std::string_view key) override;

    const std::filesystem::path& path() const { return path_; }

private:
    explicit FileCacheBox(std::filesystem::path path);
    void load();
    void rewriteCompactly();
    void append(const nlohmann::ordered_json& line);

    std::filesystem::path path_;
    std::ofstream log_;
    std::map<std::string, nlohmann::ordered_json, std::less<>> entries_;
};

} // namespace halvex::model
