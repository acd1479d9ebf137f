#pragma once

// The session insights card grid: the cards of one analysed session
// (analysis/session_cards.h decides which, in their order), each as QML
// binds it, for the screen (values selectable) and for the share picture
// (plain text), and the track data card's copy action.
//
// The state keeps temperatures (°C), distances (km) and speeds (mph) as the
// analysis gives them; the cards convert them into the "tempUnits" and
// "speedUnits" set at every build, so a unit changed while the screen is
// open shows right, labels and tyre colours included. A change of either
// setting, of the state or of the check mark publishes the cards again on
// the next display frame (at most one change a frame).
//
// A card is a map {card, kind, label, selectable, ...}:
//   kind "headline": icon, iconColor, value, change ("up", "down" or ""),
//     changeText, changeColor, subtitle, subtitleLines;
//   kind "figure": figure, unit, subtitle, subtitleLines;
//   kind "tyres": gap, tyres [{tireWear, tireTemp, suspensionTravel, isLeft,
//     isCelsius, pill}] (front left, front right, rear left, rear right;
//     a value not given is undefined), rows [{label, value}], subtitle,
//     subtitleLines;
//   kind "speed": figure, unit, rows [{label, value, unit}];
//   kind "sectors": gap, rows [{label, value}];
//   kind "trackData": icon, copied, rows [{label, value}].
//
// Copying the track data puts its text on the clipboard, then shows the check
// mark for 3 s on the injected clock; a second copy within them shows it
// again and starts its own 3 s, and the first wait still clears it when it
// ends. Closing ends every wait without a change.

#include "analysis/session_cards.h"
#include "analysis/session_insights.h"
#include "app/live/live_clock.h"
#include "app/session_insights/clipboard.h"
#include "model/box.h"
#include "model/shared_preferences.h"
#include "model/text_lookup.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace halvex::app {

class SessionCardsPresenter : public QObject {
    Q_OBJECT
    // The screen's grid (values selectable); empty without a state.
    Q_PROPERTY(QVariantList cards READ cards NOTIFY changed)
    // The same cards for the share picture (nothing selectable).
    Q_PROPERTY(QVariantList sharingCards READ sharingCards NOTIFY changed)
    // The check mark of the track data card's copy button.
    Q_PROPERTY(bool trackDataCopied READ trackDataCopied NOTIFY changed)

public:
    struct Dependencies {
        model::SharedPreferences* settings = nullptr; // required: units
        Clipboard* clipboard = nullptr;               // required
        std::shared_ptr<LiveClock> clock;             // required: the frame and the check mark
        // The cards' texts; empty: the keys.
        model::TextLookup texts{};
        // The display language's code ("de") for the duration; empty: English.
        std::function<std::string()> language{};
        // Whether the signed-in user tests new features; none: not.
        std::function<bool()> betaTester{};
    };

    static constexpr std::chrono::milliseconds kFrame{16};
    static constexpr std::chrono::milliseconds kCopiedFor{3000};

    explicit SessionCardsPresenter(Dependencies dependencies, QObject* parent = nullptr);
    ~SessionCardsPresenter() override;

    // The session shown; null: none.
    void setState(std::shared_ptr<const analysis::SessionInsightsState> state);
    // The screen closes: the waits end, nothing more is published.
    void close();

    QVariantList cards() const { return cards_; }
    QVariantList sharingCards() const { return sharingCards_; }
    bool trackDataCopied() const { return publishedCopied_; }

    // The grid's cards, built now: selectable unless for the share picture.
    Q_INVOKABLE QVariantList staggeredGrid(bool isSharing = false) const;
    // The track data card's copy button; nothing without that card.
    Q_INVOKABLE void copyTrackData();

signals:
    void changed();

private:
    QVariantMap card(analysis::SessionCard which, bool selectable) const;
    QVariantMap headline(const char* name, const QString& label, const QString& icon, quint32 iconColor,
                         const QString& value, bool selectable) const;
    QVariantMap figureCard(const char* name, const QString& label, const analysis::CardFigure& figure,
                           const char* subtitleKey, int lines, bool selectable) const;
    QVariantMap tireTempWidget(bool selectable) const;
    QVariantMap tireWearWidget(bool selectable) const;
    QVariantMap distanceWidget(bool selectable) const;
    QVariantMap avgSpeedWidget(bool selectable) const;
    QVariantMap bestSectorTimesWidget(bool selectable) const;
    QVariantMap trackDataCard(bool selectable) const;
    QString text(const char* key) const;
    bool betaTester() const;
    void schedulePublish();
    void publish();

    Dependencies deps_;
    std::shared_ptr<const analysis::SessionInsightsState> state_;
    QVariantList cards_;
    QVariantList sharingCards_;
    bool copied_ = false;
    bool publishedCopied_ = false;
    bool closed_ = false;
    std::unique_ptr<OneShotTimer> publishTimer_;
    // One wait per copy, each clearing the check mark when it ends.
    std::vector<std::unique_ptr<OneShotTimer>> copyWaits_;
    model::Box::Subscription speedUnitsWatch_;
    model::Box::Subscription tempUnitsWatch_;
};

} // namespace halvex::app
