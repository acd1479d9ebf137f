/*
 * Builds self-contained lap copies for analysis and derives sector, fuel and size figures. A
 * request waits for the store to open, finds the lap's session, and rereads the lap on a timer if
 * its packets are absent; continueWithPackets then assembles the payload. Pending rereads are
 * shared between the timer callbacks and `rereads_`, and leave that list before their caller is
 * told the result. Results arrive through callbacks, which may run before the requesting call
 * returns.
 */
#include "library/lap_preparation.h"

#include "telemetry/forza/forza_datagram_view.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace halvex::library {

namespace {

// The size test comes first so that callers may index three sectors. isfinite is needed for
// infinity, which would pass the 5 s limit.
bool validSectors(const model::FMLap& lap) {
    return lap.sectors.size() == 3 && std::all_of(lap.sectors.begin(), lap.sectors.end(),
                                                  [](double s) { return std::isfinite(s) && s >= 5.0; });
}

// The copy of a lap for the analysis screens: every figure, the game it
// reads as, its stored lap type, the given packets, and no session link.
model::FMLap detachedLap(const model::FMLap& lap, model::PacketList packets) {
    model::FMLap copy = lap;
    copy.setGameId(lap.gameId());
    copy.session.reset();
    copy.data = std::move(packets);
    return copy;
}

} // namespace

std::array<double, 3> bestSectorsOfSession(const std::vector<model::FMLap>& laps) {
    std::vector<const model::FMLap*> candidates;
    for (const auto& lap : laps) {
        const auto type = lap.lapType();
        if (validSectors(lap) && (!type || *type == model::LapType::green)) {
            candidates.push_back(&lap);
        }
    }
    // Second pass, for when no green or untyped lap is valid: the type no longer matters, but the
    // sector rules still hold.
    if (candidates.empty()) {
        for (const auto& lap : laps) {
            if (validSectors(lap)) {
                candidates.push_back(&lap);
            }
        }
    }
    if (candidates.empty()) {
        return {0.0, 0.0, 0.0};
    }
    // There is at least one candidate with finite sectors here, so no infinity is left in the
    // result. Laps of 30.1/40.0/35.2 and 29.8/40.5/35.0 give 29.8/40.0/35.0.
    std::array<double, 3> best{std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::infinity()};
    for (const auto* lap : candidates) {
        for (std::size_t i = 0; i < 3; ++i) {
            best[i] = std::min(best[i], lap->sectors[i]);
        }
    }
    return best;
}

bool isPitStopFuel(model::PacketList::Packet first, model::PacketList::Packet next, std::string_view gameName,
                   const std::optional<std::string>& sessionTypeName) {
    using telemetry::forza::ForzaDatagramView;
    const auto firstDatagram = ForzaDatagramView::of(first);
    const auto nextDatagram = ForzaDatagramView::of(next);
    if (!firstDatagram || !nextDatagram || firstDatagram->isHorizon() || nextDatagram->isHorizon()) {
        return false;
    }
    const double before = firstDatagram->fuel();
    const double after = nextDatagram->fuel();
    if (gameName == "f124" || gameName == "f125") {
        if (sessionTypeName && (*sessionTypeName == "qualy" || *sessionTypeName == "qualifying")) {
            return false;
        }
        // The rise must exceed 5: from 20.0 to 25.0 is no stop, to 25.1 is one.
        return after > before + 5.0;
    }
    // Forza Motorsport gives the fuel as a fraction of the tank: a rise of
    // more than 1 % of it between two laps is a refuel.
    return after > before + 0.01;
}

// One lookup in progress. `generation` is the handle's at the start, so a replaced handle is
// noticed; `attempts` counts the reads that found no packets. The lookup ends through either
// `done` or `failed`, unless the preparation is destroyed first.
struct LapPreparation::Reread {
    model::ObjectId id;
    int generation = 0;
    int attempts = 0;
    LapDone done;
    Failed failed;
    std::unique_ptr<StoreTimer> timer;
};

LapPreparation::LapPreparation(StoreHandle& handle, const RecordingView& recording, StoreRevisions& revisions)
    : handle_(handle)
    , recording_(recording) {
    revisions.addCache([this] { clearRecordedBytesCache(); });
}

