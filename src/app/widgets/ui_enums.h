/*
 * Mirrors three model enumerations as QML types that can be read but not created. Each enumerator
 * is cast from its model counterpart, so the numbers follow the model when it is renumbered. QML
 * can therefore pass these values to methods that take an int, such as those of SessionLabels. A
 * new model enumerator stays unknown to QML until it gets a line here.
 */
#pragma once

// The shared enumerations as QML sees them: GameId.F125,
// SessionType.TimeTrial, TireType.Medium (QML reads an enumerator only when
// it starts with a capital). The values are those of model/enums.h.

#include "model/enums.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace halvex::app {

class GameIdQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(GameId)
    QML_UNCREATABLE("an enumeration")

public:
    enum Value {
        ForzaMotorsport = static_cast<int>(model::GameId::forzaMotorsport),
        ForzaHorizon5 = static_cast<int>(model::GameId::forzaHorizon5),
        F125 = static_cast<int>(model::GameId::f125),
        ProjectMotorRacing = static_cast<int>(model::GameId::projectMotorRacing),
        Lmu = static_cast<int>(model::GameId::lmu),
    };
    // Q_ENUM puts the enumerators into the meta-object, from which QML reads them; it must follow
    // the enum's declaration.
    Q_ENUM(Value)
};

class SessionTypeQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(SessionType)
    QML_UNCREATABLE("an enumeration")

public:
    // The order of these lines has no effect, because every value is given explicitly.
    enum Value {
        Race = static_cast<int>(model::SessionType::race),
        Sprint = static_cast<int>(model::SessionType::sprint),
        Practice = static_cast<int>(model::SessionType::practice),
        Qualy = static_cast<int>(model::SessionType::qualy),
        TimeTrial = static_cast<int>(model::SessionType::timeTrial),
        AiRace = static_cast<int>(model::SessionType::aiRace),
    };
    Q_ENUM(Value)
};

class TireTypeQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(TireType)
    QML_UNCREATABLE("an enumeration")

public:
    // The model's tyre names already begin with a capital, so they are the same on both sides.
    enum Value {
        Soft = static_cast<int>(model::TireType::Soft),
        OneStintSoft = static_cast<int>(model::TireType::OneStintSoft),
        Medium = static_cast<int>(model::TireType::Medium),
        OneStintMedium = static_cast<int>(model::TireType::OneStintMedium),
        Hard = static_cast<int>(model::TireType::Hard),
        OneStintHard = static_cast<int>(model::TireType::OneStintHard),
    };
    Q_ENUM(Value)
};

} // namespace halvex::app
