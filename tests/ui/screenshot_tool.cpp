// halvex_screenshot: renders one QML case with fixed inputs and writes it as a
// PNG, so that a person can look at a widget or screen.
//
//     halvex_screenshot <case.qml> <out.png> [--texts <table.json> | --language <code>]
//
// Always on the offscreen platform with the software renderer, whatever the
// environment says, so every machine draws the same picture. The case's root
// item gives the size of the image; the backdrop is a dark grey unless the
// case paints its own. A QML warning or error, a case that does not load or
// a first frame that never comes fails the run (exit code 1); a case whose
// root item has a `settled` property is drawn once it is true (within 45 s).
// --texts gives
// the labels a translation table: a JSON object from key to text. --language
// uses the program's own compiled tables instead, in that language with the
// English fallback, for the labels and for qsTrId in the case.
//
//     halvex_screenshot --language <code> --size <W>x<H> --out <folder> <case.qml>...
//
// draws several cases in one run, each in a window of that size (the root
// item takes the window's size; a root with `panels: true`, several panels
// of a screen side by side, keeps its own) as <folder>/<case>.png, and
// checks every visible text of each picture (text_fit_check.h): a text wider
// than its box, cut off where it is not meant to elide, or running past a
// clip or the window fails the run with the case, the language, the text
// and its widths.

#include "app/screens/qml_modules.h"
#include "app/text/qm_language_texts.h"
#include "app/widgets/session_labels.h"
#include "chart_fixtures.h"
#include "compare_screen_fixtures.h"
#include "comparison_fixtures.h"
#include "insights_fixtures.h"
#include "overlay_fixtures.h"
#include "session_insights_fixtures.h"
#include "session_insights_screen_fixture.h"
#include "text/translation_table.h"
#include "text_fit_check.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>
#include <QUrl>

