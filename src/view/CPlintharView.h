#pragma once
// A drawing window's view: the canvas of one open drawing (held by the
// document manager). It paints the drawing into a back buffer at its zoom,
// hands mouse events and keys to the current tool, turns the rest of the keys
// into editing commands and runs the view's entries of the command table. It
// repaints because the drawing, the shared settings or the drawing's state
// say they changed.

#include "commands/TableEntry.h"
#include "dialogs/LayerTreeImages.h"
#include "edit/BrickGroup.h"
#include "edit/SelectedBrick.h"
#include "filecommands/DiskWatch.h"
#include "filecommands/DocumentManager.h"
#include "filecommands/FileCommandContext.h"
#include "model/DrawingState.h"
#include "model/SharedSettings.h"
#include "render/HitTest.h"
#include "render/OrthoFrame.h"
#include "render/OrthoKind.h"
#include "render/SceneRepaint.h"
#include "render/ViewZoom.h"
#include "view/ToolBox.h"

#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class Prompts;
class FileChooser;
class LogList;
class QDialog;
class PrinterSystem;
struct PaintReport;
class Progress;
class QSinglePointEvent;
struct ToolEvent;

class CPlintharView : public QWidget {
    Q_OBJECT
public:
    // The canvas of `drawing`, which outlives it.
    CPlintharView(ManagedDrawing& drawing, SharedSettings& settings, Prompts& prompts, FileChooser& chooser,
                  QWidget* parent = nullptr);
    // A view on its own (tests, benchmarks) keeps a new drawing of its own.
    CPlintharView(SharedSettings& settings, Prompts& prompts, FileChooser& chooser,
                  QWidget* parent = nullptr);
    ~CPlintharView() override;

    // The drawing this window shows.
    ManagedDrawing& Document() { return Shown; }
    DrawingState& State() { return Drawing; }
    const DrawingState& State() const { return Drawing; }
    // Which file a command could not open or write, and why: to the debug log
    // and the status bar, beside a box whose words stay as they are.
    void ReportFileError(const QString& line);
    SharedSettings& Settings() { return Shared; }
    const SharedSettings& Settings() const { return Shared; }

    // Before the window closes: asks to save unsaved changes. True when the
    // window may close.
    bool QuerySave();

    // Reads a drawing named on the command line or in the recent-file list.
    bool OpenPath(const QString& path);

    // Posts the redraw command (57682) to this view.
    void RequestRedraw();
    // Paints the scene into the back buffer now and shows it.
    void PaintNow();
    // The picture last painted (what the window shows), in the screen's device
    // pixels: size() times its devicePixelRatio(), which is 1 on most screens.
    const QImage& Picture() const { return BackBuffer; }
    // True while the back buffer is being painted.
    bool IsPainting() const { return Painting; }

    // The view's entries of the command table (ViewCommands.cpp): the commands
    // the active drawing window runs.
    static std::span<const TableEntry<CPlintharView>> Commands();
    // True when the view's entry of `id` has a handler whose rule lets it run now.
    bool HandlesCommand(CommandId id) const;
    // Runs the view's entry of `id`, as a command posted to this view does.
    void RunCommand(CommandId id);

    // What Undo and Redo would take back or do again, for the Edit menu; empty
    // when there is nothing.
    QString UndoName() const;
    QString RedoName() const;

    // The window's zoom, one of ZoomSteps(): Actual Size (1) when it opens.
    // It belongs to the window, not to the drawing, and is never saved.
    double ZoomFactor() const { return Zoom; }
    // Zooms to the nearest allowed factor about the scene's origin and asks for
    // one repaint; nothing when the factor does not change.
    void SetZoomFactor(double factor);

    // The bricks the Select tool chose; empty until it chooses some.
    const BrickGroup& Group() const { return ChosenBricks; }
    // Replaces the group and repaints its outline; GroupChanged follows a change.
    void SetGroup(BrickGroup group);

    // The tool the mouse works with: Place when the window opens.
    ToolKind CurrentToolKind() const { return Tools.InUse(); }
    Tool& CurrentTool() { return Tools.Current(); }
    // Puts the current tool down (its gesture ends) and takes up `kind`.
    // Taking up Place lets go of the group, whose keys are the Select tool's.
    void SetTool(ToolKind kind);
    // Tells the status bar what the current tool says now.
    void SayToolStatus();
    // Shows the overlays (the group's frame, the tool's) anew over the
    // picture as it is, without painting the scene.
    void UpdateOverlay();
    // How many times the window was put on the screen (picture and overlays).
    int ScreenPaintCount() const { return ScreenPaints; }

