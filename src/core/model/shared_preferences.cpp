/*
 * Serves typed settings from an in-memory cache placed in front of a Box, a key-value store kept
 * in a file with a backup copy. The first read through the cache opens the box and preloads raw
 * values; typed readers then decode an entry, ask the box, or settle on a default, and remember
 * the outcome. Generated setters change the cache first and the box second, and undo the cache
 * when the box refuses. Input bindings, the last sync time, connection settings and the on-disk
 * queries bypass the cache when reading. Errors caught on the way go to the crash reporter, and
 * reads then answer with a default or nothing.
 */
#include "model/shared_preferences.h"

#include "model/data_folder.h"
#include "model/device_language.h"
#include "model/file_io.h"
#include "model/required.h"

#include <array>
#include <iostream>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace halvex::model {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kInputBindingsKey = setting_keys::inputBindingsJson;
constexpr std::string_view kLeaderboardLastSyncKey = setting_keys::leaderboardLastSync;

} // namespace

// Members are initialized in declaration order, and reporter_ and box_ read from options_ because
// the parameter has been moved from. options_ must therefore stay declared before both of them.
SharedPreferences::SharedPreferences(Options options)
    : options_(std::move(options))
    , reporter_(required(options_.crashReporter, "SharedPreferences", "a crash reporter"))
    , box_(options_.box) {}

SharedPreferences& SharedPreferences::instance() {
    // Built on the first call, and C++ guarantees that this happens once even with concurrent
    // callers. The empty folder, null box and empty locale source select the defaults in storage()
    // and deviceDefaultLanguage().
    static SharedPreferences preferences(Options{
        .dataFolder = {}, .box = nullptr, .crashReporter = processCrashReporter(), .deviceLocales = {}});
    return preferences;
}

Box& SharedPreferences::storage() {
    // Opening is put off until the first use, and a box passed in through the options skips the
    // folder work entirely. If a step here throws, box_ stays unset, so the next call tries again.
    if (!box_) {
        const std::filesystem::path folder = options_.dataFolder.empty() ? dataFolder() : options_.dataFolder;
        std::filesystem::create_directories(folder);
        std::clog << "[SharedPreferences] Initializing storage at " << folder.string() << '\n';
        box_ = openSharedBox(folder, kBoxName, reporter_);
    }
    return *box_;
}

namespace {

// The cached value when it is already a T.
template <typename T, typename Variant>
std::optional<T> cachedAs(const Variant& value) {
    // No conversion takes place: an entry holding another alternative gives nothing, and cached()
    // then goes on to the box.
    if (const T* typed = std::get_if<T>(&value)) {
        return *typed;
    }
    return std::nullopt;
}

} // namespace

// The typed read every getter goes through. `accept` answers from a cache
// entry, possibly decoding it in place, or gives nothing; `reader` reads the
// box and gives nothing when no usable value is stored, and the default is
// taken. Whatever is returned is cached.
template <typename T, typename Fallback, typename Accept, typename Reader>
T SharedPreferences::cached(std::string_view key, Fallback fallback, Accept accept, Reader reader) {
    // Preloading must come before the lookup, or the first read would miss entries that
    // initializeCache() is about to supply.
    if (!cacheLoaded_) {
        initializeCache();
    }
    try {
        if (const auto it = cache_.find(key); it != cache_.end()) {
            // The outer optional says whether the entry is usable at all. T may itself be an
            // optional, as in readNullableText(), where a hit can mean "known to have no text".
            if (std::optional<T> hit = accept(it->second)) {
                return std::move(*hit);
            }
        }
        std::optional<T> read = reader();
        T value = read ? std::move(*read) : fallback();
        // Defaults are remembered like stored values, so a missing setting does not cost a box
        // read again as long as `accept` takes the cached default. readText() refuses an empty one
        // and asks the box again.
        cache_.insert_or_assign(std::string(key), toCache(value));
        return value;
    } catch (...) {
        // A failing read is reported once per key, and the default cached below lets later reads
        // succeed without touching the faulty value, provided `accept` takes that default.
        reportOnce(key, std::current_exception());
        T value = fallback();
        cache_.insert_or_assign(std::string(key), toCache(value));
        return value;
    }
}

bool SharedPreferences::readBool(std::string_view key, bool fallback) {
    return cached<bool>(
        key, [fallback] { return fallback; }, [](CacheValue& value) { return cachedAs<bool>(value); },
        [&] { return storage().getBool(key); });
}

