/*
 * Loads the compiled language tables, keeps the current locale and serves translations to C++ and
 * QML. Each loaded file is shared by two routes: the table answers the translate calls here, while
 * the same file's translator is installed in the application for QML's own lookups. A language
 * change, whether picked by the user or announced by the system, ends in setLocale(), which
 * updates both routes before it refreshes the engines and emits languageChanged(). The application
 * must exist before a Texts is created, or neither the translators nor the event filter are
 * installed.
 */
#include "app/text/texts.h"

#include "app/text/qm_language_texts.h"
#include "text/language_choice.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QJSEngine>
#include <QLocale>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QQmlEngine>

namespace halvex::app::text {

Q_LOGGING_CATEGORY(lcText, "halvex.text")

namespace {

using halvex::text::Locale;

// Set by the constructor and read by instance() and the QML singleton's factory; it does not own
// the object.
Texts* processTexts = nullptr;

// The order in which the tables of the seven languages are registered; other
// codes ("pt_BR") follow in name order, so that a table for a country comes
// after its language's.
constexpr std::array<std::string_view, 7> kRegistrationOrder{"es", "en", "pt", "zh", "de", "it", "fr"};

// A code that is not listed gets 7, the array's length, and so sorts behind the listed ones: "de"
// gives 4, "pt_BR" gives 7.
std::size_t registrationRank(std::string_view code) {
    const auto it = std::find(kRegistrationOrder.begin(), kRegistrationOrder.end(), code);
    return static_cast<std::size_t>(it - kRegistrationOrder.begin());
}

// The caller owns storage and must keep it as long as the returned list is in use. A value with no
// text form, such as a map, becomes an empty text.
std::vector<model::TextParam> textParams(const QVariantMap& params, std::vector<std::string>& storage) {
    storage.clear();
    storage.reserve(static_cast<std::size_t>(params.size()) * 2);
    for (auto it = params.begin(); it != params.end(); ++it) {
        storage.push_back(it.key().toStdString());
        storage.push_back(it.value().toString().toStdString());
    }
    // Built in a second pass, once storage has its final size, so that no string moves after a
    // parameter was made from it.
    std::vector<model::TextParam> out;
    out.reserve(storage.size() / 2);
    for (std::size_t i = 0; i + 1 < storage.size(); i += 2) {
        out.push_back({storage[i], storage[i + 1]});
    }
    return out;
}

// Runs in the constructor's initialiser list, so that a null pointer throws before the reference
// member is bound to it.
model::SharedPreferences& requirePreferences(model::SharedPreferences* preferences) {
    if (preferences == nullptr) {
        throw std::invalid_argument("Texts needs the settings store");
    }
    return *preferences;
}

QString toQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

Texts::Texts(Options options, QObject* parent)
    : QObject(parent)
    , preferences_(requirePreferences(options.preferences)) {
    // The start locale comes from the stored setting. The tables must be loaded before
    // installTranslators(), which finds the translators in loaded_.
    table_.setLocale(halvex::text::startLocale(preferences_.displayLanguage()));
    table_.setFallbackLocale(Locale{std::string(halvex::text::kFallbackLanguage), std::nullopt});
    loadTables(options.folders);
    installTranslators();
    processTexts = this;
    if (auto* app = QCoreApplication::instance()) {
        app->installEventFilter(this);
    }
}

// The translators leave the application while loaded_ still keeps them alive. The process pointer
// is cleared only if it is still this object's, since a Texts created later has taken it over.
Texts::~Texts() {
    removeTranslators();
    if (processTexts == this) {
        processTexts = nullptr;
    }
}

Texts* Texts::instance() {
    return processTexts;
}

void Texts::loadTables(const QStringList& folders) {
    struct Found {
        std::string code;
        QString file;
    };
    std::vector<Found> found;
    for (const auto& folder : folders) {
        const QDir dir(folder);
        for (const auto& name : dir.entryList({QStringLiteral("halvex_*.qm")}, QDir::Files, QDir::Name)) {
            // Cuts the 7 characters of "halvex_" and the 3 of ".qm": "halvex_pt_BR.qm" has 15
            // characters, so 5 are taken from position 7, "pt_BR".
            auto code = name.mid(7, name.size() - 10).toStdString();
            const auto same =
                std::find_if(found.begin(), found.end(), [&](const Found& f) { return f.code == code; });
            // Files are only collected here and loaded after the sort, so a code is loaded at most
            // once, from the last folder that has it.
            if (same != found.end()) {
                same->file = dir.filePath(name);
            } else {
                found.push_back({std::move(code), dir.filePath(name)});
            }
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        const auto ra = registrationRank(a.code);
        const auto rb = registrationRank(b.code);
        return ra != rb ? ra < rb : a.code < b.code;
    });
    for (auto& f : found) {
        auto texts = QmLanguageTexts::load(f.file);
        if (!texts) {
            // An unreadable file costs its own language only; the others are still loaded.
            qCWarning(lcText).noquote() << "[Texts] cannot load" << f.file;
            continue;
        }
        // The table and loaded_ share one object. The code is copied here first, because the next
        // line moves it away.
        table_.addLanguage(f.code, texts);
        loaded_.emplace_back(std::move(f.code), std::move(texts));
    }
    if (std::none_of(loaded_.begin(), loaded_.end(),
                     [](const auto& entry) { return entry.first == halvex::text::kFallbackLanguage; })) {
        qCWarning(lcText).noquote() << "[Texts] no English table in" << folders.join(QStringLiteral(", "));
    }
}

// Call it on the thread that owns this object, because making the copy reads the live table.
// Copies of the returned function share that one table, which lives until the last of them is
// gone.
model::TextLookup Texts::snapshotLookup() const {
    // The copy shares the languages' texts, which no one changes once
    // registered, and owns its own chain: reading it races with nothing.
    auto copy = std::make_shared<const halvex::text::TranslationTable>(table_);
    return [copy](std::string_view key, std::initializer_list<model::TextParam> params) {
        return copy->translateParams(key, params);
    };
}

QString Texts::language() const {
    const auto& locale = table_.locale();
    return locale ? toQString(locale->language) : QString();
}

QString Texts::translate(const QString& key) const {
    // The bytes need a name of their own: the view passed to the table points into them and must
    // stay valid during the call.
    const auto utf8 = key.toUtf8();
    return toQString(
        table_.translate(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()))));
}

