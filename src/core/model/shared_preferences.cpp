#include "model/shared_preferences.h"

#include "model/data_folder.h"
#include "model/device_language.h"
#include "model/file_io.h"
#include "model/required.h"

#include <array>
#include <iostream>
#include <utility>

namespace halvex::model {

namespace {

using Json = nlohmann::ordered_json;

// The keys the first typed read loads in one go, by stored type. "redLine",
// "shiftLight", "manualShiftLights", "strategyWidgetOverlay" and
// "lastRequestDate" have no accessor; they are loaded all the same, so a value
// of another type under one of them fails the preload as under any other key.
constexpr std::array<std::string_view, 26> kPreloadedBools{"hotkeysEnabled",
                                                           "udpForwarding",
                                                           "overlay",
                                                           "autoOverlay",
                                                           "rpmLights",
                                                           "autoRecord",
                                                           "autoFullScreen",
                                                           "flashFullScreen",
                                                           "noFlashDashboard",
                                                           "optimalShiftSound",
                                                           "boxBoxSound",
                                                           "optInTracking",
                                                           "autoBackup",
                                                           "autoSync",
                                                           "windowMaximized",
                                                           "accelerometerOverlay",
                                                           "raceNotificationsOverlay",
                                                           "overlayMenuWidget",
                                                           "deltaBarWidget",
                                                           "miniDashboardOverlay",
                                                           "telemetryGraphOverlay",
                                                           "deltaWidgetOverlay",
                                                           "startingRaceInputsOverlay",
                                                           "lapTimesWidgetOverlay",
                                                           "manualShiftLights",
                                                           "strategyWidgetOverlay"};
constexpr std::array<std::string_view, 10> kPreloadedTexts{"refreshRate",
                                                           "updPort",
                                                           "speedUnits",
                                                           "tempUnits",
                                                           "referenceLap",
                                                           "displayLanguage",
                                                           "autoStopRecordingTime",
                                                           "selectedShiftProfile",
                                                           "lastRequestDate",
                                                           "dashboardTheme"};
constexpr std::array<std::string_view, 2> kPreloadedDoubles{"redLine", "shiftLight"};
constexpr std::array<std::string_view, 2> kPreloadedObjects{"windowSize", "windowPosition"};
constexpr std::array<std::string_view, 1> kPreloadedLists{"plannedStrategyCompounds"};
static_assert(kPreloadedBools.size() + kPreloadedTexts.size() + kPreloadedDoubles.size() +
                  kPreloadedObjects.size() + kPreloadedLists.size() ==
              41);

constexpr std::string_view kInputBindingsKey = "inputBindingsJson";
constexpr std::string_view kLeaderboardLastSyncKey = "leaderboardLastSync";

const SharedPreferences::DoubleMap& defaultWindowSize() {
    static const SharedPreferences::DoubleMap size{{"width", 1024.0}, {"height", 768.0}};
    return size;
}

const SharedPreferences::DoubleMap& defaultWindowPosition() {
    static const SharedPreferences::DoubleMap position{{"x", -1.0}, {"y", -1.0}};
    return position;
}

} // namespace

SharedPreferences::SharedPreferences(Options options)
    : options_(std::move(options))
    , reporter_(required(options_.crashReporter, "SharedPreferences", "a crash reporter"))
    , box_(options_.box) {}

SharedPreferences& SharedPreferences::instance() {
    static SharedPreferences preferences(Options{
        .dataFolder = {}, .box = nullptr, .crashReporter = processCrashReporter(), .deviceLocales = {}});
    return preferences;
}

Box& SharedPreferences::storage() {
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
    if (!cacheLoaded_) {
        initializeCache();
    }
    try {
        if (const auto it = cache_.find(key); it != cache_.end()) {
            if (std::optional<T> hit = accept(it->second)) {
                return std::move(*hit);
            }
        }
        std::optional<T> read = reader();
        T value = read ? std::move(*read) : fallback();
        cache_.insert_or_assign(std::string(key), toCache(value));
        return value;
    } catch (...) {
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
            storage().remove(key);
            return std::nullopt;
        });
}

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
        previous = std::exchange(it->second, std::move(cachedValue));
    } else {
        it = cache_.emplace(std::string(key), std::move(cachedValue)).first;
    }
    try {
        storage().put(key, std::move(stored));
    } catch (...) {
        if (previous) {
            it->second = std::move(*previous);
        } else {
            cache_.erase(it);
        }
        reporter_->captureException(std::current_exception(),
                                    CrashContext{"preference", Json{{"option", key}}});
    }
}

