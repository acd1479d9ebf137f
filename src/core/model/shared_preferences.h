#pragma once

// The settings store: a typed getter (and most often a setter) per setting
// over the box "SharedPreferences" in the data folder, with an in-memory cache
// of decoded values in front of the box. Every key, its type, its default and
// how it is read are declared once, in model/settings_table.h.
//
// Reading: the first typed read of the process preloads the box's common keys
// into the cache; after that a setting is answered from the cache (one lookup
// and one type test) once it has been read. Getters never fail: a value that
// cannot be read gives the setting's default, the failure is reported to the
// crash-report client once per key and process, and the default is cached so
// that readers called per telemetry datagram never report in a loop. Reading
// never writes a default to the box.
//
// Writing: a setter puts the value into the cache and the box at once; the box
// persists it on its writer thread and reports a failed disk write. A value
// the box refuses (a text that is not UTF-8, a non-finite number) is reported
// and leaves the setting as it was.
//
// The cache is never refreshed from the file. The settings the other process
// changes are read from the file directly (inputBindingsJson) or through the
// box each time (connection settings, leaderboardLastSync).
//
// Not thread-safe: one thread (the user-interface thread) uses it.

#include "model/box.h"
#include "model/crash_reporter.h"
#include "model/enums.h"
#include "model/iso8601.h"
#include "model/settings_table.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace halvex::model {

class SharedPreferences {
public:
    using DoubleMap = SettingsDoubleMap;

    static constexpr std::string_view kBoxName = "SharedPreferences";

    struct Options {
        // Folder of the box; empty for dataFolder().
        std::filesystem::path dataFolder;
        // The box to use; null to open the box "SharedPreferences" of
        // dataFolder on first use, sharing one already open in the process.
        std::shared_ptr<Box> box;
        // Required.
        std::shared_ptr<CrashReporter> crashReporter;
        // The device's preferred locales, most preferred first; null for
        // systemLocales().
        std::function<std::vector<std::string>()> deviceLocales;
    };

    explicit SharedPreferences(Options options);
    SharedPreferences(const SharedPreferences&) = delete;
    SharedPreferences& operator=(const SharedPreferences&) = delete;

    // The process's one store, over the default data folder and reporting to
    // processCrashReporter(); created on first use. Only the program's entry
    // chooses it; everything else is given its store.
    static SharedPreferences& instance();

    // The box, for keys without an accessor here and for key listeners.
    // Opened on first use; throws when the data folder cannot be created.
    Box& storage();