// Names are turned into enum values through enumFromName(), first from a cached string and then
// from the box. An unknown name in the cache is no hit, so the box reader runs and deals with it.
template <typename E>
E SharedPreferences::readEnum(std::string_view key, E fallback) {
    return cached<E>(
        key, [fallback] { return fallback; },
        [](CacheValue& value) -> std::optional<E> {
            if (auto decoded = cachedAs<E>(value)) {
                return decoded;
            }
            // A name the preload or a setter left: decode it once, in place.
            if (const auto* name = std::get_if<std::string>(&value); name != nullptr && !name->empty()) {
                if (const auto decoded = enumFromName<E>(*name)) {
                    // `name` points into `value`, so this assignment ends its life; `decoded` is a
                    // separate copy and stays good to return.
                    value = *decoded;
                    return decoded;
                }
            }
            return std::nullopt;
        },
        [&]() -> std::optional<E> {
            const auto name = storage().getString(key);
            if (!name || name->empty()) {
                return std::nullopt;
            }
            if (const auto decoded = enumFromName<E>(*name)) {
                return decoded;
            }
            // A name that matches no enum value is dropped from the box. cached() then stores the
            // fallback in the cache, while the box is left without an entry for this key.
            storage().remove(key);
            return std::nullopt;
        });
}

// An empty text counts as missing, both in the cache and in the box, so the result is empty only
// if the fallback is. The fallback is a function so that a costly default is computed only when
// needed.
std::string SharedPreferences::readText(std::string_view key, const std::function<std::string()>& fallback) {
    return cached<std::string>(
        key, fallback,
        [](CacheValue& value) -> std::optional<std::string> {
            if (const auto* text = std::get_if<std::string>(&value); text != nullptr && !text->empty()) {
                return *text;
            }
            return std::nullopt;
        },
        [&]() -> std::optional<std::string> {
            auto text = storage().getString(key);
            return text && !text->empty() ? text : std::nullopt;
        });
}

std::optional<std::string> SharedPreferences::readNullableText(std::string_view key) {
    using Text = std::optional<std::string>;
    return cached<Text>(
        key, [] { return Text(); },
        [](CacheValue& value) -> std::optional<Text> {
            if (std::holds_alternative<std::monostate>(value)) {
                // Text() is a hit without text, while std::nullopt means no hit. Mixing them up
                // would either send known absences back to the box or hide a stored text.
                return Text();
            }
            if (const auto* text = std::get_if<std::string>(&value); text != nullptr && !text->empty()) {
                return Text(*text);
            }
            return std::nullopt;
        },
        [&]() -> std::optional<Text> {
            auto text = storage().getString(key);
            if (text && !text->empty()) {
                return Text(std::move(text));
            }
            return std::nullopt;
        });
}

SharedPreferences::DoubleMap SharedPreferences::readDoubleMap(std::string_view key,
                                                              const DoubleMap& fallback) {
    return cached<DoubleMap>(
        key, [&fallback] { return fallback; }, [](CacheValue& value) { return cachedAs<DoubleMap>(value); },
        [&]() -> std::optional<DoubleMap> {
            const auto object = storage().getObject(key);
            if (!object) {
                return std::nullopt;
            }
            DoubleMap map;
            for (const auto& [name, member] : object->items()) {
                // JSON integers are refused too: with {"a": 1.5, "b": 2} the member b throws.
                // cached() catches that, reports it and returns the complete fallback, never a
                // half-filled map.
                if (!member.is_number_float()) {
                    throw BoxTypeError("\"" + std::string(key) + "\": member \"" + name + "\" is " +
                                       member.dump() + ", not a floating-point number");
                }
                map.emplace(name, member.get<double>());
            }
            return map;
        });
}

void SharedPreferences::write(std::string_view key, CacheValue cachedValue, Json stored) {
    // The cache changes before the box so that a key listener, called by the
    // box, reads the new value.
    std::optional<CacheValue> previous;
    auto it = cache_.find(key);
    if (it != cache_.end()) {
        // The old value is kept so that a failed put can restore it. An empty `previous` means
        // that the key had no entry before.
        previous = std::exchange(it->second, std::move(cachedValue));
    } else {
        it = cache_.emplace(std::string(key), std::move(cachedValue)).first;
    }
    try {
        storage().put(key, std::move(stored));
    } catch (...) {
        // Without this rollback, later reads would return a value the box never accepted. A key
        // that was new is erased again, so its next read goes back to the box.
        if (previous) {
            it->second = std::move(*previous);
        } else {
            cache_.erase(it);
        }
        // Failed writes are reported each time, unlike failed reads, which go through
        // reportOnce(). The exception stops here, so the setter's caller does not learn of it.
        reporter_->captureException(std::current_exception(),
                                    CrashContext{"preference", Json{{"option", key}}});
    }
}

