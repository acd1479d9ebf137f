/*
 * Reads a pad over and over with a one-shot timer: start() arms it, and each tick reads the pad
 * and then arms the next, so a slow read puts off the following one and never overlaps it.
 */
#include "app/input/pad_poller.h"

#include "model/required.h"

#include <utility>

namespace halvex::app {

PadPoller::PadPoller(std::shared_ptr<LiveClock> clock, std::unique_ptr<platform::PadReader> reader,
                     std::shared_ptr<model::CrashReporter> reporter)
    : clock_(model::required(std::move(clock), "PadPoller", "the clock"))
    , reader_(std::move(reader))
    , reporter_(model::required(std::move(reporter), "PadPoller", "the crash reporter")) {
    model::required(reader_.get(), "PadPoller", "the pad reader");
    timer_ = clock_->createTimer();
}

PadPoller::~PadPoller() {
    *alive_ = false;
}

void PadPoller::setHandlers(platform::PadReader::PressHandlers presses,
                            platform::PadReader::ReleaseHandler released) {
    reader_->setHandlers(std::move(presses), std::move(released));
}

void PadPoller::start() {
    if (running_) {
        return;
    }
    running_ = true;
    timer_->start(platform::PadService::kPadReadPeriod, [this] { tick(); });
}

void PadPoller::stop() {
    running_ = false;
    timer_->stop();
}

void PadPoller::tick() {
    // A handler told during the read may stop or end this poller.
    const auto alive = alive_;
    try {
        reader_->read();
    } catch (...) {
        // The local copy of the flag outlives the object, so it is checked before any member is
        // touched. failureReported_ is never reset, so stopping and starting again gives no second
        // report.
        if (*alive && !failureReported_) {
            failureReported_ = true;
            reporter_->captureException(std::current_exception(),
                                        model::CrashContext{"gamepads", {{"step", "readPad"}}});
        }
    }
    // Checked again because a handler may have called stop() during the read, and arming the timer
    // regardless would undo that.
    if (*alive && running_) {
        timer_->start(platform::PadService::kPadReadPeriod, [this] { tick(); });
    }
}

} // namespace halvex::app
