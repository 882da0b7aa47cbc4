#pragma once
// The route of one command: the active view's entry of the command table,
// then the main frame's, then the application's; the first whose rule lets it
// run takes the command. A command that none takes shows disabled.

#include "commands/TableEntry.h"

class CMainFrame;
class CPlintharApp;
class CPlintharView;

class CommandRoute {
public:
    // `view` and `application` may be null: no drawing window, no application.
    CommandRoute(CommandId id, CPlintharView* view, CMainFrame& frame, CPlintharApp* application);

    bool Enabled() const { return Taker != Target::None; }
    // The check or radio mark, as the target that takes the command sees it.
    bool Checked() const;
    // Runs the command at its target; nothing when none takes it.
    void Run() const;

private:
    enum class Target { None, View, Frame, Application };

    CommandId Id;
    CPlintharView* View;
    CMainFrame& Frame;
    CPlintharApp* Application;
    Target Taker = Target::None;
    const TableEntry<CPlintharView>* ViewEntry = nullptr;
    const TableEntry<CMainFrame>* FrameEntry = nullptr;
    const TableEntry<CPlintharApp>* ApplicationEntry = nullptr;
};
