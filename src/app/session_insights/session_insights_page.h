#pragma once

// One session insights page: the analysis (SessionInsightsPresenter), the
// card grid (SessionCardsPresenter) and the two actions
// (SessionInsightsActions), and what the page's header and laps table show
// once the analysis has answered. The cards and the actions take the result
// when it shows; until then the header and the table are empty and both
// actions disabled.
//
// The header: the session's track, car and type (-1: none), whether it is a
// session shared to this user by another owner (the imported chip, on
// screen only), and the date in local time as "dd MMMM yyyy - hh:mm AP" in
// the given locale. The laps table: one row per lap (analysis/
// session_laps_table.h) as QML binds it: {lap, time, bestTime, badge (the
// lap type's name in upper case, empty: none), badgeColor, sectors [{text,
// best}], position}.

#include "app/session_insights/session_cards_presenter.h"
#include "app/session_insights/session_insights_actions.h"
#include "app/session_insights/session_insights_presenter.h"
#include "model/fm_session.h"
#include "model/text_lookup.h"

#include <functional>
#include <memory>

#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace halvex::app {

class SessionInsightsPage : public QObject {
    Q_OBJECT
    Q_PROPERTY(halvex::app::SessionInsightsPresenter* insights READ insights CONSTANT)
    Q_PROPERTY(halvex::app::SessionCardsPresenter* cards READ cards CONSTANT)
    Q_PROPERTY(halvex::app::SessionInsightsActions* actions READ actions CONSTANT)
    Q_PROPERTY(bool modal READ modal CONSTANT)
    Q_PROPERTY(bool ready READ ready NOTIFY headerChanged)
    Q_PROPERTY(int trackOrdinal READ trackOrdinal NOTIFY headerChanged)
    Q_PROPERTY(int gameId READ gameId NOTIFY headerChanged)
    Q_PROPERTY(QVariantMap car READ car NOTIFY headerChanged)
    Q_PROPERTY(int sessionType READ sessionType NOTIFY headerChanged) // -1: none
    Q_PROPERTY(bool imported READ imported NOTIFY headerChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY headerChanged)
    Q_PROPERTY(QVariantList lapRows READ lapRows NOTIFY headerChanged)

public:
    struct Dependencies {
        SessionInsightsPresenter::Dependencies insights;
        SessionCardsPresenter::Dependencies cards;
        SessionInsightsActions::Dependencies actions;
        // A session shared to this user by another owner; none: never.
        std::function<bool(const model::FMSession&)> restrictedImport{};
        model::TextLookup texts{}; // the lap types' names; none: the keys
        QLocale locale{};          // the date's
    };

    SessionInsightsPage(Dependencies dependencies, SessionInsightsEntry entry, QObject* parent = nullptr);
    ~SessionInsightsPage() override;

    // The page goes: the analysis stops, nothing more is written or shown.
    void close();

    SessionInsightsPresenter* insights() const { return insights_.get(); }
    SessionCardsPresenter* cards() const { return cards_.get(); }
    SessionInsightsActions* actions() const { return actions_.get(); }
    bool modal() const { return insights_->modal(); }
    bool ready() const { return taken_ != nullptr; }
    int trackOrdinal() const;
    int gameId() const;
    QVariantMap car() const;
    int sessionType() const;
    bool imported() const { return imported_; }
    QString dateText() const;
    QVariantList lapRows() const { return lapRows_; }

    // The session's date as the header shows it.
    static QString dateText(const QDateTime& local, const QLocale& locale);

signals:
    void headerChanged();

private:
    void take();

    Dependencies deps_;
    std::unique_ptr<SessionInsightsPresenter> insights_;
    std::unique_ptr<SessionCardsPresenter> cards_;
    std::unique_ptr<SessionInsightsActions> actions_;
    std::shared_ptr<const analysis::SessionInsightsState> taken_;
    bool imported_ = false;
    QVariantList lapRows_;
};

} // namespace halvex::app
