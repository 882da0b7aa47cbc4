// The style chooser: every number it shows or hands on is resolved against
// the catalogue, so CurrentStyle always names a style of the list.

#include "dialogs/CDlgChooseStyle.h"

#include "dialogs/ChooserControls.h"
#include "dialogs/NumberBox.h"
#include "dialogs/StylePreview.h"

#include "model/BrickStyleList.h"
#include "model/SharedSettings.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPainter>

#include <algorithm>
#include <cstdint>

CDlgChooseStyle::CDlgChooseStyle(const BrickStyleList& styles, SharedSettings& settings,
                                 QWidget* parent)
    : NumberChooser("Plinthar - Choose Style", 543, 254, parent), Styles(styles), Settings(settings)
{
    AddStaticText(*this,
                  "Choose a brick style.\nThis will become the style\nthat is used when placing bricks.",
                  DialogUnits(28, 12, 113, 31));
    AddStepArrows();
    AddNumberBox();
    Facts = AddFactsList(*this, DialogUnits(28, 94, 121, 65));
    AddOkCancel(*this, DialogUnits(407, 233, 50, 14), DialogUnits(482, 233, 50, 14));
    connect(NumberEdit, &QLineEdit::textChanged, this, &CDlgChooseStyle::OnEditChanged);

    // Only an exact match is listed here; showing the dialog lists the resolved style.
    if (const BrickStyle* style = Styles.Find(Settings.CurrentStyle()))
        SetListLines(*Facts, StyleFactLines(*style));
}

void CDlgChooseStyle::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Shown = ValidStyleId(Styles, Settings.CurrentStyle());
    ShowNumber(*NumberEdit, Shown);
}

void CDlgChooseStyle::OnEditChanged()
{
    // The typed text stays as it is; only what is shown follows the resolved id.
    Shown = ValidStyleId(Styles, std::max(EditNumber(*NumberEdit), 0));
    update();
    ListStyleFacts(*Facts, Styles, Shown);
}

void CDlgChooseStyle::StepUp()
{
    ShowStyle(ValidStyleId(Styles, StepUpUnbounded(EditNumber(*NumberEdit))));
}

void CDlgChooseStyle::StepDown()
{
    // From 0 the wanted -1 matches nothing, so the walk ends on the largest id.
    const std::int32_t value = EditNumber(*NumberEdit);
    const std::int32_t wanted = value == INT32_MIN ? value : value - 1;
    ShowStyle(std::max(ValidStyleId(Styles, wanted), 0));
}

void CDlgChooseStyle::ShowStyle(std::int32_t id)
{
    Shown = id;
    ShowNumber(*NumberEdit, Shown);
    update();
    ListStyleFacts(*Facts, Styles, Shown);
}

QStringList CDlgChooseStyle::ListLines() const
{
    return ::ListLines(*Facts);
}

void CDlgChooseStyle::accept()
{
    Settings.SetCurrentStyle(ValidStyleId(Styles, EditNumber(*NumberEdit)));
    QDialog::accept();
    if (PostRedraw)
        PostRedraw();
}

void CDlgChooseStyle::reject()
{
    QDialog::reject();
    if (PostRedraw)
        PostRedraw();
}

void CDlgChooseStyle::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    PaintStylePreview(painter, rect(), Styles, Shown, StyleChooserPreview);
}
