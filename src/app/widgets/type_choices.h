#pragma once

// The rows of the lap-type and session-type pickers, in their order, with
// the text key, the badge colours and the icon of each: one table for the
// stored lap's and session's pickers and the question at a recording's
// start. The session types' colours are the session-type chip's.

#include "model/enums.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace halvex::app {

struct LapTypeChoice {
    std::optional<model::LapType> type; // none: the lap's type is cleared
    std::string_view labelKey;
    std::uint32_t badge = 0; // ARGB; 0: no badge
    std::uint32_t iconColor = 0;
    // qrc:/halvex/qml/Halvex/Widgets/icons/<icon>.svg, drawn in iconColor;
    // empty: none
    std::string_view icon;
};

struct SessionTypeChoice {
    model::SessionType type;
    std::string_view labelKey;
    std::uint32_t badge = 0;
    std::uint32_t iconColor = 0;
    std::string_view icon; // as the lap types'
};

// "None", then pace, caution, red, green, dirty, wreck, pitstop, outlap.
std::span<const LapTypeChoice> lapTypeChoices();
// Race, qualy, sprint, practice, time trial, AI race.
std::span<const SessionTypeChoice> sessionTypeChoices();

// The same rows for QML: {type (the enumeration's value; -1 for none), name
// (its name; "" for none), label (the text key), badge, iconColor (colours,
// transparent without a badge), icon (an URL; empty without one)}.
QVariantList lapTypeChoiceRows();
QVariantList sessionTypeChoiceRows();

// The two tables in QML ("TypeChoices"), for pages that draw the rows
// without a presenter of their own.
class TypeChoiceTables : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(TypeChoices)
    QML_SINGLETON
    Q_PROPERTY(QVariantList lapTypes READ lapTypes CONSTANT)
    Q_PROPERTY(QVariantList sessionTypes READ sessionTypes CONSTANT)

public:
    using QObject::QObject;

    QVariantList lapTypes() const { return lapTypeChoiceRows(); }
    QVariantList sessionTypes() const { return sessionTypeChoiceRows(); }
};

} // namespace halvex::app
