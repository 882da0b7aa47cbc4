#pragma once
// What the file commands of a drawing window work with: the view's data, the
// shared settings, the message boxes, the file dialog and the few things only
// the window can do (its title, repaints, the recent-file list).

#include <QString>
#include <functional>

class DrawingState;
class SharedSettings;
class Prompts;
class FileChooser;
class Progress;
class DiskWatch;

struct FileCommandContext {
    DrawingState& View;
    SharedSettings& Settings;
    Prompts& UserPrompts;
    FileChooser& Chooser;
    std::function<void(const QString& title)> SetTitle;
    std::function<void()> RequestRedraw;       // posted: runs after the command returns
    std::function<void()> DrawViewBackground;  // the view's own drawing handler, at once
    std::function<void(const QString& path)> AddRecentFile;
    // Shows the reading of a large drawing; without it, files are read in one go.
    Progress* ReadProgress = nullptr;
    // Brings forward another window that shows the file `path`; false when none does.
    std::function<bool(const QString& path)> ShowOtherWindowOf = {};
    // The watch on the drawing's file; null where nothing watches it.
    DiskWatch* Disk = nullptr;
    // Shows a line in the window's status bar; empty where there is none.
    std::function<void(const QString& text)> ShowStatus = {};
};

// The window title for a drawing file: the text behind the last separator,
// or the whole path when that is empty.
QString TitleFromPath(const QString& path);
