#include "view/CPlintharView.h"

#include "view/BackBuffer.h"
#include "view/ViewAction.h"
#include "view/GroupOverlay.h"
#include "view/LogList.h"
#include "view/Tool.h"
#include "view/ViewCursor.h"
#include "dialogs/CDlgChooseBrick.h"
#include "dialogs/CDlgChooseLayer.h"
#include "dialogs/CDlgChooseStyle.h"
#include "edit/GroupFollow.h"
#include "edit/KeyCommands.h"
#include "edit/Selection.h"
#include "filecommands/ChangesOnDisk.h"
#include "filecommands/DrawingCommands.h"
#include "model/Planometric.h"
#include "model/SharedSettings.h"
#include "platform/Prompts.h"
#include "render/PaintContext.h"
#include "render/HitTest.h"
#include "render/PaintReport.h"
#include "render/SceneBands.h"
#include "render/ScenePainter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QTimer>
#include <QUndoStack>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// A key without a ViewKey gives nullopt, which makes keyPressEvent go on to the text the key
// carries.
std::optional<ViewKey> ViewKeyOf(int key)
{
    switch (key) {
    case Qt::Key_Left: return ViewKey::Left;
    case Qt::Key_Right: return ViewKey::Right;
    case Qt::Key_Up: return ViewKey::Up;
    case Qt::Key_Down: return ViewKey::Down;
    case Qt::Key_Home: return ViewKey::Home;
    case Qt::Key_End: return ViewKey::End;
    case Qt::Key_Insert: return ViewKey::Insert;
    case Qt::Key_Delete: return ViewKey::Delete;
    case Qt::Key_F2: return ViewKey::F2;
    case Qt::Key_F7: return ViewKey::F7;
    case Qt::Key_F8: return ViewKey::F8;
    case Qt::Key_F9: return ViewKey::F9;
    case Qt::Key_F11: return ViewKey::F11;
    case Qt::Key_F12: return ViewKey::F12;
    case Qt::Key_PageUp: return ViewKey::PageUp;
    case Qt::Key_PageDown: return ViewKey::PageDown;
    default: return std::nullopt;
    }
}

} // namespace

CPlintharView::CPlintharView(ManagedDrawing& drawing, SharedSettings& settings, Prompts& prompts,
                             FileChooser& chooser, QWidget* parent)
    : CPlintharView(nullptr, &drawing, settings, prompts, chooser, parent)
{
}

CPlintharView::CPlintharView(SharedSettings& settings, Prompts& prompts, FileChooser& chooser, QWidget* parent)
    : CPlintharView(std::make_unique<ManagedDrawing>(), nullptr, settings, prompts, chooser, parent)
{
}

CPlintharView::CPlintharView(std::unique_ptr<ManagedDrawing> own, ManagedDrawing* drawing,
                             SharedSettings& settings, Prompts& prompts, FileChooser& chooser, QWidget* parent)
    : QWidget(parent), Shared(settings), OwnDrawing(std::move(own)), Shown(drawing ? *drawing : *OwnDrawing),
      Drawing(Shown.State), UserPrompts(prompts), Chooser(chooser), Disk(Shown.Disk)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    CursorRatio = devicePixelRatioF();
    setCursor(ViewCursor(CursorRatio));
    setMinimumSize(220, 230);

    // The choosers belong to the main window; their redraw reaches this view.
    ChooseLayer = [this] {
        CDlgChooseLayer dialog(Drawing.Document, Shared, window());
        dialog.SetPostRedraw([this] { RequestRedraw(); });
        dialog.exec();
    };
    ChooseStyle = [this] {
        CDlgChooseStyle dialog(Drawing.TheBrickTypes, Shared, window());
        dialog.SetPostRedraw([this] { RequestRedraw(); });
        dialog.exec();
    };
    ChooseBrick = [this](const PlacedBrick& brick) {
        CDlgChooseBrick dialog(Drawing.TheBrickTypes, &brick, Shared, window());
        dialog.exec();
    };
    PostToOwner = [this](CommandId id) {
        QMetaObject::invokeMethod(this, [this, id] { RunCommand(id); }, Qt::QueuedConnection);
    };
    connect(&Drawing.Document, &CPlintharDoc::DrawingChanged, this, [this](const DrawingChange& change) {
        Repaint.Follow(change);
        Changed(DrawingEdit);
    });
    connect(&Shared, &SharedSettings::Changed, this, &CPlintharView::OnSettingChanged);
    connect(&Drawing, &DrawingState::PictureChanged, this, [this] { Changed(Own); });
    QUndoStack& stack = Drawing.Document.UndoStack();
    connect(&stack, &QUndoStack::indexChanged, this, &CPlintharView::UndoStateChanged);
    connect(&stack, &QUndoStack::cleanChanged, this, &CPlintharView::UndoStateChanged);
    // The group never names a brick that is gone or another brick than it chose.
    connect(&Drawing.Document, &CPlintharDoc::DrawingChanged, this, [this](const DrawingChange& change) {
        if (ChosenBricks.IsEmpty())
            return;
        if (FollowDrawingChange(ChosenBricks, change))
            emit GroupChanged();
        // Its frames move with its bricks.
        UpdateOverlay();
    });

    DiskQuestionRetry.setSingleShot(true);
    DiskQuestionRetry.setInterval(250);
    connect(&DiskQuestionRetry, &QTimer::timeout, this, &CPlintharView::AskAboutDiskWhenFree);
    connect(&Disk, &DiskWatch::ChangedOnDisk, this, &CPlintharView::AskAboutDiskWhenFree);
}

