#pragma once

// The shared enumerations as QML sees them: GameId.f125,
// SessionType.timeTrial. The values are those of model/enums.h.

#include "model/enums.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace halvex::app {

namespace GameIdQml {
Q_NAMESPACE
QML_NAMED_ELEMENT(GameId)
enum Value {
    forzaMotorsport = static_cast<int>(model::GameId::forzaMotorsport),
    forzaHorizon5 = static_cast<int>(model::GameId::forzaHorizon5),
    f125 = static_cast<int>(model::GameId::f125),
    projectMotorRacing = static_cast<int>(model::GameId::projectMotorRacing),
    lmu = static_cast<int>(model::GameId::lmu),
};
Q_ENUM_NS(Value)
} // namespace GameIdQml

namespace SessionTypeQml {
Q_NAMESPACE
QML_NAMED_ELEMENT(SessionType)
enum Value {
    race = static_cast<int>(model::SessionType::race),
    sprint = static_cast<int>(model::SessionType::sprint),
    practice = static_cast<int>(model::SessionType::practice),
    qualy = static_cast<int>(model::SessionType::qualy),
    timeTrial = static_cast<int>(model::SessionType::timeTrial),
    aiRace = static_cast<int>(model::SessionType::aiRace),
};
Q_ENUM_NS(Value)
} // namespace SessionTypeQml

} // namespace halvex::app
