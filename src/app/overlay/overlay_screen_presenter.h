#pragma once

// The overlay screen's layout, what MainOverlay.qml binds to: whether the
// panel layer shows (the overlay is shown, and the panels show live data or
// the overlay is in editing mode; else only the almost empty layer), the ten
// panel boxes of the current layout revision, each panel's content state,
// the stack's size and scale (the simulated viewport drawn scaled from the
// window's top-left), and the editing panel's two actions.
//
// QML reports the window's media data (setMedia); the boxes are made once it
// is known. While the panel layer shows, each report is a layout pass: the effective and the layout viewport
// (overlay_layout.h); when the layout viewport moved by more than 1 px since
// the last pass, the "viewport change" line is logged and the layout sync
// runs once after the frame, rescaling the stored rectangles; a sync that
// rescaled raises the layout revision, and the boxes are made anew from the
// store. The boxes see the simulated viewport when one is given, else the
// media size. Hiding the panels discards the boxes; showing them again makes
// new ones, which hydrate from the store; the last layout viewport survives,
// so the same size runs no sync.
//
// The panels' contents are rebuilt when the ticker announces their refresh
// id (and the menu when its page changes) and whenever the screen builds.
//
// Main thread only.

#include "app/overlay/overlay_panel_box.h"
#include "app/overlay/overlay_panel_content.h"
#include "model/box.h"
#include "model/crash_reporter.h"
#include "overlay/overlay_layout.h"
#include "shell/overlay_process_log.h"
#include "shell/sim_viewport.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QObject>
#include <QStringList>
#include <QVariantList>

namespace halvex::app {

class MainOverlayPresenter;

class OverlayScreenPresenter final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool editing READ editing CONSTANT)
    Q_PROPERTY(bool panelLayerShown READ panelLayerShown NOTIFY panelLayerShownChanged)
    Q_PROPERTY(QVariantList boxes READ boxList NOTIFY boxesChanged)
    Q_PROPERTY(QVariantList panels READ panelList CONSTANT)
    Q_PROPERTY(int layoutRevision READ layoutRevision NOTIFY boxesChanged)
    Q_PROPERTY(double stackWidth READ stackWidth NOTIFY stackChanged)
    Q_PROPERTY(double stackHeight READ stackHeight NOTIFY stackChanged)
    Q_PROPERTY(double stackScale READ stackScale NOTIFY stackChanged)

public:
    // Runs `work` once after the frame being drawn.
    using AfterFrame = std::function<void(std::function<void()> work)>;

    struct Dependencies {
        MainOverlayPresenter* frame = nullptr;          // required
        std::shared_ptr<model::Box> layoutStore;        // required
        shell::OverlayLog* log = nullptr;               // required
        std::shared_ptr<model::CrashReporter> reporter; // required
        std::optional<shell::SimViewport> simulatedViewport;
        // None: after the events already queued.
        AfterFrame afterFrame;
    };

    explicit OverlayScreenPresenter(Dependencies dependencies, QObject* parent = nullptr);
    ~OverlayScreenPresenter() override;

    // Follows the controller and the frame from now on; close stops that and
    // discards the boxes.
    void start();
    void close();

    bool editing() const;
    bool panelLayerShown() const { return panelLayerShown_; }
    const std::vector<OverlayPanelBox*>& boxes() const { return boxes_; }
    QVariantList boxList() const;
    QVariantList panelList() const;
    OverlayPanelContent& content(overlay::PanelId panel) const;
    int layoutRevision() const { return layoutRevision_; }
    const std::optional<overlay::LayoutSize>& lastViewport() const { return lastViewport_; }
    // The size the panel boxes see: the simulated viewport, else the media size.
    overlay::LayoutSize boxScreen() const;
    double stackWidth() const { return boxScreen().width; }
    double stackHeight() const { return boxScreen().height; }
    double stackScale() const;

    // The window's media data: its logical size and device pixel ratio, the
    // first view's physical size and ratio (a ratio of 0: no view). A size
    // with a side not above 0 is not taken.
    Q_INVOKABLE void setMedia(double width, double height, double devicePixelRatio, double physicalWidth,
                              double physicalHeight, double viewDevicePixelRatio);
    void setMedia(const overlay::MediaData& media);

    // The editing panel: the exit (the process ends with 0 once the layout
    // and the settings are on disk) and the restore of the default layout.
    Q_INVOKABLE void exitCustomization();
    Q_INVOKABLE void restoreDefaults();

signals:
    void panelLayerShownChanged(bool shown);
    void boxesChanged();
    void stackChanged();

private:
    void updatePanelLayer();
    void layoutPass();
    void syncAfterFrame(overlay::LayoutSize viewport);
    void sync(overlay::LayoutSize viewport);
    void raiseRevision();
    void makeBoxes();
    void discardBoxes();
    void rebuildContents();
    void refresh(const QStringList& ids);
    void visibilityChanged();
    overlay::PanelContentInputs contentInputs() const;

    Dependencies deps_;
    std::shared_ptr<overlay::LayoutStore> store_;
    std::array<OverlayPanelContent*, overlay::kPanelCount> contents_{};
    std::vector<OverlayPanelBox*> boxes_;
    std::optional<overlay::MediaData> media_;
    std::optional<overlay::LayoutSize> lastViewport_;
    overlay::OverlayDefaults defaults_ = overlay::buildReferenceOverlayDefaults();
    std::vector<QMetaObject::Connection> connections_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    int layoutRevision_ = 0;
    bool panelLayerShown_ = false;
    bool started_ = false;
    bool closed_ = false;
};

} // namespace halvex::app
