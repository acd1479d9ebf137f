// The program as a new user starts it: the halvex program of this build on
// Qt's offscreen platform, its data in a folder of its own and a window of
// the default 1024x768, against the hosted services' stand-in on a free port.
// Its smoke tour (HALVEX_SMOKE_TOUR) signs in through the stand-in's pages,
// answers the username screen, opens every destination of the home shell's
// rail and the live dashboard, and writes a screenshot of each. Then, as a
// game would, the test sends synthetic Forza Motorsport laps to the port the
// settings give, the recording records them, and the tour opens a recorded
// lap's insights from the recording page; once the recording stopped, it
// opens a stored lap's insights from the sessions list, offers the session's
// laps from their actions menu and compares one with it, and at last it
// opens the recorded session's laps from the sessions list.
//
// Two shorter runs follow: with automatic recording on, a replayed race is
// recorded without a press; and a recording started and stopped before any
// telemetry came tells so, in English, German and Chinese.

#include "store/database.h"
#include "support/recording_crash_reporter.h"
#include "support/standin_process.h"
#include "support/temp_folder.h"
#include "synthetic_laps.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <QDir>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QImage>
#include <QProcess>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace halvex::smoke {
namespace {

using nlohmann::json;

// The whole walk, from the start to the closed window, on a loaded machine
// with the sanitizers on.
constexpr int kTourMs = 300000;
constexpr int kStartMs = 60000;
constexpr int kRailWidth = 257;
// What the program logs when a recording starts before its game sent.
constexpr const char* kStartedBeforeTelemetry = "takes its game and first lap from the next running play";

// Some near-white pixel (text, icons) in `area`: a page that drew nothing
// shows only its background there.
bool hasWhite(const QImage& image, const QRect& area) {
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() > 200 && c.blue() > 200) {
                return true;
            }
        }
    }
    return false;
}

// A loopback port no one listens on now.
template <typename Socket>
quint16 freePort() {
    Socket probe;
    if constexpr (std::is_same_v<Socket, QTcpServer>) {
        EXPECT_TRUE(probe.listen(QHostAddress(QHostAddress::LocalHost), 0));
        return probe.serverPort();
    } else {
        EXPECT_TRUE(probe.bind(QHostAddress(QHostAddress::LocalHost), 0));
        return probe.localPort();
    }
}

// Sends a game's datagrams to 127.0.0.1:port at the stream's own pace, once
// started, until the stream ends.
class TelemetrySender {
public:
    TelemetrySender(quint16 port, std::vector<replay::TimedDatagram> stream)
        : port_(port)
        , stream_(std::move(stream)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { sendDue(); });
    }

    void start() {
        if (!timer_.isActive()) {
            clock_.start();
            timer_.start(10);
        }
    }
    bool started() const { return clock_.isValid(); }
    std::size_t sent() const { return next_; }

private:
    void sendDue() {
        const auto now = std::chrono::microseconds(clock_.nsecsElapsed() / 1000);
        for (; next_ < stream_.size() && stream_[next_].at <= now; ++next_) {
            const auto& bytes = stream_[next_].bytes;
            socket_.writeDatagram(reinterpret_cast<const char*>(bytes.data()),
                                  static_cast<qint64>(bytes.size()), QHostAddress(QHostAddress::LocalHost),
                                  port_);
        }
        if (next_ >= stream_.size()) {
            timer_.stop();
        }
    }

    quint16 port_;
    std::vector<replay::TimedDatagram> stream_;
    std::size_t next_ = 0;
    QUdpSocket socket_;
    QElapsedTimer clock_;
    QTimer timer_;
};

