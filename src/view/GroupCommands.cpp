// The drawing window's commands on the group, and Copy, Cut and Paste.

#include "view/GroupCommands.h"

#include "view/CPlintharView.h"
#include "edit/GroupChoice.h"
#include "edit/GroupCopy.h"
#include "edit/GroupDuplicate.h"
#include "edit/GroupEdits.h"
#include "edit/GroupPlan.h"
#include "edit/GroupLayerMove.h"
#include "edit/GroupMirror.h"
#include "edit/GroupPaste.h"
#include "edit/GroupTurn.h"
#include "edit/MousePlacement.h"
#include "files/DrawingText.h"
#include "model/Planometric.h"
#include "model/SharedSettings.h"
#include "platform/Prompts.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QMimeData>

namespace {

// Runs the group commands of the drawing window. A command first asks its rule, and the input lock
// too if it edits the drawing, then leaves the work to the edit functions. Those that edit hand
// the group they get back to Become, which makes it the view's group and paints at once. Copy puts
// the bricks on the Clipboard as drawing text with their corner beside it, and Paste reads that
// text back and picks a place for it. Cut is Copy followed by a delete.
bool ClipboardHasText()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // Any text will do here, so a yes does not promise bricks: Paste still has to read the text
    // and may turn it down.
    return data && (data->hasFormat(QLatin1String(GroupMediaType)) || data->hasText());
}

void Show(CPlintharView& view, const QString& text)
{
    view.UserMessages().Show(text, PromptButtons::Ok, PromptIcon::Information);
}

// A new group and the picture that shows it.
void Become(CPlintharView& view, BrickGroup group)
{
    // The group is set before the paint, so that the picture already shows the new one.
    view.SetGroup(std::move(group));
    view.PaintNow();
}

// True only once the Clipboard has been filled. CutGroup deletes on the strength of this answer,
// so a refused copy must return false.
bool CopyGroup(CPlintharView& view)
{
    const GroupBlocks copy = GroupLayerBlocks(view.State(), view.Group());
    if (copy.Blocks.empty()) {
        Show(view, QStringLiteral("The chosen bricks spread too far to be copied"));
        return false;
    }
    const QByteArray text = DrawingText(copy.Blocks);
    auto data = std::make_unique<QMimeData>();
    data->setData(QLatin1String(GroupMediaType), text);
    // The corner travels under a type of its own, for PasteCorner to fall back on when the pointer
    // gives no place.
    data->setData(QLatin1String(GroupCornerMediaType), CornerText(copy.CornerX, copy.CornerY));
    // Latin-1, as the drawing file is: every byte one character.
    data->setText(QString::fromLatin1(text));
    // The Clipboard takes ownership of the data, hence release() and not get().
    QGuiApplication::clipboard()->setMimeData(data.release());
    return true;
}

// Where the pasted group's corner goes: under the pointer on the active
// layer's plane in the planometric view, else where the copied group lay, else the drawing's origin.
std::pair<std::int64_t, std::int64_t> PasteCorner(CPlintharView& view, const QMimeData& data)
{
    // The cursor's place is in screen coordinates. Mapped to the view it can fall outside, when
    // the pointer is over a menu for instance, so the view's rectangle is tested below.
    const QPoint pointer = view.mapFromGlobal(QCursor::pos());
    // An elevation or the plan has no layer's plane under the pointer.
    if (!view.Orthographic() && view.rect().contains(pointer)) {
        const SharedSettings& settings = view.Settings();
        const ScenePoint origin = LayerOrigin(view.State().Layers(), settings.DisplayOffsetX(),
                                              settings.DisplayOffsetY(), settings.ActiveLayer());
        // This may find no position; the copied corner is then tried as if the pointer were
        // elsewhere.
        if (const auto at = PositionUnderClick(view.ScenePointOf(QPointF(pointer)),
                                               QPointF(double(origin.x), double(origin.y)), 0.0f,
                                               settings.SnapToGrid(), SnapStep(settings.GridWidth())))
            return {at->X, at->Y};
    }
    if (const auto corner = ReadCornerText(data.data(QLatin1String(GroupCornerMediaType))))
        return {corner->first, corner->second};
    return {0, 0};
}

void Paste(CPlintharView& view)
{
    // Qt may return null here, so it is tested again although the caller has already asked
    // ClipboardHasText.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return;
    // Our own type first; any text is read the same way, and never trusted.
    const QByteArray text = data->hasFormat(QLatin1String(GroupMediaType))
        ? data->data(QLatin1String(GroupMediaType))
        : data->text().toLatin1();
    const std::optional<DrawingTextBricks> bricks = ReadDrawingText(text);
    if (!bricks) {
        Show(view, QStringLiteral("The Clipboard holds no Plinthar bricks to paste"));
        return;
    }
    const auto [x, y] = PasteCorner(view, *data);
    // The bricks go in relative to the active layer. A refusal carries its own text to show, and
    // the view keeps the group it had.
    const PasteResult pasted = PasteBricks(view.State(), bricks->Layers, view.Settings().ActiveLayer(), x, y);
    if (!pasted.Refusal.isEmpty()) {
        Show(view, pasted.Refusal);
        return;
    }
    Become(view, pasted.Group);
}

