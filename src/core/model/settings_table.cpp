/*
 * Expands the rows of HALVEX_SETTINGS into a table that can be searched by key at run time, and
 * converts setting values to and from JSON. A row's kind and access are pasted into macro names,
 * which pick its stored type, allowed values, default, reader and writer. Readers pass the
 * getter's result through storedForm; writers pass JSON through fromStoredForm and call the setter
 * only when that succeeds. The table is built on first use and shared from then on.
 */
#include "model/settings_table.h"

#include "model/shared_preferences.h"

#include <type_traits>

namespace halvex::model {

namespace {

using Json = nlohmann::ordered_json;

// A value of type T from its stored form; none when `stored` is not of the
// stored type or holds a value T does not have.
template <typename T>
std::optional<T> fromStoredForm(const Json& stored) {
    if constexpr (std::is_same_v<T, bool>) {
        return stored.is_boolean() ? std::optional<T>(stored.get<bool>()) : std::nullopt;
    } else if constexpr (std::is_same_v<T, DashboardStyle>) {
        // This branch must stay ahead of the general enumeration one, which would match the text
        // against enumName instead of the style key.
        if (stored.is_string()) {
            for (const auto style : enumValues<DashboardStyle>()) {
                if (dashboardStyleKey(style) == stored.get_ref<const std::string&>()) {
                    return style;
                }
            }
        }
        return std::nullopt;
    } else if constexpr (std::is_enum_v<T>) {
        return stored.is_string() ? enumFromName<T>(stored.get_ref<const std::string&>()) : std::nullopt;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return stored.is_string() ? std::optional<T>(stored.get<std::string>()) : std::nullopt;
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        if (stored.is_null()) {
            // The two optional layers differ: this is a successful conversion whose value is none,
            // so the writer calls the setter with none. Returning std::nullopt would mean a
            // refused value.
            return T();
        }
        return stored.is_string() ? std::optional<T>(T(stored.get<std::string>())) : std::nullopt;
    } else if constexpr (std::is_same_v<T, SettingsDoubleMap>) {
        if (!stored.is_object()) {
            return std::nullopt;
        }
        T map;
        for (const auto& [name, member] : stored.items()) {
            // One member that is not floating-point refuses the whole map, so a size or position
            // is never applied in part.
            if (!member.is_number_float()) {
                return std::nullopt;
            }
            map.emplace(name, member.template get<double>());
        }
        return map;
    } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
        if (!stored.is_array()) {
            return std::nullopt;
        }
        T texts;
        for (const auto& item : stored) {
            // A single item that is not text refuses the whole list; nothing is dropped to save
            // the rest.
            if (!item.is_string()) {
                return std::nullopt;
            }
            texts.push_back(item.get<std::string>());
        }
        return texts;
    } else {
        // The condition depends on T, so it fails only when a type without a branch is really
        // used. double has none, which works because the Double rows have access None and thus no
        // writer; making one ReadWrite stops the build here.
        static_assert(std::is_same_v<T, void>, "no stored form for this type");
    }
}

template <typename E>
std::vector<std::string> namesOf() {
    std::vector<std::string> names;
    for (const auto value : enumValues<E>()) {
        names.emplace_back(enumName(value));
    }
    return names;
}

std::vector<std::string> styleKeys() {
    std::vector<std::string> keys;
    for (const auto style : enumValues<DashboardStyle>()) {
        keys.emplace_back(dashboardStyleKey(style));
    }
    return keys;
}

} // namespace

Json storedForm(const SettingsDoubleMap& value) {
    // Starting from an object makes an empty map {} rather than null. The map iterates by name and
    // ordered_json keeps insertion order, so the default window size comes out with height before
    // width.
    Json object = Json::object();
    for (const auto& [name, member] : value) {
        object[name] = member;
    }
    return object;
}

Json storedForm(const std::vector<std::string>& value) {
    // Parentheses matter here: with braces, nlohmann may wrap the list as the single element of an
    // outer array.
    return Json(value);
}

// clang-format off
#define HALVEX_STORED_TYPE_Bool StoredType::boolean
// Each kind needs an entry here and among the HALVEX_ALLOWED_ macros below, since every row pastes
// its kind into both names whatever its access.
#define HALVEX_STORED_TYPE_Enum StoredType::string
#define HALVEX_STORED_TYPE_StyleKey StoredType::string
#define HALVEX_STORED_TYPE_Text StoredType::string
#define HALVEX_STORED_TYPE_Language StoredType::string
#define HALVEX_STORED_TYPE_NullableText StoredType::string
#define HALVEX_STORED_TYPE_RawText StoredType::string
#define HALVEX_STORED_TYPE_DoubleMap StoredType::object
#define HALVEX_STORED_TYPE_TextList StoredType::array
#define HALVEX_STORED_TYPE_Double StoredType::number
#define HALVEX_STORED_TYPE_FileText StoredType::string
#define HALVEX_STORED_TYPE_FileTime StoredType::string
#define HALVEX_STORED_TYPE_PerGame StoredType::string

