#pragma once

// Every setting of the settings store, described once. The store's typed
// getters and setters, the keys its first read preloads, the Qt-facing
// properties and the tests' table of defaults are all made from
// HALVEX_SETTINGS; a new setting is one row here.
//
// A row is X(kind, "key", getter, setter, access, Type, fallback, source):
//   kind     how the value is stored and read:
//            Bool          a JSON boolean
//            Enum          the value's name (enumName); a name that matches no
//                          value is removed from the box and reads as the
//                          default, an empty text reads as the default and stays
//            StyleKey      a dashboard style by its key (dashboardStyleKey); a
//                          key that matches none reads as modern and stays
//            Text          a text; an empty text reads as the default
//            Language      a language code; the default is the device's
//                          language with deprecated codes replaced ("iw" reads
//                          "he"); an empty text reads as the default
//            NullableText  a text, none for none (stored as null); an empty
//                          text reads as none
//            RawText       a text, returned as stored even when empty
//            DoubleMap     an object of floating-point numbers ({"width": 1280}
//                          fails: 1280 is an integer)
//            TextList      a list; items that are no text are dropped
//            Double        a floating-point number
//            FileText      a text read from the box file itself (see
//                          SharedPreferences::inputBindingsJson)
//            FileTime      an ISO 8601 time read from the box each time
//            PerGame       a text per game under "key" + the game's name
//   access   ReadWrite (getter and setter), ReadOnly (getter only), Special
//            (hand-written accessors, see SharedPreferences), None (no
//            accessor; the key is still preloaded, so a value of another type
//            under it fails the preload as under any other key)
//   Type     the getter's value type
//   fallback what a key without a usable value reads
//   source   Preloaded (loaded by the first typed read, then cached), Cached
//            (read from the box on first use, then cached), Direct (read
//            from the box or its file each time, never cached)
//
// Stored keys, types and defaults are what users' settings files hold: they
// change only together with a migration of those files.

#include "model/enums.h"
#include "model/iso8601.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

