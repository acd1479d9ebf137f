#pragma once

// A development hook for the program's smoke test (tests/smoke): with
// HALVEX_SMOKE_TOUR=<folder> the main window walks the way a new user takes,
// with synthesised mouse, wheel and key input on the window as drawn:
//
//   1. on the sign-in screen, presses the Google button (the browser
//      command of HALVEX_BROWSER_COMMAND then signs in and hands the `hx`
//      link back as a second start would);
//   2. on the username screen, types a name and presses Enter until the
//      screen moves on;
//   3. in the home shell, selects every registered rail destination in turn
//      (scrolling the rail with the wheel when the entry is below its edge),
//      opens every registered screen over the shell, closing it again with
//      Escape (on the live dashboard its shift-light button first opens the
//      shift lights settings, closed again with Escape), then every modal
//      screen, every page that covers the shell without a card and every
//      page pushed on a destination's navigator the way its registration
//      names (from the page of its openedFrom, clicking the items of its
//      openWith in turn: the settings hub's Connection entry, then the
//      targets row, then the plus button; on the recording page the rail's
//      record button, the session-type question the recording asks once the
//      game sends, then a recorded lap's row;
//      the preferences' pickers, each from the preferences page in turn; My
//      Stats' Track Stats row, then a track of the list; last, the ways that
//      show a recorded session: its row in the sessions list, whose laps list
//      slides in beside the rail), closing each chain with Escape down to the
//      page the next screen is opened from, and writes a PNG of each into the
//      folder, named "<nn>-<route>" (a page still busy is waited for). Before
//      each way it logs "[Smoke] opening <route> from <from>": the smoke test
//      sends the game's telemetry the recording page's laps need from then on;
//   4. closes the window as its close button does.
//
// Every QML warning or error of the run is kept. At the end, or when a step
// does not finish within its bound, "tour.json" in the folder tells what was
// done: the steps, the routes it walked, each screenshot with the texts it
// shows, the warnings, and whether the tour completed. A tour that fails ends the program with
// exit code 2. Nothing of this runs unless the variable is set.
//
// With HALVEX_SMOKE_TOUR_SIGN_IN_ONLY=1 as well the tour ends in the home
// shell after step 2 and leaves the window open: a test that needs a
// signed-in main window (its overlay, its telemetry) takes it from there.
//
// With HALVEX_SMOKE_TOUR_EMPTY_RECORDING=1 instead, after step 2 the tour
// presses the recording page's start button and, before any telemetry came,
// its stop button, writes a PNG of the notice that tells nothing was
// recorded ("00-nothingRecorded"), and closes the window.
//
// With HALVEX_SMOKE_TOUR_ACCOUNTS=1 instead, two accounts take turns: after
// step 2 the first records a lap (the recording page's way to a recorded
// lap's insights, as in step 3), then signs out from the account page; on
// the sign-in screen the tour waits until the file "continue" appears in the
// folder (the test signs the next account in through its browser meanwhile),
// then signs in again, answers the username screen with a second name,
// records a lap the same way and closes the window. At each turn it writes
// what the composition tells of itself (Options::probe, with whether the
// sign-in screen or the home shell shows) into "signed-in-1.json",
// "signed-out.json" and "signed-in-2.json" in the folder.

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include <QDir>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

class QInputEvent;
class QQuickItem;
class QQuickWindow;

namespace halvex::app {

class ScreenRegistry;
struct ScreenRegistration;

class SmokeTour final : public QObject {
    Q_OBJECT

public:
    struct Options {
        QString userName = QStringLiteral("smoke_racer");
        std::chrono::milliseconds stepBound{60000};
        // How long a page is left to draw after it appeared.
        std::chrono::milliseconds settle{600};
        // Only sign in and reach the home shell; the window stays open.
        bool signInOnly = false;
        // Two accounts in turn (see the top of this file), the second
        // answering the username screen with `secondUserName`.
        bool accounts = false;
        // A recording started and stopped with nothing sent (see the top of
        // this file).
        bool emptyRecording = false;
        QString secondUserName = QStringLiteral("smoke_racer_two");
        // What the composition tells of itself for the accounts' reports;
        // empty: nothing but what the window shows.
        std::function<QJsonObject()> probe{};
    };

