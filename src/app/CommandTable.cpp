// The command table and the accelerator table of the main window.

#include "app/CommandTable.h"

#include <algorithm>
#include <vector>

namespace {

using C = CommandId;

const std::vector<CommandInfo>& Table()
{
    static const std::vector<CommandInfo> table = {
        {C::FileNew, "&New\tCtrl+N", "Create a new document\nNew", true},
        {C::FileOpen, "&Open...\tCtrl+O", "Open an existing document\nOpen", true},
        {C::FileClose, "&Close", "Close the active document\nClose", true},
        {C::FileSave, "&Save\tCtrl+S", "Save the active document\nSave", true},
        {C::FileSaveAs, "Save &As...", "Save the active document with a new name\nSave As", true},
        {C::ExportPicture, "&Export Picture...", "Save the drawing as a PNG, SVG or PDF picture\nExport Picture", true},
        {C::QuickPrint, "Quick Print", "", true},
        {C::PrintCustom, "Print (Custom)", "", false},
        {C::PrintPreview, "Print Pre&view", "Display full pages\nPrint Preview", false},
        {C::PrintSetup, "P&rint Setup...", "Change the printer and printing options\nPrint Setup", false},
        {C::RecentFile1, "Recent File", "Open this document", true},
        {C::RecentFile2, "Recent File", "Open this document", true},
        {C::RecentFile3, "Recent File", "Open this document", true},
        {C::RecentFile4, "Recent File", "Open this document", true},
        {C::AppExit, "E&xit", "Quit the application; prompts to save documents\nExit", true},
        {C::EditUndo, "&Undo\tCtrl+Z", "Undo the last action\nUndo", true},
        {C::EditRedo, "&Redo\tCtrl+Y", "Redo the last action undone\nRedo", true},
        {C::EditCut, "Cu&t\tCtrl+X", "Cut the selection and put it on the Clipboard\nCut", true},
        {C::EditCopy, "&Copy\tCtrl+C", "Copy the selection and put it on the Clipboard\nCopy", false},
        {C::EditPaste, "&Paste\tCtrl+V", "Insert Clipboard contents\nPaste", true},
        {C::EditClear, "&Delete\tDel", "Remove the chosen bricks\nDelete", true},
        {C::EditSelectAll, "Select &All\tCtrl+A", "Choose every brick of the layers shown\nSelect All", true},
        {C::SelectSameStyle, "Select Same &Style", "Choose every shown brick of the chosen bricks' styles\nSelect Same Style", true},
        {C::InvertSelection, "In&vert Selection", "Choose the shown bricks that are not chosen, and only those\nInvert Selection", true},
        {C::GroupDuplicate, "Duplicat&e\tCtrl+D", "Lay a copy of the chosen bricks beside them\nDuplicate", true},
        {C::GroupTurnLeft, "Turn &Left\tCtrl+L", "Turn the chosen bricks a quarter turn anticlockwise\nTurn Left", true},
        {C::GroupTurnRight, "Turn R&ight\tCtrl+R", "Turn the chosen bricks a quarter turn clockwise\nTurn Right", true},
        {C::GroupMirrorX, "Mirror Along &X", "Mirror the chosen bricks end for end along X\nMirror Along X", true},
        {C::GroupMirrorY, "Mirror Along &Y", "Mirror the chosen bricks end for end along Y\nMirror Along Y", true},
        {C::GroupLayerUp, "Move Up a La&yer", "Move the chosen bricks to the layer above\nMove Up a Layer", true},
        {C::GroupLayerDown, "Move Dow&n a Layer", "Move the chosen bricks to the layer below\nMove Down a Layer", true},
        {C::ToolPlace, "&Place\tF3", "Lay a brick where you click, turn the sample, drag to pan\nPlace", true},
        {C::ToolSelect, "&Select\tF4", "Drag a box to choose bricks, drag them to move them\nSelect", true},
        {C::ToolbarsAndDocking, "<placeholder>", "", true},
        {C::StatusBar, "&Status Bar", "Show or hide the status bar\nToggle Status Bar", true},
        {C::LookWindows2000, "Windows &2000", "", false},
        {C::LookOfficeXP, "Office &XP", "", false},
        {C::LookWindowsXP, "&Windows XP", "", false},
        {C::LookOffice2003, "Office 200&3", "", true},
        {C::LookVS2005, "Visual Studio.NET 200&5", "", true},
        {C::LookOffice2007Blue, "&Blue Style", "", true},
        {C::LookOffice2007Black, "B&lack Style", "", true},
        {C::LookOffice2007Silver, "&Silver Style", "", true},
        {C::LookOffice2007Aqua, "&Aqua Style", "", true},
        {C::ActiveLayerOnly, "Active Layer Only", "", true},
        {C::AllLayers, "All Layers", "", true},
        {C::ActiveLayerPlusOne, "Active Layer +1 Lower layer ", "", true},
        {C::ActiveLayerPlusTwo, "Active Layer +2 Lower layer ", "", true},
        {C::ZoomIn, "Zoom &In\tCtrl++", "Show the drawing larger\nZoom In", true},
        {C::ZoomOut, "Zoom &Out\tCtrl+-", "Show the drawing smaller\nZoom Out", true},
        {C::ActualSize, "Actual Si&ze\tCtrl+0", "Show the drawing at its actual size\nActual Size", true},
        {C::FitDrawing, "&Fit Drawing\tCtrl+9", "Show every brick, as large as the window allows\nFit Drawing",
         true},
        {C::NewWindow, "&New Window", "Open another window for the active document\nNew Window", false},
        // The window manager entry always stands at the end of the Window menu.
        {C::WindowManager, "&Windows...", "", true},
        {C::ChooseLayer, "&Choose Layer", "Choose a layer and make it active.", true},
        {C::CountBricks, "Count &Bricks", "", true},
        {C::CheckOverlaps, "Check &Overlaps", "List the pairs of bricks that pass into each other\nCheck Overlaps", true},
        {C::LayWall, "Lay &Wall...", "Lay a wall or a pier of a style in a bond\nLay Wall", true},
        {C::LayPavement, "Lay &Pavement...", "Lay a rectangle of a style flat in a pattern\nLay Pavement", true},
        {C::NextCourse, "&Next Course\tCtrl+Shift+N",
         "Copy the active layer's bricks to the layer above and make it active\nNext Course", true},
        {C::NextCourseNoShift, "&Not Shifted", "Lay the next course straight above", true},
        {C::NextCourseHalfShift, "Shifted &Half a Brick", "Lay the next course half a brick along the wall",
         true},
        {C::NextCourseQuarterShift, "Shifted a &Quarter Brick",
         "Lay the next course a quarter brick along the wall", true},
        {C::StyleOpen, "&Open", "Load brick styles from a file.", true},
        {C::StyleSave, "&Save", "Save the current brick styles to a file.", true},
        {C::StyleSaveAs, "Save &As", "Save the current brick styles to a new file", true},
        {C::SelectStyle, "S&elect Style", "", true},
        {C::SyncStyle, "Sync style to selected brick", "", false},
        {C::SnapToGrid, "S&nap to Grid", "Use snap to grid when placing bricks on a layer", true},
        {C::ShowGrid, "Show &Grid", "Displays the brick placement grid on the layer.", true},
        {C::SetGridSize, "Set Grid &Size", "Set the space between grid lines", true},
        {C::SetMortarWidth, "Set Mortar &Width", "Set the width (thickness) of the mortar", true},
        {C::ManageLayers, "Manage &Layers", "Add or Remove layers", true},
        {C::AppAbout, "&About Plinthar...",
         "Display program information, version number and copyright\nAbout", true},
        {C::ShortcutKeys, "Shortcut Keys", "", true},
        {C::FilePrint, "", "Print the active document\nPrint", true},
        {C::FilePrintDirect, "", "Print the active document using current options\nQuick Print", false},
        {C::Customize, "Customize...", "", false},
        {C::NextPane, "", "", false},
        {C::PrevPane, "", "", false},
        {C::RedrawView, "", "Redraw the view", false},
        {C::PaintNowCommand, "", "Set the grid width", false},
    };
    return table;
}

const std::vector<Accelerator>& AcceleratorList()
{
    static const std::vector<Accelerator> list = {
        {{QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)}, C::EditCopy},
        {{QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)}, C::EditCut},
        {{QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)}, C::EditPaste},
        {{QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)}, C::EditUndo},
        {{QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}, C::EditRedo},
        {{QKeySequence(Qt::CTRL | Qt::Key_N)}, C::FileNew},
        {{QKeySequence(Qt::CTRL | Qt::Key_O)}, C::FileOpen},
        {{QKeySequence(Qt::CTRL | Qt::Key_P)}, C::FilePrint},
        {{QKeySequence(Qt::CTRL | Qt::Key_S)}, C::FileSave},
        // Ctrl+= is the unshifted + of most keyboards; the keypad's keys match too.
        {{QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus),
          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Plus)},
         C::ZoomIn},
        {{QKeySequence(Qt::CTRL | Qt::Key_Minus)}, C::ZoomOut},
        {{QKeySequence(Qt::CTRL | Qt::Key_0)}, C::ActualSize},
        {{QKeySequence(Qt::CTRL | Qt::Key_9)}, C::FitDrawing},
        {{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N)}, C::NextCourse},
        {{QKeySequence(Qt::CTRL | Qt::Key_A)}, C::EditSelectAll},
        {{QKeySequence(Qt::CTRL | Qt::Key_D)}, C::GroupDuplicate},
        {{QKeySequence(Qt::CTRL | Qt::Key_L)}, C::GroupTurnLeft},
        {{QKeySequence(Qt::CTRL | Qt::Key_R)}, C::GroupTurnRight},
        {{QKeySequence(Qt::Key_F3)}, C::ToolPlace},
        {{QKeySequence(Qt::Key_F4)}, C::ToolSelect},
        {{QKeySequence(Qt::Key_F6)}, C::NextPane},
        {{QKeySequence(Qt::SHIFT | Qt::Key_F6)}, C::PrevPane},
    };
    return list;
}

} // namespace

std::span<const Accelerator> CommandTable::Accelerators() { return AcceleratorList(); }

const CommandInfo* CommandTable::Find(CommandId id)
{
    const auto& table = Table();
    const auto it = std::find_if(table.begin(), table.end(),
                                 [id](const CommandInfo& info) { return info.Id == id; });
    return it == table.end() ? nullptr : &*it;
}

QString CommandTable::StatusTip(CommandId id)
{
    const CommandInfo* info = Find(id);
    return info ? info->Prompt.section(QLatin1Char('\n'), 0, 0) : QString();
}

QString CommandTable::ToolTip(CommandId id)
{
    const CommandInfo* info = Find(id);
    if (!info || !info->Prompt.contains(QLatin1Char('\n')))
        return QString();
    return info->Prompt.section(QLatin1Char('\n'), 1);
}