// MoveChosenLayer has already asked whether the move is possible; the edit itself can still
// refuse, and its reason is then shown and the group left chosen.
void MoveLayer(CPlintharView& view, LayerWay way)
{
    if (view.Settings().InputLock())
        return;
    const GroupLayerMove moved = MoveGroupLayer(view.State(), view.Group(), way, view.Settings().MortarWidth());
    if (!moved.Refusal.isEmpty()) {
        Show(view, moved.Refusal);
        return;
    }
    Become(view, moved.Group);
}

} // namespace

bool GroupChosen(const CPlintharView& view, CommandId)
{
    return !GroupBySlot(view.State().Layers(), view.Group()).empty();
}

bool GroupCanMoveUp(const CPlintharView& view, CommandId)
{
    return CanMoveGroupLayer(view.State().Layers(), view.Group(), LayerWay::Up);
}

bool GroupCanMoveDown(const CPlintharView& view, CommandId)
{
    return CanMoveGroupLayer(view.State().Layers(), view.Group(), LayerWay::Down);
}

bool ClipboardHoldsText(const CPlintharView&, CommandId) { return ClipboardHasText(); }

void SelectAllShown(CPlintharView& view, CommandId)
{
    // Choosing bricks changes none of them, so neither this nor the next two commands test the
    // input lock.
    view.SetGroup(AllShownBricks(view.State(), view.Settings().ActiveLayer()));
    view.RunCommand(CommandId::ToolSelect);
}

void SelectSameStyle(CPlintharView& view, CommandId id)
{
    if (GroupChosen(view, id))
        view.SetGroup(ShownBricksOfGroupStyles(view.State(), view.Settings().ActiveLayer(), view.Group()));
}

void InvertSelection(CPlintharView& view, CommandId id)
{
    // Without a group this does nothing, where a plain inversion would choose every brick shown.
    if (GroupChosen(view, id))
        view.SetGroup(ShownBricksOutside(view.State(), view.Settings().ActiveLayer(), view.Group()));
}

void CopyChosen(CPlintharView& view, CommandId id)
{
    if (GroupChosen(view, id))
        CopyGroup(view);
}

void PasteClipboard(CPlintharView& view, CommandId)
{
    if (ClipboardHasText() && !view.Settings().InputLock())
        Paste(view);
}

void DuplicateChosen(CPlintharView& view, CommandId id)
{
    if (GroupChosen(view, id) && !view.Settings().InputLock())
        Become(view, DuplicateGroup(view.State(), view.Group()));
}

void TurnChosen(CPlintharView& view, CommandId id)
{
    // Any id but GroupTurnLeft turns right, so a further turn command entered in the table needs a
    // case here.
    if (GroupChosen(view, id) && !view.Settings().InputLock())
        Become(view, TurnGroup(view.State(), view.Group(),
                               id == CommandId::GroupTurnLeft ? GroupTurn::Left : GroupTurn::Right));
}

void MirrorChosen(CPlintharView& view, CommandId id)
{
    // Likewise, any id but GroupMirrorX mirrors with MirrorAxis::Y.
    if (GroupChosen(view, id) && !view.Settings().InputLock())
        Become(view, MirrorGroup(view.State(), view.Group(), id == CommandId::GroupMirrorX ? MirrorAxis::X : MirrorAxis::Y));
}

void MoveChosenLayer(CPlintharView& view, CommandId id)
{
    // The way is read once, so that the rule asked and the move made agree: GroupLayerUp asks
    // GroupCanMoveUp and moves Up, any other id goes Down.
    const bool up = id == CommandId::GroupLayerUp;
    if (up ? GroupCanMoveUp(view, id) : GroupCanMoveDown(view, id))
        MoveLayer(view, up ? LayerWay::Up : LayerWay::Down);
}

// The answer says whether Cut was dealt with as a group command, not whether bricks went. It is
// true under the input lock and after a refused copy as well, or the caller would go on to remove
// the last brick.
bool CutGroup(CPlintharView& view)
{
    if (!GroupChosen(view, CommandId::EditCut))
        return false;
    if (view.Settings().InputLock())
        return true;
    if (CopyGroup(view))
        Become(view, DeleteGroup(view.State(), view.Group(), QStringLiteral("Cut")));
    return true;
}
