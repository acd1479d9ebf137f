// The screenshot runs' check that every visible text fits, over small scenes
// in a window of 300x100: which texts it reports and which it leaves alone.

#include "text_fit_check.h"

#include <string_view>

#include <QDir>
#include <QFile>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace halvex::app::testing {
namespace {

constexpr const char* kLongText = "A label far too long for the narrow box it was given";

struct FitScene {
    const char* name;
    const char* body;     // the children of a 300x100 Item
    const char* reported; // part of the one line reported; empty: nothing is
};

class TextFitCheck : public ::testing::TestWithParam<FitScene> {};

// Draws the scene in a window of its root's size and checks it; `file`
// names the QML file (the check tells the meant-to-elide texts by it).
QStringList misfitsOf(const QString& body, const QString& file = QStringLiteral("FitScene.qml")) {
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(file);
    QFile qml(path);
    if (!qml.open(QIODevice::WriteOnly)) {
        return {QStringLiteral("cannot write the scene")};
    }
    qml.write(QStringLiteral("import QtQuick\nItem { width: 300; height: 100\n%1\n}\n").arg(body).toUtf8());
    qml.close();
    QQuickView view;
    view.setResizeMode(QQuickView::SizeViewToRootObject);
    view.setSource(QUrl::fromLocalFile(path));
    if (view.status() != QQuickView::Ready) {
        return {QStringLiteral("the scene did not load")};
    }
    QSignalSpy drawn(&view, &QQuickWindow::frameSwapped);
    view.show();
    if (!drawn.wait(10'000)) {
        return {QStringLiteral("the scene was not drawn")};
    }
    return textsThatDoNotFit(view);
}

TEST_P(TextFitCheck, ReportsOnlyTheTextsThatDoNotFit) {
    const FitScene& scene = GetParam();
    QString body = QString::fromUtf8(scene.body);
    if (body.contains(QLatin1String("%1"))) {
        body = body.arg(QLatin1String(kLongText));
    }
    const QStringList misfits = misfitsOf(body);
    if (std::string_view(scene.reported).empty()) {
        EXPECT_TRUE(misfits.isEmpty()) << misfits.join(QLatin1Char('\n')).toStdString();
    } else {
        ASSERT_EQ(misfits.size(), 1) << misfits.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(misfits[0].contains(QLatin1String(scene.reported))) << misfits[0].toStdString();
        const QLatin1String shown(
            std::string_view(scene.body).find("%1") != std::string_view::npos ? kLongText : "Lap time");
        EXPECT_TRUE(misfits[0].contains(shown)) << misfits[0].toStdString();
        EXPECT_TRUE(misfits[0].contains(QLatin1String("FitScene.qml"))) << misfits[0].toStdString();
    }
}

const FitScene kScenes[] = {
    {"FitsItsBox", R"(Text { width: 290; text: "Lap time" })", ""},
    {"WiderThanItsBox", R"(Text { width: 40; text: "%1" })", "wider than its box"},
    {"WiderThanItsBoxLessPadding",
     R"(Text { width: 60; leftPadding: 30; rightPadding: 25; text: "Lap time" })", "wider than its box"},
    {"CutOffWhereItElides", R"(Text { width: 40; elide: Text.ElideRight; text: "%1" })", "cut off"},
    {"WrapsInItsBox", R"(Text { width: 120; wrapMode: Text.WordWrap; text: "%1" })", ""},
    {"InvisibleIsNotChecked", R"(Text { visible: false; width: 40; text: "%1" })", ""},
    {"TransparentIsNotChecked", R"(Item { opacity: 0; Text { width: 40; text: "%1" } })", ""},
    {"PassesItsParentsClip", R"(Item { width: 60; height: 40; clip: true; Text { text: "%1" } })",
     "passes the clip"},
    {"PassesTheWindow", R"(Text { x: 200; text: "%1" })", "passes the clip"},
    {"RightAlignedPassesTheWindowsLeft",
     R"(Text { x: -190; width: 200; horizontalAlignment: Text.AlignRight; text: "Lap time" })",
     "passes the clip"},
    {"WhollyOutsideItsClipIsNotShown",
     R"(Item { width: 60; height: 40; clip: true; Text { y: 50; text: "%1" } })", ""},
    {"ScrolledSidewaysIsMeantToPassTheEdges",
     R"(Flickable { width: 100; height: 40; clip: true; contentWidth: 600; Text { x: 250; text: "%1" } })",
     ""},
};

INSTANTIATE_TEST_SUITE_P(Scenes, TextFitCheck, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<FitScene>& param) { return param.param.name; });

TEST(TextFitCheckMeantToElide, OnlyTheListedFileMayElide) {
    // A car's name is cut inside its LabelText, declared in CarName.qml.
    const QString eliding =
        QStringLiteral(R"(Item { Text { width: 40; elide: Text.ElideRight; text: "%1" } })")
            .arg(QLatin1String(kLongText));
    EXPECT_TRUE(misfitsOf(eliding, QStringLiteral("CarName.qml")).isEmpty());
    EXPECT_EQ(misfitsOf(eliding, QStringLiteral("SessionRow.qml")).size(), 1);
    // Meant to elide is not meant to paint past the box.
    const QString wide = QStringLiteral(R"(Text { width: 40; text: "%1" })").arg(QLatin1String(kLongText));
    EXPECT_EQ(misfitsOf(wide, QStringLiteral("CarName.qml")).size(), 1);
}

} // namespace
} // namespace halvex::app::testing
