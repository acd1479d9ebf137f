/*
 * Supplies the colours, gradients, font faces and component measures of the user interface, all
 * computed from constants on each call, with no state kept between calls. C++ reaches the single
 * object through instance(), and a QML engine through create(), which returns the same one. The
 * first use creates it and registers the bundled fonts, so the application object must exist by
 * then. The grouped values are maps that QML reads by key, so the compiler does not notice a
 * renamed key.
 */
#include "app/theme/theme_provider.h"

#include "app/theme/bundled_fonts.h"
#include "app/theme/color_math.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace halvex::app {
namespace {

// The bytes run alpha, red, green, blue, and the leading FF means opaque. These colours are
// shared: a change to this one also reaches the button, the selected chip, the accent and the card
// shadow.
constexpr unsigned int kPrimary = 0xFFFF4500;
constexpr unsigned int kSecondary = 0xFF008B8B;
constexpr unsigned int kSurface = 0xFFF5F5F5;
constexpr unsigned int kOnSurface = 0xFF191C1D;
constexpr unsigned int kSurfaceContainerHighest = 0xFFE7E0EC;
constexpr unsigned int kOnSurfaceVariant = 0xFF49454F;
// Used through chipColor(), which replaces the opaque alpha.
constexpr unsigned int kChipBase = 0xFF2E2A2A;

// Red 234, green 244, blue 250: the cool white of dividers and card borders.
QColor coolWhite(double opacity) {
    return withOpacity(QColor(234, 244, 250), opacity);
}

// Position runs from 0 at the gradient's start to 1 at its end; the lists below give their stops
// in rising order.
QVariantMap stop(double position, const QColor& color) {
    return {{"position", position}, {"color", color}};
}

// The input field's three borders share the radius and the gap and differ in colour and width
// only.
QVariantMap outlineBorder(unsigned int color, double width) {
    return {{"radius", 6}, {"color", argb(color)}, {"width", width}, {"gap", 0}};
}

} // namespace

ThemeProvider::ThemeProvider(QObject* parent)
    : QObject(parent) {
    // Done here so that the faces are registered before anyone can ask this object for their
    // names.
    registerBundledFonts();
}

ThemeProvider* ThemeProvider::instance() {
    static ThemeProvider* theme = [] {
        // As a child of the application the object is deleted with it, so the pointer must not be
        // used after that.
        auto* created = new ThemeProvider(QCoreApplication::instance());
        // Keeps a QML engine from deleting the object, which C++ code and other engines may still
        // be using.
        QQmlEngine::setObjectOwnership(created, QQmlEngine::CppOwnership);
        return created;
    }();
    return theme;
}

ThemeProvider* ThemeProvider::create(QQmlEngine*, QJSEngine*) {
    return instance();
}

// Each call builds a new map, so a caller that changes its copy does not alter the theme.
QVariantMap ThemeProvider::colorScheme() const {
    return {
        {"primary", argb(kPrimary)},
        {"onPrimary", argb(0xFFFFFFFF)},
        {"secondary", argb(kSecondary)},
        {"onSecondary", argb(0xFFFFFFFF)},
        {"tertiary", argb(0xFF1E90FF)},
        {"onTertiary", argb(0xFFFFFFFF)},
        {"error", argb(0xFFB3261E)},
        {"onError", argb(0xFFFFFFFF)},
        {"errorContainer", argb(0xFFF9DEDC)},
        {"onErrorContainer", argb(0xFF410E0B)},
        {"surface", argb(kSurface)},
        {"onSurface", argb(kOnSurface)},
        {"surfaceContainerHighest", argb(kSurfaceContainerHighest)},
        {"onSurfaceVariant", argb(kOnSurfaceVariant)},
        {"outline", argb(0xFF333333)},
        {"shadow", argb(0xFF000000)},
        {"onInverseSurface", argb(0xFFEFF1F1)},
    };
}

