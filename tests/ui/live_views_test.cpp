/*
 * Checks the waiting-for-data status views on two levels: rule functions and the painter are
 * called directly and their numbers compared, while the WaitingForData page is loaded into a real
 * window and driven through properties and mouse clicks. For the page, the fixture routes the
 * desktop's http and https links to a UrlCatcher, so a click on the help link ends as a QUrl in a
 * list the test reads. Those handlers are process-wide, so the fixture installs them before each
 * page test and removes them afterwards.
 */
#include "app/live_views/live_status_painter.h"
#include "app/live_views/live_views.h"
#include "app/live_views/status_view_rules.h"
#include "app/screens/qml_modules.h"

#include <QDesktopServices>
#include <QImage>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using model::GameId;

TEST(LiveStatus, DiscsScaleWithTheSizeAndFadeOverThePeriod) {
    const auto discs = liveStatusDiscs(0.7, 0.25);
    EXPECT_DOUBLE_EQ(discs[0].diameter, 7.0);
    EXPECT_DOUBLE_EQ(discs[1].diameter, 10.5);
    EXPECT_DOUBLE_EQ(discs[2].diameter, 14.0);
    EXPECT_DOUBLE_EQ(discs[0].alpha, 0.8);
    EXPECT_DOUBLE_EQ(discs[1].alpha, 0.75);
    EXPECT_DOUBLE_EQ(discs[2].alpha, 0.75);
    EXPECT_DOUBLE_EQ(liveStatusDiscs(1.0, 0.0)[2].alpha, 1.0); // opaque flash at the start
    EXPECT_DOUBLE_EQ(liveStatusDiscs(1.0, 1.0)[2].alpha, 0.0);
}

TEST(LiveStatus, PainterDrawsTheFlashOverTheCore) {
    LiveStatusPainter painter;
    painter.setColor(QColor(0xF9, 0x17, 0x2B));
    painter.setStatusSize(1.0);
    painter.setProgress(0.0);
    EXPECT_DOUBLE_EQ(painter.implicitWidth(), 20.0);
    painter.setSize(QSizeF(20, 20));
    QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    painter.paint(&p);
    p.end();
    // At progress 0 the 20 px disc is opaque, so the pixel at (1, 10), beyond the inner radii of 5
    // and 7.5, already has the full colour. The corner lies about 14 px from the centre, outside
    // the radius of 10, and stays transparent.
    EXPECT_EQ(image.pixel(10, 10), qRgb(0xF9, 0x17, 0x2B));
    EXPECT_EQ(image.pixel(1, 10), qRgb(0xF9, 0x17, 0x2B)); // the outer disc
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
}

struct HelpCase {
    GameId game;
    const char* path;
};

TEST(WaitingForData, HelpPagePerGame) {
    const HelpCase cases[] = {
        {GameId::f125, "help/connect-f1-25"},
        {GameId::projectMotorRacing, "help/connect-project-motor-racing"},
        {GameId::forzaMotorsport, "help/connect"},
        {GameId::forzaHorizon5, "help/connect"},
        {GameId::lmu, "help/connect"},
    };
    LiveViews views;
    for (const auto& c : cases) {
        EXPECT_EQ(waitingForDataHelpPath(c.game), c.path);
        const QUrl url = views.helpPageUrl(static_cast<int>(c.game));
        EXPECT_TRUE(url.path().endsWith(QString::fromLatin1(c.path))) << url.toString().toStdString();
        EXPECT_TRUE(url.isValid());
    }
    // A number outside the table above still gets a page: 42 gives the same address as Forza
    // Motorsport.
    EXPECT_EQ(views.helpPageUrl(42), views.helpPageUrl(static_cast<int>(GameId::forzaMotorsport)));
}

TEST(SlidingAppBar, OffsetFollowsTheStandardEase) {
    EXPECT_DOUBLE_EQ(slidingAppBarOffset(0.0), 0.0);
    EXPECT_NEAR(slidingAppBarOffset(1.0), -1.0, 1e-12);
    // The curve (0.4, 0, 0.2, 1) is past 0.75 of its way at half time.
    EXPECT_LT(slidingAppBarOffset(0.5), -0.75);
    // The curve stands at about 0.78 at half time, so the two bounds enclose it closely; a linear
    // ramp would give -0.5 and fail the first one.
    EXPECT_GT(slidingAppBarOffset(0.5), -0.85);
}

