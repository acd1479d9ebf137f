/*
 * Builds synthetic laps as game packets, decodes them into lap insights and puts chart, map and
 * card objects for QML over the result. A generator for the asked game shapes speed, pedals and
 * temperatures from sines over the share of the lap driven; load then runs the packets through
 * analysis::loadLapInsights. fixtureLap caches the outcome by name, and viewsOf turns a cached lap
 * into charts and a map tied to a ChartFrame. The two QObject classes own one frame each, replace
 * their views on show and then emit changed. Their frame has to outlive the views built over it.
 */
#include "insights_fixtures.h"

#include "analysis/lap_insights_cards.h"
#include "analysis/outline_fit.h"
#include "catalog/track_loader.h"
#include "core/analysis/insights_fixtures.h"
#include "model/fm_session.h"
#include "support/checkout_path.h"

#include <cmath>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>

#include <QQmlEngine>

namespace halvex::app::testing {

namespace {

using analysis::Offset;
using Bytes = std::vector<std::uint8_t>;

// Reads the whole file in binary mode, so the text reaches the parser byte for byte. A file that
// cannot be opened gives an empty string, on which the JSON parse in spaDefinition throws.
std::string spaJson() {
    std::ifstream in(test_support::fixturePath("tracks/spa_francorchamps.json"), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Drops everything but the x and y of the parsed outline, in file order, as resampleClosedLine
// takes plain offsets.
std::vector<Offset> spaOutline() {
    std::vector<Offset> points;
    for (const auto& p : spaDefinition()->outline) {
        points.push_back({p.x, p.y});
    }
    return points;
}

// The car's path round Spa in a game's frame: the outline from a tenth of
// the way round, mirrored, turned and moved.
std::vector<Offset> spaPath(std::size_t count) {
    auto path = analysis::resampleClosedLine(spaOutline(), count, 0.1, false);
    const double c = std::cos(0.7);
    const double s = std::sin(0.7);
    // Negating dy mirrors the point, the turn is 0.7 rad (about 40 degrees) and the shift comes
    // last. The point (100, 0) ends near (-273.5, 1264.4) and (0, 100) near (-285.6, 1123.5).
    // Distances between points stay as they were, so an outline fit has to find the mirror, the
    // turn and the shift.
    for (auto& p : path) {
        const double y = -p.dy;
        p = {c * p.dx - s * y - 350.0, s * p.dx + c * y + 1200.0};
    }
    return path;
}

// Sine that runs through `cycles` periods as share goes from 0 to 1, with the phase in radians.
// With whole cycles the end of the lap joins its start without a jump. For example wave(1/36, 9)
// is sin(pi/2), which is 1.
double wave(double share, double cycles, double phase = 0.0) {
    return std::sin(share * 2.0 * std::numbers::pi * cycles + phase);
}

// Wraps packets as a lap record. The sector shares 0.31, 0.4 and 0.29 add up to 1, so the sectors
// sum to the lap time: 138.4 s splits into 42.904, 55.36 and 40.136 s.
model::FMLap storedLap(std::vector<Bytes> packets, double lapTime) {
    auto lap = model::FMLap::empty();
    lap.data = model::PacketList(packets);
    lap.lapTime = lapTime;
    lap.sectors = {lapTime * 0.31, lapTime * 0.4, lapTime * 0.29};
    return lap;
}

// Encodes one datagram for each path point. Both formats get the same field values; only the
// encoding at the end differs.
std::vector<Bytes>
forzaPackets(std::size_t count, double lapTime,
             halvex::testing::ForzaFormat format = halvex::testing::ForzaFormat::motorsport) {
    const auto path = spaPath(count);
    std::vector<Bytes> packets;
    packets.reserve(count);
    // One datagram is reused for the whole lap, so a field the loop does not set keeps its initial
    // value in every packet.
    halvex::testing::ForzaDatagram d;
    for (std::size_t i = 0; i < count; ++i) {
        // The share stops one step short of 1, since the closed path's next point would be the
        // start again. With 1,800 packets over 141.2 s the last one is stamped about 141.12 s.
        const double share = static_cast<double>(i) / static_cast<double>(count);
        // Swings between 0 and 1 nine times a lap and drives speed, gear and engine speed
        // together, so the traces agree with each other. Speed runs from 25 to 80.
        const double pace = 0.5 + 0.5 * wave(share, 9.0);
        d.currentLap = static_cast<float>(share * lapTime);
        d.position[0] = static_cast<float>(path[i].dx);
        d.position[2] = static_cast<float>(path[i].dy);
        d.speed = static_cast<float>(25.0 + 55.0 * pace);
        // A quarter turn ahead of pace, which makes it the cosine: positive while the speed rises,
        // negative while it falls. The pedals follow from it. Above -0.3 the throttle is full,
        // below that it eases from 56 to 0, and the brake comes in only below -0.5: a change of
        // -0.75 gives 128 and -1 gives 255. Between -0.3 and -0.5 the car slows on part throttle
        // alone.
        const double change = wave(share, 9.0, std::numbers::pi / 2.0);
        d.accel = static_cast<std::uint8_t>(change > -0.3 ? 255 : std::lround(80.0 * (1.0 + change)));
        d.brake = static_cast<std::uint8_t>(change < -0.5 ? std::lround(255.0 * (-change - 0.5) * 2.0) : 0);
        d.gear = static_cast<std::uint8_t>(2 + std::lround(4.0 * pace));
        // The remainder makes a sawtooth: as pace climbs from 0 to 1 the engine speed rises from
        // 4500 towards 8000 four times and drops back each time.
        d.currentEngineRpm = static_cast<float>(4500.0 + 3500.0 * std::fmod(pace * 4.0, 1.0));
        // The factor 1 - pace keeps steering for the slow parts of the lap. The product stays
        // within 90 either way, which fits the signed byte, and acceleration[0] below uses the
        // same curve so that both peak together.
        d.steer = static_cast<std::int8_t>(std::lround(90.0 * wave(share, 9.0, 1.2) * (1.0 - pace)));
        d.drivingLine = static_cast<std::int8_t>(std::lround(60.0 * wave(share, 5.0)));
        d.acceleration[0] = static_cast<float>(9.80665 * 1.9 * wave(share, 9.0, 1.2) * (1.0 - pace));
        // The wheel index serves as a phase and as an offset, so the four lines of a chart can be
        // told apart. Temperature and wear also grow with the share: wheel 0 wears from 0.02 to
        // just under 0.038, wheel 3 to just under 0.049. The slip has no wheel term and is equal
        // on all four.
        for (std::size_t w = 0; w < 4; ++w) {
            const double wheel = static_cast<double>(w);
            d.tireTemp[w] = static_cast<float>(172.0 + 14.0 * share + 4.0 * wave(share, 9.0, wheel) + wheel);
            d.tireWear[w] = static_cast<float>(0.02 + 0.018 * share * (1.0 + 0.2 * wheel));
            d.suspensionTravelNormalized[w] = static_cast<float>(0.45 + 0.18 * wave(share, 27.0, wheel));
            d.tireCombinedSlip[w] =
                static_cast<float>(0.2 + 0.6 * std::abs(wave(share, 9.0, 1.2)) * (1.0 - pace));
        }
        packets.push_back(d.encode(format));
    }
    return packets;
}

// Project Motor Racing: the race and the player, then vehicle telemetry
// round Spa with the pedals and speed of a lap.
std::vector<Bytes> pmrPackets(std::size_t count) {
    const auto path = spaPath(count);
    std::vector<halvex::testing::PmrVehicleFields> vehicles;
    for (std::size_t i = 0; i < count; ++i) {
        const double share = static_cast<double>(i) / static_cast<double>(count);
        const double pace = 0.5 + 0.5 * wave(share, 9.0);
        halvex::testing::PmrVehicleFields v;
        v.position = {static_cast<float>(path[i].dx), 2.0f, static_cast<float>(path[i].dy)};
        v.speed = static_cast<float>(25.0 + 50.0 * pace);
        const double change = wave(share, 9.0, std::numbers::pi / 2.0);
        // The throttle has just two levels here, 1.0 and 0.3, while the brake ramps from 0 to 1 as
        // change falls from -0.5 to -1.
        v.throttle = static_cast<float>(change > -0.3 ? 1.0 : 0.3);
        v.brake = static_cast<float>(change < -0.5 ? (-change - 0.5) * 2.0 : 0.0);
        v.gear = static_cast<std::int32_t>(2 + std::lround(4.0 * pace));
        v.rpm = static_cast<float>(4500.0 + 3500.0 * std::fmod(pace * 4.0, 1.0));
        v.steering = static_cast<float>(0.6 * wave(share, 9.0, 1.2) * (1.0 - pace));
        vehicles.push_back(v);
    }
    return analysis::test::pmrDatagrams(vehicles);
}

// Interleaves one motion packet with every four telemetry packets, so the path needs only a
// quarter of the points: 1,200 samples use 300, and the last motion packet, at i = 1196, takes
// path[299]. The count has to be a multiple of four, or the last index would run past the path.
std::vector<Bytes> f1Packets(std::size_t count, double lapTime) {
    namespace t = telemetry::test;
    const auto path = spaPath(count / 4);
    std::vector<Bytes> packets;
    for (std::size_t i = 0; i < count; ++i) {
        const double share = static_cast<double>(i) / static_cast<double>(count);
        const double pace = 0.5 + 0.5 * wave(share, 10.0);
        const double change = wave(share, 10.0, std::numbers::pi / 2.0);
        // The session clock already reads 10 s when the lap begins, so session time and time into
        // the lap differ by that much.
        const double time = 10.0 + share * lapTime;
        analysis::test::F1Inputs in;
        in.sessionTime = time;
        in.throttle = static_cast<float>(change > -0.3 ? 1.0 : 0.3 * (1.0 + change));
        in.brake = static_cast<float>(change < -0.5 ? (-change - 0.5) * 2.0 : 0.0);
        // Steering carries the opposite sign to the last argument of f1Motion below, though both
        // follow the same curve.
        in.steer = static_cast<float>(-0.8 * wave(share, 10.0, 1.2) * (1.0 - pace));
        in.gear = static_cast<std::int8_t>(3 + std::lround(5.0 * pace));
        in.speedKmh = static_cast<std::uint16_t>(std::lround(110.0 + 210.0 * pace));
        auto bytes = analysis::test::f1CarTelemetry(in);
        // f1CarTelemetry fills the basic inputs; engine speed and temperatures are then written
        // over its bytes at fixed offsets from the start of the car's record. Widths matter: the
        // brake values take two bytes a wheel, from 22 to 29, and the single-byte tyre values
        // follow at 30 and 34.
        const std::size_t o = t::recordAt(t::kTelemetryStride);
        halvex::testing::putLe<std::uint16_t>(
            bytes, o + 16, static_cast<std::uint16_t>(9000.0 + 3000.0 * std::fmod(pace * 5.0, 1.0)));
        for (std::size_t w = 0; w < 4; ++w) {
            const double wheel = static_cast<double>(w);
            // Brakes heat only while the speed falls, on top of a slow rise over the lap. The
            // highest value, wheel 3 braking fully near the end, stays below 965.
            const double brakeHeat = 420.0 + 380.0 * std::max(0.0, -change) + 120.0 * share + 15.0 * wheel;
            halvex::testing::putLe<std::uint16_t>(bytes, o + 22 + 2 * w,
                                                  static_cast<std::uint16_t>(brakeHeat));
            const auto surface =
                static_cast<std::uint8_t>(88.0 + 10.0 * share + 3.0 * wave(share, 10.0, wheel));
            halvex::testing::putLe<std::uint8_t>(bytes, o + 30 + w, surface);
            halvex::testing::putLe<std::uint8_t>(bytes, o + 34 + w, static_cast<std::uint8_t>(surface + 6));
        }
        packets.push_back(std::move(bytes));
        // The motion packet carries the same session time as the telemetry just before it, which
        // lets a position be matched to a sample.
        if (i % 4 == 0) {
            const Offset p = path[i / 4];
            packets.push_back(
                analysis::test::f1Motion(time, static_cast<float>(p.dx), static_cast<float>(p.dy),
                                         static_cast<float>(3.2 * wave(share, 10.0, 1.2) * (1.0 - pace))));
        }
    }
    return packets;
}

std::vector<Bytes> lmuPackets(std::size_t count, double lapTime) {
    std::vector<Bytes> packets;
    for (std::size_t i = 0; i < count; ++i) {
        const double share = static_cast<double>(i) / static_cast<double>(count);
        std::array<double, 4> temps{};
        for (std::size_t w = 0; w < 4; ++w) {
            // Each tyre drifts up by 9 over the lap with a ripple of 2 either way, so the values
            // stay between 76 and 89.
            temps[w] = 78.0 + 9.0 * share + 2.0 * wave(share, 6.0, static_cast<double>(w));
        }
        packets.push_back(analysis::test::lmuLive(share * lapTime, temps));
    }
    return packets;
}

// Decodes packets into insights and keeps the game, sectors and lap time beside them, since the
// views need those too. Without withTrack the loader finds no asset at all.
FixtureLap load(std::vector<Bytes> packets, model::GameId game, double lapTime, bool withTrack) {
    const std::string spa = spaJson();
    // The callback stands in for reading assets from disk and answers for track 10 alone. It holds
    // spa by reference, so the loader must not outlive this call.
    catalog::TrackLoader tracks([&](const std::string& path) -> std::optional<std::string> {
        if (withTrack && path == catalog::TrackLoader::assetPath(10)) {
            return spa;
        }
        return std::nullopt;
    });
    analysis::LapInsightsInput input{
        .lap = storedLap(std::move(packets), lapTime), .game = game, .trackOrdinal = 10, .sessionLaps = {}};
    auto loaded = analysis::loadLapInsights(input, &tracks, {});
    FixtureLap lap;
    lap.insights = std::make_shared<const analysis::LapInsights>(std::move(loaded.value()));
    lap.game = game;
    lap.sectors = input.lap.sectors;
    lap.lapTime = lapTime;
    return lap;
}

// Maps a name to its packets, lap time and track. A name that matches none of the branches, a
// mistyped one included, falls through to the lap without packets.
FixtureLap makeFixtureLap(const std::string& name) {
    if (name == "f1") {
        return load(f1Packets(1200, 138.4), model::GameId::f125, 138.4, true);
    }
    if (name == "f1Status") {
        // With the session's weather (overcast, track 32 °C, air 22 °C) and a
        // captured car-status record: compound, tyre age and ERS.
        auto packets = f1Packets(1200, 138.4);
        // The session packet goes first so that the weather is known before any telemetry. The
        // status record goes last, at 148.4 s, just after the final telemetry sample at about
        // 148.28 s.
        packets.insert(packets.begin(), series::test::f1Session(2, 32, 22));
        packets.push_back(analysis::test::f1CarStatus(10.0 + 138.4, 90000.0f, 120000.0f));
        return load(std::move(packets), model::GameId::f125, 138.4, true);
    }
    if (name == "f1NoTrack") {
        return load(f1Packets(1200, 138.4), model::GameId::f125, 138.4, false);
    }
    if (name == "forza") {
        return load(forzaPackets(1800, 141.2), model::GameId::forzaMotorsport, 141.2, true);
    }
    if (name == "fh5") {
        return load(forzaPackets(1800, 141.2, halvex::testing::ForzaFormat::horizon),
                    model::GameId::forzaHorizon5, 141.2, true);
    }
    if (name == "pmr") {
        return load(pmrPackets(600), model::GameId::projectMotorRacing, 133.6, false);
    }
    if (name == "lmu") {
        return load(lmuPackets(600, 126.9), model::GameId::lmu, 126.9, false);
    }
    return load({}, model::GameId::forzaMotorsport, 0.0, false);
}

} // namespace

std::shared_ptr<const catalog::TrackDefinition> spaDefinition() {
    // Parsed on the first call and then shared, so every caller gets the same object. If the parse
    // throws, the static stays unset and the next call tries again.
    static const auto definition = std::make_shared<const catalog::TrackDefinition>(
        catalog::TrackDefinition::fromJson(nlohmann::ordered_json::parse(spaJson())));
    return definition;
}

FixtureLap fixtureLap(const std::string& name) {
    // Each lap is decoded once a process: the screenshot tool's sweeps draw
    // a lap in several cases, and a decode takes seconds under the
    // sanitizers. The insights are shared read-only.
    static std::map<std::string, FixtureLap> laps;
    // The lookup comes before emplace because the argument makeFixtureLap(name) would otherwise be
    // evaluated, and the lap decoded, on every call. The map has no lock, so calls have to come
    // from one thread.
    auto found = laps.find(name);
    if (found == laps.end()) {
        found = laps.emplace(name, makeFixtureLap(name)).first;
    }
    return found->second;
}

// Hands ownership of both views to the caller, while the frame stays the caller's and is only
// pointed to. The frame must therefore live longer than the returned views.
FixtureViews viewsOf(const FixtureLap& lap, ChartFrame& frame, LapInsightsCharts::Units units) {
    FixtureViews views;
    views.charts = std::make_unique<LapInsightsCharts>(LapInsightsCharts::Lap{.insights = lap.insights,
                                                                              .game = lap.game,
                                                                              .sectors = lap.sectors,
                                                                              .lapTime = lap.lapTime,
                                                                              .revision = 1},
                                                       units, &frame);
    views.map = std::make_unique<LapInsightsTrackMap>(
        LapInsightsTrackMap::Lap{.insights = lap.insights, .game = lap.game}, &frame);
    const auto& samples = lap.insights->series->samples();
    // Comes after both views are built, because the frame takes the lap time handle from the
    // charts and the line from the map.
    frame.setLap({.throttleSamples = samples.throttle.size(),
                  .speedSamples = samples.speed.size(),
                  .lapTimes = views.charts->handles().lapTime,
                  .lapTime = lap.lapTime,
                  .timedRaceFactor = lap.insights->figures.timedRaceFactor,
                  .mapLine = views.map->mapLine()});
    return views;
}

InsightsFixtures::InsightsFixtures(QObject* parent)
    : QObject(parent)
    , frame_(std::make_unique<ChartFrame>(ChartFrame::insightsConfig())) {}

// The charts and the map were built with a pointer to frame_, so they go before it. Declaring
// frame_ ahead of them in the class gives the same order; keep it so when adding members.
InsightsFixtures::~InsightsFixtures() {
    charts_.reset();
    map_.reset();
}

// The signal waits until both members are replaced, so a binding that rereads charts and trackMap
// gets a pair made from the same lap and units.
void InsightsFixtures::show(const QString& name, bool miles, bool fahrenheit) {
    auto views = viewsOf(fixtureLap(name.toStdString()), *frame_,
                         {miles ? model::SpeedUnit::miles : model::SpeedUnit::kilometer,
                          fahrenheit ? model::TempUnit::fahrenheit : model::TempUnit::celsius});
    charts_ = std::move(views.charts);
    map_ = std::move(views.map);
    emit changed();
}

// Does nothing before the first show, when there are no charts yet, or when no card has the key.
void InsightsFixtures::touch(const QString& key, int row) {
    if (!charts_) {
        return;
    }
    for (QObject* object : charts_->cards()) {
        auto* card = static_cast<InsightsChartCard*>(object);
        if (card->key() == key) {
            QList<int> rows;
            // The card takes one row for each of its lines, so the same row is repeated: a chart
            // of four lines touched at 120 gets 120 four times.
            for (std::size_t i = 0; i < card->lineList().size(); ++i) {
                rows.append(row);
            }
            card->touch(rows);
        }
    }
}

FixtureLapInsights::FixtureLapInsights(QObject* parent)
    : QObject(parent)
    , frame_(std::make_unique<ChartFrame>(ChartFrame::insightsConfig())) {}

FixtureLapInsights::~FixtureLapInsights() {
    charts_.reset();
    map_.reset();
}

// Passes the question on to analysis, so the QML page keeps no width limit of its own.
bool FixtureLapInsights::desktopLayout(double width) {
    return analysis::isDesktopLayout(width);
}

// Builds the views as InsightsFixtures does, then a lap and a session around the same figures for
// the cards. It leaves body_ alone, so a page set to "failed" stays that way until body is
// changed.
void FixtureLapInsights::show(const QString& name, bool buttons) {
    const FixtureLap fixture = fixtureLap(name.toStdString());
    auto views = viewsOf(fixture, *frame_);
    charts_ = std::move(views.charts);
    map_ = std::move(views.map);

    auto lap = model::FMLap::empty();
    // Has to match lapNumber() in the header, which returns a constant 7.
    lap.lapNumber = 7;
    lap.lapTime = fixture.lapTime;
    lap.sectors = fixture.sectors;
    lap.racePosition = 3;
    // The Forza lap went off track once.
    if (fixture.game == model::GameId::forzaMotorsport) {
        lap.setLapType(model::LapType::dirty);
    }
    // Both Forza games and the lap without packets take the last value.
    lap.fuelConsumption =
        fixture.game == model::GameId::f125                                                       ? 0.021
        : fixture.game == model::GameId::lmu || fixture.game == model::GameId::projectMotorRacing ? 3.42
                                                                                                  : 0.0312;
    auto session = model::FMSession::empty();
    session.setGameId(fixture.game);
    session.trackOrdinal = fixture.game == model::GameId::f125 ? 10 : 530;
    session.carOrdinal = 2352;
    session.carClass = "A";
    session.carPerformanceIndex = "700";
    // The lap's second sector is the session's best.
    session.bestSectors = {fixture.sectors[0] - 0.412, fixture.sectors[1], fixture.sectors[2] - 0.128};

    // Translates the key, then replaces each "@name" by its value: a parameter n of 7 turns "Lap
    // @n" into "Lap 7". Parameters are applied in the order given, so a name that begins another
    // one has to come after it. The key is copied to a std::string because qtTrId needs a
    // terminated string.
    const model::TextLookup texts = [](std::string_view key, std::initializer_list<model::TextParam> params) {
        QString text = qtTrId(std::string(key).c_str());
        for (const auto& param : params) {
            text.replace(QLatin1Char('@') +
                             QString::fromUtf8(param.name.data(), static_cast<qsizetype>(param.name.size())),
                         QString::fromUtf8(param.value.data(), static_cast<qsizetype>(param.value.size())));
        }
        return text.toStdString();
    };
    // The cached insights are const and shared by everyone who asks for this lap, so the session's
    // best goes into a copy. For the F1 lap it becomes 137.788 s.
    analysis::LapInsights insights = *fixture.insights;
    insights.sessionBestLapTime = fixture.lapTime - 0.612;
    // The insights, lap, session and lookup are locals passed by address, so those pointers are
    // good only while makeCardValues runs.
    values_ = makeCardValues({.insights = &insights,
                              .lap = &lap,
                              .session = &session,
                              .speedUnit = model::SpeedUnit::kilometer,
                              .tempUnit = model::TempUnit::celsius,
                              .speedUnitName = QStringLiteral("KM/H"),
                              .texts = &texts,
                              .restrictedImport = false,
                              .dynoButton = buttons,
                              .carSetupButton = buttons});
    emit changed();
}

// Has to run before any QML that imports Halvex.Test.Insights is loaded, or the import fails.
void registerInsightsFixtures() {
    qmlRegisterType<InsightsFixtures>("Halvex.Test.Insights", 1, 0, "InsightsFixtures");
    qmlRegisterType<FixtureLapInsights>("Halvex.Test.Insights", 1, 0, "FixtureLapInsights");
}

} // namespace halvex::app::testing
