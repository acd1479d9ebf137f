// halvex_screenshot: renders one QML case with fixed inputs and writes it as a
// PNG, so that a person can look at a widget or screen.
//
//     halvex_screenshot <case.qml> <out.png> [--texts <table.json>]
//
// Always on the offscreen platform with the software renderer, whatever the
// environment says, so every machine draws the same picture. The case's root
// item gives the size of the image; the backdrop is a dark grey unless the
// case paints its own. A QML warning or error, a case that does not load or
// a first frame that never comes fails the run (exit code 1). --texts gives
// the labels a translation table: a JSON object from key to text. QML's
// qsTrId shows the program's English table.

#include "app/ui/qml_modules.h"
#include "app/widgets/session_labels.h"

#include <cstdio>
#include <string>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickView>
#include <QTimer>
#include <QTranslator>
#include <QUrl>

namespace {

QStringList problems;

void recordProblems(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) {
        problems << message;
    }
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

bool loadTexts(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return false;
    }
    const auto table = QJsonDocument::fromJson(file.readAll()).object().toVariantMap();
    halvex::app::SessionLabels::instance()->setTextLookup(
        [table](std::string_view key, std::initializer_list<halvex::model::TextParam>) {
            const auto text = table.value(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())));
            return text.isValid() ? text.toString().toStdString() : std::string(key);
        });
    return true;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    qInstallMessageHandler(recordProblems);

    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 3 && !(args.size() == 5 && args[3] == QLatin1String("--texts"))) {
        std::fprintf(stderr, "usage: halvex_screenshot <case.qml> <out.png> [--texts <table.json>]\n");
        return 2;
    }
    if (args.size() == 5 && !loadTexts(args[4])) {
        return 1;
    }
    QTranslator english;
    if (!english.load(QStringLiteral(":/text/halvex_en.qm"))) {
        std::fprintf(stderr, "cannot load the English translation table\n");
        return 1;
    }
    QGuiApplication::installTranslator(&english);

    QQuickView view;
    halvex::app::addQmlImportPath(*view.engine());
    view.setColor(QColor(0x1E, 0x1E, 0x1E));
    view.setResizeMode(QQuickView::SizeViewToRootObject);
    view.setSource(QUrl::fromLocalFile(args[1]));
    if (view.status() != QQuickView::Ready || view.rootObject() == nullptr) {
        for (const auto& error : view.errors()) {
            std::fprintf(stderr, "%s\n", qPrintable(error.toString()));
        }
        return 1;
    }

    bool drawn = false;
    QObject::connect(&view, &QQuickWindow::frameSwapped, &app, [&] {
        drawn = true;
        app.quit();
    });
    QTimer::singleShot(10'000, &app, &QGuiApplication::quit);
    view.show();
    app.exec();
    if (!drawn) {
        std::fprintf(stderr, "no frame was drawn within 10 s\n");
        return 1;
    }

    const QImage image = view.grabWindow();
    if (image.isNull() || !image.save(args[2], "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    if (!problems.isEmpty()) {
        std::fprintf(stderr, "%lld QML warning(s) while rendering\n",
                     static_cast<long long>(problems.size()));
        return 1;
    }
    std::printf("%s\n", qPrintable(args[2]));
    return 0;
}
