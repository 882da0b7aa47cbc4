#pragma once
// What Exit asks before the program closes: the save question of each drawing
// with unsaved changes, or, when there is none, the warning that Exit saves nothing.

#include <QList>
#include <QString>
#include <functional>

class CChildFrame;
class Prompts;

// True when the program may close. With unsaved changes anywhere, each such
// drawing is asked about in turn, shown first by `show`; Cancel ends the exit
// and leaves every window to ask again. With none, the main window's
// OK/Cancel warning.
// Every window of `children` is then known to have been asked, so that
// closing it does not ask a second time.
bool AskBeforeExit(Prompts& prompts, const QList<CChildFrame*>& children,
                   const std::function<void(CChildFrame*)>& show);
