#pragma once

// What the car, track and session-type labels show ("Labels" in QML). The
// labels hold no state and never fail on unknown input: an unknown car or
// track reads "Unknown #" and its number, an unknown class takes class E's
// colour, an unknown track's country is the USA, and a code that matches no
// shipped flag gets the question-mark box.
//
// Games and session types arrive as their indices (GameId.f125 in QML). Texts
// come through the injected text lookup: the Forza track names and the
// session-type names are keys of the translation table.

#include "model/crash_reporter.h"
#include "model/enums.h"
#include "model/text_lookup.h"

#include <memory>
#include <optional>

#include <QColor>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace halvex::app {

// The sizes of a car label at a scale; every length is a base length × scale.
class CarLabelMetrics {
    Q_GADGET
    QML_VALUE_TYPE(carLabelMetrics)
    Q_PROPERTY(double badgeHeight MEMBER badgeHeight CONSTANT)
    Q_PROPERTY(double badgeBorder MEMBER badgeBorder CONSTANT)
    Q_PROPERTY(double classFontSize MEMBER classFontSize CONSTANT)
    Q_PROPERTY(double classLeftPadding MEMBER classLeftPadding CONSTANT)
    Q_PROPERTY(double classRightPadding MEMBER classRightPadding CONSTANT)
    Q_PROPERTY(double indexFontSize MEMBER indexFontSize CONSTANT)
    Q_PROPERTY(double indexLeftPadding MEMBER indexLeftPadding CONSTANT)
    Q_PROPERTY(double indexRightPadding MEMBER indexRightPadding CONSTANT)
    Q_PROPERTY(double gap MEMBER gap CONSTANT)
    Q_PROPERTY(double nameFontSize MEMBER nameFontSize CONSTANT)

public:
    double badgeHeight = 22;
    double badgeBorder = 2;
    double classFontSize = 15;
    double classLeftPadding = 4;
    double classRightPadding = 6;
    double indexFontSize = 14;
    double indexLeftPadding = 6;
    double indexRightPadding = 4;
    double gap = 8;
    double nameFontSize = 20;
};

class SessionLabels : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Labels)
    QML_SINGLETON

public:
    // Not default-constructible, so that QML takes the one instance from create().
    explicit SessionLabels(QObject* parent);

    // The process's instance; QML's engine does not own it.
    static SessionLabels* instance();
    static SessionLabels* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    // An empty lookup restores the key as its own text.
    void setTextLookup(model::TextLookup lookup);
    // The program's root gives its client at start; throws std::invalid_argument for null.
    void setCrashReporter(std::shared_ptr<model::CrashReporter> reporter);

    // The car's name; `performanceIndex` doubles as the name the game reported,
    // which Project Motor Racing always shows and Le Mans Ultimate shows for a
    // car its registry lacks (trimmed; blank counts as none).
    Q_INVOKABLE QString carName(qint64 carOrdinal, const QString& performanceIndex, int gameId) const;
    Q_INVOKABLE QColor classColor(const QString& carClass) const;
    // Only Forza Motorsport sessions show the performance index in the badge.
    Q_INVOKABLE bool showsPerformanceIndex(int gameId) const;
    Q_INVOKABLE halvex::app::CarLabelMetrics carLabelMetrics(double scale) const;
    // The badge texts' proportional line height: tight (0.9) on a screen whose
    // shorter side is at least 600, unless the label is painted into an
    // exported image; otherwise the default 1.
    Q_INVOKABLE double badgeLineHeight(bool ignoreScreenSize, double screenShortestSide) const;

    Q_INVOKABLE QString trackName(qint64 trackOrdinal, int gameId) const;
    // Upper-case ISO 3166-1 alpha-3; "USA" for an unknown track.
    Q_INVOKABLE QString trackCountryCode(qint64 trackOrdinal, int gameId) const;
    // The flag of the one country the code names, or an empty URL.
    Q_INVOKABLE QUrl flagSource(const QString& countryCode) const;

    // The translated name; a session type outside the enumeration is reported
    // and gives an empty name.
    Q_INVOKABLE QString sessionTypeName(int sessionType) const;
    // The chip's text: the name in upper case.
    Q_INVOKABLE QString sessionTypeChipText(int sessionType) const;
    // The chip's colour; a session type outside the enumeration is reported and
    // gives 0xFF2E2A2A.
    Q_INVOKABLE QColor sessionTypeColor(int sessionType) const;

private:
    std::optional<model::SessionType> sessionTypeOrReport(int sessionType, const char* what) const;

    model::TextLookup lookup_;
    std::shared_ptr<model::CrashReporter> reporter_;
};

// The translation key of a session type's name ("selectSessionTypeRace", ...).
std::string_view sessionTypeKey(model::SessionType type);

// A game index outside the enumeration reads as Forza Motorsport, as a stored
// game name that matches nothing does.
model::GameId gameFromIndex(int gameId);

} // namespace halvex::app