// clang-format off
#define HALVEX_SETTINGS(X) \
    /* Master switch of the input bindings. */ \
    X(Bool, "hotkeysEnabled", hotkeysEnabled, setHotkeysEnabled, ReadWrite, bool, true, Preloaded) \
    X(Bool, "udpForwarding", udpForwarding, setUdpForwarding, ReadWrite, bool, false, Preloaded) \
    /* Start the overlay process after sign-in. */ \
    X(Bool, "overlay", overlay, setOverlay, ReadWrite, bool, true, Preloaded) \
    X(Bool, "autoOverlay", autoOverlay, setAutoOverlay, ReadOnly, bool, true, Preloaded) \
    X(Bool, "rpmLights", rpmLights, setRpmLights, ReadWrite, bool, true, Preloaded) \
    X(Bool, "autoRecord", autoRecord, setAutoRecord, ReadWrite, bool, true, Preloaded) \
    X(Bool, "autoFullScreen", autoFullScreen, setAutoFullScreen, ReadWrite, bool, true, Preloaded) \
    X(Bool, "flashFullScreen", flashFullScreen, setFlashFullScreen, ReadWrite, bool, false, Preloaded) \
    X(Bool, "noFlashDashboard", noFlashDashboard, setNoFlashDashboard, ReadWrite, bool, false, Preloaded) \
    X(Bool, "optimalShiftSound", optimalShiftSound, setOptimalShiftSound, ReadWrite, bool, false, Preloaded) \
    X(Bool, "boxBoxSound", boxBoxSound, setBoxBoxSound, ReadWrite, bool, true, Preloaded) \
    X(Bool, "optInTracking", optInTracking, setOptInTracking, ReadWrite, bool, true, Preloaded) \
    X(Bool, "autoBackup", autoBackup, setAutoBackup, ReadWrite, bool, true, Preloaded) \
    X(Bool, "autoSync", autoSync, setAutoSync, ReadWrite, bool, false, Preloaded) \
    X(Bool, "windowMaximized", windowMaximized, setWindowMaximized, ReadWrite, bool, true, Preloaded) \
    /* The overlay's element toggles, written by the overlay process. */ \
    X(Bool, "accelerometerOverlay", accelerometerOverlay, setAccelerometerOverlay, ReadWrite, bool, true, Preloaded) \
    X(Bool, "raceNotificationsOverlay", raceNotificationsOverlay, setRaceNotificationsOverlay, ReadWrite, bool, true, Preloaded) \
    X(Bool, "overlayMenuWidget", overlayMenuWidget, setOverlayMenuWidget, ReadWrite, bool, true, Preloaded) \
    X(Bool, "deltaBarWidget", deltaBarWidget, setDeltaBarWidget, ReadWrite, bool, true, Preloaded) \
    X(Bool, "miniDashboardOverlay", miniDashboardOverlay, setMiniDashboardOverlay, ReadWrite, bool, true, Preloaded) \
    X(Bool, "telemetryGraphOverlay", telemetryGraphOverlay, setTelemetryGraphOverlay, ReadWrite, bool, true, Preloaded) \
    X(Bool, "deltaWidgetOverlay", deltaWidgetOverlay, setDeltaWidgetOverlay, ReadWrite, bool, true, Preloaded) \
    X(Bool, "startingRaceInputsOverlay", startingRaceInputsOverlay, setStartingRaceInputsOverlay, ReadWrite, bool, true, Preloaded) \
    X(Bool, "lapTimesWidgetOverlay", lapTimesWidgetOverlay, setLapTimesWidgetOverlay, ReadWrite, bool, true, Preloaded) \
    X(Bool, "manualShiftLights", manualShiftLights, setManualShiftLights, None, bool, false, Preloaded) \
    X(Bool, "strategyWidgetOverlay", strategyWidgetOverlay, setStrategyWidgetOverlay, None, bool, false, Preloaded) \
    X(Bool, "radarOverlay", radarOverlay, setRadarOverlay, ReadWrite, bool, true, Cached) \
    X(Bool, "autoDetectGame", autoDetectGame, setAutoDetectGame, ReadWrite, bool, true, Cached) \
    X(Bool, "persistenceDebugLogging", persistenceDebugLogging, setPersistenceDebugLogging, ReadWrite, bool, false, Cached) \
    X(Double, "redLine", redLine, setRedLine, None, double, 0.0, Preloaded) \
    X(Double, "shiftLight", shiftLight, setShiftLight, None, double, 0.0, Preloaded) \
    X(Enum, "refreshRate", refreshRate, setRefreshRate, ReadWrite, ::halvex::model::HXRefreshRate, ::halvex::model::HXRefreshRate::hz60, Preloaded) \
    /* The Forza Motorsport port as text. */ \
    X(Text, "updPort", updPort, setUpdPort, ReadOnly, std::string, "5300", Preloaded) \
    X(Enum, "speedUnits", speedUnits, setSpeedUnits, ReadWrite, ::halvex::model::SpeedUnit, ::halvex::model::SpeedUnit::miles, Preloaded) \
    X(Enum, "tempUnits", tempUnits, setTempUnits, ReadWrite, ::halvex::model::TempUnit, ::halvex::model::TempUnit::fahrenheit, Preloaded) \
    X(Enum, "referenceLap", referenceLap, setReferenceLap, ReadWrite, ::halvex::model::ReferenceLapType, ::halvex::model::ReferenceLapType::bestLap, Preloaded) \
    X(Language, "displayLanguage", displayLanguage, setDisplayLanguage, ReadWrite, std::string, "", Preloaded) \
    X(Enum, "autoStopRecordingTime", autoStopRecordingTime, setAutoStopRecordingTime, ReadWrite, ::halvex::model::AutoStopRecordingTime, ::halvex::model::AutoStopRecordingTime::twoMinutes, Preloaded) \
    /* Object id in hexadecimal of the selected shift profile. */ \
    X(NullableText, "selectedShiftProfile", selectedShiftProfile, setSelectedShiftProfile, ReadWrite, std::optional<std::string>, std::nullopt, Preloaded) \
    X(Text, "lastRequestDate", lastRequestDate, setLastRequestDate, None, std::string, "", Preloaded) \
    X(NullableText, "dashboardTheme", dashboardTheme, setDashboardTheme, ReadOnly, std::optional<std::string>, std::nullopt, Preloaded) \
    X(DoubleMap, "windowSize", windowSize, setWindowSize, ReadWrite, ::halvex::model::SettingsDoubleMap, (::halvex::model::SettingsDoubleMap{{"width", 1024.0}, {"height", 768.0}}), Preloaded) \
    X(DoubleMap, "windowPosition", windowPosition, setWindowPosition, ReadWrite, ::halvex::model::SettingsDoubleMap, (::halvex::model::SettingsDoubleMap{{"x", -1.0}, {"y", -1.0}}), Preloaded) \
    X(TextList, "plannedStrategyCompounds", plannedStrategyCompounds, setPlannedStrategyCompounds, ReadWrite, std::vector<std::string>, std::vector<std::string>{}, Preloaded) \
    X(StyleKey, "dashboardStyle", dashboardStyle, setDashboardStyle, ReadWrite, ::halvex::model::DashboardStyle, ::halvex::model::DashboardStyle::modern, Cached) \
    /* A GameId name. */ \
    X(RawText, "activeConnectionGameId", activeConnectionGameId, setActiveConnectionGameId, ReadWrite, std::string, "forzaMotorsport", Cached) \
    /* The settings the other process changes: read from the box file or the box each time. */ \
    X(FileText, "inputBindingsJson", inputBindingsJson, setInputBindingsJson, Special, std::optional<std::string>, std::nullopt, Direct) \
    X(FileTime, "leaderboardLastSync", leaderboardLastSync, setLeaderboardLastSync, Special, std::optional<::halvex::model::TimePoint>, std::nullopt, Direct) \
    X(PerGame, "connection.", getConnectionSettingsJson, setConnectionSettingsJson, Special, std::optional<std::string>, std::nullopt, Direct)