QString Texts::translateParams(const QString& key, const QVariantMap& params) const {
    std::vector<std::string> storage;
    const auto list = textParams(params, storage);
    const auto utf8 = key.toUtf8();
    return toQString(table_.translateParams(
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), list));
}

// Both keys and the count go to the table; no choice between singular and plural is made here.
QString Texts::translatePlural(const QString& singularKey, const QString& pluralKey, qint64 count,
                               const QVariantMap& params) const {
    std::vector<std::string> storage;
    const auto list = textParams(params, storage);
    const auto singular = singularKey.toUtf8();
    const auto plural = pluralKey.toUtf8();
    return toQString(table_.translatePlural(
        std::string_view(singular.constData(), static_cast<std::size_t>(singular.size())),
        std::string_view(plural.constData(), static_cast<std::size_t>(plural.size())), count, list));
}

QString Texts::translate(std::string_view key) const {
    return toQString(table_.translate(key));
}

QString Texts::translateParams(std::string_view key, std::initializer_list<model::TextParam> params) const {
    return toQString(table_.translateParams(key, params));
}

// The setting is written before the locale changes, so whatever reacts to languageChanged() runs
// after the write.
void Texts::changeLanguage(const QString& code) {
    const auto language = code.toStdString();
    preferences_.setDisplayLanguage(language);
    setLocale(Locale{language, std::nullopt});
}

void Texts::systemLocalesChanged(const QStringList& locales) {
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(locales.size()));
    for (const auto& locale : locales) {
        names.push_back(locale.toStdString());
    }
    auto next = halvex::text::localeAfterSystemChange(preferences_.pickedDisplayLanguage(), names);
    // No locale to apply: the current one stays, and nothing is refreshed.
    if (!next) {
        return;
    }
    // Queued because the call can come from eventFilter(), while an event is still being
    // delivered. With this object as the context, the call is dropped if the object is destroyed
    // first.
    QMetaObject::invokeMethod(
        this, [this, locale = std::move(*next)] { setLocale(locale); }, Qt::QueuedConnection);
}

void Texts::attach(QQmlEngine& engine) {
    // The QML type is registered once per process, however many engines are attached.
    static const bool registered = [] {
        qmlRegisterSingletonType<Texts>(
            "Halvex.Text", 1, 0, "Texts", [](QQmlEngine*, QJSEngine*) -> QObject* {
                // The process owns its Texts; QML only borrows it.
                if (processTexts != nullptr) {
                    // An engine would otherwise take ownership of the singleton it is handed and
                    // delete it on its own destruction.
                    QJSEngine::setObjectOwnership(processTexts, QJSEngine::CppOwnership);
                }
                return processTexts;
            });
        return true;
    }();
    (void)registered;
    // An engine attached twice is listed once, so it is refreshed once per change. The list holds
    // guarded pointers, which turn null when an engine is destroyed.
    if (!engines_.contains(&engine)) {
        engines_.append(&engine);
    }
}

bool Texts::eventFilter(QObject* watched, QEvent* event) {
    // A filter on the application object sees the events of other objects too, hence the check of
    // the receiver. The event is not consumed.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange) {
        systemLocalesChanged(QLocale::system().uiLanguages());
    }
    return QObject::eventFilter(watched, event);
}

// The order matters: retranslate() evaluates the QML bindings at once, and they ask the installed
// translators, so these must already match the new locale. Listeners to the signal come last and
// see everything in place.
void Texts::setLocale(const Locale& locale) {
    table_.setLocale(locale);
    installTranslators();
    for (const auto& engine : std::as_const(engines_)) {
        if (engine) {
            engine->retranslate();
        }
    }
    emit languageChanged();
}

// Starts by removing the earlier set, so that repeated calls do not pile up translators. Without
// an application only the C++ lookups, which read the table, work.
void Texts::installTranslators() {
    removeTranslators();
    auto* app = QCoreApplication::instance();
    if (app == nullptr) {
        return;
    }
    // The application asks the translator installed last first: install the
    // tables in reverse lookup order.
    const auto& order = table_.lookupOrder();
    // With a lookup order of "pt_BR", "pt", "en", the installation runs "en", "pt", "pt_BR", and
    // "pt_BR" is asked first. A code without a loaded table is skipped.
    for (auto code = order.rbegin(); code != order.rend(); ++code) {
        const auto it = std::find_if(loaded_.begin(), loaded_.end(),
                                     [&](const auto& entry) { return entry.first == *code; });
        // Only translators the application accepted are noted, so removeTranslators() takes out
        // just those. The pointers are borrowed from loaded_.
        if (it != loaded_.end() && QCoreApplication::installTranslator(&it->second->translator())) {
            installed_.push_back(&it->second->translator());
        }
    }
}

// The list is emptied even when the application is already gone and there is nothing left to
// remove them from.
void Texts::removeTranslators() {
    if (QCoreApplication::instance() != nullptr) {
        for (auto* translator : installed_) {
            QCoreApplication::removeTranslator(translator);
        }
    }
    installed_.clear();
}

} // namespace halvex::app::text
