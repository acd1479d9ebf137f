/*
 * Turns one decoded lap into the per-sample series, value lists and track lines that
 * InsightsSeries hands out. A Builder made in the constructor does all the work, writing straight
 * into the private members of the object under construction. Its main pass walks the rows in
 * stored order and merges in the F1 records by their row stamps, while rows from PMR1 records are
 * only noted and become samples afterwards. Times, track lines and neutral gears are put right
 * once the samples and positions are complete. The steps share state such as the lead-in length,
 * the position list and the running gear count, so their order matters.
 */
#include "analysis/insights_series.h"

#include "catalog/name_folding.h"
#include "model/numeric.h"
#include "series/display_units.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

namespace halvex::analysis {

namespace {

using series::Channel;
using series::LapSeries;
using series::Offset;
using series::SampleSource;

// Stands for a value the sample cannot give. It is pushed like any other value, so that the lists
// keep one entry per sample.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// An F1 lap opens with the car standing at lap time 0 before the start; at
// least this many such samples, with later ones after them, are its lead-in.
constexpr double kIdleLapTime = 0.001; // s
constexpr std::size_t kLeastLeadIn = 20;

using WheelChannels = std::array<Channel, 4>;
// The order FL, FR, RL, RR is relied on below: indexes 0 and 1 are averaged as the front pair, 2
// and 3 as the rear pair. The other wheel groups must keep the same order.
constexpr WheelChannels kTyreTemp{Channel::tyreTempFL, Channel::tyreTempFR, Channel::tyreTempRL,
                                  Channel::tyreTempRR};
constexpr WheelChannels kTyreWear{Channel::tyreWearFL, Channel::tyreWearFR, Channel::tyreWearRL,
                                  Channel::tyreWearRR};
constexpr WheelChannels kBrakeTemp{Channel::brakeTempFL, Channel::brakeTempFR, Channel::brakeTempRL,
                                   Channel::brakeTempRR};
constexpr WheelChannels kTyrePressure{Channel::tyrePressureFL, Channel::tyrePressureFR,
                                      Channel::tyrePressureRL, Channel::tyrePressureRR};
constexpr WheelChannels kSuspensionTravel{Channel::suspensionTravelFL, Channel::suspensionTravelFR,
                                          Channel::suspensionTravelRL, Channel::suspensionTravelRR};
constexpr WheelChannels kSuspensionNormalized{
    Channel::suspensionNormalizedFL, Channel::suspensionNormalizedFR, Channel::suspensionNormalizedRL,
    Channel::suspensionNormalizedRR};
constexpr WheelChannels kCombinedSlip{Channel::combinedSlipFL, Channel::combinedSlipFR,
                                      Channel::combinedSlipRL, Channel::combinedSlipRR};
constexpr WheelChannels kSlipRatio{Channel::slipRatioFL, Channel::slipRatioFR, Channel::slipRatioRL,
                                   Channel::slipRatioRR};

bool isForza(SampleSource source) {
    return source == SampleSource::forzaMotorsport || source == SampleSource::forzaHorizon;
}

// The games whose datagrams send neutral as gear 11 (the series holds it as 0).
bool sendsNeutralAsEleven(SampleSource source) {
    return isForza(source) || source == SampleSource::pmrDatagram;
}

// A pedal, 0..1 in the series, as 0..100. Forza's comes from a byte and is
// given back exactly; F1 and Le Mans Ultimate are clamped, Le Mans Ultimate's
// missing pedal reads 0.
double pedalPercent(double value, SampleSource source) {
    switch (source) {
    case SampleSource::forzaMotorsport:
    case SampleSource::forzaHorizon:
        // Rounding value × 255 gets back the whole byte before it is scaled, so no rounding error
        // of the stored share is left. A byte of 128, held as about 0.50196, gives 128 again and
        // then 128 × 100 / 255, about 50.2.
        return std::round(value * 255.0) * 100.0 / 255.0;
    case SampleSource::hxlmu1:
        // The missing value is replaced before the clamp, since a NaN cannot be ordered against
        // the limits.
        return std::clamp(model::finiteOr(value, 0.0), 0.0, 1.0) * 100.0;
    case SampleSource::f1:
        return std::clamp(value, 0.0, 1.0) * 100.0;
    case SampleSource::pmr1:
    case SampleSource::pmrDatagram:
        return value * 100.0;
    }
    // Reached only by a value that is none of the enumerators. The switch has no default label, so
    // a compiler can warn when a new source is added without a case.
    return kNaN;
}

// Steering, -1..1 in the series with the game's sign, with positive to the left.
double steeringShown(double value, SampleSource source) {
    switch (source) {
    case SampleSource::forzaMotorsport:
    case SampleSource::forzaHorizon:
        // This stays on the byte's scale and is not a percentage: a series value of -1 gives 127
        // and 0.5 gives -64, as 63.5 is rounded away from zero.
        return -std::round(value * 127.0); // the game's byte
    case SampleSource::hxlmu1:
        return std::clamp(model::finiteOr(value, 0.0), -1.0, 1.0) * -100.0;
    case SampleSource::f1:
        return std::clamp(value, -1.0, 1.0) * -100.0;
    case SampleSource::pmr1:
        return value * -100.0;
    case SampleSource::pmrDatagram:
        return 0.0; // the datagrams carry none
    }
    return kNaN;
}

// A speed of the series (m/s) in the options' unit; m/s without one.
double shownSpeed(double metresPerSecond, const InsightsOptions& options) {
    return options.speedUnit ? series::speedInUnit(metresPerSecond, *options.speedUnit) : metresPerSecond;
}

// A temperature of the series (°C) in the options' unit; °C without one.
double shownTemperature(double celsius, const InsightsOptions& options) {
    return options.temperatureUnit ? series::temperatureInUnit(celsius, *options.temperatureUnit) : celsius;
}

template <typename Key>
void countCompound(std::vector<CompoundCount<Key>>& counts, const Key& key, std::size_t samples) {
    // A linear search keeps the keys in the order they were first met and needs nothing of a key
    // but equality, so the same template counts both names and indexes.
    for (auto& c : counts) {
        if (c.key == key) {
            c.samples += samples;
            return;
        }
    }
    counts.push_back({.key = key, .samples = samples});
}

bool isFinite(const std::array<double, 4>& values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

} // namespace

// A blank is written only when the next visible character arrives, so a run of white space gives
// one blank and the end of the name gives none: "Soft", two blanks, then "C1" becomes "soft c1".
// The casts to unsigned char are needed because std::isspace and std::tolower are undefined for
// negative values, which bytes above 127 can be as plain char.
std::string normalizeLmuCompoundName(std::string_view name) {
    const std::string_view trimmed = catalog::trimUnicodeWhitespace(name);
    std::string out;
    out.reserve(trimmed.size());
    bool blank = false;
    for (const char c : trimmed) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isspace(u) != 0) {
            blank = true;
            continue;
        }
        if (blank && !out.empty()) {
            out += ' ';
        }
        blank = false;
        out += static_cast<char>(std::tolower(u));
    }
    return out;
}

