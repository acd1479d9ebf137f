/*
 * Reports a start-up failure on standard error and, where possible, in a window.
 * `showStartupError` blocks until the user dismisses that window, so whatever the caller still
 * holds stays held until then. `platformStartFailure` works while the application object is still
 * being built, so it writes text only and ends the process itself on a fatal message.
 */
#include "runner/startup_error.h"

#include <cstdio>
#include <cstdlib>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#ifdef _WIN32
#include <windows.h>
#endif

namespace halvex::runner {

void showStartupError(const QString& message) {
    std::fprintf(stderr, "halvex: %s\n", qPrintable(message));
    std::fflush(stderr);
#ifdef _WIN32
    const std::wstring text = message.toStdWString();
    ::MessageBoxW(nullptr, text.c_str(), L"Halvex", MB_OK | MB_ICONERROR);
#else
    const QString platform = QGuiApplication::platformName();
    // The name is empty until a QGuiApplication exists, as when the display check fails before one
    // is made.
    if (platform.isEmpty() || platform == QLatin1String("offscreen") ||
        platform == QLatin1String("minimal")) {
        return;
    }
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
import QtQuick
import QtQuick.Controls
Window {
    property string message
    title: "Halvex"
    width: 520; height: 200
    minimumWidth: 320; minimumHeight: 160
    visible: true
    color: "#191919"
    Column {
        anchors.fill: parent; anchors.margins: 24; spacing: 20
        Text { width: parent.width; wrapMode: Text.WordWrap; textFormat: Text.PlainText
               color: "white"; font.pixelSize: 14; text: "Halvex could not start.\n\n" + message }
        Button { text: "OK"; onClicked: Qt.quit() }
    }
    onClosing: Qt.quit()
})",
                      QUrl());
    QObject* window = component.createWithInitialProperties({{QStringLiteral("message"), message}});
    if (window == nullptr) {
        return;
    }
    // `Qt.quit()` only emits the engine's signal; without this connection the OK button would
    // leave `exec()` running.
    QObject::connect(&engine, &QQmlEngine::quit, qApp, &QCoreApplication::quit);
    QGuiApplication::exec();
    delete window;
#endif
}

void platformStartFailure(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
        return;
    }
    std::fprintf(stderr, "halvex: the window cannot open: %s\n", qPrintable(message));
    std::fflush(stderr);
    // Returning from a fatal message would let Qt abort. `_Exit` runs no destructors or exit
    // handlers.
    std::_Exit(1);
}

} // namespace halvex::runner
