/*
 * Builds and replaces the overlay's panel boxes from window size reports, controller and frame
 * signals, and the stored layout. setMedia and updatePanelLayer both run layoutPass, which
 * computes the defaults that makeBoxes then reads, so a pass has to come before the first boxes.
 * Boxes are replaced as a whole set, while the panel contents are made once and live as long as
 * the presenter. start connects the signals, and after close it does nothing.
 */
#include "app/overlay/overlay_screen_presenter.h"

#include "app/overlay/main_overlay_presenter.h"
#include "model/fixed_decimals.h"
#include "model/required.h"

#include <algorithm>
#include <string>
#include <utility>

#include <QMetaObject>

namespace halvex::app {

namespace {

using overlay::LayoutSize;

// The log formatter takes a SimViewport, so layout sizes are converted first. A missing size stays
// missing instead of turning into 0 x 0.
std::optional<shell::SimViewport> logSize(std::optional<LayoutSize> size) {
    if (!size) {
        return std::nullopt;
    }
    return shell::SimViewport{size->width, size->height};
}

std::string sizeText(std::optional<LayoutSize> size) {
    return shell::formatLogSize(logSize(size));
}

} // namespace

OverlayScreenPresenter::OverlayScreenPresenter(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies)) {
    model::required(deps_.frame, "OverlayScreenPresenter", "the overlay screen's frame");
    model::required(deps_.log, "OverlayScreenPresenter", "the overlay log");
    model::required(deps_.reporter, "OverlayScreenPresenter", "a crash reporter");
    store_ = std::make_shared<overlay::BoxLayoutStore>(
        model::required(deps_.layoutStore, "OverlayScreenPresenter", "the layout store"));
    // The fallback is queued, not called directly: layoutPass asks for the sync before it has
    // renewed defaults_, so a sync run on the spot would make new boxes from the previous
    // viewport's defaults. With this as the context object, Qt drops the call if the presenter is
    // destroyed first.
    if (!deps_.afterFrame) {
        deps_.afterFrame = [this](std::function<void()> work) {
            QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
        };
    }
    // Position i follows kOverlayPanels here, in defaults_ and in boxes_, which is what lets the
    // other methods pair them by index alone.
    for (std::size_t i = 0; i < overlay::kPanelCount; ++i) {
        contents_[i] = new OverlayPanelContent(overlay::kOverlayPanels[i], this);
    }
}

OverlayScreenPresenter::~OverlayScreenPresenter() {
    close();
}

void OverlayScreenPresenter::start() {
    // A second start would connect every signal twice, so it returns early.
    if (started_ || closed_) {
        return;
    }
    started_ = true;
    MainOverlayPresenter& frame = *deps_.frame;
    OverlayController& controller = frame.controller();
    connections_ = {
        connect(&controller, &OverlayController::overlayVisibleChanged, this, [this] { updatePanelLayer(); }),
        connect(&frame, &MainOverlayPresenter::displayDataChanged, this,
                [this] {
                    updatePanelLayer();
                    rebuildContents();
                }),
        connect(&controller, &OverlayController::refresh, this, &OverlayScreenPresenter::refresh),
        connect(&controller, &OverlayController::menuIndexChanged, this,
                [this] { refresh({content(overlay::PanelId::menu).refreshId()}); }),
        connect(&frame, &MainOverlayPresenter::panelVisibilityChanged, this,
                &OverlayScreenPresenter::visibilityChanged),
    };
    // Catches up with whatever the controller and the frame already held before the connections
    // were made.
    rebuildContents();
    updatePanelLayer();
}

void OverlayScreenPresenter::close() {
    if (closed_) {
        return;
    }
    // An after-frame sync may still be waiting at this point. It holds only a weak pointer to
    // alive_ and checks the flag, so clearing it turns that sync into a no-op.
    closed_ = true;
    *alive_ = false;
    for (const auto& connection : connections_) {
        disconnect(connection);
    }
    connections_.clear();
    for (OverlayPanelBox* box : boxes_) {
        box->deleteLater();
    }
    boxes_.clear();
}

bool OverlayScreenPresenter::editing() const {
    return deps_.frame->editing();
}

QVariantList OverlayScreenPresenter::boxList() const {
    QVariantList list;
    for (OverlayPanelBox* box : boxes_) {
        list.append(QVariant::fromValue<QObject*>(box));
    }
    return list;
}

QVariantList OverlayScreenPresenter::panelList() const {
    QVariantList list;
    for (OverlayPanelContent* content : contents_) {
        list.append(QVariant::fromValue<QObject*>(content));
    }
    return list;
}

// Uses the enum's value as the index, so the PanelId values have to stay in the order of
// kOverlayPanels.
OverlayPanelContent& OverlayScreenPresenter::content(overlay::PanelId panel) const {
    return *contents_[static_cast<std::size_t>(panel)];
}

LayoutSize OverlayScreenPresenter::boxScreen() const {
    if (const auto& sim = deps_.simulatedViewport) {
        return {sim->width, sim->height};
    }
    return media_ ? media_->size : LayoutSize{};
}

