#include "text_fit_check.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include <QFileInfo>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>

namespace halvex::app::testing {
namespace {

// Subpixel rounding between a text's measured and laid-out width.
constexpr qreal kTolerancePx = 1.0;

// The texts that elide by design: a value whose length the user, the game or
// a device chooses, in a box the layout cannot grow. Matched by the QML file
// that declares the Text or one of the items around it (a name inside
// CarName.qml's LabelText), and, when given, the Text's objectName.
struct MeantToElide {
    std::string_view file;
    std::string_view objectName;
    std::string_view reason;
};

constexpr MeantToElide kMeantToElide[] = {
    {"CarName.qml", "", "a car's name from the game's tables, at most two lines beside its class badge"},
    {"TrackName.qml", "", "a track's name and layout as the game names them, beside the flag"},
    {"ShiftLightsBody.qml", "shiftProfileName", "a shift-light profile's name, as long as the user typed it"},
    {"ShiftLightsBody.qml", "shiftActiveProfileName", "the active profile's name, at most half the row"},
    {"BindingRow.qml", "bindingAssignment",
     "a device's button as the device names it, in a chip of at most "
     "38 % of the row"},
};

// Items around a text that may still name the file it belongs to: the
// LabelText inside a CarName, its loader and its root.
constexpr int kDeclaringAncestors = 3;

QLatin1String latin1(std::string_view text) {
    return QLatin1String(text.data(), static_cast<qsizetype>(text.size()));
}

QString declaredIn(const QQuickItem& item) {
    const QQmlContext* context = qmlContext(&item);
    return context != nullptr ? QFileInfo(context->baseUrl().path()).fileName() : QString();
}

bool meantToElide(const QQuickItem& item) {
    for (const auto& entry : kMeantToElide) {
        if (!entry.objectName.empty() && item.objectName() != latin1(entry.objectName)) {
            continue;
        }
        const QQuickItem* around = &item;
        for (int level = 0; around != nullptr && level <= kDeclaringAncestors; ++level) {
            if (declaredIn(*around) == latin1(entry.file)) {
                return true;
            }
            around = around->parentItem();
        }
    }
    return false;
}

QString describe(const QQuickItem& item, qreal needs, qreal has, const char* what) {
    QString text = item.property("text").toString().simplified();
    if (text.size() > 80) {
        text = text.left(77) + QStringLiteral("...");
    }
    const QString name =
        item.objectName().isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(item.objectName());
    return QStringLiteral("\"%1\" needs %2 px, has %3 px (%4; %5%6 in %7)")
        .arg(text)
        .arg(needs, 0, 'f', 1)
        .arg(has, 0, 'f', 1)
        .arg(QLatin1String(what))
        .arg(QString::fromLatin1(item.metaObject()->className()))
        .arg(name)
        .arg(declaredIn(item));
}

bool scrollsSideways(const QQuickItem& item) {
    return item.inherits("QQuickFlickable") &&
           item.property("contentWidth").toReal() > item.width() + kTolerancePx;
}

// `clip` is null inside a sideways-scrolling view: its texts are meant to run
// past its edges, and so past whatever holds it.
void checkText(const QQuickItem& item, const std::optional<QRectF>& clip, QStringList& misfits) {
    if (item.property("text").toString().trimmed().isEmpty()) {
        return;
    }
    const qreal left = item.property("leftPadding").toReal();
    const qreal right = item.property("rightPadding").toReal();
    const qreal box = item.width() - left - right;
    const qreal content = item.property("contentWidth").toReal();
    const bool elides = item.property("elide").toInt() != Qt::ElideNone;
    if (elides && item.property("truncated").toBool()) {
        if (!meantToElide(item)) {
            misfits << describe(item, item.property("implicitWidth").toReal() - left - right, box, "cut off");
        }
    } else if (content > box + kTolerancePx) {
        misfits << describe(item, content, box, "wider than its box");
        return;
    }

    if (!clip) {
        return;
    }
    // The painted line, placed in the box by the alignment.
    const int align = item.property("effectiveHorizontalAlignment").toInt();
    const qreal painted = std::min(content, std::max(box, 0.0));
    qreal x = left;
    if ((align & Qt::AlignRight) != 0) {
        x = left + box - painted;
    } else if ((align & Qt::AlignHCenter) != 0) {
        x = left + (box - painted) / 2;
    }
    const QRectF line = item.mapRectToScene(QRectF(x, 0, painted, std::max(item.height(), 1.0)));
    if (!line.intersects(*clip)) {
        return; // not shown at all: scrolled away, or a page off the window
    }
    if (line.left() < clip->left() - kTolerancePx || line.right() > clip->right() + kTolerancePx) {
        misfits << describe(item, line.width(), line.intersected(*clip).width(),
                            "passes the clip or the window");
    }
}

void walk(const QQuickItem& item, std::optional<QRectF> clip, QStringList& misfits) {
    if (!item.isVisible() || item.opacity() <= 0.0) {
        return;
    }
    if (item.inherits("QQuickText")) {
        checkText(item, clip, misfits);
    }
    if (scrollsSideways(item)) {
        clip.reset();
    } else if (item.clip() && clip) {
        clip = clip->intersected(item.mapRectToScene(QRectF(0, 0, item.width(), item.height())));
    }
    for (const QQuickItem* child : item.childItems()) {
        walk(*child, clip, misfits);
    }
}

} // namespace

QStringList textsThatDoNotFit(QQuickWindow& window) {
    QStringList misfits;
    walk(*window.contentItem(), QRectF(0, 0, window.width(), window.height()), misfits);
    return misfits;
}

} // namespace halvex::app::testing