    // The point of the scene, in its screen coordinates at Actual Size, that
    // the window shows at `windowPoint` through the zoom: every mapping of the
    // pointer onto the drawing, for placing and for picking, goes through here.
    QPointF ScenePointOf(QPointF windowPoint) const;
    // The position in drawing units on the active layer's plane under the
    // scene point `scenePoint`, unrounded.
    QPointF PlanePointOf(QPointF scenePoint) const;
    // The zoom of this window about the scene's origin as the offsets now put it.
    ViewZoom CurrentZoom() const;
    // The brick drawn topmost under the pointer at `pointer`, among the shown layers.
    std::optional<BrickHit> BrickUnderPointer(QPointF pointer) const;

    // Which way the window looks at the drawing: planometric when empty, else
    // an elevation or the plan (OrthoWindow.cpp). It belongs to the window,
    // not to the drawing, and is never saved.
    std::optional<OrthoKind> Orthographic() const { return Ortho; }
    // Looks the other way; an elevation or the plan opens with the drawing
    // centred at the window's zoom. A tool's gesture under way ends.
    void SetOrthographic(std::optional<OrthoKind> kind);
    // Where an elevation or the plan is painted now: 0.25 pixels a millimetre
    // (one drawing unit a pixel) times the zoom, about the window's own pan.
    OrthoFrame CurrentOrthoFrame() const;
    // Moves an elevation or the plan by `by` window pixels.
    void PanOrtho(QPointF by);
    // Fit Drawing in an elevation or the plan: the largest zoom step at which
    // the drawing's faces fit inside the margin, centred. False when even the
    // smallest step cannot show them whole.
    bool FitOrthoToWindow();
    // The brick whose face an elevation or the plan shows at `pointer`.
    std::optional<BrickHit> OrthoBrickUnderPointer(QPointF pointer) const;

    LogList* DebugLogWindow() const { return LogWindow; }
    // How many times the scene has been painted: one action paints it once.
    int ScenePaintCount() const { return ScenePaints; }
    // Whether the last paint of the scene painted only what changed.
    bool LastPaintWasPartial() const { return Repaint.LastPaintWasPartial(); }
    // What keeps the picture up to date, for its settings.
    SceneRepaint& Repainter() { return Repaint; }

    // The choosers: the layer chooser (32776), the style chooser (32799) and the
    // brick chooser of the key b. Tests put scripted ones in their place.
    std::function<void()> ChooseLayer;
    std::function<void()> ChooseStyle;
    BrickChooser ChooseBrick;

    // Posts a command to the window that owns this view's dialogs (the main
    // window, which routes it to the active view). Until a main window sets
    // it, commands are posted to this view itself.
    std::function<void(CommandId)> PostToOwner;

    // Brings forward another drawing window that shows the file `path`; false
    // when none does. The main window sets it; until then there is none.
    std::function<bool(const QString& path)> ShowOtherWindowOf;

    // The watch on this drawing's file, which the drawing keeps.
    DiskWatch& FileOnDisk() { return Disk; }

    // The message boxes of this view, for the dialogs it opens.
    Prompts& UserMessages() { return UserPrompts; }
    // The file dialog of this view, for the dialogs it opens.
    FileChooser& FileDialog() { return Chooser; }

    // The open grid-width and mortar-width dialogs of this window, each empty
    // while none is open; deleted with the view.
    QPointer<QDialog> GridWidthDialog;
    QPointer<QDialog> MortarWidthDialog;

    // The icons of the layer manager's tree, shared by every manager of this window.
    const LayerTreeImages TreeImages;

