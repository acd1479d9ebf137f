/*
 * Runs two self-renewing one-shot timers over one shared-memory reader: a poll that feeds the
 * datagram loop and a probe that looks for a game to switch to. A poll tick either delivers a new
 * packet or takes the stale step, which lowers the receiving state and carries out the stale
 * watch's verdict. The update counters live in the rules and the silence in the watch, so
 * re-opening the maps or falling back has to reset them along with the reader. What a tick throws
 * goes to the crash reporter, and the timers carry on.
 */
#include "app/live/lmu_poller.h"

#include "model/required.h"
#include "telemetry/lmu/hxlmu1_extended_view.h"

#include <iostream>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace halvex::app {

namespace {

constexpr const char* kOwner = "LmuPoller";

// Makes a missing callback fail at construction, instead of as a std::bad_function_call inside a
// tick, where it would merely be reported.
template <typename F>
F requiredCall(F f, const char* what) {
    if (!f) {
        throw std::invalid_argument(std::string(kOwner) + " needs " + what);
    }
    return f;
}

} // namespace

// The members are initialised in the header's order: `deps_` comes first because the reader and
// both timers are built from it, and the clock is checked for `pollTimer_`, so `probeTimer_` can
// use it unchecked.
LmuPoller::LmuPoller(Dependencies dependencies)
    : deps_(std::move(dependencies))
    , reader_(
          model::required(deps_.maps, kOwner, "the shared maps"),
          [this](std::string_view line) { deps_.log(std::string(line)); }, deps_.wallClockMs)
    , pollTimer_(model::required(deps_.clock, kOwner, "a clock")->createTimer())
    , probeTimer_(deps_.clock->createTimer()) {
    model::required(deps_.loop, kOwner, "the datagram loop");
    model::required(deps_.rules, kOwner, "the game's rules");
    model::required(deps_.recorder, kOwner, "the recorder");
    model::required(deps_.overlayProcess, kOwner, "the overlay process");
    model::required(deps_.reporter, kOwner, "a crash reporter");
    requiredCall(deps_.autoDetectEnabled, "the auto-detection setting");
    requiredCall(deps_.fallBackToUdp, "the fall-back");
    requiredCall(deps_.probeMaySwitch, "the probe's conditions");
    requiredCall(deps_.switchToLmu, "the switch to the game");
    // The reader's callback looks up `deps_.log` when it is called, so it finds this default
    // although the reader was built earlier.
    if (!deps_.log) {
        deps_.log = [](const std::string& line) { std::cerr << line << '\n'; };
    }
}

LmuPoller::~LmuPoller() {
    cancelTimers();
    reader_.close();
}

void LmuPoller::report(std::exception_ptr error, const char* operation) const {
    deps_.reporter->captureException(
        std::move(error), model::CrashContext{"lmuPoll", nlohmann::ordered_json{{"operation", operation}}});
}

void LmuPoller::startPoll() {
    try {
        // While the timer is armed, a second start neither shifts the next tick nor starts the
        // back-channel again.
        if (pollTimer_->isActive()) {
            return;
        }
        schedulePoll();
        deps_.overlayProcess->startBackChannel();
    } catch (...) {
        report(std::current_exception(), "startPoll");
    }
}

// Leaves the counters and the stale watch as they are; the fall-back resets those itself.
void LmuPoller::stopPoll() {
    pollTimer_->stop();
    reader_.close();
}

void LmuPoller::cancelTimers() {
    pollTimer_->stop();
    probeTimer_->stop();
}

void LmuPoller::schedulePoll() {
    pollTimer_->start(kPollPeriod, [this] {
        // The next tick is due whatever this one does; a fall-back stops it.
        schedulePoll();
        pollTick();
    });
}

