#pragma once

// The session library's filter chips and their pickers, over the one filter
// state (library::LibraryFilters); there is no second copy. The chips read
// it: ten of them, each a label and whether it is active, shown as the
// session list lays them out (tags, date, games, tracks; the Forza
// Motorsport class and division while Forza Motorsport is among the active
// games; the Project Motor Racing cars and classes while it is the only
// active game; the Le Mans Ultimate ones likewise). A chip opens its picker,
// whose rows this presenter gives and whose taps write the filters at once:
// several choices toggle (a removed choice goes, an added one goes to the
// end), the date range is one choice that sets the range and its cut-off
// and closes the picker. The division picker rebuilds the division's car
// list from the Forza car table after each tap. The chips and an open
// picker follow every change of the filters (StoreSignals::filterChanged),
// also while the picker is open; the list's re-query runs after the tap, so
// it sees both values of a pair set together.
//
// One presenter per chip row (the session list makes it); `excludePmr` (a
// session picked for a strategy plan) leaves Project Motor Racing out of
// the games picker. UI thread only.

#include "app/controllers/store_signals.h"
#include "library/library_filters.h"
#include "library/session_store_services.h"
#include "model/text_lookup.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <QObject>
#include <QString>
#include <QVariantList>

namespace halvex::app {

enum class FilterPicker {
    tags,
    date,
    games,
    tracks,
    carClass,
    division,
    pmrCars,
    pmrClasses,
    lmuCars,
    lmuClasses,
};

class SessionFiltersPresenter : public QObject {
    Q_OBJECT
    // The chips in their order: {id (the picker's name: "tags", "date", ...),
    // label, active}.
    Q_PROPERTY(QVariantList chips READ chips NOTIFY chipsChanged)
    // The open picker ("" while none is open), its title and its rows:
    // {label, detail (a second line; may be empty), flag (an ISO 3166 code;
    // may be empty), checked}. `single`: one choice (radio marks).
    Q_PROPERTY(QString picker READ picker NOTIFY pickerChanged)
    Q_PROPERTY(QString pickerTitle READ pickerTitle NOTIFY pickerChanged)
    Q_PROPERTY(bool single READ single NOTIFY pickerChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)

public:
    struct Dependencies {
        std::function<library::SessionStoreServices*()> services; // required; null answer: closed
        StoreSignals* storeSignals = nullptr;                     // null: follows its own writes only
        model::TextLookup texts;                                  // required
        bool excludePmr = false;
        // The date picker's "now"; the system clock when empty.
        std::function<std::chrono::system_clock::time_point()> now{};
    };

    explicit SessionFiltersPresenter(Dependencies dependencies, QObject* parent = nullptr);

    QVariantList chips() const;
    QString picker() const;
    QString pickerTitle() const;
    bool single() const { return open_ == FilterPicker::date; }
    QVariantList rows() const;

    // The chips shown now, in order, and the label of one.
    std::vector<FilterPicker> chipOrder() const;
    QString chipLabel(FilterPicker chip) const;
    // The rows' texts of the open picker (the games picker's are fixed when
    // it opens).
    std::vector<QString> rowLabels() const;

    // A chip's tap: opens its picker ("tags", "date", ...); an unknown name
    // opens none.
    Q_INVOKABLE void openPicker(const QString& name);
    void open(FilterPicker picker);
    // A row's tap (its check box or radio mark included).
    Q_INVOKABLE void toggle(int row);
    // The picker was dismissed (a tap beside it, Escape, a drag down).
    Q_INVOKABLE void closePicker();

    static QString nameOf(FilterPicker picker);

signals:
    void chipsChanged();
    void pickerChanged();
    void rowsChanged();
    // The date picker closes itself after its choice.
    void pickerCloseRequested();

private:
    struct Row {
        QString label;
        QString detail;
        QString flag;
        bool checked = false;
    };

    library::LibraryFilters* filters() const;
    std::vector<Row> buildRows() const;
    std::string text(std::string_view key, std::initializer_list<model::TextParam> params = {}) const;
    void filterChanged();

    Dependencies deps_;
    std::optional<FilterPicker> open_;
    // The games picker's rows, fixed when it opens.
    std::vector<model::GameId> games_;
    // What each row of the open picker stands for (its index in its source).
    std::vector<std::string> rowKeys_;
};

// The translated name of a session type; empty for a value outside the
// enumeration.
std::string sessionTypeName(const model::TextLookup& texts, model::SessionType type);

} // namespace halvex::app