bool shouldMirrorTrackMap(model::GameId game, const series::LapFlags& flags) {
    // Either the session's game or the lap's own packets are enough, so a lap stored under another
    // game is still mirrored when its flags show F1 or Project Motor Racing data.
    return game == model::GameId::f125 || game == model::GameId::projectMotorRacing || flags.f1 || flags.pmr;
}

std::vector<Offset> orientTrackLine(std::vector<Offset> line, bool mirror) {
    if (mirror && line.size() >= 2) {
        for (auto& point : line) {
            point.dx = 1.0 - point.dx;
        }
    }
    return line;
}

void InsightsSeries::normalizeTimeline(std::vector<double>& times) {
    if (times.empty() || times.front() == 0.0) {
        return;
    }
    // The first time is copied out because the loop overwrites it in its first step. Times of 5.0,
    // 5.5 and 4.9 become 0, 0.5 and 0, the last held at 0 instead of going negative.
    const double first = times.front();
    for (double& t : times) {
        t -= first;
        if (t < 0.0) {
            t = 0.0;
        }
    }
}

// One pass over the lap series' rows and the F1 records beside them, in
// stored order, then the PMR1 records, the times, the track lines and the
// neutral gears.
class InsightsSeries::Builder {
public:
    // The builder keeps references and spans into both arguments, so both must outlive it. The
    // constructor of InsightsSeries meets this by using it as a temporary while holding the lap in
    // lap_.
    Builder(InsightsSeries& out, const LapSeries& lap)
        : out_(out)
        , lap_(lap)
        , s_(out.samples_)
        , sources_(lap.sources())
        , time_(lap.time()) {}