    // The typed getter and setter of each ReadWrite and ReadOnly row of
    // HALVEX_SETTINGS (model/settings_table.h), e.g. bool autoRecord() and
    // void setAutoRecord(bool).
#define HALVEX_SETTING_DECLARE_ReadWrite(kind, getter, setter, Type)                                         \
    Type getter();                                                                                           \
    void setter(HALVEX_SETTING_PARAM_##kind(Type) value);
#define HALVEX_SETTING_DECLARE_ReadOnly(kind, getter, setter, Type) Type getter();
#define HALVEX_SETTING_DECLARE_Special(kind, getter, setter, Type)
#define HALVEX_SETTING_DECLARE_None(kind, getter, setter, Type)
#define HALVEX_SETTING_DECLARE(kind, key, getter, setter, access, Type, fallback, source)                    \
    HALVEX_SETTING_DECLARE_##access(kind, getter, setter, Type)
    HALVEX_SETTINGS(HALVEX_SETTING_DECLARE)
#undef HALVEX_SETTING_DECLARE

    // "MPH" for miles, else "KM/H".
    std::string_view speedUnitsName();
    // "°F" for fahrenheit, else "°C".
    std::string_view tempUnitsName();

    // The language code the user picked: the non-empty text stored under
    // "displayLanguage", read from the box; none while the device's language
    // applies.
    std::optional<std::string> pickedDisplayLanguage();

    // The stored binding list's JSON text, read from the box file so that the
    // other process's last write is seen: this process's own value while it
    // is not on the disk yet, else the file's non-empty member
    // "inputBindingsJson", else the backup's, else the box's; none when none
    // holds a text. Not cached.
    std::optional<std::string> inputBindingsJson();
    void setInputBindingsJson(const std::string& json);

    // The master switch of the input bindings as the box file holds it, for
    // the process that does not write it (the overlay follows the main
    // window's settings page): this process's own value while it is not on
    // the disk yet, else the file's, else the backup's when the file cannot
    // be read, else the box's; the default when none holds a yes/no. Not
    // cached; errors are reported once and give the default.
    bool hotkeysEnabledOnDisk();

    // The largest box file read by valueOnDisk.
    static constexpr std::uintmax_t kLargestBoxFileRead = 1024 * 1024;

    // One setting as the box file holds it, for the process that does not
    // write it (the overlay follows the main window's shift profile and
    // reference lap): this process's own value while it is not on the disk
    // yet, else the file's member, else the backup's when the file cannot be
    // read; none when none holds the key. A copy is parsed again only when
    // its size or modification time changed, and never when it is larger
    // than kLargestBoxFileRead. Not cached in the typed cache; errors are
    // reported once and give none.
    std::optional<nlohmann::ordered_json> valueOnDisk(std::string_view key);

    // Time of the last leaderboard synchronisation; none when never or when
    // the stored text is no ISO 8601 time. Read from the box each time.
    std::optional<TimePoint> leaderboardLastSync();
    // Stores the time as ISO 8601 text in the box only; the future completes
    // when it is on the disk or holds the write's error.
    std::shared_future<void> setLeaderboardLastSync(TimePoint time);

    // "connection." followed by the game's name, e.g. "connection.f125".
    static std::string connectionSettingsKey(GameId game);
    // The game's stored JSON text (see GameConnectionSettings), read from the
    // box each time; none when nothing is stored or on an error (reported).
    std::optional<std::string> getConnectionSettingsJson(GameId game);
    void setConnectionSettingsJson(GameId game, const std::string& json);

private:
    using Json = nlohmann::ordered_json;
    // Raw box values (bool, double, text, object or list as JSON) as the
    // preload puts them, or decoded values as the getters leave them.
    using CacheValue = std::variant<std::monostate, bool, double, std::string, Json, SpeedUnit, TempUnit,
                                    ReferenceLapType, HXRefreshRate, AutoStopRecordingTime, DashboardStyle,
                                    DoubleMap, std::vector<std::string>>;
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    template <typename T>
    static CacheValue toCache(const T& value) {
        return CacheValue(value);
    }
    static CacheValue toCache(const std::optional<std::string>& value) {
        return value ? CacheValue(*value) : CacheValue(std::monostate{});
    }
    template <typename T, typename Fallback, typename Accept, typename Reader>
    T cached(std::string_view key, Fallback fallback, Accept accept, Reader reader);
    bool readBool(std::string_view key, bool fallback);
    template <typename E>
    E readEnum(std::string_view key, E fallback);
    // A text setting of which an empty text reads as the default.
    std::string readText(std::string_view key, const std::function<std::string()>& fallback);
    std::optional<std::string> readNullableText(std::string_view key);
    DoubleMap readDoubleMap(std::string_view key, const DoubleMap& fallback);
    // A dashboard style stored by its key.
    DashboardStyle readStyle(std::string_view key, DashboardStyle fallback);
    // A text returned as stored, even when empty.
    std::string readRawText(std::string_view key, const std::string& fallback);
    std::vector<std::string> readTextList(std::string_view key);
    std::string deviceDefaultLanguage() const;

    void write(std::string_view key, CacheValue cachedValue, Json stored);
    void initializeCache();
    void reportOnce(std::string_view key, std::exception_ptr error);
    std::optional<std::string> bindingsFromFile(const std::filesystem::path& file);
    // The box file's object, read afresh; none when it is missing, empty, or
    // not an object. Throws when it cannot be read.
    std::optional<Json> boxFileObject(const std::filesystem::path& file);

    // A box file as valueOnDisk last parsed it.
    struct DiskCopy {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type modified{};
        bool read = false;
        std::optional<Json> object; // none: missing, damaged or too large
    };
    const std::optional<Json>& diskCopy(DiskCopy& copy, const std::filesystem::path& file);

    Options options_;
    DiskCopy fileCopy_;
    DiskCopy backupCopy_;
    std::shared_ptr<CrashReporter> reporter_;
    std::shared_ptr<Box> box_;
    std::unordered_map<std::string, CacheValue, KeyHash, std::equal_to<>> cache_;
    bool cacheLoaded_ = false;
    std::unordered_set<std::string> reportedKeys_;
};

} // namespace halvex::model
