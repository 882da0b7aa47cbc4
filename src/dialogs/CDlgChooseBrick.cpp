// The brick chooser: opens on the selected brick's style and steps through
// numbers without looking them up; the opener applies the result.

#include "dialogs/CDlgChooseBrick.h"

#include "dialogs/ChooserControls.h"
#include "dialogs/NumberBox.h"
#include "dialogs/StylePreview.h"

#include "model/BrickStyleList.h"
#include "model/PlacedBrick.h"
#include "model/SharedSettings.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPainter>

CDlgChooseBrick::CDlgChooseBrick(const BrickStyleList& styles, const PlacedBrick* target,
                                 SharedSettings& settings, QWidget* parent)
    : NumberChooser("Plinthar - Choose Brick", 346, 186, parent), Styles(styles), TargetBrick(target),
      Settings(settings)
{
    AddNumberBox();
    Facts = AddFactsList(*this, DialogUnits(28, 94, 121, 65));
    AddOkCancel(*this, DialogUnits(115, 165, 50, 14), DialogUnits(285, 165, 50, 14));
    AddStepArrows();
    AddStaticText(*this, "Choose a new style.\nfor the selected brick.", DialogUnits(28, 12, 113, 31));

    if (!TargetBrick)
        return;
    const BrickStyle* style = Styles.Find(TargetBrick->StyleId);
    if (!style)
        return;
    Shown = style->Id;
    QStringList lines = StyleFactLines(*style);
    // Only the opening list names the id; later lists leave it out.
    lines.insert(1, QString("Type %1  ").arg(style->Id));
    SetListLines(*Facts, lines);
    ShowNumber(*NumberEdit, style->Id);
    update();
}

void CDlgChooseBrick::StepUp()
{
    ShowStyle(StepUpUnbounded(EditNumber(*NumberEdit)));
}

void CDlgChooseBrick::StepDown()
{
    ShowStyle(StepDownToZero(EditNumber(*NumberEdit)));
}

void CDlgChooseBrick::ShowStyle(std::int32_t id)
{
    ShowNumber(*NumberEdit, id);
    Shown = id;
    update();
    // A number no style has leaves the list at the last style shown.
    ListStyleFacts(*Facts, Styles, Shown);
}

QStringList CDlgChooseBrick::ListLines() const
{
    return ::ListLines(*Facts);
}

void CDlgChooseBrick::accept()
{
    Settings.SetCurrentStyle(EditNumber(*NumberEdit));
    QDialog::accept();
}

void CDlgChooseBrick::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    PaintStylePreview(painter, rect(), Styles, Shown, BrickChooserPreview);
}
