#pragma once

// The one visual theme of the main window, as data for QML ("Theme" in
// Halvex.Theme) and for tests. It is a dark theme whatever the system's mode:
// nothing here reads the system, so a light system mode gets the same values.
// The overlay process does not use it.
//
// colorScheme maps each colour role to its colour; components maps each stock
// component (appBar, listTile, divider, bottomAppBar, bottomNavigationBar,
// drawer, inputDecoration, button, navigationBar, checkbox, chip) to its
// values. Colours are QColor, lengths logical pixels, weights 100-900.
// The page and card looks of the shared widgets are properties of their own.
//
// The theme names no font family: each text names its face where it is drawn.
// The faces that ship with the program are registered when the theme is first
// created (see bundled_fonts.h).

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace halvex::app {

class ThemeProvider : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Theme)
    QML_SINGLETON

    Q_PROPERTY(QVariantMap colorScheme READ colorScheme CONSTANT)
    Q_PROPERTY(QVariantMap components READ components CONSTANT)
    Q_PROPERTY(QColor accent READ accent CONSTANT)
    Q_PROPERTY(QColor pageBackground READ pageBackground CONSTANT)
    Q_PROPERTY(QVariantList pageGradient READ pageGradient CONSTANT)
    Q_PROPERTY(QVariantList coolPageGradient READ coolPageGradient CONSTANT)
    Q_PROPERTY(QVariantList cardGradient READ cardGradient CONSTANT)
    Q_PROPERTY(QColor cardBorder READ cardBorder CONSTANT)
    Q_PROPERTY(QColor cardShadow READ cardShadow CONSTANT)
    Q_PROPERTY(QColor thinDivider READ thinDivider CONSTANT)
    Q_PROPERTY(QString faceReadexPro READ faceReadexPro CONSTANT)
    Q_PROPERTY(QString faceNotoSans READ faceNotoSans CONSTANT)
    Q_PROPERTY(QString faceNasalization READ faceNasalization CONSTANT)

public:
    // Not default-constructible, so that QML takes the one instance from create().
    explicit ThemeProvider(QObject* parent);

    // The one instance of the process, created at the first access from C++
    // or QML and never replaced; QML's engine does not own it.
    static ThemeProvider* instance();
    static ThemeProvider* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    QVariantMap colorScheme() const;
    QVariantMap components() const;

    QColor accent() const;
    QColor pageBackground() const;

    // Stops as {position, color}, drawn from the top-left to the bottom-right
    // corner: the warm page gradient of every page, the cool one of the Le Mans
    // Ultimate setup page, and the card's translucent fill.
    QVariantList pageGradient() const;
    QVariantList coolPageGradient() const;
    QVariantList cardGradient() const;
    QColor cardBorder() const;
    // Lies exactly under a card (no offset, blur or spread) and shows through
    // its translucent fill as a faint orange tint.
    QColor cardShadow() const;
    // The colour of a ThinDivider built without one.
    QColor thinDivider() const;

    QString faceReadexPro() const;
    QString faceNotoSans() const;
    QString faceNasalization() const;

    // A chip's fill: selected wins over disabled (a selected, disabled chip
    // takes the selected fill).
    Q_INVOKABLE QColor chipColor(bool selected, bool disabled) const;
    // A check box looks the same in every state: hovered, pressed, disabled.
    Q_INVOKABLE QColor checkboxFill() const;
    Q_INVOKABLE QColor checkboxMark() const;

    Q_INVOKABLE QColor withOpacity(const QColor& color, double opacity) const;
};

} // namespace halvex::app