void SharedPreferences::initializeCache() {
    cacheLoaded_ = true;
    try {
        Box& box = storage();
        std::vector<std::pair<std::string_view, CacheValue>> loaded;
        for (const auto key : kPreloadedBools) {
            if (const auto value = box.getBool(key)) {
                loaded.emplace_back(key, *value);
            }
        }
        for (const auto key : kPreloadedTexts) {
            if (auto value = box.getString(key)) {
                loaded.emplace_back(key, std::move(*value));
            }
        }
        for (const auto key : kPreloadedDoubles) {
            if (const auto value = box.getDouble(key)) {
                loaded.emplace_back(key, *value);
            }
        }
        for (const auto key : kPreloadedObjects) {
            if (auto value = box.getObject(key)) {
                loaded.emplace_back(key, std::move(*value));
            }
        }
        for (const auto key : kPreloadedLists) {
            if (auto value = box.getList(key)) {
                loaded.emplace_back(key, std::move(*value));
            }
        }
        for (auto& [key, value] : loaded) {
            cache_.insert_or_assign(std::string(key), std::move(value));
        }
    } catch (...) {
        // Nothing is preloaded then; each setting is read from the box on its
        // first use, and only the faulty key fails.
        reporter_->captureException(std::current_exception());
    }
}

void SharedPreferences::reportOnce(std::string_view key, std::exception_ptr error) {
    if (reportedKeys_.emplace(key).second) {
        reporter_->captureException(std::move(error), CrashContext{"preference", Json{{"option", key}}});
    }
}

// Booleans. -------------------------------------------------------------------