// clang-format on

// The setter's parameter type of a row: scalars by value, the rest by
// reference.
#define HALVEX_SETTING_PARAM_Bool(Type) Type
#define HALVEX_SETTING_PARAM_Enum(Type) Type
#define HALVEX_SETTING_PARAM_StyleKey(Type) Type
#define HALVEX_SETTING_PARAM_Text(Type) const Type&
#define HALVEX_SETTING_PARAM_Language(Type) const Type&
#define HALVEX_SETTING_PARAM_NullableText(Type) const Type&
#define HALVEX_SETTING_PARAM_RawText(Type) const Type&
#define HALVEX_SETTING_PARAM_DoubleMap(Type) const Type&
#define HALVEX_SETTING_PARAM_TextList(Type) const Type&

namespace halvex::model {

class SharedPreferences;

using SettingsDoubleMap = std::map<std::string, double, std::less<>>;

enum class SettingKind {
    Bool,
    Enum,
    StyleKey,
    Text,
    Language,
    NullableText,
    RawText,
    DoubleMap,
    TextList,
    Double,
    FileText,
    FileTime,
    PerGame
};
enum class SettingAccess { ReadWrite, ReadOnly, Special, None };
enum class SettingSource { Preloaded, Cached, Direct };

// The JSON type a setting is stored as.
enum class StoredType { boolean, number, string, object, array };

// One row of HALVEX_SETTINGS as the program sees it at run time.
struct SettingSpec {
    using Json = nlohmann::ordered_json;

    std::string_view key; // for PerGame the prefix of the keys
    SettingKind kind;
    SettingAccess access;
    SettingSource source;
    StoredType storedType;
    // The stored values allowed (an enumeration's names, the style keys);
    // empty when any value of the stored type is.
    std::vector<std::string> allowedValues;
    // The default in its stored form; null when the key has none of its own
    // (no value, the device's language, or no accessor).
    Json fallback;
    // The value the getter gives, in its stored form (an enumeration by its
    // stored name, none as null); null for access Special and None.
    Json (*read)(SharedPreferences&) = nullptr;
    // Stores a value given in its stored form through the setter; false, and
    // nothing stored, for a value that is not of the stored type or not
    // allowed. Null when there is no setter (or it is Special).
    bool (*write)(SharedPreferences&, const Json&) = nullptr;
};

// Every row, in table order.
const std::vector<SettingSpec>& settingSpecs();

// The row of that key; null for none (PerGame rows match by prefix).
const SettingSpec* findSettingSpec(std::string_view key);

// A value in the form the box stores it.
inline nlohmann::ordered_json storedForm(bool value) {
    return value;
}
template <typename E>
requires std::is_enum_v<E> nlohmann::ordered_json storedForm(E value) {
    return std::string(enumName(value));
}
inline nlohmann::ordered_json storedForm(DashboardStyle value) {
    return std::string(dashboardStyleKey(value));
}
inline nlohmann::ordered_json storedForm(double value) {
    return value;
}
inline nlohmann::ordered_json storedForm(const std::string& value) {
    return value;
}
inline nlohmann::ordered_json storedForm(const std::optional<std::string>& value) {
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}
nlohmann::ordered_json storedForm(const SettingsDoubleMap& value);
nlohmann::ordered_json storedForm(const std::vector<std::string>& value);

// Each row's stored key by its getter's name: setting_keys::autoRecord is
// "autoRecord", setting_keys::getConnectionSettingsJson the prefix
// "connection.".
namespace setting_keys {
#define HALVEX_SETTING_KEY(kind, key, getter, setter, access, Type, fallback, source)                        \
    inline constexpr std::string_view getter = key;
HALVEX_SETTINGS(HALVEX_SETTING_KEY)
#undef HALVEX_SETTING_KEY
} // namespace setting_keys

} // namespace halvex::model
