// Routing a command along the active view, the main frame and the application.

#include "app/CommandRoute.h"

#include "app/CMainFrame.h"
#include "app/CPlintharApp.h"
#include "view/CPlintharView.h"

// Settles in the constructor which target takes the command, and keeps that choice for Enabled,
// Checked and Run. The search stops at the first entry that TakesCommand accepts, so an entry that
// refuses passes the command on to the next target. Build a new route for each query, as a stored
// one does not follow later changes of state.
CommandRoute::CommandRoute(CommandId id, CPlintharView* view, CMainFrame& frame, CPlintharApp* application)
    : Id(id), View(view), Frame(frame), Application(application)
{
    // A tool's entries would come first here, on the active view's current tool.
    if (View) {
        ViewEntry = FindCommand(CPlintharView::Commands(), id);
        if (TakesCommand(ViewEntry, *View)) {
            Taker = Target::View;
            return;
        }
    }
    FrameEntry = FindCommand(CMainFrame::Commands(), id);
    // The fallback list is consulted only when the frame's own table lacks the id, not when its
    // entry refuses.
    if (!FrameEntry)
        FrameEntry = FindCommand(CMainFrame::CommandsWithoutView(), id);
    if (TakesCommand(FrameEntry, Frame)) {
        Taker = Target::Frame;
        return;
    }
    if (Application) {
        ApplicationEntry = FindCommand(CPlintharApp::Commands(), id);
        if (TakesCommand(ApplicationEntry, *Application))
            Taker = Target::Application;
    }
}

bool CommandRoute::Checked() const
{
    switch (Taker) {
    case Target::View: return CommandChecked(ViewEntry, *View);
    case Target::Frame: return CommandChecked(FrameEntry, Frame);
    case Target::Application: return CommandChecked(ApplicationEntry, *Application);
    case Target::None: break;
    }
    return false;
}

void CommandRoute::Run() const
{
    switch (Taker) {
    // The view is called through its own RunCommand, whereas the frame and the application run the
    // entry found above.
    case Target::View: View->RunCommand(Id); break;
    case Target::Frame: FrameEntry->Run(Frame, Id); break;
    case Target::Application: ApplicationEntry->Run(*Application, Id); break;
    case Target::None: break;
    }
}
