#pragma once

// The settings as properties that screens bind to, one per getter of the
// settings table (model/settings_table.h) under its stored key:
// `settings.autoRecord`, `settings.speedUnits` ("miles"), `settings.windowSize`
// ({"width": 1024, "height": 768}). Values have their stored form (an
// enumeration by its stored name, none as null). A value a screen assigns
// goes through the setter; one the setting cannot hold (another type, a name
// that is not allowed) or a read-only setting's is refused and the property
// keeps the value it had. The settings read from the file each time (input
// bindings, the last leaderboard synchronisation, connection settings) are not
// here: their own pages read them when they open.
//
// Main thread only, like the settings store it reads.

#include "model/shared_preferences.h"

#include <QQmlPropertyMap>
#include <QString>
#include <QVariant>

namespace halvex::app {

class SettingsProperties : public QQmlPropertyMap {
    Q_OBJECT

public:
    explicit SettingsProperties(model::SharedPreferences& preferences, QObject* parent = nullptr);

    // Reads every setting again, for a change made through the store itself;
    // a property changes (and signals) only when its value did.
    Q_INVOKABLE void refresh();

    // A stored-form value as a property value and back; numbers are
    // floating-point on both sides, as JavaScript has them.
    static QVariant toVariant(const nlohmann::ordered_json& value);
    static nlohmann::ordered_json fromVariant(const QVariant& value);

protected:
    QVariant updateValue(const QString& key, const QVariant& input) override;

private:
    model::SharedPreferences& preferences_;
};

} // namespace halvex::app
