/*
 * Reduces a session's recorded laps to the figures of one result struct, in two stages. addLap
 * decodes a lap's packets, boils them down to a LapReading in one pass over the samples, and
 * appends lap and reading to two parallel vectors in State. finish then combines the stored lap
 * fields with those readings. A shared index ties together the laps, the readings and the classes
 * returned by the pit rule, so none of them may be reordered or shortened alone. finish moves the
 * laps into its result, which makes it the last call on an object, after every addLap.
 */
#include "analysis/session_insights.h"

#include "analysis/lap_insights_cards.h"
#include "catalog/display_helpers.h"
#include "library/lap_preparation.h"
#include "live/forza_skip_lap.h"
#include "model/pit_lap_rule.h"
#include "series/f1_lap_rules.h"
#include "series/lap_series.h"
#include "series/stored_lap_decoder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>

namespace halvex::analysis {

namespace {

using series::Channel;
using series::SampleSource;

// Start value for a lap's last distance, so that a lap without samples can't pass for one that
// ended at 0 m.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// A race-time jump between two samples longer than this is a stop.
constexpr double kJumpSeconds = 0.5;
// The finer threshold for F1 laps, used when their lap data gives no usable pit time.
constexpr double kF1JumpSeconds = 0.02;
// A stop (or a pit time loss) this long or longer is no pit stop.
constexpr double kLongestStop = 600.0;
// The tyre temperatures that count, °F.
constexpr double kLowestTyreF = 30.0;
constexpr double kHighestTyreF = 270.0;

// All four arrays list the wheels as front left, front right, rear left, rear right. The loops use
// one index w across them and across the WheelSum arrays, so a different order in one would mix up
// wheels.
constexpr std::array kTyreTemp{Channel::tyreTempFL, Channel::tyreTempFR, Channel::tyreTempRL,
                               Channel::tyreTempRR};
constexpr std::array kSuspensionShare{Channel::suspensionNormalizedFL, Channel::suspensionNormalizedFR,
                                      Channel::suspensionNormalizedRL, Channel::suspensionNormalizedRR};
constexpr std::array kSuspensionTravel{Channel::suspensionTravelFL, Channel::suspensionTravelFR,
                                       Channel::suspensionTravelRL, Channel::suspensionTravelRR};
constexpr std::array kTyreWear{Channel::tyreWearFL, Channel::tyreWearFR, Channel::tyreWearRL,
                               Channel::tyreWearRR};

// The channels the analysis reads: race time, tyre temperatures, suspension,
// the Le Mans Ultimate pedals and wear (the distance comes with the axis).
const series::ChannelSet& analysisChannels() {
    // Built on the first call and kept for the life of the program; the language makes the
    // initialisation of a local static thread-safe.
    static const series::ChannelSet channels = [] {
        series::ChannelSet set{Channel::sessionTime, Channel::throttle, Channel::brake};
        for (std::size_t w = 0; w < 4; ++w) {
            set.add(kTyreTemp[w]).add(kSuspensionShare[w]).add(kSuspensionTravel[w]).add(kTyreWear[w]);
        }
        return set;
    }();
    return channels;
}

// Asked of a single sample, to choose the channels to read. isForzaGame below is asked of the
// whole session, to choose how distances are counted.
bool isForzaSource(SampleSource source) {
    return source == SampleSource::forzaMotorsport || source == SampleSource::forzaHorizon;
}

bool isForzaGame(model::GameId game) {
    return game == model::GameId::forzaMotorsport || game == model::GameId::forzaHorizon5;
}

// A NaN stays NaN, so a finite test on the result covers the input as well.
double fahrenheit(double celsius) {
    return celsius * 9.0 / 5.0 + 32.0;
}

// The finite values of one wheel, added up.
struct WheelSum {
    double sum = 0.0;
    std::size_t count = 0;
    // The infinities let the first value added replace both bounds, and make merging an empty sum
    // change nothing.
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -std::numeric_limits<double>::infinity();

