#include "session_insights_fixtures.h"

#include "app/session_insights/session_insights_presenter.h"
#include "app/session_insights/store_session_insights.h"
#include "model/crash_reporter.h"
#include "store/database.h"
#include "support/driven_laps.h"
#include "support/temp_folder.h"

#include <stdexcept>

#include <QStringList>
#include <QtQml/qqml.h>

namespace halvex::app::testing {

namespace {

analysis::SessionInsightsState analyseFixtureRace() {
    const test_support::TempFolder folder;
    const auto file = folder / "fixture.db";
    auto race = halvex::testing::forzaRaceAtSpa();
    const auto reporter = std::make_shared<model::NullCrashReporter>();
    {
        store::Database database(file, reporter);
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
        throw std::runtime_error("the fixture race could not be analysed");
    }
    return std::move(*analysed->state);
}

} // namespace

const analysis::SessionInsightsState& fixtureRaceState() {
    static const analysis::SessionInsightsState state = analyseFixtureRace();
    return state;
}

SessionInsightsFixture::SessionInsightsFixture(QObject* parent)
    : QObject(parent) {
    const QStringList keys{QString::fromLatin1(SessionInsightsPresenter::kRacePaceKey),
                           QString::fromLatin1(SessionInsightsPresenter::kPositionsKey)};
    frame_ = std::make_unique<ChartFrame>(ChartFrame::Config{.keys = keys, .linkedKeys = keys});
    const auto& state = fixtureRaceState();
    racePace_ = std::make_unique<RacePaceChart>(state.laps, 1);
    positions_ = std::make_unique<PositionsChart>(state.positions, state.maxPosition, 1);
    frame_->setChartWidth(state.chartWidth);
}

SessionInsightsFixture::~SessionInsightsFixture() {
    racePace_.reset();
    positions_.reset();
}

void registerSessionInsightsFixtures() {
    qmlRegisterType<SessionInsightsFixture>("Halvex.Test.SessionInsights", 1, 0, "SessionInsightsFixture");
}

} // namespace halvex::app::testing