namespace {

constexpr int kFrameBoundMs = 10'000;
// A settling case reads and decodes laps in the background, under the
// sanitizers on a loaded machine.
constexpr int kSettleBoundMs = 45'000;
constexpr int kSettledFrameDelayMs = 300;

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

// The compiled tables of `code` and English, for the labels and for qsTrId.
class LanguageTables {
public:
    bool load(const QString& code) {
        const auto english = QmLanguageTexts::load(QStringLiteral(":/text/halvex_en.qm"));
        const auto chosen = QmLanguageTexts::load(QStringLiteral(":/text/halvex_%1.qm").arg(code));
        if (!english || !chosen) {
            std::fprintf(stderr, "no compiled table for %s\n", qPrintable(code));
            return false;
        }
        table_.addLanguage("en", english);
        table_.addLanguage(code.toStdString(), chosen);
        table_.setLocale(halvex::text::Locale{code.toStdString(), std::nullopt});
        table_.setFallbackLocale(halvex::text::Locale{"en", std::nullopt});
        // The translator installed last is asked first.
        for (const auto& texts : {english, chosen}) {
            QCoreApplication::installTranslator(&texts->translator());
            kept_.push_back(texts);
        }
        halvex::app::SessionLabels::instance()->setTextLookup(table_.lookup());
        return true;
    }

private:
    using QmLanguageTexts = halvex::app::text::QmLanguageTexts;
    halvex::text::TranslationTable table_;
    std::vector<std::shared_ptr<QmLanguageTexts>> kept_;
};

// Draws `casePath` in `view` and writes it to `out`; with `size`, the window
// has that size and the root item takes it, otherwise the root item gives the
// window its size. Returns the picture's problems (none when it was drawn
// and written without a QML warning); `checkText` adds the texts that do
// not fit.
QStringList shoot(const QString& casePath, const QString& out, const std::optional<QString>& language,
                  const std::optional<QSize>& size, bool checkText) {
    problems.clear();
    QStringList found;
    QQuickView view;
    halvex::app::addQmlImportPath(*view.engine());
    // Qt.uiLanguage names the language of --language, for the cases whose
    // presenters take it as the display language.
    if (language) {
        view.engine()->setUiLanguage(*language);
    }
    view.setColor(QColor(0x1E, 0x1E, 0x1E));
    view.setResizeMode(QQuickView::SizeViewToRootObject);
    view.setSource(QUrl::fromLocalFile(casePath));
    if (view.status() != QQuickView::Ready || view.rootObject() == nullptr) {
        for (const auto& error : view.errors()) {
            found << error.toString();
        }
        found << QStringLiteral("the case did not load");
        return found;
    }
    // A case whose root sets `panels` shows one screen several times side by
    // side, each panel at the screen's size: it keeps its own size.
    if (size && !view.rootObject()->property("panels").toBool()) {
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(*size);
    }

    // A case whose root has `settled` (a presenter reading in the
    // background) is drawn once it is true: a frame asked for a moment after.
    QObject* root = view.rootObject();
    const bool waits = root->metaObject()->indexOfProperty("settled") >= 0;
    const int boundMs = waits ? kSettleBoundMs : kFrameBoundMs;
    bool settled = !waits;
    bool drawn = false;
    QEventLoop loop;
    QObject::connect(&view, &QQuickWindow::frameSwapped, &loop, [&] {
        if (settled) {
            drawn = true;
            loop.quit();
        }
    });
    QTimer poll;
    poll.setInterval(50);
    QTimer settleDelay;
    settleDelay.setSingleShot(true);
    settleDelay.setInterval(kSettledFrameDelayMs);
    QObject::connect(&settleDelay, &QTimer::timeout, &view, [&] {
        settled = true;
        view.update();
    });
    QObject::connect(&poll, &QTimer::timeout, &view, [&] {
        if (!settled && root->property("settled").toBool()) {
            poll.stop();
            settleDelay.start();
        }
    });
    if (waits) {
        poll.start();
    }
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    bound.start(boundMs);
    view.show();
    loop.exec();
    if (!drawn) {
        found << QString::asprintf(
            waits ? "the case did not settle within %d s" : "no frame was drawn within %d s", boundMs / 1000);
        return found;
    }

    const QImage image = view.grabWindow();
    if (image.isNull() || !image.save(out, "PNG")) {
        found << QStringLiteral("cannot write %1").arg(out);
    }
    if (checkText) {
        for (const auto& misfit : halvex::app::testing::textsThatDoNotFit(view)) {
            found << misfit;
        }
    }
    if (!problems.isEmpty()) {
        found << QStringLiteral("%1 QML warning(s) while rendering").arg(problems.size());
    }
    return found;
}

int usage() {
    std::fprintf(stderr,
                 "usage: halvex_screenshot <case.qml> <out.png> [--texts <table.json> | --language <code>]\n"
                 "       halvex_screenshot --language <code> --size <W>x<H> --out <folder> <case.qml>...\n");
    return 2;
}

// The second form: every case in the language at the size, each picture's
// texts checked.
int shootAll(const QStringList& args) {
    QString code;
    QString folder;
    std::optional<QSize> size;
    QStringList cases;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == QLatin1String("--language") && hasValue) {
            code = args[++i];
        } else if (arg == QLatin1String("--out") && hasValue) {
            folder = args[++i];
        } else if (arg == QLatin1String("--size") && hasValue) {
            const QStringList parts = args[++i].split(QLatin1Char('x'));
            if (parts.size() == 2 && parts[0].toInt() > 0 && parts[1].toInt() > 0) {
                size = QSize(parts[0].toInt(), parts[1].toInt());
            }
        } else if (arg.startsWith(QLatin1String("--"))) {
            return usage();
        } else {
            cases << arg;
        }
    }
    if (code.isEmpty() || folder.isEmpty() || !size || cases.isEmpty()) {
        return usage();
    }
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(folder));
        return 1;
    }
    LanguageTables tables;
    if (!tables.load(code)) {
        return 1;
    }
    int failed = 0;
    for (const auto& casePath : cases) {
        const QString stem = QFileInfo(casePath).completeBaseName();
        const QString out = folder + QLatin1Char('/') + stem + QStringLiteral(".png");
        const QStringList found = shoot(casePath, out, code, size, true);
        for (const auto& problem : found) {
            std::fprintf(stderr, "%s [%s]: %s\n", qPrintable(stem), qPrintable(code), qPrintable(problem));
        }
        if (found.isEmpty()) {
            std::printf("%s\n", qPrintable(out));
        } else {
            ++failed;
        }
    }
    if (failed > 0) {
        std::fprintf(stderr, "%d of %lld case(s) failed in %s\n", failed,
                     static_cast<long long>(cases.size()), qPrintable(code));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    qInstallMessageHandler(recordProblems);
    // The chart cases' made-up lap, axes and grids.
    halvex::app::testing::registerChartFixtures();
    // The overlay cases' composition.
    halvex::app::testing::registerOverlayFixtures();
    // The comparison cases' driven laps, and the comparison screen's, the
    // lap picker's and the lap insights menu's fixture database.
    halvex::app::testing::registerComparisonFixtures();
    halvex::app::testing::registerCompareScreenFixtures();
    // The lap insights cases' fixture laps.
    halvex::app::testing::registerInsightsFixtures();
    // The session insights cases' driven race.
    halvex::app::testing::registerSessionInsightsFixtures();
    // The session insights screen's object over a driven race.
    halvex::app::testing::registerSessionInsightsScreenFixture();

    const QStringList args = QGuiApplication::arguments();
    if (args.size() > 1 && args[1].startsWith(QLatin1String("--"))) {
        return shootAll(args);
    }
    const bool texts = args.size() == 5 && args[3] == QLatin1String("--texts");
    const bool language = args.size() == 5 && args[3] == QLatin1String("--language");
    if (args.size() != 3 && !texts && !language) {
        return usage();
    }
    if (texts && !loadTexts(args[4])) {
        return 1;
    }
    LanguageTables tables;
    if (language && !tables.load(args[4])) {
        return 1;
    }
    const QStringList found = shoot(
        args[1], args[2], language ? std::optional<QString>(args[4]) : std::nullopt, std::nullopt, false);
    for (const auto& problem : found) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
    }
    if (!found.isEmpty()) {
        return 1;
    }
    std::printf("%s\n", qPrintable(args[2]));
    return 0;
}
