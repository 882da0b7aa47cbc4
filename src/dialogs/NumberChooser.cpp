// The choosers' frame, number box and arrows.

#include "dialogs/NumberChooser.h"

#include "dialogs/ChooserControls.h"
#include "dialogs/SpinArrows.h"

#include <QLineEdit>

NumberChooser::NumberChooser(const QString& caption, int width, int height, QWidget* parent)
    : QDialog(parent)
{
    SetUpChooserFrame(*this, caption, width, height);
}

void NumberChooser::AddNumberBox()
{
    NumberEdit = AddNumberEdit(*this, DialogUnits(47, 60, 65, 22));
}

void NumberChooser::AddStepArrows()
{
    SpinArrows* spin = AddSpin(*this, DialogUnits(120, 60, 31, 20));
    // The arrows hold no number themselves: a press arrives at OnSpinDelta, and the derived
    // chooser's step changes the value.
    connect(spin, &SpinArrows::DeltaProposed, this, &NumberChooser::OnSpinDelta);
}

void NumberChooser::OnSpinDelta(int delta)
{
    if (delta == SpinArrows::UpDelta)
        StepUp();
    else
        StepDown();
}

QString NumberChooser::EditText() const
{
    // NumberEdit stays null until AddNumberBox has run, so a chooser must add the box before the
    // text is read.
    return NumberEdit->text();
}