void SharedPreferences::initializeCache() {
    // Set before the work starts, so preloading is attempted once even when it fails, and cached()
    // does not enter it again.
    cacheLoaded_ = true;
    try {
        Box& box = storage();
        // Values are gathered here first and moved to the cache after the loop. If one key throws
        // halfway, the cache has not been touched by the keys read before it.
        std::vector<std::pair<std::string_view, CacheValue>> loaded;
        for (const auto& spec : settingSpecs()) {
            if (spec.source != SettingSource::Preloaded) {
                continue;
            }
            const std::string_view key = spec.key;
            switch (spec.storedType) {
            case StoredType::boolean:
                if (const auto value = box.getBool(key)) {
                    loaded.emplace_back(key, *value);
                }
                break;
            case StoredType::number:
                if (const auto value = box.getDouble(key)) {
                    loaded.emplace_back(key, *value);
                }
                break;
            // Strings are kept as stored; readEnum() and readStyle() decode them on first use and
            // overwrite the entry with the typed value.
            case StoredType::string:
                if (auto value = box.getString(key)) {
                    loaded.emplace_back(key, std::move(*value));
                }
                break;
            case StoredType::object:
                if (auto value = box.getObject(key)) {
                    loaded.emplace_back(key, std::move(*value));
                }
                break;
            case StoredType::array:
                if (auto value = box.getList(key)) {
                    loaded.emplace_back(key, std::move(*value));
                }
                break;
            }
        }
        for (auto& [key, value] : loaded) {
            // A setter may have run before the first read, because write() does not preload. The
            // value just read from the box then replaces that entry.
            cache_.insert_or_assign(std::string(key), std::move(value));
        }
    } catch (...) {
        // Nothing is preloaded then; each setting is read from the box on its
        // first use, and only the faulty key fails.
        reporter_->captureException(std::current_exception());
    }
}

void SharedPreferences::reportOnce(std::string_view key, std::exception_ptr error) {
    // emplace() reports an insertion only for a key not seen before, so repeated failures of one
    // setting produce a single report, whichever read path they come from.
    if (reportedKeys_.emplace(key).second) {
        reporter_->captureException(std::move(error), CrashContext{"preference", Json{{"option", key}}});
    }
}

// Works like readEnum(), except that dashboardStyleFromKey() has no "unknown name" result to
// handle, so nothing is removed from the box here.
DashboardStyle SharedPreferences::readStyle(std::string_view key, DashboardStyle fallback) {
    return cached<DashboardStyle>(
        key, [fallback] { return fallback; },
        [](CacheValue& value) -> std::optional<DashboardStyle> {
            if (const auto* style = std::get_if<DashboardStyle>(&value)) {
                return *style;
            }
            if (const auto* styleKey = std::get_if<std::string>(&value)) {
                const DashboardStyle style = dashboardStyleFromKey(*styleKey);
                // The style is computed before this assignment because `styleKey` points into the
                // string being replaced.
                value = style;
                return style;
            }
            return std::nullopt;
        },
        [&]() -> std::optional<DashboardStyle> {
            const auto styleKey = storage().getString(key);
            if (!styleKey || styleKey->empty()) {
                return std::nullopt;
            }
            return dashboardStyleFromKey(*styleKey);
        });
}

// Units other than miles give "KM/H". The view refers to a string literal, so it stays valid for
// the whole run.
std::string_view SharedPreferences::speedUnitsName() {
    return speedUnits() == SpeedUnit::miles ? "MPH" : "KM/H";
}

std::string_view SharedPreferences::tempUnitsName() {
    return tempUnits() == TempUnit::fahrenheit ? "\u00b0F" : "\u00b0C";
}

// Texts, lists and objects. ---------------------------------------------------

std::string SharedPreferences::deviceDefaultLanguage() const {
    // A locale source given in the options takes precedence over the system's, which lets a caller
    // fix the result.
    return deviceLanguage(options_.deviceLocales ? options_.deviceLocales() : systemLocales());
}

