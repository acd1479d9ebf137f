// The session card grid: the staggered placement (the lower column, a tie
// within 1e-10 going left, two columns at every width) and the grid in QML
// over the fixture race, for the screen (values selectable) and for the
// share picture (no selection area anywhere).

#include "app/screens/qml_modules.h"
#include "app/session_insights/staggered_columns.h"
#include "session_insights_fixtures.h"

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

// Every expected place follows from a gap of 10 between columns and between cards. At width 410 a
// column is (410 - 10) / 2 = 200 wide, so the right one starts at 210, and a card under one of
// height 50 starts at 60. The total height has no gap after the last card. In the case with a NaN,
// the first card takes no height but still its gap, which is why the third lands at y 10.
TEST(StaggeredPlacement, EachCardGoesUnderTheLowerColumn) {
    const struct Case {
        const char* name;
        std::vector<double> heights;
        double width;
        std::vector<StaggeredPlace> places;
        double height;
    } cases[] = {
        {"the lower column", {100, 50, 30}, 410, {{0, 0, 0}, {1, 210, 0}, {1, 210, 60}}, 100},
        {"a tie goes left", {50, 50, 20}, 410, {{0, 0, 0}, {1, 210, 0}, {0, 0, 60}}, 80},
        {"within 1e-10 above", {50, 50 + 5e-11, 20}, 410, {{0, 0, 0}, {1, 210, 0}, {0, 0, 60}}, 80},
        {"within 1e-10 below", {50, 50 - 5e-11, 20}, 410, {{0, 0, 0}, {1, 210, 0}, {0, 0, 60}}, 80},
        {"lower by more", {50, 50 - 1e-6, 20}, 410, {{0, 0, 0}, {1, 210, 0}, {1, 210, 60 - 1e-6}}, 80 - 1e-6},
        {"narrow: still two columns", {40, 40, 40}, 30, {{0, 0, 0}, {1, 20, 0}, {0, 0, 50}}, 90},
        {"no width", {40, 40}, 0, {{0, 0, 0}, {1, 10, 0}}, 40},
        {"a height that is not a number counts as 0",
         {std::numeric_limits<double>::quiet_NaN(), 10, -5},
         410,
         {{0, 0, 0}, {1, 210, 0}, {0, 0, 10}},
         10},
        {"nothing", {}, 410, {}, 0},
    };
    for (const auto& c : cases) {
        const auto layout = staggeredPlacement(c.heights, c.width);
        // Stops the test on a wrong count, because the loop below indexes layout.places by the
        // expected length.
        ASSERT_EQ(layout.places.size(), c.places.size()) << c.name;
        for (std::size_t i = 0; i < c.places.size(); ++i) {
            EXPECT_EQ(layout.places[i].column, c.places[i].column) << c.name << " " << i;
            EXPECT_DOUBLE_EQ(layout.places[i].x, c.places[i].x) << c.name << " " << i;
            // The tolerance is wider than the 5e-11 of the tie cases, so there only the exact
            // column check above tells left from right. The 1e-6 of "lower by more" is still seen
            // here.
            EXPECT_NEAR(layout.places[i].y, c.places[i].y, 1e-9) << c.name << " " << i;
        }
        EXPECT_NEAR(layout.height, c.height, 1e-9) << c.name;
        // At width 0 the formula gives -5, and the expected column width is held at 0.
        EXPECT_DOUBLE_EQ(layout.columnWidth, std::max(0.0, (c.width - 10) / 2)) << c.name;
    }
}

// Walks the visual tree depth first, the item itself before its children. The item must not be
// null, and the pointers gathered are valid only while that tree lives.
void collect(QQuickItem* item, std::vector<QQuickItem*>& out) {
    out.push_back(item);
    for (QQuickItem* child : item->childItems()) {
        collect(child, out);
    }
}

// The engine is declared before the root so that it is destroyed after it. The items are plain
// pointers into the root's tree and own nothing.
struct Grid {
    QQmlEngine engine;
    std::unique_ptr<QObject> root;
    std::vector<QQuickItem*> items;

