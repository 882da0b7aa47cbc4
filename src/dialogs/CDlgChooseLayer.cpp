// The layer chooser: shows ActiveLayer, steps it, and on OK makes the number
// the active layer after clearing the old active layer's selection.

#include "dialogs/CDlgChooseLayer.h"

#include "dialogs/ChooserControls.h"
#include "dialogs/NumberBox.h"

#include "model/ActiveLayer.h"
#include "model/SharedSettings.h"

#include <QLineEdit>

CDlgChooseLayer::CDlgChooseLayer(CPlintharDoc& document, SharedSettings& settings, QWidget* parent)
    : NumberChooser("Plinthar - Choose Layer", 259, 127, parent), Document(document), Settings(settings)
{
    AddStaticText(*this,
                  "Choose a layer to place bricks on.\nThis will become the active layer.\n"
                  "The bottom layer is 0 not 1.",
                  DialogUnits(28, 12, 220, 31));
    AddNumberBox();
    AddStepArrows();
    AddOkCancel(*this, DialogUnits(115, 106, 50, 14), DialogUnits(198, 106, 50, 14));
}

void CDlgChooseLayer::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ShowNumber(*NumberEdit, Settings.ActiveLayer());
}

void CDlgChooseLayer::StepUp()
{
    ShowNumber(*NumberEdit, StepUpUnbounded(EditNumber(*NumberEdit)));
}

void CDlgChooseLayer::StepDown()
{
    ShowNumber(*NumberEdit, StepDownToZero(EditNumber(*NumberEdit)));
}

void CDlgChooseLayer::accept()
{
    // Deliberately not limited to the table: readers treat other values as an empty slot.
    ChooseActiveLayer(Settings, Document, EditNumber(*NumberEdit));
    QDialog::accept();
    if (PostRedraw)
        PostRedraw();
}

void CDlgChooseLayer::reject()
{
    QDialog::reject();
    if (PostRedraw)
        PostRedraw();
}
