/*
 * Lets QML ask for tyre colours and badge looks using plain numbers. Game and compound indices are
 * first turned into enum values with a fallback, then passed to the free rule functions, whose
 * ARGB results are wrapped as QColor. The object holds no state of its own.
 */
#include "app/live_views/tire_color_helper.h"

#include "app/live_views/tire_colors.h"

namespace halvex::app {

namespace {

model::GameId toGame(int index) {
    // The range is checked before the cast, so no index outside the enum reaches the rules.
    return index >= 0 && index <= static_cast<int>(model::GameId::lmu) ? static_cast<model::GameId>(index)
                                                                       : model::GameId::forzaMotorsport;
}

model::TireType toTire(int index) {
    return index >= 0 && index <= static_cast<int>(model::TireType::OneStintHard)
               ? static_cast<model::TireType>(index)
               : model::TireType::Soft;
}

} // namespace

TireColorHelper::TireColorHelper(QObject* parent)
    : QObject(parent) {}

QColor TireColorHelper::getTireWearColor(double wear) const {
    // fromRgba keeps the alpha byte; the QColor constructor taking a QRgb would ignore it and give
    // an opaque colour.
    return QColor::fromRgba(tireWearColor(wear));
}

QColor TireColorHelper::getTireWearBackgroundColor(double wear) const {
    return QColor::fromRgba(tireWearBackgroundColor(wear));
}

QColor TireColorHelper::getTireTempColor(int game, bool fahrenheit, double temperature) const {
    return QColor::fromRgba(tireTempColor(toGame(game), fahrenheit, temperature));
}

QColor TireColorHelper::getTireTempBackgroundColor(int game, bool fahrenheit, double temperature) const {
    return QColor::fromRgba(tireTempBackgroundColor(toGame(game), fahrenheit, temperature));
}

QString TireColorHelper::compoundLetter(int tire) const {
    // The letter is read from the active look, so callers need not pass a state.
    return QString(QChar::fromLatin1(tireCompoundLook(toTire(tire), true).letter));
}

QColor TireColorHelper::compoundColor(int tire, bool isActive) const {
    return QColor::fromRgba(tireCompoundLook(toTire(tire), isActive).color);
}

double TireColorHelper::badgeRingWidth(double size) const {
    return f1TyreBadgeRingWidth(size);
}

} // namespace halvex::app
