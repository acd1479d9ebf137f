/*
 * Keeps the indicator's inputs and the frame computed from them. Progress and diameter go through
 * recompute, which rebuilds the frame before it signals, while an index change only signals,
 * because the frame does not depend on the entry.
 */
#include "app/widgets/loading_circle_state.h"

#include "app/theme/color_math.h"

#include <cmath>

namespace halvex::app {

LoadingCircleState::LoadingCircleState(QObject* parent)
    : QObject(parent) {
    recompute();
}

void LoadingCircleState::setProgress(double progress) {
    // NaN never equals itself, so without the finite check it would pass as a change each time and
    // spoil every angle.
    if (!std::isfinite(progress) || progress == progress_) {
        return;
    }
    progress_ = progress;
    recompute();
}

void LoadingCircleState::setDiameter(double diameter) {
    if (!std::isfinite(diameter) || diameter <= 0 || diameter == diameter_) {
        return;
    }
    diameter_ = diameter;
    recompute();
}

void LoadingCircleState::setEntryIndex(int index) {
    // Reduced before the comparison, so setting 4 while the index is 0 is no change.
    index = ((index % 4) + 4) % 4;
    if (index == entryIndex_) {
        return;
    }
    entryIndex_ = index;
    emit frameChanged();
}

void LoadingCircleState::advance() {
    entryIndex_ = (entryIndex_ + 1) % 4;
    emit frameChanged();
}

QString LoadingCircleState::letter() const {
    return QString(QChar::fromLatin1(loadingCircleEntries()[shownLoadingCircleEntry(entryIndex_)].letter));
}

QColor LoadingCircleState::color() const {
    return argb(loadingCircleEntries()[shownLoadingCircleEntry(entryIndex_)].color);
}

LoadingArc LoadingCircleState::arc(std::size_t layer) const {
    const auto& source = frame_.arcs[layer];
    LoadingArc arc;
    arc.visible = source.visible;
    arc.sweep = source.sweep;
    arc.rotation = source.rotation;
    // The layer's opacity is folded into the colour here; LoadingArc carries none of its own.
    arc.color = withOpacity(color(), source.opacity);
    return arc;
}

void LoadingCircleState::recompute() {
    frame_ = loadingCircleFrame(progress_, diameter_);
    emit frameChanged();
}

} // namespace halvex::app
