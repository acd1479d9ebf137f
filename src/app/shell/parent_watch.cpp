/*
 * Polls the parent on a one-shot timer: start() opens it once and branches on the outcome, and
 * tick() arms the next turn itself, so the watch goes on only as long as tick() finds the parent
 * alive.
 */
#include "app/shell/parent_watch.h"

#include "app/logging.h"

namespace halvex::app {

ParentWatch::ParentWatch(std::uint32_t parentPid, std::shared_ptr<LiveClock> clock, Open open, Exit exit)
    : parentPid_(parentPid)
    , clock_(std::move(clock))
    , open_(open ? std::move(open) : Open(platform::openProcessForWatch))
    , exit_(std::move(exit))
    , timer_(clock_->createTimer()) {}

ParentWatch::~ParentWatch() = default;

void ParentWatch::start() {
    platform::ProcessOpening opening = open_(parentPid_);
    switch (opening.result) {
    case platform::ProcessOpening::Result::opened:
        process_ = std::move(opening.process);
        timer_->start(kInterval, [this] { tick(); });
        return;
    case platform::ProcessOpening::Result::gone:
        qCInfo(lcShell) << "[Overlay] the main window" << parentPid_ << "has already ended; exiting";
        exit_(0);
        return;
    case platform::ProcessOpening::Result::failed:
        qCWarning(lcShell) << "[Overlay] the main window" << parentPid_
                           << "cannot be watched; the overlay runs without a parent watch";
        return;
    }
}

void ParentWatch::tick() {
    // Runs only after start() has stored `process_`, so it is not null here. On exit the timer is
    // not armed again.
    if (process_->hasExited()) {
        process_.reset();
        qCInfo(lcShell) << "[Overlay] the main window has ended; exiting";
        exit_(0);
        return;
    }
    timer_->start(kInterval, [this] { tick(); });
}

} // namespace halvex::app