class Smoke : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder / "runtime");
        std::filesystem::permissions(folder / "runtime", std::filesystem::perms::owner_all);
        std::ofstream(folder / "screens.json")
            << R"({"screens":[{"name":"offscreen","x":0,"y":0,"width":1920,"height":1080,)"
            << R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})";
        // The window a first start gets on a small screen, so that the rail
        // is taller than the window and has to scroll.
        std::filesystem::create_directories(folder / "data");
        // Forza Motorsport's telemetry on a port of the test's own.
        seedSettings(json::object());
    }

    // The settings a first start finds, with `extra` besides.
    void seedSettings(const json& extra) {
        json settings{{"windowMaximized", false},
                      {"windowSize", {{"width", 1024.0}, {"height", 768.0}}},
                      {"windowPosition", {{"x", 100.0}, {"y", 100.0}}},
                      {"updPort", std::to_string(gamePort)}};
        settings.update(extra);
        std::ofstream(folder / "data" / "SharedPreferences.json", std::ios::trunc) << settings.dump();
    }

    // Runs the program to its end with `env` besides the tour's, calling
    // `during` with the output so far while it runs; gives the output.
    QByteArray run(const QString& standinUrl, const std::vector<std::pair<QString, QString>>& env,
                   const std::function<void(const QByteArray&)>& during = {}) {
        QProcessEnvironment environmentOfRun = environment(standinUrl);
        for (const auto& [name, value] : env) {
            environmentOfRun.insert(name, value);
        }
        program.setProcessEnvironment(environmentOfRun);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QStringLiteral(HALVEX_PROGRAM), {});
        EXPECT_TRUE(program.waitForStarted(kStartMs));
        QByteArray log;
        const bool ended = QTest::qWaitFor(
            [&] {
                log += program.readAll();
                if (during) {
                    during(log);
                }
                return program.state() == QProcess::NotRunning;
            },
            kTourMs);
        log += program.readAll();
        EXPECT_TRUE(ended) << "the run did not end within " << kTourMs / 1000 << " s\n" << log.toStdString();
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << log.toStdString();
        EXPECT_EQ(program.exitCode(), 0) << log.toStdString();
        return log;
    }

    json tourReport() const {
        std::ifstream in(shots / "tour.json");
        return json::parse(in, nullptr, false);
    }

    void TearDown() override {
        for (QProcess* process : {&program, &standin}) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(kStartMs);
            }
        }
    }

    // Starts the stand-in on a free port; answers its address.
    QString startStandin() {
        return test_support::startStandin(standin, QStringLiteral(HALVEX_STANDIN_PROGRAM), folder / "standin",
                                          kStartMs);
    }

    QProcessEnvironment environment(const QString& standinUrl) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"),
                   QStringLiteral("offscreen:configfile=") +
                       QString::fromStdString((folder / "screens.json").string()));
        env.insert(QStringLiteral("HALVEX_DATA_DIR"), QString::fromStdString((folder / "data").string()));
        for (const auto& [name, sub] :
             {std::pair{"XDG_RUNTIME_DIR", "runtime"}, std::pair{"XDG_DATA_HOME", "xdg-data"},
              std::pair{"XDG_CONFIG_HOME", "xdg-config"}, std::pair{"XDG_CACHE_HOME", "xdg-cache"},
              std::pair{"HOME", "home"}}) {
            env.insert(QString::fromLatin1(name), QString::fromStdString((folder / sub).string()));
        }
        env.insert(QStringLiteral("HALVEX_STANDIN_URL"), standinUrl);
        env.insert(QStringLiteral("HALVEX_BROWSER_COMMAND"), QStringLiteral(HALVEX_SMOKE_BROWSER));
        env.insert(QStringLiteral("HALVEX_SMOKE_STANDIN"), QStringLiteral(HALVEX_STANDIN_PROGRAM));
        env.insert(QStringLiteral("HALVEX_SMOKE_PROGRAM"), QStringLiteral(HALVEX_PROGRAM));
        env.insert(QStringLiteral("HALVEX_SMOKE_TOUR"), QString::fromStdString(shots.string()));
        // The overlay the signed-in window starts listens on free ports, so
        // that a running Halvex or another test keeps its own.
        env.insert(QStringLiteral("HALVEX_OVERLAY_ENDPOINT"),
                   QStringLiteral("127.0.0.1:%1").arg(freePort<QUdpSocket>()));
        env.insert(QStringLiteral("HALVEX_OVERLAY_HANDOFF_PORT"), QString::number(freePort<QTcpServer>()));
        return env;
    }

    test_support::TempFolder folder;
    // Where the tour writes its screenshots and its report; the shorter runs
    // take a folder of their own in it.
    std::filesystem::path shots = HALVEX_SMOKE_SCREENSHOTS;
    quint16 gamePort = freePort<QUdpSocket>();
    QProcess standin;
    QProcess program;
};