    void build() {
        // The lead-in must be known first, as both the row pass and the F1 record readers leave
        // samples out by it. PMR1 rows come after the row pass that collects them, and the times
        // are shifted only once the last sample is in. Neutral gears are replaced after the gear
        // changes were counted, or a neutral at the first sample, shown as 1, would count as a
        // gear.
        findLeadIn();
        readRows();
        readPmr1Records();
        normalizeTimeline(s_.lapTime);
        normalizeTimeline(out_.lateralGTime_);
        makeTrackLines();
        fixNeutralGears();
        readLapRecords();
    }

private:
    double at(Channel channel, std::size_t row) const { return lap_.value(channel, row); }
    std::array<double, 4> wheels(const WheelChannels& channels, std::size_t row) const {
        return {at(channels[0], row), at(channels[1], row), at(channels[2], row), at(channels[3], row)};
    }

    // The lead-in of an F1 lap: the rows left out (PMR1 records have their own
    // timeline and are never part of it), and the row of the first kept one.
    void findLeadIn() {
        if (!lap_.flags().f1) {
            return;
        }
        // Only the unbroken run of idle rows at the start is counted: the first time above the
        // limit ends it for good, and a later return to 0 adds nothing. The variable rows counts
        // every row that is not from a PMR1 record.
        std::size_t idle = 0;
        std::size_t rows = 0;
        bool counting = true;
        std::size_t firstKept = lap_.size();
        for (std::size_t r = 0; r < lap_.size(); ++r) {
            if (sources_[r] == SampleSource::pmr1) {
                continue;
            }
            if (counting && time_[r] <= kIdleLapTime) {
                ++idle;
            } else if (counting) {
                counting = false;
                firstKept = r;
            }
            ++rows;
        }
        // With 25 idle rows out of 1000 the 25 go; with 19 none do. When every row is idle, idle
        // equals rows and nothing is cut, so such a lap keeps its samples.
        if (idle >= kLeastLeadIn && idle < rows) {
            // These two numbers are not the same thing: trimmedLeadIn_ counts rows without the
            // PMR1 ones, while leadInEnd_ is an index over all rows. They differ when PMR1 rows
            // lie among the idle ones.
            out_.trimmedLeadIn_ = idle;
            leadInEnd_ = firstKept;
        }
    }

    // A record beside the rows that belongs to the lead-in: it came before the
    // first kept row, at an idle time.
    bool inLeadIn(const series::SeriesStamp& at) const {
        // A record's row stamp names the row that follows it, so a stamp equal to leadInEnd_ still
        // lies before the first kept row. The time is tested as well: a record in that stretch
        // with a time above the limit is kept.
        return out_.trimmedLeadIn_ > 0 && at.row <= leadInEnd_ && at.time <= kIdleLapTime;
    }

