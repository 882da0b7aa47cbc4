/*
 * Turns typed characters and named keys into edits of the drawing and changes of the shared
 * settings. OnChar and OnKeyDown write a log line first, then pass the work to a selection or
 * active-layer function or to a setter. They keep no state of their own: the log, the sample faces
 * and the view mode belong to the drawing, while the current style, the display offsets and the
 * grid switches belong to the settings.
 */
#include "edit/KeyCommands.h"

#include "edit/Selection.h"
#include "model/ActiveLayer.h"
#include "model/DrawingState.h"
#include "model/SharedSettings.h"

namespace {

void TurnSample(DrawingState& view, const char* logLine, Turn turn)
{
    // These lines skip the trimming, so the log may briefly hold ten lines.
    view.DebugLog.AppendUntrimmed(QString::fromLatin1(logLine));
    // The turn is applied to the faces now shown and stored back, so repeated presses build on
    // each other.
    view.SetSampleFaces(ApplyTurn(turn, view.SampleFaces()));
}

void Insert(DrawingState& view, const SharedSettings& settings, Side side, const char* logLine)
{
    // The log line follows the insertion and is written whatever InsertBeside did, since no result
    // is looked at.
    InsertBeside(view, settings, side);
    view.AppendToLog(QString::fromLatin1(logLine));
}

} // namespace

void OnChar(DrawingState& view, SharedSettings& settings, Prompts& prompts,
            const BrickChooser& chooseBrick, QChar c)
{
    // Logged before the character is looked up, so one that has no command still leaves a line.
    view.AppendToLog(QStringLiteral("Char %1").arg(c));
    const char16_t ch = c.unicode();
    if (ch >= u'0' && ch <= u'9') {
        // Digits are consecutive codes, so subtracting the code of 0 gives the style number: the
        // character 7 selects style 7. Only styles 0 to 9 can be reached this way.
        settings.SetCurrentStyle(ch - u'0');
        return;
    }
    // Letters match in lower case only; a capital A is logged and does nothing more. The letters
    // a, s, w and z turn the selected brick, while c, d, f and r make the same four turns on the
    // sample alone.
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
    case u'l': StepActiveLayerDown(settings); return;
    case u'o': StepActiveLayerUp(settings, view.Layers()); return;
    case u'q':
        // Like the sample turns, this line goes in without trimming.
        view.DebugLog.AppendUntrimmed(QStringLiteral("Sync style"));
        SyncStyleToSelectedBrick(view, settings);
        return;
    default: return;
    }
}

void OnKeyDown(DrawingState& view, SharedSettings& settings, ViewKey key)
{
    auto log = [&](const char* text) { view.AppendToLog(QString::fromLatin1(text)); };
    switch (key) {
    case ViewKey::Left: log("VK_LEFT"); return MoveSelectedBrick(view, settings, Nudge::Left);
    case ViewKey::Right: log("VK_RIGHT"); return MoveSelectedBrick(view, settings, Nudge::Right);
    case ViewKey::Up: log("VK_UP"); return MoveSelectedBrick(view, settings, Nudge::Up);
    case ViewKey::Down: log("VK_DOWN"); return MoveSelectedBrick(view, settings, Nudge::Down);
    case ViewKey::Home: log("VK_HOME"); return SelectFirstBrick(view, settings);
    case ViewKey::End: log("VK_END"); return SelectLastBrick(view, settings);
    // This key and F2 are logged and change nothing else.
    case ViewKey::Insert: log("VK_INSERT"); return;
    case ViewKey::Delete: log("VK_DELETE"); return DeleteSelectedBrick(view, settings);
    case ViewKey::F2: log("VK_F2"); return;
    // F7 takes 20 off the Y offset and F8 adds 20, so one press of each cancels out; F11 and F12
    // do the same for X.
    case ViewKey::F7: log("VK_F7 Display Y +20"); settings.SetDisplayOffsetY(settings.DisplayOffsetY() - 20); return;
    case ViewKey::F8: log("VK_F8 Display Y -20"); settings.SetDisplayOffsetY(settings.DisplayOffsetY() + 20); return;
    case ViewKey::F9:
        log("VK_F9 zero display");
        settings.SetDisplayOffsetX(0);
        settings.SetDisplayOffsetY(0);
        return;
    case ViewKey::F11: log("VK_F11 Disp X -20"); settings.SetDisplayOffsetX(settings.DisplayOffsetX() - 20); return;
    case ViewKey::F12: log("VK_F12 Disp X +20"); settings.SetDisplayOffsetX(settings.DisplayOffsetX() + 20); return;
    case ViewKey::PageUp: log("VK_PRIOR Page Up"); return SelectTenBack(view, settings);
    case ViewKey::PageDown: log("VK_NEXT Page Down"); return SelectTenOn(view, settings);
    }
}

void ToggleSnapToGrid(SharedSettings& settings)
{
    settings.SetSnapToGrid(!settings.SnapToGrid());
}

void ToggleShowGrid(SharedSettings& settings)
{
    settings.SetShowGrid(!settings.ShowGrid());
}

void SetViewMode(DrawingState& view, int mode)
{
    // The mode is handed on as given, with no range applied here.
    view.SetViewMode(mode);
}
