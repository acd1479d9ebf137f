/*
 * Queues snackbar requests and shows them one at a time. show() appends to queue_ and calls
 * showNext() when nothing shows; the timer, close(), dismiss(), clear() and triggerAction() end
 * the shown one through that same function, so current_ and the timer change in one place.
 * showNext() also resolves the texts, which the getters then return until currentChanged announces
 * the next state.
 */
#include "app/navigation/snackbar_host.h"

#include "text/placeholders.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace halvex::app {

SnackbarHost::SnackbarHost(std::shared_ptr<LiveClock> clock, model::TextLookup texts, QObject* parent)
    : QObject(parent)
    , clock_(std::move(clock))
    , texts_(texts ? std::move(texts) : model::keyAsText()) {
    if (!clock_) {
        throw std::invalid_argument("the snackbars need a clock");
    }
    timer_ = clock_->createTimer();
}

SnackbarHost::~SnackbarHost() {
    // The timer's callback captures this, so it must not fire once the host is gone.
    timer_->stop();
}

QString SnackbarHost::tone() const {
    if (!showing()) {
        return {};
    }
    switch (current_->snackbar.tone) {
    case Snackbar::Tone::error:
        return QStringLiteral("error");
    case Snackbar::Tone::success:
        return QStringLiteral("success");
    case Snackbar::Tone::accent:
        return QStringLiteral("accent");
    case Snackbar::Tone::notice:
        return QStringLiteral("notice");
    case Snackbar::Tone::warning:
        return QStringLiteral("warning");
    case Snackbar::Tone::plain:
        break;
    }
    return QStringLiteral("plain");
}

QString SnackbarHost::text(const std::string& key, const std::map<std::string, std::string>& params) const {
    if (key.empty()) {
        return {};
    }
    std::vector<model::TextParam> values;
    values.reserve(params.size());
    for (const auto& [name, value] : params) {
        values.push_back({name, value});
    }
    return QString::fromStdString(text::fillPlaceholders(texts_(key, {}), values));
}

void SnackbarProgress::set(double value, const QString& statusKey) {
    // NaN fails value > 0.0 and so becomes 0; 1.7 becomes 1.
    const double clamped = value > 0.0 ? (value < 1.0 ? value : 1.0) : 0.0;
    if (clamped == value_ && statusKey == statusKey_) {
        return;
    }
    value_ = clamped;
    statusKey_ = statusKey;
    emit changed();
}

SnackbarHost::Ticket SnackbarHost::show(Snackbar snackbar) {
    const Ticket ticket = nextTicket_++;
    queue_.push_back({std::move(snackbar), clock_->now(), ticket});
    if (!showing()) {
        showNext();
    }
    return ticket;
}

void SnackbarHost::close(Ticket ticket) {
    if (showing() && current_->ticket == ticket) {
        showNext();
        return;
    }
    // A waiting request is not on screen, so dropping it emits nothing; a ticket already gone
    // matches nothing.
    std::erase_if(queue_, [ticket](const Request& request) { return request.ticket == ticket; });
}

void SnackbarHost::showNext() {
    timer_->stop();
    current_.reset();
    while (!queue_.empty()) {
        Request next = std::move(queue_.front());
        queue_.pop_front();
        auto lasts = next.snackbar.duration;
        if (next.snackbar.timeFromRequest) {
            // The wait comes off the duration: a 5000 ms request that waited 4000 ms shows for
            // 1000 ms, and one that waited 5000 ms or more is skipped for the next in the queue.
            lasts -= std::chrono::duration_cast<std::chrono::milliseconds>(clock_->now() - next.requested);
            if (lasts <= std::chrono::milliseconds::zero()) {
                continue; // its time went by while it waited
            }
        }
        Shown shown{std::move(next.snackbar), {}, {}, {}, next.ticket};
        shown.title = text(shown.snackbar.titleKey, shown.snackbar.titleParams);
        shown.message = text(shown.snackbar.messageKey, shown.snackbar.messageParams);
        shown.actionText = text(shown.snackbar.actionKey, {});
        current_ = std::move(shown);
        timer_->start(lasts, [this] { showNext(); });
        break;
    }
    // Emitted even when the queue was empty, so bindings see showing turn false.
    emit currentChanged();
}

void SnackbarHost::triggerAction() {
    if (!showing()) {
        return;
    }
    // Taken out first, since showNext() destroys current_. The action runs last, so a snackbar it
    // asks for queues behind those already waiting.
    auto action = std::move(current_->snackbar.action);
    showNext();
    if (action) {
        action();
    }
}

void SnackbarHost::dismiss() {
    if (showing()) {
        showNext();
    }
}

void SnackbarHost::clear() {
    // Emptied first, or showNext() would bring up the next one waiting.
    queue_.clear();
    if (showing()) {
        showNext();
    }
}

} // namespace halvex::app
