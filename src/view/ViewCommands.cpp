// The drawing window's entries of the command table: what the active view
// runs, with the texts, keys and marks of each command.

#include "view/CPlintharView.h"
#include "view/ViewAction.h"

#include "view/ExportPictureCommand.h"
#include "view/FitDrawingCommand.h"
#include "view/GroupCommands.h"
#include "view/ToolCommands.h"
#include "view/OverlapsCommand.h"
#include "view/ViewDialogCommands.h"
#include "view/ViewPrintCommands.h"
#include "edit/KeyCommands.h"
#include "edit/SelectedBrick.h"
#include "edit/Selection.h"
#include "filecommands/DrawingCommands.h"
#include "filecommands/StyleCommands.h"
#include "model/SharedSettings.h"
#include "render/ViewZoom.h"

#include <QUndoStack>
#include <vector>

namespace {

// The view each of the View menu's looking entries names: empty for the planometric view.
std::optional<OrthoKind> LookingOf(CommandId id)
{
    // ViewPlanometric has no case of its own: it falls to the default and comes back empty, which
    // both helpers below read as the planometric view. ViewBackElevation, for example, gives
    // OrthoKind::Back, while ViewPlanometric gives nullopt. A new orthographic entry in the menu
    // needs a case here as well as its row in the table; without the case it would be marked and
    // run as if it were Planometric.
    switch (id) {
    case CommandId::ViewFrontElevation: return OrthoKind::Front;
    case CommandId::ViewBackElevation: return OrthoKind::Back;
    case CommandId::ViewLeftElevation: return OrthoKind::Left;
    case CommandId::ViewRightElevation: return OrthoKind::Right;
    // Plan looks straight down and is one of the orthographic kinds, so it has a value; the
    // planometric view is seen from above a corner and has none. Were this case dropped, the Plan
    // and Planometric rows would carry the radio mark together.
    case CommandId::ViewPlan: return OrthoKind::Plan;
    // The empty result does double duty: it stands for ViewPlanometric and also for ids that are
    // no looking entry at all, such as ZoomIn. The caller can't tell the two apart, so LooksAs and
    // LookAs belong only on the six rows of the Looking group. On another row, LookAs would turn
    // the window back to the planometric view.
    default: return std::nullopt;
    }
}

// Compares optional values, so two empty ones are equal and an empty one differs from a filled
// one. In a window seen from the front, ViewFrontElevation compares Front with Front and is
// marked; ViewBackElevation compares Front with Back, and ViewPlanometric compares Front with an
// empty value, so neither is. In a planometric window the match is ViewPlanometric. The six rows
// map to six different values, so at most one of them carries the radio mark at a time.
bool LooksAs(const CPlintharView& view, CommandId id) { return view.Orthographic() == LookingOf(id); }
// Sets the same value that LooksAs compares with; both go through LookingOf so that the row run
// and the row marked agree. ViewPlanometric passes an empty value, which is how the window leaves
// an elevation or the plan. RunCommand holds an Action around this call, so a change reported
// through Changed() meanwhile is gathered and shown when the command is over, not in the middle of
// it.
void LookAs(CPlintharView& view, CommandId id) { view.SetOrthographic(LookingOf(id)); }

} // namespace