// The smaller ratio wins so that the whole simulated viewport fits the window: 1920 x 1080 in a
// 960 x 600 window gives 0.5 and about 0.556, hence 0.5. The negated comparisons also send a NaN
// side to 1.0, as they do zero and negative ones.
double OverlayScreenPresenter::stackScale() const {
    const auto& sim = deps_.simulatedViewport;
    if (!sim || !media_ || !media_->size.positive() || !(sim->width > 0) || !(sim->height > 0)) {
        return 1.0;
    }
    return std::min(media_->size.width / sim->width, media_->size.height / sim->height);
}

void OverlayScreenPresenter::setMedia(double width, double height, double devicePixelRatio,
                                      double physicalWidth, double physicalHeight,
                                      double viewDevicePixelRatio) {
    setMedia({.size = {width, height},
              .devicePixelRatio = devicePixelRatio,
              .view = overlay::FirstView{{physicalWidth, physicalHeight}, viewDevicePixelRatio}});
}

void OverlayScreenPresenter::setMedia(const overlay::MediaData& media) {
    // A window being laid out reports 0 x 0, then its width alone: not a
    // screen to lay the panels out on, nor to remember as the editing one.
    if (closed_ || !media.size.positive()) {
        return;
    }
    media_ = media;
    // Emitted even while the panels are hidden, because the stack's size and scale depend on the
    // media data alone.
    emit stackChanged();
    if (!panelLayerShown_) {
        return;
    }
    // Boxes that already exist get their new defaults and screen inside this pass and are kept.
    // They are missing here when the layer was switched on before any size was known, in which
    // case updatePanelLayer only set the flag and left the making to this method.
    layoutPass();
    // The panel layer is built once the screen's size is known.
    if (boxes_.empty()) {
        makeBoxes();
        emit boxesChanged();
    }
}

void OverlayScreenPresenter::updatePanelLayer() {
    if (closed_) {
        return;
    }
    const bool shown =
        deps_.frame->controller().overlayVisible() && (deps_.frame->displayData() || editing());
    if (shown == panelLayerShown_) {
        return;
    }
    panelLayerShown_ = shown;
    // The old boxes are set aside before the layout pass, so it does not update boxes about to go.
    // The clear is needed because a moved-from vector has no guaranteed content.
    std::vector<OverlayPanelBox*> old = std::move(boxes_);
    boxes_.clear();
    if (shown && media_) {
        layoutPass();
        makeBoxes();
    }
    emit boxesChanged();
    // After the delegates that bind to them have been let go.
    for (OverlayPanelBox* box : old) {
        box->deleteLater();
    }
    emit panelLayerShownChanged(shown);
}

// Needs media_ to be set, since it is dereferenced without a check; both callers see to that.
void OverlayScreenPresenter::layoutPass() {
    const auto effective = overlay::resolveEffectiveViewport(*media_, editing(), *store_);
    if (const auto& n = effective.normalised) {
        deps_.log->append("runtime viewport normalized to editing raw=" + sizeText(n->raw) +
                          " edit=" + sizeText(n->edit) + " scale=" + model::fixedDecimals(n->scale, 3) +
                          " dpr=" + model::fixedDecimals(n->devicePixelRatio, 3));
    }
    const auto& sim = deps_.simulatedViewport;
    // A simulated viewport replaces the effective one for the layout, but the log line below still
    // gives both, as sim and real.
    const LayoutSize layout = sim ? LayoutSize{sim->width, sim->height} : effective.viewport;
    // The comparison is with the last viewport recorded, not with the last pass, so small steps
    // add up. From a recorded width of 1920, a pass at 1920.6 changes nothing, but the next at
    // 1921.2 is 1.2 away and is logged and synced.
    if (!lastViewport_ || overlay::differsByMoreThanOne(*lastViewport_, layout)) {
        const auto& view = media_->view;
        deps_.log->append(
            "viewport change real=" + sizeText(effective.viewport) + " mq=" + sizeText(media_->size) +
            " effective=" + sizeText(layout) + " sim=" + shell::formatLogSize(sim) +
            " mqDpr=" + model::fixedDecimals(media_->devicePixelRatio, 3) +
            " viewDpr=" + (view ? model::fixedDecimals(view->devicePixelRatio, 3) : std::string("null")) +
            " physical=" + sizeText(view ? std::optional<LayoutSize>(view->physicalSize) : std::nullopt) +
            " logicalFromPhysical=" + sizeText(media_->logicalFromPhysical()));
        lastViewport_ = layout;
        syncAfterFrame(layout);
    }
    // Recomputed on every pass, also when the viewport moved too little for a sync.
    defaults_ = overlay::buildOverlayDefaults(layout);
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        boxes_[i]->setDefaults(defaults_[i]);
        boxes_[i]->setScreen(boxScreen());
    }
    rebuildContents();
}