std::optional<std::string> SharedPreferences::pickedDisplayLanguage() {
    try {
        // Asks the box and not the cache, because cached() also stores defaults there and a
        // default could not be told from a language the user picked.
        auto code = storage().getString("displayLanguage");
        return code && !code->empty() ? code : std::nullopt;
    } catch (...) {
        // displayLanguage() reports an unreadable value; here it is no pick.
        return std::nullopt;
    }
}

// Unlike readText(), an empty string is a proper value here: it is returned as stored and does not
// give way to the fallback.
std::string SharedPreferences::readRawText(std::string_view key, const std::string& fallback) {
    return cached<std::string>(
        key, [&fallback] { return fallback; }, [](CacheValue& value) { return cachedAs<std::string>(value); },
        [&] { return storage().getString(key); });
}

std::vector<std::string> SharedPreferences::readTextList(std::string_view key) {
    using Texts = std::vector<std::string>;
    return cached<Texts>(
        key, [] { return Texts(); }, [](CacheValue& value) { return cachedAs<Texts>(value); },
        [&]() -> std::optional<Texts> {
            const auto list = storage().getList(key);
            if (!list) {
                return std::nullopt;
            }
            Texts texts;
            for (const auto& item : *list) {
                // Items of other types are skipped without an error, so ["a", 3, "b"] gives "a"
                // and "b". This is more lenient than readDoubleMap(), which rejects the whole
                // object.
                if (item.is_string()) {
                    texts.push_back(item.get<std::string>());
                }
            }
            return texts;
        });
}

// The accessors of HALVEX_SETTINGS. -------------------------------------------

// clang-format off
#define HALVEX_SETTING_GET_Bool(key, Type, fallback) readBool(key, fallback)
#define HALVEX_SETTING_GET_Enum(key, Type, fallback) readEnum(key, fallback)
#define HALVEX_SETTING_GET_StyleKey(key, Type, fallback) readStyle(key, fallback)
#define HALVEX_SETTING_GET_Text(key, Type, fallback) readText(key, [] { return std::string(fallback); })
// The table's fallback is ignored for this kind; the device language is worked out when no usable
// text is stored.
#define HALVEX_SETTING_GET_Language(key, Type, fallback) readText(key, [this] { return deviceDefaultLanguage(); })
#define HALVEX_SETTING_GET_NullableText(key, Type, fallback) readNullableText(key)
#define HALVEX_SETTING_GET_RawText(key, Type, fallback) readRawText(key, fallback)
#define HALVEX_SETTING_GET_DoubleMap(key, Type, fallback) readDoubleMap(key, fallback)
#define HALVEX_SETTING_GET_TextList(key, Type, fallback) readTextList(key)

// `kind` picks the reader by token pasting: Bool becomes HALVEX_SETTING_GET_Bool, which expands to
// readBool(key, fallback). A new kind therefore needs a matching GET macro.
#define HALVEX_SETTING_GETTER(kind, key, getter, Type, fallback)                                               \
    Type SharedPreferences::getter() {                                                                       \
        return HALVEX_SETTING_GET_##kind(key, Type, fallback);                                               \
    }
// The value is passed on in two forms: toCache() gives what the typed readers find in the cache,
// storedForm() gives the JSON for the box. A new kind also needs a PARAM macro for the setter's
// argument.
#define HALVEX_SETTING_DEFINE_ReadWrite(kind, key, getter, setter, Type, fallback)                           \
    HALVEX_SETTING_GETTER(kind, key, getter, Type, fallback)                                                 \
    void SharedPreferences::setter(HALVEX_SETTING_PARAM_##kind(Type) value) {                                 \
        write(key, toCache(value), storedForm(value));                                                       \
    }
#define HALVEX_SETTING_DEFINE_ReadOnly(kind, key, getter, setter, Type, fallback)                            \
    HALVEX_SETTING_GETTER(kind, key, getter, Type, fallback)
// Special and None generate nothing here, so accessors for such settings have to be written by
// hand.
#define HALVEX_SETTING_DEFINE_Special(kind, key, getter, setter, Type, fallback)
#define HALVEX_SETTING_DEFINE_None(kind, key, getter, setter, Type, fallback)
#define HALVEX_SETTING_DEFINE(kind, key, getter, setter, access, Type, fallback, source)                      \
    HALVEX_SETTING_DEFINE_##access(kind, key, getter, setter, Type, fallback)
// clang-format on

HALVEX_SETTINGS(HALVEX_SETTING_DEFINE)

// Settings read outside the cache. --------------------------------------------