TEST_F(Smoke, ANewUserSignsInAndReachesEveryScreenOfTheHomeShell) {
    const QString standinUrl = startStandin();
    ASSERT_FALSE(standinUrl.isEmpty());

    program.setProcessEnvironment(environment(standinUrl));
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(HALVEX_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted(kStartMs));
    ASSERT_NE(gamePort, 0);
    // Laps of 5 s, sent once the tour pressed record on its way to a recorded
    // lap's insights: the recording waits for the game's first lap.
    TelemetrySender game(gamePort, replay::syntheticLaps(model::GameId::forzaMotorsport, {20, 5.0, 0}));
    QByteArray log;
    const bool ended = QTest::qWaitFor(
        [&] {
            log += program.readAll();
            if (!game.started() && log.contains(kStartedBeforeTelemetry)) {
                game.start();
            }
            return program.state() == QProcess::NotRunning;
        },
        kTourMs);
    log += program.readAll();
    ASSERT_TRUE(ended) << "the tour did not end within " << kTourMs / 1000 << " s\n" << log.toStdString();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << log.toStdString();
    EXPECT_EQ(program.exitCode(), 0) << log.toStdString();

    const json tour = tourReport();
    ASSERT_TRUE(tour.is_object()) << "no tour report\n" << log.toStdString();
    EXPECT_TRUE(tour.value("completed", false)) << tour.value("failure", "") << "\n" << log.toStdString();
    EXPECT_EQ(tour["warnings"], json::array()) << "QML warnings: " << tour["warnings"].dump(2);

    // Every registered destination of the rail, then every screen over the
    // shell (the live dashboard among them), then the modal screens and the
    // pages over the shell the way a user opens them (the connection
    // settings from the settings hub, its forwarding targets, their editor;
    // a recorded lap's insights from the recording page; the recorded
    // session's laps from its row in the sessions list), one screenshot
    // each.
    std::vector<std::string> expected;
    for (const auto& route : tour["routes"]) {
        const std::size_t index = expected.size();
        expected.push_back((index < 10 ? "0" : "") + std::to_string(index) + "-" + route.get<std::string>());
    }
    ASSERT_GE(expected.size(), 10U) << tour.dump(2);
    EXPECT_EQ(tour["routes"].front(), "home");
    ASSERT_EQ(tour["screenshots"].size(), expected.size()) << tour.dump(2);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const json& shot = tour["screenshots"][i];
        EXPECT_EQ(shot["name"], expected[i]);
        const QImage image(QString::fromStdString(shot["file"].get<std::string>()));
        ASSERT_FALSE(image.isNull()) << shot["file"];
        EXPECT_EQ(image.size(), QSize(1024, 768)) << expected[i];
        // The page beside the rail; a screen over the shell or a modal one
        // may cover it whole.
        const auto listed = [&](const char* list) {
            return std::find(tour[list].begin(), tour[list].end(), tour["routes"][i]) != tour[list].end();
        };
        const QRect page = listed("overShell") || listed("modals")
                               ? QRect(0, 40, 1024, 700)
                               : QRect(kRailWidth, 40, 1024 - kRailWidth, 700);
        EXPECT_TRUE(hasWhite(image, page)) << expected[i] << " shows nothing";
    }

    // A fresh start against a fresh stand-in meets nothing worth a report.
    std::ifstream reports(folder / "data" / "logs" / "crash_reports.log");
    const std::string filed((std::istreambuf_iterator<char>(reports)), std::istreambuf_iterator<char>());
    EXPECT_EQ(filed, "") << "crash reports were filed";

    // The screenshot of a route, and whether one of its texts holds `part`.
    const auto shotOf = [&](const std::string& route) -> const json* {
        for (std::size_t i = 0; i < expected.size(); ++i) {
            if (tour["routes"][i] == route) {
                return &tour["screenshots"][i];
            }
        }
        return nullptr;
    };
    const auto shows = [](const json& shot, const std::string& part) {
        return std::any_of(shot["texts"].begin(), shot["texts"].end(), [&](const json& text) {
            return text.get<std::string>().find(part) != std::string::npos;
        });
    };

    // The rail's destinations no screen has landed for yet show their title
    // only. Replacing one with its screen changes this list, and the screen
    // then needs its texts below.
    const std::vector<std::string> placeholders{"strategies", "communities", "leaderboards"};
    EXPECT_EQ(tour["placeholders"], json(placeholders)) << tour.dump(2);

    // Each route's own texts: shown on its page, and neither by the window
    // around every page (as a placeholder's shot shows it) nor by the page it
    // was opened from, which a modal leaves in view. A page replaced by an
    // empty one shows none of them. Where the tour recorded something, they
    // are of what it recorded: the replayed laps of 5 s, the session at Spa.
    // The dashboard, the recording page and the settings hub name the game's
    // port (checked apart below).
    const std::map<std::string, std::vector<std::string>> ownTexts{
        {"home", {"Welcome smoke_racer", "This Week Stats"}},
        // Visited before anything was recorded: the user's count of none.
        {"sessions", {"Sessions (0)"}},
        {"recording", {"Start a race in the game to receive data."}},
        // The tuning entry lists the sessions too.
        {"dyno", {"Sessions (0)"}},
        {"stats", {"Cars driven", "Tracks driven"}},
        {"settings", {"Configure your UDP connection", "Backup & Restore"}},
        {"dashboard", {"Default Dashboard"}},
        {"NewLapInsights", {"00:05.000", "Spa-Francorchamps", "Speed Trap"}},
        {"lapsToCompare", {"Select a lap"}},
        {"compareLaps", {"Sector Times", "Telemetry alignment"}},
        {"SelectTrack", {"Select a track", "Albert Park Circuit"}},
        {"TrackStats", {"Track length"}},
        {"BackupMenu", {"Create Backup", "Restore Backup"}},
        {"ConnectionSettings", {"Save & Apply", "UDP Port Number"}},
        {"UdpTargetsMenu", {"No Forward Targets"}},
        {"EditUdpTarget", {"Confirm"}},
        {"InputBindingSettings", {"Enable Hotkeys"}},
        {"ManageAccount", {"Delete Account"}},
        {"OverlayPreferences", {"Reference Lap"}},
        {"PreferencesSettings", {"Display Language"}},
        {"SelectAutoStopRecordingTime", {"Thirty Seconds", "Select an option"}},
        {"SelectLanguage", {"Portuguese"}},
        {"SelectRefreshRate", {"30 Hz"}},
        {"ReportBug", {"Please, describe your problem here:"}},
        {"ShiftLightsSettings", {"Active Profile"}},
        {"EditShiftProfile", {"Car Max RPM"}},
        {"SuggestFeature", {"What functionality would you like?"}},
        {"LapsSubMenu", {"Laps (2)", "00:05.000", "SPA-FRANCORCHAMPS"}},
        {"sessionInsights", {"Session Analysis", "Spa-Francorchamps", "#3", "Final race position"}},
    };
    const json* around = shotOf(placeholders.back());
    ASSERT_NE(around, nullptr) << tour.dump(2);
    for (const auto& routeJson : tour["routes"]) {
        const std::string route = routeJson.get<std::string>();
        if (std::find(placeholders.begin(), placeholders.end(), route) != placeholders.end()) {
            continue;
        }
        const auto own = ownTexts.find(route);
        ASSERT_NE(own, ownTexts.end()) << "the smoke test names no text of " << route << "'s own";
        const json* shot = shotOf(route);
        ASSERT_NE(shot, nullptr) << route << " was not opened\n" << tour.dump(2);
        const std::string from = tour["openedFrom"].value(route, "");
        const json* opener = from.empty() ? nullptr : shotOf(from);
        for (const std::string& text : own->second) {
            EXPECT_TRUE(shows(*shot, text)) << route << " does not show \"" << text << "\"\n"
                                            << (*shot)["texts"].dump(2);
            EXPECT_FALSE(shows(*around, text)) << "\"" << text << "\" is not " << route << "'s own";
            if (opener != nullptr) {
                EXPECT_FALSE(shows(*opener, text))
                    << "\"" << text << "\" is on " << from << ", which " << route << " was opened from";
            }
        }
    }
    for (const auto& [route, texts] : ownTexts) {
        EXPECT_NE(std::find(tour["routes"].begin(), tour["routes"].end(), route), tour["routes"].end())
            << route << " is no longer on the tour";
    }

    // The dashboard waits for the active game's telemetry on the port its
    // settings give, before any was sent; the recording page names it too.
    for (const char* route : {"dashboard", "recording"}) {
        const json* shot = shotOf(route);
        ASSERT_NE(shot, nullptr) << tour.dump(2);
        EXPECT_TRUE(shows(*shot, std::to_string(gamePort))) << route << (*shot)["texts"].dump(2);
    }

    // The live dashboard's shift-light button opened the shift lights
    // settings over it.
    EXPECT_NE(std::find(tour["steps"].begin(), tour["steps"].end(),
                        "ShiftLightsSettings from the dashboard's shift-light button"),
              tour["steps"].end())
        << tour["steps"].dump(2);
    EXPECT_TRUE(game.sent() > 0);
    const json* insights = shotOf("NewLapInsights");
    EXPECT_FALSE(shows(*insights, "An error has occurred")) << (*insights)["texts"].dump(2);
    // The recorded session's laps, offered from a lap's insights menu once
    // the recording stopped, listed with their deltas; the lap tapped there
    // compared with the first, its figures drawn.
    const json* picker = shotOf("lapsToCompare");
    EXPECT_TRUE(shows(*picker, "Delta")) << (*picker)["texts"].dump(2);
    const json* comparison = shotOf("compareLaps");
    EXPECT_FALSE(shows(*comparison, "An error has occurred")) << (*comparison)["texts"].dump(2);
    EXPECT_FALSE(shows(*comparison, "cannot be compared")) << (*comparison)["texts"].dump(2);
}