CPlintharView::~CPlintharView()
{
    // A width dialog still open goes with its drawing window, storing nothing.
    delete GridWidthDialog.data();
    delete MortarWidthDialog.data();
    // The debug log and any other window over the view go while the drawing
    // they show is still there: a view on its own keeps it as a member.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    LogWindow = nullptr;
}

void CPlintharView::ReportFileError(const QString& line)
{
    Drawing.AppendToLog(line);
    emit StatusText(line);
}

FileCommandContext CPlintharView::FileContext()
{
    return FileCommandContext{
        Drawing,
        Shared,
        UserPrompts,
        Chooser,
        [this](const QString& title) {
            Drawing.Document.SetTitle(title);
            emit TitleChanged(title);
        },
        [this] { RequestRedraw(); },
        [this] { PaintBackgroundNow(); },
        [this](const QString& path) { emit FileUsed(path); },
        ReadProgress,
        [this](const QString& path) { return ShowOtherWindowOf && ShowOtherWindowOf(path); },
        &Disk,
        [this](const QString& text) { emit StatusText(text); },
    };
}

bool CPlintharView::QuerySave()
{
    FileCommandContext ctx = FileContext();
    return AskToSaveChanges(ctx);
}

void CPlintharView::AskAboutDiskWhenFree()
{
    // Never inside a paint, over a box or dialog of ours, or under a file
    // command: the question waits its turn.
    if (Painting || Shared.InputLock() || QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
        DiskQuestionRetry.start();
        return;
    }
    FileCommandContext ctx = FileContext();
    FileStamp now;
    if (Drawing.DrawingPath() != Disk.Path() || !Disk.HasUnaskedChange(now))
        return;
    emit NeedsAttention();
    AskAboutChangeOnDisk(ctx);
}

bool CPlintharView::OpenPath(const QString& path)
{
    FileCommandContext ctx = FileContext();
    const bool read = ReadDrawingFromPath(ctx, path);
    // Asked for whether or not the reading succeeded, since the window has to show whatever
    // drawing is there afterwards.
    RequestRedraw();
    return read;
}

// The flag stays set until RunCommand handles RedrawView. It is cleared there before the paint
// starts, so a request made during that paint posts another one and is not lost.
void CPlintharView::RequestRedraw()
{
    // Several requests made by one action give one paint.
    if (RedrawPosted)
        return;
    RedrawPosted = true;
    QMetaObject::invokeMethod(
        this, [this] { RunCommand(CommandId::RedrawView); }, Qt::QueuedConnection);
}

