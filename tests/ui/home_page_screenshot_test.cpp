// The home page as a user sees it over a real database: three sessions in a
// temporary store, the rail's and the page's presenters over the session
// store services, drawn on the offscreen platform and written as
// screenshots/home/home_page_database.png for a person to look at.

#include "app/home/desktop_home_presenter.h"
#include "app/home/home_menu_presenter.h"
#include "app/home/session_home_store.h"
#include "app/manual_clock.h"
#include "app/screens/qml_modules.h"
#include "app/screens/screen_registry.h"
#include "app/text/qm_language_texts.h"
#include "app/widgets/session_labels.h"
#include "support/home_fixture_database.h"
#include "text/translation_table.h"

#include <filesystem>

#include <QCoreApplication>
#include <QImage>
#include <QQmlEngine>
#include <QQuickView>
#include <QSignalSpy>
#include <QUrl>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;

// At namespace scope because qInstallMessageHandler() takes a plain function pointer, which cannot
// capture a local list.
QStringList qmlProblems;

void recordProblems(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) {
        qmlProblems << message;
    }
}

// Runs the real chain from database to picture: the harness stores the sessions, SessionHomeStore
// reads them through the services, the two presenters shape them, and a QQuickView draws the page
// with both as initial properties. The presenter's state is asserted before anything is drawn, so
// a failure in the data is told apart from one in the QML.
TEST(HomePageScreenshot, DrawsTheHomePageOverADatabaseOfThreeSessions) {
    // The program's English tables, for qsTrId and the presenter's texts.
    const auto english = text::QmLanguageTexts::load(QStringLiteral(":/text/halvex_en.qm"));
    ASSERT_TRUE(english);
    QCoreApplication::installTranslator(&english->translator());
    halvex::text::TranslationTable table;
    table.addLanguage("en", english);
    table.setLocale(halvex::text::Locale{"en", std::nullopt});
    // The labels are a process-wide singleton, so they need the lookup handed to them; the
    // presenter below gets its own through its input.
    SessionLabels::instance()->setTextLookup(table.lookup());

    library::testing::ServicesHarness harness;
    model::HXUser user = library::testing::signedIn("u1");
    user.name = "apex_ayla";
    harness.start(user);
    harness.services().filters().setSelectedGames({model::GameId::forzaMotorsport, model::GameId::f125});
    const auto fixture = testing::storeHomeFixture(harness.db(), "u1");

    auto clock = std::make_shared<testing::ManualClock>();
    auto reporter = std::make_shared<test_support::RecordingCrashReporter>();
    SessionHomeStore store([&harness] { return &harness.services(); });
    // Both presenters take the fixed kHomeNow as their wall clock, so what they derive from the
    // current time does not change with the day the test runs.
    HomeMenuPresenter menu({.clock = clock,
                            .reporter = reporter,
                            .store = &store,
                            .wallClock = [] { return testing::kHomeNow; },
                            .destinations = ScreenRegistry::program().rail()});
    DesktopHomePresenter home({.clock = clock,
                               .reporter = reporter,
                               .store = &store,
                               .texts = table.lookup(),
                               .displayLanguage = [] { return std::string("en"); },
                               .wallClock = [] { return testing::kHomeNow; }});
    home.setUserName(QString::fromStdString(user.name));
    menu.start(QStringLiteral("2.3.0"), QStringLiteral("412"), false);
    home.start();
    store.openEnded();
    clock->advance(5ms);
    ASSERT_TRUE(home.hasLastSession());
    ASSERT_EQ(home.lastSession()->id, fixture.last.id);

    qmlProblems.clear();
    // Installed before the view exists, so that warnings from loading the QML count as well as
    // those from drawing it.
    const auto previous = qInstallMessageHandler(recordProblems);
    QQuickView view;
    addQmlImportPath(*view.engine());
    view.setColor(QColor(0x1E, 0x1E, 0x1E));
    view.setResizeMode(QQuickView::SizeViewToRootObject);
    // The import path and the initial properties must be in place before setSource(), which
    // creates the root object; properties given later would not reach it.
    view.setInitialProperties({{QStringLiteral("menuPresenter"), QVariant::fromValue<QObject*>(&menu)},
                               {QStringLiteral("homePresenter"), QVariant::fromValue<QObject*>(&home)}});
    view.setSource(QUrl::fromLocalFile(QStringLiteral(HALVEX_HOME_CASE)));
    ASSERT_EQ(view.status(), QQuickView::Ready);
    // The spy must exist before show(), or the first frame could be swapped unseen and the wait
    // would run out after ten seconds.
    QSignalSpy drawn(&view, &QQuickWindow::frameSwapped);
    view.show();
    ASSERT_TRUE(drawn.wait(10'000));
    const QImage image = view.grabWindow();
    qInstallMessageHandler(previous);
    EXPECT_TRUE(qmlProblems.isEmpty()) << qmlProblems.join(QLatin1Char('\n')).toStdString();

    const std::filesystem::path folder = std::filesystem::path(HALVEX_SCREENSHOT_DIR) / "home";
    std::filesystem::create_directories(folder);
    const auto file = folder / "home_page_database.png";
    ASSERT_FALSE(image.isNull());
    // The view sizes itself to its root object, so this checks the page's own width.
    EXPECT_EQ(image.width(), 1380);
    ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "PNG"));
    std::printf("screenshot %s\n", file.string().c_str());

    // The singleton and the application outlive this test, while the table and the translator are
    // locals, so both are detached before those go.
    SessionLabels::instance()->setTextLookup({});
    QCoreApplication::removeTranslator(&english->translator());
}

} // namespace
} // namespace halvex::app
