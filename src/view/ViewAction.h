#pragma once
// One action of a drawing window's view (an event or a command): the actions
// in progress are counted, and the outermost shows what they changed as it ends.

#include "view/CPlintharView.h"

#include <QPointer>

class CPlintharView::Action {
public:
    Action(CPlintharView& view, ActionKind kind) : View(&view), Kind(kind) { ++view.Acting; }
    ~Action()
    {
        // A box of the action may have closed the window.
        if (View && --View->Acting == 0)
            View->ShowChanges(Kind);
    }
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

private:
    QPointer<CPlintharView> View;
    ActionKind Kind;
};