    void add(double value) {
        sum += value;
        ++count;
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    // Merges sums and counts, not means, so each lap weighs by its number of samples: 100 samples
    // averaging 80 and 300 averaging 90 give 87.5, not 85.
    void add(const WheelSum& other) {
        sum += other.sum;
        count += other.count;
        lowest = std::min(lowest, other.lowest);
        highest = std::max(highest, other.highest);
    }
    // Needs a count above 0; with none the division gives NaN, so finish tests the count first.
    double mean() const { return sum / static_cast<double>(count); }
};

// Needs at least one value, since an empty span would give 0 / 0. The callers check for that
// beforehand.
double meanOf(std::span<const double> values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

} // namespace

// What a lap's packets gave, kept after its packets have gone.
struct SessionInsightsAnalysis::LapReading {
    struct Jump {
        double seconds = 0.0;
        double entryMetres = 0.0; // the sample before the jump
        double exitMetres = 0.0;  // the sample after it
    };

    // Stays 0 for a lap without packets. finish lets a lap into the tyre temperature and
    // suspension aggregates only when this is above 10.
    std::size_t firstPacketSize = 0;
    // A Forza Motorsport datagram behind the line (the skip-lap signal).
    bool skipSignal = false;
    // The first jump in the lap above kJumpSeconds; later ones are ignored. f1Jump is the same
    // search with the lower threshold.
    std::optional<Jump> jump;
    std::optional<Jump> f1Jump;
    double lastDistanceMetres = kNaN;
    double f1PitLaneTime = 0.0; // the largest, s
    double f1PitStopTime = 0.0;
    std::optional<double> f1FuelUsedKg;
    std::array<WheelSum, 4> tyreTemperatures{}; // °C, the samples that count
    std::array<WheelSum, 4> suspension{};
    // Filled only when the session's game is Le Mans Ultimate; for other games finish takes these
    // figures from the lap's stored fields.
    LmuLapMetrics lmu;
};

struct SessionInsightsAnalysis::State {
    Input input;
    // The laps as fed, each with its first packet only.
    std::vector<model::FMLap> laps;
    // Entry i belongs to laps[i]; addLap appends to both or to neither.
    std::vector<LapReading> readings;
};

SessionInsightsAnalysis::Input SessionInsightsAnalysis::inputFor(const model::FMSession& session) {
    return {.session = session,
            .trackDistanceKm = catalog::getTrackDistance(session.trackOrdinal, session.gameId())};
}

SessionInsightsAnalysis::SessionInsightsAnalysis(Input input)
    : state_(std::make_unique<State>()) {
    state_->input = std::move(input);
}

// The destructor and the moves are defaulted here because State is complete only in this file, and
// unique_ptr needs the complete type to delete it. A moved-from object has no state left, so it
// may only be destroyed or assigned to.
SessionInsightsAnalysis::~SessionInsightsAnalysis() = default;
SessionInsightsAnalysis::SessionInsightsAnalysis(SessionInsightsAnalysis&&) noexcept = default;
SessionInsightsAnalysis& SessionInsightsAnalysis::operator=(SessionInsightsAnalysis&&) noexcept = default;

std::size_t SessionInsightsAnalysis::lapsAdded() const {
    return state_->laps.size();
}

// A failed decode returns before either vector is touched, so both keep the same length. A lap
// without packets is still taken, with a reading that holds only defaults.
bool SessionInsightsAnalysis::addLap(model::FMLap lap, std::stop_token stop) {
    const model::GameId game = state_->input.session.gameId();
    LapReading reading;
    if (!lap.data.empty()) {
        const auto decoded =
            series::decodeStoredLap(game, lap.data, {.channels = analysisChannels(), .stop = stop});
        if (!decoded) {
            return false;
        }
        const series::LapSeries& s = *decoded;
        reading.firstPacketSize = lap.data.front().size();
        // Searches the raw packets, so it has to run before the list is cut down to its first
        // packet at the end of this block.
        if (game == model::GameId::forzaMotorsport) {
            reading.skipSignal = live::containsForzaNegativeDistanceSignal(lap.data);
        }
        const auto sources = s.sources();
        const auto distance = s.distance();
        const auto raceTime = s.clockColumn(Channel::sessionTime);
        for (std::size_t r = 0; r < s.size(); ++r) {
            const SampleSource source = sources[r];
            if (isForzaSource(source) || source == SampleSource::hxlmu1) {
                // Chosen per sample, because the source is known per sample: Forza gives a share
                // of travel, Le Mans Ultimate a deflection in metres.
                const auto& channels = isForzaSource(source) ? kSuspensionShare : kSuspensionTravel;
                for (std::size_t w = 0; w < 4; ++w) {
                    const double v = s.value(channels[w], r);
                    // One NaN added to the sum would make the wheel's mean NaN for the whole
                    // session.
                    if (std::isfinite(v)) {
                        reading.suspension[w].add(v);
                    }
                }
            }
            // Samples from other sources, Le Mans Ultimate's among them, add no temperature, so a
            // session made only of those keeps the result's default of 0.
            if (isForzaSource(source) || source == SampleSource::f1 || source == SampleSource::pmr1) {
                for (std::size_t w = 0; w < 4; ++w) {
                    const double c = s.value(kTyreTemp[w], r);
                    const double f = fahrenheit(c);
                    // The limits are tested in °F but the °C value is added: 90 °C is 194 °F and
                    // counts as 90, while 140 °C is 284 °F and is dropped.
                    if (std::isfinite(f) && f >= kLowestTyreF && f <= kHighestTyreF) {
                        reading.tyreTemperatures[w].add(c);
                    }
                }
            }
            if (r > 0 && !raceTime.empty()) {
                const double t0 = raceTime[r - 1];
                const double t1 = raceTime[r];
                if (!(std::abs(t0) < 1e-6 && std::abs(t1) < 1e-6)) {
                    // The absolute value lets a clock that runs backwards count too: 100.0
                    // followed by 99.2 is a jump of 0.8 s. A NaN time fails both comparisons below
                    // and so never makes a jump.
                    const double dt = std::abs(t1 - t0);
                    const LapReading::Jump jump{
                        .seconds = dt, .entryMetres = distance[r - 1], .exitMetres = distance[r]};
                    if (!reading.jump && dt > kJumpSeconds) {
                        reading.jump = jump;
                    }
                    // Searched separately from the jump above, as the two can lie at different
                    // places: with 0.03 s at sample 40 and 2 s at sample 900, f1Jump is the former
                    // and jump the latter.
                    if (!reading.f1Jump && dt > kF1JumpSeconds) {
                        reading.f1Jump = jump;
                    }
                }
            }
        }
        // An empty series has no last element to read; the distance then stays NaN.
        if (!s.empty()) {
            reading.lastDistanceMetres = distance.back();
        }
        // The records are reduced to their largest values. Missing and non-finite times are passed
        // over, and the start value of 0 means no time was found.
        for (const auto& record : s.f1LapData()) {
            if (record.pitLaneTime && std::isfinite(*record.pitLaneTime)) {
                reading.f1PitLaneTime = std::max(reading.f1PitLaneTime, *record.pitLaneTime);
            }
            if (record.pitStopTime && std::isfinite(*record.pitStopTime)) {
                reading.f1PitStopTime = std::max(reading.f1PitStopTime, *record.pitStopTime);
            }
        }
        if (game == model::GameId::f125) {
            reading.f1FuelUsedKg = series::f1FuelUsedKg(s);
        }
        if (game == model::GameId::lmu) {
            reading.lmu = computeLmuLapMetrics(s);
        }
        // The refuel test reads the first packet alone.
        model::PacketList first;
        // From here on a lap costs one packet of memory instead of its whole recording. Anything
        // that needs the other packets must be read above this point.
        first.append(lap.data.front());
        lap.data = std::move(first);
    }
    state_->laps.push_back(std::move(lap));
    state_->readings.push_back(std::move(reading));
    return true;
}

// Samples from other sources are skipped altogether. Throttle and brake keep separate totals, so a
// sample with only one usable pedal counts for that pedal alone: 130 of 200 throttle samples at
// full give 65 %.
LmuLapMetrics SessionInsightsAnalysis::computeLmuLapMetrics(const series::LapSeries& lap) {
    LmuLapMetrics metrics;
    std::size_t throttles = 0;
    std::size_t fullThrottles = 0;
    std::size_t brakes = 0;
    std::size_t fullBrakes = 0;
    std::optional<std::size_t> first;
    std::size_t last = 0;
    for (std::size_t r = 0; r < lap.size(); ++r) {
        if (lap.sources()[r] != SampleSource::hxlmu1) {
            continue;
        }
        // Sets the index at the first matching sample and leaves it unchanged afterwards, while
        // last moves on with each match.
        first = first.value_or(r);
        last = r;
        // A pedal that is no number tells nothing: it is left out.
        const double throttle = lap.value(Channel::throttle, r) * 100.0;
        if (std::isfinite(throttle)) {
            ++throttles;
            fullThrottles += std::clamp(throttle, 0.0, 100.0) >= 95.0 ? 1 : 0;
        }
        const double brake = lap.value(Channel::brake, r) * 100.0;
        if (std::isfinite(brake)) {
            ++brakes;
            fullBrakes += std::clamp(brake, 0.0, 100.0) >= 5.0 ? 1 : 0;
        }
    }
    const auto share = [](std::size_t part, std::size_t all) {
        // A lap without a usable sample gives 0 instead of 0 / 0.
        return all == 0 ? 0.0 : static_cast<double>(part) / static_cast<double>(all) * 100.0;
    };
    metrics.fullThrottlePercent = share(fullThrottles, throttles);
    metrics.fullBrakePercent = share(fullBrakes, brakes);
    if (first) {
        std::array<double, 4> used{};
        for (std::size_t w = 0; w < 4; ++w) {
            // The series holds the game's wear percent as a fraction.
            const double u = (lap.value(kTyreWear[w], *first) - lap.value(kTyreWear[w], last)) * 100.0;
            // The stored value falls as the tyre is used: 0.98 at the start and 0.95 at the end
            // give 3. A value that rises during the lap gives a negative difference, clamped to 0,
            // and a missing end value also gives 0. Adding 0.0 turns a negative zero into a plain
            // one.
            used[w] = std::isfinite(u) ? std::clamp(u, 0.0, 100.0) + 0.0 : 0.0;
        }
        metrics.wearUsedFL = used[0];
        metrics.wearUsedFR = used[1];
        metrics.wearUsedRL = used[2];
        metrics.wearUsedRR = used[3];
    }
    return metrics;
}

// Zeros stand for laps that don't count and are passed over, as are non-finite times. A list of
// one is returned as it stands, without that test.
std::optional<double> SessionInsightsAnalysis::getBestLap(std::span<const double> lapTimes) {
    if (lapTimes.size() == 1) {
        return lapTimes.front();
    }
    std::optional<double> best;
    for (const double t : lapTimes) {
        if (t != 0.0 && std::isfinite(t) && (!best || t < *best)) {
            best = t;
        }
    }
    return best;
}

std::optional<double> SessionInsightsAnalysis::averageLap(std::span<const double> lapTimes) {
    if (lapTimes.size() == 1) {
        return lapTimes.front();
    }
    std::vector<double> kept;
    // Starts at 1 to drop the session's first lap. For 95, 90, 0, 91, 104 this keeps 90, 91 and
    // 104; the cut at 90 + 10 then removes 104 and the mean is 90.5.
    for (std::size_t i = 1; i < lapTimes.size(); ++i) {
        if (lapTimes[i] != 0.0 && std::isfinite(lapTimes[i])) {
            kept.push_back(lapTimes[i]);
        }
    }
    if (kept.empty()) {
        return std::nullopt;
    }
    const double fastest = *std::min_element(kept.begin(), kept.end());
    // The fastest lap always passes its own limit, so the list can't become empty before the mean
    // is taken.
    std::erase_if(kept, [&](double t) { return t > fastest + 10.0; });
    return meanOf(kept);
}

std::optional<double> SessionInsightsAnalysis::worstLap(std::span<const double> lapTimes) {
    std::optional<double> worst;
    for (const double t : lapTimes) {
        if (std::isfinite(t) && (!worst || t > *worst)) {
            worst = t;
        }
    }
    return worst;
}

// Unlike in the lap times, a zero counts here: 2, -1, 4 and 0 average to 2, with only the negative
// left out.
double SessionInsightsAnalysis::getTireWear(std::span<const double> perLap) {
    std::vector<double> kept;
    for (const double v : perLap) {
        if (v >= 0.0 && std::isfinite(v)) {
            kept.push_back(v);
        }
    }
    return kept.empty() ? 0.0 : meanOf(kept);
}

// The finite test comes first, so an infinite value becomes 0 and not the upper limit of 100.
double SessionInsightsAnalysis::sanitizeWear(double value) {
    if (!std::isfinite(value) || value < 0.0) {
        return 0.0;
    }
    return std::min(value, 100.0);
}

double SessionInsightsAnalysis::sanitizeSuspension(double value) {
    if (!std::isfinite(value) || value < 0.0) {
        return 0.0;
    }
    return std::min(value, 1.5);
}

// Gives the lap's fuel use, never negative. For F1 the sign is dropped and a value between 0 and
// 0.5 is read as a share of the tank: 0.02 gives the measured kilograms if there are any, else
// 2.2; a value of 1.8 is returned as it is. For other games a negative value becomes 0.
double SessionInsightsAnalysis::resolveFuelConsumptionPerLap(const model::FMLap& lap,
                                                             const LapReading& reading) const {
    double v = std::isfinite(lap.fuelConsumption) ? lap.fuelConsumption : 0.0;
    if (state_->input.session.gameId() == model::GameId::f125) {
        v = std::abs(v);
        if (v > 0.0 && v < 0.5) {
            // A share of the tank: the kilograms the lap's packets measured,
            // else the share of a 110 kg tank.
            const auto measured = reading.f1FuelUsedKg;
            return measured && std::isfinite(*measured) && *measured > 0.0 ? *measured : v * 110.0;
        }
        return v;
    }
    return v >= 0.0 ? v : 0.0;
}

// The session's own position wins. Otherwise the laps are walked backwards to the last one with a
// known position; 0 means unknown, and finish then leaves the places gained at 0.
std::int64_t
SessionInsightsAnalysis::deriveFinishedPositionForInsights(const std::vector<model::FMLap>& laps) const {
    const auto& session = state_->input.session;
    if (session.finishedPosition > 0) {
        return session.finishedPosition;
    }
    for (auto lap = laps.rbegin(); lap != laps.rend(); ++lap) {
        if (lap->racePosition > 0) {
            return lap->racePosition;
        }
    }
    return 0;
}

// The order of the steps matters: the rule classifies the laps with the types they came with, the
// per-lap lists follow its classes, and the planned types are applied only then, before the
// sectors and the pit time loss read them.
SessionInsightsState SessionInsightsAnalysis::finish() && {
    using model::LapType;
    using model::PitLapClass;
    const Input& input = state_->input;
    const model::FMSession& session = input.session;
    const model::GameId game = session.gameId();
    std::vector<model::FMLap>& laps = state_->laps;
    const std::vector<LapReading>& readings = state_->readings;
    const std::size_t n = laps.size();

    SessionInsightsState out;
    out.session = session;
    // Pushed before any lap, so this list is one entry longer than the other per-lap lists.
    out.positions.push_back(session.startPosition);
    // Everything below may rely on at least one lap, as the calls to front() do. A session without
    // laps keeps the defaults of the other figures.
    if (n == 0) {
        out.laps = std::move(laps);
        return out;
    }

    // The three fastest laps by their stored time, of any kind.
    std::vector<const model::FMLap*> fastest;
    for (const auto& lap : laps) {
        fastest.push_back(&lap);
    }
    // Sorts pointers, so the laps themselves stay in session order, which every index below
    // depends on. Laps with equal times keep their order.
    std::stable_sort(fastest.begin(), fastest.end(),
                     [](const model::FMLap* a, const model::FMLap* b) { return a->lapTime < b->lapTime; });
    fastest.resize(std::min<std::size_t>(3, fastest.size()));
    std::vector<double> shiftRpms;
    for (const auto* lap : fastest) {
        // A lap without a usable shift speed is dropped and no fourth lap takes its place, so the
        // mean may rest on one or two laps.
        if (std::isfinite(lap->avgShiftRpm) && lap->avgShiftRpm > 0.0) {
            shiftRpms.push_back(lap->avgShiftRpm);
        }
    }

    // Pit and out laps by the one rule.
    const auto indexOf = [&](const model::FMLap& lap) {
        // Works only on a reference to an element of laps itself; the address of a copy would give
        // a meaningless index.
        return static_cast<std::size_t>(&lap - laps.data());
    };
    const auto sessionType = session.sessionType();
    const std::optional<std::string> sessionTypeName =
        sessionType ? std::optional<std::string>(std::string(model::enumName(*sessionType))) : std::nullopt;
    const model::RefuelTest refuel = [&](const model::FMLap& lap, const model::FMLap& next) {
        // Compares the single packets addLap kept, so both laps must hold one.
        return library::isPitStopFuel(lap.data.front(), next.data.front(), model::enumName(game),
                                      sessionTypeName);
    };
    const model::SkipLapTest skipLap = [&](const model::FMLap& lap, const model::FMLap& next) {
        // A signal in either lap of the pair is enough.
        return readings[indexOf(lap)].skipSignal || readings[indexOf(next)].skipSignal;
    };
    const auto rule = model::classifyPitAndOutLaps(
        laps, game, session.merged, model::PitLapRuleOptions::sessionInsights(), refuel, skipLap);
    out.outLapNumber = rule.outLapNumber.value_or(0);

    // Writes straight into out. As it is called in lap order, a later stop replaces the figures of
    // an earlier one, and a lap where no stop is found leaves them alone.
    const auto pitStopTiming = [&](std::size_t j) {
        const model::FMLap& lap = laps[j];
        const LapReading& reading = readings[j];
        const LapReading* next = j + 1 < n ? &readings[j + 1] : nullptr;
        std::optional<LapReading::Jump> jump = reading.jump;
        if (game == model::GameId::f125) {
            // The next lap's reading is included so that a time reported only after the line still
            // counts for this stop.
            const double lane = std::max(reading.f1PitLaneTime, next ? next->f1PitLaneTime : 0.0);
            const double box = std::max(reading.f1PitStopTime, next ? next->f1PitStopTime : 0.0);
            // The lane time is preferred: 24.5 s in the lane with 2.8 s in the box gives 24.5. The
            // box time is used only when no lane time was found, and a result of 600 s or more
            // falls through to the jump search.
            const double stop = lane > 0.0 ? lane : box;
            if (stop > 0.0 && stop < kLongestStop) {
                out.pitStopTime = stop;
                return;
            }
            jump = reading.f1Jump;
        }
        if (!jump) {
            return;
        }
        const double t = input.trackDistanceKm;
        const double entry = jump->entryMetres / 1000.0;
        const double exit = jump->exitMetres / 1000.0;
        if (isForzaGame(game)) {
            const auto number = static_cast<double>(lap.lapNumber);
            // On a 5 km track, a lap 3 whose jump runs from 14,900 m to 15,100 m has its entry at
            // 4.9 km into the lap and its exit 0.1 km past the line.
            out.pitEntryDistance = entry - (number - 1.0) * t;
            out.pitExitDistance = exit - number * t;
        } else {
            // A jump needs two samples, so the lap's last distance is set whenever this fallback
            // is used. A negative exit lies before the line: 4.95 km on a 5 km track gives -0.05.
            const double length = t > 0.0 ? t : reading.lastDistanceMetres / 1000.0;
            out.pitEntryDistance = entry;
            out.pitExitDistance = exit - length;
        }
        if (jump->seconds < kLongestStop) {
            out.pitStopTime = jump->seconds;
        }
    };

    std::array<WheelSum, 4> temperatures{};
    std::array<WheelSum, 4> suspension{};
    for (std::size_t j = 0; j < n; ++j) {
        const model::FMLap& lap = laps[j];
        const LapReading& reading = readings[j];
        const PitLapClass c = rule.classes[j];
        // A left-out lap adds nothing to any list or to the total time, so a position in the lists
        // need not match the index in laps.
        if (c == PitLapClass::leftOut) {
            continue;
        }
        out.totalTime += lap.lapTime;
        switch (c) {
        case PitLapClass::clean:
            // Only clean laps enter their time and their lowest speed. The other classes push a 0
            // time, which keeps lapTimes in step with the speed, wear and fuel lists, while
            // minSpeeds can be shorter.
            out.lapTimes.push_back(lap.lapTime);
            out.minSpeeds.push_back(lap.minSpeed);
            break;
        case PitLapClass::typed:
            out.lapTimes.push_back(0.0);
            // Of the laps that already carry a type, only pit stops are searched for a stop.
            if (lap.lapType() == LapType::pitstop) {
                pitStopTiming(j);
            }
            break;
        case PitLapClass::pit:
            out.lapTimes.push_back(0.0);
            pitStopTiming(j);
            break;
        case PitLapClass::out:
        case PitLapClass::firstLap:
        case PitLapClass::leftOut:
            out.lapTimes.push_back(0.0);
            break;
        }
        out.maxSpeeds.push_back(lap.maxSpeed);
        out.averageSpeeds.push_back(lap.averageSpeed);
        if (game == model::GameId::lmu) {
            out.fullThrottleShares.push_back(reading.lmu.fullThrottlePercent);
            out.fullBrakeShares.push_back(reading.lmu.fullBrakePercent);
            out.lapTireWearFL.push_back(reading.lmu.wearUsedFL);
            out.lapTireWearFR.push_back(reading.lmu.wearUsedFR);
            out.lapTireWearRL.push_back(reading.lmu.wearUsedRL);
            out.lapTireWearRR.push_back(reading.lmu.wearUsedRR);
        } else {
            out.fullThrottleShares.push_back(lap.fullThrottle);
            out.fullBrakeShares.push_back(lap.fullBrake);
            out.lapTireWearFL.push_back(lap.avgTireWearFrontLeft);
            out.lapTireWearFR.push_back(lap.avgTireWearFrontRight);
            out.lapTireWearRL.push_back(lap.avgTireWearRearLeft);
            out.lapTireWearRR.push_back(lap.avgTireWearRearRight);
        }
        out.fuelPerLap.push_back(resolveFuelConsumptionPerLap(lap, reading));
        out.positions.push_back(lap.racePosition);
        // The packet pass: laps that hold recordings.
        if (reading.firstPacketSize > 10) {
            for (std::size_t w = 0; w < 4; ++w) {
                suspension[w].add(reading.suspension[w]);
                // Lap number 1 is kept out of the temperatures, the lowest and highest included,
                // unless it is the session's only lap. Its suspension samples do count.
                if (n == 1 || lap.lapNumber != 1) {
                    temperatures[w].add(reading.tyreTemperatures[w]);
                }
            }
        }
    }

    // The planned types, applied to the analysis's own laps: what the store
    // holds once they are written.
    for (const auto& label : rule.labels) {
        // The index refers to laps, left-out ones included, and not to a position in the lists
        // filled above.
        model::FMLap& lap = laps[label.index];
        out.plannedWrites.push_back({lap.id, label.type});
        lap.setLapType(label.type);
    }

    // Session aggregates.
    out.avgTireWearFL = sanitizeWear(getTireWear(out.lapTireWearFL));
    out.avgTireWearFR = sanitizeWear(getTireWear(out.lapTireWearFR));
    out.avgTireWearRL = sanitizeWear(getTireWear(out.lapTireWearRL));
    out.avgTireWearRR = sanitizeWear(getTireWear(out.lapTireWearRR));
    // The first lap alone decides this; without a packet of more than 10 there, the suspension and
    // temperature figures keep their defaults.
    if (readings.front().firstPacketSize > 10) {
        std::array<double*, 4> averages{&out.avgSuspensionFL, &out.avgSuspensionFR, &out.avgSuspensionRL,
                                        &out.avgSuspensionRR};
        std::array<double*, 4> tyres{&out.avgTireTempFL, &out.avgTireTempFR, &out.avgTireTempRL,
                                     &out.avgTireTempRR};
        bool everyWheel = true;
        double lowest = std::numeric_limits<double>::infinity();
        double highest = -std::numeric_limits<double>::infinity();
        for (std::size_t w = 0; w < 4; ++w) {
            // A wheel without samples keeps the default of 1, which passes the limits below
            // unchanged.
            if (suspension[w].count > 0) {
                *averages[w] = suspension[w].mean();
            }
            *averages[w] = sanitizeSuspension(*averages[w]);
            if (temperatures[w].count > 0) {
                *tyres[w] = temperatures[w].mean();
                lowest = std::min(lowest, temperatures[w].lowest);
                highest = std::max(highest, temperatures[w].highest);
            } else {
                // One wheel without samples leaves both extremes at 0, though the averages of the
                // other wheels are still given. It also keeps the starting infinities out of the
                // result.
                everyWheel = false;
            }
        }
        if (everyWheel) {
            out.minTireTemp = lowest;
            out.maxTireTemp = highest;
        }
    }

    // Lap figures. The best sectors are those the store recomputes with the
    // planned types written.
    if (!out.plannedWrites.empty()) {
        // Reads the types just applied to laps, so it must stay after the loop over the labels.
        // Without planned types the session's stored sectors are summed as they are.
        const auto best = library::bestSectorsOfSession(laps);
        out.session.bestSectors.assign(best.begin(), best.end());
        out.theoreticalBest =
            std::accumulate(out.session.bestSectors.begin(), out.session.bestSectors.end(), 0.0);
    } else {
        out.theoreticalBest = std::accumulate(session.bestSectors.begin(), session.bestSectors.end(), 0.0);
    }
    out.bestLapTime = getBestLap(out.lapTimes);

    // Pit time loss against the mean of the three fastest counted laps.
    std::vector<double> counted;
    for (const double t : out.lapTimes) {
        if (t > 0.0 && std::isfinite(t)) {
            counted.push_back(t);
        }
    }
    // Sorted so that the first three are the fastest: 90, 91, 92 and 95 give a reference of 91.
    // With fewer than three laps, those there are make up the mean.
    std::sort(counted.begin(), counted.end());
    if (!counted.empty()) {
        const double reference =
            meanOf(std::span<const double>(counted).first(std::min<std::size_t>(3, counted.size())));
        if (std::isfinite(reference) && reference > 0.0) {
            double sum = 0.0;
            for (std::size_t j = 0; j < n; ++j) {
                const model::FMLap& lap = laps[j];
                if (lap.lapType() != LapType::pitstop || !std::isfinite(lap.lapTime) || lap.lapTime <= 0.0) {
                    continue;
                }
                const model::FMLap* next = j + 1 < n ? &laps[j + 1] : nullptr;
                // The following lap is counted in only if its number is the next one, so a gap in
                // the recorded laps doesn't charge an unrelated lap to the stop.
                const bool followed = next && std::isfinite(next->lapTime) && next->lapTime > 0.0 &&
                                      next->lapNumber == lap.lapNumber + 1;
                // With a reference of 91, a pit lap of 100 followed by one of 108 loses 208 - 182
                // = 26 s; without a following lap it loses 9 s.
                const double loss =
                    followed ? lap.lapTime + next->lapTime - 2.0 * reference : lap.lapTime - reference;
                // A loss outside this range is skipped, not clamped. The rest are added up, so the
                // figure covers all the session's stops, while pitStopTime holds just one.
                if (std::isfinite(loss) && loss > 0.0 && loss < kLongestStop) {
                    sum += loss;
                }
            }
            if (std::isfinite(sum) && sum > 0.0) {
                out.pitTimeLoss = sum;
            }
        }
    }

    // Positions and totals.
    out.finishPosition = deriveFinishedPositionForInsights(laps);
    if (session.startPosition >= 1 && out.finishPosition >= 1) {
        // From 8th to 5th gives 3; places lost give a negative number.
        out.positionsGained = session.startPosition - out.finishPosition;
    }
    // Runs over all laps, those left out of the lists included.
    for (const auto& lap : laps) {
        out.totalDistance += lap.distanceTraveled;
    }
    if (laps.front().peakEngineRpm != 0.0) {
        for (const auto& lap : laps) {
            out.maxPeakEngineRpm = std::max(out.maxPeakEngineRpm, lap.peakEngineRpm);
        }
    }
    if (!shiftRpms.empty()) {
        out.topLapsAvgShiftRpm = meanOf(shiftRpms);
    }
    // Uses the number of laps fed, left-out ones included: 10 laps give 420.
    out.chartWidth = sessionChartWidth(n);
    for (const auto position : out.positions) {
        // Zero and negative positions mean unknown and are passed over. The start position takes
        // part, so hasPositions can be set by it alone.
        if (position > 0) {
            out.maxPosition = out.hasPositions ? std::max(out.maxPosition, static_cast<double>(position))
                                               : static_cast<double>(position);
            out.hasPositions = true;
        }
    }
    // Drops the one packet each lap still held. This must come after the classification, whose
    // refuel test reads it.
    for (auto& lap : laps) {
        lap.data = model::PacketList{};
    }
    out.laps = std::move(laps);
    return out;
}

std::string_view SessionInsightsAnalysis::getLapTypeName(model::LapType type) {
    return lapTypeBadge(type).nameKey;
}

std::string SessionInsightsAnalysis::getLapTypeName(model::LapType type, const model::TextLookup& texts) {
    // An unset lookup is replaced by model::keyAsText(), so an empty one is never called.
    return (texts ? texts : model::keyAsText())(getLapTypeName(type), {});
}

std::uint32_t sessionLapTypeColor(model::LapType type) {
    using model::LapType;
    switch (type) {
    case LapType::green:
        return 0xFF4CAF50;
    case LapType::pace:
    case LapType::outlap:
        return 0xFF37474F;
    case LapType::caution:
    case LapType::pitstop:
        return 0xFFF5A40D;
    case LapType::red:
    case LapType::wreck:
        return 0xFFF9172B;
    case LapType::dirty:
        return 0xFF795548;
    }
    // Reached only by a value that none of the cases names; it gets the same colour as a pace lap.
    return 0xFF37474F;
}

double sessionChartWidth(std::size_t laps) {
    return static_cast<double>(laps) * 32.0 + 100.0;
}

} // namespace halvex::analysis
