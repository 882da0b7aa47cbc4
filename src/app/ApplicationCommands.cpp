// The application's entries of the command table: New, About and Print Setup,
// with their texts and keys.

#include "app/CPlintharApp.h"

#include "app/CAboutDlg.h"
#include "app/CMainFrame.h"

#include <QPageSetupDialog>
#include <vector>

std::span<const TableEntry<CPlintharApp>> CPlintharApp::Commands()
{
    using A = CPlintharApp;
    using C = CommandId;
    using Command = TableEntry<CPlintharApp>;
    // One line per command: id, menu text, prompt, then keys, marks, rules and what it runs.
    // Each runs only once the main frame is there to own what it opens.
    static const std::vector<Command> entries = {
        Command(C::FileNew, "&New\tCtrl+N", "Create a new document\nNew").Shortcut(Qt::CTRL | Qt::Key_N).Runs([](A& a, C) { if (a.Frame) a.Frame->NewDrawingWindow(); }),
        Command(C::PrintSetup, "P&rint Setup...", "Change the printer and printing options\nPrint Setup").NotBasic().Runs([](A& a, C) { if (a.Frame) { QPageSetupDialog dialog(&a.Printer.Printer(), a.Frame.get()); emit a.PrintSetupShown(&dialog); dialog.exec(); } }),
        Command(C::AppAbout, "&About Plinthar...", "Display program information, version number and copyright\nAbout").Runs([](A& a, C) { if (a.Frame) { CAboutDlg box(a.Frame.get()); emit a.AboutBoxShown(&box); box.exec(); } }),
    };
    return entries;
}