// The non-empty text under "inputBindingsJson" in a copy of the box file;
// nothing when the file is missing, empty or holds no such text.
std::optional<SharedPreferences::Json> SharedPreferences::boxFileObject(const std::filesystem::path& file) {
    const std::optional<std::string> text = readWholeFile(file);
    if (!text || text->empty()) {
        return std::nullopt;
    }
    // With exceptions turned off, malformed text parses to a discarded value, which is not an
    // object. A damaged file and one with, say, an array at the top thus both give nothing.
    // Otherwise the whole object is returned and callers look up their own key.
    Json parsed = Json::parse(*text, nullptr, false);
    if (!parsed.is_object()) {
        return std::nullopt;
    }
    return parsed;
}

std::optional<std::string> SharedPreferences::bindingsFromFile(const std::filesystem::path& file) {
    std::optional<Json> parsed;
    try {
        parsed = boxFileObject(file);
    } catch (...) {
        // An unreadable file falls through to the next copy like a damaged
        // one: no text would make the binding manager save its defaults over
        // the user's bindings.
        reportOnce(kInputBindingsKey, std::current_exception());
        return std::nullopt;
    }
    if (!parsed) {
        return std::nullopt;
    }
    const auto it = parsed->find(kInputBindingsKey);
    // The order of the tests matters: the iterator must be valid before it is used, and get_ref()
    // throws when the value is not a string.
    if (it == parsed->end() || !it->is_string() || it->get_ref<const std::string&>().empty()) {
        return std::nullopt;
    }
    return it->get<std::string>();
}

std::optional<std::string> SharedPreferences::inputBindingsJson() {
    try {
        Box& box = storage();
        // What this process saved last, until it is on the disk: the file
        // still holds the value before it.
        if (const auto own = box.unwrittenChange(kInputBindingsKey)) {
            if (own->is_string() && !own->get_ref<const std::string&>().empty()) {
                return own->get<std::string>();
            }
            // An unwritten change that is empty or not a string means there are no bindings now.
            // Going on to the files would bring back the older value.
            return std::nullopt;
        }
        if (auto text = bindingsFromFile(box.filePath())) {
            return text;
        }
        if (auto text = bindingsFromFile(box.backupPath())) {
            return text;
        }
        // Reached when neither file gave a text; the value held by the box itself is the last
        // resort.
        auto text = box.getString(kInputBindingsKey);
        return text && !text->empty() ? text : std::nullopt;
    } catch (...) {
        reportOnce(kInputBindingsKey, std::current_exception());
        return std::nullopt;
    }
}

void SharedPreferences::setInputBindingsJson(const std::string& json) {
    // The cache entry made here is not what inputBindingsJson() reads; that method finds the new
    // text through unwrittenChange() or in the files.
    write(kInputBindingsKey, json, json);
}

bool SharedPreferences::hotkeysEnabledOnDisk() {
    constexpr std::string_view key = setting_keys::hotkeysEnabled;
    // The lookup result is used unchecked and outside the try block, so this key must remain in
    // the settings table with a boolean fallback.
    const bool fallback = findSettingSpec(key)->fallback.get<bool>();
    const auto yesNo = [fallback](const Json& value) {
        // Values of another type are not converted: 1 or "true" gives the fallback.
        return value.is_boolean() ? value.get<bool>() : fallback;
    };
    try {
        Box& box = storage();
        if (const auto own = box.unwrittenChange(key)) {
            return yesNo(*own);
        }
        for (const auto& file : {box.filePath(), box.backupPath()}) {
            try {
                if (const auto parsed = boxFileObject(file)) {
                    const auto it = parsed->find(key);
                    // The first copy that parses to an object decides. If it lacks the key, the
                    // answer is the fallback, and the backup is not consulted.
                    return it != parsed->end() ? yesNo(*it) : fallback;
                }
            } catch (...) {
                reportOnce(key, std::current_exception()); // the backup may still serve
            }
        }
        const auto stored = box.get(key);
        return stored ? yesNo(*stored) : fallback;
    } catch (...) {
        reportOnce(key, std::current_exception());
        return fallback;
    }
}