#define HALVEX_ALLOWED_Bool(Type) {}
#define HALVEX_ALLOWED_Enum(Type) namesOf<Type>()
#define HALVEX_ALLOWED_StyleKey(Type) styleKeys()
#define HALVEX_ALLOWED_Text(Type) {}
#define HALVEX_ALLOWED_Language(Type) {}
#define HALVEX_ALLOWED_NullableText(Type) {}
#define HALVEX_ALLOWED_RawText(Type) {}
#define HALVEX_ALLOWED_DoubleMap(Type) {}
#define HALVEX_ALLOWED_TextList(Type) {}
#define HALVEX_ALLOWED_Double(Type) {}
#define HALVEX_ALLOWED_FileText(Type) {}
#define HALVEX_ALLOWED_FileTime(Type) {}
#define HALVEX_ALLOWED_PerGame(Type) {}

// The device's language is no fixed default.
#define HALVEX_FALLBACK_KIND_Language(Type, fallback) Json(nullptr)
#define HALVEX_FALLBACK_KIND_Bool(Type, fallback) storedForm(Type(fallback))
#define HALVEX_FALLBACK_KIND_Enum(Type, fallback) storedForm(Type(fallback))
#define HALVEX_FALLBACK_KIND_StyleKey(Type, fallback) storedForm(Type(fallback))
// Type(fallback) picks the right storedForm overload. A bare "5300" is a character pointer, which
// converts to bool in preference to std::string and would give true as the default.
#define HALVEX_FALLBACK_KIND_Text(Type, fallback) storedForm(Type(fallback))
#define HALVEX_FALLBACK_KIND_NullableText(Type, fallback) storedForm(Type(fallback))
#define HALVEX_FALLBACK_KIND_RawText(Type, fallback) storedForm(Type(fallback))
#define HALVEX_FALLBACK_KIND_DoubleMap(Type, fallback) storedForm(Type(fallback))
#define HALVEX_FALLBACK_KIND_TextList(Type, fallback) storedForm(Type(fallback))
// Only these two accesses look at the kind. Double, FileText, FileTime and PerGame have no
// HALVEX_FALLBACK_KIND_ entry because their rows are all Special or None; a readable row of such a
// kind needs one first.
#define HALVEX_FALLBACK_ReadWrite(kind, Type, fallback) HALVEX_FALLBACK_KIND_##kind(Type, fallback)
#define HALVEX_FALLBACK_ReadOnly(kind, Type, fallback) HALVEX_FALLBACK_KIND_##kind(Type, fallback)
#define HALVEX_FALLBACK_Special(kind, Type, fallback) Json(nullptr)
#define HALVEX_FALLBACK_None(kind, Type, fallback) Json(nullptr)

#define HALVEX_READ_ReadWrite(getter) [](SharedPreferences& p) { return storedForm(p.getter()); }
#define HALVEX_READ_ReadOnly(getter) [](SharedPreferences& p) { return storedForm(p.getter()); }
// The getter's name is discarded, so a row of this access or None compiles whatever signature that
// accessor has, or without one.
#define HALVEX_READ_Special(getter) nullptr
#define HALVEX_READ_None(getter) nullptr

// The result tells only whether the JSON converted to Type; nothing the setter returns is looked
// at.
#define HALVEX_WRITE_ReadWrite(setter, Type)                                                                  \
    [](SharedPreferences& p, const Json& stored) {                                                           \
        auto value = fromStoredForm<Type>(stored);                                                           \
        if (value) {                                                                                         \
            p.setter(*value);                                                                                \
        }                                                                                                    \
        return value.has_value();                                                                            \
    }
#define HALVEX_WRITE_ReadOnly(setter, Type) nullptr
#define HALVEX_WRITE_Special(setter, Type) nullptr
#define HALVEX_WRITE_None(setter, Type) nullptr

// The values are given by position, so they must follow the order of SettingSpec's fields. The
// vector has to be called specs where this is expanded.
#define HALVEX_SETTING_SPEC(kind, key, getter, setter, access, Type, fallback, source)                      \
    specs.push_back(SettingSpec{key, SettingKind::kind, SettingAccess::access, SettingSource::source,         \
                                HALVEX_STORED_TYPE_##kind, HALVEX_ALLOWED_##kind(Type),                      \
                                HALVEX_FALLBACK_##access(kind, Type, fallback), HALVEX_READ_##access(getter), \
                                HALVEX_WRITE_##access(setter, Type)});
// clang-format on

const std::vector<SettingSpec>& settingSpecs() {
    static const std::vector<SettingSpec> table = [] {
        std::vector<SettingSpec> specs;
        // Each row becomes a complete push_back statement with its own semicolon, so none follows
        // here.
        HALVEX_SETTINGS(HALVEX_SETTING_SPEC)
        return specs;
    }();
    return table;
}

const SettingSpec* findSettingSpec(std::string_view key) {
    for (const auto& spec : settingSpecs()) {
        // "connection.forzaMotorsport" finds the row "connection." by its prefix, while other rows
        // need the exact key. The first match in table order wins, so a new key that begins with a
        // PerGame prefix must stand before that row. The pointer returned leads into the static
        // table and is not the caller's to free.
        if (spec.kind == SettingKind::PerGame ? key.starts_with(spec.key) : key == spec.key) {
            return &spec;
        }
    }
    return nullptr;
}

} // namespace halvex::model