    // Works as a merge: three cursors move forward through the F1 records as the rows advance, so
    // each record is read once. This relies on each record list being sorted by row stamp, as a
    // loop stops at the first record that belongs later.
    void readRows() {
        const auto motion = lap_.f1Motion();
        const auto status = lap_.f1CarStatus();
        const auto damage = lap_.f1CarDamage();
        std::size_t m = 0, st = 0, d = 0;
        // The records that came before row `row` (all that are left at the end).
        const auto recordsBefore = [&](std::size_t row) {
            for (; m < motion.size() && motion[m].at.row <= row; ++m) {
                readF1Motion(motion[m]);
            }
            for (; st < status.size() && status[st].at.row <= row; ++st) {
                readF1CarStatus(status[st]);
            }
            for (; d < damage.size() && damage[d].at.row <= row; ++d) {
                readF1CarDamage(damage[d]);
            }
        };
        std::size_t leadIn = out_.trimmedLeadIn_;
        for (std::size_t r = 0; r < lap_.size(); ++r) {
            recordsBefore(r);
            const SampleSource source = sources_[r];
            if (source == SampleSource::pmr1) {
                // This comes before the lead-in countdown, so that a PMR1 row does not use up one
                // of the idle rows counted by findLeadIn.
                pmr1Rows_.push_back(r);
                continue;
            }
            if (leadIn > 0) {
                --leadIn;
                continue;
            }
            addSample(r, time_[r]);
            const int gear = s_.gear.back();
            // Reverse and neutral are passed over and leave lastGear_ alone, so 3, 0, 3 adds
            // nothing. The first forward gear counts too: 1, 1, 2, 0, 2, 3 gives 3.
            if (source != SampleSource::pmrDatagram && gear >= 1 &&
                (out_.gearChangeCount_ == 0 || gear != lastGear_)) {
                ++out_.gearChangeCount_;
                lastGear_ = gear;
            }
        }
        // The largest possible row lets through the records stamped after the last row, which no
        // turn of the loop reached.
        recordsBefore(std::numeric_limits<std::size_t>::max());
        if (out_.trimmedLeadIn_ > 0) {
            recountGears();
        }
    }

    // After the lead-in went: every gear of 1 or more that differs from the
    // last one counted.
    void recountGears() {
        // Starts over from the kept samples. It has to run before readPmr1Records, which adds its
        // own changes to this count. The start value -99 can never equal a counted gear, so the
        // first one always counts.
        out_.gearChangeCount_ = 0;
        int previous = -99;
        for (const int gear : s_.gear) {
            if (gear >= 1 && gear != previous) {
                ++out_.gearChangeCount_;
                previous = gear;
            }
        }
    }

    void readF1Motion(const series::F1MotionRecord& m) {
        if (inLeadIn(m.at)) {
            return;
        }
        // A position marked invalid drops only the point on the map; the g-forces of the same
        // record are still read.
        if (m.validPosition) {
            positions_.push_back({m.positionX, m.positionZ});
        }
        const double lateral = series::accelerationInG(m.accelerationLateral, SampleSource::f1);
        const double longitudinal = series::accelerationInG(m.accelerationLongitudinal, SampleSource::f1);
        const double vertical = series::accelerationInG(m.accelerationVertical, SampleSource::f1);
        auto& g = out_.f1GForces_;
        // Each axis is tested by itself, so the three lists can differ in length and their entries
        // must not be paired by index.
        if (std::isfinite(lateral)) {
            g.lateral.push_back(lateral);
        }
        if (std::isfinite(longitudinal)) {
            g.longitudinal.push_back(longitudinal);
        }
        if (std::isfinite(vertical)) {
            g.vertical.push_back(vertical);
        }
        addLateralG(m.at.time, lateral);
    }

    void readF1CarStatus(const series::F1CarStatusRecord& status) {
        if (inLeadIn(status.at)) {
            return;
        }
        // The two power sources are summed before the floor, so a negative share of one lowers the
        // total. A NaN sum ends as 0, because std::max keeps its first argument when the
        // comparison fails, and is then left out.
        const double watts = std::max(0.0, status.enginePowerIce + status.enginePowerMguk);
        if (watts > 0.0) {
            out_.horsepower_.push_back(series::horsepower(watts, SampleSource::f1));
        }
    }

    void readF1CarDamage(const series::F1CarDamageRecord& damage) {
        if (inLeadIn(damage.at)) {
            return;
        }
        for (std::size_t w = 0; w < 4; ++w) {
            out_.tyreWear_[w].push_back(damage.tyreWear[w] * 100.0);
        }
    }

    void addLateralG(double time, double g) {
        // Both values are tested before either is pushed, which keeps lateralGTime_ and lateralG_
        // the same length, entry for entry.
        if (std::isfinite(time) && std::isfinite(g)) {
            out_.lateralGTime_.push_back(time);
            out_.lateralG_.push_back(g);
        }
    }

