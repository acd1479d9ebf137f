/*
 * Mirrors the settings table into a QML property map. The constructor fills it, refresh() pulls in
 * changes made in the preferences, and updateValue() carries an assignment from QML the other way.
 * toVariant() and fromVariant() translate between the JSON stored form and Qt values, calling
 * themselves for nested lists and objects.
 */
#include "app/controllers/settings_properties.h"

#include "model/settings_table.h"

#include <QJSValue>
#include <QVariantList>
#include <QVariantMap>

namespace halvex::app {

namespace {

using Json = nlohmann::ordered_json;

// The constructor, refresh() and updateValue() all ask this, so they agree on which settings have
// a property.
bool bindable(const model::SettingSpec& spec) {
    return spec.read != nullptr;
}

} // namespace

// Passing `this` selects the QQmlPropertyMap constructor meant for derived classes, which lets QML
// reach refresh(). The preferences are held by reference and must outlive the map.
SettingsProperties::SettingsProperties(model::SharedPreferences& preferences, QObject* parent)
    : QQmlPropertyMap(this, parent)
    , preferences_(preferences) {
    for (const auto& spec : model::settingSpecs()) {
        if (bindable(spec)) {
            insert(QString::fromUtf8(spec.key.data(), static_cast<qsizetype>(spec.key.size())),
                   toVariant(spec.read(preferences_)));
        }
    }
}

void SettingsProperties::refresh() {
    for (const auto& spec : model::settingSpecs()) {
        if (!bindable(spec)) {
            continue;
        }
        const QString key = QString::fromUtf8(spec.key.data(), static_cast<qsizetype>(spec.key.size()));
        const QVariant current = toVariant(spec.read(preferences_));
        if (value(key) != current) {
            insert(key, current);
        }
    }
}

// QQmlPropertyMap calls this when QML assigns a property, and the property takes whatever is
// returned. The null checks come before the write because the write is the last operand and runs
// only if they pass.
QVariant SettingsProperties::updateValue(const QString& key, const QVariant& input) {
    // This array owns the bytes that the string_view below points into, so it must stay a named
    // local.
    const QByteArray name = key.toUtf8();
    const auto* spec =
        model::findSettingSpec(std::string_view(name.constData(), static_cast<std::size_t>(name.size())));
    if (spec == nullptr || !bindable(*spec) || spec->write == nullptr ||
        !spec->write(preferences_, fromVariant(input))) {
        // Refused: the property keeps the setting's value.
        return value(key);
    }
    // Reading back, not echoing the input, makes the property show what the setting now holds.
    return toVariant(spec->read(preferences_));
}

QVariant SettingsProperties::toVariant(const Json& value) {
    switch (value.type()) {
    case Json::value_t::boolean:
        return value.get<bool>();
    // Every number becomes a double, so 1024 and 1024.0 compare equal in refresh(); whole numbers
    // beyond 2^53 can lose precision.
    case Json::value_t::number_float:
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return value.get<double>();
    case Json::value_t::string:
        return QString::fromStdString(value.get<std::string>());
    case Json::value_t::object: {
        QVariantMap map;
        for (const auto& [name, member] : value.items()) {
            map.insert(QString::fromStdString(name), toVariant(member));
        }
        return map;
    }
    case Json::value_t::array: {
        QVariantList list;
        for (const auto& item : value) {
            list.push_back(toVariant(item));
        }
        return list;
    }
    default:
        return {};
    }
}

Json SettingsProperties::fromVariant(const QVariant& value) {
    if (!value.isValid() || value.isNull()) {
        return nullptr;
    }
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        return value.toDouble();
    case QMetaType::QString:
        return value.toString().toStdString();
    case QMetaType::QVariantMap: {
        Json object = Json::object();
        const QVariantMap map = value.toMap();
        // A QVariantMap iterates in key order, so width and height come out as height, width
        // whatever order they were assigned in.
        for (auto it = map.begin(); it != map.end(); ++it) {
            object[it.key().toStdString()] = fromVariant(it.value());
        }
        return object;
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        Json list = Json::array();
        for (const auto& item : value.toList()) {
            list.push_back(fromVariant(item));
        }
        return list;
    }
    default:
        // A JavaScript value (an array or object from QML) arrives wrapped.
        if (value.typeId() == qMetaTypeId<QJSValue>()) {
            return fromVariant(value.value<QJSValue>().toVariant());
        }
        // A type with no stored form becomes null, and the setting's write function decides
        // whether to take it.
        return nullptr;
    }
}

} // namespace halvex::app
