// The key capture dialog's page in a window of its own over its presenter:
// keys typed in its window reach the presenter, keys typed in another
// window of the program do not, and Confirm hands back what was typed.

#include "app/input_bindings/keyboard_capture_presenter.h"
#include "app/screens/qml_modules.h"
#include "manual_clock.h"
#include "support/recording_crash_reporter.h"

#include <memory>
#include <vector>

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

TEST(KeyboardCaptureDialog, KeysReachThePresenterOnlyFromTheDialogsOwnWindow) {
    std::vector<int> captured;
    KeyboardCapturePresenter presenter({
        .clock = std::make_shared<testing::ManualClock>(),
        .reporter = std::make_shared<test_support::RecordingCrashReporter>(),
        .onCaptured = [&captured](int key, std::vector<model::ModifierKey>) { captured.push_back(key); },
        .onCancelled = [] {},
    });

    QQuickView dialog;
    addQmlImportPath(*dialog.engine());
    dialog.setInitialProperties({{QStringLiteral("presenter"), QVariant::fromValue<QObject*>(&presenter)}});
    dialog.setSource(QUrl(QStringLiteral("qrc:/halvex/qml/Halvex/InputBindings/KeyboardCaptureDialog.qml")));
    ASSERT_EQ(dialog.status(), QQuickView::Ready) << dialog.errors().value(0).toString().toStdString();
    dialog.show();

    // Another window of the program, active, with an item that takes keys.
    QQuickWindow other;
    QQuickItem field(other.contentItem());
    field.forceActiveFocus();
    other.show();
    other.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QTest::keyClick(&other, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(presenter.combination(), QString());

    dialog.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));

    QTest::keyPress(&dialog, Qt::Key_Control);
    QTest::keyPress(&dialog, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(presenter.combination(), QStringLiteral("Ctrl + R"));
    QTest::keyRelease(&dialog, Qt::Key_R, Qt::ControlModifier);
    QTest::keyRelease(&dialog, Qt::Key_Control);

    QQuickItem* confirm = dialog.rootObject()->findChild<QQuickItem*>(QStringLiteral("keyCaptureConfirm"));
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(confirm->isEnabled());
    QTest::mouseClick(&dialog, Qt::LeftButton, {}, confirm->mapToScene(QPointF(10, 10)).toPoint());
    EXPECT_EQ(captured, std::vector<int>{Qt::Key_R});
}

} // namespace
} // namespace halvex::app