    // Pushes exactly one entry to every list of the samples, NaN where there is no value, so that
    // one index means the same sample in all of them. A list added to InsightsSamples needs its
    // push here. The time is passed in because PMR1 samples do not use the row's own.
    void addSample(std::size_t r, double time) {
        const SampleSource source = sources_[r];
        const bool forza = isForza(source);
        const auto& units = out_.options_;
        s_.row.push_back(r);
        s_.lapTime.push_back(time);
        s_.throttle.push_back(pedalPercent(at(Channel::throttle, r), source));
        s_.brake.push_back(pedalPercent(at(Channel::brake, r), source));
        s_.steering.push_back(steeringShown(at(Channel::steering, r), source));
        s_.speed.push_back(shownSpeed(at(Channel::speed, r), units));
        s_.gear.push_back(model::truncateOr<int>(at(Channel::gear, r), 0));
        s_.rpm.push_back(source == SampleSource::pmr1 ? kNaN : at(Channel::engineRpm, r));

        // Nothing is filtered here: one NaN wheel makes its pair and the overall mean NaN. Slips
        // of 0.2, 0.4, 0.6 and 0.8 give 50 overall, 30 in front and 70 at the rear.
        const auto slip = wheels(kCombinedSlip, r);
        s_.combinedSlip.push_back((slip[0] + slip[1] + slip[2] + slip[3]) * 0.25 * 100.0);
        s_.frontGrip.push_back((slip[0] + slip[1]) * 0.5 * 100.0);
        s_.rearGrip.push_back((slip[2] + slip[3]) * 0.5 * 100.0);
        auto ratio = wheels(kSlipRatio, r);
        // Magnitudes are averaged so that opposite signs do not cancel: -0.1 and 0.3 give 20, not
        // 10. Unlike the combined slip, one missing wheel blanks both pairs.
        const bool ratios = isFinite(ratio);
        for (double& v : ratio) {
            v = std::abs(v);
        }
        s_.frontSlipRatio.push_back(ratios ? (ratio[0] + ratio[1]) * 0.5 * 100.0 : kNaN);
        s_.rearSlipRatio.push_back(ratios ? (ratio[2] + ratio[3]) * 0.5 * 100.0 : kNaN);

        const auto suspension = wheels(forza ? kSuspensionNormalized : kSuspensionTravel, r);
        const auto tyres = shownTyreTemperatures(wheels(kTyreTemp, r), source);
        const auto brakes = wheels(kBrakeTemp, r);
        const auto pressures = wheels(kTyrePressure, r);
        for (std::size_t w = 0; w < 4; ++w) {
            s_.suspensionTravel[w].push_back(suspension[w]);
            s_.tyreTemperature[w].push_back(tyres[w]);
            s_.brakeTemperature[w].push_back(shownTemperature(brakes[w], units));
            const double p = pressures[w];
            s_.tyrePressure[w].push_back(std::isfinite(p) && p > 0.0 ? series::psi(p) : kNaN);
        }
        s_.engineTemperature.push_back(shownTemperature(at(Channel::engineTemperature, r), units));

        readTyreWear(r, source);
        // F1 g-forces and power are not taken from rows; they come from the motion and car-status
        // records.
        if (forza || source == SampleSource::pmr1) {
            readForces(r, source, time);
        }
        readPosition(r, source);
    }

    // All four or none: F1 and Le Mans Ultimate send 0 for unknown, Project
    // Motor Racing datagrams 0 for a wheel they have no treads of.
    std::array<double, 4> shownTyreTemperatures(std::array<double, 4> celsius, SampleSource source) const {
        // The tests against 0 are made in °C, before the unit is applied: an unknown 0 would read
        // 32 in °F and pass as a real temperature.
        bool shown = isFinite(celsius);
        if (source == SampleSource::f1 || source == SampleSource::hxlmu1) {
            shown = shown && std::any_of(celsius.begin(), celsius.end(), [](double t) { return t > 0.0; });
        } else if (source == SampleSource::pmrDatagram) {
            shown = shown && std::all_of(celsius.begin(), celsius.end(), [](double t) { return t > 0.0; });
        }
        for (double& t : celsius) {
            t = shown ? shownTemperature(t, out_.options_) : kNaN;
        }
        return celsius;
    }

