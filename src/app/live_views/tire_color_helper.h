#pragma once

// "TireColorHelper" in QML: the tyre colour rules of tire_colors.h for the
// screens that colour tyre values themselves (overlay, insights, custom
// dashboards), and the looks of the compound disc and the F1 badge. Games
// and compounds arrive as their indices (GameId.F125, TireType.Medium).

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace halvex::app {

class TireColorHelper : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit TireColorHelper(QObject* parent = nullptr);

    Q_INVOKABLE QColor getTireWearColor(double wear) const;
    Q_INVOKABLE QColor getTireWearBackgroundColor(double wear) const;
    // `fahrenheit`: the temperature is in Fahrenheit. An index outside the
    // games reads as Forza Motorsport.
    Q_INVOKABLE QColor getTireTempColor(int game, bool fahrenheit, double temperature) const;
    Q_INVOKABLE QColor getTireTempBackgroundColor(int game, bool fahrenheit, double temperature) const;

    // An index outside the compounds reads as Soft.
    Q_INVOKABLE QString compoundLetter(int tire) const;
    Q_INVOKABLE QColor compoundColor(int tire, bool isActive) const;
    Q_INVOKABLE double badgeRingWidth(double size) const;
};

} // namespace halvex::app
