// A language chosen on the preferences shows at once on every open screen:
// the preferences page over its presenter and another page beside it, both
// in one engine attached to the process's real texts.

#include "app/controllers/settings_properties.h"
#include "app/screens/qml_modules.h"
#include "app/settings/preferences_presenter.h"
#include "app/text/texts.h"
#include "support/recording_crash_reporter.h"
#include "support/settings_in_folder.h"
#include "support/temp_folder.h"

#include <memory>

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

// Connects the presenter to the real texts: a language change is passed on to Texts, while the
// overlay and telemetry calls do nothing. It keeps a reference, so the texts must outlive it.
class TextsLanguagePort final : public PreferencesPort {
public:
    explicit TextsLanguagePort(text::Texts& texts)
        : texts_(texts) {}
    bool overlayRunning() const override { return false; }
    void toggleOverlay() override {}
    void endOverlay() override {}
    void initOverlay(bool) override {}
    void restartTelemetry() override {}
    void changeLanguage(const std::string& code) override {
        texts_.changeLanguage(QString::fromStdString(code));
    }

private:
    text::Texts& texts_;
};

// Every text the item and its children show.
QStringList shownTexts(QQuickItem* item) {
    QStringList texts;
    // A hidden item ends the walk for its whole subtree, so text in closed parts of a page is not
    // counted. The rest is collected parent first, then children in order.
    if (item->isVisible()) {
        const QVariant text = item->property("text");
        if (text.isValid() && !text.toString().isEmpty()) {
            texts << text.toString();
        }
        for (QQuickItem* child : item->childItems()) {
            texts << shownTexts(child);
        }
    }
    return texts;
}

TEST(PreferencesLanguage, AChosenLanguageShowsAtOnceOnEveryOpenScreen) {
    test_support::TempFolder folder;
    auto reporter = std::make_shared<test_support::RecordingCrashReporter>();
    auto options = test_support::settingsInFolder(folder.path(), reporter);
    // The device language is fixed to Dutch, so the result does not depend on the machine that
    // runs the test.
    options.deviceLocales = [] { return std::vector<std::string>{"nl_NL.UTF-8"}; };
    model::SharedPreferences prefs(std::move(options));
    text::Texts texts({.preferences = &prefs});
    QQmlEngine engine;
    addQmlImportPath(engine);
    // The texts are attached before the component is created, so its first qsTrId bindings already
    // resolve through them.
    texts.attach(engine);
    SettingsProperties properties(prefs);
    TextsLanguagePort port(texts);
    PreferencesPresenter presenter({.settings = &properties, .port = &port, .mobileUi = false});

    QQmlComponent component(&engine);
    // The second Text stands for another open screen. It has no link to the presenter, so it can
    // change only when the engine evaluates its translation again.
    component.setData(R"(
        import QtQuick
        import Halvex.Settings
        Column {
            width: 480
            property alias presenter: page.presenter
            PreferencesSettingsPage { id: page; width: 480; height: 900; animate: false }
            Text { objectName: "otherScreen"; text: qsTrId("backupMenuTitle") }
        }
    )",
                      QUrl());
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    // The presenter goes in as an initial property, so the page has it while it is being created.
    // The root is declared after the engine and the presenter and is therefore destroyed before
    // them.
    std::unique_ptr<QObject> root(component.createWithInitialProperties(
        {{QStringLiteral("presenter"), QVariant::fromValue<QObject*>(&presenter)}}));
    auto* item = qobject_cast<QQuickItem*>(root.get());
    ASSERT_NE(item, nullptr);

    // Dutch is none of the seven: the row shows its code, the texts English.
    QStringList shown = shownTexts(item);
    EXPECT_TRUE(shown.contains("nl")) << shown.join(" | ").toStdString();
    EXPECT_TRUE(shown.contains("Preferences"));
    EXPECT_TRUE(shown.contains("Backup & Restore"));

    // One call has to travel from the presenter through the port to the texts and on to the
    // engine, which then refreshes both screens without recreating them.
    presenter.chooseLanguage("es");
    // Lets queued work finish before the texts are read again.
    QCoreApplication::processEvents();
    shown = shownTexts(item);
    EXPECT_TRUE(shown.contains(QString::fromUtf8("Español"))) << shown.join(" | ").toStdString();
    // The first three checks read the preferences page, including the language's own name in its
    // row; the fourth reads the other screen.
    EXPECT_TRUE(shown.contains("Preferencias"));
    EXPECT_TRUE(shown.contains("Idioma"));
    EXPECT_TRUE(shown.contains("Copia de seguridad"));
    // The choice must also reach the settings, not just the screen, and do so without an exception
    // being reported.
    EXPECT_EQ(prefs.displayLanguage(), "es");
    EXPECT_TRUE(reporter->exceptions().empty());
}

} // namespace
} // namespace halvex::app