// The work may be run by an injected scheduler after this object is gone. The weak pointer then
// fails to lock, and after close the flag is false, so this is touched only when both checks pass.
// The viewport is captured by value, so each queued sync keeps the size it was asked for.
void OverlayScreenPresenter::syncAfterFrame(LayoutSize viewport) {
    deps_.afterFrame([this, viewport, alive = std::weak_ptr<bool>(alive_)] {
        if (const auto live = alive.lock(); live && *live) {
            sync(viewport);
        }
    });
}

void OverlayScreenPresenter::sync(LayoutSize viewport) {
    if (!viewport.positive()) {
        return;
    }
    deps_.log->append("sync-layout start viewport=" + sizeText(viewport));
    const auto result = overlay::syncPersistedLayoutForViewport(*store_, viewport);
    // Without a rescale the revision stays as it is, and so do the boxes on screen.
    if (result.result == overlay::LayoutSync::Result::unchanged) {
        deps_.log->append("sync-layout skipped: viewport unchanged");
        return;
    }
    deps_.log->append("sync-layout resize prev=" + sizeText(result.previous) +
                      " next=" + sizeText(result.next) + " scaleX=" + model::fixedDecimals(result.scaleX, 4) +
                      " scaleY=" + model::fixedDecimals(result.scaleY, 4) +
                      " sizeScale=" + model::fixedDecimals(result.sizeScale, 4));
    deps_.log->append("sync-layout complete");
    // The stored rectangles have just changed under the existing boxes, so these are replaced by
    // new ones that start from the store.
    raiseRevision();
}

void OverlayScreenPresenter::raiseRevision() {
    // Raised before makeBoxes, which passes the number to each box. While the panels are hidden
    // only the number moves, and boxesChanged still has to go out because it also announces
    // layoutRevision.
    ++layoutRevision_;
    std::vector<OverlayPanelBox*> old = std::move(boxes_);
    boxes_.clear();
    if (panelLayerShown_ && media_) {
        makeBoxes();
    }
    emit boxesChanged();
    for (OverlayPanelBox* box : old) {
        box->deleteLater();
    }
}

// Appends one box per panel, so boxes_ has to be empty on entry, and defaults_ has to match the
// current viewport.
void OverlayScreenPresenter::makeBoxes() {
    MainOverlayPresenter& frame = *deps_.frame;
    for (std::size_t i = 0; i < overlay::kPanelCount; ++i) {
        const auto& panel = overlay::kOverlayPanels[i];
        auto* box = new OverlayPanelBox(
            {.store = store_,
             .content = contents_[i],
             .revision = layoutRevision_,
             .defaults = defaults_[i],
             .switchedOn = frame.panelVisible(panel.visibilityKey),
             .onVisibilityChanged = [this, key = panel.visibilityKey](
                                        bool visible) { deps_.frame->setPanelVisible(key, visible); }},
            this);
        boxes_.push_back(box);
        box->setScreen(boxScreen());
    }
}

void OverlayScreenPresenter::visibilityChanged() {
    for (OverlayPanelBox* box : boxes_) {
        box->setSwitchedOn(deps_.frame->panelVisible(box->content().panel().visibilityKey));
    }
}

overlay::PanelContentInputs OverlayScreenPresenter::contentInputs() const {
    const OverlayController& controller = deps_.frame->controller();
    const auto& state = controller.state();
    return {.menuIndex = controller.menuIndex(),
            .game = state.gameId,
            .lastLapTime = state.lastLapTime,
            .distance = state.distance,
            .editing = editing()};
}

void OverlayScreenPresenter::rebuildContents() {
    // Taken once, so all panels are judged by the same state.
    const auto inputs = contentInputs();
    for (OverlayPanelContent* content : contents_) {
        content->rebuild(overlay::panelContentBuilt(content->panel().id, inputs));
    }
}

// Unlike rebuildContents, this touches only panels whose refresh id is in the list; an id that no
// panel has is ignored.
void OverlayScreenPresenter::refresh(const QStringList& ids) {
    if (closed_) {
        return;
    }
    const auto inputs = contentInputs();
    for (OverlayPanelContent* content : contents_) {
        if (ids.contains(content->refreshId())) {
            content->refresh(overlay::panelContentBuilt(content->panel().id, inputs));
        }
    }
}

void OverlayScreenPresenter::exitCustomization() {
    deps_.frame->controller().exitOverlay();
}

void OverlayScreenPresenter::restoreDefaults() {
    if (closed_) {
        return;
    }
    try {
        // Before the first size report and without a simulated viewport, boxScreen would give an
        // empty size, so the restore is told that no screen is known.
        const bool known = media_ || deps_.simulatedViewport;
        overlay::restoreOverlayPositionsToDefaults(*store_, known ? std::optional<LayoutSize>(boxScreen())
                                                                  : std::nullopt);
        // Reached only if the restore did not throw. After a failure there, the boxes stay as they
        // were and the exception goes to the crash reporter.
        raiseRevision();
    } catch (...) {
        deps_.reporter->captureException(std::current_exception());
    }
}

} // namespace halvex::app
