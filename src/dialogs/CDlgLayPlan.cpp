// The Lay Plan dialog's fields, preview, summary and laying.

#include "dialogs/CDlgLayPlan.h"

#include "dialogs/LayDialogParts.h"
#include "dialogs/PlanFeatureTable.h"
#include "edit/LayWork.h"
#include "edit/PlanLaying.h"
#include "edit/WallPlanCheck.h"
#include "model/DrawingState.h"
#include "model/SharedSettings.h"
#include "platform/Prompts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

namespace {

constexpr int MaxHeightMm = 100000;
constexpr int MaxCavityMm = 1000;

// The type box's items; the first lays what the bond lays.
constexpr int BondsOwnType = 0;

// What the fields held when the dialog last closed, for the rest of the run;
// the openings and piers belong to the line they were on and are not kept.
struct LastPlanFields {
    // The style, bond and inner style are kept as item data and looked up again, since their rows
    // may differ next time. Type is kept as a row number, because the first item of its box has no
    // data to look up.
    std::int32_t StyleId = 0;
    int Bond = 0;
    int Type = 0;
    int Height = 0;
    int Cavity = 0;
    std::int32_t InnerStyleId = 0;
};
std::optional<LastPlanFields> LastPlan;

// Makes a spin box in mm. The range has to come before the value: a new QSpinBox allows 0 to 99,
// so a height of 2400 set first would be cut to 99.
QSpinBox* MakeMmBox(int value, int minimum, int maximum, const QString& objectName, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(objectName);
    box->setRange(minimum, maximum);
    box->setValue(value);
    box->setSuffix(QStringLiteral(" mm"));
    return box;
}

} // namespace

