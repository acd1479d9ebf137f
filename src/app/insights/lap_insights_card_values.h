#pragma once

// The lap insights body's cards as QML binds them: every text made (in the
// user's units and language) from a shown load, the lap and its session,
// and the elements of the two arrangements (analysis/lap_insights_cards.h
// holds the rules). Built anew on each publish of the presenter.
//
// `cards` maps an element's name ("lapInfoCard") to its values; a card that
// hides itself has no entry. Row cards are {title, icon, rows: [{label,
// value, color, dot, gap}], note}.

#include "analysis/lap_insights_load.h"
#include "model/enums.h"
#include "model/fm_lap.h"
#include "model/fm_session.h"
#include "model/text_lookup.h"

#include <QStringList>
#include <QVariantMap>

namespace halvex::app {

struct CardInputs {
    const analysis::LapInsights* insights = nullptr; // required
    const model::FMLap* lap = nullptr;               // required
    const model::FMSession* session = nullptr;       // required
    model::SpeedUnit speedUnit = model::SpeedUnit::kilometer;
    model::TempUnit tempUnit = model::TempUnit::celsius;
    QString speedUnitName;
    const model::TextLookup* texts = nullptr; // null: the keys
    bool restrictedImport = false;
    bool dynoButton = false;
    bool carSetupButton = false;
};

struct CardValues {
    QVariantMap cards;
    QStringList desktopCharts;
    QStringList desktopCards;
    QStringList mobileElements;
};

CardValues makeCardValues(const CardInputs& inputs);

} // namespace halvex::app