    // The machine's printers for the custom print dialog; the main window sets it.
    PrinterSystem* Printers = nullptr;
    // Shows the reading of a large drawing; may be null.
    Progress* ReadProgress = nullptr;

signals:
    // The document title changed (Open, Save, Close): the child frame shows it.
    void TitleChanged(const QString& title);
    // A file was opened or saved: the main frame adds it to the recent files.
    void FileUsed(const QString& path);
    // What Undo and Redo offer changed: the main frame updates its entries.
    void UndoStateChanged();
    // This window is about to ask the user something of its own accord: its
    // frame brings it forward.
    void NeedsAttention();
    // The selected brick of the active layer, or which layer is active, may
    // have changed: once per action that changed the drawing or the active
    // layer, after its paint when it paints at once.
    void SelectionMayHaveChanged();
    // The zoom changed: the status bar shows it.
    void ZoomChanged(double factor);
    // The group of chosen bricks changed.
    void GroupChanged();
    // What the current tool says for the status bar changed; empty when it says nothing.
    void ToolStatusChanged(const QString& text);
    // A line for the status bar: which file a command could not open or write, and why.
    void StatusText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Ctrl and the wheel zoom about the pointer.
    void wheelEvent(QWheelEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    FileCommandContext FileContext();
    // Paints the scene into the back buffer and stores what the paint worked
    // out; returns its report, whose messages are for the caller to show.
    PaintReport PaintScene();
    void PaintBackgroundNow();
    // The elevation's or the plan's picture into the back buffer.
    PaintReport PaintOrthoBuffer();
    // The picture of an elevation or the plan with the selection framed over it.
    const QImage& WithOrthoOverlays();
    // The Place tool's click and drag in an elevation or the plan.
    void OrthoPress(const QMouseEvent& event);
    void OrthoRelease(const QMouseEvent& event);
    // The pan keys in an elevation or the plan; false for any other key.
    bool OrthoKey(const QKeyEvent& event);
    // Makes the back buffer fit the window in the screen's device pixels.
    void FitToScreen();
    // What changed during an action, by what shows it: the drawing state's
    // own (the sample, the view mode), the current style, the display
    // offsets, another setting of the picture, the drawing.
    enum ChangeKind : unsigned { Own = 1, Style = 2, Offsets = 4, SceneSetting = 8, DrawingEdit = 16 };
    enum class ActionKind { Mouse, Key, Command };
    // One action of the view (an event or a command): what it changes is
    // shown once, when it is over.
    class Action;
    void Changed(ChangeKind kind);
    void OnSettingChanged(SharedSettings::Setting which);
    void ShowChanges(ActionKind kind);
    void UndoOrRedo(bool redo);
    void AskAboutDiskWhenFree();
    ToolEvent ToolEventOf(const QSinglePointEvent& event) const;
    // The picture with the group's frames and the tool's overlay drawn over it.
    const QImage& WithOverlays();
    // Zooms to `factor` keeping the drawing under `windowPoint` where it is,
    // by moving the display offsets.
    void ZoomAbout(double factor, QPointF windowPoint);

    CPlintharView(std::unique_ptr<ManagedDrawing> own, ManagedDrawing* drawing, SharedSettings& settings,
                  Prompts& prompts, FileChooser& chooser, QWidget* parent);

    SharedSettings& Shared;
    // Set only for a view on its own.
    std::unique_ptr<ManagedDrawing> OwnDrawing;
    ManagedDrawing& Shown;
    DrawingState& Drawing;
    // Follows the drawing's changes so that a paint redraws only what changed.
    SceneRepaint Repaint{Drawing, Shared};
    Prompts& UserPrompts;
    FileChooser& Chooser;
    DiskWatch& Disk;
    // A question about the file on disk waits while a paint, a modal box or
    // a file command runs, and is tried again after this.
    QTimer DiskQuestionRetry;
    QImage BackBuffer;
    QImage Overlaid;
    // The device pixel ratio the cursor was drawn for.
    qreal CursorRatio = 1.0;
    LogList* LogWindow = nullptr;
    // Set while a redraw is queued, so one action never paints twice.
    bool RedrawPosted = false;
    // How deep the actions in progress nest, and what they changed that no
    // paint has shown yet.
    int Acting = 0;
    unsigned Pending = 0;
    // The drawing or the active layer changed since the selection was last said.
    bool SelectionStale = false;
    // Set while the back buffer is painted: a paint never starts a second
    // painter on the buffer nor replaces the buffer under the first.
    bool Painting = false;
    // The back buffer was just painted: the next window-system paint only copies it.
    bool PictureFresh = false;
    int ScenePaints = 0;
    int ScreenPaints = 0;
    // The next window paint only lays the overlays anew over the picture.
    bool OverlayPending = false;
    double Zoom = 1.0;
    std::optional<OrthoKind> Ortho;
    // The window pixel of the face plane's place (0, 0) in an elevation or the plan.
    QPointF OrthoPan;
    // Where the left button went down in an elevation or the plan, and whether with Ctrl.
    QPoint OrthoPressPoint;
    bool OrthoPicking = false;
    BrickGroup ChosenBricks;
    ToolBox Tools{*this};
    // Wheel turns smaller than a notch (fine-grained wheels, touchpads) add up.
    int WheelAngle = 0;
};