// Takes over the drawn line, which stays the same for the dialog's life; the fields only decide
// how it is laid. The old values are restored before the signals are connected, so Refresh first
// runs when all the widgets exist.
CDlgLayPlan::CDlgLayPlan(DrawingState& view, const SharedSettings& settings, Prompts& prompts, WallLine line,
                         QWidget* parent)
    : QDialog(parent), View(view), Settings(settings), UserPrompts(prompts), Line(std::move(line))
{
    setWindowTitle(QStringLiteral("Plinthar - Lay Plan"));
    setModal(true);

    StyleBox = MakeStyleBox(view.TheBrickTypes, settings.CurrentStyle(), this);
    BondBox = MakeBondBox(false, this);
    TypeBox = new QComboBox(this);
    TypeBox->setObjectName(QStringLiteral("typeBox"));
    // This item has no data, and reading it would give 0 like a real number. Plan therefore tests
    // the row before it reads the data.
    TypeBox->addItem(QStringLiteral("The bond's own"));
    TypeBox->addItem(QStringLiteral("Half brick"), int(WallType::HalfBrick));
    TypeBox->addItem(QStringLiteral("One brick"), int(WallType::OneBrick));
    TypeBox->addItem(QStringLiteral("Cavity"), int(WallType::Cavity));
    HeightBox = MakeMmBox(2400, 1, MaxHeightMm, QStringLiteral("heightBox"), this);
    CavityBox = MakeMmBox(75, 0, MaxCavityMm, QStringLiteral("cavityBox"), this);
    InnerStyleBox = MakeStyleBox(view.TheBrickTypes, settings.CurrentStyle(), this);
    // Named apart from the outer style's box, which comes from the same helper, so that the two
    // can be told apart by name.
    InnerStyleBox->setObjectName(QStringLiteral("innerStyleBox"));
    Table = new PlanFeatureTable(this);
    // The rows' fields take the focus, not the table round them.
    Table->setFocusPolicy(Qt::NoFocus);
    AddButton = new QPushButton(QStringLiteral("&Add"), this);
    AddButton->setObjectName(QStringLiteral("addButton"));
    RemoveButton = new QPushButton(QStringLiteral("&Remove"), this);
    RemoveButton->setObjectName(QStringLiteral("removeButton"));
    // Enter is OK wherever the focus is.
    AddButton->setAutoDefault(false);
    RemoveButton->setAutoDefault(false);
    PreviewArea = new CoursesPreview(view.TheBrickTypes, this);
    // The whole plan, not a repeat of its bond.
    PreviewArea->FitToArea(true);
    Summary = MakeNoteLabel(QStringLiteral("summaryLabel"), this);
    Note = MakeNoteLabel(QStringLiteral("noteLabel"), this);
    if (LastPlan) {
        // A style that has since left the table gives -1, and the box then keeps the current
        // style. The inner style below is treated alike.
        if (const int style = StyleBox->findData(LastPlan->StyleId); style >= 0)
            StyleBox->setCurrentIndex(style);
        // A bond that is not in the box gives -1, which becomes row 0, so that a bond is still
        // selected and Plan has data to read.
        BondBox->setCurrentIndex(std::max(0, BondBox->findData(LastPlan->Bond)));
        TypeBox->setCurrentIndex(LastPlan->Type);
        HeightBox->setValue(LastPlan->Height);
        CavityBox->setValue(LastPlan->Cavity);
        if (const int inner = InnerStyleBox->findData(LastPlan->InnerStyleId); inner >= 0)
            InnerStyleBox->setCurrentIndex(inner);
    }

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Style:"), StyleBox);
    form->addRow(QStringLiteral("&Bond:"), BondBox);
    form->addRow(QStringLiteral("Wall &type:"), TypeBox);
    form->addRow(QStringLiteral("&Height:"), HeightBox);
    form->addRow(QStringLiteral("&Cavity:"), CavityBox);
    form->addRow(QStringLiteral("&Inner style:"), InnerStyleBox);
    auto* features = new QVBoxLayout;
    features->addWidget(new QLabel(QStringLiteral("Openings and piers:"), this));
    features->addWidget(Table);
    auto* rowButtons = new QHBoxLayout;
    rowButtons->addWidget(AddButton);
    rowButtons->addWidget(RemoveButton);
    rowButtons->addStretch(1);
    features->addLayout(rowButtons);
    // A layout added without a label spans both columns of the form, which gives the table the
    // full width.
    form->addRow(features);
    ArrangeLayDialog(*this, form, PreviewArea, Summary, Note, settings.MortarWidth());
    // The button exists only once ArrangeLayDialog has run, and Refresh uses it without a null
    // check, so this lookup must stay between the two.
    OkButton = findChild<QPushButton*>(QStringLiteral("okButton"));

    connect(StyleBox, &QComboBox::currentIndexChanged, this, &CDlgLayPlan::Refresh);
    connect(BondBox, &QComboBox::currentIndexChanged, this, &CDlgLayPlan::Refresh);
    connect(TypeBox, &QComboBox::currentIndexChanged, this, &CDlgLayPlan::Refresh);
    connect(HeightBox, &QSpinBox::valueChanged, this, &CDlgLayPlan::Refresh);
    connect(CavityBox, &QSpinBox::valueChanged, this, &CDlgLayPlan::Refresh);
    connect(InnerStyleBox, &QComboBox::currentIndexChanged, this, &CDlgLayPlan::Refresh);
    connect(Table, &PlanFeatureTable::Changed, this, &CDlgLayPlan::Refresh);
    // A new opening starts at 0 on run 1, is 900 mm wide and reaches from 0 to 2100 mm, which fits
    // under the default wall height of 2400.
    connect(AddButton, &QPushButton::clicked, this, [this] { Table->AddOpening({.Run = 1, .FromMm = 0, .WidthMm = 900, .SillMm = 0, .HeadMm = 2100}); });
    connect(RemoveButton, &QPushButton::clicked, Table, &PlanFeatureTable::RemoveRow);
    Refresh();
}

// Builds the plan afresh from the widgets on each call. Refresh and accept both start from it, so
// what is previewed and what is laid come from the same fields.
WallPlan CDlgLayPlan::Plan() const
{
    WallPlan plan;
    plan.TheBond = Bond(BondBox->currentData().toInt());
    plan.StyleId = ChosenStyleId(*StyleBox);
    // For the bond's own type, plan.Type is left as it was made. This must be settled before the
    // TypeToLay call below, which picks the cavity branch.
    if (TypeBox->currentIndex() != BondsOwnType)
        plan.Type = WallType(TypeBox->currentData().toInt());
    // The cavity width and inner style go into the plan only for a cavity wall, so values left in
    // the disabled boxes have no effect on other walls.
    if (plan.TypeToLay() == WallType::Cavity) {
        plan.CavityMm = CavityBox->value();
        plan.InnerStyleId = ChosenStyleId(*InnerStyleBox);
    }
    plan.HeightMm = HeightBox->value();
    plan.Lines = {Line};
    plan.Openings = Table->Openings();
    plan.Piers = Table->Piers();
    return plan;
}