// Rules and handlers take the view as an argument, so one table serves every drawing window. They
// take the id too, so one function can serve several rows: TurnChosen runs Turn Left and Turn
// Right, TakeUpTool the four tools. Choose Layer and Select Style set SuspendPaint before their
// dialog opens; the RedrawView row clears it, and RedrawPosted, before PaintNow. Were RedrawPosted
// left set, ShowChanges would go on asking for a redraw where it could paint at once, and would
// hold back SelectionMayHaveChanged. Cut removes the last brick when CutGroup returns false.
std::span<const TableEntry<CPlintharView>> CPlintharView::Commands()
{
    using V = CPlintharView;
    using C = CommandId;
    using Command = TableEntry<CPlintharView>;
    // One line per command: id, menu text, prompt, then keys, marks, rules and what it runs.
    // Without Runs, nothing handles the command yet and its entries show disabled.
    static const std::vector<Command> entries = {
        Command(C::FileOpen, "&Open...\tCtrl+O", "Open an existing document\nOpen").Shortcut(Qt::CTRL | Qt::Key_O).Runs([](V& v, C) { FileCommandContext files = v.FileContext(); OpenDrawing(files); }),
        Command(C::FileClose, "&Close", "Close the active document\nClose").Runs([](V& v, C) { FileCommandContext files = v.FileContext(); CloseCommand(files); }),
        Command(C::FileSave, "&Save\tCtrl+S", "Save the active document\nSave").Shortcut(Qt::CTRL | Qt::Key_S).Runs([](V& v, C) { FileCommandContext files = v.FileContext(); SaveDrawing(files); }),
        Command(C::FileSaveAs, "Save &As...", "Save the active document with a new name\nSave As").Runs([](V& v, C) { FileCommandContext files = v.FileContext(); SaveDrawingAs(files); }),
        Command(C::ExportPicture, "&Export Picture...", "Save the drawing as a PNG, SVG or PDF picture\nExport Picture").Runs([](V& v, C) { ExportPicture(v); }),
        Command(C::QuickPrint, "Quick Print", "").Runs([](V& v, C) { QuickPrint(v); }),
        Command(C::PrintCustom, "Print (Custom)", "").NotBasic().Runs([](V& v, C) { OpenPrintDialog(v); }),
        Command(C::PrintPreview, "Print Pre&view", "Display full pages\nPrint Preview").NotBasic().Runs([](V& v, C) { PreviewView(v); }),
        Command(C::EditUndo, "&Undo\tCtrl+Z", "Undo the last action\nUndo").Shortcut(Qt::CTRL | Qt::Key_Z, Qt::ALT | Qt::Key_Backspace).EnabledWhen([](const V& v, C) { return v.Drawing.Document.UndoStack().canUndo(); }).Runs([](V& v, C) { v.UndoOrRedo(false); }),
        Command(C::EditRedo, "&Redo\tCtrl+Y", "Redo the last action undone\nRedo").Shortcut(Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z).EnabledWhen([](const V& v, C) { return v.Drawing.Document.UndoStack().canRedo(); }).Runs([](V& v, C) { v.UndoOrRedo(true); }),
        Command(C::EditCut, "Cu&t\tCtrl+X", "Cut the selection and put it on the Clipboard\nCut").Shortcut(Qt::CTRL | Qt::Key_X, Qt::SHIFT | Qt::Key_Delete).Runs([](V& v, C) { if (!CutGroup(v)) RemoveLastBrick(v.Drawing, v.Shared); }),
        Command(C::EditCopy, "&Copy\tCtrl+C", "Copy the selection and put it on the Clipboard\nCopy").NotBasic().Shortcut(Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_Insert).EnabledWhen(GroupChosen).Runs(CopyChosen),
        Command(C::EditPaste, "&Paste\tCtrl+V", "Insert Clipboard contents\nPaste").Shortcut(Qt::CTRL | Qt::Key_V, Qt::SHIFT | Qt::Key_Insert).EnabledWhen(ClipboardHoldsText).Runs(PasteClipboard),
        // Del is named, not taken: the view's own Delete key deletes the selected brick.
        Command(C::EditClear, "&Delete\tDel", "Remove the chosen bricks\nDelete").EnabledWhen(ChosenBricksToDelete).Runs(DeleteChosen),
        Command(C::EditSelectAll, "Select &All\tCtrl+A", "Choose every brick of the layers shown\nSelect All").Shortcut(Qt::CTRL | Qt::Key_A).InKeyList("Ctrl+A Choose every brick of the layers shown").Runs(SelectAllShown),
        Command(C::SelectSameStyle, "Select Same &Style", "Choose every shown brick of the chosen bricks' styles\nSelect Same Style").EnabledWhen(GroupChosen).Runs(SelectSameStyle),
        Command(C::InvertSelection, "In&vert Selection", "Choose the shown bricks that are not chosen, and only those\nInvert Selection").EnabledWhen(GroupChosen).Runs(InvertSelection),
        Command(C::GroupDuplicate, "Duplicat&e\tCtrl+D", "Lay a copy of the chosen bricks beside them\nDuplicate").Shortcut(Qt::CTRL | Qt::Key_D).InKeyList("Ctrl+D Lay a copy of the chosen bricks beside them").EnabledWhen(GroupChosen).Runs(DuplicateChosen),
        Command(C::GroupTurnLeft, "Turn &Left\tCtrl+L", "Turn the chosen bricks a quarter turn anticlockwise\nTurn Left").Shortcut(Qt::CTRL | Qt::Key_L).InKeyList("Ctrl+L Turn the chosen bricks a quarter left").EnabledWhen(GroupChosen).Runs(TurnChosen),
        Command(C::GroupTurnRight, "Turn R&ight\tCtrl+R", "Turn the chosen bricks a quarter turn clockwise\nTurn Right").Shortcut(Qt::CTRL | Qt::Key_R).InKeyList("Ctrl+R Turn the chosen bricks a quarter right").EnabledWhen(GroupChosen).Runs(TurnChosen),
        Command(C::GroupMirrorX, "Mirror Along &X", "Mirror the chosen bricks end for end along X\nMirror Along X").EnabledWhen(GroupChosen).Runs(MirrorChosen),
        Command(C::GroupMirrorY, "Mirror Along &Y", "Mirror the chosen bricks end for end along Y\nMirror Along Y").EnabledWhen(GroupChosen).Runs(MirrorChosen),
        Command(C::GroupLayerUp, "Move Up a La&yer", "Move the chosen bricks to the layer above\nMove Up a Layer").EnabledWhen(GroupCanMoveUp).Runs(MoveChosenLayer),
        Command(C::GroupLayerDown, "Move Dow&n a Layer", "Move the chosen bricks to the layer below\nMove Down a Layer").EnabledWhen(GroupCanMoveDown).Runs(MoveChosenLayer),
        Command(C::ToolPlace, "&Place\tF3", "Lay a brick where you click, turn the sample, drag to pan\nPlace").Shortcut(Qt::Key_F3).InKeyList("F3 Place tool: a click lays a brick, a drag pans or turns the sample").Radio("Tool", ToolInUse).Runs(TakeUpTool),
        Command(C::ToolSelect, "&Select\tF4", "Drag a box to choose bricks, drag them to move them\nSelect").Shortcut(Qt::Key_F4).InKeyList("F4 Select tool: drag a box to choose bricks (Shift adds, Ctrl toggles) and drag them to move them; Esc lets them go, the arrows move them (Shift: a brick), Del deletes them").Radio("Tool", ToolInUse).Runs(TakeUpTool),
        Command(C::ToolWall, "&Wall\tF5", "Draw the corners of a wall line, then lay it as a plan\nWall").Shortcut(Qt::Key_F5).InKeyList("F5 Wall tool: each click adds a corner, a click on the first corner closes the outline, Enter or a double-click ends an open line; Backspace takes back a corner, Esc lets the line go").Radio("Tool", ToolInUse).Runs(TakeUpTool),
        // F6 is the next-pane key, and F1 and F10 are Help and the menu bar's by custom: Shift+F5 sits by the Wall tool's.
        Command(C::ToolMeasure, "&Measure\tShift+F5", "Click two points to read the distance between them in mm\nMeasure").Shortcut(Qt::SHIFT | Qt::Key_F5).InKeyList("Shift+F5 Measure tool: click two points (or drag from one to the other) to read the distance in mm along X, Y and up; points snap to brick corners within 8 pixels, Shift puts a point on the layer of the brick under the pointer; a third click starts again, Esc clears").Radio("Tool", ToolInUse).Runs(TakeUpTool),
        Command(C::ActiveLayerOnly, "Active Layer Only", "").Radio("ViewMode", [](const V& v, C) { return v.Drawing.ViewMode == 1; }).Runs([](V& v, C) { SetViewMode(v.Drawing, 1); }),
        Command(C::AllLayers, "All Layers", "").Radio("ViewMode", [](const V& v, C) { return v.Drawing.ViewMode == 0; }).Runs([](V& v, C) { SetViewMode(v.Drawing, 0); }),
        Command(C::ActiveLayerPlusOne, "Active Layer +1 Lower layer ", "").Radio("ViewMode", [](const V& v, C) { return v.Drawing.ViewMode == 2; }).Runs([](V& v, C) { SetViewMode(v.Drawing, 2); }),
        Command(C::ActiveLayerPlusTwo, "Active Layer +2 Lower layer ", "").Radio("ViewMode", [](const V& v, C) { return v.Drawing.ViewMode == 3; }).Runs([](V& v, C) { SetViewMode(v.Drawing, 3); }),
        // Ctrl+= is the unshifted + of most keyboards; the keypad's keys match too.
        Command(C::ZoomIn, "Zoom &In\tCtrl++", "Show the drawing larger\nZoom In").Shortcut(Qt::CTRL | Qt::Key_Equal, Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::SHIFT | Qt::Key_Plus).InKeyList("Ctrl++ or Ctrl+= Zoom in").EnabledWhen([](const V& v, C) { return v.Zoom < MaxZoom; }).Runs([](V& v, C) { v.SetZoomFactor(ZoomStepIn(v.Zoom)); }),
        Command(C::ZoomOut, "Zoom &Out\tCtrl+-", "Show the drawing smaller\nZoom Out").Shortcut(Qt::CTRL | Qt::Key_Minus).InKeyList("Ctrl+- Zoom out").EnabledWhen([](const V& v, C) { return v.Zoom > MinZoom; }).Runs([](V& v, C) { v.SetZoomFactor(ZoomStepOut(v.Zoom)); }),
        Command(C::ActualSize, "Actual Si&ze\tCtrl+0", "Show the drawing at its actual size\nActual Size").Shortcut(Qt::CTRL | Qt::Key_0).InKeyList("Ctrl+0 Show the drawing at its actual size").Runs([](V& v, C) { v.SetZoomFactor(1.0); }),
        Command(C::FitDrawing, "&Fit Drawing\tCtrl+9", "Show every brick, as large as the window allows\nFit Drawing").Shortcut(Qt::CTRL | Qt::Key_9).InKeyList("Ctrl+9 Fit the drawing in the window").Runs([](V& v, C) { FitDrawingToWindow(v); }),
        // Which way this window looks; none of the free keys says it well, so none is taken.
        Command(C::ViewPlanometric, "&Planometric", "Show the drawing as seen from above a corner\nPlanometric").Radio("Looking", LooksAs).Runs(LookAs),
        Command(C::ViewFrontElevation, "&Front Elevation", "Show the faces seen from the front, to scale\nFront Elevation").Radio("Looking", LooksAs).Runs(LookAs),
        Command(C::ViewBackElevation, "&Back Elevation", "Show the faces seen from the back, to scale\nBack Elevation").Radio("Looking", LooksAs).Runs(LookAs),
        Command(C::ViewLeftElevation, "&Left Elevation", "Show the faces seen from the left, to scale\nLeft Elevation").Radio("Looking", LooksAs).Runs(LookAs),
        Command(C::ViewRightElevation, "&Right Elevation", "Show the faces seen from the right, to scale\nRight Elevation").Radio("Looking", LooksAs).Runs(LookAs),
        Command(C::ViewPlan, "P&lan", "Show the tops seen from above, to scale\nPlan").Radio("Looking", LooksAs).Runs(LookAs),
        Command(C::ChooseLayer, "&Choose Layer", "Choose a layer and make it active.").EnabledWhen([](const V& v, C) { return bool(v.ChooseLayer); }).Runs([](V& v, C) { if (v.ChooseLayer) { v.Drawing.SuspendPaint = true; v.ChooseLayer(); } }),
        Command(C::CountBricks, "Count &Bricks", "").Runs([](V& v, C) { ShowBrickCount(v); }),
        Command(C::CheckOverlaps, "Check &Overlaps", "List the pairs of bricks that pass into each other\nCheck Overlaps").Runs([](V& v, C) { CheckOverlapsCommand(v); }),
        Command(C::LayWall, "Lay &Wall...", "Lay a wall or a pier of a style in a bond\nLay Wall").Runs([](V& v, C) { OpenLayWallDialog(v); }),
        Command(C::LayPavement, "Lay &Pavement...", "Lay a rectangle of a style flat in a pattern\nLay Pavement").Runs([](V& v, C) { OpenLayPavementDialog(v); }),
        Command(C::NextCourse, "&Next Course\tCtrl+Shift+N", "Copy the active layer's bricks to the layer above and make it active\nNext Course").Shortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_N).InKeyList("Ctrl+Shift+N Lay the active layer again on the layer above").Runs([](V& v, C) { NextCourseCommand(v); }),
        Command(C::NextCourseNoShift, "&Not Shifted", "Lay the next course straight above").Radio("CourseShift", [](const V& v, C) { return v.Shared.NextCourseShift() == CourseShift::None; }).Runs([](V& v, C) { v.Shared.SetNextCourseShift(CourseShift::None); }),
        Command(C::NextCourseHalfShift, "Shifted &Half a Brick", "Lay the next course half a brick along the wall").Radio("CourseShift", [](const V& v, C) { return v.Shared.NextCourseShift() == CourseShift::Half; }).Runs([](V& v, C) { v.Shared.SetNextCourseShift(CourseShift::Half); }),
        Command(C::NextCourseQuarterShift, "Shifted a &Quarter Brick", "Lay the next course a quarter brick along the wall").Radio("CourseShift", [](const V& v, C) { return v.Shared.NextCourseShift() == CourseShift::Quarter; }).Runs([](V& v, C) { v.Shared.SetNextCourseShift(CourseShift::Quarter); }),
        Command(C::StyleOpen, "&Open", "Load brick styles from a file.").Runs([](V& v, C) { FileCommandContext files = v.FileContext(); LoadStyles(files); }),
        Command(C::StyleSave, "&Save", "Save the current brick styles to a file.").Runs([](V& v, C) { FileCommandContext files = v.FileContext(); SaveStyles(files); }),
        Command(C::StyleSaveAs, "Save &As", "Save the current brick styles to a new file").Runs([](V& v, C) { FileCommandContext files = v.FileContext(); SaveStylesAs(files); }),
        Command(C::SelectStyle, "S&elect Style", "").EnabledWhen([](const V& v, C) { return bool(v.ChooseStyle); }).Runs([](V& v, C) { if (v.ChooseStyle) { v.Drawing.SuspendPaint = true; v.ChooseStyle(); v.Shared.SetCurrentStyle(ValidStyleId(v.Drawing.TheBrickTypes, v.Shared.CurrentStyle())); } }),
        Command(C::SyncStyle, "Sync style to selected brick", "").NotBasic().Runs([](V& v, C) { SyncStyleToSelectedBrick(v.Drawing, v.Shared); }),
        Command(C::SnapToGrid, "S&nap to Grid", "Use snap to grid when placing bricks on a layer").CheckedWhen([](const V& v, C) { return v.Shared.SnapToGrid(); }).Runs([](V& v, C) { ToggleSnapToGrid(v.Shared); }),
        Command(C::ShowGrid, "Show &Grid", "Displays the brick placement grid on the layer.").CheckedWhen([](const V& v, C) { return v.Shared.ShowGrid(); }).Runs([](V& v, C) { ToggleShowGrid(v.Shared); }),
        Command(C::SetGridSize, "Set Grid &Size", "Set the space between grid lines").Runs([](V& v, C) { OpenGridWidthDialog(v); }),
        Command(C::SetMortarWidth, "Set Mortar &Width", "Set the width (thickness) of the mortar").Runs([](V& v, C) { OpenMortarWidthDialog(v); }),
        Command(C::ManageLayers, "Manage &Layers", "Add or Remove layers").Runs([](V& v, C) { OpenLayerManager(v); }),
        Command(C::ShortcutKeys, "Shortcut Keys", "").Runs([](V& v, C) { ShowKeyList(v); }),
        // Ctrl+P and the toolbar's printer print at once; the Print popup names the key.
        Command(C::FilePrint, "", "Print the active document\nPrint").Shortcut(Qt::CTRL | Qt::Key_P).Runs([](V& v, C) { PrintView(v); }),
        Command(C::FilePrintDirect, "", "Print the active document using current options\nQuick Print").NotBasic().Runs([](V& v, C) { PrintView(v); }),
        // Posted by the view and its dialogs: the redraw, and the paint of the grid width's Apply.
        Command(C::RedrawView, "", "Redraw the view").NotBasic().Runs([](V& v, C) { v.RedrawPosted = false; v.Drawing.SuspendPaint = false; v.PaintNow(); }),
        Command(C::PaintNowCommand, "", "Set the grid width").NotBasic().Runs([](V& v, C) { v.PaintNow(); }),
    };
    // The vector is a function-local static: it is built on the first call and kept, unchanged, to
    // the end of the program. The span returned here therefore stays valid after the window that
    // asked for it is gone, which matters while a handler that closes its own window is still
    // running. A vector made anew on each call would leave the span pointing at freed memory. The
    // rows hold no state of a particular view: the zoom, the view mode and the like are read from
    // the argument when a rule or a handler runs.
    return entries;
}