PaintReport CPlintharView::PaintScene()
{
    if (Painting)
        return {};
    if (Ortho)
        return PaintOrthoBuffer();
    PaintReport report;
    {
        const QScopedValueRollback painting(Painting, true);
        FitToScreen();
        // What the picture leaves ActiveLayer with is stored before it is
        // painted: the paint only reads.
        const ActiveLayerSteps steps = SettleActiveLayerOfScene(Drawing.Layers(), Shared, Drawing.ViewMode);
        report = Repaint.Paint(BackBuffer, size(), PaintThreadCount(), CurrentZoom(), steps);
    }
    ++ScenePaints;
    // The picture shows every change so far.
    Pending = 0;
    LogPaintLines(report, Drawing);
    SelectionStale = false;
    emit SelectionMayHaveChanged();
    return report;
}

void CPlintharView::FitToScreen()
{
    // FitBackBuffer has to stand first in the test below, because it must run on each call. A mere
    // resize gives a new buffer but keeps the cursor, as the ratio is still the same.
    const qreal ratio = devicePixelRatioF();
    // A window moved to a screen of another ratio gets its buffer and cursor anew.
    if (FitBackBuffer(BackBuffer, size(), ratio) && ratio != CursorRatio) {
        CursorRatio = ratio;
        setCursor(ViewCursor(ratio));
    }
}

void CPlintharView::PaintNow()
{
    const int paintsBefore = ScenePaints;
    const PaintReport report = PaintScene();
    // Set before the repaint calls, because repaint runs paintEvent at once; with the flag unset,
    // the scene would be painted a second time there.
    PictureFresh = true;
    // Only what changed goes to the screen.
    if (ScenePaints != paintsBefore && Repaint.LastPaintWasPartial())
        repaint(Repaint.LastPaintedRegion());
    else
        repaint();
    // Messages wait until the picture is shown: a box's event loop may run
    // anything, even the closing of this window.
    ShowPaintMessages(report.Messages, UserPrompts, this);
}

void CPlintharView::PaintBackgroundNow()
{
    if (Painting)
        return;
    {
        const QScopedValueRollback painting(Painting, true);
        FitToScreen();
        QPainter painter(&BackBuffer);
        PaintContext ctx{painter, painter, size(), Drawing, Shared};
        PaintViewBackground(ctx);
        // The buffer now holds bare background instead of the last scene. Repaint must forget that
        // scene, or a later partial paint would build on a picture that is gone.
        Repaint.Forget();
    }
    PictureFresh = true;
    repaint();
}

void CPlintharView::paintEvent(QPaintEvent*)
{
    std::vector<PaintMessage> messages;
    const bool overlayOnly = std::exchange(OverlayPending, false) && !BackBuffer.isNull();
    if (!Drawing.SuspendPaint && !PictureFresh && !overlayOnly)
        messages = PaintScene().Messages;
    PictureFresh = false;
    QPainter screen(this);
    if (BackBuffer.isNull())
        screen.fillRect(rect(), Qt::black);
    else if (Ortho)
        screen.drawImage(0, 0, WithOrthoOverlays());
    else if (ChosenBricks.IsEmpty() && !CurrentTool().ShowsOverlay())
        screen.drawImage(0, 0, BackBuffer);
    else
        screen.drawImage(0, 0, WithOverlays());
    ++ScreenPaints;
    // No modal box runs inside a paint event: its messages come after it.
    if (!messages.empty()) {
        QMetaObject::invokeMethod(
            this, [this, messages] { ShowPaintMessages(messages, UserPrompts, this); }, Qt::QueuedConnection);
    }
}

const QImage& CPlintharView::WithOverlays()
{
    // Over a copy: the picture stays what the scene paints.
    if (Overlaid.size() != BackBuffer.size() || Overlaid.format() != BackBuffer.format())
        Overlaid = QImage(BackBuffer.size(), BackBuffer.format());
    Overlaid.setDevicePixelRatio(BackBuffer.devicePixelRatio());
    std::memcpy(Overlaid.bits(), BackBuffer.constBits(), std::size_t(BackBuffer.sizeInBytes()));
    PaintGroupOutline(Overlaid, *this, ChosenBricks);
    {
        QPainter painter(&Overlaid);
        CurrentTool().PaintOverlay(painter, Overlaid);
    }
    return Overlaid;
}