QString CDlgLayPlan::SummaryText() const { return Summary->text(); }
QString CDlgLayPlan::NoteText() const { return Note->text(); }

// Runs in two stages: the plan is checked first, and laid out only if the check finds nothing.
// Either stage can fill the list of problems, and an empty list is what turns OK on.
void CDlgLayPlan::Refresh()
{
    const WallPlan plan = Plan();
    const bool cavity = plan.TypeToLay() == WallType::Cavity;
    CavityBox->setEnabled(cavity);
    InnerStyleBox->setEnabled(cavity);
    ArrangeTabOrder();

    QStringList problems;
    // Gathers all the problems the check returns, one to a line in the summary, so the user sees
    // them together.
    for (const PlanProblem& problem : CheckWallPlan(plan, View.TheBrickTypes, Settings.MortarWidth()))
        problems << problem.Text;
    LaidPlan laid;
    if (problems.isEmpty()) {
        laid = LayPlan(plan, View.TheBrickTypes, Settings.MortarWidth());
        if (!laid.Work.Error.isEmpty())
            problems << laid.Work.Error;
    }
    OkButton->setEnabled(problems.isEmpty());
    if (!problems.isEmpty()) {
        Summary->setText(problems.join(u'\n'));
        Note->clear();
        // Empties the preview, which would otherwise go on showing the last good plan beside the
        // problems.
        PreviewArea->Show({}, 0);
        return;
    }
    Summary->setText(PlanSummaryText(laid));
    Note->setText(OverlapsText(LaidOverlaps(View, Settings, laid.Work), QStringLiteral("plan")));
    // Comes last because it moves the courses out of laid, and the summary and the overlap count
    // above still need them.
    PreviewArea->Show(std::move(laid.Work.Courses), laid.Work.LevelStep);
}

// Run by each Refresh, since the table's fields change as rows are added and removed and new ones
// have to be linked in.
void CDlgLayPlan::ArrangeTabOrder()
{
    // Down the fields, along each row of the table, then its buttons; OK and
    // Cancel follow as the button box has them.
    std::vector<QWidget*> chain = {StyleBox, BondBox, TypeBox, HeightBox, CavityBox, InnerStyleBox};
    for (QWidget* field : Table->Fields())
        chain.push_back(field);
    chain.push_back(AddButton);
    chain.push_back(RemoveButton);
    chain.push_back(OkButton);
    // setTabOrder links one pair at a time, so the chain is built from neighbours. With no rows in
    // the table there are 9 widgets and 8 links.
    for (std::size_t i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

// Reached from both OK and Cancel, as QDialog's accept and reject call it, so either way of
// closing keeps the values.
void CDlgLayPlan::done(int result)
{
    LastPlan = LastPlanFields{ChosenStyleId(*StyleBox), BondBox->currentData().toInt(), TypeBox->currentIndex(),
                              HeightBox->value(), CavityBox->value(), ChosenStyleId(*InnerStyleBox)};
    QDialog::done(result);
}

void CDlgLayPlan::ForgetLastValues() { LastPlan.reset(); }

void CDlgLayPlan::accept()
{
    const WallPlan plan = Plan();
    // accept can be called without the button, so the check is made here too. It returns without a
    // message because Refresh already shows the problems in the summary.
    if (!CheckWallPlan(plan, View.TheBrickTypes, Settings.MortarWidth()).empty())
        return;
    const LaidPlan laid = LayPlan(plan, View.TheBrickTypes, Settings.MortarWidth());
    if (laid.Work.Error.isEmpty() &&
        !ConfirmOverlaps(UserPrompts, LaidOverlaps(View, Settings, laid.Work), QStringLiteral("plan")))
        return;
    const QString error = LayOnLayers(View, Settings, laid.Work, QStringLiteral("Lay Plan"));
    // An error leaves the dialog open with the openings and piers still in the table, which would
    // be lost on closing.
    if (!error.isEmpty()) {
        UserPrompts.Show(error, PromptButtons::Ok, PromptIcon::Error);
        return;
    }
    QDialog::accept();
}
