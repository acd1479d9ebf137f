// Qt Quick Test for the app's QML, with the app's modules on the import path.

#include "app/screens/qml_modules.h"
#include "chart_fixtures.h"
#include "compare_screen_fixtures.h"
#include "overlay_fixtures.h"
#include "session_insights_screen_fixture.h"

#include <QObject>
#include <QQmlEngine>
#include <QtQuickTest>

class QuickTestSetup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable() {
        halvex::app::testing::registerChartFixtures();
        halvex::app::testing::registerOverlayFixtures();
        halvex::app::testing::registerCompareScreenFixtures();
        halvex::app::testing::registerSessionInsightsScreenFixture();
    }
    void qmlEngineAvailable(QQmlEngine* engine) { halvex::app::addQmlImportPath(*engine); }
};

QUICK_TEST_MAIN_WITH_SETUP(ui, QuickTestSetup)

#include "quick_test_main.moc"
