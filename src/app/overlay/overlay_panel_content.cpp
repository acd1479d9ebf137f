/*
 * Keeps one panel's built flag and refresh count for its bindings: rebuild announces the flag only
 * when it changes, while refresh counts and announces every call.
 */
#include "app/overlay/overlay_panel_content.h"

namespace halvex::app {

namespace {

QString text(std::string_view value) {
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

} // namespace

OverlayPanelContent::OverlayPanelContent(const overlay::OverlayPanel& panel, QObject* parent)
    : QObject(parent)
    , panel_(panel)
    , refreshId_(text(panel.refreshId)) {}

QString OverlayPanelContent::positionKey() const {
    return text(panel_.positionKey);
}

QString OverlayPanelContent::titleKey() const {
    return text(panel_.titleKey);
}

void OverlayPanelContent::rebuild(bool built) {
    if (built_ != built) {
        built_ = built;
        emit builtChanged(built_);
    }
}

// The flag is settled first, so handlers of refreshed already read the current built value.
void OverlayPanelContent::refresh(bool built) {
    rebuild(built);
    ++refreshCount_;
    emit refreshed();
}

} // namespace halvex::app
