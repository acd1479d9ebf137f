// The settings as screens bind to them: one property per setting of the
// settings table with its value, writes through the setters, refusals.

#include "app/controllers/settings_properties.h"
#include "model/file_io.h"
#include "model/settings_table.h"
#include "support/recording_crash_reporter.h"
#include "support/settings_in_folder.h"
#include "support/temp_folder.h"

#include <QSignalSpy>
#include <QVariantList>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using Json = nlohmann::ordered_json;

// Provides a store in a temporary folder on a German device. Tests build their own
// SettingsProperties, since the moment it is built decides which values it holds.
class SettingsPropertiesTest : public testing::Test {
protected:
    SettingsPropertiesTest() {
        auto options = test_support::settingsInFolder(folder.path(), reporter);
        options.deviceLocales = [] { return std::vector<std::string>{"de_DE.UTF-8"}; };
        prefs = std::make_unique<model::SharedPreferences>(std::move(options));
    }
    // Flushes first, so the file also shows writes still pending. No file reads as an empty
    // object, which the tests take as nothing stored.
    Json fileJson() {
        prefs->storage().flush();
        const auto bytes = model::readWholeFile(folder / "SharedPreferences.json");
        return bytes ? Json::parse(*bytes) : Json::object();
    }

    test_support::TempFolder folder;
    std::shared_ptr<test_support::RecordingCrashReporter> reporter =
        std::make_shared<test_support::RecordingCrashReporter>();
    std::unique_ptr<model::SharedPreferences> prefs;
};

TEST_F(SettingsPropertiesTest, EverySettingWithAGetterIsAPropertyWithItsDefault) {
    SettingsProperties properties(*prefs);
    for (const auto& spec : model::settingSpecs()) {
        const QString key = QString::fromStdString(std::string(spec.key));
        // A setting without a getter in the table must not appear as a property at all, rather
        // than appear with an empty value.
        if (spec.read == nullptr) {
            EXPECT_FALSE(properties.contains(key)) << spec.key;
            continue;
        }
        ASSERT_TRUE(properties.contains(key)) << spec.key;
        // The language is the one kind whose default does not come from the table: "de_DE.UTF-8"
        // makes it "de" whatever the fallback says.
        const Json expected = spec.kind == model::SettingKind::Language ? Json("de") : spec.fallback;
        EXPECT_EQ(SettingsProperties::fromVariant(properties.value(key)), expected) << spec.key;
    }
    EXPECT_EQ(properties.value("windowSize").toMap().value("width").toDouble(), 1024.0);
    EXPECT_TRUE(reporter->exceptions().empty());
    // Reading all the defaults must leave the file without a single setting.
    EXPECT_EQ(fileJson(), Json::object());
}

struct WriteCase {
    const char* key;
    QVariant input;
    // The stored value after the write; null when the write is refused.
    Json stored;
    // GoogleTest finds this overload by itself and prints the key and the expected value when a
    // case fails, instead of the raw bytes of the struct.
    friend void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.key << " " << c.stored.dump(); }
};

class SettingsPropertyWrite : public SettingsPropertiesTest, public testing::WithParamInterface<WriteCase> {};

TEST_P(SettingsPropertyWrite, GoesThroughTheSetterOrIsRefused) {
    SettingsProperties properties(*prefs);
    // Kept so that a refused write can be shown to leave the property at its former value, and not
    // cleared or set to the rejected input.
    const QVariant before = properties.value(GetParam().key);
    // A binding's write, as the QML engine makes it.
    properties.setProperty(GetParam().key, GetParam().input);

    // Null stands for a refusal here, so the table cannot express a null that is accepted;
    // ANoneValueIsStoredAsNull covers that.
    if (GetParam().stored.is_null()) {
        EXPECT_EQ(properties.value(GetParam().key), before);
        EXPECT_FALSE(fileJson().contains(GetParam().key));
    } else {
        EXPECT_EQ(fileJson()[GetParam().key], GetParam().stored);
        // The expected value takes the same way to a QVariant and back as the property's value, so
        // differences that come from the conversion alone do not count.
        EXPECT_EQ(SettingsProperties::fromVariant(properties.value(GetParam().key)),
                  SettingsProperties::fromVariant(SettingsProperties::toVariant(GetParam().stored)));
    }
    EXPECT_TRUE(reporter->exceptions().empty());
}

// The refused cases cover a wrong type (1 for a unit), an unknown name ("knots"), a name not
// spelled as it is stored ("spcIRacing" where "spc_iracing" is taken) and a list with one bad
// element: {"soft", 3} is refused whole, not shortened to "soft".
INSTANTIATE_TEST_SUITE_P(
    Values, SettingsPropertyWrite,
    testing::Values(WriteCase{"autoRecord", false, false}, WriteCase{"autoRecord", "no", nullptr},
                    WriteCase{"speedUnits", "kilometer", "kilometer"},
                    WriteCase{"speedUnits", "knots", nullptr}, WriteCase{"speedUnits", 1, nullptr},
                    WriteCase{"dashboardStyle", "spc_iracing", "spc_iracing"},
                    WriteCase{"dashboardStyle", "spcIRacing", nullptr},
                    WriteCase{"autoOverlay", false, nullptr}, WriteCase{"updPort", "5400", nullptr},
                    WriteCase{"displayLanguage", "pt", "pt"},
                    WriteCase{"selectedShiftProfile", "65f0c0ffee0000000000beef", "65f0c0ffee0000000000beef"},
                    // JavaScript numbers have no integer type: 1280 is stored as 1280.0.
                    WriteCase{"windowSize", QVariantMap{{"width", 1280}, {"height", 720.5}},
                              Json{{"height", 720.5}, {"width", 1280.0}}},
                    WriteCase{"windowSize", "1280x720", nullptr},
                    WriteCase{"plannedStrategyCompounds", QVariantList{"soft", "hard"}, Json{"soft", "hard"}},
                    WriteCase{"plannedStrategyCompounds", QVariantList{"soft", 3}, nullptr},
                    WriteCase{"inputBindingsJson", "[]", nullptr}));

TEST_F(SettingsPropertiesTest, ANoneValueIsStoredAsNull) {
    // A profile is set before the properties are built, so the null has a value to replace both in
    // the store and in the property.
    prefs->setSelectedShiftProfile("65f0c0ffee0000000000beef");
    SettingsProperties properties(*prefs);
    // A QVariant holding nullptr is what a null from QML looks like; a default-constructed
    // QVariant would be undefined instead.
    properties.setProperty("selectedShiftProfile", QVariant::fromValue(nullptr));
    EXPECT_EQ(fileJson()["selectedShiftProfile"], nullptr);
    EXPECT_EQ(prefs->selectedShiftProfile(), std::nullopt);
    EXPECT_TRUE(properties.value("selectedShiftProfile").isNull());
}

TEST_F(SettingsPropertiesTest, RefreshShowsAChangeMadeThroughTheStore) {
    SettingsProperties properties(*prefs);
    prefs->setAutoSync(true);
    prefs->setTempUnits(model::TempUnit::celsius);
    // The properties hold the values they read when built, so a write made directly on the store
    // stays unseen until refresh(). Code that changes the store past the properties has to call
    // it, or bound screens go on showing the old value.
    EXPECT_EQ(properties.value("autoSync"), false);
    properties.refresh();
    EXPECT_EQ(properties.value("autoSync"), true);
    EXPECT_EQ(properties.value("tempUnits"), "celsius");
}

} // namespace
} // namespace halvex::app