// With automatic recording on (as by default), a race replayed as the
// replay tool sends it, from its start on the grid, is recorded without a
// press: its laps are in the database once the window closed.
TEST_F(Smoke, AReplayedRaceIsRecordedWithoutAPress) {
    const QString standinUrl = startStandin();
    ASSERT_FALSE(standinUrl.isEmpty());
    shots /= "auto-record";
    constexpr int kLaps = 4;
    replay::SyntheticLapOptions race{.laps = kLaps, .lapSeconds = 5.0, .rate = 0, .raceStart = true};
    TelemetrySender game(gamePort, replay::syntheticLaps(model::GameId::forzaMotorsport, race));
    bool closed = false;
    const QByteArray log =
        run(standinUrl, {{QStringLiteral("HALVEX_SMOKE_TOUR_SIGN_IN_ONLY"), QStringLiteral("1")}},
            [&](const QByteArray& sofar) {
                if (!game.started() && sofar.contains("[Smoke] signed in; the window stays open")) {
                    game.start();
                }
                // The laps handed to saving: the window is closed as the
                // system closes it, which stops the recording and waits for
                // every save.
                if (!closed && sofar.count("[SAVE] Lap ") >= kLaps - 1) {
                    program.terminate();
                    closed = true;
                }
            });
    EXPECT_TRUE(log.contains("[Recording] Started forzaMotorsport session")) << log.toStdString();
    EXPECT_FALSE(log.contains(kStartedBeforeTelemetry)) << "a start by hand";

    auto reporter = std::make_shared<test_support::RecordingCrashReporter>();
    // The database wherever the data folder keeps it.
    std::filesystem::path file;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / "data")) {
        if (entry.path().filename() == store::Database::kFileName) {
            file = entry.path();
        }
    }
    ASSERT_FALSE(file.empty()) << log.toStdString();
    store::Database stored(file, reporter,
                           {.recordTypes = {store::RecordType::session, store::RecordType::lap},
                            .access = store::Access::readOnly});
    const auto sessions = stored.sessionsByDate();
    ASSERT_EQ(sessions.size(), 1u) << log.toStdString();
    const auto laps = stored.lapsOfSession(sessions[0].id, store::Packets::skip);
    ASSERT_GE(laps.size(), static_cast<std::size_t>(kLaps - 1)) << log.toStdString();
    for (std::size_t i = 0; i < laps.size(); ++i) {
        EXPECT_EQ(laps[i].lapNumber, static_cast<std::int64_t>(i + 1));
    }
    EXPECT_NEAR(laps[0].lapTime, 5.0, 0.05);
}

