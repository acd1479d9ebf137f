// The process's texts over the compiled tables: the English table built from
// src/app/text/translations, and small German and Portuguese tables from
// tests/fixtures/text/languages (resources under ":/text-test").

#include "app/text/texts.h"
#include "shell/duration_text.h"
#include "support/recording_crash_reporter.h"
#include "support/settings_in_folder.h"
#include "support/temp_folder.h"

#include <memory>
#include <string>
#include <thread>

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTranslator>

#include <gtest/gtest.h>

namespace halvex::app::text {
namespace {

using test_support::RecordingCrashReporter;
using test_support::TempFolder;

// An upper limit for waiting on a signal; the wait ends as soon as the signal arrives, so a
// passing test does not take this long.
constexpr int kWaitMs = 5000;

// Builds Texts over a settings store in a temporary folder. A test calls makePreferences first,
// because makeTexts hands the store over as a raw pointer. The Texts is a local of the test, so it
// is gone before the fixture's store.
class TextsTest : public ::testing::Test {
protected:
    // A settings store whose device language is `deviceLocale`, with
    // `stored` in "displayLanguage" unless it is empty.
    void makePreferences(const std::string& deviceLocale, const std::string& stored = {}) {
        auto options = test_support::settingsInFolder(folder_.path(), reporter_);
        // The lambda copies the locale, since the store keeps it after this function and its
        // argument are gone.
        options.deviceLocales = [deviceLocale] { return std::vector<std::string>{deviceLocale}; };
        preferences_ = std::make_unique<model::SharedPreferences>(std::move(options));
        // Without a stored value there is no pick by the user, and the device locale decides the
        // language.
        if (!stored.empty()) {
            preferences_->setDisplayLanguage(stored);
        }
    }

    std::unique_ptr<Texts> makeTexts() {
        // Takes both resource folders, the shipped tables and the small test ones. Tests about the
        // shipped texts build their own Texts with the first folder alone.
        return std::make_unique<Texts>(
            Texts::Options{preferences_.get(), {QStringLiteral(":/text"), QStringLiteral(":/text-test")}});
    }

