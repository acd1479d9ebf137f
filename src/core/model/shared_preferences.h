#pragma once

// The settings store: a typed getter (and most often a setter) per setting
// over the box "SharedPreferences" in the data folder, with an in-memory cache
// of decoded values in front of the box. Every key, its type and its default
// are declared here and in shared_preferences.cpp, nowhere else.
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
    using DoubleMap = std::map<std::string, double, std::less<>>;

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

    // Master switch of the input bindings.
    bool hotkeysEnabled();
    void setHotkeysEnabled(bool value);
    bool udpForwarding();
    void setUdpForwarding(bool value);
    // Start the overlay process after sign-in.
    bool overlay();
    void setOverlay(bool value);
    bool autoOverlay(); // no setter
    bool rpmLights();
    void setRpmLights(bool value);
    bool autoRecord();
    void setAutoRecord(bool value);
    bool autoFullScreen();
    void setAutoFullScreen(bool value);
    bool flashFullScreen();
    void setFlashFullScreen(bool value);
    bool noFlashDashboard();
    void setNoFlashDashboard(bool value);
    bool optimalShiftSound();
    void setOptimalShiftSound(bool value);
    bool boxBoxSound();
    void setBoxBoxSound(bool value);
    bool optInTracking();
    void setOptInTracking(bool value);
    bool autoBackup();
    void setAutoBackup(bool value);
    bool autoSync();
    void setAutoSync(bool value);
    bool windowMaximized();
    void setWindowMaximized(bool value);
    // The overlay's element toggles, written by the overlay process.
    bool accelerometerOverlay();
    void setAccelerometerOverlay(bool value);
    bool raceNotificationsOverlay();
    void setRaceNotificationsOverlay(bool value);
    bool overlayMenuWidget();
    void setOverlayMenuWidget(bool value);
    bool deltaBarWidget();
    void setDeltaBarWidget(bool value);
    bool miniDashboardOverlay();
    void setMiniDashboardOverlay(bool value);
    bool telemetryGraphOverlay();
    void setTelemetryGraphOverlay(bool value);
    bool deltaWidgetOverlay();
    void setDeltaWidgetOverlay(bool value);
    bool startingRaceInputsOverlay();
    void setStartingRaceInputsOverlay(bool value);
    bool lapTimesWidgetOverlay();
    void setLapTimesWidgetOverlay(bool value);
    bool radarOverlay();
    void setRadarOverlay(bool value);
    bool autoDetectGame();
    void setAutoDetectGame(bool value);
    bool persistenceDebugLogging();
    void setPersistenceDebugLogging(bool value);

    // Enumerations, stored by value name (dashboardStyle by its key). A name
    // that matches no value is removed from the box and reads as the default;
    // an empty text reads as the default and stays.
    SpeedUnit speedUnits();
    void setSpeedUnits(SpeedUnit value);
    TempUnit tempUnits();
    void setTempUnits(TempUnit value);
    ReferenceLapType referenceLap();
    void setReferenceLap(ReferenceLapType value);
    HXRefreshRate refreshRate();
    void setRefreshRate(HXRefreshRate value);
    AutoStopRecordingTime autoStopRecordingTime();
    void setAutoStopRecordingTime(AutoStopRecordingTime value);
    DashboardStyle dashboardStyle();
    void setDashboardStyle(DashboardStyle value);

    // "MPH" for miles, else "KM/H".
    std::string_view speedUnitsName();
    // "°F" for fahrenheit, else "°C".
    std::string_view tempUnitsName();

    // A language code; by default the device's language, with deprecated
    // codes replaced ("iw" reads "he").
    std::string displayLanguage();
    void setDisplayLanguage(const std::string& code);
    // The language code the user picked: the non-empty text stored under
    // "displayLanguage", read from the box; none while the device's language
    // applies.
    std::optional<std::string> pickedDisplayLanguage();
    // The Forza Motorsport port as text, read only; default "5300".
    std::string updPort();
    // Object id in hexadecimal of the selected shift profile; none for none
    // (an empty text reads as none).
    std::optional<std::string> selectedShiftProfile();
    void setSelectedShiftProfile(const std::optional<std::string>& id);
    std::optional<std::string> dashboardTheme(); // no setter
    // A GameId name, returned as stored even when empty; default
    // "forzaMotorsport".
    std::string activeConnectionGameId();
    void setActiveConnectionGameId(const std::string& name);
    // Members must be floating-point numbers ({"width": 1280} fails and reads
    // as the default {"width": 1024.0, "height": 768.0}).
    DoubleMap windowSize();
    void setWindowSize(const DoubleMap& size);
    // Default {"x": -1.0, "y": -1.0}.
    DoubleMap windowPosition();
    void setWindowPosition(const DoubleMap& position);
    // The texts of the stored list; items that are no text are dropped.
    std::vector<std::string> plannedStrategyCompounds();
    void setPlannedStrategyCompounds(const std::vector<std::string>& compounds);

    // The stored binding list's JSON text, read from the box file so that the
    // other process's last write is seen: this process's own value while it
    // is not on the disk yet, else the file's non-empty member
    // "inputBindingsJson", else the backup's, else the box's; none when none
    // holds a text. Not cached.
    std::optional<std::string> inputBindingsJson();
    void setInputBindingsJson(const std::string& json);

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

    void write(std::string_view key, CacheValue cachedValue, Json stored);
    void initializeCache();
    void reportOnce(std::string_view key, std::exception_ptr error);
    std::optional<std::string> bindingsFromFile(const std::filesystem::path& file);

    Options options_;
    std::shared_ptr<CrashReporter> reporter_;
    std::shared_ptr<Box> box_;
    std::unordered_map<std::string, CacheValue, KeyHash, std::equal_to<>> cache_;
    bool cacheLoaded_ = false;
    std::unordered_set<std::string> reportedKeys_;
};

} // namespace halvex::model
