/*
 * Turns the selected brick of the followed view into one line of text and keeps it current. Follow
 * moves the signal connections from the old view to the new one and then calls ShowSelection,
 * which also runs whenever the view reports a possible change. ShowSelection takes its wording
 * from TextFor, which depends on its arguments alone.
 */
#include "app/SelectionStatusPane.h"

#include "view/CPlintharView.h"
#include "model/DrawingState.h"
#include "model/SharedSettings.h"

SelectionStatusPane::SelectionStatusPane(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("SelectionPane"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
}

QString SelectionStatusPane::TextFor(const DrawingState& view, const SharedSettings& settings)
{
    const int slot = settings.ActiveLayer();
    const DrawingLayer* layer = view.Layers().Slot(slot);
    // An empty slot and a layer without a selection both end as null here, and so as an empty
    // text.
    const PlacedBrick* brick = layer ? layer->SelectedBrick() : nullptr;
    if (!brick)
        return QString();
    const BrickStyle* style = view.TheBrickTypes.Find(brick->StyleId);
    const QString styleText = !style ? QStringLiteral("style %1 (not in the catalogue)").arg(brick->StyleId)
                              : style->Name.isEmpty() ? QStringLiteral("style %1").arg(brick->StyleId)
                                                      : style->Name;
    // The brick's number is its index in the layer's Bricks, taken as the distance from the first
    // element, so the selected brick must lie in that array. The first brick is number 0.
    return QStringLiteral("Brick %1: %2, orientation %3, at (%4, %5), layer %6")
        .arg(brick - layer->Bricks.data())
        .arg(styleText)
        .arg(brick->Rotation)
        .arg(brick->X)
        .arg(brick->Y)
        .arg(slot);
}

void SelectionStatusPane::Follow(CPlintharView* view)
{
    // For the same view the connections stand and only the text is refreshed. Connecting again
    // would run ShowSelection twice for each signal.
    if (view != Followed) {
        disconnect(Changes);
        disconnect(Ending);
        Followed = view;
        if (view) {
            Changes = connect(view, &CPlintharView::SelectionMayHaveChanged, this, &SelectionStatusPane::ShowSelection);
            // A closed window's brick is not left on show. The window is
            // half destroyed by now: it is let go without being looked at.
            Ending = connect(view, &QObject::destroyed, this, [this] {
                disconnect(Changes);
                Followed.clear();
                setText(QString());
            });
        }
    }
    ShowSelection();
}

void SelectionStatusPane::ShowSelection()
{
    const QString text = Followed ? TextFor(Followed->State(), Followed->Settings()) : QString();
    // The signal also comes when the selection stayed as it was, and an equal text is then left
    // alone.
    if (text != this->text())
        setText(text);
}