    // Members are destroyed in reverse order: the store goes first, then the reporter and the
    // folder it was set up with.
    TempFolder folder_;
    std::shared_ptr<RecordingCrashReporter> reporter_ = std::make_shared<RecordingCrashReporter>();
    std::unique_ptr<model::SharedPreferences> preferences_;
};

TEST_F(TextsTest, ShowsTheStoredLanguageAndFallsBackToEnglishThenTheKey) {
    makePreferences("en_US.UTF-8", "de");
    const auto texts = makeTexts();
    // The constructor registers the object as the process-wide instance.
    EXPECT_EQ(Texts::instance(), texts.get());
    EXPECT_EQ(texts->language(), QStringLiteral("de"));
    EXPECT_EQ(texts->translate(QStringLiteral("userName")), QStringLiteral("Benutzername"));
    EXPECT_EQ(texts->translate(QStringLiteral("welcomeToHalvex")), QStringLiteral("Welcome to Halvex"));
    // An unfinished translation is not compiled in: English shows.
    EXPECT_EQ(texts->translate(QStringLiteral("pickDateFilternull")), QStringLiteral("Last 90 days"));
    // The key itself is the last resort, so a missing text shows as something readable and not as
    // a blank.
    EXPECT_EQ(texts->translate(QStringLiteral("noSuchKey")), QStringLiteral("noSuchKey"));
    // Falling back, to English or to the key, is normal and reports nothing.
    EXPECT_TRUE(reporter_->exceptions().empty());
}

TEST_F(TextsTest, ADeviceLanguageOutsideTheTableShowsEnglish) {
    makePreferences("ja_JP.UTF-8");
    const auto texts = makeTexts();
    // The region and the encoding are dropped: "ja_JP.UTF-8" becomes "ja". The language stays "ja"
    // even though the texts shown are English, so this value does not tell which table a text came
    // from.
    EXPECT_EQ(texts->language(), QStringLiteral("ja"));
    EXPECT_EQ(texts->translate(QStringLiteral("userName")), QStringLiteral("Username"));
    // The preferences page shows the raw code: it is no key of the table.
    EXPECT_EQ(texts->translate(QStringLiteral("ja")), QStringLiteral("ja"));
    EXPECT_EQ(texts->translate(QStringLiteral("en")), QStringLiteral("English"));
}

// What another thread translates with (the telemetry adapters' track names):
// the tables as they were when it was taken, whatever the user picks after,
// and readable off the thread that owns the texts.
TEST_F(TextsTest, ASnapshotKeepsItsLanguageAndAnswersOnAnotherThread) {
    makePreferences("en_US.UTF-8");
    const auto texts = makeTexts();
    // Taken before the change of language. The later check that it still answers "Username" fails
    // if a snapshot refers to the live tables.
    const model::TextLookup english = texts->snapshotLookup();
    texts->changeLanguage(QStringLiteral("de"));
    const model::TextLookup german = texts->snapshotLookup();
    EXPECT_EQ(english("userName", {}), "Username");
    EXPECT_EQ(german("userName", {}), "Benutzername");
    // Forza's tracks are text keys.
    EXPECT_EQ(english("track530", {}), "Spa-Francorchamps");
    std::string answered;
    // The join comes before the answer is read, so the write on the other thread has finished and
    // there is no race on the string.
    std::thread([&] { answered = german("userName", {}); }).join();
    EXPECT_EQ(answered, "Benutzername");
}

TEST_F(TextsTest, FillsPlaceholdersAndChoosesPluralsFromQtValues) {
    makePreferences("en_US.UTF-8", "en");
    const auto texts = makeTexts();
    EXPECT_EQ(
        texts->translateParams(QStringLiteral("compareLapsLapNumber"), {{QStringLiteral("lapNumber"), 7}}),
        QStringLiteral("Lap 7"));
    // A placeholder without a value stays in the text as it stands.
    EXPECT_EQ(texts->translateParams(QStringLiteral("compareLapsLapNumber"), {}),
              QStringLiteral("Lap @lapNumber"));
    // The ordered-map order of the parameters does not matter: "lap" sorts
    // before "lapNumber" and still does not eat it.
    EXPECT_EQ(texts->translateParams(QStringLiteral("mainOverlayFullLapTitle"),
                                     {{QStringLiteral("lap"), QStringLiteral("X")},
                                      {QStringLiteral("lapNumber"), 3},
                                      {QStringLiteral("totalLaps"), 20}}),
              QStringLiteral("3 of 20"));
    // The count is passed twice: as the argument that chooses between the two keys, and as qty,
    // which fills the number into the text.
    const auto plural = [&](qint64 count) {
        return texts->translatePlural(QStringLiteral("sessionFiltersTagsSelected"),
                                      QStringLiteral("sessionFiltersTagsSelectedPlural"), count,
                                      {{QStringLiteral("qty"), count}});
    };
    EXPECT_EQ(plural(1), QStringLiteral("1 Tag"));
    // Zero takes the plural key; of the counts tried here, 1 alone takes the singular.
    EXPECT_EQ(plural(0), QStringLiteral("0 Tags"));
    EXPECT_EQ(plural(3), QStringLiteral("3 Tags"));
    EXPECT_EQ(texts->translateParams("strategyResultsStrategyGeneric", {{"index", "4"}}),
              QStringLiteral("Strategy 4"));
    // A filled-in value is not searched again: "@version" inside the user name survives although a
    // version of "9" is given. The markup in the name is not escaped either.
    EXPECT_EQ(texts->lookup()("syncUpToDateWithUser", {{"userName", "<b>@version</b>"}, {"version", "9"}}),
              "<b>@version</b> is now up to date.");
}

TEST_F(TextsTest, WithoutAPickTheSystemLocaleAppliesAndItsFullNameComesFirst) {
    makePreferences("en_US.UTF-8");
    const auto texts = makeTexts();
    // The spy has to exist before the change is requested, or the signal could be missed.
    QSignalSpy changed(texts.get(), &Texts::languageChanged);
    texts->systemLocalesChanged({QStringLiteral("pt-BR")});
    EXPECT_EQ(changed.count(), 0) << "the change waits for the next turn of the event loop";
    // The wait runs the event loop, which lets the postponed change happen.
    ASSERT_TRUE(changed.wait(kWaitMs));
    EXPECT_EQ(texts->translate(QStringLiteral("userName")), QStringLiteral("Nome de usuário"));

    // The list is in order of preference. English has a table too, but German stands first and
    // wins, found through "de" from "de-DE".
    texts->systemLocalesChanged({QStringLiteral("de-DE"), QStringLiteral("en-US")});
    ASSERT_TRUE(changed.wait(kWaitMs));
    EXPECT_EQ(texts->translate(QStringLiteral("userName")), QStringLiteral("Benutzername"));
    EXPECT_EQ(texts->language(), QStringLiteral("de"));
    // A language taken from the system must not be stored as a pick, because a pick would block
    // later system changes.
    EXPECT_EQ(preferences_->pickedDisplayLanguage(), std::nullopt) << "the setting is not changed";
}

TEST_F(TextsTest, ASystemChangeNeverOverridesAPickedLanguage) {
    makePreferences("en_US.UTF-8");
    const auto texts = makeTexts();
    texts->changeLanguage(QStringLiteral("de"));
    // Created after the pick, so the signal of changeLanguage itself is not counted and the
    // expected count is 0.
    QSignalSpy changed(texts.get(), &Texts::languageChanged);
    texts->systemLocalesChanged({QStringLiteral("pt-BR")});
    // The change would come on the next turn of the event loop: let it run.
    QCoreApplication::processEvents();
    // A second pass gives anything posted during the first one its turn, so the zero below does
    // not merely mean that the change was late.
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(texts->translate(QStringLiteral("userName")), QStringLiteral("Benutzername"));
}

TEST_F(TextsTest, AChangeOfLanguageIsStoredAndReachesQml) {
    makePreferences("en_US.UTF-8", "en");
    const auto texts = makeTexts();
    QQmlEngine engine;
    // Has to come before the component is created: its QML imports Halvex.Text and uses Texts.
    texts->attach(engine);
    QQmlComponent component(&engine);
    // The bindings that call Texts read Texts.language first, in a comma expression. Its value is
    // thrown away, but the read makes the binding depend on the language, so it runs again when
    // that changes. A method call alone would give QML nothing to watch.
    component.setData(R"(
        import QtQml
        import Halvex.Text
        QtObject {
            property string plain: qsTrId("userName")
            property string missing: qsTrId("noSuchKey")
            property string filled: Texts.language, Texts.translateParams("compareLapsLapNumber", {lapNumber: 7})
            property string chosen: Texts.language, Texts.translatePlural("sessionFiltersTagsSelected",
                                                                          "sessionFiltersTagsSelectedPlural", 2, {qty: 2})
        })",
                      QUrl());
    // The caller owns an object made by create, hence the unique_ptr.
    std::unique_ptr<QObject> object(component.create());
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    EXPECT_EQ(object->property("plain").toString(), QStringLiteral("Username"));
    EXPECT_EQ(object->property("missing").toString(), QStringLiteral("noSuchKey"));
    EXPECT_EQ(object->property("filled").toString(), QStringLiteral("Lap 7"));

