#pragma once

// The window's snackbars: short messages over the screens, one at a time.
// Any part of the program asks for one with show(); one that comes while
// another shows waits its turn, in order. Each lasts its duration on the live
// clock (tests drive a manual one), or until the user closes it or presses
// its action, which closes it first and then acts (an undo). A snackbar whose
// time counts from the request (an undo offer, which is only good for its
// undo window) shows for what is left of that time after its wait, and not
// at all once it has passed.
//
// A snackbar may carry a live progress (SnackbarProgress: a value 0..1 and
// a status text's key) that its body shows under the title while it runs;
// show() gives a ticket by which its caller closes it early, shown or still
// waiting.
//
// Texts are keys of the translation table with "@name" parameters, looked up
// when the snackbar shows. SnackbarLayer.qml (Halvex.Navigation) draws the
// current one at the top or the bottom of the window and passes
// closeTopmostModalRequested on to Navigation.closeTopmost.
//
// UI thread only.

#include "app/live/live_clock.h"
#include "model/text_lookup.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <QObject>
#include <QString>

namespace halvex::app {

// The live progress a snackbar shows: the work's share done (0..1) and its
// status text's key, set by the work as it goes.
class SnackbarProgress : public QObject {
    Q_OBJECT
    Q_PROPERTY(double value READ value NOTIFY changed)
    Q_PROPERTY(QString statusKey READ statusKey NOTIFY changed)

public:
    explicit SnackbarProgress(QObject* parent = nullptr)
        : QObject(parent) {}

    double value() const { return value_; }
    QString statusKey() const { return statusKey_; }
    // `value` clamped into 0..1.
    void set(double value, const QString& statusKey);

signals:
    void changed();

private:
    double value_ = 0.0;
    QString statusKey_;
};

struct Snackbar {
    enum class Placement { top, bottom };
    // The kind, as the layer colours it: plain (no mark), error (red),
    // success (a green bar), and for a settings page's outcomes accent (a bar
    // in the accent colour), notice (grey) and warning (amber).
    enum class Tone { plain, error, success, accent, notice, warning };

    std::string titleKey;
    std::map<std::string, std::string> titleParams{};
    std::string messageKey{}; // empty: the title alone
    std::map<std::string, std::string> messageParams{};
    std::string actionKey{}; // empty: no button
    std::function<void()> action{};
    std::chrono::milliseconds duration{4000};
    bool timeFromRequest = false;
    Placement placement = Placement::bottom;
    int maxWidth = 420; // logical pixels
    Tone tone = Tone::plain;
    // An icon of the layer's set ("storage"); empty: none.
    std::string icon{};
    // A tap on it closes it.
    bool dismissible = false;
    // Shown under the title while set.
    std::shared_ptr<SnackbarProgress> progress{};
};

class SnackbarHost : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool showing READ showing NOTIFY currentChanged)
    Q_PROPERTY(QString title READ title NOTIFY currentChanged)
    Q_PROPERTY(QString message READ message NOTIFY currentChanged)
    Q_PROPERTY(QString actionText READ actionText NOTIFY currentChanged)
    Q_PROPERTY(bool atTop READ atTop NOTIFY currentChanged)
    Q_PROPERTY(int maxWidth READ maxWidth NOTIFY currentChanged)
    // "plain", "error", "success", "accent", "notice" or "warning".
    Q_PROPERTY(QString tone READ tone NOTIFY currentChanged)
    Q_PROPERTY(QString icon READ icon NOTIFY currentChanged)
    Q_PROPERTY(bool dismissible READ dismissible NOTIFY currentChanged)
    // The shown one's SnackbarProgress; null for none.
    Q_PROPERTY(QObject* progress READ progress NOTIFY currentChanged)

public:
    // Throws std::invalid_argument without a clock. No lookup: the keys show.
    SnackbarHost(std::shared_ptr<LiveClock> clock, model::TextLookup texts, QObject* parent = nullptr);
    ~SnackbarHost() override;

    using Ticket = std::uint64_t;
    // The ticket names this request for close().
    Ticket show(Snackbar snackbar);
    // Closes the snackbar of `ticket` when it shows (the next follows), or
    // drops it while it waits; nothing once it has gone.
    void close(Ticket ticket);

    bool showing() const { return current_.has_value(); }
    QString title() const { return showing() ? current_->title : QString(); }
    QString message() const { return showing() ? current_->message : QString(); }
    QString actionText() const { return showing() ? current_->actionText : QString(); }
    bool atTop() const { return showing() && current_->snackbar.placement == Snackbar::Placement::top; }
    int maxWidth() const { return showing() ? current_->snackbar.maxWidth : 0; }
    QString tone() const;
    QString icon() const { return showing() ? QString::fromStdString(current_->snackbar.icon) : QString(); }
    bool dismissible() const { return showing() && current_->snackbar.dismissible; }
    QObject* progress() const { return showing() ? current_->snackbar.progress.get() : nullptr; }
    // The ticket of the one shown; 0 for none.
    Ticket shownTicket() const { return showing() ? current_->ticket : 0; }
    // Snackbars waiting behind the one shown.
    std::size_t waiting() const { return queue_.size(); }

    // Closes the one shown and runs its action.
    Q_INVOKABLE void triggerAction();
    // Closes the one shown; the next follows.
    Q_INVOKABLE void dismiss();
    // Closes the one shown and drops those waiting.
    void clear();
    // Asks the layer to close the topmost modal page (a dialog or a sheet).
    void closeTopmostModal() { emit closeTopmostModalRequested(); }

signals:
    void currentChanged();
    void closeTopmostModalRequested();

private:
    struct Request {
        Snackbar snackbar;
        live::SourceTime requested;
        Ticket ticket = 0;
    };
    struct Shown {
        Snackbar snackbar;
        QString title;
        QString message;
        QString actionText;
        Ticket ticket = 0;
    };

    void showNext();
    QString text(const std::string& key, const std::map<std::string, std::string>& params) const;

    std::shared_ptr<LiveClock> clock_;
    model::TextLookup texts_;
    std::unique_ptr<OneShotTimer> timer_;
    std::deque<Request> queue_;
    std::optional<Shown> current_;
    Ticket nextTicket_ = 1;
};

} // namespace halvex::app
