#include "session_insights_screen_fixture.h"

#include "app/analysis/analysis_runner.h"
#include "app/live/live_clock.h"
#include "app/navigation/snackbar_host.h"
#include "app/session_insights/session_insights_screen.h"
#include "model/crash_reporter.h"
#include "session_insights_fixtures.h"
#include "support/driven_laps.h"
#include "support/settings_in_folder.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <QLocale>
#include <QtQml/qqml.h>

namespace halvex::app::testing {

namespace {

class RaceReader final : public SessionInsightsReader {
public:
    explicit RaceReader(halvex::testing::ForzaRace race)
        : race_(std::move(race)) {}
    std::optional<model::FMSession> session(const model::ObjectId& id) override {
        return race_.session.id == id ? std::optional(race_.session) : std::nullopt;
    }
    // A linear search that returns a copy of the lap with its packets; an id outside the race
    // gives nullopt.
    std::optional<model::FMLap> lapWithPackets(const model::ObjectId& id) override {
        for (const auto& lap : race_.laps) {
            if (lap.id == id) {
                return lap;
            }
        }
        return std::nullopt;
    }

private:
    halvex::testing::ForzaRace race_;
};

class RaceStore final : public SessionInsightsStore {
public:
    explicit RaceStore(halvex::testing::ForzaRace race)
        : race_(std::move(race)) {
        // The stored copies lose their packets, so only a reader can supply those. They are keyed
        // by the id's hex text, and emplace keeps the first lap if an id occurs twice.
        for (const auto& lap : race_.laps) {
            auto bare = lap;
            bare.data = model::PacketList{};
            stored_.emplace(lap.id.toHex(), bare);
        }
    }
    OpenReader readerOpener() override {
        // Captures a copy of the race rather than `this`, so the opener and its readers do not
        // depend on the store's lifetime. Readers therefore keep the original lap types:
        // setLapType changes only the copies in stored_.
        return [race = race_] {
            return std::unique_ptr<SessionInsightsReader>(std::make_unique<RaceReader>(race));
        };
    }
    std::optional<model::FMLap> storedLap(const model::ObjectId& id) override {
        const auto found = stored_.find(id.toHex());
        return found != stored_.end() ? std::optional(found->second) : std::nullopt;
    }
    void setLapType(const model::FMLap& lap, model::LapType type) override {
        // at() throws std::out_of_range for a lap that is not part of this race, where storedLap
        // answers nullopt.
        stored_.at(lap.id.toHex()).setLapType(type);
    }

private:
    halvex::testing::ForzaRace race_;
    std::map<std::string, model::FMLap> stored_;
};

class FakeSaveDialog final : public SaveFilePicker {
public:
    void pickSaveFile(const SaveFileRequest&,
                      std::function<void(std::optional<std::filesystem::path>)> picked) override {
        // Counted before the callback runs, so code inside `picked` already sees this request. The
        // callback runs before pickSaveFile returns.
        ++requests;
        picked(choice.isEmpty() ? std::nullopt : std::optional(std::filesystem::path(choice.toStdString())));
    }
    QString choice;
    int requests = 0;
};

class NoClipboard final : public Clipboard {
public:
    void setText(const QString&) override {}
};

// The returned lookup ignores the text parameters, so placeholders are not filled in here. The key
// is copied into a std::string because a string_view need not end in a null, which qtTrId
// requires.
model::TextLookup installedTexts() {
    // The tables the tool installed, as qsTrId reads them.
    return [](std::string_view key, std::initializer_list<model::TextParam>) {
        return qtTrId(std::string(key).c_str()).toStdString();
    };
}

// The race of a shape's game, laps, pit lap and positions. Each is driven
// once a process (seconds under the sanitizers): the screenshot tool's
// sweeps show several pages over one race.
halvex::testing::ForzaRace raceOfShape(const QVariantMap& shape) {
    halvex::testing::ForzaRaceSpec spec{.samplesPerLap = 1500};
    spec.laps = shape.value(QStringLiteral("laps"), 12).toInt();
    // The default pit lap depends on the lap count: 12 laps give lap 6, 5 laps give 0. A pitLap in
    // the shape wins over both.
    spec.pitLap = shape.value(QStringLiteral("pitLap"), spec.laps >= 6 ? 6 : 0).toInt();
    const bool positions = shape.value(QStringLiteral("positions"), true).toBool();
    if (!positions) {
        spec.startPosition = 0;
        spec.positions = {0};
    }
    const auto game = shape.value(QStringLiteral("game"), QStringLiteral("forza")).toString();
    // Other games leave before the cache, so the cache key needs no game and laps, pitLap and
    // positions have no effect on them.
    if (game != QStringLiteral("forza")) {
        return fixtureSessionRace(game.toStdString());
    }
    // The key must hold every shape value that goes into the spec; one left out would make two
    // different shapes share a race. The race is returned by value, so Parts can change its
    // session without touching the cached one.
    static std::map<std::tuple<int, int, bool>, halvex::testing::ForzaRace> races;
    const auto key = std::tuple(spec.laps, spec.pitLap, positions);
    auto found = races.find(key);
    if (found == races.end()) {
        found = races.emplace(key, halvex::testing::forzaRaceAtSpa(spec)).first;
    }
    return found->second;
}

} // namespace

// Members are destroyed in reverse order of declaration, so the screen goes before the snackbars,
// store, runner and settings its pages point to. The factory captures `this`, so a Parts must stay
// at one address; the fixture holds it through a unique_ptr.
struct SessionInsightsScreenFixture::Parts {
    explicit Parts(const QVariantMap& shape) {
        race = raceOfShape(shape);
        // Has to happen before the store is built, because the store takes its own copy of the
        // race.
        if (!shape.value(QStringLiteral("sessionType"), true).toBool()) {
            race.session.setSessionType(std::nullopt);
        }
        imported = shape.value(QStringLiteral("imported"), false).toBool();
        store = std::make_unique<RaceStore>(race);
        snackbars = std::make_unique<SnackbarHost>(clock, installedTexts());
        screen = std::make_unique<SessionInsightsScreen>(SessionInsightsScreen::Dependencies{
            .makePage =
                [this](SessionInsightsEntry entry) {
                    return std::make_unique<SessionInsightsPage>(
                        SessionInsightsPage::Dependencies{
                            .insights = {.runner = &runner,
                                         .store = store.get(),
                                         .clock = clock,
                                         .reporter = reporter},
                            .cards = {.settings = &settings,
                                      .clipboard = &clipboard,
                                      .clock = clock,
                                      .texts = installedTexts()},
                            .actions = {.exportSession = [](std::vector<model::FMLap>,
                                                            const model::FMSession&,
                                                            CsvExportService::Done) {},
                                        .snackbars = snackbars.get(),
                                        .reporter = reporter,
                                        .saveFilePicker = &saveDialog},
                            .restrictedImport = [this](const model::FMSession&) { return imported; },
                            .texts = installedTexts(),
                            .locale = QLocale(QLocale::English, QLocale::UnitedKingdom)},
                        entry);
                },
            .openModal = [](const std::string&) { return true; }});
        // A page over the window shows this session.
        screen->openSessionInsights(QString::fromStdString(race.session.id.toHex()));
    }
    ~Parts() {
        // The screen closes while the runner and store are still alive, then the runner closes
        // before any member is destroyed.
        screen->close();
        runner.close();
    }