// Receives the links the views open, in place of the system browser.
class UrlCatcher : public QObject {
    Q_OBJECT

public slots:
    // Must stay a slot named "open" that takes a QUrl, because QDesktopServices finds it by that
    // name at run time.
    void open(const QUrl& url) { opened.push_back(url); }

public:
    std::vector<QUrl> opened;
};

class WaitingView : public testing::Test {
protected:
    void SetUp() override {
        for (const char* scheme : {"http", "https"}) {
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher_, "open");
        }
        // The import path has to be known before setSource, which resolves the page's imports
        // while loading it.
        addQmlImportPath(*view_.engine());
        view_.setResizeMode(QQuickView::SizeRootObjectToView);
        view_.resize(420, 320);
        view_.setSource(QUrl(QStringLiteral("qrc:/halvex/qml/Halvex/LiveViews/WaitingForData.qml")));
        ASSERT_EQ(view_.status(), QQuickView::Ready);
        root()->setProperty("running", false);
        root()->setProperty("port", 5300);
        view_.show();
        // Mouse events are sent to the window itself, so the tests wait until it is really on
        // screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view_));
    }
    // The handlers point at catcher_, which dies with the fixture; left installed, the next opened
    // link would be sent to a destroyed object.
    void TearDown() override {
        for (const char* scheme : {"http", "https"}) {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        }
    }

    QQuickItem* root() { return view_.rootObject(); }
    QQuickItem* child(const char* name) { return root()->findChild<QQuickItem*>(QString::fromLatin1(name)); }

    // Scene coordinates equal window coordinates here, so the mapped corner can be clicked
    // directly. A failed ASSERT returns from this helper only, and the calling test runs on.
    void tapHelp() {
        QQuickItem* link = child("helpLink");
        ASSERT_NE(link, nullptr);
        // The tap margin: 5 px inside the area's edge, well off the text.
        const QPointF corner = link->mapToScene(QPointF(5, 5));
        QTest::mouseClick(&view_, Qt::LeftButton, Qt::NoModifier, corner.toPoint());
    }

    UrlCatcher catcher_;
    QQuickView view_;
};

TEST_F(WaitingView, HelpLinkOpensTheGamesPage) {
    root()->setProperty("game", static_cast<int>(GameId::forzaHorizon5));
    tapHelp();
    root()->setProperty("game", static_cast<int>(GameId::f125));
    tapHelp();
    // Both clicks must have arrived before the list is indexed. The game changes between them on
    // the same page, which shows that the link follows the property rather than the value at load.
    ASSERT_EQ(catcher_.opened.size(), 2u);
    EXPECT_TRUE(catcher_.opened[0].path().endsWith(QStringLiteral("help/connect")));
    EXPECT_TRUE(catcher_.opened[1].path().endsWith(QStringLiteral("help/connect-f1-25")));
}

TEST_F(WaitingView, OnlyTheDotFollowsTheTelemetryFlag) {
    QQuickItem* dot = child("liveDot");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->property("color").value<QColor>(), QColor(0xF9, 0x17, 0x2B));
    int otherChanges = 0;
    // The counters are connected after the page has been laid out, so they see only changes that
    // follow the flag. A status change that moved or resized its neighbours would raise the count.
    for (QQuickItem* item : root()->findChildren<QQuickItem*>()) {
        if (item != dot) {
            QObject::connect(item, &QQuickItem::implicitWidthChanged, [&] { ++otherChanges; });
            QObject::connect(item, &QQuickItem::widthChanged, [&] { ++otherChanges; });
        }
    }
    root()->setProperty("telemetryReceiving", true);
    EXPECT_EQ(dot->property("color").value<QColor>(), QColor(0x00, 0xFF, 0x15));
    EXPECT_EQ(otherChanges, 0);
}

} // namespace
} // namespace halvex::app

#include "live_views_test.moc"
