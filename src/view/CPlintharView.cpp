#include "view/CPlintharView.h"

#include "view/BackBuffer.h"
#include "view/ExportPictureCommand.h"
#include "view/FitDrawingCommand.h"
#include "view/LogList.h"
#include "view/OverlapsCommand.h"
#include "view/ViewCursor.h"
#include "view/ViewDialogCommands.h"
#include "view/ViewPrintCommands.h"
#include "dialogs/CDlgChooseBrick.h"
#include "dialogs/CDlgChooseLayer.h"
#include "dialogs/CDlgChooseStyle.h"
#include "edit/ClickSelection.h"
#include "edit/KeyCommands.h"
#include "edit/MousePlacement.h"
#include "edit/Selection.h"
#include "filecommands/ChangesOnDisk.h"
#include "filecommands/DrawingCommands.h"
#include "filecommands/StyleCommands.h"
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

namespace {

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

CPlintharView::CPlintharView(SharedSettings& settings, Prompts& prompts, FileChooser& chooser,
                             QWidget* parent)
    : QWidget(parent), Shared(settings), Drawing(settings), UserPrompts(prompts), Chooser(chooser)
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
    connect(&Drawing.Document, &CPlintharDoc::DrawingChanged, this,
            [this](const DrawingChange& change) { Repaint.Follow(change); });
    QUndoStack& stack = Drawing.Document.UndoStack();
    connect(&stack, &QUndoStack::indexChanged, this, &CPlintharView::UndoStateChanged);
    connect(&stack, &QUndoStack::cleanChanged, this, &CPlintharView::UndoStateChanged);
    connect(&Drawing.Document, &CPlintharDoc::DrawingChanged, this, &CPlintharView::SelectionMayHaveChanged);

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
    if (Painting || Shared.InputLock || QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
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
    RequestRedraw();
    return read;
}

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
    PaintReport report;
    {
        const QScopedValueRollback painting(Painting, true);
        FitToScreen();
        report = Repaint.Paint(BackBuffer, size(), PaintThreadCount(), CurrentZoom());
    }
    ++ScenePaints;
    // The picture is done: what the paint worked out is stored now.
    ApplyPaintReport(report, Drawing, Shared);
    emit SelectionMayHaveChanged();
    return report;
}

void CPlintharView::FitToScreen()
{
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
        Repaint.Forget();
    }
    PictureFresh = true;
    repaint();
}

void CPlintharView::Apply(Refresh refresh)
{
    switch (refresh) {
    case Refresh::None: break;
    case Refresh::PaintNow: PaintNow(); break;
    case Refresh::RequestRedraw: RequestRedraw(); break;
    }
}

void CPlintharView::paintEvent(QPaintEvent*)
{
    std::vector<PaintMessage> messages;
    if (!Drawing.SuspendPaint && !PictureFresh)
        messages = PaintScene().Messages;
    PictureFresh = false;
    QPainter screen(this);
    if (BackBuffer.isNull())
        screen.fillRect(rect(), Qt::black);
    else
        screen.drawImage(0, 0, BackBuffer);
    // No modal box runs inside a paint event: its messages come after it.
    if (!messages.empty()) {
        QMetaObject::invokeMethod(
            this, [this, messages] { ShowPaintMessages(messages, UserPrompts, this); }, Qt::QueuedConnection);
    }
}

void CPlintharView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PictureFresh = false;
}

void CPlintharView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!LogWindow) {
        // Laid over the lower left of the drawing, as the debug log always was.
        LogWindow = new LogList(Drawing.DebugLog, this);
        LogWindow->setGeometry(30, 300, 170, 300);
        LogWindow->show();
    }
}

void CPlintharView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        OnLeftButtonDown(Drawing, event->position().toPoint());
        // Decided as the button goes down: letting go of Ctrl before the
        // button does not turn a selecting click into a placing one.
        PickingClick = event->modifiers().testFlag(Qt::ControlModifier);
        if (PickingClick)
            SelectUnderPointer(event->position());
    }
    QWidget::mousePressEvent(event);
}

void CPlintharView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    if (PickingClick) {
        PickingClick = false;
        return;
    }
    const QPoint release = event->position().toPoint();
    Apply(OnLeftButtonUp(Drawing, Shared, UserPrompts, release, ScenePointOf(QPointF(release))));
}

void CPlintharView::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QWidget::wheelEvent(event);
        return;
    }
    event->accept();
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
    return ZoomAboutDisplayOrigin(Zoom, Drawing.Layers(), Shared);
}

QPointF CPlintharView::ScenePointOf(QPointF windowPoint) const
{
    return CurrentZoom().ToScene(windowPoint);
}