// Keeps the parsed file in `copy` and reads it again only when size or modification time differ,
// or could not be fully determined. The returned reference points into `copy`, so a later call
// with the same `copy` may change what it shows.
const std::optional<SharedPreferences::Json>& SharedPreferences::diskCopy(DiskCopy& copy,
                                                                          const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) {
        // Missing (or unreadable): nothing to hold.
        copy = DiskCopy{};
        return copy.object;
    }
    const auto modified = std::filesystem::last_write_time(file, error);
    if (copy.read && !error && copy.size == size && copy.modified == modified) {
        return copy.object;
    }
    // The stamps are recorded before reading. If the read below throws, the next call with an
    // unchanged file returns the empty object instead of failing again; if the file changes during
    // the read, the older stamps normally cause a fresh read.
    copy = DiskCopy{.size = size,
                    .modified = error ? std::filesystem::file_time_type{} : modified,
                    .read = !error,
                    .object = std::nullopt};
    // Checked before the file is loaded, so an oversized file costs no memory. A size equal to the
    // limit is still read.
    if (size > kLargestBoxFileRead) {
        throw std::runtime_error("the settings file is larger than 1 MiB: " + file.filename().string());
    }
    copy.object = boxFileObject(file);
    return copy.object;
}

// Looks for the value in the order unwritten change, box file, backup. Unlike
// hotkeysEnabledOnDisk(), it does not end by asking the box for its value, and it returns the raw
// JSON without checking its type.
std::optional<SharedPreferences::Json> SharedPreferences::valueOnDisk(std::string_view key) {
    try {
        Box& box = storage();
        if (auto own = box.unwrittenChange(key)) {
            return own;
        }
        bool fileRead = false;
        try {
            if (const auto& object = diskCopy(fileCopy_, box.filePath())) {
                fileRead = true;
                const auto it = object->find(key);
                if (it != object->end()) {
                    return *it;
                }
                // A readable file without the key is a definite answer. Consulting the backup here
                // could return a value that the main file no longer has.
                return std::nullopt;
            }
        } catch (...) {
            reportOnce(key, std::current_exception()); // the backup may still serve
        }
        if (!fileRead) {
            if (const auto& object = diskCopy(backupCopy_, box.backupPath())) {
                const auto it = object->find(key);
                if (it != object->end()) {
                    return *it;
                }
            }
        }
        return std::nullopt;
    } catch (...) {
        reportOnce(key, std::current_exception());
        return std::nullopt;
    }
}

std::optional<TimePoint> SharedPreferences::leaderboardLastSync() {
    try {
        // Read from the box on each call; setLeaderboardLastSync() can therefore leave the cache
        // alone.
        const auto text = storage().getString(kLeaderboardLastSyncKey);
        if (!text || text->empty()) {
            return std::nullopt;
        }
        return parseIso8601(*text);
    } catch (...) {
        reportOnce(kLeaderboardLastSyncKey, std::current_exception());
        return std::nullopt;
    }
}

std::shared_future<void> SharedPreferences::setLeaderboardLastSync(TimePoint time) {
    try {
        return storage().put(kLeaderboardLastSyncKey, formatIso8601Utc(time));
    } catch (...) {
        reporter_->captureException(std::current_exception(),
                                    CrashContext{"preference", Json{{"option", kLeaderboardLastSyncKey}}});
        // When put() throws there is no future to return, so the exception is placed in a new one.
        // Callers then meet this failure through get(), as they would one that arrives later. The
        // shared state outlives the local promise.
        std::promise<void> failed;
        failed.set_exception(std::current_exception());
        return failed.get_future().share();
    }
}

// Gives each game name its own entry by appending it directly to a common prefix, with no
// separator. Changing an enum name would leave the settings stored under the old key unreachable.
std::string SharedPreferences::connectionSettingsKey(GameId game) {
    return std::string(setting_keys::getConnectionSettingsJson) + std::string(enumName(game));
}

std::optional<std::string> SharedPreferences::getConnectionSettingsJson(GameId game) {
    const std::string key = connectionSettingsKey(game);
    try {
        // An empty stored text is returned as it is, unlike in readText(). The key includes the
        // game, so failures are reported once per game.
        return storage().getString(key);
    } catch (...) {
        reportOnce(key, std::current_exception());
        return std::nullopt;
    }
}

void SharedPreferences::setConnectionSettingsJson(GameId game, const std::string& json) {
    const std::string key = connectionSettingsKey(game);
    try {
        storage().put(key, json);
        // Comes after the put, so a put that throws leaves the cache as it was and needs no
        // rollback. A listener called by the box loses nothing by this order, since
        // getConnectionSettingsJson() reads the box directly.
        cache_.insert_or_assign(key, json);
    } catch (...) {
        reporter_->captureException(std::current_exception(),
                                    CrashContext{"preference", Json{{"option", key}}});
    }
}

} // namespace halvex::model