// The timer callbacks capture `this`, so they must not fire after this point. Unlike stop(), this
// does not call the waiting callers.
LapPreparation::~LapPreparation() {
    for (const auto& reread : rereads_) {
        reread->timer->stop();
    }
}

void LapPreparation::stop() {
    // The list is moved out first, because a `done` callback may call rereadLap, and adding to the
    // vector being walked would invalidate the loop.
    auto pending = std::move(rereads_);
    rereads_.clear();
    for (const auto& reread : pending) {
        reread->timer->stop();
        reread->done(std::nullopt);
    }
}

// Tries the session object held by the link, then the stored session with the link's id, then the
// live one. The live session is thus also the answer when a linked session cannot be found.
std::optional<model::FMSession> LapPreparation::sessionOf(const model::FMLap& lap) const {
    if (lap.session) {
        if (lap.session->session) {
            return *lap.session->session;
        }
        if (handle_.canUseNow()) {
            if (auto stored = handle_.database().session(lap.session->id)) {
                return stored;
            }
        }
    }
    return recording_.currentSession();
}

// Before the open has ended the request is queued with its own copy of the lap and calls this
// method again afterwards. Later, `done` runs inside the try blocks, so an exception thrown by it
// also reaches `failed`.
void LapPreparation::prepareLapForInsights(const model::FMLap& lap, PayloadDone done, Failed failed) {
    if (!handle_.initialized()) {
        handle_.whenInitialized([this, lap, done = std::move(done),
                                 failed = std::move(failed)](std::exception_ptr error) mutable {
            if (error) {
                failed(error);
                return;
            }
            if (!handle_.initialized()) {
                // Closed before the open ended: nothing to read.
                failed(std::make_exception_ptr(ReleasedHandleError()));
                return;
            }
            prepareLapForInsights(lap, std::move(done), std::move(failed));
        });
        return;
    }
    try {
        auto session = sessionOf(lap);
        if (!lap.data.empty()) {
            continueWithPackets(lap, std::move(session), lap.data, done);
            return;
        }
        // When the database cannot be used this calls back at once with none, and the payload is
        // still built from what the recording holds. The lap is captured by value because the
        // callback may run after the caller's lap is gone.
        rereadLap(
            lap.id,
            [this, lap, session, done, failed](std::optional<model::FMLap> stored) mutable {
                try {
                    model::PacketList packets;
                    // The reread supplies packets and, if it carries one, the session; the figures
                    // stay those of the lap that was passed in.
                    if (stored && !stored->data.empty()) {
                        packets = std::move(stored->data);
                        if (stored->session && stored->session->session) {
                            session = *stored->session->session;
                        }
                    }
                    continueWithPackets(lap, std::move(session), std::move(packets), done);
                } catch (...) {
                    failed(std::current_exception());
                }
            },
            failed);
    } catch (...) {
        failed(std::current_exception());
    }
}

void LapPreparation::continueWithPackets(const model::FMLap& lap, std::optional<model::FMSession> session,
                                         model::PacketList packets, const PayloadDone& done) {
    // The callers' try blocks turn this into a call of `failed`.
    if (!session) {
        throw std::runtime_error("the lap has no session and no session is live");
    }
    if (packets.empty()) {
        const auto number = recording_.lastSavedLapNumber();
        auto saved = recording_.lastSavedLapPackets();
        // The match is by lap number, not by id.
        if (!saved.empty() && number && *number == lap.lapNumber) {
            packets = std::move(saved);
        }
    }

    std::vector<model::FMLap> list = recording_.recordedLaps();
    if (list.empty() && handle_.canUseNow()) {
        list = handle_.database().lapsOfSession(session->id, store::Packets::skip);
    }
    // Guarantees that the loop below meets the requested id, so lapIndex is valid. With three
    // listed laps and the requested one missing, it is appended and gets index 3.
    if (std::none_of(list.begin(), list.end(), [&](const model::FMLap& l) { return l.id == lap.id; })) {
        list.push_back(lap);
    }

    LapInsightsPayload payload{*session, {}, 0};
    payload.session.laps.clear();
    bool found = false;
    for (const auto& entry : list) {
        const bool requested = entry.id == lap.id;
        // Should the id occur twice, the first occurrence sets the index.
        if (requested && !found) {
            payload.lapIndex = payload.laps.size();
            found = true;
        }
        // The other laps are listed with their figures, not their packets.
        payload.laps.push_back(detachedLap(entry, requested ? packets : model::PacketList{}));
        payload.session.laps.push_back(entry.id);
    }
    // Linking waits until both lists are filled, so linkTo is given the session with its complete
    // list of lap ids.
    for (auto& copy : payload.laps) {
        copy.linkTo(payload.session);
    }
    done(std::move(payload));
}