    void readTyreWear(std::size_t r, SampleSource source) {
        if (!isForza(source) && source != SampleSource::hxlmu1) {
            return;
        }
        const auto wear = wheels(kTyreWear, r);
        // Four zeros count as a reading for Forza but not for Le Mans Ultimate, where a single
        // worn wheel is enough to keep all four values.
        if (!isFinite(wear) || (source == SampleSource::hxlmu1 &&
                                std::none_of(wear.begin(), wear.end(), [](double v) { return v > 0.0; }))) {
            return;
        }
        for (std::size_t w = 0; w < 4; ++w) {
            out_.tyreWear_[w].push_back(wear[w] * 100.0);
        }
    }

    // Forza rows and PMR1 records: the g-forces, power and torque.
    void readForces(std::size_t r, SampleSource source, double time) {
        const double lateral = series::accelerationInG(at(Channel::accelerationLateral, r), source);
        const double longitudinal =
            std::abs(series::accelerationInG(at(Channel::accelerationLongitudinal, r), source));
        const double vertical =
            std::abs(series::accelerationInG(at(Channel::accelerationVertical, r), source));
        auto& g = out_.forzaGForces_;
        if (std::isfinite(lateral)) {
            // The sign is dropped for the list of magnitudes but kept for the lateral-g timeline,
            // which tells left from right.
            g.lateral.push_back(std::abs(lateral));
            addLateralG(time, lateral);
        }
        if (std::isfinite(longitudinal)) {
            g.longitudinal.push_back(longitudinal);
        }
        if (std::isfinite(vertical)) {
            g.vertical.push_back(vertical);
        }
        const double watts = at(Channel::power, r);
        if (std::isfinite(watts) && watts > 0.0) {
            out_.horsepower_.push_back(series::horsepower(watts, source));
        }
        const double torque = at(Channel::torque, r);
        if (std::isfinite(torque) && torque > 0.0) {
            out_.torque_.push_back(torque);
        }
    }

    void readPosition(std::size_t r, SampleSource source) {
        if (!isForza(source) && source != SampleSource::hxlmu1 && source != SampleSource::pmr1) {
            return;
        }
        // The offset's dx takes the game's X and its dy the game's Z, the same pairing
        // readF1Motion uses, so points of both kinds can share one list.
        const Offset p{at(Channel::positionX, r), at(Channel::positionZ, r)};
        if (!std::isfinite(p.dx) || !std::isfinite(p.dy)) {
            return;
        }
        positions_.push_back(p);
        if (isForza(source)) {
            // A missing driving line is stored as 0 instead of being skipped, as makeTrackLines
            // compares the number of entries with the number of positions.
            drivingLine_.push_back(model::finiteOr(at(Channel::drivingLine, r), 0.0));
        }
    }

    // PMR1 records, after every other sample, spread over the recorded lap
    // time by their lap distance.
    void readPmr1Records() {
        if (pmr1Rows_.empty()) {
            return;
        }
        double least = std::numeric_limits<double>::max();
        double most = 0.0;
        for (const std::size_t r : pmr1Rows_) {
            const double d = at(Channel::distance, r);
            if (d < least) {
                least = d;
            }
            if (d > most) {
                most = d;
            }
        }
        const double span = most - least;
        const double n = static_cast<double>(pmr1Rows_.size());
        const double lapTime = out_.options_.recordedLapTime;
        std::optional<int> previousGear;
        for (std::size_t i = 0; i < pmr1Rows_.size(); ++i) {
            const std::size_t r = pmr1Rows_[i];
            // Distances of 100, 300 and 500 m over a 90 s lap give times of 0, 45 and 90. Without
            // a spread, four records get shares of 0, 0.25, 0.5 and 0.75, so the last one stays
            // short of the lap time.
            const double share =
                span > 0.0 ? (at(Channel::distance, r) - least) / span : static_cast<double>(i) / n;
            addSample(r, share * lapTime);
            const int gear = s_.gear.back();
            // Counts only a direct step between two forward gears: 2, 3 counts once, while 2, 0, 3
            // counts nothing because the neutral becomes the previous gear. The first gear is not
            // counted, unlike in the row pass.
            if (previousGear && gear >= 1 && *previousGear >= 1 && gear != *previousGear) {
                ++out_.gearChangeCount_;
            }
            previousGear = gear;
        }
    }