void CPlintharView::SetGroup(BrickGroup group)
{
    if (group == ChosenBricks)
        return;
    ChosenBricks = std::move(group);
    emit GroupChanged();
    update();
}

void CPlintharView::SetZoomFactor(double factor)
{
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
    // The scene's origin moves so that the point under the pointer stays: the
    // offsets (which every window shares) take the move, to the nearest pixel.
    const QPointF origin = CurrentZoom().Origin();
    const QPointF moved = windowPoint - (windowPoint - origin) * (allowed / Zoom);
    auto shifted = [](std::int32_t offset, double by) {
        constexpr double limit = 1e9; // as far as the command line's --offset reaches
        return std::int32_t(std::clamp(std::round(double(offset) + by), -limit, limit));
    };
    Shared.DisplayOffsetX = shifted(Shared.DisplayOffsetX, moved.x() - origin.x());
    Shared.DisplayOffsetY = shifted(Shared.DisplayOffsetY, moved.y() - origin.y());
    SetZoomFactor(allowed);
}

void CPlintharView::SelectUnderPointer(QPointF pointer)
{
    // The pixel under the pointer shows what its centre was painted with.
    const QPointF pixelCentre(std::floor(pointer.x()) + 0.5, std::floor(pointer.y()) + 0.5);
    const std::optional<BrickHit> hit = TopmostBrickAt(Drawing, Shared, size(), ScenePointOf(pixelCentre),
                                                        &Repaint.Index(), CurrentZoom());
    Apply(hit ? SelectPickedBrick(Drawing, Shared, hit->Slot, hit->Index) : SelectNoBrick(Drawing, Shared));
}

