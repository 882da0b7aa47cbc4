// Menus 128 and 130: popups, entries and separators in the order they show.

#include "app/MenuLayout.h"

namespace {

using C = CommandId;
using K = MenuEntry::Kind;

// Describes two menu bars, one with and one without an open drawing, as nested values that hold
// command ids but no command texts. The small helpers fill a MenuEntry's fields in the order kind,
// id, title and nested entries, and MenuLayout picks a set. FrameMenus walks the result from front
// to back, so moving an entry here moves it on screen.
MenuEntry Cmd(CommandId id) { return {K::Command, id, {}, {}}; }
// FileNew only fills the id field; What decides, and BuildPopup reads no id for a separator.
MenuEntry Separator() { return {K::Separator, C::FileNew, {}, {}}; }
MenuEntry Popup(const QString& title, std::vector<MenuEntry> entries)
{
    return {K::Popup, C::FileNew, title, std::move(entries)};
}

MenuEntry ToolbarsPopup()
{
    // One entry stands for the whole list: BuildPopup hands the new menu to FillToolbarList
    // instead of adding a command.
    return Popup("&Toolbars and Docking Windows", {{K::ToolbarList, C::ToolbarsAndDocking, {}, {}}});
}

MenuEntry LookPopup()
{
    // The first three are NotBasic in the command table, so they start hidden behind this popup's
    // expand entry, while the nested four show at once.
    return Popup("&Application Look",
                 {Cmd(C::LookWindows2000), Cmd(C::LookOfficeXP), Cmd(C::LookWindowsXP),
                  Cmd(C::LookOffice2003), Cmd(C::LookVS2005),
                  Popup("Office 200&7", {Cmd(C::LookOffice2007Blue), Cmd(C::LookOffice2007Black),
                                         Cmd(C::LookOffice2007Silver), Cmd(C::LookOffice2007Aqua)})});
}

// Expands to four entries, RecentFile1 to RecentFile4, in BuildPopup.
MenuEntry Recent() { return {K::RecentFiles, C::RecentFile1, {}, {}}; }

std::vector<MenuPopup> NoDrawingMenu()
{
    return {
        {"&File",
         {Cmd(C::FileNew), Cmd(C::FileOpen), Cmd(C::FileClose), Separator(), Cmd(C::PrintSetup),
          Separator(), Recent(), Separator(), Cmd(C::AppExit)}},
        {"&View", {ToolbarsPopup(), Cmd(C::StatusBar), LookPopup()}},
        {"&Help", {Cmd(C::AppAbout)}},
    };
}

std::vector<MenuPopup> DrawingMenu()
{
    // The print popup is no command, so its Ctrl+P is typed into the title after a tab, where Qt
    // shows it as a shortcut; it does not follow the command table's keys.
    return {
        {"&File",
         {Cmd(C::FileNew), Cmd(C::FileOpen), Cmd(C::FileClose), Cmd(C::FileSave), Cmd(C::FileSaveAs),
          Cmd(C::ExportPicture), Separator(), Popup("&Print...\tCtrl+P", {Cmd(C::QuickPrint), Cmd(C::PrintCustom)}),
          Cmd(C::PrintPreview), Cmd(C::PrintSetup), Separator(), Recent(), Separator(),
          Cmd(C::AppExit)}},
        {"&Edit",
         {Cmd(C::EditUndo), Cmd(C::EditRedo), Separator(), Cmd(C::EditCut), Cmd(C::EditCopy),
          Cmd(C::EditPaste), Cmd(C::EditClear), Separator(), Cmd(C::EditSelectAll), Cmd(C::SelectSameStyle),
          Cmd(C::InvertSelection), Separator(), Cmd(C::GroupDuplicate), Cmd(C::GroupTurnLeft),
          Cmd(C::GroupTurnRight), Cmd(C::GroupMirrorX), Cmd(C::GroupMirrorY), Cmd(C::GroupLayerUp),
          Cmd(C::GroupLayerDown)}},
        {"&View",
         {ToolbarsPopup(), Cmd(C::StatusBar), LookPopup(), Cmd(C::ActiveLayerOnly),
          Cmd(C::AllLayers), Cmd(C::ActiveLayerPlusOne), Cmd(C::ActiveLayerPlusTwo), Separator(),
          Cmd(C::ZoomIn), Cmd(C::ZoomOut), Cmd(C::ActualSize), Cmd(C::FitDrawing), Separator(),
          Cmd(C::ViewPlanometric), Cmd(C::ViewFrontElevation), Cmd(C::ViewBackElevation),
          Cmd(C::ViewLeftElevation), Cmd(C::ViewRightElevation), Cmd(C::ViewPlan)}},
        {"&Tools", {Cmd(C::ToolPlace), Cmd(C::ToolSelect), Cmd(C::ToolWall), Cmd(C::ToolMeasure)}},
        {"&Window", {Cmd(C::NewWindow), Cmd(C::WindowManager)}},
        {"Plinthar",
         {Cmd(C::ChooseLayer), Cmd(C::CountBricks), Cmd(C::CheckOverlaps), Separator(), Cmd(C::LayWall), Cmd(C::LayPavement),
          Cmd(C::NextCourse),
          Popup("Next Course &Shift",
                {Cmd(C::NextCourseNoShift), Cmd(C::NextCourseHalfShift), Cmd(C::NextCourseQuarterShift)})}},
        {"BrickStyle",
         {Cmd(C::StyleOpen), Cmd(C::StyleSave), Cmd(C::StyleSaveAs), Cmd(C::SelectStyle),
          Cmd(C::SyncStyle)}},
        {"Options",
         {Cmd(C::SnapToGrid), Cmd(C::ShowGrid), Cmd(C::SetGridSize), Cmd(C::SetMortarWidth),
          Cmd(C::ManageLayers)}},
        {"&Help", {Cmd(C::AppAbout), Cmd(C::ShortcutKeys)}},
    };
}

} // namespace

std::vector<MenuPopup> MenuLayout(MenuId menu)
{
    // Builds a new value at each call; FrameMenus::Popups keeps the menus made from it.
    return menu == MenuId::Drawing ? DrawingMenu() : NoDrawingMenu();
}