    void makeTrackLines() {
        auto& lines = out_.trackLines_;
        // Set before the early return, so that the flag is right even for a lap without positions.
        lines.mirrored = shouldMirrorTrackMap(lap_.game(), lap_.flags());
        if (positions_.empty()) {
            return;
        }
        lines.driven = orientTrackLine(series::generateTrackMap(positions_), lines.mirrored);
        out_.positions_ = positions_;
        // Only Forza rows add to drivingLine_, so equal sizes mean that every position has its
        // driving-line value. A single position from another source leaves the centre line empty.
        if (drivingLine_.size() == positions_.size()) {
            lines.centre = orientTrackLine(
                series::normalizeOffsets(series::generateCenterLine(drivingLine_, positions_)),
                lines.mirrored);
        }
    }

    // Outside F1, a neutral the game sent as 11 reads as the gear before it
    // (1 at the first sample), so the gear chart does not drop to neutral
    // between two gears.
    void fixNeutralGears() {
        if (lap_.flags().f1) {
            return;
        }
        for (std::size_t i = 0; i < s_.gear.size(); ++i) {
            // The source is looked up through s_.row, since sample indexes and row indexes part
            // ways once rows are left out or moved to the end. Replacing in place carries a gear
            // through a run of neutrals: 3, 0, 0, 4 becomes 3, 3, 3, 4.
            if (s_.gear[i] == 0 && sendsNeutralAsEleven(sources_[s_.row[i]])) {
                s_.gear[i] = i == 0 ? 1 : s_.gear[i - 1];
            }
        }
    }

    // The records of which the lap's last (or the count over the lap) counts.
    void readLapRecords() {
        // Taken from all the lap's records, those of the lead-in included.
        if (const auto status = lap_.f1CarStatus(); !status.empty()) {
            out_.lastF1CarStatus_ = status.back();
        }
        auto& conditions = out_.f1Conditions_;
        const auto& units = out_.options_;
        for (const auto& session : lap_.f1Sessions()) {
            conditions.weather = session.weather;
            conditions.trackTemperature = shownTemperature(session.trackTemperature, units);
            if (session.airTemperature) {
                conditions.airTemperature = shownTemperature(*session.airTemperature, units);
            }
        }
        auto& counts = out_.lmuCompounds_;
        for (const auto& record : lap_.lmuCompounds()) {
            // Each record stands for a number of rows, which is added as its weight: "Soft" over
            // 10 rows and "soft" over 5 count as 15. The indexes are counted even when the names
            // are empty.
            if (auto front = normalizeLmuCompoundName(record.frontName); !front.empty()) {
                countCompound(counts.frontNames, front, record.rows);
            }
            if (auto rear = normalizeLmuCompoundName(record.rearName); !rear.empty()) {
                countCompound(counts.rearNames, rear, record.rows);
            }
            countCompound(counts.frontIndexes, record.frontIndex, record.rows);
            countCompound(counts.rearIndexes, record.rearIndex, record.rows);
        }
    }

    InsightsSeries& out_;
    const LapSeries& lap_;
    InsightsSamples& s_;
    std::span<const SampleSource> sources_;
    std::span<const double> time_;
    // The row of the first sample after the lead-in.
    std::size_t leadInEnd_ = 0;
    std::vector<std::size_t> pmr1Rows_;
    // Filled by F1 motion records and rows as the main pass meets them, then by the PMR1 rows, so
    // it is complete only after readPmr1Records.
    std::vector<Offset> positions_;
    std::vector<double> drivingLine_;
    int lastGear_ = -1;
};

// Without a lap every list stays empty. The options are stored before the builder runs, as it
// reads units and lap time from them, and it is given *lap_ because the parameter has been moved
// from.
InsightsSeries::InsightsSeries(std::shared_ptr<const series::LapSeries> lap, const InsightsOptions& options)
    : lap_(std::move(lap))
    , options_(options) {
    if (lap_) {
        Builder(*this, *lap_).build();
    }
}

} // namespace halvex::analysis
