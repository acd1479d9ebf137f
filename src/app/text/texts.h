#pragma once

// The process's translation table: the compiled tables of every language,
// the current display language and the lookups of C++ and QML.
//
// The root of each process (main window and overlay) creates one Texts before
// any screen is built and keeps it for the life of the process: it reads the
// "displayLanguage" setting, loads every "halvex_<code>.qm" of its folders
// once (":/text", compiled at build time from src/app/text/translations), and
// installs the tables that the current language consults into the
// application, so that QML's qsTrId("key") sees the same text as translate().
// A language is added by adding its .ts file; a language without a table, or
// a key a table lacks, falls back to English, and a key no table holds shows
// as the key itself.
//
// Screens:
//   - QML: qsTrId("key") for a plain text; `import Halvex.Text` and
//     Texts.translateParams("key", {name: value}) or Texts.translatePlural(...)
//     for placeholders, with Texts.language in the binding so that it is
//     evaluated again after a language change.
//   - C++ presenters: translate() and translateParams(), and their text
//     properties emitted again on languageChanged().
//   - Core code: lookup(), the model::TextLookup served by this table.
// A text that holds outside values (a user name, an error, a note) is plain
// text: show it with textFormat: Text.PlainText, never as rich text.
//
// Not thread-safe: the user-interface thread owns it.

#include "model/shared_preferences.h"
#include "model/text_lookup.h"
#include "text/translation_table.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class QQmlEngine;
class QTranslator;

namespace halvex::app::text {

class QmLanguageTexts;

class Texts : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)

public:
    struct Options {
        // Holds "displayLanguage"; required.
        model::SharedPreferences* preferences = nullptr;
        // Folders of compiled tables; a language found in a later folder
        // replaces the one found before.
        QStringList folders{QStringLiteral(":/text")};
    };

    // Throws std::invalid_argument without preferences.
    explicit Texts(Options options, QObject* parent = nullptr);
    Texts(const Texts&) = delete;
    Texts& operator=(const Texts&) = delete;
    ~Texts() override;

    // The process's Texts while one exists, else null.
    static Texts* instance();

    const halvex::text::TranslationTable& table() const { return table_; }
    model::TextLookup lookup() const { return table_.lookup(); }
    // A lookup over a copy of the tables as they are now, for code that runs
    // on another thread (the telemetry adapters' track names). It keeps the
    // language of this moment: a later change does not reach it.
    model::TextLookup snapshotLookup() const;

    // The current locale's language code ("de").
    QString language() const;

    Q_INVOKABLE QString translate(const QString& key) const;
    // Each value is shown as its text form (7 as "7").
    Q_INVOKABLE QString translateParams(const QString& key, const QVariantMap& params) const;
    Q_INVOKABLE QString translatePlural(const QString& singularKey, const QString& pluralKey, qint64 count,
                                        const QVariantMap& params = {}) const;
    QString translate(std::string_view key) const;
    QString translateParams(std::string_view key, std::initializer_list<model::TextParam> params) const;

    // The user picked a language in the preferences: the code is stored in
    // "displayLanguage", becomes the current language without a country, and
    // every screen shows its texts again.
    Q_INVOKABLE void changeLanguage(const QString& code);

    // The operating system's preferred locales changed while running (most
    // preferred first, as the system writes them). Unless the user picked a
    // language, the system's first locale applies from the next turn of the
    // event loop, until the next start; the setting is not changed.
    void systemLocalesChanged(const QStringList& locales);

    // Makes Texts reachable from the engine's QML and has the engine evaluate
    // its translated bindings again after each language change.
    void attach(QQmlEngine& engine);

signals:
    // After the current language changed and the tables were installed anew.
    void languageChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadTables(const QStringList& folders);
    void setLocale(const halvex::text::Locale& locale);
    void installTranslators();
    void removeTranslators();

    model::SharedPreferences& preferences_;
    halvex::text::TranslationTable table_;
    std::vector<std::pair<std::string, std::shared_ptr<QmLanguageTexts>>> loaded_;
    std::vector<QTranslator*> installed_;
    QList<QPointer<QQmlEngine>> engines_;
};

} // namespace halvex::app::text