void LapPreparation::rereadLap(const model::ObjectId& id, LapDone done, Failed failed) {
    if (!handle_.canUseNow()) {
        done(std::nullopt);
        return;
    }
    auto reread = std::make_shared<Reread>();
    reread->id = id;
    reread->generation = handle_.generation();
    reread->done = std::move(done);
    reread->failed = std::move(failed);
    reread->timer = handle_.clock().createTimer();
    // Registered before the first attempt, which runs at once and may already finish and remove
    // it.
    rereads_.push_back(reread);
    attempt(reread);
}

void LapPreparation::attempt(const std::shared_ptr<Reread>& reread) {
    // Checked anew on each attempt, since the handle can close, start a restore or be replaced
    // during the 60 ms between two reads.
    if (handle_.closing() || handle_.restoring() || !handle_.isOpen() ||
        handle_.generation() != reread->generation) {
        finish(reread, std::nullopt);
        return;
    }
    // The lap writer commits through its own connection; outside a
    // transaction this connection reads the newest commit, so a lookup is
    // all a refresh needs.
    std::optional<model::FMLap> lap;
    try {
        lap = handle_.database().lap(reread->id);
    } catch (...) {
        const auto error = std::current_exception();
        if (isReleasedHandleError(error)) {
            finish(reread, std::nullopt);
            return;
        }
        // Removed before the callback, as in finish(), so that a stop() called from it does not
        // also call `done`.
        std::erase(rereads_, reread);
        reread->failed(error);
        return;
    }
    if (lap && !lap->data.empty()) {
        finish(reread, std::move(lap));
        return;
    }
    // Reads happen at about 0, 60, ... 660 ms. The twelfth raises the count to 12, and the timer
    // after it, at about 720 ms, ends with none instead of reading again.
    ++reread->attempts;
    reread->timer->start(kRereadInterval, [this, reread] {
        if (reread->attempts >= kRereadAttempts) {
            finish(reread, std::nullopt);
        } else {
            attempt(reread);
        }
    });
}

// Removal comes first so that the callback can start another reread or call stop() without this
// one being answered twice.
void LapPreparation::finish(const std::shared_ptr<Reread>& reread, std::optional<model::FMLap> lap) {
    std::erase(rereads_, reread);
    reread->done(std::move(lap));
}

std::optional<std::uint64_t> LapPreparation::sessionRecordedBytes(std::string_view sessionId) {
    if (handle_.closing() || handle_.restoring()) {
        return std::nullopt;
    }
    // A failed open is reported here, whereas an open still under way falls through to the next
    // test and gives none without a report.
    if (!handle_.initialized() && handle_.ready().state() == ReadyGate::State::failed) {
        handle_.report(handle_.ready().error());
        return std::nullopt;
    }
    if (!handle_.canUseNow()) {
        return std::nullopt;
    }
    // Looked up only after the state tests, so a cached total is not returned while the database
    // is unusable.
    if (const auto cached = recordedBytes_.find(sessionId); cached != recordedBytes_.end()) {
        return cached->second;
    }
    const auto id = model::ObjectId::fromHex(sessionId);
    if (!id) {
        return std::nullopt;
    }
    try {
        const auto total = handle_.database().recordedBytesOfSession(*id);
        // A missing session is not cached, so the next call asks the database again.
        if (total) {
            recordedBytes_.emplace(std::string(sessionId), *total);
        }
        return total;
    } catch (...) {
        handle_.report(std::current_exception());
        return std::nullopt;
    }
}

} // namespace halvex::library