    halvex::testing::ForzaRace race;
    bool imported = false;
    test_support::TempFolder folder;
    std::shared_ptr<model::CrashReporter> reporter = std::make_shared<model::NullCrashReporter>();
    // Uses folder and reporter in its initialiser, so both must stay declared above it.
    model::SharedPreferences settings{test_support::settingsInFolder(folder.path(), reporter)};
    std::shared_ptr<LiveClock> clock = systemLiveClock();
    NoClipboard clipboard;
    FakeSaveDialog saveDialog;
    AnalysisRunner runner;
    std::unique_ptr<RaceStore> store;
    std::unique_ptr<SnackbarHost> snackbars;
    std::unique_ptr<SessionInsightsScreen> screen;
};

SessionInsightsScreenFixture::SessionInsightsScreenFixture(QObject* parent)
    : QObject(parent) {}

SessionInsightsScreenFixture::~SessionInsightsScreenFixture() = default;

void SessionInsightsScreenFixture::setRace(const QVariantMap& race) {
    // A second assignment is dropped without a signal, and race_ keeps the first shape. Replacing
    // Parts would delete the screen that pages are already bound to.
    if (parts_) {
        return; // taken once
    }
    race_ = race;
    parts_ = std::make_unique<Parts>(race_);
    // savePath may be assigned before race, when there is no dialog to receive it, so the
    // remembered path is passed on here.
    parts_->saveDialog.choice = savePath_;
    QObject::connect(parts_->snackbars.get(), &SnackbarHost::currentChanged, this,
                     &SessionInsightsScreenFixture::changed);
    // The properties share one notify signal, so this single emit refreshes screen and sessionId
    // together.
    emit changed();
}

QObject* SessionInsightsScreenFixture::screen() const {
    return parts_ ? parts_->screen.get() : nullptr;
}

QString SessionInsightsScreenFixture::sessionId() const {
    return parts_ ? QString::fromStdString(parts_->race.session.id.toHex()) : QString();
}

void SessionInsightsScreenFixture::setSavePath(const QString& path) {
    savePath_ = path;
    if (parts_) {
        parts_->saveDialog.choice = path;
    }
    emit changed();
}

int SessionInsightsScreenFixture::saveRequests() const {
    return parts_ ? parts_->saveDialog.requests : 0;
}

QString SessionInsightsScreenFixture::snackbarTitle() const {
    return parts_ ? parts_->snackbars->title() : QString();
}

// The error_code overload reports failure without throwing. Any failure gives -1, not only a
// missing file.
qint64 SessionInsightsScreenFixture::fileSize(const QString& path) const {
    std::error_code error;
    const auto size = std::filesystem::file_size(path.toStdString(), error);
    return error ? -1 : static_cast<qint64>(size);
}

// Only joins the name to the folder's path; no file is created. Empty until race is assigned,
// since the folder belongs to Parts.
QString SessionInsightsScreenFixture::pathFor(const QString& name) const {
    return parts_ ? QString::fromStdString((parts_->folder.path() / name.toStdString()).string()) : QString();
}

void registerSessionInsightsScreenFixture() {
    qmlRegisterType<SessionInsightsScreenFixture>("Halvex.Test.SessionInsights", 1, 0,
                                                  "SessionInsightsScreenFixture");
}

} // namespace halvex::app::testing
