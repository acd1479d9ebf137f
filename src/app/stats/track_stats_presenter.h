#pragma once

// The track statistics screen's logic: one track's figures and best laps in
// one game at a time, with a switch between the games in which the same
// track exists.
//
// The track is looked up in the cross-game list by the game and ordinal it
// opens with; its games, in the list's order, are the switch's segments
// (shown from two games on), and a switch loads the same track under that
// game's ordinal. The figures are read off the UI thread (the store's
// background reads) when the presenter starts, on every switch, and again
// whenever the store says its sessions changed or an undoable deletion hid
// or showed a record; an answer overtaken by a later read is dropped. UI
// thread only.
//
// The two tables scroll sideways together on a narrow card: a table's
// scroll moves the other to the same offset, unless that scroll is itself
// the other's following.

#include "app/controllers/store_signals.h"
#include "catalog/unified_track_registry.h"
#include "library/session_store_services.h"
#include "library/track_stats.h"
#include "model/text_lookup.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QLocale>
#include <QObject>
#include <QString>
#include <QVariantList>

namespace halvex::app {

class TrackStatsPresenter : public QObject {
    Q_OBJECT
    // The track shown: its ordinal in the game shown, and that game's index.
    Q_PROPERTY(qint64 trackOrdinal READ selectedTrackOrdinal NOTIFY gameChanged)
    Q_PROPERTY(int gameId READ gameIndex NOTIFY gameChanged)
    // The switch: {label ("FM"), icon ("FM_Icon"), selected}, one per game of
    // the track in its order; empty with fewer than two games.
    Q_PROPERTY(QVariantList segments READ segments NOTIFY gameChanged)
    // The four cards {labelKey, value} and the ten rows {labelKey, icon, value}.
    Q_PROPERTY(QVariantList containers READ containers NOTIFY figuresChanged)
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY figuresChanged)
    // The tables' rows: {carClass, performanceIndex, showPerformanceIndex,
    // carName, lapTime, sessionType, date}; by class in the class order, the
    // overall fastest first.
    Q_PROPERTY(QVariantList classRows READ classRows NOTIFY figuresChanged)
    Q_PROPERTY(QVariantList bestRows READ bestRows NOTIFY figuresChanged)
    // A read is on its way.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    struct Dependencies {
        std::function<library::SessionStoreServices*()> services; // required; null answer: closed
        StoreSignals* storeSignals = nullptr;                     // null: no reload on the store's changes
        model::TextLookup texts;                                  // required
        std::function<bool()> miles{};                            // the speed unit is miles; null: kilometres
        std::function<std::string()> displayLanguage{};           // null: English
        // The dates' language ("dd MMMM yyyy - hh:mm AP").
        QLocale dateLocale = QLocale::system();
    };
    // The track as the list hands it over, and the user statistics' Le Mans
    // Ultimate classes (none: every class).
    struct Track {
        std::int64_t trackOrdinal = 0;
        model::GameId gameId = model::GameId::forzaMotorsport;
        std::optional<std::vector<std::string>> lmuCarClasses{};
    };

    TrackStatsPresenter(Dependencies dependencies, Track track, QObject* parent = nullptr);
    ~TrackStatsPresenter() override;

    std::int64_t selectedTrackOrdinal() const { return selectedTrackOrdinal_; }
    model::GameId selectedGame() const { return selectedGame_; }
    int gameIndex() const { return static_cast<int>(selectedGame_); }
    const std::vector<model::GameId>& availableGames() const { return availableGames_; }
    const library::TrackStats& data() const { return data_; }
    bool busy() const { return busy_; }

    QVariantList segments() const;
    QVariantList containers() const;
    QVariantList tiles() const;
    QVariantList classRows() const;
    QVariantList bestRows() const;

    // A segment chosen: its game is shown; the selected one, or an index out
    // of range, changes nothing.
    Q_INVOKABLE void chooseSegment(int index);
    // Whether the tables scroll sideways in a card of this width (750 px or
    // less) rather than taking their natural width.
    Q_INVOKABLE bool tablesScroll(double cardWidth) const;
    // Table 0 (by class) or 1 (overall) scrolled to `offset`: the other one
    // is asked to follow (scrollTableTo), unless this scroll is its following.
    Q_INVOKABLE void tableScrolled(int table, double offset);

    void close();

signals:
    void gameChanged();
    void figuresChanged();
    void busyChanged();
    void scrollTableTo(int table, double offset);

private:
    void hydrateTrackContext();
    void loadData();
    void onGameChanged(model::GameId game);
    library::SessionStoreServices* usable() const;
    QVariantMap row(const model::FMLap& lap) const;
    void setBusy(bool busy);

    Dependencies deps_;
    Track given_;
    const catalog::UnifiedTrack* track_ = nullptr;
    std::vector<model::GameId> availableGames_;
    model::GameId selectedGame_ = model::GameId::forzaMotorsport;
    std::int64_t selectedTrackOrdinal_ = 0;
    library::TrackStats data_{};
    bool busy_ = false;
    // Which table is moving the other now.
    std::array<bool, 2> following_{false, false};
    std::uint64_t asked_ = 0; // the latest read; older answers are dropped
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool closed_ = false;
};

} // namespace halvex::app
