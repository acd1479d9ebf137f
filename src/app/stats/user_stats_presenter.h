#pragma once

// The "My Stats" screen's logic: the racing record over the chosen date
// range against the period before, for the active games and, while one game
// alone is active, its class choices.
//
// The figures are read off the UI thread (the store's background reads),
// once when the presenter starts (7 days, the active games, no class
// choice) and again on every filter action here; an answer overtaken by a
// later action is dropped. The game chips write the library's game filter
// (so the sessions list follows) and follow every change of it made
// elsewhere at once; the figures wait for the next action here. The class,
// division, formula and PMR and LMU class pickers work on a copy of their
// choice taken when they open; each tick replaces the screen's choice and
// reads again. A Forza class choice and a division choice empty each
// other.
//
// The screenshot: the page renders the statistics off screen and hands the
// image here; the desktop asks where to save it (the save dialog "Select
// where to save the screenshot", proposing "hx_stats.png") and writes it
// there, the phone-style UI writes it to the temporary folder and shares
// it. UI thread only.

#include "app/controllers/store_signals.h"
#include "app/files/file_pickers.h"
#include "catalog/forza_car_catalog.h"
#include "library/session_queries.h"
#include "library/session_store_services.h"
#include "library/user_stats_choices.h"
#include "model/text_lookup.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace halvex::app {

enum class StatsPicker { none, date, carClass, division, formula, pmrClass, lmuClass };

class UserStatsPresenter : public QObject {
    Q_OBJECT
    // The chips in order: {id ("date", "game:<name>", "class", "division",
    // "formula", "pmrClass", "lmuClass"), label, selected}.
    Q_PROPERTY(QVariantList chips READ chips NOTIFY chipsChanged)
    // The four cards: {labelKey, value, changeShown, rise, changeText}.
    Q_PROPERTY(QVariantList containers READ containers NOTIFY figuresChanged)
    // The fourteen rows: {labelKey, icon, value, changeShown, rise, changeText}.
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY figuresChanged)
    // The open picker ("" when none), its title, whether it is the date's
    // (one choice) and its rows {label, checked}.
    Q_PROPERTY(QString picker READ picker NOTIFY pickerChanged)
    Q_PROPERTY(QString pickerTitle READ pickerTitle NOTIFY pickerChanged)
    Q_PROPERTY(bool single READ single NOTIFY pickerChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    // A screenshot is being taken and saved.
    Q_PROPERTY(bool capturing READ capturing NOTIFY capturingChanged)

public:
    struct Dependencies {
        std::function<library::SessionStoreServices*()> services; // required; null answer: closed
        StoreSignals* storeSignals = nullptr;                     // null: follows its own writes only
        model::TextLookup texts;                                  // required
        std::function<bool()> miles{};                            // the speed unit is miles; null: kilometres
        std::function<std::string()> displayLanguage{};           // null: English
        // The Forza car table the division picker reads; null: Forza
        // Motorsport's as the catalogue holds it at each read (a table the
        // content service replaced is followed).
        std::shared_ptr<const catalog::ForzaCarTable> cars{};
        SaveFilePicker* saveFilePicker = nullptr; // null: the screenshot is not saved
        ShareSheet* shareSheet = nullptr;
        bool mobileUi = false;
        std::filesystem::path temporaryFolder{}; // the phone-style UI's; empty: the system's
        // A save failed: told on screen ("userStatsScreenshotFailed"); null: not told.
        std::function<void()> failed{};
    };

    explicit UserStatsPresenter(Dependencies dependencies, QObject* parent = nullptr);
    ~UserStatsPresenter() override;

    QVariantList chips() const;
    QVariantList containers() const;
    QVariantList tiles() const;
    QString picker() const;
    QString pickerTitle() const;
    bool single() const { return open_ == StatsPicker::date; }
    QVariantList rows() const;
    bool capturing() const { return capturing_; }

    // A chip's tap: a game chip toggles its game; any other opens its
    // picker (true: the page shows it).
    Q_INVOKABLE bool tapChip(const QString& id);
    // A row of the open picker: ticks or unticks it (the date picker's sets
    // the range and asks to close).
    Q_INVOKABLE void toggleRow(int index);
    Q_INVOKABLE void closePicker();
    // The Le Mans Ultimate classes chosen here, in the order chosen, for the
    // track statistics opened from this screen.
    Q_INVOKABLE QStringList chosenLmuClasses() const;

    // The screenshot: true when one may start now (none is under way).
    Q_INVOKABLE bool beginCapture();
    // The off-screen render's result (a QQuickItemGrabResult); null or an
    // empty image ends the capture without saving.
    Q_INVOKABLE void saveCapture(QObject* grabResult);
    // The screenshot's width: the window's shorter side.
    Q_INVOKABLE int screenshotWidth(int windowWidth, int windowHeight) const;
    void saveImage(const QImage& image);

    // Reads the figures again for `range` with the current choices.
    void filterUserStats(library::DateFilterType range);
    const library::UserStatsList& data() const { return data_; }
    library::DateFilterType dateFilter() const { return dateFilter_; }
    void toggleGame(model::GameId game);
    void open(StatsPicker picker);
    QString chipLabel(const QString& id) const;
    std::vector<QString> rowLabels() const;

    // The texts of the figures, as written.
    static QString durationText(double seconds, std::string_view language);

    void close();

signals:
    void chipsChanged();
    void figuresChanged();
    void pickerChanged();
    void rowsChanged();
    void capturingChanged();
    void pickerCloseRequested();

private:
    library::SessionStoreServices* usable() const;
    std::vector<model::GameId> activeGames() const;
    void choicesChanged();
    void endCapture();
    void writeScreenshot(const QByteArray& png, const std::filesystem::path& file, bool share);
    QString text(std::string_view key) const;

    Dependencies deps_;
    library::UserStatsList data_{};
    library::DateFilterType dateFilter_ = library::DateFilterType::last7days;
    std::vector<library::CarClass> chosenClasses_;
    std::vector<library::CarDivision> chosenDivisions_;
    std::vector<std::string> chosenFormulas_;
    std::vector<std::string> chosenPmrClasses_;
    std::vector<std::string> chosenLmuClasses_;
    std::optional<std::vector<std::int64_t>> divisionCarOrdinals_;
    StatsPicker open_ = StatsPicker::none;
    std::vector<std::string> lmuOffer_; // collected when the LMU picker opens
    bool capturing_ = false;
    std::uint64_t asked_ = 0; // the latest read; older answers are dropped
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool closed_ = false;
};

} // namespace halvex::app
