#pragma once
// The view's commands that open its dialogs: the layer manager (32775), the
// grid-width (32773) and mortar-width (32772) dialogs, the shortcut-key list
// (32804) and the brick count (32805).

#include <QStringList>

class CPlintharView;

// LayerManagerCommand.cpp
void OpenLayerManager(CPlintharView& view);
// WidthDialogCommands.cpp
void OpenGridWidthDialog(CPlintharView& view);
void OpenMortarWidthDialog(CPlintharView& view);
void ShowKeyList(CPlintharView& view);
// The lines of the shortcut-key list: its fixed lines, then the line of each
// of the view's commands that names one and that the fixed lines lack.
QStringList ShortcutKeyLines();
// CountCommand.cpp
void ShowBrickCount(CPlintharView& view);
// LayCommands.cpp: Lay Wall (32820), Lay Pavement (32821) and Next Course (32822).
void OpenLayWallDialog(CPlintharView& view);
void OpenLayPavementDialog(CPlintharView& view);
void NextCourseCommand(CPlintharView& view);
// The Lay Plan dialog on the wall line the Wall tool drew.
struct WallLine;
void OpenLayPlanDialog(CPlintharView& view, const WallLine& line);