// The row is looked up by id, and TakesCommand then decides from that row and this view.
// RunCommand doesn't ask this function, nor the rule of the row. A command posted while its rule
// held can arrive when the rule no longer does, so a handler that depends on its rule has to test
// it again itself, as Choose Layer, Select Style and DeleteChosen do. Keep that test when changing
// one of them, even though the row's EnabledWhen seems to cover it.
bool CPlintharView::HandlesCommand(CommandId id) const { return TakesCommand(FindCommand(Commands(), id), *this); }

// The Action raises Acting for the whole handler, so Changed() collects kinds in Pending; when the
// outermost Action ends, ShowChanges turns what a command left pending into a requested redraw.
// Run inside another action, Acting goes from 1 to 2 and back to 1, and the outer action shows the
// changes under its own kind. A handler may close the window and destroy this view: the Action
// copes through its QPointer, but code added after the Run call must not touch members. An id
// without a row, or a row without Runs, calls no handler.
void CPlintharView::RunCommand(CommandId id)
{
    // One action: what the command changes is shown once it is done.
    const Action action(*this, ActionKind::Command);
    // As a posted command reaches the view: its handler runs whatever its rule says now.
    if (const TableEntry<CPlintharView>* entry = FindCommand(Commands(), id); entry && entry->Run)
        entry->Run(*this, id);
}