// A recording started and stopped before any telemetry came says that no lap
// was recorded, in the user's language.
class NothingRecordedSmoke : public Smoke,
                             public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(NothingRecordedSmoke, AnEmptyRecordingsNoticeSaysNoLapWasRecorded) {
    const auto [language, title] = GetParam();
    const QString standinUrl = startStandin();
    ASSERT_FALSE(standinUrl.isEmpty());
    seedSettings({{"displayLanguage", language}});
    shots /= std::string("nothing-recorded-") + language;
    const QByteArray log =
        run(standinUrl, {{QStringLiteral("HALVEX_SMOKE_TOUR_EMPTY_RECORDING"), QStringLiteral("1")}});
    const json tour = tourReport();
    ASSERT_TRUE(tour.is_object()) << log.toStdString();
    EXPECT_TRUE(tour.value("completed", false)) << tour.value("failure", "") << "\n" << log.toStdString();
    EXPECT_EQ(tour["warnings"], json::array()) << tour["warnings"].dump(2);
    ASSERT_EQ(tour["screenshots"].size(), 1u) << tour.dump(2);
    const json& shot = tour["screenshots"][0];
    EXPECT_EQ(shot["name"], "00-nothingRecorded");
    EXPECT_NE(std::find(shot["texts"].begin(), shot["texts"].end(), title), shot["texts"].end())
        << shot["texts"].dump(2);
    EXPECT_FALSE(QImage(QString::fromStdString(shot["file"].get<std::string>())).isNull());
}

INSTANTIATE_TEST_SUITE_P(Languages, NothingRecordedSmoke,
                         ::testing::Values(std::pair{"en", "No lap was recorded"},
                                           std::pair{"de", "Keine Runde aufgezeichnet"},
                                           std::pair{"zh", "未记录到任何一圈"}),
                         [](const auto& p) { return std::string(p.param.first); });

} // namespace
} // namespace halvex::smoke
