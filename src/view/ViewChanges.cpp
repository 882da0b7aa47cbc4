// How a change reaches a drawing window's screen: the drawing's, the shared
// settings' and the drawing state's signals are gathered while an action runs
// and shown once as it ends, at once or by one posted redraw.

#include "view/CPlintharView.h"
#include "view/ViewAction.h"

void CPlintharView::OnSettingChanged(SharedSettings::Setting which)
{
    using Setting = SharedSettings::Setting;
    if (which == Setting::ActiveLayer && !Painting)
        SelectionStale = true;
    switch (which) {
    case Setting::CurrentStyle: Changed(Style); break;
    case Setting::DisplayOffsetX:
    case Setting::DisplayOffsetY: Changed(Offsets); break;
    case Setting::ShowGrid:
    case Setting::GridWidth:
    case Setting::ActiveLayer: Changed(SceneSetting); break;
    // The lock, the snap, the mortar and the course shift change nothing the window shows.
    default: break;
    }
}

void CPlintharView::Changed(ChangeKind kind)
{
    // The paint's own settling of ActiveLayer is already in the picture.
    if (Painting)
        return;
    if (kind == DrawingEdit)
        SelectionStale = true;
    if (Acting > 0) {
        Pending |= kind;
        return;
    }
    // A change from elsewhere is said at once. Its picture waits: the dialog
    // that made it asks for its own redraw, and another window's change of
    // the shared settings shows when this window is shown again (the picture
    // keeps track of what changed).
    if (SelectionStale) {
        SelectionStale = false;
        emit SelectionMayHaveChanged();
    }
}

void CPlintharView::ShowChanges(ActionKind kind)
{
    if (Pending != 0) {
        // The sample, the style and a click on the drawing show at once; a
        // pan, a key's edit of the scene and a command post one redraw, which
        // also ends a suspended paint. A redraw already on its way shows it all.
        const unsigned posted = kind == ActionKind::Command ? Pending
                                : kind == ActionKind::Key   ? Pending & ~unsigned(Own | Style)
                                                            : Pending & Offsets;
        Pending = 0;
        if (posted != 0 || RedrawPosted)
            RequestRedraw();
        else
            PaintNow();
    }
    // The paint says it; a redraw on its way will.
    if (SelectionStale && !RedrawPosted) {
        SelectionStale = false;
        emit SelectionMayHaveChanged();
    }
}