void CPlintharView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PictureFresh = false;
    OverlayPending = false;
}

void CPlintharView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Made on the first showing and kept; later showings find it there. As a child of this widget
    // it is deleted along with it.
    if (!LogWindow) {
        // Laid over the lower left of the drawing, as the debug log always was.
        LogWindow = new LogList(Drawing.DebugLog, this);
        LogWindow->setGeometry(30, 300, 170, 300);
        LogWindow->show();
    }
}

ToolEvent CPlintharView::ToolEventOf(const QSinglePointEvent& event) const
{
    ToolEvent tool;
    tool.Position = event.position();
    tool.WindowPoint = event.position().toPoint();
    tool.ScenePoint = ScenePointOf(QPointF(tool.WindowPoint));
    tool.PlanePoint = PlanePointOf(tool.ScenePoint);
    tool.Button = event.button();
    tool.Buttons = event.buttons();
    tool.Modifiers = event.modifiers();
    return tool;
}

void CPlintharView::mousePressEvent(QMouseEvent* event)
{
    const Action action(*this, ActionKind::Mouse);
    if (Ortho)
        OrthoPress(*event);
    else
        CurrentTool().Press(ToolEventOf(*event));
    QWidget::mousePressEvent(event);
}

void CPlintharView::mouseReleaseEvent(QMouseEvent* event)
{
    const Action action(*this, ActionKind::Mouse);
    if (Ortho)
        OrthoRelease(*event);
    else
        CurrentTool().Release(ToolEventOf(*event));
    if (event->button() != Qt::LeftButton)
        QWidget::mouseReleaseEvent(event);
}

void CPlintharView::mouseMoveEvent(QMouseEvent* event)
{
    const Action action(*this, ActionKind::Mouse);
    if (!Ortho)
        CurrentTool().Move(ToolEventOf(*event));
    QWidget::mouseMoveEvent(event);
}

void CPlintharView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const Action action(*this, ActionKind::Mouse);
    // The second press of a double click is a press, as the base class makes it.
    if (Ortho)
        OrthoPress(*event);
    else
        CurrentTool().DoubleClick(ToolEventOf(*event));
    QWidget::mousePressEvent(event);
}

void CPlintharView::wheelEvent(QWheelEvent* event)
{
    ToolEvent turn = ToolEventOf(*event);
    turn.WheelAngle = event->angleDelta().y();
    if (!Ortho && CurrentTool().Wheel(turn)) {
        event->accept();
        return;
    }
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QWidget::wheelEvent(event);
        return;
    }
    event->accept();
    const Action action(*this, ActionKind::Mouse);
    WheelAngle += event->angleDelta().y();
    // One step per notch of 120; what is left waits for the next turn.
    const int notches = WheelAngle / 120;
    WheelAngle -= notches * 120;
    double factor = Zoom;
    for (int i = 0; i < std::abs(notches); ++i)
        factor = notches > 0 ? ZoomStepIn(factor) : ZoomStepOut(factor);
    ZoomAbout(factor, event->position());
}

ViewZoom CPlintharView::CurrentZoom() const
{
    // Worked out on each call and not stored, because the shared offsets and the layers can change
    // without this view being told.
    return ZoomAboutDisplayOrigin(Zoom, Drawing.Layers(), Shared);
}

QPointF CPlintharView::ScenePointOf(QPointF windowPoint) const
{
    return CurrentZoom().ToScene(windowPoint);
}

QPointF CPlintharView::PlanePointOf(QPointF scenePoint) const
{
    const ScenePoint origin =
        LayerOrigin(Drawing.Layers(), Shared.DisplayOffsetX(), Shared.DisplayOffsetY(), Shared.ActiveLayer());
    // The projection's exact inverse on the layer's plane.
    const double u = scenePoint.x() - double(origin.x);
    const double v = scenePoint.y() - double(origin.y);
    return QPointF((u + v) / std::sqrt(2.0), (v - u) / std::sqrt(2.0));
}

std::optional<BrickHit> CPlintharView::BrickUnderPointer(QPointF pointer) const
{
    // The pixel under the pointer shows what its centre was painted with.
    const QPointF pixelCentre(std::floor(pointer.x()) + 0.5, std::floor(pointer.y()) + 0.5);
    return TopmostBrickAt(Drawing, Shared, size(), ScenePointOf(pixelCentre), &Repaint.Index(), CurrentZoom());
}