    QSignalSpy changed(texts.get(), &Texts::languageChanged);
    texts->changeLanguage(QStringLiteral("de"));
    // A pick takes effect inside the call, so the signal is counted without running the event
    // loop, unlike a change of the system locales.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(preferences_->pickedDisplayLanguage(), "de");
    // The same QML object shows the new texts; it is not created again.
    EXPECT_EQ(object->property("plain").toString(), QStringLiteral("Benutzername"));
    EXPECT_EQ(object->property("filled").toString(), QStringLiteral("Runde 7"));
    EXPECT_EQ(object->property("chosen").toString(), QStringLiteral("2 Tags"));
    // qsTrId and the C++ lookup agree, including the English fallback.
    EXPECT_EQ(qtTrId("welcomeToHalvex"), texts->translate(QStringLiteral("welcomeToHalvex")));
}

// The tables that ship, without the small test tables: each language shows
// its own texts, in C++ and through qsTrId, plurals and placeholders included.
TEST_F(TextsTest, EachShippedLanguageShowsItsOwnTexts) {
    // The texts are UTF-8 bytes, which is why the checks below convert them with fromUtf8.
    struct Case {
        const char* code;
        const char* userName;
        const char* threeTags;
        const char* lapSeven;
        const char* ownName;
        // The home page's title with the duration words of the language.
        const char* twoDaysAgo;
    };
    const Case cases[] = {
        {"en", "Username", "3 Tags", "Lap 7", "English", "Last Session - 2 days ago"},
        {"es", "Nombre de usuario", "3 etiquetas", "Vuelta 7", "Español", "Última sesión - hace 2 días"},
        {"pt", "Nome de usuário", "3 etiquetas", "Volta 7", "Português", "Última sessão - há 2 dias"},
        {"zh", "用户名", "3 个标签", "第 7 圈", "中文", "上一场次 - 2 天前"},
        {"de", "Benutzername", "3 Tags", "Runde 7", "Deutsch", "Letzte Session – vor 2 Tagen"},
        {"it", "Nome utente", "3 etichette", "Giro 7", "Italiano", "Ultima sessione - 2 giorni fa"},
        {"fr", "Nom d'utilisateur", "3 étiquettes", "Tour 7", "Français",
         "Dernière session – il y a 2 jours"},
    };
    makePreferences("en_US.UTF-8", "en");
    // With the test folder left out, a text missing from a shipped table cannot be supplied by a
    // test table.
    const auto texts =
        std::make_unique<Texts>(Texts::Options{preferences_.get(), {QStringLiteral(":/text")}});
    const auto plural = [&](qint64 count) {
        return texts->translatePlural(QStringLiteral("sessionFiltersTagsSelected"),
                                      QStringLiteral("sessionFiltersTagsSelectedPlural"), count,
                                      {{QStringLiteral("qty"), count}});
    };
    for (const auto& c : cases) {
        // One Texts goes through all the languages in turn, so tables left over from the previous
        // language would show up as wrong texts.
        texts->changeLanguage(QString::fromUtf8(c.code));
        EXPECT_EQ(texts->translate(QStringLiteral("userName")), QString::fromUtf8(c.userName)) << c.code;
        // qtTrId asks the translators installed in the application, a different way in than
        // translate; both must switch together.
        EXPECT_EQ(qtTrId("userName"), QString::fromUtf8(c.userName)) << c.code;
        EXPECT_EQ(plural(3), QString::fromUtf8(c.threeTags)) << c.code;
        EXPECT_EQ(texts->translateParams(QStringLiteral("compareLapsLapNumber"),
                                         {{QStringLiteral("lapNumber"), 7}}),
                  QString::fromUtf8(c.lapSeven))
            << c.code;
        // A language code is itself a key, and its text in its own table is the language's own
        // name.
        EXPECT_EQ(texts->translate(QString::fromUtf8(c.code)), QString::fromUtf8(c.ownName)) << c.code;
        // The duration is in minutes: 2'880 / (24 * 60) = 2 days. durationText puts it into words
        // in the same language, and the title takes those words as its "hours" value, so both
        // parts have to agree on the language code.
        EXPECT_EQ(
            texts->translateParams(QStringLiteral("desktopHomeLastSessionTitle"),
                                   {{QStringLiteral("hours"),
                                     QString::fromStdString(halvex::shell::durationText(2'880, c.code))}}),
            QString::fromUtf8(c.twoDaysAgo))
            << c.code;
    }
    texts->changeLanguage(QStringLiteral("de"));
    EXPECT_EQ(plural(1), QStringLiteral("1 Tag"));
    EXPECT_EQ(plural(0), QStringLiteral("0 Tags"));
    // The name of a language depends on the table in use: "es" is "Español" in Spanish and
    // "Spanisch" here.
    EXPECT_EQ(texts->translate(QStringLiteral("es")), QStringLiteral("Spanisch"));
    // Names stay as they are; a key no table holds still shows as itself.
    EXPECT_EQ(texts->translate(QStringLiteral("track540")), QStringLiteral("Bathurst Circuit"));
    EXPECT_EQ(texts->translate(QStringLiteral("noSuchKey")), QStringLiteral("noSuchKey"));
}

TEST_F(TextsTest, ASystemLocaleWithACountryShowsItsLanguagesShippedTexts) {
    makePreferences("en_US.UTF-8");
    const auto texts =
        std::make_unique<Texts>(Texts::Options{preferences_.get(), {QStringLiteral(":/text")}});
    QSignalSpy changed(texts.get(), &Texts::languageChanged);
    // The shipped tables are named by the language alone, so "zh-CN" has to be shortened to "zh"
    // before a table is found.
    texts->systemLocalesChanged({QStringLiteral("zh-CN")});
    ASSERT_TRUE(changed.wait(kWaitMs));
    EXPECT_EQ(texts->translate(QStringLiteral("selectSessionTypeRace")), QStringLiteral("正赛"));
    texts->systemLocalesChanged({QStringLiteral("de-AT")});
    // Waits for a new signal and not the earlier one, so the second change is seen before the text
    // is checked.
    ASSERT_TRUE(changed.wait(kWaitMs));
    EXPECT_EQ(texts->translate(QStringLiteral("userName")), QStringLiteral("Benutzername"));
}

TEST_F(TextsTest, ClosingRemovesItsTablesFromTheApplication) {
    makePreferences("en_US.UTF-8", "en");
    {
        // The inner scope ends the life of the Texts while the application goes on, so the checks
        // after it see what is left behind.
        const auto texts = makeTexts();
        EXPECT_EQ(qtTrId("userName"), QStringLiteral("Username"));
    }
    EXPECT_EQ(Texts::instance(), nullptr);
    // With no translator that knows it, qtTrId returns the id itself. "Username" here would mean
    // that a table was still installed.
    EXPECT_EQ(qtTrId("userName"), QStringLiteral("userName"));
}

} // namespace
} // namespace halvex::app::text
