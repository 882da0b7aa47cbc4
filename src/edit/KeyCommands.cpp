#include "edit/KeyCommands.h"

#include "edit/Selection.h"
#include "model/ActiveLayer.h"
#include "model/DrawingState.h"
#include "model/SharedSettings.h"

namespace {

Refresh TurnSample(DrawingState& view, const char* logLine, Turn turn)
{
    // These lines skip the trimming, so the log may briefly hold ten lines.
    view.DebugLog.AppendUntrimmed(QString::fromLatin1(logLine));
    view.SetSampleFaces(ApplyTurn(turn, view.SampleFaces()));
    return Refresh::PaintNow;
}

Refresh Insert(DrawingState& view, const SharedSettings& settings, Side side, const char* logLine)
{
    const Refresh refresh = InsertBeside(view, settings, side);
    view.AppendToLog(QString::fromLatin1(logLine));
    return refresh;
}

} // namespace

Refresh OnChar(DrawingState& view, SharedSettings& settings, Prompts& prompts,
               const BrickChooser& chooseBrick, QChar c)
{
    view.AppendToLog(QStringLiteral("Char %1").arg(c));
    const char16_t ch = c.unicode();
    if (ch >= u'0' && ch <= u'9') {
        settings.SetCurrentStyle(ch - u'0');
        return Refresh::PaintNow;
    }
    switch (ch) {
    case u'+': return SelectNextBrick(view, settings);
    case u'-': return SelectPreviousBrick(view, settings);
    case u'a': return TurnSelectedBrick(view, settings, prompts, Turn::SpinClockwise);
    case u's': return TurnSelectedBrick(view, settings, prompts, Turn::SpinAntiClockwise);
    case u'w': return TurnSelectedBrick(view, settings, prompts, Turn::SpinBack);
    case u'z': return TurnSelectedBrick(view, settings, prompts, Turn::SpinForward);
    case u'b': return RestyleSelectedBrick(view, settings, prompts, chooseBrick);
    case u'c': return TurnSample(view, "Spin forward", Turn::SpinForward);
    case u'd': return TurnSample(view, "Spin anti-clockwise", Turn::SpinAntiClockwise);
    case u'f': return TurnSample(view, "Spin clockwise", Turn::SpinClockwise);
    case u'r': return TurnSample(view, "Spin back", Turn::SpinBack);
    case u'i': return Insert(view, settings, Side::Behind, "Insert brick on back");
    case u'j': return Insert(view, settings, Side::Left, "Insert brick on left");
    case u'k': return Insert(view, settings, Side::Right, "Insert brick on right");
    case u'm': return Insert(view, settings, Side::Front, "Insert brick on front");
    case u'l': return StepActiveLayerDown(settings) ? Refresh::RequestRedraw : Refresh::None;
    case u'o': return StepActiveLayerUp(settings, view.Layers()) ? Refresh::RequestRedraw : Refresh::None;
    case u'q':
        view.DebugLog.AppendUntrimmed(QStringLiteral("Sync style"));
        SyncStyleToSelectedBrick(view, settings);
        // Painted at once; a posted redraw would paint the same picture again.
        return Refresh::PaintNow;
    default: return Refresh::None;
    }
}

Refresh OnKeyDown(DrawingState& view, SharedSettings& settings, ViewKey key)
{
    auto log = [&](const char* text) { view.AppendToLog(QString::fromLatin1(text)); };
    switch (key) {
    case ViewKey::Left: log("VK_LEFT"); return MoveSelectedBrick(view, settings, Nudge::Left);
    case ViewKey::Right: log("VK_RIGHT"); return MoveSelectedBrick(view, settings, Nudge::Right);
    case ViewKey::Up: log("VK_UP"); return MoveSelectedBrick(view, settings, Nudge::Up);
    case ViewKey::Down: log("VK_DOWN"); return MoveSelectedBrick(view, settings, Nudge::Down);
    case ViewKey::Home: log("VK_HOME"); return SelectFirstBrick(view, settings);
    case ViewKey::End: log("VK_END"); return SelectLastBrick(view, settings);
    case ViewKey::Insert: log("VK_INSERT"); return Refresh::None;
    case ViewKey::Delete: log("VK_DELETE"); return DeleteSelectedBrick(view, settings);
    case ViewKey::F2: log("VK_F2"); return Refresh::None;
    case ViewKey::F7: log("VK_F7 Display Y +20"); settings.SetDisplayOffsetY(settings.DisplayOffsetY() - 20); return Refresh::RequestRedraw;
    case ViewKey::F8: log("VK_F8 Display Y -20"); settings.SetDisplayOffsetY(settings.DisplayOffsetY() + 20); return Refresh::RequestRedraw;
    case ViewKey::F9:
        log("VK_F9 zero display");
        settings.SetDisplayOffsetX(0);
        settings.SetDisplayOffsetY(0);
        return Refresh::RequestRedraw;
    case ViewKey::F11: log("VK_F11 Disp X -20"); settings.SetDisplayOffsetX(settings.DisplayOffsetX() - 20); return Refresh::RequestRedraw;
    case ViewKey::F12: log("VK_F12 Disp X +20"); settings.SetDisplayOffsetX(settings.DisplayOffsetX() + 20); return Refresh::RequestRedraw;
    case ViewKey::PageUp: log("VK_PRIOR Page Up"); return SelectTenBack(view, settings);
    case ViewKey::PageDown: log("VK_NEXT Page Down"); return SelectTenOn(view, settings);
    }
    return Refresh::None;
}

Refresh ToggleSnapToGrid(SharedSettings& settings)
{
    settings.SetSnapToGrid(!settings.SnapToGrid());
    return Refresh::None;
}

Refresh ToggleShowGrid(SharedSettings& settings)
{
    settings.SetShowGrid(!settings.ShowGrid());
    return Refresh::RequestRedraw;
}

Refresh SetViewMode(DrawingState& view, int mode)
{
    view.SetViewMode(mode);
    return Refresh::RequestRedraw;
}