    // None unless HALVEX_SMOKE_TOUR names a folder (created when missing).
    static std::unique_ptr<SmokeTour> fromEnvironment(QQuickWindow& window,
                                                      std::function<QJsonObject()> probe = {});

    SmokeTour(QQuickWindow& window, QDir folder, Options options);
    ~SmokeTour() override;

    // The QML warnings and errors seen so far.
    QStringList warnings() const;

private:
    // One step: polled until it answers true, within the step bound.
    struct Step {
        QString name;
        std::function<bool()> poll;
        // Where a step that did not finish stands, for its failure; none:
        // its name says enough.
        std::function<QString()> waiting{};
    };

    void addSteps();
    // Opening one modal screen, page over the shell or pushed page from the
    // page of its `openedFrom`, and its shot.
    void addOpenSteps(const ScreenRegistration& screen, int index, bool fromRail);
    // Opens `screen` the way addOpenSteps does, without its screenshot.
    void addOpenStep(const ScreenRegistration& screen, bool fromRail);
    // On the live dashboard: its shift-light button opens the shift lights
    // settings, closed again with Escape down to the dashboard.
    void addShiftLightsStep();
    // The username screen answered with `name` (none when the home shell
    // comes straight away), then the home shell.
    void addUserNameSteps(const QString& name);
    // The account's sign-out from its page, down to the sign-in screen;
    // false (nothing added) without the account page.
    bool addSignOutSteps(const ScreenRegistry& registry);
    // From the sign-in screen, signed in again into a home shell made
    // afresh, answering the username screen with `name` if it shows.
    void addSignInAgainSteps(const QString& name);
    // The two accounts' turns (HALVEX_SMOKE_TOUR_ACCOUNTS).
    void addAccountSteps(const ScreenRegistry& registry);
    // The empty recording and its notice (HALVEX_SMOKE_TOUR_EMPTY_RECORDING).
    void addEmptyRecordingSteps();
    // Writes `name`.json: the probe's report and what the window shows.
    void addReportStep(const QString& name);
    // The pages of `routes` (over the shell or modal) close with Escape, down
    // to the page of `downTo`, which stays open; empty: down to the home shell.
    void addEscapeStep(const QStringList& routes, const QString& downTo = {});
    // The page of `route` over the shell, as a modal or pushed on a
    // destination's navigator; null: not shown.
    QQuickItem* pageShown(const QString& route) const;
    // Whether any modal screen or page over the shell shows.
    bool anyPageShown() const;
    void tick();
    void finish(bool completed, const QString& failure = {});

    QQuickItem* findVisible(const QString& objectName) const;
    // True when the click was sent; false when the item is still scrolled
    // out of sight (a wheel step toward it was sent instead).
    bool click(QQuickItem* item);
    // Clicks `item` unless it was clicked less than a while ago.
    void clickAgainAfterAWhile(QQuickItem* item, qint64& lastClickMs);
    void typeText(const QString& text);
    void pressKey(int key);
    void send(QInputEvent& event);
    bool settled();
    bool shoot(const QString& name);

    QQuickWindow& window_;
    QDir folder_;
    Options options_;
    std::vector<Step> steps_;
    std::size_t current_ = 0;
    QElapsedTimer stepClock_;
    QElapsedTimer inputClock_;
    QElapsedTimer settleClock_;
    bool settling_ = false;
    QTimer ticker_;
    bool finished_ = false;
    QStringList done_;
    struct Shot {
        QString name;
        QString file;
        QStringList texts;
    };
    std::vector<Shot> shots_;
    QStringList routes_;
    QStringList overShell_;
    QStringList modals_;
    // The rail's destinations that show only their title (no screen has
    // landed for them), and the route each opened page was opened from.
    QStringList placeholders_;
    QJsonObject openedFrom_;
};

} // namespace halvex::app