void CPlintharView::SetGroup(BrickGroup group)
{
    if (group == ChosenBricks)
        return;
    ChosenBricks = std::move(group);
    emit GroupChanged();
    UpdateOverlay();
}

void CPlintharView::SetTool(ToolKind kind)
{
    if (!Tools.Use(kind))
        return;
    if (kind == ToolKind::Place)
        SetGroup({});
    UpdateOverlay();
    SayToolStatus();
}

void CPlintharView::SayToolStatus() { emit ToolStatusChanged(CurrentTool().StatusText()); }

void CPlintharView::UpdateOverlay()
{
    OverlayPending = true;
    update();
}

void CPlintharView::SetZoomFactor(double factor)
{
    // ViewZoom does the limiting, so a factor out of range is clamped and one that is not finite
    // becomes 1. An unchanged result stops here, with no signal and no redraw.
    const double allowed = ViewZoom(factor, {}).Factor();
    if (allowed == Zoom)
        return;
    Zoom = allowed;
    emit ZoomChanged(Zoom);
    RequestRedraw();
}

void CPlintharView::ZoomAbout(double factor, QPointF windowPoint)
{
    const double allowed = ViewZoom(factor, {}).Factor();
    if (allowed == Zoom)
        return;
    if (Ortho) {
        // The face plane's origin moves instead; the shared offsets stay.
        OrthoPan = windowPoint - (windowPoint - OrthoPan) * (allowed / Zoom);
        SetZoomFactor(allowed);
        return;
    }
    // The scene's origin moves so that the point under the pointer stays: the
    // offsets (which every window shares) take the move, to the nearest pixel.
    const QPointF origin = CurrentZoom().Origin();
    const QPointF moved = windowPoint - (windowPoint - origin) * (allowed / Zoom);
    auto shifted = [](std::int32_t offset, double by) {
        constexpr double limit = 1e9; // as far as the command line's --offset reaches
        return std::int32_t(std::clamp(std::round(double(offset) + by), -limit, limit));
    };
    Shared.SetDisplayOffsetX(shifted(Shared.DisplayOffsetX(), moved.x() - origin.x()));
    Shared.SetDisplayOffsetY(shifted(Shared.DisplayOffsetY(), moved.y() - origin.y()));
    SetZoomFactor(allowed);
}

void CPlintharView::keyPressEvent(QKeyEvent* event)
{
    const Action action(*this, ActionKind::Key);
    if (Ortho && OrthoKey(*event))
        return;
    if (CurrentTool().Key(*event))
        return;
    if (const std::optional<ViewKey> key = ViewKeyOf(event->key())) {
        OnKeyDown(Drawing, Shared, *key);
        return;
    }
    const QString text = event->text();
    if (text.isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    for (QChar c : text)
        OnChar(Drawing, Shared, UserPrompts, ChooseBrick, c);
}

// The false result tells Qt that the focus did not move, and Qt then delivers Tab to
// keyPressEvent.
bool CPlintharView::focusNextPrevChild(bool)
{
    // Tab is a character like any other here.
    return false;
}

QString CPlintharView::UndoName() const
{
    const QUndoStack& stack = Drawing.Document.UndoStack();
    return stack.canUndo() ? stack.undoText() : QString();
}

QString CPlintharView::RedoName() const
{
    const QUndoStack& stack = Drawing.Document.UndoStack();
    return stack.canRedo() ? stack.redoText() : QString();
}

void CPlintharView::UndoOrRedo(bool redo)
{
    // A file command's boxes keep the event loop running: no undo under its feet.
    if (Shared.InputLock())
        return;
    QUndoStack& stack = Drawing.Document.UndoStack();
    if (redo ? !stack.canRedo() : !stack.canUndo())
        return;
    Drawing.AppendToLog((redo ? QStringLiteral("Redo ") : QStringLiteral("Undo ")) +
                        (redo ? stack.redoText() : stack.undoText()));
    redo ? stack.redo() : stack.undo();
}
