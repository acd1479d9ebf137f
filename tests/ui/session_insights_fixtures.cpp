/*
 * Makes the race sessions that the session insights tests show, and the two QML objects that show
 * them. A race is driven lap by lap as samples, the samples become packets in the game's own
 * layout, and the result is written to a temporary database and analysed from there. The driven
 * races and the analysed states are each kept by name for the life of the process, so repeated
 * calls work on the same session and lap ids. SessionInsightsFixture builds its charts from the
 * Forza state, while SessionCardsFixture hands a chosen state to a presenter whose settings, clock
 * and clipboard it owns. The types must be registered before QML that imports their module is
 * loaded.
 */
#include "session_insights_fixtures.h"

#include "app/session_insights/session_insights_presenter.h"
#include "app/session_insights/store_session_insights.h"
#include "core/analysis/insights_fixtures.h"
#include "manual_clock.h"
#include "model/crash_reporter.h"
#include "store/database.h"
#include "support/driven_laps.h"
#include "support/settings_in_folder.h"
#include "support/temp_folder.h"
#include "telemetry/lmu/hxlmu1_layout.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>

#include <QCoreApplication>
#include <QStringList>
#include <QtQml/qqml.h>

namespace halvex::app::testing {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the race to a new database file and analyses it through a separate reader, so the state
// depends on what was stored and not on the objects in memory. Throws when the analysis gives no
// state, which keeps a half-made fixture from being shown.
analysis::SessionInsightsState analyseStored(const halvex::testing::ForzaRace& race) {
    // Declared first so that it outlives the reader, which works on a file inside it.
    const test_support::TempFolder folder;
    const auto file = folder / "fixture.db";
    const auto reporter = std::make_shared<model::NullCrashReporter>();
    {
        // The block closes the writing database before the reader opens the same file.
        store::Database database(file, reporter);
        // The session and its laps go in through one write call.
        database.write([&](store::Writer& writer) {
            writer.put(race.session);
            for (const auto& lap : race.laps) {
                writer.put(lap);
            }
        });
    }
    const auto reader = StoreSessionInsights::openFileReader(file, reporter, nullptr);
    auto analysed = SessionInsightsPresenter::analyse(*reader, race.session.id, AnalysisJob::Context{});
    if (!analysed || !analysed->state) {
        throw std::runtime_error("the fixture session could not be analysed");
    }
    return std::move(*analysed->state);
}

// A race of another game round Spa: each lap driven with its own style,
// stored as `packets` makes them, with the figures the recorder gives.
struct GameRaceSpec {
    model::GameId game = model::GameId::f125;
    std::int64_t trackOrdinal = 10;
    // At least 1, because gameRace() reads the last lap after its loop.
    int laps = 5;
    std::int64_t startPosition = 4;
    // The place at the end of each lap, with at least one entry. If there are fewer entries than
    // laps, the last one is repeated.
    std::vector<std::int64_t> positions;
    double fuelPerLap = 0.0;
    // 0 means no peak figure: the laps then keep 0 instead of a small made-up value.
    double peakRpm = 0.0;
    double shiftRpm = 0.0;
    double wearPerLap = 0.0; // % of the tread a lap
    // How many samples a second the lap is driven with. The packet makers turn each sample into
    // one packet, so this also sets how much data a lap holds.
    double rateHz = 2.0;
    // The lap's packets from its samples; `raceTime` at the lap's start.
    std::function<std::vector<Bytes>(const halvex::testing::DrivenLap& lap, int number, double raceTime)>
        packets;
};

// Drives the laps and fills in the summary figures. Styles and figures depend only on the spec and
// the lap number, so two calls give equal laps apart from their newly generated ids.
halvex::testing::ForzaRace gameRace(const GameRaceSpec& spec) {
    // Metres a second to miles an hour, for the three speed figures below.
    constexpr double kMph = 2.2369362920544;
    // A fixed time keeps the fixture the same on every run. It is cut to whole milliseconds, since
    // the system clock's own unit may be finer.
    const auto recorded =
        std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::from_time_t(1'741'185'000));
    const std::string game(model::enumName(spec.game));
    halvex::testing::ForzaRace race;
    race.session = model::FMSession(model::ObjectId::generate(), "driver", recorded, recorded,
                                    std::string("race"), game);
    race.session.name = "Spa race";
    race.session.trackOrdinal = spec.trackOrdinal;
    race.session.startPosition = spec.startPosition;
    double raceTime = 0.0;
    for (int number = 1; number <= spec.laps; ++number) {
        halvex::testing::DrivenLapStyle style;
        // The remainders make the laps differ without chance: lap 1 has seed 16, 7 metres and an
        // exit factor of 0.985, lap 2 has seed 27, 1 metre and 0.97, and lap 3 is back at a factor
        // of 1.0.
        style.seed = static_cast<std::uint32_t>(number * 11 + 5);
        style.brakingLaterMetres = static_cast<double>((number * 7) % 13);
        style.exitFactor = 1.0 - 0.015 * static_cast<double>(number % 3);
        const auto driven = halvex::testing::driveSpaLap(style, spec.rateHz);
        model::FMLap lap(model::ObjectId::generate(), "driver", recorded, game);
        lap.lapNumber = number;
        lap.lapTime = driven.lapTime;
        // The shares add up to 1, so the sectors sum to the lap time.
        lap.sectors = {driven.lapTime * 0.31, driven.lapTime * 0.39, driven.lapTime * 0.30};
        for (const auto& packet : spec.packets(driven, number, raceTime)) {
            lap.data.append(packet);
        }
        double speedSum = 0.0;
        double fastest = 0.0;
        // Starts above any real speed so that the first sample replaces it.
        double slowest = 1e9;
        std::size_t full = 0;
        std::size_t braking = 0;
        for (const auto& s : driven.samples) {
            speedSum += s.speed;
            fastest = std::max(fastest, s.speed);
            slowest = std::min(slowest, s.speed);
            // Full throttle counts from 97 % of the pedal, braking already from 5 %. Both become
            // percentages of the lap's samples further down.
            full += s.throttle >= 0.97 ? 1 : 0;
            braking += s.brake >= 0.05 ? 1 : 0;
        }
        const auto samples = static_cast<double>(driven.samples.size());
        lap.averageSpeed = speedSum / samples * kMph;
        lap.maxSpeed = fastest * kMph;
        lap.minSpeed = slowest * kMph;
        lap.fullThrottle = static_cast<double>(full) / samples * 100.0;
        lap.fullBrake = static_cast<double>(braking) / samples * 100.0;
        // Varies the use by up to 2 %: at 1.85 a lap, lap 1 uses 1.8685, lap 2 1.887 and lap 3
        // 1.85.
        lap.fuelConsumption = spec.fuelPerLap * (1.0 + 0.01 * static_cast<double>(number % 3));
        lap.distanceTraveled = driven.length / 1000.0;
        // Lap 1 reads entry 0, and laps beyond the list read its last entry.
        const std::size_t at =
            std::min<std::size_t>(static_cast<std::size_t>(number - 1), spec.positions.size() - 1);
        lap.racePosition = spec.positions[at];
        const double wear = spec.wearPerLap;
        // Each wheel gets its own share of the wear. The 1.6 of the F1 race gives 1.76 and 2.0 at
        // the front, 1.28 and 1.44 at the rear.
        lap.avgTireWearFrontLeft = wear * 1.1;
        lap.avgTireWearFrontRight = wear * 1.25;
        lap.avgTireWearRearLeft = wear * 0.8;
        lap.avgTireWearRearRight = wear * 0.9;
        // The test for 0 comes first because the lap's addition would otherwise turn a missing
        // peak into 15 or 30.
        lap.peakEngineRpm = spec.peakRpm > 0.0 ? spec.peakRpm + 15.0 * static_cast<double>(number % 3) : 0.0;
        lap.avgShiftRpm = spec.shiftRpm + 20.0 * static_cast<double>(number % 4);
        race.laps.push_back(std::move(lap));
        // Added only after the lap's packets are made, since they need the race time at the lap's
        // start.
        raceTime += driven.lapTime;
    }
    race.session.finishedPosition = race.laps.back().racePosition;
    // Each sector starts far above any real time and then takes the lowest over all laps, so the
    // three bests may come from different laps.
    race.session.bestSectors = {1e9, 1e9, 1e9};
    for (const auto& lap : race.laps) {
        // The session refers to its laps by id, and the laps themselves are stored as records of
        // their own.
        race.session.laps.push_back(lap.id);
        for (std::size_t i = 0; i < 3; ++i) {
            race.session.bestSectors[i] = std::min(race.session.bestSectors[i], lap.sectors[i]);
        }
    }
    return race;
}

// The driven samples hold tyre temperatures in Fahrenheit while the packets here take Celsius: 212
// becomes 100.
double celsiusOf(double fahrenheit) {
    return (fahrenheit - 32.0) * 5.0 / 9.0;
}

std::vector<Bytes> f1LapPackets(const halvex::testing::DrivenLap& lap, int, double raceTime) {
    namespace t = telemetry::test;
    std::vector<Bytes> packets;
    for (const auto& s : lap.samples) {
        analysis::test::F1Inputs in;
        // Runs on through the race: the time of the laps before is added, so a new lap does not
        // start the session clock again.
        in.sessionTime = 30.0 + raceTime + s.time;
        in.throttle = static_cast<float>(s.throttle);
        in.brake = static_cast<float>(s.brake);
        in.gear = static_cast<std::int8_t>(s.gear);
        // The samples are in metres a second and the packet takes whole km/h: 50 becomes 180.
        in.speedKmh = static_cast<std::uint16_t>(std::lround(s.speed * 3.6));
        auto bytes = analysis::test::f1CarTelemetry(in);
        const std::size_t o = t::recordAt(t::kTelemetryStride);
        // Inner temperatures in the F1 wheel order: rear left, rear right,
        // front left, front right; the fronts run hotter.
        const std::size_t ours[] = {2, 3, 0, 1};
        for (std::size_t w = 0; w < 4; ++w) {
            // The index goes from the packet's order to the samples', which have the fronts first:
            // packet wheel 0, rear left, reads sample wheel 2. Packet wheels 2 and 3 are the
            // fronts and get the 4 degrees more.
            const double c = celsiusOf(s.tyreTempF[ours[w]]) + (w >= 2 ? 4.0 : 0.0);
            halvex::testing::putLe<std::uint8_t>(bytes, o + 34 + w,
                                                 static_cast<std::uint8_t>(std::lround(c)));
        }
        packets.push_back(std::move(bytes));
    }
    return packets;
}

// Unlike the F1 packets these carry the time within the lap, so it starts again with each one. The
// lap number is needed for the tread left.
std::vector<Bytes> lmuLapPackets(const halvex::testing::DrivenLap& lap, int number, double) {
    namespace v3 = telemetry::lmu::hx::v3;
    std::vector<Bytes> packets;
    // The tread left when the lap begins, the same for all four wheels: 100 on lap 1, 97.4 on lap
    // 2 and 89.6 on lap 5.
    const double start = 100.0 - 2.6 * static_cast<double>(number - 1);
    for (const auto& s : lap.samples) {
        std::array<double, 4> temps{};
        for (std::size_t w = 0; w < 4; ++w) {
            temps[w] = celsiusOf(s.tyreTempF[w]);
        }
        auto packet = analysis::test::lmuLive(s.time, temps);
        // The pedals are written twice, here and in the raw record below, from the same sample, so
        // both places in the packet agree.
        halvex::testing::putLe<double>(packet, v3::throttle, s.throttle);
        halvex::testing::putLe<double>(packet, v3::brake, s.brake);
        // The raw telemetry record's pedals, which the analysis reads first.
        namespace raw = telemetry::lmu::vehicleTelemetry;
        halvex::testing::putLe<double>(
            packet, telemetry::lmu::hx::vehicleTelemetryBlock + raw::unfilteredThrottle, s.throttle);
        halvex::testing::putLe<double>(
            packet, telemetry::lmu::hx::vehicleTelemetryBlock + raw::unfilteredBrake, s.brake);
        // Runs from 0 towards 1 over the lap and spreads the wear evenly in time. On lap 2 the
        // first wheel falls from 97.4 towards 97.4 - 2.4 = 95.0.
        const double share = s.time / lap.lapTime;
        const double used[] = {2.4, 2.7, 1.9, 2.1};
        for (std::size_t w = 0; w < 4; ++w) {
            halvex::testing::putLe<double>(packet, v3::wheels + v3::wheelSize * w + v3::wheel::wearPct,
                                           start - used[w] * share);
        }
        packets.push_back(std::move(packet));
    }
    return packets;
}

std::vector<Bytes> pmrLapPackets(const halvex::testing::DrivenLap& lap, int, double) {
    std::vector<Bytes> packets;
    for (const auto& s : lap.samples) {
        halvex::testing::PmrVehicleFields v;
        v.speed = static_cast<float>(s.speed);
        v.throttle = static_cast<float>(s.throttle);
        v.brake = static_cast<float>(s.brake);
        v.gear = s.gear;
        v.rpm = static_cast<float>(s.rpm);
        for (std::size_t w = 0; w < 4; ++w) {
            const auto c = static_cast<float>(celsiusOf(s.tyreTempF[w]));
            // Three readings across the tread, 2 degrees apart, whose mean is the sample's own
            // temperature.
            v.wheels[w].temps = {c - 2.0f, c, c + 2.0f};
        }
        packets.push_back(analysis::test::pmr1At(static_cast<float>(s.distance / 1000.0), v));
    }
    return packets;
}

// Gives no spec for "forza" or an unknown name; fixtureSessionRace() then takes the Forza race.
std::optional<GameRaceSpec> gameRaceSpec(const std::string& name) {
    if (name == "f1") {
        // Designated initialisers must keep the order of the struct's fields. A field left out
        // keeps its default, here the rate of 2 samples a second.
        return GameRaceSpec{.game = model::GameId::f125,
                            .trackOrdinal = 10,
                            .laps = 6,
                            .startPosition = 4,
                            .positions = {4, 3, 3, 3, 2, 2},
                            .fuelPerLap = 1.85,
                            .peakRpm = 11'800.0,
                            .shiftRpm = 11'450.0,
                            .wearPerLap = 1.6,
                            .packets = f1LapPackets};
    }
    if (name == "lmu") {
        // No wear is given, so the laps' wear figures are 0 and the tread shows only in the
        // packets. From 10 on the grid to 7 makes three places gained.
        return GameRaceSpec{.game = model::GameId::lmu,
                            .trackOrdinal = 0,
                            .laps = 5,
                            .startPosition = 10,
                            .positions = {9, 9, 8, 8, 7},
                            .fuelPerLap = 3.4567,
                            .peakRpm = 8'400.0,
                            .shiftRpm = 8'100.0,
                            .packets = lmuLapPackets};
    }
    if (name == "pmr") {
        // Starts and ends sixth, the case with no places gained, and has no peak engine speed.
        return GameRaceSpec{.game = model::GameId::projectMotorRacing,
                            .trackOrdinal = 0,
                            .laps = 5,
                            .startPosition = 6,
                            .positions = {6, 5, 5, 6, 6},
                            .fuelPerLap = 12.3456,
                            .peakRpm = 0.0,
                            .shiftRpm = 7'300.0,
                            .packets = pmrLapPackets};
    }
    return std::nullopt;
}

analysis::SessionInsightsState analyseGame(const std::string& name) {
    return analyseStored(fixtureSessionRace(name));
}

// Lets the presenter's copy action run without changing the clipboard of the machine the tests run
// on.
class NoClipboard final : public Clipboard {
public:
    void setText(const QString&) override {}
};

} // namespace

halvex::testing::ForzaRace fixtureSessionRace(const std::string& name) {
    // Driven once a process: the screenshot tool's sweeps show one session
    // in several cases.
    static std::map<std::string, halvex::testing::ForzaRace> races;
    auto found = races.find(name);
    if (found == races.end()) {
        const auto spec = gameRaceSpec(name);
        // The race is driven only when the name is new. Each different unknown name gets an entry
        // of its own, with a Forza race made for it.
        found = races.emplace(name, spec ? gameRace(*spec) : halvex::testing::forzaRaceAtSpa()).first;
    }
    // Returns a copy, so a caller may change its race without touching the kept one; the ids stay
    // the same in each copy.
    return found->second;
}

const analysis::SessionInsightsState& fixtureRaceState() {
    return fixtureSessionState("forza");
}

// The reference stays valid for the rest of the process, because a std::map does not move its
// elements and nothing is erased here.
const analysis::SessionInsightsState& fixtureSessionState(const std::string& name) {
    static std::map<std::string, analysis::SessionInsightsState> states;
    auto found = states.find(name);
    if (found == states.end()) {
        // If the analysis throws, nothing is stored, and the next call with that name tries again.
        found = states.emplace(name, analyseGame(name)).first;
    }
    return found->second;
}

// What the presenter works on, kept behind a pointer so that the header needs none of these types.
// The order counts: the settings are built from the folder and the reporter above them, and are
// destroyed before both.
struct SessionCardsFixture::Parts {
    test_support::TempFolder folder;
    std::shared_ptr<model::CrashReporter> reporter = std::make_shared<model::NullCrashReporter>();
    model::SharedPreferences settings{test_support::settingsInFolder(folder.path(), reporter)};
    std::shared_ptr<testing::ManualClock> clock = std::make_shared<testing::ManualClock>();
    NoClipboard clipboard;
    // Read by the presenter through callbacks, so show() can change the language and the beta flag
    // without making a new presenter.
    std::string language = "en";
    bool beta = false;
};

SessionCardsFixture::SessionCardsFixture(QObject* parent)
    : QObject(parent)
    , parts_(std::make_unique<Parts>()) {
    // The presenter gets plain pointers into the parts, which therefore must exist before it and
    // outlive it.
    presenter_ = std::make_unique<SessionCardsPresenter>(SessionCardsPresenter::Dependencies{
        .settings = &parts_->settings,
        .clipboard = &parts_->clipboard,
        .clock = parts_->clock,
        // The tables the tool installed, as qsTrId reads them.
        .texts =
            [](std::string_view key, std::initializer_list<model::TextParam>) {
                // qtTrId needs a string ending in a null character, which a string_view does not
                // promise, hence the copy. With no matching translation installed it returns the
                // key itself.
                return qtTrId(std::string(key).c_str()).toStdString();
            },
        .language = [parts = parts_.get()] { return parts->language; },
        .betaTester = [parts = parts_.get()] { return parts->beta; },
    });
}

SessionCardsFixture::~SessionCardsFixture() {
    // The presenter goes first because its pointers and callbacks lead into the parts.
    presenter_.reset();
}

// The units, flag and language are set before the state, so the presenter already has the new
// options when the state arrives. An option that is missing reads as false, which gives
// Fahrenheit, miles and no beta tester.
void SessionCardsFixture::show(const QString& name, const QVariantMap& options) {
    parts_->settings.setTempUnits(options.value("celsius").toBool() ? model::TempUnit::celsius
                                                                    : model::TempUnit::fahrenheit);
    parts_->settings.setSpeedUnits(options.value("kilometres").toBool() ? model::SpeedUnit::kilometer
                                                                        : model::SpeedUnit::miles);
    parts_->beta = options.value("beta").toBool();
    parts_->language = options.value("language", QStringLiteral("en")).toString().toStdString();
    // Makes a copy for the presenter to share, so the kept state in the map is not tied to its
    // lifetime.
    presenter_->setState(
        std::make_shared<const analysis::SessionInsightsState>(fixtureSessionState(name.toStdString())));
    // Comes after setState(), as the track data to copy belongs to the session just shown.
    if (options.value("copied").toBool()) {
        presenter_->copyTrackData();
    }
    // The unit watch's queued calls, then the frame.
    QCoreApplication::processEvents();
    // Time on this clock passes only when it is advanced, so work that waits for the next frame
    // needs this step. With it the cards are up to date when show() returns.
    parts_->clock->advance(SessionCardsPresenter::kFrame);
    // The presenter is the same object as before; the signal makes QML bindings on the property
    // read it again.
    emit changed();
}

// The first fixture in a process drives and analyses the whole race through fixtureRaceState();
// later ones reuse the result.
SessionInsightsFixture::SessionInsightsFixture(QObject* parent)
    : QObject(parent) {
    const QStringList keys{QString::fromLatin1(SessionInsightsPresenter::kRacePaceKey),
                           QString::fromLatin1(SessionInsightsPresenter::kPositionsKey)};
    // Both charts are in the linked keys too, under the same keys the presenter uses for them.
    frame_ = std::make_unique<ChartFrame>(ChartFrame::Config{.keys = keys, .linkedKeys = keys});
    const auto& state = fixtureRaceState();
    racePace_ = std::make_unique<RacePaceChart>(state.laps, 1);
    positions_ = std::make_unique<PositionsChart>(state.positions, state.maxPosition, 1);
    frame_->setChartWidth(state.chartWidth);
}

SessionInsightsFixture::~SessionInsightsFixture() {
    // The charts are released here in the body, while the frame, a member, is still there.
    racePace_.reset();
    positions_.reset();
}

// The module name and version must match the QML imports. The grid tests call this for each grid
// they build, so it has to bear being called again.
void registerSessionInsightsFixtures() {
    qmlRegisterType<SessionInsightsFixture>("Halvex.Test.SessionInsights", 1, 0, "SessionInsightsFixture");
    qmlRegisterType<SessionCardsFixture>("Halvex.Test.SessionInsights", 1, 0, "SessionCardsFixture");
}

} // namespace halvex::app::testing