// The inner maps are written out as QVariantMap so that each becomes a single value of the outer
// one. The checkbox and chip entries call the methods below, which keeps them equal to what those
// methods return on their own.
QVariantMap ThemeProvider::components() const {
    return {
        {"appBar", QVariantMap{{"background", argb(kSurface)},
                               {"foreground", argb(kOnSurface)},
                               {"elevation", 0},
                               {"surfaceTint", argb(kSurface)}}},
        // The medium shape: corner radius 8, no border line.
        {"listTile", QVariantMap{{"radius", 8}, {"selectedColor", argb(kSecondary)}}},
        {"divider", QVariantMap{{"color", coolWhite(0.1)}, {"thickness", 0.5}}},
        {"bottomAppBar", QVariantMap{{"color", argb(kSurface)}, {"elevation", 0}}},
        {"bottomNavigationBar", QVariantMap{{"background", argb(kSurfaceContainerHighest)},
                                            {"elevation", 0},
                                            {"selectedItem", argb(kOnSurface)},
                                            {"unselectedItem", argb(kOnSurfaceVariant)},
                                            {"allItemsShown", true},
                                            {"centredInLandscape", true}}},
        {"drawer", QVariantMap{{"background", argb(kSurface)}}},
        {"inputDecoration", QVariantMap{{"border", outlineBorder(kOnSurfaceVariant, 2.0)},
                                        {"focusedBorder", outlineBorder(0xFFE0E0E0, 1.2)},
                                        {"disabledBorder", outlineBorder(0xFFC4C4C4, 1.6)},
                                        {"labelColor", argb(0xFF565656)},
                                        {"labelWeight", 500},
                                        {"floatingLabel", true},
                                        {"dense", false},
                                        {"filled", false},
                                        {"horizontalInset", 12},
                                        {"verticalInset", 10}}},
        {"button", QVariantMap{{"height", 50}, {"color", argb(kPrimary)}, {"radius", 0}}},
        {"navigationBar",
         QVariantMap{{"background", argb(kSurface)}, {"labelColor", argb(kOnSurface)}, {"labelWeight", 600}}},
        {"checkbox", QVariantMap{{"fill", checkboxFill()}, {"mark", checkboxMark()}, {"radius", 4}}},
        {"chip", QVariantMap{{"selectedFill", chipColor(true, false)},
                             {"fill", chipColor(false, false)},
                             {"disabledColor", withOpacity(argb(kOnSurfaceVariant), 0.1)},
                             {"selectedColor", argb(kPrimary)},
                             {"surfaceTint", QColor(Qt::transparent)},
                             {"radius", 6},
                             {"labelColor", argb(kOnSurface)},
                             {"labelWeight", 500},
                             {"elevation", 0},
                             {"pressElevation", 0}}},
    };
}

QColor ThemeProvider::accent() const {
    return argb(kPrimary);
}

QColor ThemeProvider::pageBackground() const {
    return argb(kSurface);
}

// The middle stop lies past the centre, at 0.55, so the first colour step is stretched over
// slightly more than half the page. Red is the strongest channel in each stop, which makes the
// tone warm.
QVariantList ThemeProvider::pageGradient() const {
    return {stop(0.0, argb(0xFF0B0A0A)), stop(0.55, argb(0xFF151111)), stop(1.0, argb(0xFF1C1412))};
}

// The same positions as pageGradient(), but with blue as the strongest channel.
QVariantList ThemeProvider::coolPageGradient() const {
    return {stop(0.0, argb(0xFF0A0B0C)), stop(0.55, argb(0xFF101214)), stop(1.0, argb(0xFF14181C))};
}

// One near-black at both ends; only the alpha falls, from 235 (0.92 × 255 = 234.6) to 140
// (140.25), so more of the page shows through towards the end.
QVariantList ThemeProvider::cardGradient() const {
    return {stop(0.0, withOpacity(argb(0xFF080808), 0.92)), stop(1.0, withOpacity(argb(0xFF080808), 0.55))};
}

// Alpha 51, about twice the 26 of the divider in components().
QColor ThemeProvider::cardBorder() const {
    return coolWhite(0.2);
}

// The accent colour at alpha 31 (0.12 × 255 = 30.6), a faint glow rather than a dark shadow.
QColor ThemeProvider::cardShadow() const {
    return app::withOpacity(argb(kPrimary), 0.12);
}

// A neutral grey, unlike the cool white of the "divider" entry in components(), though both have
// alpha 26.
QColor ThemeProvider::thinDivider() const {
    return app::withOpacity(argb(0xFFE0E0E0), 0.1);
}

QString ThemeProvider::faceReadexPro() const {
    return bundledFaceReadexPro();
}

QString ThemeProvider::faceNotoSans() const {
    return bundledFaceNotoSans();
}

// This name resolves to the display font only through the substitution that registerBundledFonts()
// sets.
QString ThemeProvider::faceNasalization() const {
    return bundledFaceNasalization();
}

// Selection changes only the alpha: 153 when selected, 51 when not. The second argument has no
// effect on the result.
QColor ThemeProvider::chipColor(bool selected, bool) const {
    return app::withOpacity(argb(kChipBase), selected ? 0.6 : 0.2);
}

QColor ThemeProvider::checkboxFill() const {
    return argb(kSecondary);
}

QColor ThemeProvider::checkboxMark() const {
    return argb(kSurface);
}

QColor ThemeProvider::withOpacity(const QColor& color, double opacity) const {
    // The namespace prefix is essential: without it the name would mean this method itself, and
    // the call would never end.
    return app::withOpacity(color, opacity);
}

} // namespace halvex::app