void CPlintharView::keyPressEvent(QKeyEvent* event)
{
    if (const std::optional<ViewKey> key = ViewKeyOf(event->key())) {
        Apply(OnKeyDown(Drawing, Shared, *key));
        return;
    }
    const QString text = event->text();
    if (text.isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    for (QChar c : text)
        Apply(OnChar(Drawing, Shared, UserPrompts, ChooseBrick, c));
}

bool CPlintharView::focusNextPrevChild(bool)
{
    // Tab is a character like any other here.
    return false;
}

bool CPlintharView::HandlesCommand(CommandId id) const
{
    switch (id) {
    case CommandId::FileOpen:
    case CommandId::FileClose:
    case CommandId::FileSave:
    case CommandId::FileSaveAs:
    case CommandId::ExportPicture:
    case CommandId::StyleOpen:
    case CommandId::StyleSave:
    case CommandId::StyleSaveAs:
    case CommandId::SyncStyle:
    case CommandId::EditCut:
    case CommandId::SnapToGrid:
    case CommandId::ShowGrid:
    case CommandId::ActiveLayerOnly:
    case CommandId::AllLayers:
    case CommandId::ActiveLayerPlusOne:
    case CommandId::ActiveLayerPlusTwo:
    case CommandId::RedrawView:
    case CommandId::PaintNowCommand:
    case CommandId::ManageLayers:
    case CommandId::SetGridSize:
    case CommandId::SetMortarWidth:
    case CommandId::ShortcutKeys:
    case CommandId::CountBricks:
    case CommandId::CheckOverlaps:
    case CommandId::PrintCustom:
    case CommandId::QuickPrint:
    case CommandId::FilePrint:
    case CommandId::FilePrintDirect:
    case CommandId::PrintPreview:
    case CommandId::ActualSize:
    case CommandId::FitDrawing:
    case CommandId::LayWall:
    case CommandId::LayPavement:
    case CommandId::NextCourse:
    case CommandId::NextCourseNoShift:
    case CommandId::NextCourseHalfShift:
    case CommandId::NextCourseQuarterShift:
        return true;
    case CommandId::ZoomIn: return Zoom < MaxZoom;
    case CommandId::ZoomOut: return Zoom > MinZoom;
    case CommandId::EditUndo: return Drawing.Document.UndoStack().canUndo();
    case CommandId::EditRedo: return Drawing.Document.UndoStack().canRedo();
    case CommandId::ChooseLayer: return bool(ChooseLayer);
    case CommandId::SelectStyle: return bool(ChooseStyle);
    default: return false;
    }
}

void CPlintharView::RunCommand(CommandId id)
{
    FileCommandContext files = FileContext();
    switch (id) {
    case CommandId::FileOpen: OpenDrawing(files); break;
    case CommandId::FileClose: CloseCommand(files); break;
    case CommandId::FileSave: SaveDrawing(files); break;
    case CommandId::FileSaveAs: SaveDrawingAs(files); break;
    case CommandId::ExportPicture: ExportPicture(*this); break;
    case CommandId::StyleOpen: LoadStyles(files); break;
    case CommandId::StyleSave: SaveStyles(files); break;
    case CommandId::StyleSaveAs: SaveStylesAs(files); break;
    case CommandId::SyncStyle: Apply(SyncStyleToSelectedBrick(Drawing, Shared)); break;
    case CommandId::EditCut: Apply(RemoveLastBrick(Drawing, Shared)); break;
    case CommandId::EditUndo: UndoOrRedo(false); break;
    case CommandId::EditRedo: UndoOrRedo(true); break;
    case CommandId::SnapToGrid: Apply(ToggleSnapToGrid(Shared)); break;
    case CommandId::ShowGrid: Apply(ToggleShowGrid(Shared)); break;
    case CommandId::ActiveLayerOnly: Apply(SetViewMode(Drawing, 1)); break;
    case CommandId::AllLayers: Apply(SetViewMode(Drawing, 0)); break;
    case CommandId::ActiveLayerPlusOne: Apply(SetViewMode(Drawing, 2)); break;
    case CommandId::ActiveLayerPlusTwo: Apply(SetViewMode(Drawing, 3)); break;
    case CommandId::RedrawView:
        RedrawPosted = false;
        Drawing.SuspendPaint = false;
        PaintNow();
        break;
    case CommandId::PaintNowCommand: PaintNow(); break;
    case CommandId::ManageLayers: OpenLayerManager(*this); break;
    case CommandId::SetGridSize: OpenGridWidthDialog(*this); break;
    case CommandId::SetMortarWidth: OpenMortarWidthDialog(*this); break;
    case CommandId::ShortcutKeys: ShowKeyList(*this); break;
    case CommandId::CountBricks: ShowBrickCount(*this); break;
    case CommandId::CheckOverlaps: CheckOverlapsCommand(*this); break;
    case CommandId::PrintCustom: OpenPrintDialog(*this); break;
    case CommandId::QuickPrint: QuickPrint(*this); break;
    case CommandId::FilePrint:
    case CommandId::FilePrintDirect: PrintView(*this); break;
    case CommandId::PrintPreview: PreviewView(*this); break;
    case CommandId::ZoomIn: SetZoomFactor(ZoomStepIn(Zoom)); break;
    case CommandId::ZoomOut: SetZoomFactor(ZoomStepOut(Zoom)); break;
    case CommandId::ActualSize: SetZoomFactor(1.0); break;
    case CommandId::FitDrawing: FitDrawingToWindow(*this); break;
    case CommandId::LayWall: OpenLayWallDialog(*this); break;
    case CommandId::LayPavement: OpenLayPavementDialog(*this); break;
    case CommandId::NextCourse: NextCourseCommand(*this); break;
    case CommandId::NextCourseNoShift: Shared.NextCourseShift = CourseShift::None; break;
    case CommandId::NextCourseHalfShift: Shared.NextCourseShift = CourseShift::Half; break;
    case CommandId::NextCourseQuarterShift: Shared.NextCourseShift = CourseShift::Quarter; break;
    case CommandId::ChooseLayer:
        if (ChooseLayer) {
            Drawing.SuspendPaint = true;
            ChooseLayer();
        }
        break;
    case CommandId::SelectStyle:
        if (ChooseStyle) {
            Drawing.SuspendPaint = true;
            ChooseStyle();
            Shared.CurrentStyle = ValidStyleId(Drawing.TheBrickTypes, Shared.CurrentStyle);
        }
        break;
    default: break;
    }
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
    if (Shared.InputLock)
        return;
    QUndoStack& stack = Drawing.Document.UndoStack();
    if (redo ? !stack.canRedo() : !stack.canUndo())
        return;
    Drawing.AppendToLog((redo ? QStringLiteral("Redo ") : QStringLiteral("Undo ")) +
                        (redo ? stack.redoText() : stack.undoText()));
    redo ? stack.redo() : stack.undo();
    RequestRedraw();
}

bool CPlintharView::IsCommandChecked(CommandId id) const
{
    switch (id) {
    case CommandId::SnapToGrid: return Shared.SnapToGrid;
    case CommandId::ShowGrid: return Shared.ShowGrid;
    case CommandId::ActiveLayerOnly: return Drawing.ViewMode == 1;
    case CommandId::AllLayers: return Drawing.ViewMode == 0;
    case CommandId::ActiveLayerPlusOne: return Drawing.ViewMode == 2;
    case CommandId::ActiveLayerPlusTwo: return Drawing.ViewMode == 3;
    case CommandId::NextCourseNoShift: return Shared.NextCourseShift == CourseShift::None;
    case CommandId::NextCourseHalfShift: return Shared.NextCourseShift == CourseShift::Half;
    case CommandId::NextCourseQuarterShift: return Shared.NextCourseShift == CourseShift::Quarter;
    default: return false;
    }
}