    explicit Grid(bool sharing) {
        // Has to come before the component is compiled, since its QML imports
        // Halvex.Test.SessionInsights.
        testing::registerSessionInsightsFixtures();
        addQmlImportPath(engine);
        QQmlComponent component(&engine);
        component.setData(QByteArrayLiteral("import QtQuick\n"
                                            "import Halvex.SessionInsights\n"
                                            "import Halvex.Test.SessionInsights\n"
                                            "SessionCardGrid {\n"
                                            "    width: 720\n"
                                            "    animate: false\n"
                                            "    sharing: ") +
                              (sharing ? "true" : "false") +
                              "\n    presenter: fixture.presenter\n"
                              "    SessionCardsFixture { id: fixture }\n"
                              "    Component.onCompleted: fixture.show(\"forza\", {beta: true})\n"
                              "}\n",
                          QUrl(QStringLiteral("file:///grid.qml")));
        // EXPECT rather than ASSERT, because a fatal assertion returns from its function and
        // cannot be used in a constructor. If loading fails, the cast below gives null and the
        // items stay empty.
        EXPECT_TRUE(component.isReady()) << component.errorString().toStdString();
        root.reset(component.create());
        EXPECT_TRUE(root) << component.errorString().toStdString();
        if (auto* item = qobject_cast<QQuickItem*>(root.get())) {
            // The grid is never put in a window here, so its columns are laid out by a direct call
            // before a test reads positions.
            for (auto* columns : item->findChildren<StaggeredColumns*>()) {
                columns->layout();
            }
            collect(item, items);
        }
    }

    std::vector<QQuickItem*> cards() const {
        std::vector<QQuickItem*> found;
        for (auto* item : items) {
            if (item->objectName().startsWith(QStringLiteral("sessionCard_"))) {
                found.push_back(item);
            }
        }
        return found;
    }

    // Goes by the class name as a string, which needs no private Qt header. Classes derived from
    // QQuickTextEdit count too.
    std::size_t selectionAreas() const {
        return static_cast<std::size_t>(std::count_if(
            items.begin(), items.end(), [](QQuickItem* item) { return item->inherits("QQuickTextEdit"); }));
    }
};

TEST(SessionCardGrid, TheSharePictureHasNoSelectionArea) {
    const Grid screen(false);
    const Grid picture(true);
    // Without cards the check for zero selection areas would pass on an empty grid.
    ASSERT_FALSE(picture.cards().empty());
    EXPECT_EQ(picture.cards().size(), screen.cards().size());
    EXPECT_GT(screen.selectionAreas(), screen.cards().size());
    EXPECT_EQ(picture.selectionAreas(), 0u);
}

TEST(SessionCardGrid, CardsFillBothColumnsAtTheirWidth) {
    const Grid grid(false);
    const auto cards = grid.cards();
    ASSERT_GE(cards.size(), 2u);
    double bottom[2] = {0.0, 0.0};
    for (auto* card : cards) {
        // From the width of 720 in the QML: (720 - 10) / 2 = 355, and the second column starts at
        // 355 + 10 = 365.
        EXPECT_DOUBLE_EQ(card->width(), 355.0);
        ASSERT_TRUE(card->x() == 0.0 || card->x() == 365.0) << card->x();
        const int column = card->x() == 0.0 ? 0 : 1;
        EXPECT_GT(card->height(), 0.0);
        bottom[column] = std::max(bottom[column], card->y() + card->height());
    }
    EXPECT_GT(bottom[0], 0.0);
    EXPECT_GT(bottom[1], 0.0);
    // The grid is as high as its lower column reaches, with no gap added below the last card.
    EXPECT_DOUBLE_EQ(qobject_cast<QQuickItem*>(grid.root.get())->implicitHeight(),
                     std::max(bottom[0], bottom[1]));
}

} // namespace
} // namespace halvex::app
