/*
 * Holds the two picker tables and offers them in two forms. C++ code reads the constant rows
 * through spans; QML gets lists of maps built from the same rows, with colours as QColor and icon
 * names as full URLs. Labels stay translation keys in both forms, so whoever draws a row must look
 * its text up. Nothing here changes at run time.
 */
#include "app/widgets/type_choices.h"

#include <array>

#include <QColor>
#include <QString>
#include <QUrl>
#include <QVariantMap>

namespace halvex::app {

namespace {

using model::LapType;
using model::SessionType;

// Colours are ARGB with full alpha. Some are shared between lap types: red flag and wreck have the
// same badge red, caution and pitstop the same amber, pace and outlap the same grey.
constexpr std::uint32_t kLightGrey = 0xFFBFBCBC;
constexpr std::uint32_t kAmber = 0xFFF5A40D;
constexpr std::uint32_t kRed = 0xFFF9172B;
constexpr std::uint32_t kGreen = 0xFF2E9E4A;
constexpr std::uint32_t kBrown = 0xFF8D5B3A;
constexpr std::uint32_t kDark = 0xFF1E1E1E;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;

// Row order is the order on screen and is independent of the enumeration's values, since each row
// names its type. An icon name's ending goes with its icon colour: "_dark" with kDark, "_white"
// with kWhite.
constexpr std::array kLapTypes{
    LapTypeChoice{std::nullopt, "selectLapTypeNone", 0, 0, ""},
    LapTypeChoice{LapType::pace, "lapInsightsPaceLap", kLightGrey, kDark, "type_flag_dark"},
    LapTypeChoice{LapType::caution, "lapInsightsCautionLap", kAmber, kDark, "type_flag_dark"},
    LapTypeChoice{LapType::red, "lapInsightsRedFlag", kRed, kWhite, "type_flag_white"},
    LapTypeChoice{LapType::green, "lapInsightsGreenFlag", kGreen, kWhite, "type_flag_white"},
    LapTypeChoice{LapType::dirty, "lapInsightsDirtyLap", kBrown, kWhite, "type_warning_white"},
    LapTypeChoice{LapType::wreck, "lapInsightsWreckLap", kRed, kWhite, "type_crash_white"},
    LapTypeChoice{LapType::pitstop, "lapInsightsPitstop", kAmber, kDark, "type_pitstop_dark"},
    LapTypeChoice{LapType::outlap, "lapInsightsOutlap", kLightGrey, kDark, "type_flag_dark"},
};

// Qualy stands second here, which is harmless because rows are found by their `type` and not by
// position. The label keys are the same strings as in session_labels.cpp; a renamed key must
// change in both places.
constexpr std::array kSessionTypes{
    SessionTypeChoice{SessionType::race, "selectSessionTypeRace", 0xFFCEEADD, 0xFF52B788,
                      "type_chequered_race"},
    SessionTypeChoice{SessionType::qualy, "selectSessionTypeQualy", 0xFFDBC6FA, 0xFF8338EC,
                      "type_stopwatch_qualy"},
    SessionTypeChoice{SessionType::sprint, "selectSessionTypeSprint", 0xFFFECFB9, 0xFFFB5607,
                      "type_bolt_sprint"},
    SessionTypeChoice{SessionType::practice, "selectSessionTypePractice", 0xFFBCEEFF, 0xFF0096C7,
                      "type_practice"},
    SessionTypeChoice{SessionType::timeTrial, "selectSessionTypeTimeTrial", 0xFFFFBFBF, 0xFFD00000,
                      "type_stopwatch_time_trial"},
    SessionTypeChoice{SessionType::aiRace, "selectSessionTypeAiRace", 0xFF008B8B, 0xFF8CF8F8,
                      "type_chequered_ai"},
};

QString text(std::string_view view) {
    return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size()));
}

// fromRgba keeps the alpha byte, which QColor's plain QRgb constructor would ignore. The value 0
// stands for "no colour" and becomes transparent.
QColor colour(std::uint32_t argb) {
    return argb == 0 ? QColor(Qt::transparent) : QColor::fromRgba(argb);
}

// "type_practice" becomes "qrc:/halvex/qml/Halvex/Widgets/icons/type_practice.svg". An empty name
// must stay empty, or the "None" row would point at a file called ".svg".
QString iconUrl(std::string_view icon) {
    return icon.empty() ? QString()
                        : QStringLiteral("qrc:/halvex/qml/Halvex/Widgets/icons/") + text(icon) + ".svg";
}

} // namespace

// The span refers to a constant with static lifetime, so callers may keep it.
std::span<const LapTypeChoice> lapTypeChoices() {
    return kLapTypes;
}

std::span<const SessionTypeChoice> sessionTypeChoices() {
    return kSessionTypes;
}

QVariantList lapTypeChoiceRows() {
    QVariantList rows;
    for (const auto& choice : kLapTypes) {
        // The map keys are the names QML reads, so renaming one breaks the pages without a compile
        // error. The "None" row has no enumerator, so its type is tested before it is
        // dereferenced.
        rows.append(QVariantMap{
            {QStringLiteral("type"), choice.type ? static_cast<int>(*choice.type) : -1},
            {QStringLiteral("name"), choice.type ? text(model::enumName(*choice.type)) : QString()},
            {QStringLiteral("label"), text(choice.labelKey)},
            {QStringLiteral("badge"), colour(choice.badge)},
            {QStringLiteral("iconColor"), colour(choice.iconColor)},
            {QStringLiteral("icon"), iconUrl(choice.icon)},
        });
    }
    return rows;
}

// The number under "type" is what RecordingPromptsPresenter::chooseSessionType compares with when
// a choice comes back.
QVariantList sessionTypeChoiceRows() {
    QVariantList rows;
    for (const auto& choice : kSessionTypes) {
        rows.append(QVariantMap{
            {QStringLiteral("type"), static_cast<int>(choice.type)},
            {QStringLiteral("name"), text(model::enumName(choice.type))},
            {QStringLiteral("label"), text(choice.labelKey)},
            {QStringLiteral("badge"), colour(choice.badge)},
            {QStringLiteral("iconColor"), colour(choice.iconColor)},
            {QStringLiteral("icon"), iconUrl(choice.icon)},
        });
    }
    return rows;
}

} // namespace halvex::app