void LmuPoller::pollTick() {
    try {
        const auto packet = reader_.readPlayerPacket();
        if (!packet) {
            staleStep();
            return;
        }
        const telemetry::Hxlmu1ExtendedView view(*packet);
        // A packet without a valid extended part has no counters to compare, so it is delivered as
        // new.
        const bool extended = view.isValid() && view.hasExtended();
        if (extended && deps_.rules->isRepeat(view)) {
            staleStep();
            return;
        }
        stale_.clear();
        if (extended) {
            // Accepted before the delivery, so a packet whose handling throws is not handed over
            // again on the next tick.
            deps_.rules->acceptCounters(view);
        }
        deps_.loop->handlePolledPacket(*packet, model::GameId::lmu, *deps_.rules, deps_.clock->now());
    } catch (...) {
        report(std::current_exception(), "pollTick");
    }
}

void LmuPoller::staleStep() {
    const live::SourceTime now = deps_.clock->now();
    // One quiet tick is normal: with the 1.5 s limit and 16 ms ticks, about 94 pass before the
    // receiving state falls.
    if (live::isStale(now, deps_.loop->lastTelemetryAt(), live::kTelemetryStaleAfter)) {
        deps_.loop->setTelemetryReceiving(false);
        deps_.loop->handleNonDatagramEvent(now);
    }
    const auto action = stale_.onStaleTick(
        {.now = now,
         .lastTelemetryAt = deps_.loop->lastTelemetryAt(),
         .recording = deps_.recorder->recordingActive(),
         .autoDetect = deps_.autoDetectEnabled(),
         .producerAvailable = [this] {
             return telemetry::Rfactor2SharedMemoryReader::isProducerAvailable(*deps_.maps);
         }});
    if (action == live::LmuStaleWatch::Action::reopen) {
        deps_.log("[LMU] Telemetry stale; producer still available. Re-opening shared memory mappings");
        // The poll timer stays armed, so the next tick reads through the maps afresh. Forgetting
        // the counters keeps a restarted game from being taken for a repeat if its counters match
        // the old ones.
        reader_.close();
        deps_.rules->forgetCounters();
    } else if (action == live::LmuStaleWatch::Action::fallBack) {
        // Has its own handler so that fallbackEnded() is reached even when the fall-back throws.
        // The poll is stopped first, because the callback starts telemetry again.
        try {
            deps_.log("[LMU] Telemetry stale/disconnected; falling back to UDP auto-detect");
            stopPoll();
            deps_.rules->forgetCounters();
            stale_.clear();
            deps_.fallBackToUdp();
        } catch (...) {
            report(std::current_exception(), "fallBack");
        }
        stale_.fallbackEnded();
    }
}

void LmuPoller::startProbe() {
    if (!probeTimer_->isActive()) {
        scheduleProbe();
    }
}

void LmuPoller::stopProbe() {
    probeTimer_->stop();
}

void LmuPoller::scheduleProbe() {
    probeTimer_->start(kProbePeriod, [this] {
        // Re-armed before the tick, so that stopProbe() after a detection has the last word; the
        // other order would start the probe again.
        scheduleProbe();
        probeTick();
    });
}

void LmuPoller::probeTick() {
    try {
        // The switch conditions come first, so the maps are not touched while a switch is ruled
        // out.
        if (!deps_.probeMaySwitch() ||
            !telemetry::Rfactor2SharedMemoryReader::isProducerAvailable(*deps_.maps)) {
            return;
        }
        const auto packet = reader_.readPlayerPacket();
        const auto* adapter = deps_.loop->chooser().adapterFor(model::GameId::lmu);
        // A producer alone is not enough: until it publishes a packet the adapter supports, the
        // probe tries again 500 ms later.
        if (!packet || adapter == nullptr || !adapter->supports(*packet)) {
            return;
        }
        deps_.log("[AutoDetect] Detected LMU via shared memory");
        stopProbe();
        deps_.switchToLmu();
    } catch (...) {
        report(std::current_exception(), "probeTick");
    }
}

} // namespace halvex::app