// The getter has the name of its key.
#define HALVEX_BOOL_SETTING(key, fallback)                                                                   \
    bool SharedPreferences::key() {                                                                          \
        return readBool(#key, fallback);                                                                     \
    }
#define HALVEX_BOOL_SETTING_WITH_SETTER(key, setter, fallback)                                               \
    HALVEX_BOOL_SETTING(key, fallback)                                                                       \
    void SharedPreferences::setter(bool value) {                                                             \
        write(#key, value, value);                                                                           \
    }

HALVEX_BOOL_SETTING_WITH_SETTER(hotkeysEnabled, setHotkeysEnabled, true)
HALVEX_BOOL_SETTING_WITH_SETTER(udpForwarding, setUdpForwarding, false)
HALVEX_BOOL_SETTING_WITH_SETTER(overlay, setOverlay, true)
HALVEX_BOOL_SETTING(autoOverlay, true)
HALVEX_BOOL_SETTING_WITH_SETTER(rpmLights, setRpmLights, true)
HALVEX_BOOL_SETTING_WITH_SETTER(autoRecord, setAutoRecord, true)
HALVEX_BOOL_SETTING_WITH_SETTER(autoFullScreen, setAutoFullScreen, true)
HALVEX_BOOL_SETTING_WITH_SETTER(flashFullScreen, setFlashFullScreen, false)
HALVEX_BOOL_SETTING_WITH_SETTER(noFlashDashboard, setNoFlashDashboard, false)
HALVEX_BOOL_SETTING_WITH_SETTER(optimalShiftSound, setOptimalShiftSound, false)
HALVEX_BOOL_SETTING_WITH_SETTER(boxBoxSound, setBoxBoxSound, true)
HALVEX_BOOL_SETTING_WITH_SETTER(optInTracking, setOptInTracking, true)
HALVEX_BOOL_SETTING_WITH_SETTER(autoBackup, setAutoBackup, true)
HALVEX_BOOL_SETTING_WITH_SETTER(autoSync, setAutoSync, false)
HALVEX_BOOL_SETTING_WITH_SETTER(windowMaximized, setWindowMaximized, true)
HALVEX_BOOL_SETTING_WITH_SETTER(accelerometerOverlay, setAccelerometerOverlay, true)
HALVEX_BOOL_SETTING_WITH_SETTER(raceNotificationsOverlay, setRaceNotificationsOverlay, true)
HALVEX_BOOL_SETTING_WITH_SETTER(overlayMenuWidget, setOverlayMenuWidget, true)
HALVEX_BOOL_SETTING_WITH_SETTER(deltaBarWidget, setDeltaBarWidget, true)
HALVEX_BOOL_SETTING_WITH_SETTER(miniDashboardOverlay, setMiniDashboardOverlay, true)
HALVEX_BOOL_SETTING_WITH_SETTER(telemetryGraphOverlay, setTelemetryGraphOverlay, true)
HALVEX_BOOL_SETTING_WITH_SETTER(deltaWidgetOverlay, setDeltaWidgetOverlay, true)
HALVEX_BOOL_SETTING_WITH_SETTER(startingRaceInputsOverlay, setStartingRaceInputsOverlay, true)
HALVEX_BOOL_SETTING_WITH_SETTER(lapTimesWidgetOverlay, setLapTimesWidgetOverlay, true)
HALVEX_BOOL_SETTING_WITH_SETTER(radarOverlay, setRadarOverlay, true)
HALVEX_BOOL_SETTING_WITH_SETTER(autoDetectGame, setAutoDetectGame, true)
HALVEX_BOOL_SETTING_WITH_SETTER(persistenceDebugLogging, setPersistenceDebugLogging, false)

#undef HALVEX_BOOL_SETTING_WITH_SETTER
#undef HALVEX_BOOL_SETTING

// Enumerations. ---------------------------------------------------------------

namespace {

template <typename E>
Json nameOf(E value) {
    return std::string(enumName(value));
}

} // namespace

// The getter has the name of its key; the setter stores the value's name.
#define HALVEX_ENUM_SETTING(key, setter, Type, fallback)                                                     \
    Type SharedPreferences::key() {                                                                          \
        return readEnum(#key, Type::fallback);                                                               \
    }                                                                                                        \
    void SharedPreferences::setter(Type value) {                                                             \
        write(#key, value, nameOf(value));                                                                   \
    }

HALVEX_ENUM_SETTING(speedUnits, setSpeedUnits, SpeedUnit, miles)
HALVEX_ENUM_SETTING(tempUnits, setTempUnits, TempUnit, fahrenheit)
HALVEX_ENUM_SETTING(referenceLap, setReferenceLap, ReferenceLapType, bestLap)
HALVEX_ENUM_SETTING(refreshRate, setRefreshRate, HXRefreshRate, hz60)
HALVEX_ENUM_SETTING(autoStopRecordingTime, setAutoStopRecordingTime, AutoStopRecordingTime, twoMinutes)

#undef HALVEX_ENUM_SETTING

DashboardStyle SharedPreferences::dashboardStyle() {
    constexpr std::string_view key = "dashboardStyle";
    return cached<DashboardStyle>(
        key, [] { return DashboardStyle::modern; },
        [](CacheValue& value) -> std::optional<DashboardStyle> {
            if (const auto* style = std::get_if<DashboardStyle>(&value)) {
                return *style;
            }
            if (const auto* styleKey = std::get_if<std::string>(&value)) {
                const DashboardStyle style = dashboardStyleFromKey(*styleKey);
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

void SharedPreferences::setDashboardStyle(DashboardStyle value) {
    write("dashboardStyle", value, std::string(dashboardStyleKey(value)));
}

std::string_view SharedPreferences::speedUnitsName() {
    return speedUnits() == SpeedUnit::miles ? "MPH" : "KM/H";
}

std::string_view SharedPreferences::tempUnitsName() {
    return tempUnits() == TempUnit::fahrenheit ? "\u00b0F" : "\u00b0C";
}

// Texts, lists and objects. ---------------------------------------------------

std::string SharedPreferences::displayLanguage() {
    return readText("displayLanguage", [this] {
        return deviceLanguage(options_.deviceLocales ? options_.deviceLocales() : systemLocales());
    });
}

void SharedPreferences::setDisplayLanguage(const std::string& code) {
    write("displayLanguage", code, code);
}

std::optional<std::string> SharedPreferences::pickedDisplayLanguage() {
    try {
        auto code = storage().getString("displayLanguage");
        return code && !code->empty() ? code : std::nullopt;
    } catch (...) {
        // displayLanguage() reports an unreadable value; here it is no pick.
        return std::nullopt;
    }
}

std::string SharedPreferences::updPort() {
    return readText("updPort", [] { return std::string("5300"); });
}

std::optional<std::string> SharedPreferences::selectedShiftProfile() {
    return readNullableText("selectedShiftProfile");
}

void SharedPreferences::setSelectedShiftProfile(const std::optional<std::string>& id) {
    write("selectedShiftProfile", toCache(id), id ? Json(*id) : Json(nullptr));
}

std::optional<std::string> SharedPreferences::dashboardTheme() {
    return readNullableText("dashboardTheme");
}

std::string SharedPreferences::activeConnectionGameId() {
    constexpr std::string_view key = "activeConnectionGameId";
    return cached<std::string>(
        key, [] { return std::string(enumName(GameId::forzaMotorsport)); },
        [](CacheValue& value) { return cachedAs<std::string>(value); },
        [&] { return storage().getString(key); });
}

void SharedPreferences::setActiveConnectionGameId(const std::string& name) {
    write("activeConnectionGameId", name, name);
}

namespace {

Json objectOf(const SharedPreferences::DoubleMap& map) {
    Json object = Json::object();
    for (const auto& [name, value] : map) {
        object[name] = value;
    }
    return object;
}

} // namespace

SharedPreferences::DoubleMap SharedPreferences::windowSize() {
    return readDoubleMap("windowSize", defaultWindowSize());
}

void SharedPreferences::setWindowSize(const DoubleMap& size) {
    write("windowSize", size, objectOf(size));
}

SharedPreferences::DoubleMap SharedPreferences::windowPosition() {
    return readDoubleMap("windowPosition", defaultWindowPosition());
}

void SharedPreferences::setWindowPosition(const DoubleMap& position) {
    write("windowPosition", position, objectOf(position));
}

std::vector<std::string> SharedPreferences::plannedStrategyCompounds() {
    constexpr std::string_view key = "plannedStrategyCompounds";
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
                if (item.is_string()) {
                    texts.push_back(item.get<std::string>());
                }
            }
            return texts;
        });
}

void SharedPreferences::setPlannedStrategyCompounds(const std::vector<std::string>& compounds) {
    write("plannedStrategyCompounds", compounds, Json(compounds));
}

// Settings read outside the cache. --------------------------------------------

// The non-empty text under "inputBindingsJson" in a copy of the box file;
// nothing when the file is missing, empty or holds no such text.
std::optional<std::string> SharedPreferences::bindingsFromFile(const std::filesystem::path& file) {
    std::optional<std::string> text;
    try {
        text = readWholeFile(file);
    } catch (...) {
        // An unreadable file falls through to the next copy like a damaged
        // one: no text would make the binding manager save its defaults over
        // the user's bindings.
        reportOnce(kInputBindingsKey, std::current_exception());
        return std::nullopt;
    }
    if (!text || text->empty()) {
        return std::nullopt;
    }
    const Json parsed = Json::parse(*text, nullptr, false);
    if (!parsed.is_object()) {
        return std::nullopt;
    }
    const auto it = parsed.find(kInputBindingsKey);
    if (it == parsed.end() || !it->is_string() || it->get_ref<const std::string&>().empty()) {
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
            return std::nullopt;
        }
        if (auto text = bindingsFromFile(box.filePath())) {
            return text;
        }
        if (auto text = bindingsFromFile(box.backupPath())) {
            return text;
        }
        auto text = box.getString(kInputBindingsKey);
        return text && !text->empty() ? text : std::nullopt;
    } catch (...) {
        reportOnce(kInputBindingsKey, std::current_exception());
        return std::nullopt;
    }
}

void SharedPreferences::setInputBindingsJson(const std::string& json) {
    write(kInputBindingsKey, json, json);
}

std::optional<TimePoint> SharedPreferences::leaderboardLastSync() {
    try {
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
        std::promise<void> failed;
        failed.set_exception(std::current_exception());
        return failed.get_future().share();
    }
}

std::string SharedPreferences::connectionSettingsKey(GameId game) {
    return "connection." + std::string(enumName(game));
}

std::optional<std::string> SharedPreferences::getConnectionSettingsJson(GameId game) {
    const std::string key = connectionSettingsKey(game);
    try {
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
        cache_.insert_or_assign(key, json);
    } catch (...) {
        reporter_->captureException(std::current_exception(),
                                    CrashContext{"preference", Json{{"option", key}}});
    }
}

} // namespace halvex::model
