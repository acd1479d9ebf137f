/*
 * Decides which game's decoder gets a datagram. The constructor turns the given list into a ranked
 * one without nulls or repeats, and each later choice walks that list and stops at the first
 * adapter that accepts. Every question to an adapter goes through one wrapper that turns an
 * exception into an answer, so a throwing decoder cannot break the choice. Choosing changes no
 * member here.
 */
#include "telemetry/telemetry_adapter.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

namespace halvex::telemetry {

namespace {

// A game absent from the order gets the array's size, 5, one past lmu at 4, so it sorts last
// instead of failing.
std::size_t orderOf(model::GameId game) {
    const auto* it = std::find(kTelemetryAdapterOrder.begin(), kTelemetryAdapterOrder.end(), game);
    return static_cast<std::size_t>(it - kTelemetryAdapterOrder.begin());
}

} // namespace

bool adapterAllowed(model::GameId game, const AdapterChoiceContext& context) {
    switch (game) {
    case model::GameId::lmu:
        return context.betaTester || context.featureBetaTester;
    case model::GameId::forzaHorizon5:
        return context.betaTester;
    case model::GameId::forzaMotorsport:
    case model::GameId::f125:
    case model::GameId::projectMotorRacing:
        break;
    }
    return true;
}

TelemetryAdapterChooser::TelemetryAdapterChooser(std::vector<TelemetryAdapter*> adapters,
                                                 AdapterChoiceHooks hooks)
    : hooks_(std::move(hooks)) {
    // Must come before the sort, whose comparison dereferences both pointers.
    std::erase(adapters, nullptr);
    // Stable, so that of two adapters for one game the one given first stays ahead and is the one
    // kept below.
    std::stable_sort(adapters.begin(), adapters.end(),
                     [](const TelemetryAdapter* a, const TelemetryAdapter* b) {
                         return orderOf(a->gameId()) < orderOf(b->gameId());
                     });
    for (auto* adapter : adapters) {
        // Searches the list being filled, so a hit means this game already has its adapter.
        if (adapterFor(adapter->gameId()) == nullptr) {
            adapters_.push_back(adapter);
        }
    }
}

TelemetryAdapter* TelemetryAdapterChooser::adapterFor(model::GameId game) const {
    const auto it = std::find_if(adapters_.begin(), adapters_.end(),
                                 [game](const TelemetryAdapter* a) { return a->gameId() == game; });
    return it == adapters_.end() ? nullptr : *it;
}

// Keeps failed apart from refused so that select can tell a reported exception from a plain no.
TelemetryAdapterChooser::Answer TelemetryAdapterChooser::ask(TelemetryAdapter& adapter, Datagram datagram,
                                                             std::string_view failurePrefix) const {
    std::string failure;
    try {
        return adapter.supports(datagram) ? Answer::accepted : Answer::refused;
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "unknown error";
    }
    if (hooks_.reportError) {
        hooks_.reportError(std::string(failurePrefix) + failure);
    }
    return Answer::failed;
}

TelemetryAdapter* TelemetryAdapterChooser::select(Datagram datagram,
                                                  const AdapterChoiceContext& context) const {
    if (context.listeningToPmrPort) {
        auto* pmr = adapterFor(model::GameId::projectMotorRacing);
        const auto answer =
            pmr == nullptr ? Answer::refused : ask(*pmr, datagram, "PMR adapter supports() failure: ");
        if (answer == Answer::accepted) {
            return pmr;
        }
        // A failure was already passed to reportError by ask, so only a refusal, or a missing
        // adapter, is logged here.
        if (answer == Answer::refused) {
            writeLine(hooks_.debugLog, "[Telemetry] Dropping packet (" + std::to_string(datagram.size()) +
                                           " bytes) that failed PMR validation while listening to PMR port.");
        }
        return nullptr;
    }
    for (auto* adapter : adapters_) {
        const auto game = adapter->gameId();
        // Checked before supports, so a barred adapter never sees the datagram and later ones
        // still can.
        if (!adapterAllowed(game, context)) {
            if (game == model::GameId::forzaHorizon5 && hooks_.forzaHorizonGate) {
                hooks_.forzaHorizonGate("selectTelemetryAdapter");
            }
            continue;
        }
        // A failed answer counts as a no here, and the next adapter is asked.
        if (ask(*adapter, datagram, "Telemetry adapter supports() failure: ") == Answer::accepted) {
            return adapter;
        }
    }
    return nullptr;
}

} // namespace halvex::telemetry
