/*
 * Turns the ids and strings a label holds into display text, colours, sizes and flag URLs. Game
 * indices go through gameFromIndex and session types through sessionTypeOrReport before the cast,
 * so an out-of-range number does not become an enumerator. Car and track answers then come from
 * the catalog, session-type answers from the table below. The text lookup and the crash reporter
 * are the shared state: the setters replace them and later calls use the new ones.
 */
#include "app/widgets/session_labels.h"

#include "app/theme/color_math.h"
#include "app/widgets/country_codes.h"
#include "catalog/display_helpers.h"

#include <array>
#include <stdexcept>

#include <QCoreApplication>
#include <QFile>
#include <QQmlEngine>

namespace halvex::app {
namespace {

struct SessionTypeLook {
    std::string_view key;
    unsigned int color;
};

// Indexed by the enumeration's value, so the rows must stand in the order of model::SessionType. A
// missing row would still compile and leave an empty key and colour 0 at the end.
constexpr std::array<SessionTypeLook, model::enumCount<model::SessionType>()> kSessionTypes{{
    {"selectSessionTypeRace", 0xFF52B788},
    {"selectSessionTypeSprint", 0xFFFB5607},
    {"selectSessionTypePractice", 0xFF0096C7},
    {"selectSessionTypeQualy", 0xFF8338EC},
    {"selectSessionTypeTimeTrial", 0xFFD00000},
    {"selectSessionTypeAiRace", 0xFF008B8B},
}};

constexpr unsigned int kFallbackChipColor = 0xFF2E2A2A;

// The flags ship in this module's resources, one SVG per alpha-2 code.
const QString kFlagFolder = QStringLiteral(":/halvex/qml/Halvex/Widgets/flags/");

std::string utf8(const QString& text) {
    return text.toStdString();
}

// A string_view need not end in a null character, so the length is passed along.
QString qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

SessionLabels::SessionLabels(QObject* parent)
    : QObject(parent)
    , lookup_(model::keyAsText())
    , reporter_(model::processCrashReporter()) {}

// The first call creates the object as a child of the application, so the QCoreApplication must
// exist by then. C++ ownership keeps the QML engine from deleting an object that C++ code also
// uses.
SessionLabels* SessionLabels::instance() {
    static SessionLabels* labels = [] {
        auto* created = new SessionLabels(QCoreApplication::instance());
        QQmlEngine::setObjectOwnership(created, QQmlEngine::CppOwnership);
        return created;
    }();
    return labels;
}

SessionLabels* SessionLabels::create(QQmlEngine*, QJSEngine*) {
    return instance();
}

void SessionLabels::setTextLookup(model::TextLookup lookup) {
    lookup_ = lookup ? std::move(lookup) : model::keyAsText();
}

// Null is refused here because the reporting paths call the reporter without a check.
void SessionLabels::setCrashReporter(std::shared_ptr<model::CrashReporter> reporter) {
    if (!reporter) {
        throw std::invalid_argument("SessionLabels needs a crash reporter");
    }
    reporter_ = std::move(reporter);
}

// The cast relies on the enumerators being numbered from 0 without gaps; -1 and the enumeration's
// count both take the fallback.
model::GameId gameFromIndex(int gameId) {
    if (gameId < 0 || gameId >= static_cast<int>(model::enumCount<model::GameId>())) {
        return model::GameId::forzaMotorsport;
    }
    return static_cast<model::GameId>(gameId);
}

// The index is not checked: a raw number must pass sessionTypeOrReport first. The view points at a
// literal and stays valid for the whole run.
std::string_view sessionTypeKey(model::SessionType type) {
    return kSessionTypes[model::enumIndex(type)].key;
}

QString SessionLabels::carName(qint64 carOrdinal, const QString& performanceIndex, int gameId) const {
    const std::string reported = utf8(performanceIndex);
    return qt(catalog::getCarNameByGame(carOrdinal, reported, gameFromIndex(gameId)));
}

QColor SessionLabels::classColor(const QString& carClass) const {
    return argb(catalog::getCarClassColor(utf8(carClass)));
}

// An index outside the enumeration also gives true, through gameFromIndex's fallback.
bool SessionLabels::showsPerformanceIndex(int gameId) const {
    return gameFromIndex(gameId) == model::GameId::forzaMotorsport;
}

// `base` supplies the unscaled defaults: at scale 1.5 the badge height 22 becomes 33 and the gap 8
// becomes 12. A length added to the class needs its own line here, or it stays at its default at
// every scale.
CarLabelMetrics SessionLabels::carLabelMetrics(double scale) const {
    CarLabelMetrics base;
    CarLabelMetrics m;
    m.badgeHeight = base.badgeHeight * scale;
    m.badgeBorder = base.badgeBorder * scale;
    m.classFontSize = base.classFontSize * scale;
    m.classLeftPadding = base.classLeftPadding * scale;
    m.classRightPadding = base.classRightPadding * scale;
    m.indexFontSize = base.indexFontSize * scale;
    m.indexLeftPadding = base.indexLeftPadding * scale;
    m.indexRightPadding = base.indexRightPadding * scale;
    m.gap = base.gap * scale;
    m.nameFontSize = base.nameFontSize * scale;
    return m;
}

double SessionLabels::badgeLineHeight(bool ignoreScreenSize, double screenShortestSide) const {
    return !ignoreScreenSize && screenShortestSide >= 600 ? 0.9 : 1.0;
}

QString SessionLabels::trackName(qint64 trackOrdinal, int gameId) const {
    return qt(catalog::getTrackName(trackOrdinal, gameFromIndex(gameId), lookup_));
}

QString SessionLabels::trackCountryCode(qint64 trackOrdinal, int gameId) const {
    return qt(catalog::getTrackCountryCode(trackOrdinal, gameFromIndex(gameId))).toUpper();
}

// QFile wants the ":/" form and QUrl the "qrc:/" form of the same path. For alpha-2 "US" the file
// tested is ":/halvex/qml/Halvex/Widgets/flags/us.svg" and the result is that path with "qrc" in
// front. A country can match without having a flag file, hence the existence test.
QUrl SessionLabels::flagSource(const QString& countryCode) const {
    const auto country = matchCountry(utf8(countryCode.trimmed()));
    if (!country) {
        return {};
    }
    const QString path = kFlagFolder + qt(country->alpha2).toLower() + QStringLiteral(".svg");
    if (!QFile::exists(path)) {
        return {};
    }
    return QUrl(QStringLiteral("qrc") + path);
}

// The exception is built and handed to the reporter without being thrown, so the caller goes on
// with nullopt. `what` opens the message: -1 from sessionTypeName reads "getSessionName: no
// session type -1".
std::optional<model::SessionType> SessionLabels::sessionTypeOrReport(int sessionType,
                                                                     const char* what) const {
    if (sessionType >= 0 && sessionType < static_cast<int>(kSessionTypes.size())) {
        return static_cast<model::SessionType>(sessionType);
    }
    reporter_->captureException(std::make_exception_ptr(
        std::out_of_range(std::string(what) + ": no session type " + std::to_string(sessionType))));
    return std::nullopt;
}

QString SessionLabels::sessionTypeName(int sessionType) const {
    const auto type = sessionTypeOrReport(sessionType, "getSessionName");
    if (!type) {
        return {};
    }
    // The lookup is injected and may throw; the exception is reported and ends here instead of
    // passing into the QML call.
    try {
        return qt(lookup_(sessionTypeKey(*type), {}));
    } catch (...) {
        reporter_->captureException(std::current_exception());
        return {};
    }
}

QString SessionLabels::sessionTypeChipText(int sessionType) const {
    return sessionTypeName(sessionType).toUpper();
}

// Reports separately from sessionTypeName, so a chip that asks for text and colour of a bad type
// causes two reports.
QColor SessionLabels::sessionTypeColor(int sessionType) const {
    const auto type = sessionTypeOrReport(sessionType, "getSessionColor");
    return argb(type ? kSessionTypes[model::enumIndex(*type)].color : kFallbackChipColor);
}

} // namespace halvex::app
